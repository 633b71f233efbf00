/*
 * Plays the first page as a series of grouped movements. The first show places the views at their
 * starting points, then title and subtitle move in alone, and after a pause a second group brings
 * all six views to their resting places. The start button stops whatever is running, sends the
 * views out and installs the second page when they have gone; the skip button just closes the
 * window. The steps hang on timers and finished signals that may arrive after the exit has begun,
 * so they check m_leaving first.
 */
#include "preferences/onboarding/WelcomeViewController.h"

#include "preferences/onboarding/OnboardingLabel.h"
#include "preferences/onboarding/WelcomeSecondViewController.h"
#include "preferences/onboarding/WelcomeWindow.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/controls/views/FilledView.h"

#include <QLabel>
#include <QPainter>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace {
// The large picture: a plain clock face at ten past ten.
class ClockPicture : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Taking off 24 leaves a margin of 12 around the face, room for the outer half of the 6
        // pixel rim. At 380 x 380 the side is 356 and the radius 178.
        const qreal side = std::min(width(), height()) - 24.0;
        const QPointF c(width() / 2.0, height() / 2.0);
        const qreal r = side / 2;
        QRadialGradient face(c, r);
        face.setColorAt(0, QColor(70, 70, 78));
        face.setColorAt(1, QColor(22, 22, 26));
        p.setPen(QPen(QColor(255, 85, 0), 6));
        p.setBrush(face);
        p.drawEllipse(c, r, r);
        for (int i = 0; i < 60; ++i) {
            // Sixty marks, 6 degrees apart. Mark 15 is at 90 degrees, where sin is 1 and cos is 0,
            // so it lands at three o'clock.
            const qreal a = i * std::numbers::pi / 30;
            const bool hour = i % 5 == 0;
            // The marks share an outer end at r - 8, so hour marks are 18 long and minute marks 6.
            const qreal inner = r - (hour ? 26 : 14);
            p.setPen(QPen(Qt::white, hour ? 4 : 1.5, Qt::SolidLine, Qt::RoundCap));
            // With sin for x and -cos for y, angle 0 points up and angles grow clockwise, because
            // y grows downwards in a widget.
            p.drawLine(c + QPointF(std::sin(a) * inner, -std::cos(a) * inner),
                       c + QPointF(std::sin(a) * (r - 8), -std::cos(a) * (r - 8)));
        }
        // turns is the part of a full circle clockwise from twelve, so callers can pass plain
        // fractions of the dial.
        auto hand = [&](qreal turns, qreal length, qreal width, const QColor &colour) {
            const qreal a = turns * 2 * std::numbers::pi;
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c, c + QPointF(std::sin(a) * length, -std::cos(a) * length));
        };
        // The hour hand includes the minutes: (10 + 1/6) / 12 is about 0.847 turns, or 305
        // degrees. The minute hand stands at 60 degrees and the second hand at 210.
        hand((10 + 10.0 / 60) / 12, r * 0.5, 8, Qt::white);
        hand(10.0 / 60, r * 0.75, 5, Qt::white);
        hand(35.0 / 60, r * 0.82, 2, QColor(255, 1, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 1, 22));
        // Drawn last, so the hub covers the point where the hands meet.
        p.drawEllipse(c, 6, 6);
    }
};

} // namespace

// Only sizes are set here; the six views get their positions in viewWillAppear.
WelcomeViewController::WelcomeViewController(QWidget *parent)
    : QWidget(parent), m_titleWelcomeView(new FilledView(this)),
      m_subtitileLabel(new OnboardingLabel(QStringLiteral("A desktop clock that is yours to shape"), 18, false, this)),
      m_largeImageView(new ClockPicture(this)),
      m_infoLabel(new OnboardingLabel(QStringLiteral("Choose one of six clock faces and style every part of it. Set alarms, "
                                           "keep world clocks at hand and let break time remind you to rest. "
                                           "Let's set up a few things first."),
                            16, false, this)),
      m_startButton(new LightButtonStandard(this)), m_skipButton(new LightButtonStandard(this))
{
    setObjectName(QStringLiteral("WelcomeViewController"));
    resize(WelcomeWindow::pageSize);

    m_titleWelcomeView->setBackgroundColor(QColor(255, 85, 0, 230));
    m_titleWelcomeView->setCornerRadius(0);
    m_titleWelcomeView->resize(width(), 110);
    // A child of the coloured band, so moving the band carries the text along.
    QLabel *title = new OnboardingLabel(QStringLiteral("Welcome to Tempelo PRO"), 40, true, m_titleWelcomeView);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(m_titleWelcomeView->rect());

    m_subtitileLabel->resize(width() - 116, 28);
    m_subtitileLabel->setAlignment(Qt::AlignCenter);
    m_largeImageView->resize(380, 380);
    m_infoLabel->resize(460, 150);
    m_startButton->resize(170, 38);
    m_startButton->setTitle(QStringLiteral("Let's start"));
    m_skipButton->resize(42, 24);
    m_skipButton->setTitle(QStringLiteral("Skip"));
    m_skipButton->setBgOpacity(0);
    TransparentWindowBase::setDefaultButton(m_startButton);

    connect(m_startButton, &LightButtonStandard::actionSent, this, &WelcomeViewController::letsStartAction);
    connect(m_skipButton, &LightButtonStandard::actionSent, this, &WelcomeViewController::skipButtonAction);
}

void WelcomeViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Later show events must not send the views back to their starting points.
    if (m_appeared)
        return;
    m_appeared = true;
    viewWillAppear();
    QTimer::singleShot(0, this, &WelcomeViewController::viewDidAppear);
}

// The exit returns the views to these same points, except the subtitle, which comes in from y =
// -100 and leaves towards 600.
void WelcomeViewController::viewWillAppear()
{
    WelcomeWindow::placeView(m_titleWelcomeView, {0, 600});
    WelcomeWindow::placeView(m_subtitileLabel, {58, -100});
    WelcomeWindow::placeView(m_largeImageView, {-600, -600});
    WelcomeWindow::placeView(m_infoLabel, {950, 115});
    WelcomeWindow::placeView(m_startButton, {950, 45});
    WelcomeWindow::placeView(m_skipButton, {900, 12});
}

void WelcomeViewController::viewDidAppear()
{
    // A second move of the same view would stop the exit's.
    if (m_leaving)
        return;
    auto *group = new QParallelAnimationGroup(this);
    WelcomeWindow::addMove(group, m_titleWelcomeView, {0, 220}, entryMs, QEasingCurve::InOutSine);
    WelcomeWindow::addMove(group, m_subtitileLabel, {58, 190}, entryMs, QEasingCurve::InOutSine);
    // m_leaving is checked here and again in nextAnimation, since the exit can begin during the
    // pause as well as during the movement.
    connect(group, &QAbstractAnimation::finished, this, [this] {
        if (!m_leaving)
            QTimer::singleShot(pauseMs, this, &WelcomeViewController::nextAnimation);
    });
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// Title and subtitle move on from where the first group left them, while the other four come in
// from their starting points.
void WelcomeViewController::nextAnimation()
{
    if (m_leaving)
        return;
    auto *group = new QParallelAnimationGroup(this);
    const auto curve = QEasingCurve::InOutSine;
    WelcomeWindow::addMove(group, m_titleWelcomeView, {0, 358}, entryMs, curve);
    WelcomeWindow::addMove(group, m_subtitileLabel, {58, 335}, entryMs, curve);
    // The negative origin lets the page edges crop the picture: 380 - 78 leaves 302 of its width
    // in view, about where the text begins at x = 300.
    WelcomeWindow::addMove(group, m_largeImageView, {-78, -74}, entryMs, curve);
    WelcomeWindow::addMove(group, m_infoLabel, {300, 115}, entryMs, curve);
    // Both buttons are centred on x = 442: 357 + 170 / 2 for this one and 421 + 42 / 2 for the
    // skip button.
    WelcomeWindow::addMove(group, m_startButton, {357, 45}, entryMs, curve);
    WelcomeWindow::addMove(group, m_skipButton, {421, 12}, entryMs, curve);
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void WelcomeViewController::letsStartAction()
{
    if (m_leaving)
        return;
    // Set before the stop, so a timer still pending finds the flag and does nothing. The groups
    // were created with this page as parent, which is why a search of its direct children finds
    // them.
    m_leaving = true;
    // Movements still running would fight the exit.
    for (QAbstractAnimation *running : findChildren<QAbstractAnimation *>(QString(), Qt::FindDirectChildrenOnly))
        running->stop();
    // Created after the loop above, which would otherwise stop it as well.
    auto *group = new QParallelAnimationGroup(this);
    WelcomeWindow::addMove(group, m_titleWelcomeView, {0, 600}, exitMs);
    WelcomeWindow::addMove(group, m_subtitileLabel, {58, 600}, exitMs);
    WelcomeWindow::addMove(group, m_largeImageView, {-600, -600}, exitMs);
    WelcomeWindow::addMove(group, m_infoLabel, {950, 115}, exitMs);
    WelcomeWindow::addMove(group, m_startButton, {950, 45}, exitMs);
    WelcomeWindow::addMove(group, m_skipButton, {900, 12}, exitMs);
    // The page is replaced only once the exit has finished, so the views are seen leaving.
    connect(group, &QAbstractAnimation::finished, this, [this] {
        if (auto *welcome = qobject_cast<WelcomeWindow *>(window()))
            welcome->setContentViewController(new WelcomeSecondViewController);
    });
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// Goes straight to closing: the settings page is not built, no setting is stored and, unlike on
// the last page, the status popover is not requested here.
void WelcomeViewController::skipButtonAction()
{
    window()->close();
}
