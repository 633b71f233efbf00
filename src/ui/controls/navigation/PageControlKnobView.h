#pragma once

#include <QColor>
#include <QWidget>

// One page knob: an outlined circle, lit while the pointer is over it, with a
// filled dot when its page is the selected one. A press reports it.
class PageControlKnobView : public QWidget
{
    Q_OBJECT
public:
    enum class Status
    {
        hover,
        selected,
        inactive
    };

    explicit PageControlKnobView(QWidget *parent = nullptr);

    QColor circleBackgroundColor = QColor::fromRgbF(0.92f, 0.92f, 0.92f);
    qreal circleBorderWidth = 0.75;
    QColor circleBorderColor = QColor::fromRgbF(0.8f, 0.8f, 0.8f);
    QColor circleSelectedColor = QColor::fromRgbF(0.306f, 0.824f, 0.341f);
    QColor circleSelectedBorderColor = QColor::fromRgbF(0.8f, 0.8f, 0.8f);
    QColor circleHoverBorderColor = Qt::red;
    qreal circleInsetPercent = 10;

    Status currentStatus() const { return m_status; }
    void setCurrentStatus(Status s);
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }

signals:
    void pressed(PageControlKnobView *knob);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Status m_status = Status::inactive;
    int m_id = 0;
};
