#pragma once

#include <QPixmap>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

class QStackedWidget;

// The short slide between two pages of a stack: the new page is selected at
// once and slides in, live, beside a picture of the old page sliding out. The
// picture goes and the page is back in place when the slide ends, when the
// next slide starts, or with the stack.
class PageSlideTransition : public QWidget
{
    Q_OBJECT
public:
    // Right: the pages move rightwards (the new one comes in from the left).
    enum class Direction { Right, Left };
    static constexpr int durationMs = 250;

    // Selects the page; slides only while the stack is on screen.
    static void slideTo(QStackedWidget *stack, int index, Direction direction);
    // Ends the stack's running slide at once, the page in place.
    static void endSlides(QStackedWidget *stack);

    ~PageSlideTransition() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PageSlideTransition(QStackedWidget *stack, QPixmap from, Direction direction);
    void step(qreal progress);

    QPixmap m_from;
    Direction m_direction;
    QPointer<QWidget> m_page;
    QRect m_pageGeometry;
    qreal m_shift = 0;
    QVariantAnimation m_animation;
};
