#include "ui/UnseenKeyGuard.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QShowEvent>
#include <QWidget>

#include <utility>

namespace {

// Keys go to the focused control, not to its window: only the application
// sees each of them before the control does. One filter serves every
// guarded window, so the program's other events pay one test of their type
// however many alarms ring.
class GuardedKeys : public QObject
{
public:
    static GuardedKeys &instance()
    {
        static auto *keys = [] {
            auto *made = new GuardedKeys;
            qApp->installEventFilter(made);
            return made;
        }();
        return *keys;
    }

    QHash<const QWidget *, UnseenKeyGuard *> guards;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            || guards.isEmpty() || !watched->isWidgetType())
            return false;
        UnseenKeyGuard *guard = guards.value(static_cast<QWidget *>(watched)->window());
        return guard && guard->filterKey(static_cast<QKeyEvent *>(event));
    }
};

} // namespace

UnseenKeyGuard::UnseenKeyGuard(QWidget *window, int momentMsec, UserTurn userTurn)
    : QObject(window), m_window(window), m_momentMsec(momentMsec), m_userTurn(userTurn)
{
    window->installEventFilter(this);
    GuardedKeys::instance().guards.insert(window, this);
}

UnseenKeyGuard::~UnseenKeyGuard()
{
    GuardedKeys::instance().guards.remove(m_window);
}

UnseenKeyGuard *UnseenKeyGuard::install(QWidget *window, int momentMsec, UserTurn userTurn)
{
    return new UnseenKeyGuard(window, momentMsec, userTurn);
}

void UnseenKeyGuard::giveKeyboard(QWidget *window)
{
    if (!window)
        return;
    // One that has it already gets no new moment: the request changes
    // nothing the user could see.
    if (UnseenKeyGuard *guard = GuardedKeys::instance().guards.value(window); guard && !window->isActiveWindow())
        guard->m_asked = true;
    window->activateWindow();
}

bool UnseenKeyGuard::takesKeys() const
{
    return m_since.isValid() && (m_userGaveKeyboard || m_since.elapsed() >= m_momentMsec);
}

bool UnseenKeyGuard::turnedToByUser() const
{
    if (m_userTurn != UserTurn::actsAtOnce || m_asked)
        return false;
    const int sight = m_sightMsec < 0 ? m_momentMsec : m_sightMsec;
    return m_inSight.isValid() && m_inSight.elapsed() >= sight;
}

bool UnseenKeyGuard::filterKey(QKeyEvent *key)
{
    // Keys reach it without its being told it took the keyboard (a grab):
    // it has it from now on.
    if (!m_since.isValid())
        m_since.start();
    const bool ignored = !takesKeys() || m_heldKeys.contains(key->key());
    if (!ignored)
        return false;
    if (key->type() == QEvent::KeyPress)
        m_heldKeys.insert(key->key());
    else if (key->type() == QEvent::KeyRelease && !key->isAutoRepeat())
        m_heldKeys.remove(key->key());
    key->accept();
    return true;
}

bool UnseenKeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // Shown anew (a snooze over), it starts as it first did: a Space
        // pressed on Snooze before must not press it again.
        if (!event->spontaneous()) {
            if (QWidget *focused = m_window->focusWidget(); focused && focused != m_window)
                focused->clearFocus();
            m_window->setFocus(Qt::OtherFocusReason);
            m_since.invalidate();
            m_inSight.start();
            m_shownAnew = true;
        }
        break;
    case QEvent::Hide:
        if (!event->spontaneous())
            m_asked = false;
        break;
    case QEvent::WindowActivate:
        m_userGaveKeyboard = turnedToByUser();
        m_asked = false;
        m_since.start();
        // The application may hand the focus to the control that had it as
        // the window last had the keyboard.
        if (std::exchange(m_shownAnew, false) && QApplication::focusWidget() != m_window)
            m_window->setFocus(Qt::OtherFocusReason);
        break;
    case QEvent::WindowDeactivate:
        m_since.invalidate();
        m_userGaveKeyboard = false;
        m_heldKeys.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
