/*
 * Paints a warning sign from shared artwork in two settable colours. Each setter stores its value
 * and asks for a repaint; the paint event then reads all three values and picks the filled or the
 * outlined drawing.
 */
#include "alarms/ringing/WarningIcon.h"

#include "ui/icons/WarningAndQuoteArtwork.h"

#include <QPaintEvent>
#include <QPainter>

WarningIcon::WarningIcon(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QColor WarningIcon::defaultColor()
{
    return QColor::fromRgbF(0.996f, 0.761f, 0.204f);
}

void WarningIcon::setIconColor(const QColor &color)
{
    m_iconColor = color;
    // Only schedules the paint: several setters called in a row normally end in one repaint
    // showing all the changes.
    update();
}

void WarningIcon::setWarningSignColor(const QColor &color)
{
    m_warningSignColor = color;
    update();
}

void WarningIcon::setFilledState(bool filled)
{
    m_filledState = filled;
    update();
}

void WarningIcon::paintEvent(QPaintEvent *)
{
    const QRectF r = rect();
    QPainter p(this);
    p.setClipRect(r);
    p.translate(r.topLeft());
    const QRectF frame(0, 0, r.width(), r.height());
    if (m_filledState)
        WarningAndQuoteArtwork::drawWarningFilled(p, frame, 0, m_iconColor, m_warningSignColor);
    else
        WarningAndQuoteArtwork::drawWarning(p, frame, 0, m_iconColor, m_warningSignColor);
}
