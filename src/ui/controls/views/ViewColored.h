#pragma once

#include <QColor>
#include <QWidget>

// A patch in the live menu-icon selection colour. The stored colour is kept
// for the interface descriptions that set it but plays no part in drawing.
class ViewColored : public QWidget
{
    Q_OBJECT
public:
    explicit ViewColored(QWidget *parent = nullptr) : QWidget(parent) {}
    QColor color() const { return m_color; }
    void setColor(const QColor &c) { m_color = c; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color{255, 165, 0};
};
