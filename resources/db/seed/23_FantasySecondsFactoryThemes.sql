-- The factory Fantasy Seconds themes: rows of the seed database, shown after the
-- user's own themes. Each links colour rows of its own (ids 3n01-3n22 for
-- the n-th theme, clear of the analog and digital themes') and names its
-- preview, which the build draws from these rows. No theme carries a
-- picture: pictures are the user's own.
-- Uuids never change: a user's database keeps the rows it was seeded with.

-- Each theme's colours in the column order of the table below: border, gradient1, gradient2, background, ticks, ticksAnimations, date, alarms, hourHand, hourCircle, hourNumbers, hoursAnimation, secondHand, secondCircle, minuteHand, minuteCircle, minutesTicks, minutesNumbers, minutesAnimation, weekDaysHand, weekDaysCircles, weekDaysTicks.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  -- Nocturne
  (3101, 1.00, 0.604, 0.639, 0.678), (3102, 1.00, 0.125, 0.141, 0.165), (3103, 1.00, 0.020, 0.024, 0.027), (3104, 1.00, 0.031, 0.035, 0.043),
  (3105, 1.00, 0.604, 0.639, 0.678), (3106, 1.00, 0.224, 0.816, 1.000), (3107, 1.00, 0.780, 0.808, 0.839), (3108, 1.00, 0.224, 0.816, 1.000),
  (3109, 1.00, 0.875, 0.894, 0.918), (3110, 1.00, 0.357, 0.388, 0.427), (3111, 1.00, 0.875, 0.894, 0.918), (3112, 0.30, 0.224, 0.816, 1.000),
  (3113, 1.00, 0.224, 0.816, 1.000), (3114, 1.00, 0.357, 0.388, 0.427), (3115, 1.00, 0.875, 0.894, 0.918), (3116, 1.00, 0.357, 0.388, 0.427),
  (3117, 1.00, 0.604, 0.639, 0.678), (3118, 1.00, 0.875, 0.894, 0.918), (3119, 0.60, 0.224, 0.816, 1.000), (3120, 1.00, 0.875, 0.894, 0.918),
  (3121, 1.00, 0.357, 0.388, 0.427), (3122, 1.00, 0.224, 0.816, 1.000),
  -- Meadow
  (3201, 1.00, 0.957, 0.925, 0.824), (3202, 1.00, 0.498, 0.690, 0.412), (3203, 1.00, 0.243, 0.420, 0.208), (3204, 1.00, 0.353, 0.561, 0.290),
  (3205, 1.00, 0.957, 0.925, 0.824), (3206, 1.00, 1.000, 0.820, 0.400), (3207, 1.00, 0.984, 0.965, 0.902), (3208, 1.00, 1.000, 0.820, 0.400),
  (3209, 1.00, 0.984, 0.965, 0.902), (3210, 1.00, 0.851, 0.816, 0.690), (3211, 1.00, 0.984, 0.965, 0.902), (3212, 0.40, 1.000, 0.820, 0.400),
  (3213, 1.00, 1.000, 0.820, 0.400), (3214, 1.00, 0.851, 0.816, 0.690), (3215, 1.00, 0.984, 0.965, 0.902), (3216, 1.00, 0.851, 0.816, 0.690),
  (3217, 1.00, 0.957, 0.925, 0.824), (3218, 1.00, 0.984, 0.965, 0.902), (3219, 0.70, 1.000, 0.820, 0.400), (3220, 1.00, 0.984, 0.965, 0.902),
  (3221, 1.00, 0.851, 0.816, 0.690), (3222, 1.00, 1.000, 0.820, 0.400),
  -- Porcelain
  (3301, 1.00, 0.122, 0.306, 0.612), (3302, 1.00, 1.000, 1.000, 1.000), (3303, 1.00, 0.910, 0.933, 0.969), (3304, 1.00, 0.969, 0.976, 0.988),
  (3305, 1.00, 0.122, 0.306, 0.612), (3306, 1.00, 0.761, 0.231, 0.353), (3307, 1.00, 0.122, 0.306, 0.612), (3308, 1.00, 0.761, 0.231, 0.353),
  (3309, 1.00, 0.086, 0.220, 0.435), (3310, 1.00, 0.490, 0.612, 0.796), (3311, 1.00, 0.086, 0.220, 0.435), (3312, 0.25, 0.122, 0.306, 0.612),
  (3313, 1.00, 0.761, 0.231, 0.353), (3314, 1.00, 0.490, 0.612, 0.796), (3315, 1.00, 0.086, 0.220, 0.435), (3316, 1.00, 0.490, 0.612, 0.796),
  (3317, 1.00, 0.122, 0.306, 0.612), (3318, 1.00, 0.086, 0.220, 0.435), (3319, 0.50, 0.761, 0.231, 0.353), (3320, 1.00, 0.086, 0.220, 0.435),
  (3321, 1.00, 0.490, 0.612, 0.796), (3322, 1.00, 0.761, 0.231, 0.353);

INSERT INTO FantasySPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, backgroundIsEnabled, backgroundOpacity, clockSize, backgroundType, backgroundImagePath,
  gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  ticksColor, ticksStyle, ticksCount, ticksAnimateState, ticksAnimationsColor, ticksIsEnabled, dateColor, alarmsShow, alarmsColor,
  hourHandColor, hourCircleColor, hourNumbersColor, hourNumbersFont, hoursAnimateState, hoursAnimationColor,
  hourImageState, hourImagePath, hourImageOpacity,
  secondHandColor, secondCircleColor, minuteHandColor, minuteCircleColor, minutesTicksColor, minutesNumbersColor,
  minutesImageState, minutesImagePath, minutesImageOpacity, minutesAnimationState, minutesAnimationColor,
  weekDaysHandColor, weekDaysCirclesColor, weekDaysTicksColor, weekDaysImageState, weekDaysImagePath, weekDaysImageOpacity)
VALUES
  -- Nocturne: black glass, silver rings, a cyan seconds hand.
  ('1B8D4F6E-93A2-4C71-8E05-D4F7A2B6C911', 'Nocturne', 'description_1B8D4F6E-93A2-4C71-8E05-D4F7A2B6C911.png', 1,
   1.5, 3101, 1, 1.0, 50.0, 1, 'nil', 1, 3102, 3103, 3104,
   3105, 0, 1, 1, 3106, 1, 3107, 1, 3108,
   3109, 3110, 3111, 'HelveticaNeue-Light', 0, 3112, 0, 'nil', 0.3,
   3113, 3114, 3115, 3116, 3117, 3118, 0, 'nil', 0.3, 1, 3119,
   3120, 3121, 3122, 0, 'nil', 0.3),
  -- Meadow: spring green into moss, cream lines, dotted ticks.
  ('6F2A9C3D-4E81-4B5F-A7D2-0C9B8E1F3A12', 'Meadow', 'description_6F2A9C3D-4E81-4B5F-A7D2-0C9B8E1F3A12.png', 1,
   2.0, 3201, 1, 0.92, 50.0, 1, 'nil', 0, 3202, 3203, 3204,
   3205, 1, 2, 0, 3206, 1, 3207, 1, 3208,
   3209, 3210, 3211, 'Johanna', 1, 3212, 0, 'nil', 0.3,
   3213, 3214, 3215, 3216, 3217, 3218, 0, 'nil', 0.3, 0, 3219,
   3220, 3221, 3222, 0, 'nil', 0.3),
  -- Porcelain: white glaze with cobalt blue drawing.
  ('C4E7B1A9-28D6-4F3E-9B0A-7E5D2C8F6A13', 'Porcelain', 'description_C4E7B1A9-28D6-4F3E-9B0A-7E5D2C8F6A13.png', 1,
   2.5, 3301, 1, 1.0, 50.0, 0, 'nil', 0, 3302, 3303, 3304,
   3305, 0, 0, 1, 3306, 1, 3307, 1, 3308,
   3309, 3310, 3311, 'HelveticaNeue-Light', 1, 3312, 0, 'nil', 0.3,
   3313, 3314, 3315, 3316, 3317, 3318, 0, 'nil', 0.3, 1, 3319,
   3320, 3321, 3322, 0, 'nil', 0.3);
