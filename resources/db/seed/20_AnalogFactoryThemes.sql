-- The factory analog themes: rows of the seed database, shown after the
-- user's own themes. Each links colour rows of its own (ids n01-n14 for the
-- n-th theme) and names its preview, which the build draws from these rows.
-- Uuids never change: a user's database keeps the rows it was seeded with.

-- Classic: ivory dial, Roman numerals, ticking seconds.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  (101, 1.0, 0.235, 0.204, 0.180),  -- border
  (102, 1.0, 0.969, 0.945, 0.898),  -- gradient 1
  (103, 1.0, 0.902, 0.867, 0.800),  -- gradient 2
  (104, 1.0, 0.969, 0.945, 0.898),  -- background
  (105, 1.0, 0.165, 0.153, 0.145),  -- ticks
  (106, 1.0, 0.620, 0.102, 0.102),  -- ticks animation
  (107, 1.0, 0.165, 0.153, 0.145),  -- numbers
  (108, 1.0, 0.620, 0.102, 0.102),  -- date day
  (109, 1.0, 0.165, 0.153, 0.145),  -- date month
  (110, 1.0, 0.165, 0.153, 0.145),  -- date year
  (111, 1.0, 0.620, 0.102, 0.102),  -- alarms
  (112, 1.0, 0.137, 0.125, 0.118),  -- hours hand
  (113, 1.0, 0.137, 0.125, 0.118),  -- minutes hand
  (114, 1.0, 0.702, 0.122, 0.102);  -- seconds hand
INSERT INTO AnalogPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, borderRadius, backgroundIsEnabled, backgroundOpacity, clockSize,
  backgroundType, backgroundImagePath, gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  ticksColor, ticksStyle, ticksCount, ticksAnimate, ticksAnimationsColor, ticksIsEnabled,
  numbersShow, numbersColor, numbersType, numbersFont, numbersSize,
  dateDayColor, dateMonthColor, dateYearColor, dateShowDay, dateShowMonth, dateShowYear, dateFont, dateSize,
  alarmsShow, alarmsColor,
  handsStyle, handsHoursColor, handsMinutesColor, handsSecondsColor,
  handsHoursShow, handsMinutesShow, handsSecondsShow, handsSecondAnimation)
VALUES ('C6AC7568-4385-4424-A2FA-CA331A3231B4', 'Classic',
  'description_C6AC7568-4385-4424-A2FA-CA331A3231B4.png', 1,
  2.0, 101, 100.2, 1, 1.0, 50.0,
  0, 'nil', 0, 102, 103, 104,
  105, 0, 1, 3, 106, 1,
  1, 107, 1, 'Copperplate', 30.0,
  108, 109, 110, 1, 1, 1, 'Copperplate', 20.0,
  1, 111,
  5, 112, 113, 114,
  1, 1, 1, 0);

-- Midnight: a round navy glow, dotted hours, amber seconds.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  (201, 1.0, 0.620, 0.659, 0.722),
  (202, 1.0, 0.125, 0.176, 0.282),
  (203, 1.0, 0.027, 0.039, 0.078),
  (204, 1.0, 0.047, 0.063, 0.118),
  (205, 1.0, 0.780, 0.827, 0.898),
  (206, 1.0, 1.000, 0.722, 0.298),
  (207, 1.0, 0.851, 0.878, 0.941),
  (208, 1.0, 1.000, 0.722, 0.298),
  (209, 1.0, 0.780, 0.827, 0.898),
  (210, 1.0, 0.780, 0.827, 0.898),
  (211, 1.0, 1.000, 0.722, 0.298),
  (212, 1.0, 0.914, 0.933, 0.969),
  (213, 1.0, 0.914, 0.933, 0.969),
  (214, 1.0, 1.000, 0.722, 0.298);
INSERT INTO AnalogPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, borderRadius, backgroundIsEnabled, backgroundOpacity, clockSize,
  backgroundType, backgroundImagePath, gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  ticksColor, ticksStyle, ticksCount, ticksAnimate, ticksAnimationsColor, ticksIsEnabled,
  numbersShow, numbersColor, numbersType, numbersFont, numbersSize,
  dateDayColor, dateMonthColor, dateYearColor, dateShowDay, dateShowMonth, dateShowYear, dateFont, dateSize,
  alarmsShow, alarmsColor,
  handsStyle, handsHoursColor, handsMinutesColor, handsSecondsColor,
  handsHoursShow, handsMinutesShow, handsSecondsShow, handsSecondAnimation)
VALUES ('A52D092B-290C-4CC7-881E-62A61A0F3F4C', 'Midnight',
  'description_A52D092B-290C-4CC7-881E-62A61A0F3F4C.png', 1,
  1.0, 201, 100.2, 1, 0.96, 50.0,
  1, 'nil', 1, 202, 203, 204,
  205, 1, 0, 3, 206, 1,
  1, 207, 0, 'HelveticaNeue-Light', 30.0,
  208, 209, 210, 1, 1, 1, 'HelveticaNeue-Light', 20.0,
  1, 211,
  7, 212, 213, 214,
  1, 1, 1, 1);

-- Ocean: teal to deep blue on a rounded square, the seconds ring in coral.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  (301, 1.0, 0.878, 0.961, 0.980),
  (302, 1.0, 0.027, 0.455, 0.541),
  (303, 1.0, 0.024, 0.184, 0.341),
  (304, 1.0, 0.024, 0.267, 0.420),
  (305, 1.0, 0.878, 0.961, 0.980),
  (306, 1.0, 1.000, 0.498, 0.420),
  (307, 1.0, 0.902, 0.969, 1.000),
  (308, 1.0, 1.000, 0.498, 0.420),
  (309, 1.0, 0.902, 0.969, 1.000),
  (310, 1.0, 0.902, 0.969, 1.000),
  (311, 1.0, 1.000, 0.498, 0.420),
  (312, 1.0, 1.000, 1.000, 1.000),
  (313, 1.0, 1.000, 1.000, 1.000),
  (314, 1.0, 1.000, 0.498, 0.420);
INSERT INTO AnalogPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, borderRadius, backgroundIsEnabled, backgroundOpacity, clockSize,
  backgroundType, backgroundImagePath, gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  ticksColor, ticksStyle, ticksCount, ticksAnimate, ticksAnimationsColor, ticksIsEnabled,
  numbersShow, numbersColor, numbersType, numbersFont, numbersSize,
  dateDayColor, dateMonthColor, dateYearColor, dateShowDay, dateShowMonth, dateShowYear, dateFont, dateSize,
  alarmsShow, alarmsColor,
  handsStyle, handsHoursColor, handsMinutesColor, handsSecondsColor,
  handsHoursShow, handsMinutesShow, handsSecondsShow, handsSecondAnimation)
VALUES ('232C202F-6977-4664-A9DA-DBBA34E44BE7', 'Ocean',
  'description_232C202F-6977-4664-A9DA-DBBA34E44BE7.png', 1,
  0.0, 301, 38.0, 1, 0.95, 50.0,
  1, 'nil', 0, 302, 303, 304,
  305, 0, 1, 0, 306, 1,
  1, 307, 0, 'AvenirNext-Medium', 30.0,
  308, 309, 310, 1, 1, 1, 'AvenirNext-Regular', 20.0,
  1, 311,
  11, 312, 313, 314,
  1, 1, 1, 1);

-- Paper: a plain sheet with square corners, twelve marks, no numerals.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  (401, 1.0, 0.780, 0.761, 0.729),
  (402, 1.0, 0.957, 0.949, 0.933),
  (403, 1.0, 0.890, 0.878, 0.855),
  (404, 1.0, 0.957, 0.949, 0.933),
  (405, 1.0, 0.129, 0.129, 0.129),
  (406, 1.0, 0.929, 0.420, 0.129),
  (407, 1.0, 0.129, 0.129, 0.129),
  (408, 1.0, 0.929, 0.420, 0.129),
  (409, 1.0, 0.200, 0.200, 0.200),
  (410, 1.0, 0.200, 0.200, 0.200),
  (411, 1.0, 0.929, 0.420, 0.129),
  (412, 1.0, 0.118, 0.118, 0.118),
  (413, 1.0, 0.118, 0.118, 0.118),
  (414, 1.0, 0.929, 0.420, 0.129);
INSERT INTO AnalogPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, borderRadius, backgroundIsEnabled, backgroundOpacity, clockSize,
  backgroundType, backgroundImagePath, gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  ticksColor, ticksStyle, ticksCount, ticksAnimate, ticksAnimationsColor, ticksIsEnabled,
  numbersShow, numbersColor, numbersType, numbersFont, numbersSize,
  dateDayColor, dateMonthColor, dateYearColor, dateShowDay, dateShowMonth, dateShowYear, dateFont, dateSize,
  alarmsShow, alarmsColor,
  handsStyle, handsHoursColor, handsMinutesColor, handsSecondsColor,
  handsHoursShow, handsMinutesShow, handsSecondsShow, handsSecondAnimation)
VALUES ('7682FF06-141F-4DAE-9331-3FA9E5208E4D', 'Paper',
  'description_7682FF06-141F-4DAE-9331-3FA9E5208E4D.png', 1,
  1.0, 401, 14.0, 1, 1.0, 50.0,
  0, 'nil', 0, 402, 403, 404,
  405, 0, 0, 3, 406, 1,
  0, 407, 0, 'HelveticaNeue-Light', 32.0,
  408, 409, 410, 1, 1, 0, 'HelveticaNeue-Light', 20.0,
  1, 411,
  6, 412, 413, 414,
  1, 1, 1, 1);

-- Neon: black glass, a magenta rim, cyan dots that light with the seconds.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  (501, 1.0, 1.000, 0.165, 0.749),
  (502, 1.0, 0.090, 0.027, 0.157),
  (503, 1.0, 0.016, 0.012, 0.039),
  (504, 1.0, 0.031, 0.027, 0.059),
  (505, 1.0, 0.200, 0.949, 1.000),
  (506, 1.0, 1.000, 0.165, 0.749),
  (507, 1.0, 0.200, 0.949, 1.000),
  (508, 1.0, 0.624, 1.000, 0.200),
  (509, 1.0, 0.200, 0.949, 1.000),
  (510, 1.0, 0.200, 0.949, 1.000),
  (511, 1.0, 1.000, 0.165, 0.749),
  (512, 1.0, 1.000, 0.165, 0.749),
  (513, 1.0, 0.200, 0.949, 1.000),
  (514, 1.0, 0.624, 1.000, 0.200);
INSERT INTO AnalogPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, borderRadius, backgroundIsEnabled, backgroundOpacity, clockSize,
  backgroundType, backgroundImagePath, gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  ticksColor, ticksStyle, ticksCount, ticksAnimate, ticksAnimationsColor, ticksIsEnabled,
  numbersShow, numbersColor, numbersType, numbersFont, numbersSize,
  dateDayColor, dateMonthColor, dateYearColor, dateShowDay, dateShowMonth, dateShowYear, dateFont, dateSize,
  alarmsShow, alarmsColor,
  handsStyle, handsHoursColor, handsMinutesColor, handsSecondsColor,
  handsHoursShow, handsMinutesShow, handsSecondsShow, handsSecondAnimation)
VALUES ('C4AFCC9D-5765-461C-9166-A5619FFC8F7F', 'Neon',
  'description_C4AFCC9D-5765-461C-9166-A5619FFC8F7F.png', 1,
  3.0, 501, 100.2, 1, 0.95, 50.0,
  0, 'nil', 1, 502, 503, 504,
  505, 1, 1, 0, 506, 1,
  1, 507, 0, 'Xirod-Regular', 34.0,
  508, 509, 510, 1, 1, 1, 'AvenirNext-DemiBold', 20.0,
  1, 511,
  16, 512, 513, 514,
  1, 1, 1, 1);
