#pragma once

#include "ui/controls/text/ThemedLabelBase.h"

#include <QVariant>

// A title label whose colour is replaced by the one the title-colour
// notification carries.
class UnifiedTextFieldTitle : public ThemedLabelBase
{
    Q_OBJECT
public:
    explicit UnifiedTextFieldTitle(QWidget *parent = nullptr);

    QColor txtColor() const override { return m_txtColor; }
    void setTxtColor(const QColor &c);
    // Anything but a colour is ignored.
    void updateColor(const QVariant &object);

private:
    QColor m_txtColor;
};
