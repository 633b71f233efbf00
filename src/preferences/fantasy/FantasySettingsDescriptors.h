#pragma once

#include "preferences/clocksettings/BackgroundPictureDescriptor.h"
#include "preferences/panels/AlarmIndicatorDescriptor.h"
#include "preferences/panels/BackgroundPanelDescriptor.h"
#include "preferences/panels/RecentImagesDescriptor.h"
#include "preferences/panels/SettingRowsPage.h"

#include <QStringList>

struct FantasySettingsVariant;

// A fantasy face's settings as the shared pages take them, written once over
// the face's roles: the background, fill-type and border pages, the alarm
// indicator, the rows of the date, ticks, large-ring and dial pages, and the
// four picture slots with their strips of the shared recent pictures.
namespace FantasySettingsDescriptors {

BackgroundPanelDescriptor background(const FantasySettingsVariant &v);
AlarmIndicatorDescriptor alarmIndicator(const FantasySettingsVariant &v);

SettingRowsPage::Descriptor dateRows(const FantasySettingsVariant &v);
// Colour, lines or dots, 12, 60 or 360 marks, and the animation with its
// colour, which greys while the animation is off. Whether the ring shows at
// all is not offered: the face always draws it.
SettingRowsPage::Descriptor ticksRows(const FantasySettingsVariant &v);
SettingRowsPage::Descriptor bigRingRows(const FantasySettingsVariant &v);
SettingRowsPage::Descriptor hoursRows(const FantasySettingsVariant &v);
SettingRowsPage::Descriptor valueDialRows(const FantasySettingsVariant &v);
SettingRowsPage::Descriptor weekDaysRows(const FantasySettingsVariant &v);

// The hour numbers' fonts: the face's own first, then the clock numerals
// the face can draw.
QStringList hourNumberFonts();

// A picture slot of a dial: its switch, path and opacity, and where the
// image editor puts its picture.
struct PictureSlot
{
    int state = -1;
    int path = -1;
    int opacity = -1;
    ImageEditorCropType cropType = ImageEditorCropType::analog;
};
PictureSlot hoursPicture(const FantasySettingsVariant &v);
PictureSlot valueDialPicture(const FantasySettingsVariant &v);
PictureSlot weekDaysPicture(const FantasySettingsVariant &v);

// The strip of the shared list for one picture setting of the face.
RecentImagesDescriptor recentImages(const FantasySettingsVariant &v, int imagePathSetting);
BackgroundPictureDescriptor backgroundPicture(const FantasySettingsVariant &v);

} // namespace FantasySettingsDescriptors
