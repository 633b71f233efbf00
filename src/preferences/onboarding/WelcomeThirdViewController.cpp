/*
 * Lays out sixteen icons and the closing button, then uncovers the first eight icons with a chain
 * of timers. Drawing functions with different parameters are wrapped into one painter type, so a
 * single loop can build the icons, matching painter and origin by index. The first show starts the
 * chain, in which each step shows a pair and arms the next step. The button closes the window and
 * then asks for the status popover.
 */
#include "preferences/onboarding/WelcomeThirdViewController.h"

#include "preferences/onboarding/StartupSettings.h"
#include "preferences/onboarding/WelcomeWindow.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/controls/views/FloatingImage.h"
#include "ui/icons/IconsKit.h"
#include "ui/icons/MenuIconsDrawKit.h"
#include "ui/icons/MenuIconsKit.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {
using IconPainter = std::function<void(QPainter &, const QRectF &, const QColor &)>;
using Fit = DrawingKitFit::ResizingBehavior;

// Adapts functions that draw on a fixed square canvas and take no target rectangle: the painter is
// moved and scaled to the largest centred square. In a 60 x 40 rectangle the side is 40 and
// drawing starts 10 from the left.
IconPainter principal(void (*draw)(QPainter &, const QColor &, const QColor &, bool))
{
    return [draw](QPainter &p, const QRectF &r, const QColor &colour) {
        const qreal side = std::min(r.width(), r.height());
        // Without save and restore the shift and scale would carry over to whatever is painted
        // next.
        p.save();
        p.translate(r.center() - QPointF(side / 2, side / 2));
        p.scale(side / IconsKit::canvasSize, side / IconsKit::canvasSize);
        draw(p, colour, colour, false);
        p.restore();
    };
}

// These functions take the rectangle themselves, so only the fit has to be fixed; AspectFit keeps
// the proportions.
IconPainter menu(void (*draw)(QPainter &, const QRectF &, Fit, const QColor &))
{
    return [draw](QPainter &p, const QRectF &r, const QColor &colour) { draw(p, r, Fit::AspectFit, colour); };
}

// Icons 1 to 8 are revealed by the page, 9 to 16 stand from the start.
const std::array<IconPainter, 16> &iconPainters()
{
    // Built on the first call and kept for later pages. The order is that of the icon numbers and
    // has to match iconOrigins.
    static const std::array<IconPainter, 16> painters = {
        principal(&IconsKit::drawCustomize),
        principal(&IconsKit::drawAlarm),
        principal(&IconsKit::drawWorldclock),
        [](QPainter &p, const QRectF &r, const QColor &c) {
            // Takes two colours and a flag after the fit, so neither adapter suits it.
            MenuIconsKit::drawBreakTime(p, r, Fit::AspectFit, c, c, false);
        },
        principal(&IconsKit::drawSettings),
        menu(&MenuIconsDrawKit::drawCarouselIcon),
        menu(&MenuIconsDrawKit::drawCenterClockIcon),
        menu(&MenuIconsDrawKit::drawStarIcon),
        menu(&MenuIconsDrawKit::drawPreferencesIcon),
        menu(&MenuIconsDrawKit::drawArrangeLayersIcon),
        menu(&MenuIconsDrawKit::drawLockedIcon),
        principal(&IconsKit::drawWorldclock1),
        menu(&MenuIconsDrawKit::drawUnlockedIcon),
        menu(&MenuIconsDrawKit::drawPowerIcon),
        menu(&MenuIconsDrawKit::drawExitIcon),
        menu(&MenuIconsDrawKit::drawCenterClockIcon),
    };
    return painters;
}

// Where each icon rests, y upward: the revealed eight in the middle rows, the
// standing eight round the edges.
constexpr QPoint iconOrigins[16] = {
    {190, 300}, {310, 300}, {430, 300}, {550, 300}, {190, 190}, {310, 190}, {430, 190}, {550, 190},
    {60, 380},  {680, 380}, {60, 250},  {680, 250}, {60, 120},  {680, 120}, {250, 384}, {490, 384},
};
// The revealed columns are 120 apart, which leaves 56 between icons.
constexpr int iconSize = 64;
} // namespace

WelcomeThirdViewController::WelcomeThirdViewController(QWidget *parent)
    : QWidget(parent), m_closeButton(new LightButtonStandard(this))
{
    setObjectName(QStringLiteral("WelcomeThirdViewController"));
    resize(WelcomeWindow::pageSize);

    auto *title = new QLabel(QStringLiteral("All set: Tempelo PRO lives in your panel's tray"), this);
    QFont font = title->font();
    font.setPixelSize(24);
    font.setBold(true);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    title->setAlignment(Qt::AlignCenter);
    title->resize(width(), 40);
    WelcomeWindow::placeView(title, {0, 460});

    const QColor colours[2] = {QColor(255, 85, 0), QColor(0, 178, 255)};
    for (int i = 0; i < 16; ++i) {
        auto *icon = new FloatingImage(this);
        icon->setObjectName(QStringLiteral("icon%1").arg(i + 1));
        icon->resize(iconSize, iconSize);
        const IconPainter &paint = iconPainters()[size_t(i)];
        // Alternating by index gives each revealed pair one icon of either colour; the standing
        // ones share a translucent white.
        const QColor colour = i < 8 ? colours[i % 2] : QColor(255, 255, 255, 150);
        // Capturing by value copies the painter, although paint is a reference. The inset of 6 on
        // each side leaves 52 of the 64 pixels for the drawing.
        icon->setPainter([paint, colour](QPainter &p, const QRectF &r) { paint(p, r.adjusted(6, 6, -6, -6), colour); });
        WelcomeWindow::placeView(icon, iconOrigins[i]);
        // The first eight are hidden explicitly, so showing the page does not show them before
        // their turn.
        icon->setVisible(i >= 8);
        m_icons[size_t(i)] = icon;
    }

    m_closeButton->resize(170, 38);
    m_closeButton->setTitle(QStringLiteral("Get started"));
    TransparentWindowBase::setDefaultButton(m_closeButton);
    WelcomeWindow::placeView(m_closeButton, {315, 40});
    connect(m_closeButton, &LightButtonStandard::actionSent, this,
            &WelcomeThirdViewController::closeWelcomeViewSceen);
}

void WelcomeThirdViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A repeated show event would start a second chain of timers.
    if (m_appeared)
        return;
    m_appeared = true;
    QTimer::singleShot(firstRevealMs, this, &WelcomeThirdViewController::move1);
}

void WelcomeThirdViewController::move1()
{
    revealPair(0);
}

// Step 0 shows icons 1 and 2, step 3 shows 7 and 8 and arms no further timer. Counted from the
// first show, the pairs are due at about 100, 1300, 2500 and 3700 ms.
void WelcomeThirdViewController::revealPair(int step)
{
    icon(2 * step + 1)->show();
    icon(2 * step + 2)->show();
    if (step < 3)
        QTimer::singleShot(revealStepMs, this, [this, step] { revealPair(step + 1); });
}

void WelcomeThirdViewController::closeWelcomeViewSceen()
{
    // After close() only a static function is called, so the page itself is not used again.
    window()->close();
    StartupSettings::showStatusPopover();
}
