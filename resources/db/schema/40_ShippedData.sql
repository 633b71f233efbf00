-- Which version of the shipped rows (the factory themes, the city and
-- country tables) a database holds: one row, written by the seed and by the
-- program once it has filled the shipped rows into a database that lacked
-- them. No row: none installed, whatever the tables hold.
CREATE TABLE IF NOT EXISTS ShippedData (
  version INTEGER NOT NULL DEFAULT 0
);
