#include "ui/controls/windows/WindowCloseButton.h"

#include "ui/theme/Ink.h"

#include <QPainter>

WindowCloseButton::WindowCloseButton(QWidget *parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("windowCloseButton"));
    setToolTip(QStringLiteral("Close"));
    setCursor(Qt::ArrowCursor);
    setFixedSize(sizeHint());
    // Drawn only under the pointer, so no stop for the keyboard: Escape
    // closes the window instead.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (QWidget *w = window())
            w->close();
    });
}

void WindowCloseButton::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void WindowCloseButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void WindowCloseButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(rect()).adjusted(1, 1, -1, -1);
    // The red dot stands out from the window's ground as a mark does, its
    // cross from the dot.
    const QColor dot = Ink::of(this, isDown() ? QColor(0xc0, 0x3a, 0x2e) : QColor(0xfe, 0x5f, 0x57), Ink::Kind::Mark);
    p.setPen(QPen(Ink::of(this, QColor(0xd8, 0x4a, 0x3c), Ink::Kind::Mark), 0.8));
    p.setBrush(dot);
    p.drawEllipse(disc);
    if (!m_hover)
        return;
    p.setPen(QPen(Ink::on(dot, QColor(0x4d, 0x00, 0x00), Ink::Kind::Mark), 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = disc.center();
    const qreal d = disc.width() * 0.22;
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
}
