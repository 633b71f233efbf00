#include "breaktime/BreakTimeQuoteView.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

constexpr qreal kSideMargin = 50;

// Line breaks of any platform end a line; nothing else is interpreted.
QString plainLines(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    lines.replace(QLatin1Char('\r'), QChar::LineSeparator);
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return lines;
}

// Lays the text out in lines of `width` from y 0 down; returns the height.
qreal layOut(QTextLayout &layout, qreal width)
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

} // namespace

BreakTimeQuoteView::BreakTimeQuoteView(QWidget *parent) : QWidget(parent) {}

void BreakTimeQuoteView::setQuote(const QString &quote)
{
    if (quote == m_quote)
        return;
    m_quote = quote;
    m_fontSize = -1;
    update();
}

QRectF BreakTimeQuoteView::boxRect() const
{
    const qreal w = width() - 2 * kSideMargin;
    const qreal h = height() * 0.5;
    if (w <= 0 || h <= 0)
        return {};
    // The middle half, so the same from the top as from the bottom.
    return {kSideMargin, height() * 0.25, w, h};
}

QRectF BreakTimeQuoteView::textRect() const
{
    // Fitted to the box itself, the largest size set the letters against its
    // edges: they keep the room of its rounded corners from every side.
    const QRectF box = boxRect();
    const QRectF text = box.adjusted(textPadding, textPadding, -textPadding, -textPadding);
    return text.width() > 0 && text.height() > 0 ? text : QRectF();
}

int BreakTimeQuoteView::fittedFontSize() const
{
    // A hidden view is resized without a resize event, so the box is compared.
    const QRectF box = boxRect();
    if (m_fontSize < 0 || box.size() != m_fittedBox) {
        m_fittedBox = box.size();
        const QRectF text = textRect();
        m_fontSize = (m_quote.isEmpty() || text.isEmpty()) ? 0 : fitFontSize(m_quote, font(), text.width(), text.height() - 1);
    }
    return m_fontSize;
}

qreal BreakTimeQuoteView::wrappedTextHeight(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(plainLines(text), font);
    return layOut(layout, std::max<qreal>(width, 0));
}

int BreakTimeQuoteView::fitFontSize(const QString &text, const QFont &base, qreal width, qreal limit)
{
    QFont font = base;
    for (int size = 2; size <= largestFontSize; ++size) {
        font.setPixelSize(size);
        if (wrappedTextHeight(text, font, width) > limit)
            return size - 1;
    }
    return fallbackFontSize;
}

QFont BreakTimeQuoteView::textFont(int pixelSize) const
{
    QFont f = font();
    f.setPixelSize(std::max(1, pixelSize));
    return f;
}

void BreakTimeQuoteView::paintEvent(QPaintEvent *)
{
    const QRectF box = boxRect();
    if (box.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(box, cornerRadius, cornerRadius);
    p.fillPath(rounded, QColor(0, 0, 0, 128));

    const int size = fittedFontSize();
    const QRectF text = textRect();
    if (size <= 0 || text.isEmpty())
        return;
    // The text runs from the top of its room down and is cut at the box.
    p.setClipRect(box);
    p.setPen(Qt::white);
    QTextLayout layout(plainLines(m_quote), textFont(size));
    layOut(layout, text.width());
    layout.draw(&p, text.topLeft());
}


void BreakTimeQuoteView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_fontSize = -1;
}
