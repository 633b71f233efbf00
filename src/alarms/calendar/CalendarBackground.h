#pragma once

#include <QColor>
#include <QWidget>

// The plain backdrop of the month calendar: fills its bounds with one colour.
class CalendarBackground : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarBackground(QWidget *parent = nullptr);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_backgroundColor = Qt::white;
};
