#pragma once

#include "preferences/clocksettings/BackgroundPictureDescriptor.h"

#include <QVariant>
#include <QWidget>

class BorderedButton;
struct RecentImagesDescriptor;
class UnifiedTextField;

// The picture page of a clock type's fill-type tab view: a button that
// presents the image editor for the type's background, and the grid of
// recent pictures beneath. The button and the captions follow the type's
// background switch; the grid stays clickable either way.
class BackgroundPicturePage : public QWidget
{
    Q_OBJECT
public:
    // A maker of the plain host of the recent-image grid the descriptor
    // tells, for the descriptor's `recentImages`.
    static std::function<RecentImagesHost *(QWidget *page)> hostFor(const RecentImagesDescriptor &recentImages);

    explicit BackgroundPicturePage(const BackgroundPictureDescriptor &descriptor, QWidget *parent = nullptr);

    const BackgroundPictureDescriptor &descriptor() const { return m_d; }

    BorderedButton *selectImageButton() const { return m_selectImageButton; }
    // None when the type's page has no caption beside the button.
    UnifiedTextField *imageLabel() const { return m_imageLabel; }
    UnifiedTextField *recentImagesLabel() const { return m_recentImagesLabel; }
    RecentImagesHost *recentImagesHost() const { return m_recentImages; }

    // Presents the image editor in the preferences window; nothing without one.
    void selectAnewImageAction();
    // Object: Int 1 enables the controls, anything else disables them.
    void updateControlStates(const QVariant &object);

private:
    BackgroundPictureDescriptor m_d;
    UnifiedTextField *m_imageLabel;
    BorderedButton *m_selectImageButton;
    UnifiedTextField *m_recentImagesLabel;
    RecentImagesHost *m_recentImages;
};
