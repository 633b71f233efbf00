/*
 * Holds the colours and the title offset as plain members and hands them to the base class through
 * its virtual getters. The title font goes the same way: fontForCode passes its code on to the
 * static fontForTitleCode, which can also be asked without a button.
 */
#pragma once

#include "ui/buttons/LightButtonBase.h"

// The flat text button with its own colours and a vertical title offset, used
// by the welcome pages and the break screen.
class LightButtonStandard : public LightButtonBase
{
    Q_OBJECT
public:
    explicit LightButtonStandard(QWidget *parent = nullptr);

    QColor color() const override { return m_color; }
    void setColor(const QColor &color);
    QColor colorText() const override { return m_colorText; }
    void setColorText(const QColor &color);
    QColor hoverTextColor() const override { return m_hoverTextColor; }
    // Only stores the colour and asks for no repaint, so a caller that needs the change on screen
    // at once calls update() itself.
    void setHoverTextColor(const QColor &color) { m_hoverTextColor = color; }
    qreal titleYDecale() const { return m_titleYDecale; }
    void setTitleYDecale(qreal offset);

    static QFont fontForTitleCode(int code);
    static QString fontNameForCode(int code);

protected:
    QFont fontForCode(int code) const override { return fontForTitleCode(code); }
    qreal titleYDecaleValue() const override { return m_titleYDecale; }
    qreal titleSetterInset() const override { return 0.0001; }

private:
    QColor m_color = QColor::fromRgbF(0.753f, 0.537f, 0.0f, 1.0f);
    QColor m_colorText = QColor::fromRgbF(1, 1, 1, 1);
    QColor m_hoverTextColor = Qt::white;
    qreal m_titleYDecale = 0;
};
