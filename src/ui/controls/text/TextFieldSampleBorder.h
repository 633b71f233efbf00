/*
 * Keeps the two colours of a painted background and asks for a repaint when either is set.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A rounded, bordered background for a text field.
class TextFieldSampleBorder : public QWidget
{
    Q_OBJECT
public:
    explicit TextFieldSampleBorder(QWidget *parent = nullptr) : QWidget(parent) {}
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &c)
    {
        // No comparison with the old colour is made; update() only queues a paint, so setting both
        // colours in a row still paints once.
        m_borderColor = c;
        update();
    }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &c)
    {
        m_backgroundColor = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_borderColor = Qt::gray;
    QColor m_backgroundColor = Qt::transparent;
};
