#pragma once

#include <QTextEdit>

// Plain text that wraps at word boundaries and, where one word is wider than
// a line (a path, an address), anywhere inside it, so nothing runs past the
// right edge; a label cannot break a word. Read-only and selectable by mouse
// for the user to copy from, it takes no focus. Its height follows its width
// in a layout; it never scrolls.
class WrappedTextView : public QTextEdit
{
    Q_OBJECT
public:
    explicit WrappedTextView(const QString &text, QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    // The width of its widest laid-out line: never more than its own width.
    qreal widestLine() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
