/*
 * Cuts the text to the label's width at paint time, so a resize or a new text needs no handling of
 * its own: paintEvent() draws what shownText() returns.
 */
#include "ui/controls/text/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const
{
    // No least width, so a layout may shrink the label below its text.
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    const QString shown = shownText();
    // The whole text where the label shows less of it.
    const QString tip = shown == text() ? QString() : text();
    // Compared first, as each setToolTip() sends the widget an event.
    if (toolTip() != tip)
        setToolTip(tip);
    QPainter p(this);
    style()->drawItemText(&p, contentsRect(), int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), shown,
                          foregroundRole());
}
