/*
 * Plays through the hourly quote cycle without waiting. setupQuotes() looks at the settings and
 * the clock, arms a timer for the next full hour and notes which action it will run; when fired,
 * that action speaks a quote or stays silent, and then arms the next timer. Tests set the fake
 * clock, create the fake timers before calling setupQuotes(), and use fireLast() to make the hour
 * strike. Settings sit in the shared standard store, whose stored values init() removes before
 * each test row. The last tests cover reading the quotes file and the built-in table.
 */
#include "FakeQuoteTimers.h"
#include "TestMain.h"
#include "../platform/FakeSpeech.h"

#include "core/LaunchDefaults.h"
#include "core/QuotesController.h"
#include "core/QuotesTable.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "platform/UserNotifications.h"

namespace tst_QuotesController {

namespace {

using Action = QuotesController::Action;

// Starts from the full 24-hour table and writes it back whole, since a stored map replaces the
// default one and is not merged with it. This marks hours only; whether they are obeyed depends on
// the separate QuietHoursState setting.
void setQuietHours(const QList<int> &hours)
{
    QVariantMap state = defaultQuietTimesState();
    for (int h : hours)
        state.insert(QString::number(h), true);
    UserDefaults::standard().setObject(QStringLiteral("QuietTimesState"), state);
}

} // namespace

class TestQuotesController : public QObject
{
    Q_OBJECT

    FakeClock m_clock;
    // Each notification adds two entries, its title and then its text.
    QStringList m_notified;

private slots:
    void initTestCase()
    {
        // The store has to be replaced before the defaults are registered, or they would go to the
        // old one.
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/quotes.json"));
        registerDefaultSettings();
        Clock::setCurrent(&m_clock);
        UserNotifications::setSender([this](const QString &title, const QString &text) {
            m_notified << title << text;
            return true;
        });
    }
    void cleanupTestCase()
    {
        // The clock pointer and the sender both refer to this object, so they are withdrawn before
        // it goes away.
        Clock::setCurrent(nullptr);
        UserNotifications::setSender({});
    }
    void init()
    {
        // Takes away stored values only. The defaults are registered just once, in initTestCase(),
        // and have to outlast this call.
        UserDefaults::standard().removePersistentDomain();
        m_notified.clear();
    }

    void waitRunsToTheNextFullHour_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<int>("seconds");
        // From 10:20:30 to 11:00:00 is 39 minutes and 30 seconds, or 2370 seconds.
        QTest::newRow("10:20:30") << QTime(10, 20, 30) << 2370;
        // On the hour itself the wait is a full 3600 seconds, not 0. A timer that rearms as the
        // hour strikes would otherwise fire again at once.
        QTest::newRow("on the hour") << QTime(10, 0, 0) << 3600;
        QTest::newRow("last second") << QTime(10, 59, 59) << 1;
        QTest::newRow("last second of the day") << QTime(23, 59, 59) << 1;
    }
    void waitRunsToTheNextFullHour()
    {
        QFETCH(QTime, now);
        QFETCH(int, seconds);
        m_clock.setWall(QDateTime(QDate(2024, 3, 5), now));
        QCOMPARE(QuotesController::timeUntilNextExactlyHour(), seconds);
    }

    // What the timer armed at 'now' does at the next full hour.
    void nextHourRule_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<bool>("quotes");
        QTest::addColumn<bool>("quietHours");
        QTest::addColumn<QList<int>>("quiet");
        QTest::addColumn<int>("action");
        const int none = int(Action::none), skip = int(Action::setupQuotes), play = int(Action::playARandomQuote);
        const QTime ten(10, 20, 30);
        QTest::newRow("quotes off") << ten << false << true << QList<int>{11} << none;
        QTest::newRow("plays") << ten << true << false << QList<int>{} << play;
        // The hour that counts is the one in which the timer will fire. Armed at 10:20, it checks
        // hour 11; the next row shows that a quiet hour 10 makes no difference.
        QTest::newRow("next hour quiet") << ten << true << true << QList<int>{11} << skip;
        QTest::newRow("this hour quiet, next not") << ten << true << true << QList<int>{10} << play;
        QTest::newRow("quiet table unused while off") << ten << true << false << QList<int>{11} << play;
        // The hour after 23 wraps round to 0, so it is looked up under "0" and not "24".
        QTest::newRow("hour 23 looks at 0") << QTime(23, 5) << true << true << QList<int>{0} << skip;
    }
    void nextHourRule()
    {
        QFETCH(QTime, now);
        QFETCH(bool, quotes);
        QFETCH(bool, quietHours);
        QFETCH(QList<int>, quiet);
        QFETCH(int, action);
        FakeQuoteTimers timers;
        m_clock.setWall(QDateTime(QDate(2024, 3, 5), now));
        UserDefaults &defaults = UserDefaults::standard();
        defaults.setBool(QStringLiteral("ApplicationEnableQuotes"), quotes);
        defaults.setBool(QStringLiteral("QuietHoursState"), quietHours);
        setQuietHours(quiet);

        QuotesController::setupQuotes();
        QCOMPARE(int(QuotesController::armedAction()), action);
        // With quotes off no timer may be left running; otherwise there is exactly one.
        QCOMPARE(timers.liveCount(), action == int(Action::none) ? 0 : 1);
        if (action != int(Action::none))
            QCOMPARE(timers.armed.back().msec, QuotesController::timeUntilNextExactlyHour() * 1000);
        // Looks up the first quiet hour of the row, which must read true. A row without quiet
        // hours falls back to hour 5, which must read false.
        QCOMPARE(QuotesController::quietTimesState().value(QString::number(quiet.value(0, 5))).toBool(),
                 !quiet.isEmpty());
    }

    // Across a quiet hour nothing is said; the timer walks on to the next hour.
    void quietHourOnlyRearms()
    {
        FakeQuoteTimers timers;
        FakeSpeech speech;
        UserDefaults &defaults = UserDefaults::standard();
        defaults.setBool(QStringLiteral("ApplicationEnableQuotes"), true);
        defaults.setBool(QStringLiteral("QuietHoursState"), true);
        setQuietHours({11});
        m_clock.setWall(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
        QuotesController::setupQuotes();

        // The clock has to move before the timer fires, because the rearming reads it. At 11:00
        // the next hour is 12, which is not quiet, so a quote is planned; at 10:20:30 it would
        // find hour 11 again.
        m_clock.setWall(QDateTime(QDate(2024, 3, 5), QTime(11, 0, 0)));
        QVERIFY(timers.fireLast());
        QVERIFY(speech.spoken.isEmpty());
        QCOMPARE(QuotesController::armedAction(), Action::playARandomQuote);
        QCOMPARE(timers.armed.back().msec, 3600 * 1000);
    }

    void playingSpeaksNotifiesAndRearms_data()
    {
        QTest::addColumn<bool>("notify");
        QTest::addColumn<bool>("busy");
        QTest::newRow("spoken") << false << false;
        QTest::newRow("spoken and notified") << true << false;
        QTest::newRow("speaker busy: dropped") << true << true;
    }
    // Checks one strike of the hour in three settings. A quote that meets a busy speaker is
    // dropped, with neither speech nor notification, yet the next hour is armed in all three
    // cases.
    void playingSpeaksNotifiesAndRearms()
    {
        QFETCH(bool, notify);
        QFETCH(bool, busy);
        FakeQuoteTimers timers;
        FakeSpeech speech;
        UserDefaults &defaults = UserDefaults::standard();
        defaults.setBool(QStringLiteral("ApplicationEnableQuotes"), true);
        defaults.setBool(QStringLiteral("AplicationDeliverNotificationsWithQuoteText"), notify);
        m_clock.setWall(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
        QuotesController::setupQuotes();
        // A different voice is set first, so that finding "Alex" below proves the controller
        // chooses the voice itself.
        speaker().setVoice(QStringLiteral("slt"));
        if (busy) {
            speaker().setText(QStringLiteral("An alarm speaks."));
            speaker().play();
        }
        // Counted after the alarm has started, so in the busy row the alarm's own utterance is
        // already included.
        const qsizetype before = speech.spoken.size();

        m_clock.setWall(QDateTime(QDate(2024, 3, 5), QTime(11, 0, 0)));
        QVERIFY(timers.fireLast());
        QCOMPARE(speech.spoken.size(), before + (busy ? 0 : 1));
        if (!busy) {
            const FakeSpeech::Utterance said = speech.spoken.last();
            QCOMPARE(said.voiceName, QStringLiteral("Alex"));
            // Table entries have the form quote|author. Searching for the spoken text plus the bar
            // finds the entry it came from, and value(0) gives an empty string if there is none.
            const QString entry = quotesTable().filter(said.text + QLatin1Char('|')).value(0);
            QVERIFY2(!entry.isEmpty(), qPrintable(said.text));
            if (notify)
                QCOMPARE(m_notified, (QStringList{QStringLiteral("Author: ") + entry.section(QLatin1Char('|'), 1),
                                                  said.text}));
        }
        if (!notify || busy)
            QVERIFY(m_notified.isEmpty());
        QCOMPARE(QuotesController::armedAction(), Action::playARandomQuote);
        QCOMPARE(timers.armed.back().msec, 3600 * 1000);
        // Ends an utterance still in progress, so that the speaker is not left busy for the next
        // row.
        if (speech.live())
            speech.live()->end(true);
    }

    // A timer armed while quotes were on still fires; it arms nothing after.
    void switchedOffBetweenArmingAndFiring()
    {
        FakeQuoteTimers timers;
        FakeSpeech speech;
        UserDefaults::standard().setBool(QStringLiteral("ApplicationEnableQuotes"), true);
        QuotesController::setupQuotes();
        // The armed timer keeps the action chosen earlier; the changed setting takes effect when
        // the next one is due to be armed. The time of day does not matter here, as no hour is
        // marked quiet.
        UserDefaults::standard().setBool(QStringLiteral("ApplicationEnableQuotes"), false);
        QVERIFY(timers.fireLast());
        QCOMPARE(QuotesController::armedAction(), Action::none);
        if (speech.live())
            speech.live()->end(true);
    }

    // Only lines that split into a quote and an author are kept, once each.
    void quotesFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("plain") << QByteArray("One.|A\nTwo.|B\n") << QStringList{"One.|A", "Two.|B"};
        // In turn: no bar, no text, no author, two bars and an empty line. A line is kept only if
        // one bar separates two parts that are not empty.
        QTest::newRow("damaged lines dropped")
            << QByteArray("no author\n|no text\nempty author|\ntwo|bars|here\n\nGood.|C")
            << QStringList{"Good.|C"};
        // The first line ends in CR LF and the second in LF. They count as equal only if the CR is
        // removed before comparing.
        QTest::newRow("duplicates once") << QByteArray("Same.|A\r\nSame.|A\n") << QStringList{"Same.|A"};
        // The text has no final line break, so this row also shows that the last line is still
        // read.
        QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9 \xe2\x80\x94 ok.|Ren\xc3\xa9")
                               << QStringList{QStringLiteral("Caf\u00e9 \u2014 ok.|Ren\u00e9")};
    }
    void quotesFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quotes.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Closing writes out buffered bytes, which must be on disk before the reader opens the
        // file.
        f.close();
        QCOMPARE(readQuotesFile(path), entries);
        // A file that does not exist gives an empty list.
        QVERIFY(readQuotesFile(dir.filePath(QStringLiteral("absent.txt"))).isEmpty());
    }

    void everyEntryHasTextAndAuthor()
    {
        // The shipped table, not the fallback of a build without resources.
        QVERIFY(quotesTable().size() >= 400);
        for (const QString &entry : quotesTable()) {
            const QStringList parts = entry.split(QLatin1Char('|'));
            // Exactly one bar per entry is what lets other code split a quote from its author
            // without ambiguity.
            QVERIFY2(parts.size() == 2 && !parts[0].isEmpty() && !parts[1].isEmpty(), qPrintable(entry));
        }
        // The draw is random, so a run checks one quote: joined again with the bar, it must be an
        // entry of the table.
        const auto [text, author] = randomQuote();
        QVERIFY(quotesTable().contains(text + QLatin1Char('|') + author));
    }
};

TEMPELO_TEST_MAIN(TestQuotesController)

} // namespace tst_QuotesController

#include "tst_QuotesController.moc"
