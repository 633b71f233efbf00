-- A file written by a later version (schema 6). Besides the user's themes it
-- holds what that version added: a column and two tables this version does
-- not know, one of them counting its keys. It lacks columns this version's
-- schema declares.
CREATE TABLE ColorComponents (id INTEGER PRIMARY KEY, alpha REAL NOT NULL DEFAULT 0.0, red REAL NOT NULL DEFAULT 0.0,
  green REAL NOT NULL DEFAULT 0.0, blue REAL NOT NULL DEFAULT 0.0);
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES (1, 1.0, 0.75, 0.5, 0.25), (2, 0.5, 0.0, 0.0, 1.0);

CREATE TABLE AnalogPreferencesModel (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil', isDefault INTEGER NOT NULL DEFAULT 0,
  borderWidth REAL NOT NULL DEFAULT 0.0, borderColor INTEGER, glowRadius REAL NOT NULL DEFAULT 0.0);
CREATE INDEX AnalogPreferencesModel_uuid ON AnalogPreferencesModel(uuid);
INSERT INTO AnalogPreferencesModel (uuid, name, borderWidth, borderColor, glowRadius) VALUES
  ('N1', 'Evening', 1.5, 1, 4.0), ('N2', 'Harbour', 2.0, 2, 0.0);

CREATE TABLE DigitalPreferencesModel (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil', isDefault INTEGER NOT NULL DEFAULT 0, timeFont TEXT NOT NULL DEFAULT 'nil');
INSERT INTO DigitalPreferencesModel (uuid, name, timeFont) VALUES ('N3', 'Station', 'DS-Digital');

CREATE TABLE ScreenLayout (id INTEGER PRIMARY KEY AUTOINCREMENT, screen TEXT NOT NULL, x REAL, y REAL);
INSERT INTO ScreenLayout (screen, x, y) VALUES ('left', 10.0, 20.0), ('right', 30.0, 40.0);
CREATE TABLE Reminder (uuid TEXT PRIMARY KEY, title TEXT) WITHOUT ROWID;
INSERT INTO Reminder (uuid, title) VALUES ('R1', 'Stretch');

PRAGMA user_version = 6;
