#include "ui/windows/KeyboardCover.h"

#include "ui/EscapeCloses.h"
#include "ui/WindowWideKeys.h"
#include "ui/buttons/FocusMark.h"
#include "ui/controls/windows/TransparentWindowBase.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace {

bool isTab(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
           !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A control of within that Tab may give the focus to. One whose focus goes
// to another (a proxy) is reached through that other.
bool isStop(QWidget *control, QWidget *within)
{
    return control != within && within->isAncestorOf(control) &&
           (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !control->focusProxy() &&
           control->isEnabled() && FocusMark::isSeen(control);
}

QList<KeyboardCover *> &allCovers()
{
    static QList<KeyboardCover *> covers;
    return covers;
}

// Why the focus last moved. A focus change reports no reason, but its
// focus-out event carries one: only Tab, Shift+Tab and the arrows that walk
// the chain (which move it as Tab does) are keys leaving a panel; the page
// giving the focus to a control of its own is not.
Qt::FocusReason &coverLastFocusReason()
{
    static Qt::FocusReason reason = Qt::OtherFocusReason;
    return reason;
}

class CoverFocusReasonWatch : public QObject
{
public:
    using QObject::QObject;
    static void installOnce()
    {
        static QPointer<CoverFocusReasonWatch> watch;
        if (!watch && qApp) {
            watch = new CoverFocusReasonWatch(qApp);
            qApp->installEventFilter(watch);
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn)
            coverLastFocusReason() = static_cast<QFocusEvent *>(event)->reason();
        return false;
    }
};

} // namespace

KeyboardCover::KeyboardCover(QWidget *cover, Taking taking)
    : QObject(cover), m_cover(cover), m_taking(taking)
{
    allCovers().append(this);
    CoverFocusReasonWatch::installOnce();
    cover->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) { focusChanged(old, now); });
}

KeyboardCover::~KeyboardCover()
{
    allCovers().removeOne(this);
}

KeyboardCover *KeyboardCover::install(QWidget *cover, std::function<void()> close, Taking taking)
{
    EscapeCloses::install(cover, std::move(close));
    auto *keyboard = new KeyboardCover(cover, taking);
    if (cover->isVisible())
        keyboard->hold();
    return keyboard;
}

KeyboardCover *KeyboardCover::of(const QWidget *cover)
{
    return cover ? cover->findChild<KeyboardCover *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget *KeyboardCover::nextStop(QWidget *within, QWidget *from, bool forward)
{
    // A control made of parts (a field inside a spin box) goes on from the
    // whole; from outside, the walk starts at within itself.
    QWidget *current = from;
    while (current && current != within && !isStop(current, within))
        current = current->parentWidget();
    if (!current)
        current = within;
    for (QWidget *w = current;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == current)
            break;
        if (isStop(w, within))
            return w;
    }
    return isStop(current, within) ? current : nullptr;
}

bool KeyboardCover::inside(const QWidget *widget) const
{
    return widget && (widget == m_cover || m_cover->isAncestorOf(widget));
}

bool KeyboardCover::inAnotherCover(const QWidget *widget) const
{
    for (const KeyboardCover *other : allCovers()) {
        if (other != this && other->m_holding && other->m_cover->isVisible() && other->inside(widget) &&
            !other->inside(m_cover) && other->m_taking == Taking::onShowing)
            return true;
    }
    return false;
}

bool KeyboardCover::covered(const QWidget *widget) const
{
    const QWidget *page = m_cover->isWindow() ? m_cover : m_cover->parentWidget();
    return widget && !inside(widget) && (widget == page || page->isAncestorOf(widget));
}

void KeyboardCover::hold()
{
    if (m_holding)
        return;
    m_holding = true;
    QWidget *focus = m_cover->window()->focusWidget();
    if (!inside(focus))
        m_opener = focus;
    qApp->installEventFilter(this);
    // After the panel's own showing, which may hide some of it or give the
    // focus to a control of its choice; until then keys for the page under
    // it go nowhere. A window where nothing has the focus yet shows none
    // until the user asks with a key; a focus beside the page (in the
    // menu that showed the page with the panel over it) stays there.
    if (m_taking == Taking::whenEntered || !covered(focus) || inAnotherCover(focus))
        return;
    QTimer::singleShot(0, this, [this] {
        QWidget *now = m_cover->window()->focusWidget();
        if (m_holding && m_cover->isVisible() && !inside(now) && !inAnotherCover(now))
            enter();
    });
}

bool KeyboardCover::release(QWidget *cover)
{
    KeyboardCover *keyboard = of(cover);
    return !keyboard || keyboard->release();
}

bool KeyboardCover::release()
{
    if (!m_holding)
        return true;
    m_holding = false;
    qApp->removeEventFilter(this);
    // A focus the user took elsewhere is left where it is.
    QWidget *focus = m_cover->window()->focusWidget();
    if (focus && !inside(focus))
        return true;
    QWidget *opener = m_opener;
    if (!opener || !opener->isVisible() || !opener->isEnabled() || opener->focusPolicy() == Qt::NoFocus ||
        opener->window() != m_cover->window()) {
        // A panel that came by itself hands the keys to the control before
        // it in Tab order, the page's last, not on round to the window's first.
        QWidget *before = m_taking == Taking::whenEntered ? pageStop(m_cover->window(), false) : nullptr;
        if (!before)
            return false;
        before->setFocus(Qt::OtherFocusReason);
        return true;
    }
    opener->setFocus(Qt::OtherFocusReason);
    return true;
}

QWidget *KeyboardCover::pageStop(QWidget *from, bool forward, bool *wrapped) const
{
    QWidget *window = m_cover->window();
    bool passedEnd = false;
    for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // The chain runs round from the window itself.
        if (w == window) {
            passedEnd = true;
            continue;
        }
        if (!inside(w) && isStop(w, window)) {
            if (wrapped)
                *wrapped = passedEnd;
            return w;
        }
    }
    return nullptr;
}

QWidget *KeyboardCover::stopAfter(QWidget *from, bool forward) const
{
    bool wrapped = false;
    QWidget *page = pageStop(from, forward, &wrapped);
    if (page && !wrapped)
        return page;
    QWidget *panel = nextStop(m_cover, m_cover, forward);
    return panel ? panel : page;
}

void KeyboardCover::enter()
{
    // Not as by Tab: a field keeps what is typed in it unselected.
    QWidget *first = nextStop(m_cover, m_cover, true);
    (first ? first : m_cover)->setFocus(Qt::OtherFocusReason);
}

void KeyboardCover::focusChanged(QWidget *old, QWidget *now)
{
    if (!m_holding || !m_cover->isVisible() || !now || now->window() != m_cover->window())
        return;
    const bool byPointer = QGuiApplication::mouseButtons() != Qt::NoButton;
    // A panel the user gives the keyboard to gives it back, on Esc, to
    // where it was just before, wherever the user had taken it since the
    // panel showed.
    // The focus the panel takes back from a key that carried it out is
    // no coming in: the panel keeps where it was given the keyboard from.
    if (m_taking == Taking::whenEntered && inside(now) && old && !inside(old) && old->window() == now->window()
        && !m_takingBack)
        m_opener = old;
    // A click is the user's choice; keys never take the focus out of the
    // panel (an arrow on a push button would hand it along the window's
    // chain). A control hidden with the focus hands it to the first of the
    // panel.
    if (byPointer || inAnotherCover(now))
        return;
    const Qt::FocusReason reason = coverLastFocusReason();
    const bool byKeys = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (byKeys && inside(old) && !inside(now)) {
        const QScopedValueRollback<bool> takingBack(m_takingBack, true);
        if (old != m_cover && old->isVisible() && old->isEnabled() && (old->focusPolicy() & Qt::TabFocus))
            old->setFocus(Qt::OtherFocusReason);
        else
            enter();
        return;
    }
    // Tab from beside the page goes on into the panel: what lands under it
    // comes into it.
    if (m_taking == Taking::onShowing && covered(now))
        enter();
}

bool KeyboardCover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_cover) {
        if (event->type() == QEvent::Show)
            hold();
        else if (event->type() == QEvent::Hide)
            release();
        // A panel that slides in has no control in sight as it shows: the
        // focus it holds for itself goes to the first as soon as it is seen.
        else if (event->type() == QEvent::Move && m_holding && m_taking == Taking::onShowing &&
                 m_cover->window()->focusWidget() == m_cover && m_cover->isVisible())
            enter();
        return false;
    }
    if (!m_holding || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return false;
    // Keys for what lies beside the page the panel covers act as ever.
    auto *target = qobject_cast<QWidget *>(watched);
    if (!m_cover->isVisible() || !(inside(target) || covered(target)) || inAnotherCover(target))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Not yet given the keyboard, the panel leaves the page its keys, but
    // Tab reaches it only after the page's last control (before its first,
    // going back), however late the page made its controls.
    if (m_taking == Taking::whenEntered && !inside(m_cover->window()->focusWidget())) {
        if (!isTab(key) || inside(target))
            return false;
        if (event->type() == QEvent::KeyPress) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (QWidget *next = stopAfter(target, forward))
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        event->accept();
        return true;
    }
    // The program's own keys act from under a panel as from anywhere.
    if (event->type() == QEvent::KeyPress && WindowWideKeys::perform(key)) {
        event->accept();
        return true;
    }
    if (isTab(key)) {
        if (event->type() == QEvent::KeyPress) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            if (QWidget *next = nextStop(m_cover, target, forward))
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        event->accept();
        return true;
    }
    // Esc from under the panel closes the panel (EscapeCloses).
    if (inside(target) || key->key() == Qt::Key_Escape)
        return false;
    // A key the panel's control left goes no further up, to the page under
    // the panel, but Return still presses the panel's default button; a key
    // typed with the focus under the panel takes the focus into it instead.
    // No shortcut of the window acts on it either.
    event->accept();
    if (event->type() != QEvent::KeyPress)
        return true;
    const bool plain = !(key->modifiers() & ~Qt::KeypadModifier);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && plain) {
        // As the window would: the push button tabbed to, else the default.
        if (auto *focused = qobject_cast<QPushButton *>(m_cover->window()->focusWidget());
            focused && inside(focused) && focused->isEnabled()) {
            focused->click();
            return true;
        }
        if (TransparentWindowBase::pressDefaultButton(m_cover))
            return true;
    }
    if (!inside(m_cover->window()->focusWidget()))
        enter();
    return true;
}
