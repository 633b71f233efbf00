-- The factory Fantasy Minutes themes: rows of the seed database, shown after the
-- user's own themes. Each links colour rows of its own (ids 2n01-2n22 for
-- the n-th theme, clear of the analog and digital themes') and names its
-- preview, which the build draws from these rows. No theme carries a
-- picture: pictures are the user's own.
-- Uuids never change: a user's database keeps the rows it was seeded with.

-- Each theme's colours in the column order of the table below: border, gradient1, gradient2, background, ticks, ticksAnimations, date, alarms, hourHand, hourCircle, hourNumbers, hoursAnimation, minuteHand, minuteCircle, secondHand, secondCircle, secondTicks, secondNumbers, secondAnimation, weekDaysHand, weekDaysCircles, weekDaysTicks.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  -- Orrery
  (2101, 1.00, 0.690, 0.553, 0.341), (2102, 1.00, 0.114, 0.208, 0.341), (2103, 1.00, 0.043, 0.075, 0.141), (2104, 1.00, 0.043, 0.075, 0.141),
  (2105, 1.00, 0.788, 0.659, 0.416), (2106, 1.00, 0.945, 0.820, 0.541), (2107, 1.00, 0.914, 0.863, 0.753), (2108, 1.00, 0.945, 0.820, 0.541),
  (2109, 1.00, 0.831, 0.686, 0.416), (2110, 1.00, 0.541, 0.447, 0.282), (2111, 1.00, 0.953, 0.902, 0.784), (2112, 0.35, 0.831, 0.686, 0.416),
  (2113, 1.00, 0.878, 0.722, 0.416), (2114, 1.00, 0.427, 0.353, 0.227), (2115, 1.00, 0.914, 0.863, 0.753), (2116, 1.00, 0.541, 0.447, 0.282),
  (2117, 1.00, 0.788, 0.659, 0.416), (2118, 1.00, 0.953, 0.902, 0.784), (2119, 0.60, 0.788, 0.659, 0.416), (2120, 1.00, 0.831, 0.686, 0.416),
  (2121, 1.00, 0.541, 0.447, 0.282), (2122, 1.00, 0.953, 0.902, 0.784),
  -- Chalk
  (2201, 1.00, 0.847, 0.863, 0.839), (2202, 1.00, 0.235, 0.271, 0.259), (2203, 1.00, 0.169, 0.196, 0.188), (2204, 1.00, 0.204, 0.235, 0.224),
  (2205, 1.00, 0.902, 0.910, 0.890), (2206, 1.00, 0.949, 0.757, 0.306), (2207, 1.00, 0.812, 0.831, 0.804), (2208, 1.00, 0.949, 0.757, 0.306),
  (2209, 1.00, 0.957, 0.961, 0.945), (2210, 1.00, 0.667, 0.694, 0.671), (2211, 1.00, 0.957, 0.961, 0.945), (2212, 0.40, 0.949, 0.757, 0.306),
  (2213, 1.00, 0.949, 0.757, 0.306), (2214, 1.00, 0.667, 0.694, 0.671), (2215, 1.00, 0.957, 0.961, 0.945), (2216, 1.00, 0.667, 0.694, 0.671),
  (2217, 1.00, 0.847, 0.863, 0.839), (2218, 1.00, 0.957, 0.961, 0.945), (2219, 0.80, 0.949, 0.757, 0.306), (2220, 1.00, 0.957, 0.961, 0.945),
  (2221, 1.00, 0.667, 0.694, 0.671), (2222, 1.00, 0.949, 0.757, 0.306),
  -- Ember
  (2301, 1.00, 1.000, 0.620, 0.239), (2302, 1.00, 0.102, 0.067, 0.063), (2303, 1.00, 0.353, 0.078, 0.063), (2304, 1.00, 0.102, 0.067, 0.063),
  (2305, 1.00, 1.000, 0.620, 0.239), (2306, 1.00, 1.000, 0.824, 0.478), (2307, 1.00, 1.000, 0.812, 0.600), (2308, 1.00, 1.000, 0.620, 0.239),
  (2309, 1.00, 1.000, 0.702, 0.278), (2310, 1.00, 0.549, 0.231, 0.122), (2311, 1.00, 1.000, 0.878, 0.722), (2312, 0.45, 1.000, 0.416, 0.169),
  (2313, 1.00, 1.000, 0.416, 0.169), (2314, 1.00, 0.549, 0.231, 0.122), (2315, 1.00, 1.000, 0.702, 0.278), (2316, 1.00, 0.549, 0.231, 0.122),
  (2317, 1.00, 1.000, 0.620, 0.239), (2318, 1.00, 1.000, 0.878, 0.722), (2319, 0.70, 1.000, 0.416, 0.169), (2320, 1.00, 1.000, 0.702, 0.278),
  (2321, 1.00, 0.549, 0.231, 0.122), (2322, 1.00, 1.000, 0.878, 0.722);

INSERT INTO FantasyMPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, backgroundIsEnabled, backgroundOpacity, clockSize, backgroundType, backgroundImagePath,
  gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  ticksColor, ticksStyle, ticksCount, ticksAnimateState, ticksAnimationsColor, ticksIsEnabled, dateColor, alarmsShow, alarmsColor,
  hourHandColor, hourCircleColor, hourNumbersColor, hourNumbersFont, hoursAnimateState, hoursAnimationColor,
  hourImageState, hourImagePath, hourImageOpacity,
  minuteHandColor, minuteCircleColor, secondHandColor, secondCircleColor, secondTicksColor, secondNumbersColor,
  secondImageState, secondImagePath, secondImageOpacity, secondAnimationState, secondAnimationColor,
  weekDaysHandColor, weekDaysCirclesColor, weekDaysTicksColor, weekDaysImageState, weekDaysImagePath, weekDaysImageOpacity)
VALUES
  -- Orrery: a night-blue disc lit from the middle, brass rings and hands.
  ('5C1E0E7B-2D4A-4C3B-9F1E-7A61B0C3D201', 'Orrery', 'description_5C1E0E7B-2D4A-4C3B-9F1E-7A61B0C3D201.png', 1,
   2.0, 2101, 1, 1.0, 50.0, 1, 'nil', 1, 2102, 2103, 2104,
   2105, 0, 1, 1, 2106, 1, 2107, 1, 2108,
   2109, 2110, 2111, 'HelveticaNeue-Light', 1, 2112, 0, 'nil', 0.3,
   2113, 2114, 2115, 2116, 2117, 2118, 0, 'nil', 0.3, 0, 2119,
   2120, 2121, 2122, 0, 'nil', 0.3),
  -- Chalk: a slate board drawn in chalk, dotted ticks.
  ('A3F5D0C2-61B7-4E0A-8C59-2B9E4D7F1302', 'Chalk', 'description_A3F5D0C2-61B7-4E0A-8C59-2B9E4D7F1302.png', 1,
   1.0, 2201, 1, 0.95, 50.0, 0, 'nil', 0, 2202, 2203, 2204,
   2205, 1, 0, 0, 2206, 1, 2207, 1, 2208,
   2209, 2210, 2211, 'Johanna', 0, 2212, 0, 'nil', 0.3,
   2213, 2214, 2215, 2216, 2217, 2218, 0, 'nil', 0.3, 1, 2219,
   2220, 2221, 2222, 0, 'nil', 0.3),
  -- Ember: charcoal glowing into deep red, amber marks.
  ('E7B2C94A-0F3D-4A68-B1D7-5C8E2A9F4B03', 'Ember', 'description_E7B2C94A-0F3D-4A68-B1D7-5C8E2A9F4B03.png', 1,
   3.0, 2301, 1, 1.0, 50.0, 1, 'nil', 0, 2302, 2303, 2304,
   2305, 0, 2, 1, 2306, 1, 2307, 1, 2308,
   2309, 2310, 2311, 'Copperplate', 1, 2312, 0, 'nil', 0.3,
   2313, 2314, 2315, 2316, 2317, 2318, 0, 'nil', 0.3, 1, 2319,
   2320, 2321, 2322, 0, 'nil', 0.3);
