-- Saved themes of one clock type: one row per HibridPreferencesModel record, one column per
-- record field in declared order, with the defaults the record constructor sets.
-- Colour fields link rows of ColorComponents of their own; the links are checked
-- at commit so a theme and its colours can be deleted in either order.
-- The theme-record code owns the columns; a column added here reaches existing
-- files on the next open with its declared default, so new columns need a
-- DEFAULT (colour links default to no link).
CREATE TABLE IF NOT EXISTS HibridPreferencesModel (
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
  alarmColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  alarmFont TEXT NOT NULL DEFAULT 'DS-Digital',
  timeColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  timeFont TEXT NOT NULL DEFAULT 'DS-Digital',
  timeShortFormat INTEGER NOT NULL DEFAULT 0,
  timeDaysColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  timeWeekendDaysColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  timeArrowColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  timeBackgroundIsEnabled INTEGER NOT NULL DEFAULT 1,
  timeTimeBackgroundColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  timeTimeBorderColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  timeTimeBorderWidth REAL NOT NULL DEFAULT 0.0,
  customInfoContent INTEGER NOT NULL DEFAULT 0,
  ramBaseColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  ramIndicatorColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  ramValueStringColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  ramInfoLabelStringColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  cpuBaseColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  cpuIndicatorColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  cpuValueStringColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  cpuInfoLabelStringColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  diskBaseColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  diskIndicatorColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  diskValueStringColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  diskInfoLabelStringColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  dateShowDay INTEGER NOT NULL DEFAULT 1,
  dateShowMonth INTEGER NOT NULL DEFAULT 1,
  dateShowYear INTEGER NOT NULL DEFAULT 1,
  dateDayColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  dateMonthColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  dateYearColor INTEGER REFERENCES ColorComponents(id) DEFERRABLE INITIALLY DEFERRED,
  dateFont TEXT NOT NULL DEFAULT 'DS-Digital'
);
CREATE INDEX IF NOT EXISTS HibridPreferencesModel_uuid ON HibridPreferencesModel(uuid);
