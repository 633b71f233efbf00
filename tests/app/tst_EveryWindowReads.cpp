#include "TestMain.h"
#include "DesktopApplications.h"
#include "ThemeResource.h"
#include "WindowReadability.h"

#include "alarms/AlarmsController.h"
#include "app/Application.h"
#include "app/MainStoryboard.h"
#include "core/Globals.h"
#include "platform/UserDefaults.h"
#include "preferences/onboarding/WhatsNewController.h"
#include "ui/theme/Ink.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/windows/ScreenFittingArea.h"
#include "ui/windows/Storyboard.h"
#include "worldclock/ClockInfo.h"

#include <QStackedWidget>

#include <memory>

namespace tst_EveryWindowReads {

using namespace tempelo_test;

namespace {

// Every stack of pages in a scene, so each page is measured.
QList<QStackedWidget *> stacksOf(QWidget *scene)
{
    QList<QStackedWidget *> stacks = scene->findChildren<QStackedWidget *>();
    if (auto *own = qobject_cast<QStackedWidget *>(scene))
        stacks.prepend(own);
    return stacks;
}

// Two alarms, one switched on and one off, so both kinds of row show; the
// editor opens for a new one.
void fillAlarms()
{
    allAlarms.clear();
    isEditingAlarm = false;
    for (const bool on : {true, false}) {
        AlarmObject alarm;
        alarm.uuid = on ? QStringLiteral("11111111-1111-1111-1111-111111111111")
                        : QStringLiteral("22222222-2222-2222-2222-222222222222");
        alarm.name = on ? QStringLiteral("Wake up") : QStringLiteral("Tea");
        alarm.isEnabled = on;
        allAlarms.append(alarm);
    }
}

} // namespace

// Every scene the program opens through its storyboard, in each interface
// style, at the scale the test runs at (the suite runs it at 1× and 2×):
// each text reads at 4.5 : 1 and each mark at 3 : 1 on what lies beneath it,
// on every page of every stack in it. A scene put into the storyboard is
// measured from then on without a word here. The log gives the lowest
// contrast of each scene and where it lies.
class TestEveryWindowReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tempelo_test::useOwnApplications();
        initThemeResource();
        Application::installServices();
        QVERIFY(MainStoryboard::hasScene(QStringLiteral("preferencesWindow")));
        QVERIFY(loadInterfaceThemes().contains(QStringLiteral("Midnight")));
    }

    void cleanup()
    {
        InterfaceColors::restoreDefaults();
        allAlarms.clear();
    }

    void everySceneReads_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("scene");
        const QStringList scenes = Storyboard::identifiers();
        // The storyboard holds at least the windows outside the preferences
        // window that were once missed.
        for (const char *needed :
             {"statusAlarms", "worldClockStatusItem", "whatsNew", "ringingAlarmWindow", "breakTimeWizard", "alarmEditor"})
            if (!scenes.contains(QLatin1String(needed)))
                qFatal("the storyboard lacks %s", needed);
        for (const char *style : {"Daylight", "Default", "Midnight"})
            for (const QString &scene : scenes) {
                // A clock face draws in its theme's colours, not the style's.
                if (MainStoryboard::isClockFace(scene))
                    continue;
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(style), scene)))
                    << QString::fromLatin1(style) << scene;
            }
    }
    void everySceneReads()
    {
        QFETCH(QString, style);
        QFETCH(QString, scene);
        UserDefaults::standard().setString(QString::fromLatin1(interfaceStyleDefaultsKey), style);
        QVERIFY(applySelectedInterfaceTheme());
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        fillAlarms();

        std::unique_ptr<QWidget> made(MainStoryboard::instantiate(scene));
        QVERIFY(made);
        QWidget *content = made.get();
        std::unique_ptr<QWidget> host;
        if (content->windowTitle().isEmpty()) {
            // Without a title of its own, a popover's content or a page of
            // another window: shown on the ground it names.
            // At the size it asks for, as a popover gives it.
            content->resize(content->size().expandedTo(content->sizeHint()).expandedTo(QSize(320, 240)));
            content->show();
            host = hostOn(Ink::groundUnder(content), content->size());
            content->setParent(host.get());
            content->move(0, 0);
            made.release();
        }
        QWidget *window = host ? host.get() : content;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // This screen (800 × 800, 400 × 400 at 2×) is narrower than the
        // preferences window, which scrolls on it: its texts are measured
        // whole, as a screen with room shows them (xtst_ScreenReads reads
        // the small screens).
        if (auto *fitting = window->findChild<ScreenFittingArea *>())
            window->setFixedSize(fitting->designSize());
        atRest(window);

        Findings found;
        measureAll(window, content, found, stacksOf(content), true);
        qInfo("%s, %s (%.0f×): lowest %.2f : 1 (%s)", qPrintable(style), qPrintable(scene),
              window->devicePixelRatioF(), found.lowest, qPrintable(found.lowestAt));
        QVERIFY2(found.faults.isEmpty(), qPrintable(found.faults.join(QStringLiteral("; "))));
    }

    // The welcome's last page, reached by its own Next, where "Get started"
    // shows: the button's white reads on its orange, and the page dots on
    // the panel.
    void welcomeToTheLastPageReads_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void welcomeToTheLastPageReads()
    {
        QFETCH(QString, style);
        UserDefaults::standard().setString(QString::fromLatin1(interfaceStyleDefaultsKey), style);
        QVERIFY(applySelectedInterfaceTheme());
        std::unique_ptr<QWidget> made(MainStoryboard::instantiate(QStringLiteral("whatsNew")));
        auto *welcome = qobject_cast<WhatsNewController *>(made.get());
        QVERIFY(welcome);
        welcome->show();
        QVERIFY(QTest::qWaitForWindowExposed(welcome));
        for (int i = 0; i < 10 && !FocusMark::isSeen(welcome->getStartedButton()); ++i) {
            QVERIFY(FocusMark::isSeen(welcome->nextButton()));
            welcome->nextButton()->click();
            atRest(welcome);
        }
        QVERIFY(FocusMark::isSeen(welcome->getStartedButton()));
        Findings found;
        measureAll(welcome, welcome, found, {}, true);
        qInfo("%s, welcome's last page (%.0f×): lowest %.2f : 1 (%s)", qPrintable(style), welcome->devicePixelRatioF(),
              found.lowest, qPrintable(found.lowestAt));
        QVERIFY2(found.faults.isEmpty(), qPrintable(found.faults.join(QStringLiteral("; "))));
    }

    // A switch of the style while a window is open repaints it in the new
    // inks: the tray's alarm list, made in the light style, reads at once in
    // the dark one.
    void openWindowFollowsASwitchOfStyle()
    {
        fillAlarms();
        UserDefaults::standard().setString(QString::fromLatin1(interfaceStyleDefaultsKey), QStringLiteral("Daylight"));
        QVERIFY(applySelectedInterfaceTheme());
        std::unique_ptr<QWidget> content(MainStoryboard::instantiate(QStringLiteral("statusAlarms")));
        QVERIFY(content);
        content->resize(300, 200);
        content->show();
        QVERIFY(QTest::qWaitForWindowExposed(content.get()));
        UserDefaults::standard().setString(QString::fromLatin1(interfaceStyleDefaultsKey), QStringLiteral("Midnight"));
        QVERIFY(applySelectedInterfaceTheme());
        QCoreApplication::processEvents();
        auto host = hostOn(InterfaceColors::worldClockPopoverBackgroundColor(), content->size());
        content->setParent(host.get());
        content->move(0, 0);
        content->show();
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        Findings found;
        measureTexts(host.get(), host->grab().toImage(), content.get(), found);
        QVERIFY2(found.faults.isEmpty(), qPrintable(found.faults.join(QStringLiteral("; "))));
        content.release();
    }
};

TEMPELO_TEST_MAIN(TestEveryWindowReads)

} // namespace tst_EveryWindowReads

#include "tst_EveryWindowReads.moc"
