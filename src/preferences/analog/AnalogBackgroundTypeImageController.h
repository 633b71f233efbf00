#pragma once

#include <QVariant>
#include <QWidget>

class AnalogRecentImagesController;
class TPBorderedButton;
class TPUnifiedTextField;

// The analog background's picture page in the fill-type tab view: a button
// that presents the image editor for the analog background, and the grid of
// recent pictures beneath. The button and the two captions follow the
// background switch; the grid stays clickable either way.
class AnalogBackgroundTypeImageController : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogBackgroundTypeImageController(QWidget *parent = nullptr);

    TPBorderedButton *selectImageButton() const { return m_selectImageButton; }
    TPUnifiedTextField *imageLabel() const { return m_imageLabel; }
    TPUnifiedTextField *recentImagesLabel() const { return m_recentImagesLabel; }
    AnalogRecentImagesController *recentImages() const { return m_recentImages; }

    // Presents the image editor in the preferences window; nothing without one.
    void selectAnewImageAction();
    // Object: Int 1 enables the controls, anything else disables them.
    void updateControlStates(const QVariant &object);

private:
    TPUnifiedTextField *m_imageLabel;
    TPBorderedButton *m_selectImageButton;
    TPUnifiedTextField *m_recentImagesLabel;
    AnalogRecentImagesController *m_recentImages;
};
