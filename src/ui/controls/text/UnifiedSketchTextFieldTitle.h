#pragma once

#include "ui/controls/text/ThemedLabelBase.h"

// A title label in the colour and alignment of the sketch titles, taken from
// the interface colour set when it is made and whenever the sketch colours
// change.
class UnifiedSketchTextFieldTitle : public ThemedLabelBase
{
    Q_OBJECT
public:
    explicit UnifiedSketchTextFieldTitle(QWidget *parent = nullptr);

    QColor txtColor() const override { return m_txtColor; }
    void setTxtColor(const QColor &c);
    void redrawSelf();

private:
    QColor m_txtColor;
};
