/*
 * Paints the logo in code and switches the about window on and off. Mouse clicks, Space and Return
 * all end in the button's clicked signal, which calls the static showAboutWindow(), so the toggle
 * also works without a logo. The window it remembers lives behind the reference from
 * aboutWindowController(), not in the button. Colours are read afresh at each paint, so the
 * icon-colour notification only has to ask for a repaint.
 */
#include "preferences/menu/PrincipalMenuLogoController.h"

#include "platform/FontResolver.h"
#include "platform/NotificationCenter.h"
#include "ui/buttons/FocusMark.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/Storyboard.h"
#include "ui/windows/TaskbarPolicy.h"
#include "ui/windows/WindowHelpers.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// A mark, not a clock face: it stays small in a tall logo area.
constexpr qreal maxRadius = 19.0;
} // namespace

PrincipalMenuLogoController::PrincipalMenuLogoController(QWidget *parent) : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Laid out as the plain widget it was, not as a push button.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tab reaches the logo, but a mouse click does not move the keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("About Tempelo"));
    // Only a release over the logo counts, as on any button.
    connect(this, &QAbstractButton::clicked, this, [] { showAboutWindow(); });
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::icons),
                                                    [this](const Notification &) { update(); });
}

void PrincipalMenuLogoController::showAboutWindow()
{
    QPointer<QWidget> &about = aboutWindowController();
    if (about && about->isVisible()) {
        about->close();
        // Deletion on close is deferred, so the pointer would still be set right after close();
        // clearing it makes the next call build a new window.
        about = nullptr;
        return;
    }
    if (QWidget *window = Storyboard::instantiate(QStringLiteral("aboutWindow"))) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        // A hidden window would otherwise be left behind unowned.
        if (about)
            about->deleteLater();
        about = window;
    }
    if (about) {
        TaskbarPolicy::shared().apply(about);
        bringToFront(about);
    }
}

void PrincipalMenuLogoController::paintEvent(QPaintEvent *)
{
    const QColor ink = InterfaceColors::leftMenuIconColor();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    QFont font = FontResolver::fontOrDefault(QStringLiteral("AvenirNext-Regular"), 14);
    font.setLetterSpacing(QFont::PercentageSpacing, 104);
    const int textHeight = QFontMetrics(font).height();
    // The smallest of the cap, half the width and what the caption leaves of the height. At 90 by
    // 72 with a text height of 20 these are 19, 43 and 21, so 19 wins; the centre is then at y 24
    // and the text starts at 48.
    const qreal radius = std::min({maxRadius, width() / 2.0 - 2, (height() - textHeight - 8) / 2.0 - 1});
    // With too little room the caption and the focus mark are left out as well.
    if (radius < 4)
        return;
    const QPointF centre(width() / 2.0, 4 + radius + 1);

    // Ring with a quarter-hour mark at twelve, three, six and nine.
    p.setPen(QPen(ink, std::max(1.5, radius / 12), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(ink, std::max(1.2, radius / 14), Qt::SolidLine, Qt::RoundCap));
    for (int quarter = 0; quarter < 4; ++quarter) {
        const qreal a = quarter * std::numbers::pi / 2;
        // Angles run clockwise from twelve: y grows downwards, so angle 0 gives (0, -1), straight
        // up.
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(centre + dir * radius * 0.72, centre + dir * radius * 0.86);
    }
    // Hands at ten past ten, the clock maker's smile.
    const auto hand = [&](qreal minutes, qreal length, qreal thickness) {
        const qreal a = minutes / 60.0 * 2 * std::numbers::pi;
        p.setPen(QPen(ink, thickness, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * radius * length);
    };
    // The hour hand is placed in dial minutes too: 50.8 / 5 is 10.16 hours.
    hand(50.8, 0.45, std::max(2.0, radius / 8));
    hand(10.0, 0.62, std::max(1.5, radius / 11));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(centre, radius / 9, radius / 9);

    p.setFont(font);
    p.setPen(ink);
    const QRectF textBox(0, centre.y() + radius + 5, width(), textHeight);
    p.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Tempelo"));
    FocusMark::drawIfFocused(p, this, 8, {}, {InterfaceColors::preferencesLeftBackground(), QColor()});
}

void PrincipalMenuLogoController::keyPressEvent(QKeyEvent *event)
{
    // The keypad's Enter carries KeypadModifier, so that one modifier still counts as plain.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
