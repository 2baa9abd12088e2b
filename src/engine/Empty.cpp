// Keeps the engine library buildable until its first source is in.
