-- Saved themes of one clock type: one row per DigitalPreferencesModel record, one column per
-- record field in declared order, with the defaults the record constructor sets.
-- Colour fields link rows of ColorComponents of their own; the links are checked
-- at commit so a theme and its colours can be deleted in either order.
-- The theme-record code owns the columns; a column added here reaches existing
-- files on the next open with its declared default, so new columns need a
-- DEFAULT (colour links default to no link).
CREATE TABLE IF NOT EXISTS DigitalPreferencesModel (
  id INTEGER PRIMARY KEY,
  uuid TEXT NOT NULL,
  name TEXT NOT NULL DEFAULT 'MyTheme',
  imageDescription TEXT NOT NULL DEFAULT 'nil',
  isDefault INTEGER NOT NULL DEFAULT 0,
  borderWidth REAL NOT NULL DEFAULT 0.0,
  borderColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  borderRadius REAL NOT NULL DEFAULT 0.0,
  backgroundIsEnabled INTEGER NOT NULL DEFAULT 1,
  backgroundOpacity REAL NOT NULL DEFAULT 0.0,
  clockSize REAL NOT NULL DEFAULT 0.0,
  backgroundType INTEGER NOT NULL DEFAULT 0,
  backgroundImagePath TEXT NOT NULL DEFAULT 'nil',
  gradientStyle INTEGER NOT NULL DEFAULT 0,
  gradientColor1 INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  gradientColor2 INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  backgroundColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  timeColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  timeFont TEXT NOT NULL DEFAULT 'nil',
  timeShortFormatState INTEGER NOT NULL DEFAULT 1,
  amPmTime INTEGER NOT NULL DEFAULT 0,
  alarmsShow INTEGER NOT NULL DEFAULT 1,
  alarmsColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  dateColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  weekDaysColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  dateShowDay INTEGER NOT NULL DEFAULT 1,
  dateShowMonth INTEGER NOT NULL DEFAULT 1,
  dateFont TEXT NOT NULL DEFAULT 'nil',
  dateBackgroundColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED
);
CREATE INDEX IF NOT EXISTS DigitalPreferencesModel_uuid ON DigitalPreferencesModel(uuid);
