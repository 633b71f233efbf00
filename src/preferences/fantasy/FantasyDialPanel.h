#pragma once

#include "preferences/fantasy/FantasySettingsDescriptors.h"
#include "preferences/panels/SettingRowsPage.h"

#include <optional>

class BorderedButton;
class RecentImagesHost;
class RoundCheckBoxButton;
class Slider;
class UnifiedTextField;

// A settings page of one of a fantasy face's small dials: its rows (colours,
// font, animation) and, when the dial takes one, its picture beside them: a
// switch, a button that opens the image editor for the dial, the opacity
// (shown in percent, stored as a fraction) and the strip of recent pictures.
// With the picture off, the button, the opacity and their captions grey and
// the strip hides; the stored path stays.
class FantasyDialPanel : public SettingRowsPage
{
    Q_OBJECT
public:
    using PictureSlot = FantasySettingsDescriptors::PictureSlot;

    FantasyDialPanel(SettingRowsPage::Descriptor rows, std::optional<PictureSlot> picture,
                     const RecentImagesDescriptor &recentImages, QWidget *parent = nullptr);

    void updateCurrentValues() override;

    // The picture's controls; none on a dial without a picture.
    RoundCheckBoxButton *pictureSwitch() const { return m_pictureSwitch; }
    BorderedButton *selectImageButton() const { return m_selectImage; }
    Slider *opacitySlider() const { return m_opacity; }
    RecentImagesHost *recentImagesHost() const { return m_recentImages; }
    QList<QWidget *> pictureControls() const;

    void changePictureState();
    void selectImageAction();
    void changeOpacity();

private:
    void applyPictureState();

    std::optional<PictureSlot> m_picture;
    RoundCheckBoxButton *m_pictureSwitch = nullptr;
    UnifiedTextField *m_selectCaption = nullptr;
    BorderedButton *m_selectImage = nullptr;
    UnifiedTextField *m_opacityCaption = nullptr;
    Slider *m_opacity = nullptr;
    RecentImagesHost *m_recentImages = nullptr;
};
