#include "ui/controls/text/TextField.h"

#include "ui/buttons/ButtonSupport.h"

#include <QKeyEvent>

namespace {

// Caps Lock and Fn never reach Qt as modifiers; the rest must match exactly.
constexpr Qt::KeyboardModifiers relevant =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier;

} // namespace

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    setUp();
}

void TextField::setColorText(const QColor &c)
{
    m_colorText = c;
    setUp();
}

void TextField::setUp()
{
    setFrame(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    pal.setColor(QPalette::Text, m_colorText);
    if (!placeholderText().isEmpty())
        pal.setColor(QPalette::PlaceholderText, QColor::fromRgbF(2.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f, 0.65f));
    setPalette(pal);
    setAttribute(Qt::WA_TranslucentBackground);
    if (!placeholderText().isEmpty() && text().isEmpty())
        setFont(ButtonSupport::systemFont(13));
}

bool TextField::performKeyEquivalent(QKeyEvent *e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride)
        return false;
    const Qt::KeyboardModifiers mods = e->modifiers() & relevant;
    const bool act = e->type() == QEvent::KeyPress;
    if (mods == commandKey) {
        switch (e->key()) {
        case Qt::Key_X:
            if (act)
                cut();
            return true;
        case Qt::Key_C:
            if (act)
                copy();
            return true;
        case Qt::Key_V:
            if (act)
                paste();
            return true;
        case Qt::Key_Z:
            if (act)
                undo();
            return true;
        case Qt::Key_A:
            if (act)
                selectAll();
            return true;
        default:
            return false;
        }
    }
    if (mods == commandShiftKey && e->key() == Qt::Key_Z) {
        if (act)
            redo();
        return true;
    }
    return false;
}

bool TextField::event(QEvent *event)
{
    // Claim the shortcuts before any application shortcut takes them.
    if (event->type() == QEvent::ShortcutOverride && performKeyEquivalent(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TextField::keyPressEvent(QKeyEvent *event)
{
    if (performKeyEquivalent(event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
