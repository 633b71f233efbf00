/*
 * Hands mouse presses that fall outside the program's visible windows to a handler. start()
 * creates a Watch, an event filter on the application, which tests the position and calls
 * deliver(), where the mask decides whether the handler runs. stop() destroys the Watch and so
 * removes the filter. Presses are only observed: the filter returns false, and they go on to their
 * receivers.
 */
#include "ui/EventMonitor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace {
int g_installed = 0;

// frameGeometry includes the window frame, so a press on a title bar counts as inside.
bool insideAnyWindow(const QPoint &global)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->frameGeometry().contains(global))
            return true;
    }
    return false;
}
} // namespace

class EventMonitor::Watch : public QObject
{
public:
    explicit Watch(EventMonitor *owner) : m_owner(owner)
    {
        if (qApp)
            qApp->installEventFilter(this);
        ++g_installed;
    }
    ~Watch() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
        --g_installed;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // Qt passes a press that a child ignores up through its parents, filtering it each time;
        // looking at windows only avoids delivering it repeatedly.
        if (!widget || !widget->isWindow())
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint global = mouse->globalPosition().toPoint();
        if (!insideAnyWindow(global))
            m_owner->deliver(mouse);
        return false;
    }

private:
    EventMonitor *m_owner;
};

EventMonitor::EventMonitor(quint64 mask, Handler handler) : m_mask(mask), m_handler(std::move(handler)) {}

EventMonitor::~EventMonitor()
{
    stop();
}

void EventMonitor::start()
{
    stop();
    m_monitor = std::make_unique<Watch>(this);
}

void EventMonitor::stop()
{
    m_monitor.reset();
}

int EventMonitor::installedCount()
{
    return g_installed;
}

void EventMonitor::deliver(QMouseEvent *event)
{
    // Buttons other than left and right give 0, which matches no mask.
    const quint64 bit = event->button() == Qt::LeftButton    ? leftMouseDown
                        : event->button() == Qt::RightButton ? rightMouseDown
                                                             : 0;
    if (!(bit & m_mask) || !m_handler)
        return;
    // The handler may stop this monitor, which ends the watch that called here.
    const Handler handler = m_handler;
    handler(event);
}
