-- The cities that can become world clocks, and their countries. The program
-- only reads them: the rows come with the seed database (GeoNames data,
-- written by tools/city-table). city_timezone has no primary key; locID is
-- the GeoNames id of the city. Country is part of the file but no code reads
-- it; its id is the GeoNames id of the country.
CREATE TABLE IF NOT EXISTS city_timezone (
  locID INTEGER NOT NULL DEFAULT 0,
  country TEXT NOT NULL DEFAULT '',
  region TEXT NOT NULL DEFAULT '',
  city TEXT NOT NULL DEFAULT '',
  iata TEXT NOT NULL DEFAULT '',
  timezone TEXT NOT NULL DEFAULT '',
  latitude REAL NOT NULL DEFAULT 0.0,
  longitude REAL NOT NULL DEFAULT 0.0,
  population INTEGER NOT NULL DEFAULT 0,
  capital INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS Country (
  id INTEGER PRIMARY KEY,
  country TEXT NOT NULL DEFAULT '',
  countryName TEXT NOT NULL DEFAULT ''
);
