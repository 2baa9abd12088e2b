// Keeps the platform library buildable until its first source is in.
