-- The version of the rows this seed ships. Raise it whenever a factory theme
-- is added or the city tables change: a database holding a lower version gets
-- the factory themes it lacks and the new city tables at the next start.
INSERT INTO ShippedData (version) VALUES (1);
