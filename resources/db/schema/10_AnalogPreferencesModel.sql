-- Saved themes of one clock type: one row per AnalogPreferencesModel record, one column per
-- record field in declared order, with the defaults the record constructor sets.
-- Colour fields link rows of ColorComponents of their own; the links are checked
-- at commit so a theme and its colours can be deleted in either order.
-- The theme-record code owns the columns; a column added here reaches existing
-- files on the next open with its declared default, so new columns need a
-- DEFAULT (colour links default to no link).
CREATE TABLE IF NOT EXISTS AnalogPreferencesModel (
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
  ticksColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  ticksStyle INTEGER NOT NULL DEFAULT 0,
  ticksCount INTEGER NOT NULL DEFAULT 0,
  ticksAnimate INTEGER NOT NULL DEFAULT 0,
  ticksAnimationsColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  ticksIsEnabled INTEGER NOT NULL DEFAULT 1,
  numbersShow INTEGER NOT NULL DEFAULT 1,
  numbersColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  numbersType INTEGER NOT NULL DEFAULT 0,
  numbersFont TEXT NOT NULL DEFAULT 'nil',
  numbersSize REAL NOT NULL DEFAULT 0.0,
  dateDayColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  dateMonthColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  dateYearColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  dateShowDay INTEGER NOT NULL DEFAULT 1,
  dateShowMonth INTEGER NOT NULL DEFAULT 1,
  dateShowYear INTEGER NOT NULL DEFAULT 1,
  dateFont TEXT NOT NULL DEFAULT 'nil',
  dateSize REAL NOT NULL DEFAULT 20.0,
  alarmsShow INTEGER NOT NULL DEFAULT 1,
  alarmsColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  handsStyle INTEGER NOT NULL DEFAULT 0,
  handsHoursColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  handsMinutesColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  handsSecondsColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  handsHoursShow INTEGER NOT NULL DEFAULT 1,
  handsMinutesShow INTEGER NOT NULL DEFAULT 1,
  handsSecondsShow INTEGER NOT NULL DEFAULT 1,
  handsSecondAnimation INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS AnalogPreferencesModel_uuid ON AnalogPreferencesModel(uuid);
