-- The factory digital themes: rows of the seed database, shown after the
-- user's own themes. Each links colour rows of its own (ids 10n1-10n9 for
-- the n-th theme, clear of the analog themes' n01-n14) and names its
-- preview, which the build draws from these rows.
-- Uuids never change: a user's database keeps the rows it was seeded with.

-- Each theme's colours in the same order: border, gradient 1, gradient 2,
-- background, time, alarms, date, weekend, date background.
INSERT INTO ColorComponents (id, alpha, red, green, blue) VALUES
  -- Amber
  (1011, 1.0, 0.396, 0.259, 0.071), (1012, 1.0, 0.106, 0.078, 0.055), (1013, 1.0, 0.055, 0.039, 0.027),
  (1014, 1.0, 0.071, 0.055, 0.039), (1015, 1.0, 1.000, 0.690, 0.000), (1016, 1.0, 1.000, 0.690, 0.000),
  (1017, 1.0, 0.980, 0.765, 0.341), (1018, 1.0, 1.000, 0.361, 0.157), (1019, 0.12, 1.000, 0.690, 0.000),
  -- Frost
  (1021, 1.0, 0.741, 0.808, 0.871), (1022, 1.0, 0.961, 0.976, 0.992), (1023, 1.0, 0.776, 0.855, 0.929),
  (1024, 1.0, 0.918, 0.945, 0.969), (1025, 1.0, 0.106, 0.165, 0.255), (1026, 1.0, 0.820, 0.286, 0.357),
  (1027, 1.0, 0.204, 0.286, 0.369), (1028, 1.0, 0.820, 0.286, 0.357), (1029, 0.10, 0.106, 0.165, 0.255),
  -- Dusk
  (1031, 1.0, 1.000, 0.820, 0.400), (1032, 1.0, 0.169, 0.106, 0.329), (1033, 1.0, 0.761, 0.271, 0.431),
  (1034, 1.0, 0.169, 0.106, 0.329), (1035, 1.0, 1.000, 1.000, 1.000), (1036, 1.0, 1.000, 0.820, 0.400),
  (1037, 1.0, 0.988, 0.890, 0.925), (1038, 1.0, 1.000, 0.820, 0.400), (1039, 0.14, 1.000, 1.000, 1.000),
  -- Signal
  (1041, 1.0, 0.180, 0.396, 0.384), (1042, 1.0, 0.055, 0.188, 0.196), (1043, 1.0, 0.020, 0.078, 0.086),
  (1044, 1.0, 0.039, 0.141, 0.149), (1045, 1.0, 0.569, 0.961, 0.800), (1046, 1.0, 1.000, 0.533, 0.388),
  (1047, 1.0, 0.659, 0.902, 0.812), (1048, 1.0, 1.000, 0.533, 0.388), (1049, 0.10, 0.569, 0.961, 0.800),
  -- Paper
  (1051, 1.0, 0.200, 0.184, 0.169), (1052, 1.0, 0.973, 0.957, 0.925), (1053, 1.0, 0.918, 0.894, 0.847),
  (1054, 1.0, 0.961, 0.941, 0.902), (1055, 1.0, 0.169, 0.153, 0.141), (1056, 1.0, 0.710, 0.282, 0.180),
  (1057, 1.0, 0.290, 0.267, 0.247), (1058, 1.0, 0.710, 0.282, 0.180), (1059, 0.07, 0.169, 0.153, 0.141);

INSERT INTO DigitalPreferencesModel (uuid, name, imageDescription, isDefault,
  borderWidth, borderColor, borderRadius, backgroundIsEnabled, backgroundOpacity, clockSize,
  backgroundType, backgroundImagePath, gradientStyle, gradientColor1, gradientColor2, backgroundColor,
  timeColor, timeFont, timeShortFormatState, amPmTime, alarmsShow, alarmsColor,
  dateColor, weekDaysColor, dateShowDay, dateShowMonth, dateFont, dateBackgroundColor)
VALUES
  -- Amber: a warm black panel with seven-segment amber digits.
  ('0BE108A6-5776-4070-A7EC-68B1D98734D8', 'Amber', 'description_0BE108A6-5776-4070-A7EC-68B1D98734D8.png', 1,
   2.0, 1011, 24.0, 1, 0.96, 50.0, 0, 'nil', 0, 1012, 1013, 1014,
   1015, 'DS-Digital', 0, 0, 1, 1016, 1017, 1018, 1, 1, 'DS-Digital', 1019),
  -- Frost: pale ice with thin navy numerals, no seconds, a cranberry weekend.
  ('FE0D1A6A-509D-42FD-8A94-91ADF806D774', 'Frost', 'description_FE0D1A6A-509D-42FD-8A94-91ADF806D774.png', 1,
   2.0, 1021, 40.0, 1, 0.97, 50.0, 1, 'nil', 0, 1022, 1023, 1024,
   1025, 'HelveticaNeue-Thin', 1, 0, 1, 1026, 1027, 1028, 1, 1, 'HelveticaNeue', 1029),
  -- Dusk: violet into rose on a pill, white numerals, a golden weekend.
  ('2F9CD9B3-56D2-47A5-A888-5AC683CA0A32', 'Dusk', 'description_2F9CD9B3-56D2-47A5-A888-5AC683CA0A32.png', 1,
   0.0, 1031, 100.0, 1, 0.94, 50.0, 1, 'nil', 0, 1032, 1033, 1034,
   1035, 'AvenirNext-Regular', 0, 0, 1, 1036, 1037, 1038, 1, 1, 'AvenirNext-Regular', 1039),
  -- Signal: deep teal glass lit from the middle, mint dot-matrix digits.
  ('6543B8C6-CCF0-45EE-8283-0F6FB5149E70', 'Signal', 'description_6543B8C6-CCF0-45EE-8283-0F6FB5149E70.png', 1,
   3.0, 1041, 12.0, 1, 0.96, 50.0, 1, 'nil', 1, 1042, 1043, 1044,
   1045, 'Dotness', 0, 0, 1, 1046, 1047, 1048, 1, 1, 'Dotness', 1049),
  -- Paper: a cream card with an ink rule, serif numerals, twelve hours.
  ('0972E1A7-FCB3-41C9-AFE1-FBDEFF4C05B1', 'Paper', 'description_0972E1A7-FCB3-41C9-AFE1-FBDEFF4C05B1.png', 1,
   3.0, 1051, 10.0, 1, 1.0, 50.0, 0, 'nil', 0, 1052, 1053, 1054,
   1055, 'Copperplate', 0, 1, 1, 1056, 1057, 1058, 1, 1, 'Copperplate', 1059);
