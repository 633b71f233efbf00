#include "platform/StripStatusItemHost.h"

#include "platform/X11WindowState.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

StripStatusItemHost::StripStatusItemHost(QObject *parent)
    : StatusItemHost(parent),
      m_strip(new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                       Qt::WindowDoesNotAcceptFocus)),
      m_layout(new QHBoxLayout(m_strip))
{
    m_strip->setObjectName(QStringLiteral("statusItemStrip"));
    m_strip->setWindowTitle(QStringLiteral("Tempelo PRO items"));
    m_strip->setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt shows tips only in the active window, and the strip never is one:
    // it takes no focus, so that the program in use keeps the keyboard.
    m_strip->setAttribute(Qt::WA_AlwaysShowToolTips);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    QPalette palette = m_strip->palette();
    palette.setColor(QPalette::Window, QColor(40, 40, 40));
    m_strip->setPalette(palette);
    m_strip->setAutoFillBackground(true);
    // Whatever changes the strip's size (a button added or shown late, a
    // style) comes through here, so the strip never grows past the edge.
    m_strip->installEventFilter(this);

    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *screen) {
        watchScreen(screen);
        place();
    });
    watchScreen(QGuiApplication::primaryScreen());
}

StripStatusItemHost::~StripStatusItemHost()
{
    delete m_strip;
}

void StripStatusItemHost::setItem(Item item, const QIcon &icon, const QString &toolTip, Action action)
{
    m_actions[int(item)] = std::move(action);
    QToolButton *&button = m_buttons[int(item)];
    if (!button) {
        button = new QToolButton(m_strip);
        button->setAutoRaise(true);
        button->setFixedSize(buttonSize, buttonSize);
        button->setIconSize(QSize(buttonSize - 6, buttonSize - 6));
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, item] {
            const Action action = m_actions.value(int(item));
            if (action)
                action(anchorRect(item));
        });
    }
    button->setObjectName(QStringLiteral("statusItem%1").arg(int(item)));
    button->setIcon(icon);
    button->setToolTip(toolTip);
    relayout();
}

void StripStatusItemHost::removeItem(Item item)
{
    delete m_buttons.take(int(item));
    m_actions.remove(int(item));
    relayout();
}

bool StripStatusItemHost::hasItem(Item item) const
{
    return m_buttons.contains(int(item));
}

QRect StripStatusItemHost::anchorRect(Item item) const
{
    const QToolButton *button = m_buttons.value(int(item));
    if (!button || !m_strip->isVisible())
        return {};
    return QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
}

bool StripStatusItemHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_strip && event->type() == QEvent::Resize)
        place();
    return StatusItemHost::eventFilter(watched, event);
}

void StripStatusItemHost::relayout()
{
    // Right to left in creation order, as menu-bar items stand.
    while (m_layout->count() > 0)
        delete m_layout->takeAt(0);
    for (const Item item : {Item::Alarms, Item::WorldClock, Item::Menu}) {
        if (QToolButton *button = m_buttons.value(int(item))) {
            m_layout->addWidget(button);
            // A button added to the shown strip would otherwise appear only
            // on a later turn of the event loop, after the strip was sized.
            button->show();
        }
    }
    if (m_buttons.isEmpty()) {
        m_strip->hide();
        return;
    }
    m_layout->activate();
    m_strip->adjustSize();
    place();
    if (m_strip->isVisible())
        return;
    // Shown once the caller has set all its items, at its full size: some
    // window managers keep a shown window where it was first mapped (weston's
    // does under XWayland), and a strip grown after its first button came
    // would stand past the screen's edge.
    QTimer::singleShot(0, m_strip, [this] {
        if (m_buttons.isEmpty() || m_strip->isVisible())
            return;
        // Made here, its native window is born at the strip's size, never at
        // a new window's default one that a late answer of the manager could
        // bring back over the desktop.
        X11WindowState::setPanelType(m_strip);
        // The window manager drops the states of a withdrawn window: give
        // them again on every show.
        X11WindowState::setSkipTaskbar(m_strip, true);
        m_strip->show();
        X11WindowState::setOnAllWorkspaces(m_strip, true);
    });
}

void StripStatusItemHost::place()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || m_buttons.isEmpty())
        return;
    const QRect area = screen->availableGeometry();
    const QSize size = m_strip->size();
    const int x = std::max(area.left(), area.right() + 1 - screenMargin - size.width());
    const int y = std::max(area.top(), std::min(area.top() + screenMargin, area.bottom() + 1 - size.height()));
    if (m_strip->pos() != QPoint(x, y))
        m_strip->move(x, y);
}

void StripStatusItemHost::watchScreen(QScreen *screen)
{
    disconnect(m_screenWatch);
    if (screen)
        m_screenWatch = connect(screen, &QScreen::availableGeometryChanged, this, &StripStatusItemHost::place);
}
