// Keeps the game library buildable until its first source is in.
