/*
 * Turns a click, a key press or a page notification into a chosen menu entry and keeps glyph and
 * caption in step with it. User input goes through select(), which marks this entry, posts the
 * names that make the other four clear themselves and then posts the page number for the main
 * area. State changes pass through the setters into stateChanged(), which renews focus policy,
 * icon and caption colour and asks for a redraw. Showing or hiding the caption runs apart from
 * that, as an animated opacity in fadeLabel().
 */
#include "preferences/menu/PrincipalMenuItem.h"

#include "core/ColorHelpers.h"
#include "core/Notifications.h"
#include "platform/FontResolver.h"
#include "platform/NotificationCenter.h"
#include "preferences/menu/MenuTabController.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuIcon.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/Ink.h"

#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

#include <array>

namespace {

// What sets the five entries apart, in menu order. The deselect order of
// each row is the order peers have always seen them posted in.
struct EntryRow
{
    const char *caption;
    // The name this entry listens to. It must not be among othersDeselect, or select() would clear
    // the entry it has just marked.
    QLatin1String ownDeselect;
    std::array<QLatin1String, 4> othersDeselect;
};

// Indexed by page number, so the rows have to keep the order of PreferencesMenuItem: row 0 is
// customise, row 3 break time.
const std::array<EntryRow, 5> &entryRows()
{
    static const std::array<EntryRow, 5> rows{{
        {"Customize",
         notificationDeselectCustomizeIcons,
         {notificationDeselectAlarmsIcons, notificationDeselectSettingsIcons, notificationDeselectWorldClockIcons,
          notificationDeselectBreakTime}},
        {"Alarms",
         notificationDeselectAlarmsIcons,
         {notificationDeselectCustomizeIcons, notificationDeselectSettingsIcons, notificationDeselectWorldClockIcons,
          notificationDeselectBreakTime}},
        {"World clock",
         notificationDeselectWorldClockIcons,
         {notificationDeselectCustomizeIcons, notificationDeselectSettingsIcons, notificationDeselectAlarmsIcons,
          notificationDeselectBreakTime}},
        {"Break time",
         notificationDeselectBreakTime,
         {notificationDeselectCustomizeIcons, notificationDeselectSettingsIcons, notificationDeselectAlarmsIcons,
          notificationDeselectWorldClockIcons}},
        {"Settings",
         notificationDeselectSettingsIcons,
         {notificationDeselectCustomizeIcons, notificationDeselectAlarmsIcons, notificationDeselectWorldClockIcons,
          notificationDeselectBreakTime}},
    }};
    return rows;
}

// The page must be 0 to 4. Later pages exist in the main area but have no row here, and the
// assertion is checked only in builds that keep Q_ASSERT.
const EntryRow &rowOf(PreferencesMenuItem page)
{
    const int n = rawNumber(page);
    Q_ASSERT(n >= 0 && n < int(entryRows().size()));
    return entryRows()[std::size_t(n)];
}

constexpr int captionGap = 3;
constexpr int fadeMilliseconds = 250;

} // namespace

PrincipalMenuItem::PrincipalMenuItem(PreferencesMenuItem page, PrincipalMenuIcon *icon, QWidget *parent)
    : QWidget(parent),
      m_page(page),
      m_icon(icon),
      m_label(new QLabel(QString::fromUtf8(rowOf(page).caption), this)),
      m_labelOpacity(new QGraphicsOpacityEffect(m_label)),
      m_labelFade(new QPropertyAnimation(m_labelOpacity, "opacity", this))
{
    // The icon arrives without a parent; from here on the entry owns it.
    m_icon->setParent(this);
    m_label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label->setFont(FontResolver::fontOrDefault(QStringLiteral("HelveticaNeue"), 11));
    // Presses and moves over the caption reach the entry, as if the text were not there.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The effect renders through an extra pixmap: only switched on while a
    // fade runs or the caption is hidden.
    m_labelOpacity->setOpacity(1.0);
    m_labelOpacity->setEnabled(false);
    m_label->setGraphicsEffect(m_labelOpacity);
    m_labelFade->setDuration(fadeMilliseconds);
    // After a fade in the effect is switched off. After a fade out it stays on at 0 and the label
    // is hidden, which gives the next fade in its starting point.
    connect(m_labelFade, &QPropertyAnimation::finished, this, [this] {
        if (m_showLabel)
            m_labelOpacity->setEnabled(false);
        else
            m_label->hide();
    });
    // The icon's margin of 10 reaches past the caption gap of 3, so the two widgets overlap by 7
    // pixels; the caption has to lie on top.
    m_label->raise();
    // Hover depends on a rectangle smaller than the widget, so moves are needed even with no
    // button down.
    setMouseTracking(true);

    NotificationCenter &center = NotificationCenter::defaultCenter();
    center.addObserver(this, rowOf(page).ownDeselect, [this](const Notification &) { deselectIcon(); });
    // A page chosen from elsewhere ("Open Alarms…" in the tray) shows its
    // entry as chosen; the deselect posts that come with it clear the rest.
    center.addObserver(this, notificationMenuItemsChangeSelection, [this](const Notification &n) {
        // Marks the entry without posting, so the notification sent by select() can come back here
        // and start no loop. An object that names no page equals no m_page.
        if (MenuTabController::pageNamedBy(n.object) == m_page)
            setIsSelected(true);
    });
    stateChanged();
}

// Setters redraw only on a real change: the menu pushes its colours on every
// paint, and an unconditional redraw would repaint the menu for ever.
#define TP_MENU_ITEM_SETTER(name, member, type)                                                                        \
    void PrincipalMenuItem::name(type value)                                                                           \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        stateChanged();                                                                                                \
    }
TP_MENU_ITEM_SETTER(setColor, m_color, const QColor &)
TP_MENU_ITEM_SETTER(setShadowColor, m_shadowColor, const QColor &)
TP_MENU_ITEM_SETTER(setSelectedColor, m_selectedColor, const QColor &)
TP_MENU_ITEM_SETTER(setIsHover, m_isHover, bool)
TP_MENU_ITEM_SETTER(setIsSelected, m_isSelected, bool)
#undef TP_MENU_ITEM_SETTER

void PrincipalMenuItem::setShowLabel(bool show)
{
    // The menu pushes this switch on every paint; without the check each paint would restart the
    // fade.
    if (m_showLabel == show)
        return;
    m_showLabel = show;
    fadeLabel();
}

void PrincipalMenuItem::deselectIcon()
{
    setIsSelected(false);
}

QRectF PrincipalMenuItem::trackingRect() const
{
    // With an inset of 9, an entry of 80 by 80 reacts in its inner 62 by 62. One 18 or less in
    // width or height gets an empty rectangle, which contains no point, and so is never hovered.
    const qreal inset = PrincipalMenuController::insetTrackingAreaValue();
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    return r.width() > 0 && r.height() > 0 ? r : QRectF();
}

void PrincipalMenuItem::stateChanged()
{
    // The menu is one Tab stop, at the chosen entry; the arrows walk the rest.
    setFocusPolicy(m_isSelected ? Qt::TabFocus : Qt::NoFocus);
    copyStateIntoIcon();
    // The caption reads on the side panel it stands on.
    const QColor text = Ink::on(InterfaceColors::preferencesLeftBackground(),
                                m_isSelected || m_isHover ? m_selectedColor : m_color);
    if (m_label->palette().color(QPalette::WindowText) != text) {
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, text);
        m_label->setPalette(palette);
    }
    // Redraws the icon as well, since it is a child of the entry; its own setters only store.
    update();
}

void PrincipalMenuItem::copyStateIntoIcon()
{
    m_icon->setColor(m_color);
    m_icon->setShadowColor(m_shadowColor);
    m_icon->setSelectedColor(m_selectedColor);
    m_icon->setIsSelected(m_isSelected);
    m_icon->setIsHover(m_isHover);
}

void PrincipalMenuItem::fadeLabel()
{
    // Starts from wherever a running fade has got to.
    const qreal from = m_labelOpacity->isEnabled() ? m_labelOpacity->opacity() : (m_label->isHidden() ? 0.0 : 1.0);
    m_labelFade->stop();
    m_labelOpacity->setOpacity(from);
    m_labelOpacity->setEnabled(true);
    if (m_showLabel)
        m_label->show();
    m_labelFade->setStartValue(from);
    m_labelFade->setEndValue(m_showLabel ? 1.0 : 0.0);
    m_labelFade->start();
}

void PrincipalMenuItem::layoutParts()
{
    const int labelHeight = m_label->sizeHint().height();
    // The glyph is a square that leaves 8 pixels free in each direction. An entry of 60 by 60 with
    // a caption 14 high allows min(glyphSide, 52, 35); if that gives 35, top is (60 - 52) / 2 = 4
    // and the caption starts at 42. With no room the side is 0, and the icon then draws nothing.
    const int side = std::max(0, std::min({glyphSide, width() - 8, height() - labelHeight - captionGap - 8}));
    const int top = (height() - (side + captionGap + labelHeight)) / 2;
    const int m = PrincipalMenuIcon::glyphMargin;
    // The icon widget is larger than its glyph by the margin on each side, as room for the glow.
    // In the same example it sits at 2, -6 and measures 55 by 55; Qt clips what lies outside the
    // entry.
    m_icon->setGeometry((width() - side) / 2 - m, top - m, side + 2 * m, side + 2 * m);
    m_label->setGeometry(0, top + side + captionGap, width(), labelHeight);
}

void PrincipalMenuItem::paintEvent(QPaintEvent *)
{
    // The icon, painted next in the same pass, shows the state; the entry
    // itself draws only the focus mark around both.
    copyStateIntoIcon();
    if (hasFocus()) {
        QPainter p(this);
        FocusMark::drawIfFocused(p, this, 8, {}, {InterfaceColors::preferencesLeftBackground(), QColor()});
    }
}

void PrincipalMenuItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void PrincipalMenuItem::enterEvent(QEnterEvent *event)
{
    setIsHover(trackingRect().contains(event->position()));
}

void PrincipalMenuItem::leaveEvent(QEvent *)
{
    setIsHover(false);
}

void PrincipalMenuItem::mouseMoveEvent(QMouseEvent *event)
{
    // The pointer can cross the inner rectangle's edge without entering or leaving the widget, so
    // hover is decided again at each move.
    setIsHover(trackingRect().contains(event->position()));
}

void PrincipalMenuItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons are passed on to the parent widget.
        event->ignore();
        return;
    }
    select();
}

void PrincipalMenuItem::select()
{
    // Marked first, then the others are told to clear, and the page number goes out last. An entry
    // that is already selected posts everything again.
    setIsSelected(true);
    NotificationCenter &center = NotificationCenter::defaultCenter();
    for (const QLatin1String &name : rowOf(m_page).othersDeselect)
        center.post(name);
    center.post(notificationMenuItemsChangeSelection, rawNumber(m_page));
}

void PrincipalMenuItem::keyPressEvent(QKeyEvent *event)
{
    // The keypad flag is dropped so that the keypad's Enter and arrows work too; with Shift, Ctrl
    // or another modifier the key is left to the default handling.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        select();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // The entries are siblings in menu order; the ends do not wrap.
    const auto siblings = parentWidget() ? parentWidget()->findChildren<PrincipalMenuItem *>(Qt::FindDirectChildrenOnly)
                                         : QList<PrincipalMenuItem *>{this};
    // Up on the first entry gives -1 and Down on the last of five gives 5; both stop here, with
    // the key already accepted so that it does not travel to the parent. Without a parent the list
    // holds only this entry, and either step leads out of it.
    const qsizetype at = siblings.indexOf(this) + step;
    if (at < 0 || at >= siblings.size())
        return;
    PrincipalMenuItem *next = siblings.at(at);
    // The next entry still has the NoFocus policy, but that limits Tab and clicks, not a direct
    // setFocus(). The select() that follows makes it the Tab stop and changes the page, so each
    // arrow press switches pages at once.
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->select();
}
