#include "breaktime/BreakTimeActiveWindowMainScreen.h"

#include "breaktime/BreakTimeBackgroundView.h"
#include "breaktime/BreakTimeFunFact.h"
#include "breaktime/BreakTimeJokes.h"
#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/BreakTimeQuoteView.h"
#include "breaktime/BreakTimeRunningWindowControlView.h"
#include "breaktime/HealthAdvice.h"
#include "breaktime/RemainingTimeLineIndicator.h"
#include "breaktime/YogaPoseFigure.h"
#include "core/ColorHelpers.h"
#include "core/Globals.h"
#include "core/Notifications.h"
#include "core/QuotesTable.h"
#include "core/WebAddresses.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/theme/Ink.h"

#include <QLabel>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr QSize panelSize{360, 170};
// Room left between the quote's box and the control panel beneath it.
constexpr int boxAbovePanel = 16;

// Seven of the eight poses take turns on the screen.
int randomPose()
{
    return int(QRandomGenerator::global()->bounded(7));
}

} // namespace

BreakTimeActiveWindowMainScreen::BreakTimeActiveWindowMainScreen(bool enforced, QWidget *parent)
    : QWidget(parent), m_enforced(enforced), m_bgView(new BreakTimeBackgroundView(this)),
      m_breakTimeInfoTextView(new BreakTimeQuoteView(this)), m_healtAdviceImage(new YogaPoseFigure(this)),
      m_controlContentView(new BreakTimeRunningWindowControlView(this)),
      m_remaingTimeLabel(new QLabel(m_controlContentView)),
      m_timer(new RemainingTimeLineIndicator(m_controlContentView)),
      m_closeButton(new LightButtonStandard(m_controlContentView)), m_funFact(new BreakTimeFunFact(this)),
      m_beginTime(Clock::current().wallNanoseconds())
{
    m_healtAdviceImage->hide();

    m_remaingTimeLabel->setAlignment(Qt::AlignCenter);
    m_remaingTimeLabel->setTextFormat(Qt::PlainText);
    QFont font = m_remaingTimeLabel->font();
    font.setPixelSize(54);
    font.setWeight(QFont::Light);
    m_remaingTimeLabel->setFont(font);
    QPalette palette = m_remaingTimeLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_remaingTimeLabel->setPalette(palette);
    m_remaingTimeLabel->setGeometry(0, 12, panelSize.width(), 66);
    m_timer->setGeometry(30, 88, panelSize.width() - 60, 6);
    m_closeButton->setGeometry(70, 114, panelSize.width() - 140, 38);
    m_closeButton->setColor(Qt::white);
    m_closeButton->setFitTitleInControl(false);
    m_closeButton->setFontSize(15);
    m_controlContentView->resize(panelSize);

    m_refreshTimer.setInterval(300);
    connect(&m_refreshTimer, &QTimer::timeout, this, &BreakTimeActiveWindowMainScreen::updateRemaingTime);
    connect(m_closeButton, &LightButtonStandard::actionSent, this, &BreakTimeActiveWindowMainScreen::CloseBreak);
    connect(m_funFact, &BreakTimeFunFact::answered, this, [this](const QString &text) {
        m_breakTimeInfoTextView->setQuote(text);
    });
}

BreakTimeActiveWindowMainScreen::~BreakTimeActiveWindowMainScreen()
{
    // A screen never goes without its break being over.
    if (!isEnded()) {
        m_end = End::outside;
        m_refreshTimer.stop();
        m_timer->removeAllAnimations();
        isBreakScreenShowing = false;
        NotificationCenter::defaultCenter().post(QString(breakIsOverNotification));
    }
}

qint64 BreakTimeActiveWindowMainScreen::breakSeconds()
{
    return qint64(BreakTimeOptions::asShown(BreakTimeOptions::Choice::length, BreakTimeOptions::lengthOfBreak)) * 60;
}

void BreakTimeActiveWindowMainScreen::resizeEvent(QResizeEvent *)
{
    const int w = width(), h = height();
    m_bgView->setGeometry(rect());
    const int panelTop = h - int(h * 0.15) - panelSize.height();
    // The box is the middle half of the text's view: on a low screen (800 by
    // 500) a view of 0.6 of the height would bring it down under the panel,
    // so the view is no taller than leaves the box above the panel.
    const int textTop = int(h * 0.08);
    const int textHeight = std::max(0, std::min(int(h * 0.6), (panelTop - boxAbovePanel - textTop) * 4 / 3));
    m_breakTimeInfoTextView->setGeometry(int(w * 0.2), textTop, int(w * 0.6), textHeight);
    const int pose = int(std::min(w, h) * 0.16);
    m_healtAdviceImage->setGeometry(int(w * 0.2) - pose - int(w * 0.02), int(h * 0.38) - pose / 2, pose, pose);
    m_controlContentView->move((w - panelSize.width()) / 2, panelTop);
    takeSkipFocusGround();
    takePoseInk();
}

void BreakTimeActiveWindowMainScreen::takePoseInk()
{
    // The figure lies straight on the gradient: white where that reads on
    // every band under it, else the ink that does; where none does, a rim of
    // the other extreme keeps its outline.
    const QRect under = m_healtAdviceImage->geometry();
    QList<QColor> grounds;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            grounds << m_bgView->colorAt(QPoint(under.left() + under.width() * i / 4, under.top() + under.height() * j / 4));
    const QColor ink = Ink::onEvery(grounds, Qt::white, Ink::Kind::Mark);
    m_healtAdviceImage->setColor(ink);
    m_healtAdviceImage->setHaloColor(Ink::leastContrast(ink, grounds) >= Ink::neededContrast(Ink::Kind::Mark)
                                         ? QColor()
                                         : Ink::strongestOn(ink));
}

void BreakTimeActiveWindowMainScreen::takeSkipFocusGround()
{
    // The panel lets the break's gradient through: the skip button's focus
    // ring reads on what really lies behind it, whatever the preferences'
    // style.
    const QColor gradient = m_bgView->colorAt(m_closeButton->mapTo(this, m_closeButton->rect().center()));
    m_closeButton->setFocusGround(composedOver(m_controlContentView->bgColor(), gradient));
}

void BreakTimeActiveWindowMainScreen::viewWillAppear()
{
    fillIn();
    m_beginTime = Clock::current().wallNanoseconds();
    setRemaining(breakSeconds());
    m_refreshTimer.start();
    m_timer->addRemainAnimationWithTotalDuration(double(breakSeconds()),
                                                 [this](bool finished) { endBreak(finished); });
}

void BreakTimeActiveWindowMainScreen::fillIn()
{
    m_closeButton->setTitle(m_enforced ? QStringLiteral("You can't skip this break")
                                       : QStringLiteral("Skip this break"));
    m_bgView->setGradientIndex(
        BreakTimeOptions::asShown(BreakTimeOptions::Choice::background, BreakTimeOptions::currentBackground));
    m_bgView->setUseRandomGradient(BreakTimeOptions::useRandomBackground);
    m_bgView->update();
    takeSkipFocusGround();
    takePoseInk();
    fillContent();
    setRemaining(breakSeconds());
}

void BreakTimeActiveWindowMainScreen::fillContent()
{
    switch (BreakTimeOptions::asShown(BreakTimeOptions::Choice::content, BreakTimeOptions::infoContent)) {
    case int(BreakContentType::quote):
        m_healtAdviceImage->hide();
        m_breakTimeInfoTextView->setQuote(randomQuote().first);
        break;
    case int(BreakContentType::healthAdvice):
        m_healtAdviceImage->setIconType(randomPose());
        m_healtAdviceImage->show();
        m_breakTimeInfoTextView->setQuote(randomHealthAdvice().adviceText);
        break;
    case int(BreakContentType::funFact):
        m_healtAdviceImage->hide();
        requestFunFact();
        break;
    case int(BreakContentType::joke):
        m_healtAdviceImage->hide();
        m_breakTimeInfoTextView->setQuote(BreakTimeJokes::randomJoke());
        break;
    default:
        m_breakTimeInfoTextView->setQuote(QString());
        break;
    }
}

void BreakTimeActiveWindowMainScreen::requestFunFact()
{
    m_funFact->request(WebAddresses::breakTimeFunFact());
}

void BreakTimeActiveWindowMainScreen::setRemaining(qint64 seconds)
{
    m_remaingTimeLabel->setText(QString::asprintf("%02d:%02d", int(seconds / 60), int(seconds % 60)));
}

void BreakTimeActiveWindowMainScreen::updateRemaingTime()
{
    if (isEnded())
        return;
    // A clock set back does not lengthen the break.
    const double elapsed = std::max<double>(0, double(Clock::current().wallNanoseconds() - m_beginTime) / 1e9);
    const double remaining = double(breakSeconds()) - elapsed;
    const qint64 r = qint64(std::trunc(remaining));
    // At or past the end: a late tick (a suspend, a busy loop) ends the break
    // instead of counting on.
    if (r <= 0) {
        setRemaining(0);
        finishBreak(End::countdown);
        return;
    }
    if (int(r % 60) != m_lastValue) {
        m_lastValue = int(r % 60);
        m_healtAdviceImage->setIconType(randomPose());
        m_healtAdviceImage->update();
    }
    setRemaining(r);
}

void BreakTimeActiveWindowMainScreen::CloseBreak()
{
    if (m_enforced)
        return;
    finishBreak(End::skip);
}

void BreakTimeActiveWindowMainScreen::endBreak(bool finished)
{
    if (finished)
        finishBreak(End::line);
}

bool BreakTimeActiveWindowMainScreen::endFromOutside()
{
    if (m_enforced)
        return false;
    finishBreak(End::outside);
    return true;
}

void BreakTimeActiveWindowMainScreen::finishBreak(End how)
{
    // The first end wins; the others find the break over.
    if (isEnded())
        return;
    m_end = how;
    m_refreshTimer.stop();
    m_timer->removeAllAnimations();
    m_funFact->abort();
    isBreakScreenShowing = false;
    NotificationCenter::defaultCenter().post(QString(breakIsOverNotification));
    if (how != End::outside) {
        if (QWidget *w = window(); w && w != this)
            w->close();
    }
    BreakTimeMechanism::armBreakTimer();
}
