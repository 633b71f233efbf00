#pragma once

#include <QVariant>
#include <QWidget>

class TPUnifiedTextField;

// The analog background's picture page in the fill-type tab view. Pictures
// come with the image editor; until then the page says so, and its text
// follows the background switch like the other fill pages' controls.
class AnalogBackgroundTypeImageController : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogBackgroundTypeImageController(QWidget *parent = nullptr);

    TPUnifiedTextField *imageLabel() const { return m_imageLabel; }

    // Object: Int 1 enables the controls, anything else disables them.
    void updateControlStates(const QVariant &object);

private:
    TPUnifiedTextField *m_imageLabel;
};
