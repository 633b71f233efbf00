#include "FakeKeyClock.h"
#include "KeyboardSteps.h"
#include "TestMain.h"

#include "../../platform/FakeSpeech.h"
#include "../AlarmsFixture.h"
#include "ButtonEvents.h"
#include "PaintedTexts.h"
#include "RingingFakes.h"
#include "alarms/pictures/AlarmPictureCache.h"
#include "alarms/ringing/RingBellAnimation.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/ringing/RingingPictureView.h"
#include "alarms/sound/Ringtones.h"
#include "ui/UnseenKeyGuard.h"
#include "ui/buttons/LightButton.h"

#include <QApplication>
#include <QFile>
#include <QScopeGuard>
#include <QLabel>
#include <QRegularExpression>

namespace tst_RingingAlarmWindow {

using button_events::click;

namespace {

// Fake time, players and speech around a stored alarm; the ringtone files
// are empty (the players are fakes).
struct RingWorld
{
    RingWorld()
    {
        for (const QString &name : Ringtones::names()) {
            QFile f(QDir(dir.path()).filePath(Ringtones::fileNameFor(name)));
            f.open(QIODevice::WriteOnly);
        }
        Ringtones::setSearchFolder(dir.path());
    }
    ~RingWorld()
    {
        Ringtones::setSearchFolder(QString());
        speaker().setDelegate(nullptr);
    }

    AlarmObject stored(const QString &description, bool closeAfterStop, const QString &image = {}, int minute = 5,
                       const QString &name = QStringLiteral("Wake up"))
    {
        AlarmObject a = AlarmsFixture::alarm(name, 7, minute);
        a.imageName = image;
        a.soundType = 0;
        a.soundName = Ringtones::names().value(0);
        a.volume = 50;
        a.descriptionMessage = description;
        a.closeWindowAfterStop = closeAfterStop;
        return alarms.add(a);
    }

    QTemporaryDir dir;
    AlarmsFixture alarms;
    RingClock clock;
    FakePlayers players{clock};
    FakeSpeech speech;
};

// Shown as RunningAlarms shows it; it deletes itself with its ringing.
RingingAlarmWindow *present(RingingAlarm *ringing)
{
    auto *window = new RingingAlarmWindow(ringing);
    window->show();
    return window;
}

} // namespace

class TestRingingAlarmWindow : public QObject
{
    Q_OBJECT

private slots:
    // The window shows the alarm's name, its 24-hour time and either its
    // description or the ringing bell; the drawn clock stands for a picture
    // that is not shipped.
    void fillsFromTheAlarm_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("bell");
        QTest::newRow("no description rings the bell") << QString() << true;
        QTest::newRow("description hides the bell") << QStringLiteral("Take the pills") << false;
    }
    void fillsFromTheAlarm()
    {
        QFETCH(QString, description);
        QFETCH(bool, bell);
        RingWorld w;
        RingingAlarm ringing(w.stored(description, false));
        ringing.runAlarm();
        RingingAlarmWindow *window = present(&ringing);
        QCOMPARE(window->nameText(), QStringLiteral("Wake up"));
        QCOMPARE(window->timeText(), QStringLiteral("07:05"));
        QCOMPARE(window->descriptionText(), description);
        QCOMPARE(window->bellAnimation()->isVisible(), bell);
        QCOMPARE(window->bellAnimation()->isTicking(), bell);
        QVERIFY(window->pictureView()->isDrawnClock());
        QCOMPARE(window->pictureView()->cornerRadius(), 0.0);
        QCOMPARE(window->stopButton()->title(), QStringLiteral("Stop"));
    }

    // What the window shows of an alarm it cannot show as typed: a nameless
    // one under the name the editor gave it, in the panel and the title;
    // a description with a word longer than its column, or more lines than
    // its room, whole within the column or ending in "…" with the whole in
    // its tool tip (the window is the one place it shows).
    void showsWhatItCannotShowAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<bool>("shortened");
        const QString word = QStringLiteral("Pneumonoultramicroscopicsilicovolcanoconiosis");
        QTest::newRow("nameless") << QString() << QStringLiteral("Take the pills") << QStringLiteral("My alarm") << false;
        QTest::newRow("a word longer than the column")
            << QStringLiteral("Check") << word + QStringLiteral(" check") << QStringLiteral("Check") << false;
        QTest::newRow("more lines than the room")
            << QStringLiteral("Check") << QStringList(12, word).join(QLatin1Char(' ')) << QStringLiteral("Check") << true;
    }
    void showsWhatItCannotShowAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, shownName);
        QFETCH(bool, shortened);
        RingWorld w;
        RingingAlarm ringing(w.stored(description, false, {}, 5, name));
        ringing.runAlarm();
        RingingAlarmWindow *window = present(&ringing);
        QCOMPARE(window->nameText(), shownName);
        QCOMPARE(window->windowTitle(), shownName);
        QLabel *label = window->description();
        const tempelo_test::PaintedTexts painted = tempelo_test::PaintedTexts::of(label);
        QString shown;
        for (const tempelo_test::PaintedTexts::Text &t : painted.texts) {
            shown += t.text;
            QVERIFY2(QRectF(label->rect()).adjusted(-1, -1, 1, 1).contains(t.ink),
                     qPrintable(QStringLiteral("\"%1\" runs past the column").arg(t.text)));
        }
        const auto letters = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
        if (shortened) {
            QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
            QVERIFY(letters(description).startsWith(letters(shown).chopped(1)));
            QCOMPARE(label->toolTip(), description);
        } else {
            QCOMPARE(letters(shown), letters(description));
            QVERIFY(label->toolTip().isEmpty());
        }
    }

    // Alarms ringing at once share their picture, read and scaled once, and
    // their drawn clock when they ring at one time: two hundred windows do
    // not hold two hundred copies. A shipped picture has the bordered round
    // corners; a clock at another time is drawn apart.
    void windowsShareTheirPictures_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("otherMinute");
        QTest::addColumn<bool>("shared");
        QTest::newRow("shipped picture") << QStringLiteral("alarm3") << 6 << true;
        QTest::newRow("drawn clock, same time") << QString() << 5 << true;
        QTest::newRow("drawn clock, another time") << QString() << 6 << false;
    }
    void windowsShareTheirPictures()
    {
        QFETCH(QString, image);
        QFETCH(int, otherMinute);
        QFETCH(bool, shared);
        RingWorld w;
        const int decodes = AlarmPictureCache::decodeCount();
        RingingAlarm first(w.stored(QString(), false, image, 5));
        RingingAlarm second(w.stored(QString(), false, image, otherMinute));
        first.runAlarm();
        second.runAlarm();
        RingingAlarmWindow *a = present(&first);
        RingingAlarmWindow *b = present(&second);
        // Read off the interface thread; its border shows meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(!a->pictureView()->isWaitingForPicture() && !b->pictureView()->isWaitingForPicture(),
                                 20000);
        const QImage one = a->pictureView()->shownImage();
        const QImage two = b->pictureView()->shownImage();
        QVERIFY(!one.isNull());
        QCOMPARE(a->pictureView()->isDrawnClock(), image.isEmpty());
        QCOMPARE(a->pictureView()->cornerRadius(), image.isEmpty() ? 0.0 : 37.0);
        QCOMPARE(one.constBits() == two.constBits(), shared);
        QCOMPARE(AlarmPictureCache::decodeCount() - decodes, image.isEmpty() ? 0 : 1);
        // Scaled to the view, not kept at the file's size.
        QVERIFY(one.width() <= 106 * a->devicePixelRatioF() + 1);
    }

    // Stop silences the alarm and turns the button into Close; with
    // closeWindowAfterStop it counts "Close (10)" twice, then 9 … 1, and the
    // window goes at t + 11. A press of Close closes at once. Snooze hides the
    // window and brings it back ten minutes later; the window goes with its
    // ringing.
    void buttonsDriveTheRinging()
    {
        RingWorld w;
        auto *ringing = new RingingAlarm(w.stored(QString(), true));
        ringing->runAlarm();
        QPointer<RingingAlarmWindow> window = present(ringing);
        QVERIFY(ringing->isSoundPlaying());

        click(window->snoozeButton());
        QVERIFY(!window->isVisible());
        QVERIFY(!window->bellAnimation()->isTicking());
        QVERIFY(!ringing->isSoundPlaying());
        w.clock.advance(600 * 1000);
        QVERIFY(window->isVisible());
        QVERIFY(window->bellAnimation()->isTicking());
        QVERIFY(ringing->isSoundPlaying());

        click(window->stopButton());
        QVERIFY(!ringing->isSoundPlaying());
        QStringList titles{window->stopButton()->title()};
        for (int s = 1; s <= 11; ++s) {
            w.clock.advance(1000);
            if (window->isVisible())
                titles << window->stopButton()->title();
        }
        QStringList expected{QStringLiteral("Close (10)"), QStringLiteral("Close (10)")};
        for (int n = 9; n >= 1; --n)
            expected << QStringLiteral("Close (%1)").arg(n);
        QCOMPARE(titles, expected);
        QVERIFY(!window->isVisible());
        QVERIFY(ringing->isClosed());

        delete ringing;
        QTRY_VERIFY(window.isNull());
    }

    // The window comes with the keyboard and no button focused: what the
    // user goes on typing, a Tab and a Space among it, neither snoozes nor
    // stops the alarm. Once it could be seen, Tab reaches Snooze, then
    // Stop, and Space presses the one focused. Back after a snooze, it
    // starts so again: the Space that snoozed does not snooze it twice.
    void keysTypedAsItCameActOnNothing()
    {
        RingWorld w;
        auto *ringing = new RingingAlarm(w.stored(QString(), false));
        ringing->runAlarm();
        auto *window = new RingingAlarmWindow(ringing);
        const auto end = qScopeGuard([ringing] { delete ringing; });
        const auto type = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        const auto typeSentence = [&] {
            for (Qt::Key key : {Qt::Key_O, Qt::Key_K, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return})
                type(key);
        };
        // One stream however long the typing takes on a loaded machine,
        // ended here by a pause.
        tempelo_test::FakeKeyClock keys;
        tempelo_test::showActive(window);
        QCOMPARE(QApplication::focusWidget(), window);
        typeSentence();
        QVERIFY(window->isVisible());
        QVERIFY(ringing->isSoundPlaying());

        keys.pause();
        QVERIFY(window->takesKeys());
        type(Qt::Key_Space);
        QVERIFY(window->isVisible());
        type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->snoozeButton());
        type(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->stopButton());
        type(Qt::Key_Backtab);
        type(Qt::Key_Space);
        QVERIFY(!window->isVisible());
        QVERIFY(!ringing->isSoundPlaying());

        // Meanwhile the user works in another window.
        QWidget other;
        other.setGeometry(600, 100, 200, 100);
        tempelo_test::showActive(&other);
        w.clock.advance(600 * 1000);
        QVERIFY(window->isVisible());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), window);
        typeSentence();
        QVERIFY(window->isVisible());
        QVERIFY(ringing->isSoundPlaying());
    }

    void closePressDuringCountdownClosesAtOnce()
    {
        RingWorld w;
        RingingAlarm ringing(w.stored(QStringLiteral("Meeting"), true));
        ringing.runAlarm();
        RingingAlarmWindow *window = present(&ringing);
        click(window->stopButton());
        w.clock.advance(3000);
        QVERIFY(window->stopButton()->title().startsWith(QLatin1String("Close (")));
        click(window->stopButton());
        QVERIFY(ringing.isClosed());
        QVERIFY(!window->isVisible());
        QCOMPARE(ringing.activeTimerCount(), 0);
    }
};

TEMPELO_TEST_MAIN(TestRingingAlarmWindow)

} // namespace tst_RingingAlarmWindow

#include "tst_RingingAlarmWindow.moc"
