#include "core/QuotesController.h"

#include "core/PreciseOneShot.h"
#include "core/QuotesTable.h"
#include "platform/Clock.h"
#include "platform/Speaker.h"
#include "platform/UserDefaults.h"

#include <QDebug>
#include <QPointer>

namespace {

struct ArmedTimer
{
    QPointer<QObject> timer;
    QuotesController::Action action = QuotesController::Action::none;
};

ArmedTimer &quotesTimer()
{
    static ArmedTimer armed;
    return armed;
}

QuotesController::Scheduler &scheduler()
{
    static QuotesController::Scheduler s;
    return s;
}

// Fractions of a second are left out: the timer fires within the first second
// of the hour.
int secondsToNextHour(const QTime &now)
{
    return (60 - now.second()) + (59 - now.minute()) * 60;
}

void cancelArmed()
{
    ArmedTimer &armed = quotesTimer();
    delete armed.timer.data();
    armed.timer = nullptr;
    armed.action = QuotesController::Action::none;
}

// The timer that fires is done with: it goes once its signal has returned,
// and the action that follows arms a new one.
void retireFiredTimer()
{
    ArmedTimer &armed = quotesTimer();
    if (armed.timer)
        armed.timer->deleteLater();
    armed.timer = nullptr;
    armed.action = QuotesController::Action::none;
}

} // namespace

QVariantMap &QuotesController::quietTimesState()
{
    static QVariantMap state;
    return state;
}

QuotesController::Action QuotesController::armedAction()
{
    return quotesTimer().action;
}

void QuotesController::setScheduler(Scheduler s)
{
    scheduler() = std::move(s);
}

int QuotesController::timeUntilNextExactlyHour()
{
    return secondsToNextHour(Clock::current().nowLocal().time());
}

void QuotesController::setupQuotes()
{
    UserDefaults &defaults = UserDefaults::standard();
    quietTimesState() = defaults.dictionaryForKey(QStringLiteral("QuietTimesState"));
    cancelArmed();
    if (!defaults.boolForKey(QStringLiteral("ApplicationEnableQuotes")))
        return;
    const bool quietHours = defaults.boolForKey(QStringLiteral("QuietHoursState"));
    // One reading of the clock for both the wait and the coming hour.
    const QDateTime now = Clock::current().nowLocal();
    const int wait = secondsToNextHour(now.time());
    Action action = Action::playARandomQuote;
    if (quietHours) {
        const QString nextHour = QString::number((now.time().hour() + 1) % 24);
        // A missing or mistyped hour counts as not quiet.
        const QVariant quiet = quietTimesState().value(nextHour);
        if (UserDefaults::isBool(quiet) && quiet.toBool())
            action = Action::setupQuotes;
    }
    ArmedTimer &armed = quotesTimer();
    armed.action = action;
    armed.timer = PreciseOneShot::arm(qint64(wait) * 1000, [action] {
        retireFiredTimer();
        if (action == Action::setupQuotes)
            setupQuotes();
        else
            playARandomQuote();
    }, scheduler());
}

void QuotesController::playARandomQuote()
{
    const auto [text, author] = randomQuote();
    Speaker &voice = speaker();
    // A voice still talking (an alarm, a preview) keeps the floor: this
    // hour's quote is dropped.
    if (!voice.isSpeaking()) {
        // The log says when the quote was spoken, as it says when each alarm rang.
        qInfo().noquote() << "The hourly quote is spoken at"
                          << Clock::current().nowLocal().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        voice.setText(text);
        voice.setVoice(QStringLiteral("Alex"));
        voice.play();
        if (UserDefaults::standard().boolForKey(QStringLiteral("AplicationDeliverNotificationsWithQuoteText")))
            deliverQuoteNotification(author, text);
    }
    setupQuotes();
}
