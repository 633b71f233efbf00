-- The factory hybrid themes: rows of the seed database, shown after the
-- user's own themes. Each links colour rows of its own (ids 40n01-40n26 for
-- the n-th theme, clear of the other types' themes' ids) and names its
-- preview, which the build draws from these rows.
-- Uuids never change: a user's database keeps the rows it was seeded with.

-- Each theme's colours in the same order: border, gradient 1, gradient 2,
-- background, alarm line, time, week days, weekend, today's marker, time
-- background, time outline; the RAM, CPU and disk gauges, each as track,
-- indicator, value and caption; the day, month and year.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  -- Graphite
  (40101, 1.0, 0.420, 0.447, 0.486), (40102, 1.0, 0.180, 0.192, 0.212), (40103, 1.0, 0.086, 0.094, 0.106),
  (40104, 1.0, 0.110, 0.118, 0.133), (40105, 1.0, 0.612, 0.639, 0.678), (40106, 1.0, 0.945, 0.953, 0.961),
  (40107, 1.0, 0.561, 0.588, 0.627), (40108, 1.0, 0.949, 0.451, 0.341), (40109, 1.0, 0.949, 0.451, 0.341),
  (40110, 0.30, 0.000, 0.000, 0.000), (40111, 1.0, 0.420, 0.447, 0.486),
  (40112, 0.30, 0.612, 0.639, 0.678), (40113, 1.0, 0.400, 0.863, 0.690), (40114, 1.0, 0.945, 0.953, 0.961),
  (40115, 1.0, 0.612, 0.639, 0.678),
  (40116, 0.30, 0.612, 0.639, 0.678), (40117, 1.0, 1.000, 0.737, 0.298), (40118, 1.0, 0.945, 0.953, 0.961),
  (40119, 1.0, 0.612, 0.639, 0.678),
  (40120, 0.30, 0.612, 0.639, 0.678), (40121, 1.0, 0.376, 0.710, 1.000), (40122, 1.0, 0.945, 0.953, 0.961),
  (40123, 1.0, 0.612, 0.639, 0.678),
  (40124, 1.0, 0.949, 0.451, 0.341), (40125, 1.0, 0.945, 0.953, 0.961), (40126, 1.0, 0.612, 0.639, 0.678),
  -- Lagoon
  (40201, 1.0, 0.776, 0.937, 0.925), (40202, 1.0, 0.027, 0.294, 0.369), (40203, 1.0, 0.035, 0.541, 0.541),
  (40204, 1.0, 0.027, 0.294, 0.369), (40205, 1.0, 0.718, 0.906, 0.898), (40206, 1.0, 1.000, 1.000, 1.000),
  (40207, 1.0, 0.718, 0.906, 0.898), (40208, 1.0, 1.000, 0.557, 0.478), (40209, 1.0, 1.000, 0.557, 0.478),
  (40210, 0.20, 0.000, 0.118, 0.157), (40211, 1.0, 0.776, 0.937, 0.925),
  (40212, 0.35, 0.776, 0.937, 0.925), (40213, 1.0, 1.000, 1.000, 1.000), (40214, 1.0, 1.000, 1.000, 1.000),
  (40215, 1.0, 0.718, 0.906, 0.898),
  (40216, 0.35, 0.776, 0.937, 0.925), (40217, 1.0, 1.000, 1.000, 1.000), (40218, 1.0, 1.000, 1.000, 1.000),
  (40219, 1.0, 0.718, 0.906, 0.898),
  (40220, 0.35, 0.776, 0.937, 0.925), (40221, 1.0, 1.000, 1.000, 1.000), (40222, 1.0, 1.000, 1.000, 1.000),
  (40223, 1.0, 0.718, 0.906, 0.898),
  (40224, 1.0, 1.000, 0.557, 0.478), (40225, 1.0, 1.000, 1.000, 1.000), (40226, 1.0, 0.718, 0.906, 0.898),
  -- Ember
  (40301, 1.0, 1.000, 0.667, 0.349), (40302, 1.0, 0.851, 0.365, 0.094), (40303, 1.0, 0.373, 0.051, 0.063),
  (40304, 1.0, 0.204, 0.039, 0.039), (40305, 1.0, 1.000, 0.827, 0.620), (40306, 1.0, 1.000, 0.957, 0.875),
  (40307, 1.0, 1.000, 0.827, 0.620), (40308, 1.0, 1.000, 0.894, 0.471), (40309, 1.0, 1.000, 0.894, 0.471),
  (40310, 0.35, 0.102, 0.016, 0.016), (40311, 1.0, 1.000, 0.667, 0.349),
  (40312, 0.30, 1.000, 0.827, 0.620), (40313, 1.0, 1.000, 0.894, 0.471), (40314, 1.0, 1.000, 0.957, 0.875),
  (40315, 1.0, 1.000, 0.827, 0.620),
  (40316, 0.30, 1.000, 0.827, 0.620), (40317, 1.0, 1.000, 0.894, 0.471), (40318, 1.0, 1.000, 0.957, 0.875),
  (40319, 1.0, 1.000, 0.827, 0.620),
  (40320, 0.30, 1.000, 0.827, 0.620), (40321, 1.0, 1.000, 0.894, 0.471), (40322, 1.0, 1.000, 0.957, 0.875),
  (40323, 1.0, 1.000, 0.827, 0.620),
  (40324, 1.0, 1.000, 0.894, 0.471), (40325, 1.0, 1.000, 0.957, 0.875), (40326, 1.0, 1.000, 0.827, 0.620);

INSERT INTO HibridPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, borderRadius, backgroundIsEnabled, backgroundOpacity, clockSize,
  backgroundType, backgroundImagePath, gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  alarmColor, alarmFont, timeColor, timeFont, timeShortFormat, timeDaysColor, timeWeekendDaysColor,
  timeArrowColor, timeBackgroundIsEnabled, timeTimeBackgroundColor, timeTimeBorderColor, timeTimeBorderWidth,
  customInfoContent,
  ramBaseColor, ramIndicatorColor, ramValueStringColor, ramInfoLabelStringColor,
  cpuBaseColor, cpuIndicatorColor, cpuValueStringColor, cpuInfoLabelStringColor,
  diskBaseColor, diskIndicatorColor, diskValueStringColor, diskInfoLabelStringColor,
  dateShowDay, dateShowMonth, dateShowYear, dateDayColor, dateMonthColor, dateYearColor, dateFont)
VALUES
  -- Graphite: a charcoal disc, white digits, and gauges each lit in its own
  -- colour: mint memory, amber processor, sky-blue disk.
  ('2D6D4852-37F0-4D40-9F36-4E6B04C1F259', 'Graphite', 'description_2D6D4852-37F0-4D40-9F36-4E6B04C1F259.png', 1,
   2.0, 40101, 100.0, 1, 0.96, 50.0, 0, 'nil', 0, 40102, 40103, 40104,
   40105, 'HelveticaNeue', 40106, 'DS-Digital', 0, 40107, 40108, 40109, 0, 40110, 40111, 0.0,
   1,
   40112, 40113, 40114, 40115, 40116, 40117, 40118, 40119, 40120, 40121, 40122, 40123,
   1, 1, 1, 40124, 40125, 40126, 'DS-Digital'),
  -- Lagoon: deep teal running into sea green, thin white numerals and the
  -- circled date with a coral day.
  ('73FBADEF-CC62-420F-8A20-9C9201774386', 'Lagoon', 'description_73FBADEF-CC62-420F-8A20-9C9201774386.png', 1,
   1.5, 40201, 100.0, 1, 0.95, 50.0, 1, 'nil', 0, 40202, 40203, 40204,
   40205, 'HelveticaNeue-Thin', 40206, 'HelveticaNeue-Thin', 1, 40207, 40208, 40209, 0, 40210, 40211, 0.0,
   0,
   40212, 40213, 40214, 40215, 40216, 40217, 40218, 40219, 40220, 40221, 40222, 40223,
   1, 1, 1, 40224, 40225, 40226, 'HelveticaNeue'),
  -- Ember: a glow from the middle, from orange into oxblood, the time on a
  -- smoked band, and gold gauges locked to one colour.
  ('BFD52428-FA94-4D62-9A6D-EF52811CADA8', 'Ember', 'description_BFD52428-FA94-4D62-9A6D-EF52811CADA8.png', 1,
   2.5, 40301, 100.0, 1, 0.97, 50.0, 1, 'nil', 1, 40302, 40303, 40304,
   40305, 'AvenirNext-Regular', 40306, 'Impact', 0, 40307, 40308, 40309, 1, 40310, 40311, 0.0,
   1,
   40312, 40313, 40314, 40315, 40316, 40317, 40318, 40319, 40320, 40321, 40322, 40323,
   1, 1, 1, 40324, 40325, 40326, 'Impact');
