#include "app/PlaceholderWindows.h"

#include "app/AppDelegate.h"
#include "core/Globals.h"
#include "ui/windows/WindowPlacement.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>
#include <QVBoxLayout>

PlaceholderClockWindow::PlaceholderClockWindow(const QString &identifier, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_identifier(identifier)
{
    setObjectName(identifier);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(200, 200);
    // Single shot, because each wait is computed anew; a fixed 60-second interval would keep the
    // offset of the moment it started.
    m_minuteTimer.setSingleShot(true);
    connect(&m_minuteTimer, &QTimer::timeout, this, [this] {
        update();
        armMinuteTimer();
    });
}

void PlaceholderClockWindow::armMinuteTimer()
{
    const QTime now = QTime::currentTime();
    // Waits for the next full minute plus 5 ms, so the repaint reads the new minute. At
    // 12:34:56.200 this gives 4 * 1000 - 200 + 5 = 3805 ms.
    m_minuteTimer.start((60 - now.second()) * 1000 - now.msec() + 5);
}

void PlaceholderClockWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    armMinuteTimer();
}

void PlaceholderClockWindow::hideEvent(QHideEvent *event)
{
    m_minuteTimer.stop();
    QWidget::hideEvent(event);
}

void PlaceholderClockWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the 3-pixel outline, half of which falls outside the ellipse.
    const QRectF disc = QRectF(rect()).adjusted(4, 4, -4, -4);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 3));
    painter.setBrush(QColor(20, 20, 24, 230));
    painter.drawEllipse(disc);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(disc, Qt::AlignCenter, QTime::currentTime().toString(QStringLiteral("HH:mm")));
    font.setPixelSize(12);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 150));
    // The disc ends at y = 196, so the name's box ends at 160, below the centred time.
    painter.drawText(disc.adjusted(0, 0, 0, -36), Qt::AlignHCenter | Qt::AlignBottom, m_identifier);
}

void PlaceholderClockWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        if (AppDelegate *delegate = AppDelegate::shared())
            delegate->showStatusPopover(QRect(event->globalPosition().toPoint(), QSize(1, 1)));
        return;
    }
    // The grab point relative to the window's corner; subtracting it in the move handler keeps
    // that point under the cursor.
    m_dragOffset = event->globalPosition().toPoint() - pos();
}

void PlaceholderClockWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || clockIsAnchored)
        return;
    move(event->globalPosition().toPoint() - m_dragOffset);
    saveClockWindowOrigin();
}

QWidget *makePlaceholderPanel(const QString &objectName, const QString &title, const QString &text,
                              const QSize &size)
{
    auto *panel = new QWidget;
    panel->setObjectName(objectName);
    auto *layout = new QVBoxLayout(panel);
    auto *heading = new QLabel(title, panel);
    QFont font = heading->font();
    font.setPixelSize(18);
    font.setBold(true);
    heading->setFont(font);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(text, panel), 1, Qt::AlignCenter);
    panel->resize(size);
    // The minimum never exceeds the requested size: 320 by 80 gives a minimum of 200 by 80.
    panel->setMinimumSize(std::min(size.width(), 200), std::min(size.height(), 100));
    return panel;
}

QWidget *contentOrPlaceholder(const std::function<QWidget *()> &maker, const QString &name, const QString &title,
                              const QSize &size)
{
    if (maker) {
        // A maker that returns null falls through to the placeholder, so the result is never null.
        if (QWidget *made = maker())
            return made;
    }
    return makePlaceholderPanel(name, title, QStringLiteral("Coming soon."), size);
}
