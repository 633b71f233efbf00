#include "TestMain.h"

#include "../alarms/AlarmsFixture.h"
#include "../alarms/ringing/RingingFakes.h"
#include "FakeSoundOutput.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/editor/CustomAlarmTextField.h"
#include "alarms/editor/FirstAlarmView.h"
#include "alarms/ringing/RingingAlarm.h"
#include "alarms/ringing/RingingAlarmWindow.h"
#include "alarms/ringing/RunningAlarms.h"
#include "app/AlarmsServices.h"
#include "core/Globals.h"
#include "ui/windows/Storyboard.h"

#include <QPointer>

namespace tst_AlarmsServices {

namespace {

const QString ringingScene = QStringLiteral("ringingAlarmWindow");
const QString editorScene = QStringLiteral("alarmEditor");

// A ringing that sounds nothing: fake timers, players and system output.
// What still rings when a case ends stops before its fakes go.
struct QuietRinging
{
    ~QuietRinging()
    {
        RunningAlarms::stopAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    RingClock clock;
    FakePlayers players{clock};
    FakeSoundOutput output{SystemVolumeManager::OutputState{false, 0.5f}};
};

QList<RingingAlarmWindow *> shownRingingWindows()
{
    QList<RingingAlarmWindow *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<RingingAlarmWindow *>(widget); window && window->isVisible())
            shown << window;
    return shown;
}

} // namespace

// The program opens the ringing window and the alarm editor through their
// storyboard scenes, with what each is for, so the scene that every walk over
// the storyboard looks at is the window the user gets.
class TestAlarmsServices : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each case may replace a scene; the program's own come back.
        installAlarmsServices();
        isEditingAlarm = false;
        editingAlarmUuid.clear();
    }
    void cleanup()
    {
        RunningAlarms::stopAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (alarmEditorWindowController)
            delete alarmEditorWindowController.data();
    }

    // A fired alarm's window is what the scene makes for that ringing: a
    // scene put in its place is what shows, and goes with the ringing.
    void firedAlarmShowsWhatItsSceneMakes()
    {
        AlarmsFixture alarms;
        QuietRinging quiet;
        QList<QObject *> subjects;
        QPointer<QWidget> made;
        Storyboard::registerScene(ringingScene, [&](const Storyboard::Input &input) -> QWidget * {
            subjects << input.subject;
            made = new QWidget;
            return made.data();
        });
        RunningAlarms::ring(AlarmsFixture::alarm(QStringLiteral("Tea"), 7, 0));
        QCOMPARE(RunningAlarms::running().size(), 1);
        QCOMPARE(subjects, QList<QObject *>{RunningAlarms::running().first()});
        QVERIFY(made);
        QVERIFY(made->isVisible());
        RunningAlarms::stopAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!made);
    }

    // The program's own scene shows the ringing it is opened for, one window
    // each when several ring; opened for none, it shows a sample and nothing
    // rings.
    void ringingSceneShowsItsRinging()
    {
        AlarmsFixture alarms;
        QuietRinging quiet;
        RunningAlarms::ring(AlarmsFixture::alarm(QStringLiteral("Tea"), 7, 0));
        RunningAlarms::ring(AlarmsFixture::alarm(QStringLiteral("Walk"), 8, 30));
        const QList<RingingAlarmWindow *> shown = shownRingingWindows();
        QCOMPARE(shown.size(), 2);
        QStringList names;
        for (RingingAlarmWindow *window : shown) {
            QVERIFY(RunningAlarms::running().contains(window->ringing()));
            names << window->nameText();
        }
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("Tea"), QStringLiteral("Walk")}));
        RunningAlarms::stopAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        std::unique_ptr<QWidget> sample(Storyboard::instantiate(ringingScene));
        auto *window = qobject_cast<RingingAlarmWindow *>(sample.get());
        QVERIFY(window);
        QVERIFY(window->ringing());
        QVERIFY(!window->ringing()->isSounding());
        QVERIFY(RunningAlarms::running().isEmpty());
    }

    // Add or Edit on the alarm list opens the editor through its scene, owned
    // by the preferences window; a second press brings the same editor.
    void editorOpensThroughItsScene()
    {
        QWidget preferences;
        QList<QWidget *> owners;
        Storyboard::registerScene(editorScene, [&owners](const Storyboard::Input &input) {
            owners << input.owner;
            return new AlarmWindowController(input.owner);
        });
        QPointer<AlarmWindowController> editor = AlarmWindowController::open(&preferences);
        QVERIFY(editor);
        QCOMPARE(owners, QList<QWidget *>{&preferences});
        QCOMPARE(editor->parentWidget(), &preferences);
        QVERIFY(editor->isVisible());
        QCOMPARE(AlarmWindowController::open(&preferences), editor.data());
        QCOMPARE(owners.size(), 1);
    }

    // The program's scene opens the alarm being edited (it once made every
    // editor a new alarm's, so Edit opened a blank one), and a new one after
    // Add.
    void editorSceneOpensTheAlarmAsked_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("name");
        QTest::newRow("edit") << true << QStringLiteral("Tea");
        QTest::newRow("add") << false << QString();
    }
    void editorSceneOpensTheAlarmAsked()
    {
        QFETCH(bool, editing);
        QFETCH(QString, name);
        AlarmsFixture alarms;
        alarms.add(AlarmsFixture::alarm(QStringLiteral("Tea"), 7, 45));
        QCOMPARE(allAlarms.size(), 1);
        isEditingAlarm = editing;
        editingAlarmUuid = editing ? allAlarms.first().uuid : QString();
        QWidget preferences;
        QPointer<AlarmWindowController> editor =
            qobject_cast<AlarmWindowController *>(Storyboard::instantiate(editorScene, {&preferences, nullptr}));
        QVERIFY(editor);
        QCOMPARE(isEditingAlarm, editing);
        QCOMPARE(editor->parentWidget(), &preferences);
        editor->show();
        QTRY_COMPARE(editor->view1()->alarmNameTextField()->text(), name);
        if (editing) {
            // The dials take the stored time once the window is up.
            QTRY_COMPARE(editor->alarmHour(), 7);
            QTRY_COMPARE(editor->alarmMinute(), 45);
        }
    }
};

TEMPELO_TEST_MAIN(TestAlarmsServices)

} // namespace tst_AlarmsServices

#include "tst_AlarmsServices.moc"
