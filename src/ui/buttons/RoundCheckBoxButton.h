#pragma once

#include <QCheckBox>

// Check box whose glyph is the round check box; it toggles, reports and takes
// keys like any check box and redraws when its interface colours change.
class RoundCheckBoxButton : public QCheckBox
{
    Q_OBJECT
public:
    explicit RoundCheckBoxButton(QWidget *parent = nullptr) : RoundCheckBoxButton(QString(), parent) {}
    explicit RoundCheckBoxButton(const QString &text, QWidget *parent = nullptr);

    void resetProperties() { update(); }
    // Where the glyph goes: a square of up to 16 at the left, centred.
    QRectF imageFrame() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
