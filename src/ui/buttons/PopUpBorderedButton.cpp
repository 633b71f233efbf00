/*
 * Shows the current choice on a bordered face and opens a separate list to change it. Changes that
 * affect the list go through resetPopoverProperties, which replaces the list and puts the resting
 * or disabled colours in place. A choice comes back through didChangeSelection, which takes over
 * the title before it emits clicked; a close without a choice ends in popoverDidClose. Four
 * AnimatedValues carry the fill, frame, title and chevron colours from the event handlers to
 * paintEvent.
 */
#include "ui/buttons/PopUpBorderedButton.h"

#include "core/ColorHelpers.h"
#include "platform/FontResolver.h"
#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/ButtonSupport.h"
#include "ui/buttons/CustomPopoverWithButtons.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/PointerRest.h"
#include "ui/buttons/PopUpTitles.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

using ButtonSupport::withAlpha;

namespace {
// Milliseconds: the return to rest after a choice or a close is a little slower than the hover
// fades.
constexpr int transactionMs = 250;
constexpr int hoverMs = 200;
} // namespace

PopUpBorderedButton::PopUpBorderedButton(QWidget *parent)
    : QAbstractButton(parent),
      m_fill(new AnimatedValue(QColor(Qt::transparent), this)),
      m_frame(new AnimatedValue(borderColor(), this)),
      m_titleColor(new AnimatedValue(QColor(Qt::lightGray), this)),
      m_chevron(new AnimatedValue(QColor(Qt::lightGray), this))
{
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    using namespace InterfaceColorNotification;
    // The list is given its colours when it is built, so a change to one of these interface
    // colours has to rebuild it.
    ButtonSupport::observe(this, popupHover, [this] { resetPopoverProperties(); });
    ButtonSupport::observe(this, popupItemText, [this] { resetPopoverProperties(); });
    ButtonSupport::observe(this, popupBackground, [this] { resetPopoverProperties(); });
    resetProperties();
    resetPopoverProperties();
}

PopUpBorderedButton::~PopUpBorderedButton()
{
    // The list is created without a parent, so the button has to delete it itself.
    delete m_popup;
}

QColor PopUpBorderedButton::borderColor() const
{
    return InterfaceColors::standardButtonsBorderColor();
}

QColor PopUpBorderedButton::mouseDownBorderColor() const
{
    return withAlpha(borderColor(), 0.7);
}

QColor PopUpBorderedButton::hoverTextColor() const
{
    return InterfaceColors::standardButtonsHoverColor();
}

QColor PopUpBorderedButton::menuBackgroundColor() const
{
    return InterfaceColors::popupBackgroundColor();
}

QColor PopUpBorderedButton::menuItemsTextColor() const
{
    return Ink::on(menuBackgroundColor(), InterfaceColors::popupItemTextColor());
}

QColor PopUpBorderedButton::menuSelectedItemTextColor() const
{
    // A theme's selection colour is often a light accent: the chosen row
    // keeps its hue, deepened until it reads on the list.
    return Ink::on(menuBackgroundColor(), InterfaceColors::popupSelectionColor());
}

void PopUpBorderedButton::setNumberOfVisibleItems(int count)
{
    m_numberOfVisibleItems = count;
    resetPopoverProperties();
}

void PopUpBorderedButton::setCharactersBeforeShrink(int count)
{
    // The limit shortens the face text as well as the list's rows, so both are refreshed.
    m_charactersBeforeShrink = count;
    resetProperties();
    resetPopoverProperties();
}

void PopUpBorderedButton::setButtonTitles(const QString &titles)
{
    m_buttonTitles = titles;
    // Fills the same m_items as setItems: whichever is called last decides the list.
    m_items = PopUpTitles::itemsFromButtonTitles(titles);
    resetPopoverProperties();
}

void PopUpBorderedButton::setItems(const QStringList &items)
{
    m_items = items;
    resetPopoverProperties();
}

void PopUpBorderedButton::setTransparent(bool transparent)
{
    m_transparent = transparent;
    // Hides the widget outright rather than drawing it clear, so it takes no clicks either; false
    // shows it again.
    setHidden(transparent);
}

QColor PopUpBorderedButton::menuItemsBackgroundHoverColor() const
{
    // A valid colour set by the owner wins; setting an invalid one returns to the derived colour,
    // the selection colour blended over the list's background.
    if (m_menuItemsBackgroundHoverColor.isValid())
        return m_menuItemsBackgroundHoverColor;
    return composedOver(InterfaceColors::popupSelectionColor(), menuBackgroundColor());
}

void PopUpBorderedButton::setMenuItemsBackgroundHoverColor(const QColor &color)
{
    m_menuItemsBackgroundHoverColor = color;
    resetPopoverProperties();
}

void PopUpBorderedButton::setTitle(const QString &title)
{
    // text() keeps the full, raw title. The face text and the list's chosen row are worked out
    // from it only in the two resets, so setText alone would leave both stale.
    setText(title);
    resetProperties();
    resetPopoverProperties();
}

int PopUpBorderedButton::indexOfSelectedItem() const
{
    return PopUpTitles::indexOfSelectedItem(m_items, text());
}

bool PopUpBorderedButton::isListShown() const
{
    return m_popup && m_popup->isVisible();
}

void PopUpBorderedButton::setDisplayNames(std::function<QString(const QString &)> name)
{
    // Changes only what is shown: m_items, text() and the search for the selected item keep the
    // raw titles. An empty function shows the raw titles again.
    m_displayName = std::move(name);
    resetProperties();
    resetPopoverProperties();
}

void PopUpBorderedButton::resetProperties()
{
    // The display name is taken first and then shortened, so the limit applies to the text that is
    // shown.
    m_faceText = PopUpTitles::faceText(m_displayName ? m_displayName(text()) : text(), m_charactersBeforeShrink);
    update();
}

void PopUpBorderedButton::resetPopoverProperties()
{
    // Read before the old list is hidden, or the answer would always be false.
    const bool wasShown = isListShown();
    if (m_popup) {
        // A replaced list reports no close of its own.
        m_popup->disconnect(this);
        m_popup->hide();
        // Not deleted at once: a choice leads here from the list's own signal, through
        // didChangeSelection and setTitle, and the sender must outlive that call.
        m_popup->deleteLater();
    }
    m_popup = new CustomPopoverWithButtons(m_items, text(), m_popoverWidth, m_numberOfVisibleItems,
                                             m_charactersBeforeShrink);
    if (m_displayName)
        m_popup->setDisplayNames(m_displayName);
    m_popup->setItemsBackgroundColor(menuBackgroundColor());
    m_popup->setItemsBackgroundHoverColor(menuItemsBackgroundHoverColor());
    m_popup->setItemSelectedTextColor(menuSelectedItemTextColor());
    m_popup->setItemsTextColor(menuItemsTextColor());
    QPalette pal = m_popup->palette();
    pal.setColor(QPalette::Window, menuBackgroundColor());
    m_popup->setPalette(pal);
    m_popup->setAutoFillBackground(true);
    connect(m_popup, &CustomPopoverWithButtons::didChangeSelection, this, &PopUpBorderedButton::didChangeSelection);
    connect(m_popup, &CustomPopoverWithButtons::closed, this, &PopUpBorderedButton::popoverDidClose);
    if (wasShown)
        popoverDidClose();

    const bool on = isEnabled();
    const QColor e = on ? borderColor() : withAlpha(borderColor(), 0.3);
    m_frame->set(e);
    // The fill's own alpha is scaled, not replaced: 0.5 becomes 0.15, and a fully transparent
    // background stays transparent instead of turning visible at 0.3.
    m_fill->set(on ? m_backgroundColor : withAlpha(m_backgroundColor, m_backgroundColor.alphaF() * 0.3));
    m_titleColor->set(e);
    m_chevron->set(e);
    m_chevronOpacity = on ? 1.0 : 0.3;
    update();
}

// This and the next three getters report the colour a fade is heading for, not the one drawn
// midway.
QColor PopUpBorderedButton::fillColor() const
{
    return m_fill->targetColor();
}

QColor PopUpBorderedButton::frameColor() const
{
    return m_frame->targetColor();
}

QColor PopUpBorderedButton::titleColor() const
{
    return m_titleColor->targetColor();
}

QColor PopUpBorderedButton::chevronColor() const
{
    return m_chevron->targetColor();
}

QPainterPath PopUpBorderedButton::arrowsPath(const QRectF &r)
{
    // Two bands about 0.08 h thick; drawn with y up, then flipped into r.
    const qreal t = 0.08;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(0.5, 1.0);
    path.lineTo(1.0, 0.68);
    path.lineTo(1.0, 0.64 - 0.0);
    path.lineTo(0.5, 1.0 - t - 0.02);
    path.lineTo(0.0, 0.64);
    path.lineTo(0.0, 0.68);
    path.closeSubpath();
    path.moveTo(0.5, 0.0);
    path.lineTo(1.0, 0.32);
    path.lineTo(1.0, 0.37);
    path.lineTo(0.5, t + 0.02);
    path.lineTo(0.0, 0.37);
    path.lineTo(0.0, 0.32);
    path.closeSubpath();
    // Scales the unit square to r and turns it over: y 1 lands on r's top and y 0 on its bottom.
    // The first band thus points up at the top, the second down at the bottom, with 0.27 of the
    // height free between them at the sides.
    return QTransform(r.width(), 0, 0, -r.height(), r.left(), r.bottom()).map(path);
}

void PopUpBorderedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height();
    p.setPen(QPen(m_frame->color(), 1.0));
    p.setBrush(m_fill->color());
    // Moved in by half a pixel so that the one-wide outline lies wholly inside the widget instead
    // of being cut at its edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    // The title reads on the fill over the page, switched off too.
    const QColor under = composedOver(m_fill->color(), ButtonSupport::groundUnder(this));
    p.setPen(isEnabled() ? Ink::on(under, m_titleColor->color())
                         : ButtonSupport::switchedOff(borderColor(), under));
    const QFont font = FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue"), 13);
    p.setFont(font);
    // Chevrons: (H - 12) high, 1.6 times narrower, 16 before the right end.
    const qreal ah = h - 12;
    // The title centred where it always was, within the frame's rounding and
    // clear of the chevrons: one too long for that ends in "…".
    const qreal centre = 9 + (w - 24) / 2;
    const qreal right = ah > 0 ? w - ah - 4 - 3 : w - 6;
    // The smaller distance counts on both sides, which keeps the title centred. At 120 by 26, ah
    // is 14, centre 57 and right 99, so half is 42 and the title has x 15 to 99. A very narrow
    // button gives 0, not a negative width.
    const qreal half = std::max<qreal>(0, std::min(centre - 6, right - centre));
    const QString title = QFontMetricsF(font).elidedText(m_faceText, Qt::ElideRight, 2 * half);
    // A title shown short is whole in the tool tip; a tip of the button's
    // own is left as it is.
    const QString whole = m_displayName ? m_displayName(text()) : text();
    const QString tip = title == whole ? QString() : whole;
    // m_titleTip remembers the last tip set here, so a different toolTip() is the owner's. The
    // second test avoids setting the same tip again on every paint.
    if (toolTip() == m_titleTip && tip != m_titleTip) {
        setToolTip(tip);
        m_titleTip = tip;
    }
    p.drawText(QRectF(centre - half, 0, 2 * half, h), Qt::AlignHCenter | Qt::AlignVCenter, title);

    if (ah > 0) {
        const QRectF box(w - ah - 4, 6, ah / 1.6, ah);
        // A mark on the fill it lies on, rest, lit or open; quieter when
        // switched off, yet still read.
        p.setOpacity(isEnabled() ? m_chevronOpacity : 1.0);
        const QColor chevron = Ink::on(under, m_chevron->color(), Ink::Kind::Mark,
                                       isEnabled() ? Ink::State::Normal : Ink::State::SwitchedOff);
        // Wide enough that the thin bands reach their colour on screen.
        p.setPen(QPen(chevron, 1.2));
        p.setBrush(chevron);
        p.drawPath(arrowsPath(box));
    }
    // Inside the frame, on the button's own fill: over the frame it would
    // merge with it wherever the frame has the mark's colour.
    FocusMark::drawIfFocused(p, this, 5, QRectF(rect()).adjusted(1, 1, -1, -1), {fillColor(), QColor()});
}

void PopUpBorderedButton::changeEvent(QEvent *event)
{
    // Disabling also closes an open list, since the reset replaces it with a new, hidden one.
    if (event->type() == QEvent::EnabledChange)
        resetPopoverProperties();
    QAbstractButton::changeEvent(event);
}

void PopUpBorderedButton::enterEvent(QEnterEvent *)
{
    if (!isEnabled())
        return;
    m_fill->animateTo(borderColor(), hoverMs);
    m_titleColor->animateTo(hoverTextColor(), hoverMs);
    m_chevron->animateTo(hoverTextColor(), hoverMs);
}

void PopUpBorderedButton::exitLook(bool ignoreShownList)
{
    // While the list is open the button stays lit though the pointer has left it. A choice passes
    // true to skip that test; a disabled button keeps its dimmed colours either way.
    if (!isEnabled() || (!ignoreShownList && isListShown()))
        return;
    m_fill->animateTo(m_backgroundColor, hoverMs);
    m_titleColor->animateTo(borderColor(), hoverMs);
    m_chevron->animateTo(borderColor(), hoverMs);
}

void PopUpBorderedButton::leaveEvent(QEvent *)
{
    exitLook(false);
}

void PopUpBorderedButton::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    // The base class's press handling is not called, so a press by itself leads to no clicked
    // signal; it only opens or closes the list.
    m_fill->set(mouseDownBorderColor());
    m_frame->set(mouseDownBorderColor());
    toggleList();
}

void PopUpBorderedButton::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter carries the keypad modifier, so that one is let through as well.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        if (!isEnabled())
            return;
        // Opened by a key, the list answers the keys from its first look,
        // whatever row the pointer rests on where it opens.
        if (!isListShown() && m_popup)
            PointerRest::holdFor(m_popup);
        toggleList();
        // Asked again because toggleList may just have closed the list, or opened none for a
        // button without a parent.
        if (isListShown())
            m_popup->highlightChoice();
        return;
    }
    // Passes over QAbstractButton, whose own key handling would click on Space and move the focus
    // on arrow keys.
    QWidget::keyPressEvent(event);
}

void PopUpBorderedButton::toggleList()
{
    // Cleared on each toggle, so that a close counts as one without a choice until
    // didChangeSelection says otherwise.
    m_popoverHasBeenClosed = false;
    if (!m_popup)
        return;
    if (isListShown()) {
        m_popup->hide();
        return;
    }
    if (!parentWidget())
        return;
    // Placed before it is shown, so it does not appear elsewhere first and jump.
    m_popup->move(listPlace(m_popup->size()));
    m_popup->show();
    m_popup->scrollToSelection(int(m_items.size()), indexOfSelectedItem());
}

QPoint PopUpBorderedButton::listPlace(const QSize &list) const
{
    // In global coordinates, since the list is a window of its own and is moved on the screen.
    const QRect button(mapToGlobal(QPoint(0, 0)), size());
    const QScreen *on = screen();
    if (!on)
        return button.bottomLeft() + QPoint(0, 1);
    return placeList(list, button, on->availableGeometry());
}

QPoint PopUpBorderedButton::placeList(const QSize &list, const QRect &button, const QRect &area)
{
    // Below the button where it fits, else above it where that fits, else
    // wherever on the area it lies whole, as near the button as it can.
    int y = button.bottom() + 1;
    if (y + list.height() > area.bottom() + 1) {
        const int above = button.top() - list.height();
        // With an area of rows 0 to 1079, a button from 1050 to 1075 and a list 200 high, below
        // would end past the area, so the list starts at 850 and ends just above the button.
        y = above >= area.top() ? above : area.bottom() + 1 - list.height();
    }
    // The inner max keeps the upper bound from falling below the lower one when the list is wider
    // than the area, which std::clamp does not allow; the list then starts at the left edge.
    const int x = std::clamp(button.left(), area.left(), std::max(area.left(), area.right() + 1 - list.width()));
    return {x, std::max(y, area.top())};
}

void PopUpBorderedButton::mouseReleaseEvent(QMouseEvent *event)
{
    // A click alone sends nothing: only a choice does.
    if (!isEnabled() || event->button() != Qt::LeftButton)
        return;
    // The fill returns to the lit colour that enterEvent fades to, not to the resting one; leaving
    // the button or closing the list brings that back.
    m_fill->set(borderColor());
    m_frame->set(borderColor());
}

void PopUpBorderedButton::restLook(int msec)
{
    // The frame is left out: hovering does not change it, and mouseReleaseEvent puts it back after
    // a press.
    m_fill->animateTo(m_backgroundColor, msec);
    m_titleColor->animateTo(borderColor(), msec);
    m_chevron->animateTo(borderColor(), msec);
}

void PopUpBorderedButton::didChangeSelection(const QString &title)
{
    if (!m_popup)
        return;
    // Set before hiding, so that a close reported by the list is not taken for one without a
    // choice. Hiding before setTitle also lets the rebuild find no open list.
    m_popoverHasBeenClosed = true;
    m_popup->hide();
    setTitle(title);
    restLook(transactionMs);
    // Sent after setTitle, so slots already read the new choice from text(). If a slot disables
    // the button, exitLook below returns early and the dimmed colours stay.
    emit clicked(false);
    exitLook(true);
}

void PopUpBorderedButton::popoverDidClose()
{
    // After a choice, didChangeSelection starts the return to rest itself.
    if (m_popoverHasBeenClosed)
        return;
    restLook(transactionMs);
}
