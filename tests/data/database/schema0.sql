-- A file of the first release: theme tables without the alarm fields, the
-- analog and bend date size, the 12-hour flag or the date strip background.
CREATE TABLE ColorComponents (id INTEGER PRIMARY KEY, alpha REAL NOT NULL DEFAULT 0.0, red REAL NOT NULL DEFAULT 0.0,
  green REAL NOT NULL DEFAULT 0.0, blue REAL NOT NULL DEFAULT 0.0);
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES (1, 1.0, 0.5, 0.25, 0.125), (2, 1.0, 0.0, 0.0, 1.0);

CREATE TABLE AnalogPreferencesModel (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil', isDefault INTEGER NOT NULL DEFAULT 0,
  borderWidth REAL NOT NULL DEFAULT 0.0, borderColor INTEGER);
INSERT INTO AnalogPreferencesModel (uuid, name, borderWidth, borderColor) VALUES
  ('A1', 'Night; "quoted"', 1.4, 1), ('A2', 'It''s two', 2.5, NULL);

CREATE TABLE DigitalPreferencesModel (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil', isDefault INTEGER NOT NULL DEFAULT 0, timeFont TEXT NOT NULL DEFAULT 'nil');
INSERT INTO DigitalPreferencesModel (uuid, timeFont) VALUES ('D1', 'DS-Digital'), ('D2', 'Impact');

CREATE TABLE HibridPreferencesModel (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil', isDefault INTEGER NOT NULL DEFAULT 0,
  borderWidth REAL NOT NULL DEFAULT 0.0, alarmColor INTEGER);
INSERT INTO HibridPreferencesModel (uuid, borderWidth, alarmColor) VALUES ('H1', 3.5, 2);

CREATE TABLE BendPreferencesModel (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil', isDefault INTEGER NOT NULL DEFAULT 0);
INSERT INTO BendPreferencesModel (uuid) VALUES ('B1');

CREATE TABLE FantasyMPreferencesModel (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil', isDefault INTEGER NOT NULL DEFAULT 0);
INSERT INTO FantasyMPreferencesModel (uuid) VALUES ('M1');

-- No Fantasy Seconds themes existed yet: the table itself is new to this file.

PRAGMA user_version = 0;
