#pragma once

#include <QVariant>
#include <QWidget>

class AnalogRecentImagesController;
class BorderedButton;
class UnifiedTextField;

// The analog background's picture page in the fill-type tab view: a button
// that presents the image editor for the analog background, and the grid of
// recent pictures beneath. The button and the two captions follow the
// background switch; the grid stays clickable either way.
class AnalogBackgroundTypeImageController : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogBackgroundTypeImageController(QWidget *parent = nullptr);

    BorderedButton *selectImageButton() const { return m_selectImageButton; }
    UnifiedTextField *imageLabel() const { return m_imageLabel; }
    UnifiedTextField *recentImagesLabel() const { return m_recentImagesLabel; }
    AnalogRecentImagesController *recentImages() const { return m_recentImages; }

    // Presents the image editor in the preferences window; nothing without one.
    void selectAnewImageAction();
    // Object: Int 1 enables the controls, anything else disables them.
    void updateControlStates(const QVariant &object);

private:
    UnifiedTextField *m_imageLabel;
    BorderedButton *m_selectImageButton;
    UnifiedTextField *m_recentImagesLabel;
    AnalogRecentImagesController *m_recentImages;
};
