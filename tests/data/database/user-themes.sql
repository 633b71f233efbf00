-- The user's own themes, added to a file of the current schema.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES (1, 1.0, 0.2, 0.4, 0.6);
INSERT INTO AnalogPreferencesModel (uuid, name, borderColor) VALUES ('U1', 'Reading lamp', 1), ('U2', 'Night shift', NULL);
