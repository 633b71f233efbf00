-- A file at schema 2: the alarm fields and date sizes exist and hold the
-- user's choices; the 12-hour flag and the date strip background do not.
CREATE TABLE ColorComponents (id INTEGER PRIMARY KEY, alpha REAL NOT NULL DEFAULT 0.0, red REAL NOT NULL DEFAULT 0.0,
  green REAL NOT NULL DEFAULT 0.0, blue REAL NOT NULL DEFAULT 0.0);
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  (1, 1.0, 0.5, 0.25, 0.125), (2, 1.0, 0.0, 0.0, 1.0), (3, 1.0, 1.0, 0.0, 0.0), (4, 0.5, 0.0, 1.0, 0.0);

CREATE TABLE AnalogPreferencesModel (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil', isDefault INTEGER NOT NULL DEFAULT 0,
  dateSize REAL NOT NULL DEFAULT 20.0, alarmsShow INTEGER NOT NULL DEFAULT 1, alarmsColor INTEGER);
INSERT INTO AnalogPreferencesModel (uuid, dateSize, alarmsShow, alarmsColor) VALUES ('A1', 14.0, 0, 1), ('A2', 30.0, 1, 2);

CREATE TABLE DigitalPreferencesModel (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil', isDefault INTEGER NOT NULL DEFAULT 0,
  alarmsShow INTEGER NOT NULL DEFAULT 1, alarmsColor INTEGER);
INSERT INTO DigitalPreferencesModel (uuid, alarmsShow, alarmsColor) VALUES ('D1', 0, 3), ('D2', 1, 4);

CREATE TABLE HibridPreferencesModel (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil', isDefault INTEGER NOT NULL DEFAULT 0,
  borderWidth REAL NOT NULL DEFAULT 0.0, alarmColor INTEGER);
INSERT INTO HibridPreferencesModel (uuid, borderWidth, alarmColor) VALUES ('H1', 3.5, 2);

CREATE TABLE BendPreferencesModel (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil', isDefault INTEGER NOT NULL DEFAULT 0,
  dateSize REAL NOT NULL DEFAULT 20.0, alarmsShow INTEGER NOT NULL DEFAULT 1, alarmsColor INTEGER);
INSERT INTO BendPreferencesModel (uuid, dateSize, alarmsShow, alarmsColor) VALUES ('B1', 11.0, 0, NULL);

PRAGMA user_version = 2;
