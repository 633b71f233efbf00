/*
 * Turns a QTextEdit into plain wrapped text without frame or fill, and tells a layout how tall it
 * must be. heightForWidth() measures a clone of the document and sizeHint() relies on it, while
 * widestLine() reads the lines of the document on show.
 */
#include "ui/controls/text/WrappedTextView.h"

#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

WrappedTextView::WrappedTextView(const QString &text, QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setAcceptRichText(false);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    // A vertical policy of Minimum keeps a layout from going below the size hint; with scroll bars
    // off, text beyond the height would be cut.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setPlainText(text);
}

int WrappedTextView::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins() + viewportMargins();
    // A copy: laying this document out at another width would move its text.
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setDefaultFont(font());
    // At least 1, since a negative text width means no wrapping at all. A width of 200 with
    // margins of 5 on either side wraps at 190.
    copy->setTextWidth(std::max(1, width - margins.left() - margins.right()));
    return int(std::ceil(copy->size().height())) + margins.top() + margins.bottom();
}

QSize WrappedTextView::sizeHint() const
{
    const int width = std::max(QTextEdit::sizeHint().width(), 100);
    return {width, heightForWidth(width)};
}

QSize WrappedTextView::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * 4, fontMetrics().height()};
}

qreal WrappedTextView::widestLine() const
{
    qreal widest = 0;
    // The natural width is that of the text in a line, not the room it was given. Without laid-out
    // lines the result is 0.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i)
            widest = std::max(widest, layout->lineAt(i).naturalTextWidth());
    }
    return widest;
}
