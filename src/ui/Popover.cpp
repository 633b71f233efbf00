#include "ui/Popover.h"

#include "ui/ScreenArea.h"
#include "ui/theme/Ink.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace {
Qt::WindowFlags popoverFlags(Popover::Kind kind)
{
    if (kind == Popover::Kind::hover)
        return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    return Qt::Popup | Qt::FramelessWindowHint;
}
} // namespace

Popover::Popover(const QString &name, QWidget *parent, Kind kind)
    : QWidget(parent, popoverFlags(kind)), m_kind(kind)
{
    setObjectName(name);
    setWindowTitle(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
}

void Popover::setContentViewController(QWidget *content)
{
    if (m_content == content)
        return;
    delete m_content;
    m_content = content;
    if (!content)
        return;
    content->setParent(this);
    layout()->addWidget(content);
    resize(contentSize());
}

void Popover::setContentSize(const QSize &size)
{
    setFixedSize(size);
}

QSize Popover::contentSize() const
{
    if (minimumSize() == maximumSize() && !minimumSize().isEmpty())
        return minimumSize();
    // Sized as the laid-out content will be once polished, so the placement
    // computed before showing still holds after.
    if (m_content)
        m_content->ensurePolished();
    return sizeHint().expandedTo(QSize(40, 20));
}

void Popover::setBackgroundColor(const QColor &color)
{
    m_background = color;
    // What the content paints reads on this ground, not on a window's.
    Ink::setGround(this, color);
    update();
}

std::optional<QColor> Popover::backgroundColor() const
{
    return m_background;
}

QPoint Popover::placement(const QSize &size, const QRect &anchor, const QRect &screen)
{
    int x = anchor.center().x() - size.width() / 2;
    int y = anchor.bottom() + 1 + arrowGap;
    if (y + size.height() > screen.bottom() + 1 && anchor.top() - arrowGap - size.height() >= screen.top())
        y = anchor.top() - arrowGap - size.height();
    x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
    y = std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    return {x, y};
}

void Popover::showRelativeToRect(const QRect &anchor)
{
    showRelativeToRect(anchor, QRect());
}

void Popover::showRelativeToRect(const QRect &anchor, const QRect &bounds)
{
    QScreen *screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Clear of the desktop's panels, as every window of the program.
    QRect area = screen ? ScreenArea::usable(screen) : bounds;
    if (bounds.isValid() && area.isValid())
        area = area.intersected(bounds);
    const auto fitAndPlace = [this, &anchor, &area] {
        fitToContent();
        if (area.isValid())
            move(placement(size(), anchor, area));
    };
    fitAndPlace();
    const QSize placed = size();
    show();
    // A content that fills itself as it shows (the tray's clock list) may
    // have changed its size: placed again, so it stays on the screen from
    // the first opening on.
    if (size() != placed || contentSize() != placed)
        fitAndPlace();
    raise();
    if (m_kind == Kind::popup)
        activateWindow();
}

void Popover::fitToContent()
{
    ensurePolished();
    // What the content shows now, not what it showed last time: the layouts
    // keep the sizes they measured until a pending request reaches them, so
    // the content's is redone and the popover's told its size changed.
    if (m_content) {
        m_content->ensurePolished();
        if (QLayout *inner = m_content->layout()) {
            inner->invalidate();
            inner->activate();
        }
        m_content->updateGeometry();
    }
    layout()->invalidate();
    layout()->activate();
    resize(contentSize());
}

void Popover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 60));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), m_background.value_or(palette().color(QPalette::Window)));
}
