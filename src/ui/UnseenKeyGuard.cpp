#include "ui/UnseenKeyGuard.h"

#include "ui/KeyStream.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QShowEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// Keys go to the focused control, not to its window: only the application
// sees each of them before the control does. One filter serves every
// guarded window, so the program's other events pay one test of their type
// however many alarms ring. It also tells the stream of the program's own
// keys and clicks, the only ones heard where the X server tells of no
// other program's.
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
        if (type == QEvent::MouseButtonPress) {
            KeyStream::instance().noteTurn();
            return false;
        }
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            || !watched->isWidgetType())
            return false;
        UnseenKeyGuard *guard = guards.value(static_cast<QWidget *>(watched)->window());
        const bool ignored = guard && guard->filterKey(static_cast<QKeyEvent *>(event));
        // Told after the guard's look: the press belongs to the same stream
        // either way, and a turn just made still starts one with it.
        if (type == QEvent::KeyPress)
            KeyStream::instance().notePress();
        return ignored;
    }
};

} // namespace

UnseenKeyGuard::UnseenKeyGuard(QWidget *window, UserTurn userTurn)
    : QObject(window), m_window(window), m_userTurn(userTurn)
{
    window->installEventFilter(this);
    GuardedKeys::instance().guards.insert(window, this);
    m_shownAt = KeyStream::now();
}

UnseenKeyGuard::~UnseenKeyGuard()
{
    GuardedKeys::instance().guards.remove(m_window);
}

UnseenKeyGuard *UnseenKeyGuard::install(QWidget *window, UserTurn userTurn)
{
    return new UnseenKeyGuard(window, userTurn);
}

UnseenKeyGuard *UnseenKeyGuard::of(const QWidget *window)
{
    return GuardedKeys::instance().guards.value(window);
}

void UnseenKeyGuard::giveKeyboard(QWidget *window)
{
    if (!window)
        return;
    // One that has it already takes nothing new: the request changes
    // nothing the user could see.
    if (UnseenKeyGuard *guard = GuardedKeys::instance().guards.value(window); guard && !window->isActiveWindow())
        guard->m_asked = true;
    window->activateWindow();
}

void UnseenKeyGuard::handKeyboard(QWidget *from, QWidget *to)
{
    if (!to)
        return;
    const GuardedKeys &keys = GuardedKeys::instance();
    UnseenKeyGuard *before = from ? keys.guards.value(from) : nullptr;
    UnseenKeyGuard *next = keys.guards.value(to);
    // Only the stream still going on: after a pause the next key starts
    // one anyway.
    if (before && next && !to->isActiveWindow() && before->m_acted
        && before->m_actedStream == KeyStream::instance().streamStart()) {
        next->m_handed = true;
        next->m_handedStream = before->m_actedStream;
    }
    giveKeyboard(to);
}

bool UnseenKeyGuard::takesKeys() const
{
    return m_hasKeyboard && KeyStream::instance().streamStart() >= m_acceptFrom;
}

bool UnseenKeyGuard::turnedToByUser() const
{
    return m_userTurn == UserTurn::actsAtOnce && !m_asked && KeyStream::now() - m_shownAt >= m_sightMsec;
}

void UnseenKeyGuard::tookKeyboard()
{
    KeyStream &stream = KeyStream::instance();
    m_hasKeyboard = true;
    m_acceptFrom = std::max(m_shownAt, KeyStream::now());
    if (std::exchange(m_handed, false))
        m_acceptFrom = std::min(m_acceptFrom, m_handedStream);
    else if (!stream.hearsEveryProgram() && turnedToByUser())
        stream.noteTurn();
    else if (!stream.hearsEveryProgram())
        stream.assumeTyping();
    m_asked = false;
}

bool UnseenKeyGuard::filterKey(QKeyEvent *key)
{
    // Keys reach it without its being told it took the keyboard (a grab):
    // it has it from now on.
    if (!m_hasKeyboard)
        tookKeyboard();
    const int code = key->key();
    if (key->type() == QEvent::KeyRelease) {
        if (key->isAutoRepeat())
            return m_heldKeys.contains(code) || !m_actingKeys.contains(code);
        m_actingKeys.remove(code);
        if (m_heldKeys.remove(code)) {
            key->accept();
            return true;
        }
        return false;
    }
    const qint64 stream = KeyStream::instance().streamStart();
    // A repeat of a key that went down elsewhere is held from before.
    const bool acts = stream >= m_acceptFrom && !m_heldKeys.contains(code)
                      && (!key->isAutoRepeat() || m_actingKeys.contains(code));
    if (acts) {
        if (key->type() == QEvent::KeyPress) {
            m_actingKeys.insert(code);
            m_acted = true;
            m_actedStream = stream;
        }
        return false;
    }
    m_heldKeys.insert(code);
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
            m_hasKeyboard = false;
            m_acted = false;
            m_shownAt = KeyStream::now();
            m_shownAnew = true;
        }
        break;
    case QEvent::Hide:
        if (!event->spontaneous())
            m_asked = false;
        break;
    case QEvent::WindowActivate:
        tookKeyboard();
        // The application may hand the focus to the control that had it as
        // the window last had the keyboard.
        if (std::exchange(m_shownAnew, false) && QApplication::focusWidget() != m_window)
            m_window->setFocus(Qt::OtherFocusReason);
        break;
    case QEvent::WindowDeactivate:
        m_hasKeyboard = false;
        m_handed = false;
        m_heldKeys.clear();
        m_actingKeys.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
