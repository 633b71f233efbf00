/*
 * Takes the break settings page from an unused store through the wizard to the four sections,
 * checking the stored options on the way and saving a picture of each stage. `initTestCase()` lays
 * out a small set of desktop entries for the wizard's application list and gives the test its own
 * store. The sections come second because the page's controls stay hidden until the wizard is
 * finished. Pictures pass through `settled()`, so that none is saved halfway through a slide or
 * fade.
 */
#include "FakeOneShots.h"
#include "TestMain.h"
#include "X11Process.h"

#include "breaktime/BreakTimeGradientsController.h"
#include "breaktime/BreakTimeMechanism.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/settings/BreakTimeController.h"
#include "breaktime/settings/BreakTimeMenuView.h"
#include "breaktime/settings/BreakTimeStepByStepSettingsController.h"
#include "core/LaunchDefaults.h"
#include "platform/UserDefaults.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/controls/text/UnifiedTextField.h"
#include "ui/controls/views/Carousel.h"

#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

namespace xtst_BreakSettings {

// The break settings page on a real X server, as a new user meets it: the
// wizard step by step, then every section (saved as screenshots beside the
// build).
class TestBreakSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_apps;

    // Creates the folder if it is not there yet; a picture of the same name from an earlier run is
    // overwritten.
    static QString shot(const QString &name)
    {
        const QString folder = QStringLiteral(TEMPELO_BIN_DIR "/../screenshots");
        QDir().mkpath(folder);
        return folder + QLatin1Char('/') + name + QStringLiteral(".png");
    }

    // What `draw` gives once two drawings in a row are alike: the slide or
    // fade the last step started has come to rest.
    static QImage settled(const std::function<QImage()> &draw)
    {
        // Both start as null images, so the first drawing cannot match and at least two are made.
        // If the wait runs out, the latest drawing is returned even if it is still moving; the
        // test does not fail for that.
        QImage last, now;
        tempelo_test::waitUntil(
            [&] {
                now = draw();
                const bool alike = now == last;
                last = now;
                return alike;
            },
            tempelo_test::stretched(10000));
        return now;
    }

    void writeEntry(const QString &file, const QByteArray &name)
    {
        // The folder must exist already, as opening a file does not create it. A failed QVERIFY
        // here leaves only this helper: the test is marked failed, but the caller runs on.
        QFile f(m_apps.filePath(QStringLiteral("applications/") + file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true\n");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(m_apps.filePath(QStringLiteral("applications"))));
        writeEntry(QStringLiteral("org.example.Editor.desktop"), "Editor");
        writeEntry(QStringLiteral("org.example.Player.desktop"), "Player");
        writeEntry(QStringLiteral("terminal.desktop"), "Terminal");
        // Replaces the search path instead of adding to it, which keeps the machine's shared
        // applications out of the wizard's list. It has to be set before the page is built.
        qputenv("XDG_DATA_DIRS", m_apps.path().toUtf8());
        UserDefaults::resetStandard(tempelo_test::homeDir() + QStringLiteral("/settings.json"));
        registerDefaultSettings();
    }

    void wizardThenSections()
    {
        // Takes over the break cycle's timers, so that finishing the wizard cannot open a real
        // break during the test.
        FakeOneShots timers(&BreakTimeMechanism::setScheduler);
        BreakTimeController page;
        page.resize(820, 620);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The wizard does not have to be there as soon as the page is exposed, so its arrival is
        // waited for.
        QTRY_VERIFY(page.stepByStepController());
        auto *wizard = qobject_cast<BreakTimeStepByStepSettingsController *>(page.stepByStepController());
        QVERIFY(wizard);
        QVERIFY(!page.viewWithControls()->isVisible());

        for (int step = 0; step < BreakTimeStepByStepSettingsController::stepCount; ++step) {
            QTRY_COMPARE(wizard->stepTabView()->currentIndex(), step);
            // In from the right edge first.
            QTRY_COMPARE_WITH_TIMEOUT(wizard->pos(), QPoint(0, 0), tempelo_test::stretched(5000));
            const QImage picture = settled([&page] { return page.grab().toImage(); });
            QVERIFY(picture.save(shot(QStringLiteral("break-wizard-step%1").arg(step))));
            if (step == 3) {
                // The list offers the fixture's applications, Terminal left out.
                QCOMPARE(wizard->allUserApps().size(), 2);
                QCOMPARE(wizard->allUserApps().at(0).appName, QStringLiteral("Editor"));
            }
            // A step without a next button gives null and is not clicked. That suits the last
            // step, which the start button finishes below; on an earlier one the next round's
            // index check would fail.
            if (LightButtonStandard *next = wizard->nextButton(step))
                QTest::mouseClick(next, Qt::LeftButton);
        }
        // The wizard is deleted some time after the click. The QPointer turns null at that moment,
        // where a plain pointer would dangle.
        QPointer<QWidget> gone = wizard;
        QTest::mouseClick(wizard->startUsingBreaktimeButton(), Qt::LeftButton);
        QTRY_VERIFY(!gone);
        QVERIFY(page.viewWithControls()->isVisible());
        UserDefaults &store = UserDefaults::standard();
        // Nothing was changed in the wizard, so these are the values it stores when simply clicked
        // through. The key below is spelled "Lenght" in the store and has to be matched letter for
        // letter.
        QCOMPARE(store.integerForKey(QStringLiteral("BTTimeBetweenBreaks")), 54);
        QCOMPARE(store.integerForKey(QStringLiteral("BTLenghtOfBreak")), 2);
        QCOMPARE(store.stringForKey(QStringLiteral("BTActiveDays")), QStringLiteral("Mo|Tu|We|Th|Fr"));
        QVERIFY(store.boolForKey(QStringLiteral("BTUserDidConfiguredBreakTime")));
        QCOMPARE(page.lenghtOfBreakMinutesLabel()->text(), QStringLiteral("minutes"));

        const QStringList names{QStringLiteral("general"), QStringLiteral("schedule"), QStringLiteral("appearance"),
                                QStringLiteral("exceptions")};
        for (int section = 0; section < names.size(); ++section) {
            page.verticalMenu()->selectRow(section);
            QCOMPARE(page.optionsTabView()->currentIndex(), section);
            if (section == 2) {
                BreakTimeGradientsController *gradients = page.gradientsController();
                // Scrolling alone chooses the background: no click follows, yet the option must
                // become 20. The name label may lag behind, hence the wait.
                gradients->carousel()->scrollToItemAtIndex(20, false);
                QTRY_COMPARE(gradients->currentSelectionTextField()->text(), QStringLiteral("Mantle"));
                QCOMPARE(BreakTimeOptions::currentBackground, 20);
            }
            // On the preferences window's main area, which the page stands on.
            const QImage picture = settled([&page] {
                // The page is rendered without its own background, so the fill shows wherever the
                // children draw nothing.
                QImage drawn(page.size(), QImage::Format_ARGB32);
                drawn.fill(QColor(14, 17, 23));
                page.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
                return drawn;
            });
            QVERIFY(picture.save(shot(QStringLiteral("break-settings-") + names.at(section))));
        }
    }
};

TEMPELO_TEST_MAIN(TestBreakSettings)

} // namespace xtst_BreakSettings

#include "xtst_BreakSettings.moc"
