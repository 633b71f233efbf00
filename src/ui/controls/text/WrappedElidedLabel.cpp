/*
 * Breaks the text into lines with QTextLayout and draws them one by one. layOut() does the
 * measuring, and shownLines(), isElided() and paintEvent() each run it afresh, so no result is
 * kept that a new size, font or text could make stale.
 */
#include "ui/controls/text/WrappedElidedLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <cmath>

WrappedElidedLabel::WrappedElidedLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QStringList WrappedElidedLabel::shownLines() const
{
    return layOut(nullptr);
}

QStringList WrappedElidedLabel::layOut(bool *elided) const
{
    // Callers that want only the lines pass null. Cleared first, so the early return below reports
    // nothing left out.
    if (elided)
        *elided = false;
    const QRect box = contentsRect();
    const QString whole = text();
    if (whole.isEmpty() || box.width() <= 0)
        return {};
    const QFontMetricsF metrics(font());
    // The last line needs no gap beneath it, so one leading is added to the box height. With a
    // line spacing of 17, of which 2 is leading, a box 50 high holds floor(52 / 17) = 3 lines;
    // without it the count would be 2.
    const qreal lineHeight = metrics.lineSpacing();
    // At least one line, even in a box lower than that.
    const int room = std::max(1, int(std::floor((box.height() + metrics.leading()) / lineHeight)));

    QString laidOut = whole;
    // QTextLayout breaks a line at the line separator but not at a newline. One character replaces
    // one, so positions stay the same.
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    bool more = false;
    int lastStart = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // One line more than fits is asked for, just to learn that the text goes on; its content
        // isn't used.
        if (lines.size() == room) {
            more = true;
            break;
        }
        // The width must be set before the line knows how much text it holds.
        line.setLineWidth(box.width());
        lastStart = line.textStart();
        QString shown = laidOut.mid(line.textStart(), line.textLength());
        while (!shown.isEmpty() && (shown.back().isSpace() || shown.back() == QChar::LineSeparator))
            shown.chop(1);
        lines << shown;
    }
    layout.endLayout();
    if (more && !lines.isEmpty()) {
        // The last line that fits carries on with the rest of the text, cut
        // at its end with "…".
        QString rest = laidOut.mid(lastStart);
        // Later paragraphs run on in the same line. With room for one line, "a", newline, "b"
        // becomes "a b"; if that fits the width, it is shown whole and doesn't count as elided.
        rest.replace(QChar::LineSeparator, QLatin1Char(' '));
        const QString last = metrics.elidedText(rest.simplified(), Qt::ElideRight, box.width());
        if (elided)
            *elided = last != rest.simplified();
        lines.last() = last;
    }
    return lines;
}

bool WrappedElidedLabel::isElided() const
{
    bool elided = false;
    layOut(&elided);
    return elided;
}

QSize WrappedElidedLabel::minimumSizeHint() const
{
    // Asks for the height of one line and no width, so a layout may make the label smaller than
    // its text.
    return {0, int(std::ceil(QFontMetricsF(font()).height())) + contentsMargins().top() + contentsMargins().bottom()};
}

void WrappedElidedLabel::paintEvent(QPaintEvent *)
{
    bool elided = false;
    const QStringList lines = layOut(&elided);
    // The whole text where the label shows less of it.
    const QString tip = elided ? text() : QString();
    if (toolTip() != tip)
        setToolTip(tip);
    QPainter p(this);
    const QRect box = contentsRect();
    const int lineHeight = int(std::ceil(QFontMetricsF(font()).lineSpacing()));
    // Lines are stacked from the top of the box, so only the horizontal alignment is used.
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    for (int i = 0; i < lines.size(); ++i) {
        const QRect line(box.left(), box.top() + i * lineHeight, box.width(), lineHeight);
        style()->drawItemText(&p, line, int(horizontal | Qt::AlignTop) | Qt::TextSingleLine, palette(), isEnabled(),
                              lines.at(i), foregroundRole());
    }
}
