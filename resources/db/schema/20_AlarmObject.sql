-- The user's alarms: one row per AlarmObject record, one column per record
-- field in declared order, with the defaults the record constructor sets.
-- Rows are listed in rowid order (the order they were first stored); an
-- update keeps the row, and so its place in the lists.
-- Dates are milliseconds since 1970-01-01 UTC; a missing specificDate is NULL.
-- New columns need a DEFAULT: they reach existing files on the next open.
CREATE TABLE IF NOT EXISTS AlarmObject (
  uuid TEXT PRIMARY KEY NOT NULL,
  name TEXT NOT NULL DEFAULT 'MyTheme',
  imageName TEXT NOT NULL DEFAULT '',
  isEnabled INTEGER NOT NULL DEFAULT 1,
  hasRingAndDisabledCorrectly INTEGER NOT NULL DEFAULT 0,
  descriptionMessage TEXT NOT NULL DEFAULT '',
  repeatInterval TEXT NOT NULL DEFAULT 'One time',
  weekDaysToRepeat TEXT NOT NULL DEFAULT '',
  monthDayToRepeat INTEGER NOT NULL DEFAULT 0,
  specificDate INTEGER DEFAULT NULL,
  specificIntervalHour INTEGER NOT NULL DEFAULT 0,
  specificIntervalMinute INTEGER NOT NULL DEFAULT 0,
  alarmTimeHour INTEGER NOT NULL DEFAULT 0,
  alarmTimeMinute INTEGER NOT NULL DEFAULT 0,
  settingDate INTEGER NOT NULL DEFAULT 0,
  soundType INTEGER NOT NULL DEFAULT 0,
  soundName TEXT NOT NULL DEFAULT '',
  soundPath TEXT NOT NULL DEFAULT 'nil',
  volume REAL NOT NULL DEFAULT 0.0,
  customSoundIntervalStart REAL NOT NULL DEFAULT 0.0,
  customSoundIntervalEnd REAL NOT NULL DEFAULT 0.0,
  progressiveVolumeState INTEGER NOT NULL DEFAULT 1,
  voiceMessage TEXT NOT NULL DEFAULT '',
  allowSnooze INTEGER NOT NULL DEFAULT 1,
  stopAfterSeconds INTEGER NOT NULL DEFAULT 0,
  closeWindowAfterStop INTEGER NOT NULL DEFAULT 0
);
