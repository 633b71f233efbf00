#include "ui/controls/colour/RoundColorWellBase.h"

#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/FocusMark.h"
#include "ui/controls/ViewAlpha.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

namespace {

QPointer<QColorDialog> &panelSlot()
{
    static QPointer<QColorDialog> panel;
    return panel;
}

QPointer<RoundColorWellBase> &activeSlot()
{
    static QPointer<RoundColorWellBase> well;
    return well;
}

void deletePanel()
{
    delete panelSlot().data();
}

} // namespace

RoundColorWellBase::RoundColorWellBase(QWidget *parent) : QAbstractButton(parent), m_alpha(new ViewAlpha(this))
{
    setAttribute(Qt::WA_Hover);
    // Laid out as the plain widget it was, not as a push button.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The keyboard reaches it by Tab; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    // The mouse is handled below; this is Space.
    connect(this, &QAbstractButton::clicked, this, &RoundColorWellBase::activate);
}

void RoundColorWellBase::drawFocusMark(QPainter &p, const QColor &rim) const
{
    FocusMark::drawIfFocused(p, this, side() / 2, QRectF(0, 0, side(), side()), {QColor(), rim});
}

bool RoundColorWellBase::event(QEvent *event)
{
    if (!isEnabled() && ButtonSupport::isPointerEvent(event))
        return QWidget::event(event);
    return QAbstractButton::event(event);
}

QColorDialog *RoundColorWellBase::sharedColorPanel()
{
    QPointer<QColorDialog> &panel = panelSlot();
    if (!panel) {
        panel = new QColorDialog;
        panel->setOptions(QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog | QColorDialog::NoButtons);
        panel->setWindowTitle(QCoreApplication::translate("RoundColorWellBase", "Colors"));
        QObject::connect(panel, &QColorDialog::currentColorChanged, panel, [](const QColor &c) {
            if (RoundColorWellBase *well = activeSlot())
                well->takeColorFromPanel(c);
        });
        qAddPostRoutine(deletePanel);
    }
    return panel;
}

RoundColorWellBase *RoundColorWellBase::activeWell()
{
    return activeSlot();
}

bool RoundColorWellBase::isActive() const
{
    return activeSlot() == this;
}

void RoundColorWellBase::activate()
{
    activeSlot() = this;
    QColorDialog *panel = sharedColorPanel();
    // Binding the panel to this well must not send this well its own colour.
    {
        const QSignalBlocker block(panel);
        panel->setCurrentColor(m_color);
    }
    panel->show();
    panel->raise();
    // The panel comes up to be typed into: a window manager that maps it
    // without the focus, or a panel already open behind the window of the
    // well, would leave the keyboard with the well's window.
    panel->activateWindow();
}

void RoundColorWellBase::deactivate()
{
    if (isActive())
        activeSlot() = nullptr;
}

void RoundColorWellBase::setColor(const QColor &c)
{
    m_color = c;
    update();
}

qreal RoundColorWellBase::alphaValue() const
{
    return m_alpha->target();
}

void RoundColorWellBase::takeColorFromPanel(const QColor &c)
{
    setColor(c);
    emit actionSent();
}

void RoundColorWellBase::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    if (isEnabled())
        m_alpha->animateTo(0.7);
}

void RoundColorWellBase::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    if (isEnabled())
        m_alpha->animateTo(1.0);
}

void RoundColorWellBase::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_alpha->set(0.5);
}

void RoundColorWellBase::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(event->position().toPoint()))
        activate();
    m_alpha->set(0.7);
}
