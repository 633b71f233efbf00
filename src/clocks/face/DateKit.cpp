/*
 * Draws the day, month and year captions of a clock face in design units, so the painter must
 * already map those to the widget. The named functions only choose a box and a font size and pass
 * them to drawCaption(), which flips the box, wraps the text, centres it and clips it. No state is
 * kept between calls.
 */
#include "clocks/face/DateKit.h"

#include "platform/FontResolver.h"
#include "settings/AnalogClockPreferences.h"
#include "settings/BendClockPreferences.h"

#include <QPainter>
#include <QTextLayout>

namespace {
const QString fallbackFontName = QStringLiteral("HelveticaNeue-Thin");
} // namespace

QRectF DateKit::painterRect(const QRectF &designBox)
{
    // Design boxes measure y upwards from the bottom edge, the painter downwards from the top.
    // Were designSize 100, a box at y 10 and 20 high would start at 100 - 10 - 20 = 70.
    return QRectF(designBox.x(), designSize - designBox.y() - designBox.height(), designBox.width(),
                  designBox.height());
}

void DateKit::drawCaption(QPainter &painter, const QColor &color, const QString &fontName, const QString &text,
                          const QRectF &box, qreal fontSize)
{
    if (text.isEmpty() || !painter.isActive())
        return;
    const QString name = FontResolver::hasFont(fontName) ? fontName : fallbackFontName;
    const QFont font = FontResolver::fontOrDefault(name, fontSize);

    const QRectF area = painterRect(box);
    // Lines wrap at word boundaries, and inside a word too long for the box,
    // so nothing runs sideways out of it.
    QString laidOut = text;
    // QTextLayout lays out a single paragraph and breaks at a line separator, not at a newline.
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    qreal textHeight = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the height is
        // read.
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, textHeight));
        textHeight += line.height();
    }
    layout.endLayout();

    painter.save();
    // Intersecting keeps the caller's own clip, so a partial repaint stays within its region.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setPen(color);
    // AlignHCenter centres only sideways; the height is centred here. Text 30 high in a box of 40
    // starts 5 down; at 60 it starts 10 above, and the clip cuts 10 off both ends.
    layout.draw(&painter, QPointF(area.x(), area.y() + (area.height() - textHeight) / 2));
    painter.restore();
}

void DateKit::drawAnalogDay(QPainter &painter, const QColor &color, const QString &fontName, const QString &text)
{
    drawCaption(painter, color, fontName, text, placedDayBox, AnalogClockPreferences::dateSize());
}

void DateKit::drawAnalogMonth(QPainter &painter, const QColor &color, const QString &fontName, const QString &text)
{
    drawCaption(painter, color, fontName, text, placedMonthBox, AnalogClockPreferences::dateSize());
}

void DateKit::drawAnalogYear(QPainter &painter, const QColor &color, const QString &fontName, const QString &text)
{
    drawCaption(painter, color, fontName, text, placedYearBox, AnalogClockPreferences::dateSize());
}

// Shares the analog captions' boxes, so moving one moves both; only the size comes from other
// preferences.
void DateKit::drawBendDay(QPainter &painter, const QColor &color, const QString &fontName, const QString &text)
{
    drawCaption(painter, color, fontName, text, placedDayBox, BendClockPreferences::dateSize());
}

void DateKit::drawBendMonth(QPainter &painter, const QColor &color, const QString &fontName, const QString &text)
{
    drawCaption(painter, color, fontName, text, placedMonthBox, BendClockPreferences::dateSize());
}

void DateKit::drawBendYear(QPainter &painter, const QColor &color, const QString &fontName, const QString &text)
{
    drawCaption(painter, color, fontName, text, placedYearBox, BendClockPreferences::dateSize());
}

// The centred captions take a fixed size, so neither date size preference affects them.
void DateKit::drawCenteredDay(QPainter &painter, const QColor &color, const QString &fontName, const QString &text)
{
    drawCaption(painter, color, fontName, text, centeredDayBox, centeredFontSize);
}

void DateKit::drawCenteredMonth(QPainter &painter, const QColor &color, const QString &fontName, const QString &text)
{
    drawCaption(painter, color, fontName, text, centeredMonthBox, centeredFontSize);
}

void DateKit::drawCenteredYear(QPainter &painter, const QColor &color, const QString &fontName, const QString &text)
{
    drawCaption(painter, color, fontName, text, centeredYearBox, centeredFontSize);
}
