// Keeps the framework library buildable until its first source is in.
