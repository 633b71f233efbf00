-- Files of this folder run in file-name order on every open, so each statement
-- must be idempotent (CREATE ... IF NOT EXISTS). Columns missing from an older
-- file are added with their declared DEFAULT before the migration runs.

-- One colour of one theme record. Components are 32-bit floats in the record;
-- REAL keeps them exactly.
CREATE TABLE IF NOT EXISTS ColorComponents (
  id INTEGER PRIMARY KEY,
  alpha REAL NOT NULL DEFAULT 0.0,
  red REAL NOT NULL DEFAULT 0.0,
  green REAL NOT NULL DEFAULT 0.0,
  blue REAL NOT NULL DEFAULT 0.0
);
