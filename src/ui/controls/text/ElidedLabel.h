#pragma once

#include <QLabel>

// A one-line label that shows what fits of its text, ending in "…" where the
// whole does not, and then holds the whole in its tool tip. text() is always
// the whole text; the label asks no width of a layout.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // What the label shows at its width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
