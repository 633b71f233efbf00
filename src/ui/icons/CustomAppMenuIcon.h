#pragma once

#include <QColor>
#include <QWidget>

// A status-menu glyph in an icon colour, inked as a mark on its ground and
// fitted into the view. `type` picks
// the glyph: 0 preferences gear, 1 centre clock, 2 carousel, 3 arrange
// layers, 4 exit, 5 power, 6 locked padlock, 7 unlocked padlock, 8 star; any
// other value draws the gear.
class CustomAppMenuIcon : public QWidget
{
    Q_OBJECT
public:
    explicit CustomAppMenuIcon(QWidget *parent = nullptr);

    QColor iconColor() const { return m_iconColor; }
    void setIconColor(const QColor &color);
    int type() const { return m_type; }
    void setType(int type);

    QSize sizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_iconColor = QColor::fromRgbF(0.459f, 0.459f, 0.459f, 1.0f);
    int m_type = 0;
};
