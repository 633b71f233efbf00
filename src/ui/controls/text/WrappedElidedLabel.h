#pragma once

#include <QLabel>
#include <QStringList>

// A label of several lines that shows its text whole wherever its box holds
// it: lines break between words, and inside a word too long for a line. A
// text taller than the box ends in "…" on the last line that fits, and the
// label then holds the whole text in its tool tip. text() is always the
// whole text.
class WrappedElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WrappedElidedLabel(QWidget *parent = nullptr);

    // The lines the label shows at its size, the last ending in "…" where
    // the text goes on beyond it.
    QStringList shownLines() const;
    // Whether some of the text is left out.
    bool isElided() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList layOut(bool *elided) const;
};
