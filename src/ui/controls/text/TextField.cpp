#include "ui/controls/text/TextField.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/Ink.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// Caps Lock and Fn never reach Qt as modifiers; the rest must match exactly.
constexpr Qt::KeyboardModifiers relevant =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier;

// Between the field's edge and its text.
constexpr int textFieldFocusRoom = 4;

} // namespace

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    // Room for the focus ring round the text.
    setTextMargins(textFieldFocusRoom, 0, textFieldFocusRoom, 0);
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
    setPalette(pal);
    applyInks();
    setAttribute(Qt::WA_TranslucentBackground);
    if (!placeholderText().isEmpty() && text().isEmpty())
        setFont(ButtonSupport::systemFont(13));
}

void TextField::applyInks()
{
    // The ground is known only once the field sits in its window, and a
    // style chosen later changes it: asked again at every paint.
    const QColor ground = Ink::groundUnder(this);
    const QColor text = Ink::on(ground, m_colorText);
    const QColor placeholder = Ink::on(ground, text, Ink::Kind::Text, Ink::State::Placeholder);
    if (m_underline) {
        const QColor outline = Ink::on(ground, ButtonSupport::withAlpha(text, 0.35), Ink::Kind::Mark);
        QPalette linePalette = m_underline->palette();
        if (linePalette.color(QPalette::Window) != outline) {
            linePalette.setColor(QPalette::Window, outline);
            m_underline->setPalette(linePalette);
        }
    }
    QPalette pal = palette();
    if (pal.color(QPalette::Text) == text && pal.color(QPalette::PlaceholderText) == placeholder)
        return;
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::PlaceholderText, placeholder);
    setPalette(pal);
}

void TextField::attachUnderline(QWidget *line)
{
    m_underline = line;
    line->setAutoFillBackground(true);
    applyInks();
}

void TextField::paintEvent(QPaintEvent *event)
{
    applyInks();
    QLineEdit::paintEvent(event);
    // Borderless, the field would show the keyboard only by its caret.
    QPainter p(this);
    FocusMark::drawIfFocused(p, this, 4, {}, {Ink::groundUnder(this), QColor()});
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
