#pragma once

#include <QRadioButton>

// Radio button drawn as a thin ring with a filled dot; behaviour and title are
// the standard radio button's, but for Tab, which comes into a group on its
// checked radio; it redraws when its interface colours change.
class RadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit RadioButton(QWidget *parent = nullptr) : RadioButton(QString(), parent) {}
    explicit RadioButton(const QString &text, QWidget *parent = nullptr);

    QColor color() const;
    QColor checkColor() const;
    void resetProperties() { update(); }
    QRectF imageFrame() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};
