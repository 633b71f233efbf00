-- The factory bend themes: rows of the seed database, shown after the
-- user's own themes. Each links twelve colour rows of its own (2021-2032
-- for the first theme, twenty on for each next, clear of the analog and
-- digital ones) and names its preview, which the build draws from these rows.
-- Uuids never change: a user's database keeps the rows it was seeded with.

-- Ember: a charcoal dial with an ivory curve, an ember seconds hand and dotted minutes.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  (2021, 1.0, 0.251, 0.227, 0.208),     -- border
  (2022, 1.0, 0.157, 0.141, 0.129),     -- gradient 1
  (2023, 1.0, 0.078, 0.071, 0.067),     -- gradient 2
  (2024, 1.0, 0.106, 0.098, 0.094),     -- background
  (2025, 1.0, 1.000, 0.420, 0.169),     -- alarms
  (2026, 1.0, 0.561, 0.529, 0.498),     -- ticks
  (2027, 1.0, 0.965, 0.937, 0.886),     -- hours and minutes
  (2028, 1.0, 1.000, 0.420, 0.169),     -- seconds
  (2029, 1.0, 0.561, 0.529, 0.498),     -- numbers
  (2030, 1.0, 0.965, 0.937, 0.886),     -- day
  (2031, 1.0, 0.561, 0.529, 0.498),     -- month
  (2032, 1.0, 0.561, 0.529, 0.498);     -- year
INSERT INTO BendPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, borderRadius, backgroundIsEnabled, backgroundOpacity, clockSize,
  backgroundType, backgroundImagePath, gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  alarmsShow, alarmsColor,
  ticksColor, ticksStyle, ticksIsEnabled,
  hoursAndMinutesShow, hoursAndMinutesColor, hoursAndMinutesWidth,
  secondsShow, secondsColor, secondsWidth,
  numbersShow, numbersColor,
  dateShowDay, dateShowMonth, dateShowYear, dateDayColor, dateMonthColor, dateYearColor, dateFont, dateSize)
VALUES ('5C1A7E3B-90D4-4F2A-B8E1-3D6C0A9F2E41', 'Ember',
  'description_5C1A7E3B-90D4-4F2A-B8E1-3D6C0A9F2E41.png', 1,
  2.0, 2021, 100.0, 1, 0.95, 50.0,
  0, 'nil', 0, 2022, 2023, 2024,
  1, 2025,
  2026, 1, 1,
  1, 2027, 90.0,
  1, 2028, 70.0,
  1, 2029,
  1, 1, 1, 2030, 2031, 2032, 'DS-Digital', 20.0);

-- Glacier: pale ice running into blue, a navy curve and a teal seconds hand.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  (2041, 1.0, 0.639, 0.749, 0.847),     -- border
  (2042, 1.0, 0.957, 0.976, 0.992),     -- gradient 1
  (2043, 1.0, 0.733, 0.835, 0.929),     -- gradient 2
  (2044, 1.0, 0.918, 0.945, 0.969),     -- background
  (2045, 1.0, 0.055, 0.561, 0.600),     -- alarms
  (2046, 1.0, 0.251, 0.357, 0.478),     -- ticks
  (2047, 1.0, 0.090, 0.165, 0.290),     -- hours and minutes
  (2048, 1.0, 0.055, 0.561, 0.600),     -- seconds
  (2049, 1.0, 0.361, 0.459, 0.569),     -- numbers
  (2050, 1.0, 0.090, 0.165, 0.290),     -- day
  (2051, 1.0, 0.361, 0.459, 0.569),     -- month
  (2052, 1.0, 0.361, 0.459, 0.569);     -- year
INSERT INTO BendPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, borderRadius, backgroundIsEnabled, backgroundOpacity, clockSize,
  backgroundType, backgroundImagePath, gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  alarmsShow, alarmsColor,
  ticksColor, ticksStyle, ticksIsEnabled,
  hoursAndMinutesShow, hoursAndMinutesColor, hoursAndMinutesWidth,
  secondsShow, secondsColor, secondsWidth,
  numbersShow, numbersColor,
  dateShowDay, dateShowMonth, dateShowYear, dateDayColor, dateMonthColor, dateYearColor, dateFont, dateSize)
VALUES ('A83F0D62-1B7C-4E95-9C2A-E4F5B6D70819', 'Glacier',
  'description_A83F0D62-1B7C-4E95-9C2A-E4F5B6D70819.png', 1,
  1.5, 2041, 100.0, 1, 0.97, 50.0,
  1, 'nil', 0, 2042, 2043, 2044,
  1, 2045,
  2046, 0, 1,
  1, 2047, 70.0,
  1, 2048, 50.0,
  1, 2049,
  1, 1, 1, 2050, 2051, 2052, 'HelveticaNeue-Thin', 22.0);

-- Meadow: a deep green disc lit from its centre, a cream curve and a golden seconds hand.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  (2061, 1.0, 0.835, 0.659, 0.275),     -- border
  (2062, 1.0, 0.184, 0.369, 0.247),     -- gradient 1
  (2063, 1.0, 0.055, 0.149, 0.094),     -- gradient 2
  (2064, 1.0, 0.106, 0.247, 0.161),     -- background
  (2065, 1.0, 0.835, 0.659, 0.275),     -- alarms
  (2066, 1.0, 0.667, 0.784, 0.659),     -- ticks
  (2067, 1.0, 0.976, 0.949, 0.851),     -- hours and minutes
  (2068, 1.0, 0.918, 0.741, 0.306),     -- seconds
  (2069, 1.0, 0.667, 0.784, 0.659),     -- numbers
  (2070, 1.0, 0.976, 0.949, 0.851),     -- day
  (2071, 1.0, 0.667, 0.784, 0.659),     -- month
  (2072, 1.0, 0.667, 0.784, 0.659);     -- year
INSERT INTO BendPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, borderRadius, backgroundIsEnabled, backgroundOpacity, clockSize,
  backgroundType, backgroundImagePath, gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  alarmsShow, alarmsColor,
  ticksColor, ticksStyle, ticksIsEnabled,
  hoursAndMinutesShow, hoursAndMinutesColor, hoursAndMinutesWidth,
  secondsShow, secondsColor, secondsWidth,
  numbersShow, numbersColor,
  dateShowDay, dateShowMonth, dateShowYear, dateDayColor, dateMonthColor, dateYearColor, dateFont, dateSize)
VALUES ('1E9B4C07-6D3A-4B8F-A25E-7C0F9D3E1B56', 'Meadow',
  'description_1E9B4C07-6D3A-4B8F-A25E-7C0F9D3E1B56.png', 1,
  3.0, 2061, 100.0, 1, 0.94, 50.0,
  1, 'nil', 1, 2062, 2063, 2064,
  1, 2065,
  2066, 1, 1,
  1, 2067, 110.0,
  1, 2068, 60.0,
  1, 2069,
  1, 1, 1, 2070, 2071, 2072, 'AvenirNext-Regular', 19.0);

-- Graphite: a graphite disc without minute marks: the numbers alone, a white curve and a red seconds hand.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  (2081, 1.0, 0.416, 0.424, 0.435),     -- border
  (2082, 1.0, 0.231, 0.235, 0.243),     -- gradient 1
  (2083, 1.0, 0.125, 0.129, 0.137),     -- gradient 2
  (2084, 1.0, 0.176, 0.180, 0.188),     -- background
  (2085, 1.0, 0.929, 0.282, 0.251),     -- alarms
  (2086, 1.0, 0.600, 0.608, 0.620),     -- ticks
  (2087, 1.0, 1.000, 1.000, 1.000),     -- hours and minutes
  (2088, 1.0, 0.929, 0.282, 0.251),     -- seconds
  (2089, 1.0, 0.780, 0.788, 0.800),     -- numbers
  (2090, 1.0, 1.000, 1.000, 1.000),     -- day
  (2091, 1.0, 0.600, 0.608, 0.620),     -- month
  (2092, 1.0, 0.600, 0.608, 0.620);     -- year
INSERT INTO BendPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, borderRadius, backgroundIsEnabled, backgroundOpacity, clockSize,
  backgroundType, backgroundImagePath, gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  alarmsShow, alarmsColor,
  ticksColor, ticksStyle, ticksIsEnabled,
  hoursAndMinutesShow, hoursAndMinutesColor, hoursAndMinutesWidth,
  secondsShow, secondsColor, secondsWidth,
  numbersShow, numbersColor,
  dateShowDay, dateShowMonth, dateShowYear, dateDayColor, dateMonthColor, dateYearColor, dateFont, dateSize)
VALUES ('C4D27A90-3E81-4F6B-8D1C-59A0E2B7F364', 'Graphite',
  'description_C4D27A90-3E81-4F6B-8D1C-59A0E2B7F364.png', 1,
  1.0, 2081, 100.0, 1, 0.9, 50.0,
  0, 'nil', 0, 2082, 2083, 2084,
  1, 2085,
  2086, 0, 0,
  1, 2087, 60.0,
  1, 2088, 40.0,
  1, 2089,
  1, 1, 1, 2090, 2091, 2092, 'Copperplate', 18.0);
