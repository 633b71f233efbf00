#include "TestMain.h"
#include "DesktopApplications.h"
#include "KeyboardSteps.h"

#include "alarms/AlarmsController.h"
#include "alarms/editor/AlarmWindowController.h"
#include "alarms/sounds/AlarmCustomSoundTable.h"
#include "breaktime/BreakTimeOptions.h"
#include "breaktime/settings/BreakTimeController.h"
#include "breaktime/settings/BreakTimeStepByStepSettingsController.h"
#include "platform/UserDefaults.h"
#include "preferences/TransparentWindowPreferences.h"
#include "preferences/help/HelpWindow.h"
#include "preferences/imageeditor/ImageEditorController.h"
#include "preferences/onboarding/InfoTipsViewController.h"
#include "preferences/panels/SaveThemeSheet.h"
#include "ui/buttons/AnimatedValue.h"
#include "ui/buttons/LightButton.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/windows/NoticeWindow.h"
#include "ui/windows/SlidingSheet.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/AddNewWorldClockController.h"
#include "worldclock/WorldClockConverterController.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QStackedWidget>

#include <functional>
#include <memory>

namespace tst_InnermostEscape {

// What a row opens in the preferences window: a panel laid over it, or a
// window of its own beside it.
using Opener = std::function<QWidget *(QWidget *preferences)>;

// Each panel laid over the preferences window, opened over it.
void coverRows()
{
    QTest::addColumn<Opener>("open");
    QTest::newRow("save theme sheet") << Opener([](QWidget *p) -> QWidget * {
        return SaveThemeSheet::presentIn(p, new SaveThemeSheet(ClockType::FantasyMinutes));
    });
    QTest::newRow("image editor") << Opener([](QWidget *p) -> QWidget * {
        return ImageEditorController::presentIn(p, ImageEditorCropType::fantasyMinutes);
    });
    QTest::newRow("time converter")
        << Opener([](QWidget *p) -> QWidget * { return WorldClockConverterController::openOver(p); });
    // Laid over the whole window, as their pages lay them.
    const auto over = [](QWidget *cover) {
        cover->setGeometry(cover->parentWidget()->rect());
        cover->show();
        cover->raise();
        return cover;
    };
    QTest::newRow("converter's city picker")
        << Opener([over](QWidget *p) { return over(new AddNewWorldClockController(p)); });
    QTest::newRow("city search sheet") << Opener([over](QWidget *p) { return over(new AddNewClockController(p)); });
    QTest::newRow("break set-up wizard")
        << Opener([over](QWidget *p) { return over(new BreakTimeStepByStepSettingsController(p)); });
    QTest::newRow("custom sounds panel") << Opener([](QWidget *p) -> QWidget * {
        auto *sounds = new AlarmCustomSoundTable(p);
        sounds->setGeometry(p->rect());
        sounds->showSoundsTable();
        return sounds;
    });
}

// Esc closes the innermost thing open, the way its own Cancel does, and only
// the next Esc closes the preferences window: whether the focus is inside the
// thing or elsewhere in the window under it, and even with a window-wide Esc
// shortcut waiting. What Esc closes stores nothing.
class TestInnermostEscape : public QObject
{
    Q_OBJECT

    static void type(QWidget *window, int key)
    {
        QTest::keyClick(window->windowHandle(), Qt::Key(key));
    }

    // Whether the thing is gone from the user's sight (deleted or hidden).
    static bool closed(const QPointer<QWidget> &inner) { return !inner || !inner->isVisible(); }

private slots:
    void initTestCase()
    {
        tempelo_test::useOwnApplications();
        AnimatedValue::setAnimationsEnabled(false);
        SlidingSheet::setDuration(0);
    }

    void escapeClosesTheInnermostFirst_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<bool>("focusOutside");
        const Opener citySheet = [](QWidget *p) { return new AddNewClockController(p); };
        const Opener converterPicker = [](QWidget *p) { return new AddNewWorldClockController(p); };
        const Opener wizard = [](QWidget *p) { return new BreakTimeStepByStepSettingsController(p); };
        const Opener editor = [](QWidget *p) { return new AlarmWindowController(p); };
        const Opener guide = [](QWidget *) { return new HelpWindow(new QWidget); };
        QTest::newRow("city search sheet") << citySheet << false;
        QTest::newRow("city search sheet, focus under it") << citySheet << true;
        QTest::newRow("converter's city picker") << converterPicker << false;
        QTest::newRow("break set-up wizard") << wizard << false;
        QTest::newRow("break set-up wizard, focus under it") << wizard << true;
        QTest::newRow("alarm editor") << editor << false;
        QTest::newRow("user guide") << guide << false;
    }
    void escapeClosesTheInnermostFirst()
    {
        QFETCH(Opener, open);
        QFETCH(bool, focusOutside);
        const QString wizardDone = QStringLiteral("BTUserDidConfiguredBreakTime");
        UserDefaults::standard().setBool(wizardDone, false);
        auto preferences = std::make_unique<TransparentWindowPreferences>(QRect(0, 0, 720, 520));
        auto *outside = new QLineEdit(preferences.get());
        outside->setGeometry(10, 10, 120, 24);
        // A window-wide Esc, as the interface-style window has, waits too.
        int shortcuts = 0;
        auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), preferences.get());
        connect(shortcut, &QShortcut::activated, this, [&shortcuts] { ++shortcuts; });
        tempelo_test::showActive(preferences.get());

        QPointer<QWidget> inner = open(preferences.get());
        std::unique_ptr<QWidget> ownWindow(inner->isWindow() ? inner.data() : nullptr);
        if (ownWindow) {
            tempelo_test::showActive(inner);
        } else {
            inner->setGeometry(preferences->rect());
            inner->show();
            inner->raise();
            if (focusOutside) {
                outside->setFocus();
            } else {
                // The first control of the thing that takes the keyboard, else the thing itself.
                QWidget *first = inner;
                for (QWidget *w : inner->findChildren<QWidget *>()) {
                    if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
                        first = w;
                        break;
                    }
                }
                first->setFocus(Qt::TabFocusReason);
            }
        }
        QWidget *typedInto = ownWindow ? inner.data() : preferences.get();
        QTRY_COMPARE(QApplication::activeWindow(), typedInto);

        type(typedInto, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(closed(inner), 5000);
        QVERIFY(preferences->isVisible());
        QCOMPARE(shortcuts, 0);
        // The alarm editor left so stored nothing, nor did the break wizard:
        // it comes again as if it had never shown.
        QVERIFY(allAlarms.isEmpty());
        QVERIFY(!UserDefaults::standard().boolForKey(wizardDone));
        // A window deleted on its close is no longer ours to delete.
        if (!inner)
            (void)ownWindow.release();

        // Only then the window.
        delete shortcut;
        tempelo_test::showActive(preferences.get());
        type(preferences.get(), Qt::Key_Escape);
        QTRY_VERIFY(!preferences->isVisible());
    }

    // Each panel laid over the window holds the keyboard while it shows: it
    // takes the focus from the button that opened it, Tab and Shift+Tab go
    // round its own controls only, a focus put under it comes back and the
    // key typed there changes nothing under it; Esc closes it alone and the
    // button has the focus again.
    void coversHoldTheKeyboard_data() { coverRows(); }
    void coversHoldTheKeyboard()
    {
        QFETCH(Opener, open);
        auto preferences = std::make_unique<TransparentWindowPreferences>(QRect(0, 0, 720, 520));
        auto *opener = new QPushButton(QStringLiteral("Open"), preferences.get());
        opener->setGeometry(10, 10, 80, 24);
        auto *slider = new QSlider(Qt::Horizontal, preferences.get());
        slider->setGeometry(10, 40, 120, 24);
        slider->setRange(0, 10);
        slider->setValue(5);
        tempelo_test::showActive(preferences.get());
        opener->setFocus(Qt::TabFocusReason);

        QPointer<QWidget> cover = open(preferences.get());
        QVERIFY(cover && cover->isVisible());
        const auto where = [] {
            QWidget *focus = QApplication::focusWidget();
            return QByteArray(focus ? focus->metaObject()->className() : "nothing") + " " +
                   (focus ? focus->objectName().toUtf8() : QByteArray());
        };
        const auto inside = [&cover] {
            QWidget *focus = QApplication::focusWidget();
            return cover && focus && (focus == cover || cover->isAncestorOf(focus));
        };
        QTRY_VERIFY2(inside(), where().constData());
        for (const bool forward : {true, false}) {
            for (int press = 0; press < 30; ++press) {
                QTest::keyClick(preferences->windowHandle(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                forward ? Qt::NoModifier : Qt::ShiftModifier);
                QVERIFY2(inside(), where().constData());
            }
        }

        slider->setFocus(Qt::OtherFocusReason);
        QVERIFY2(inside(), where().constData());
        QTest::keyClick(preferences->windowHandle(), Qt::Key_Left);
        QCOMPARE(slider->value(), 5);

        type(preferences.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(closed(cover), 5000);
        QVERIFY(preferences->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(opener));
    }
    // The program's own keys act from under every cover as from anywhere:
    // Ctrl+Shift+N gives the notice window the keyboard.
    void windowWideKeysActUnderCovers_data() { coverRows(); }
    void windowWideKeysActUnderCovers()
    {
        QFETCH(Opener, open);
        auto preferences = std::make_unique<TransparentWindowPreferences>(QRect(0, 0, 720, 520));
        auto *opener = new QPushButton(QStringLiteral("Open"), preferences.get());
        opener->setGeometry(10, 10, 80, 24);
        tempelo_test::showActive(preferences.get());
        opener->setFocus(Qt::TabFocusReason);
        QPointer<QWidget> cover = open(preferences.get());
        QVERIFY(cover && cover->isVisible());
        QTRY_VERIFY(cover->isAncestorOf(QApplication::focusWidget()));

        QVERIFY(NoticeWindow::present(QStringLiteral("Not kept"), QStringLiteral("A notice.")));
        QPointer<NoticeWindow> notices = NoticeWindow::current();
        QVERIFY(notices);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(preferences.get()));
        QTest::keyClick(preferences->windowHandle(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(notices->closeButton()));
        notices->close();
        QTRY_VERIFY(!notices);
    }

    // Opened by Set-up assistant, the break wizard slides in with the keyboard
    // on its first control; Tab and Shift+Tab go round the step shown, Space
    // presses Next, each step comes with the keyboard on a control of its
    // own, and Esc closes the wizard, the keyboard back on Set-up assistant.
    void theBreakWizardTakesTheKeyboard()
    {
        UserDefaults::standard().setBool(QStringLiteral("BTUserDidConfiguredBreakTime"), true);
        auto preferences = std::make_unique<TransparentWindowPreferences>(QRect(0, 0, 820, 620));
        auto *page = new BreakTimeController(preferences.get());
        page->setGeometry(preferences->rect());
        tempelo_test::showActive(preferences.get());
        page->show();
        QVERIFY(page->wizardButton()->isVisible());
        page->wizardButton()->setFocus(Qt::TabFocusReason);
        QWindow *window = preferences->windowHandle();
        QTest::keyClick(window, Qt::Key_Space);
        QPointer<BreakTimeStepByStepSettingsController> wizard;
        QTRY_VERIFY(wizard = qobject_cast<BreakTimeStepByStepSettingsController *>(page->stepByStepController()));
        const auto where = [] {
            QWidget *focus = QApplication::focusWidget();
            return QByteArray(focus ? focus->metaObject()->className() : "nothing") + " " +
                   (focus ? focus->objectName().toUtf8() : QByteArray());
        };
        QTRY_VERIFY2(QApplication::focusWidget() == wizard->nextButton(0), where().constData());
        QTRY_COMPARE(wizard->pos(), QPoint(0, 0));

        // A control of the step in sight, never the wizard itself.
        const auto onTheStep = [&wizard] {
            QWidget *focus = QApplication::focusWidget();
            QWidget *step = wizard ? wizard->stepTabView()->currentWidget() : nullptr;
            return focus && step && (step->isAncestorOf(focus) || focus == wizard->skipButton()) &&
                   focus->isVisible() && (focus->focusPolicy() & Qt::TabFocus);
        };
        for (int step = 0; step < 3; ++step) {
            QTRY_VERIFY2(onTheStep(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(where())));
            for (const bool forward : {false, true}) {
                for (int press = 0; press < 12; ++press) {
                    QTest::keyClick(window, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                    forward ? Qt::NoModifier : Qt::ShiftModifier);
                    QVERIFY2(onTheStep(), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(where())));
                }
            }
            for (int press = 0; press < 12 && QApplication::focusWidget() != wizard->nextButton(step); ++press)
                QTest::keyClick(window, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(wizard->nextButton(step)));
            QTest::keyClick(window, Qt::Key_Space);
            QTRY_COMPARE(wizard->stepTabView()->currentIndex(), step + 1);
        }
        QTRY_VERIFY2(onTheStep(), where().constData());

        // An exception checked on the way is stored at once, as a check does;
        // Esc takes it back with the rest.
        const QStringList exceptionsBefore = BreakTimeOptions::activeAppsIDs();
        BreakTimeOptions::setActiveAppsIDs(exceptionsBefore + QStringList{QStringLiteral("org.example.Slides.desktop")});
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard || !wizard->isVisible(), 5000);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(page->wizardButton()));
        QCOMPARE(BreakTimeOptions::activeAppsIDs(), exceptionsBefore);
        QCOMPARE(UserDefaults::standard().arrayForKey(QStringLiteral("BTActiveAppsIDs")).size(), exceptionsBefore.size());
    }

    // A tip shows by itself: it leaves the keys to the page until Tab
    // brings the keyboard into it, holds them from then on (the arrows on
    // its OK too), and Esc closes it alone, the keyboard back where it was
    // just before the tip had it, not where it was as the tip showed.
    void aTipWaitsToBeGivenTheKeyboard()
    {
        auto preferences = std::make_unique<TransparentWindowPreferences>(QRect(0, 0, 720, 520));
        auto *slider = new QSlider(Qt::Horizontal, preferences.get());
        slider->setGeometry(10, 40, 120, 24);
        slider->setRange(0, 10);
        slider->setValue(5);
        auto *next = new QPushButton(QStringLiteral("Next"), preferences.get());
        next->setGeometry(10, 80, 80, 24);
        tempelo_test::showActive(preferences.get());
        slider->setFocus(Qt::TabFocusReason);

        QPointer<QWidget> tip = new InfoTipsViewController(preferences.get());
        tip->move(preferences->width() - tip->width() - 10, preferences->height() - tip->height() - 10);
        tip->show();
        tip->raise();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(slider));
        QTest::keyClick(preferences->windowHandle(), Qt::Key_Left);
        QCOMPARE(slider->value(), 4);
        QTest::keyClick(preferences->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(next));

        const auto inside = [&tip] {
            QWidget *focus = QApplication::focusWidget();
            return tip && focus && tip->isAncestorOf(focus);
        };
        for (int press = 0; press < 10 && !inside(); ++press)
            QTest::keyClick(preferences->windowHandle(), Qt::Key_Tab);
        QVERIFY(inside());
        for (int press = 0; press < 30; ++press) {
            QTest::keyClick(preferences->windowHandle(), Qt::Key_Tab);
            QVERIFY(inside());
        }
        QTest::keyClick(preferences->windowHandle(), Qt::Key_Left);
        QCOMPARE(slider->value(), 4);
        auto *ok = static_cast<InfoTipsViewController *>(tip.data())->okButton();
        ok->setFocus(Qt::TabFocusReason);
        for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
            QTest::keyClick(preferences->windowHandle(), arrow);
            QVERIFY2(inside(), qPrintable(QKeySequence(arrow).toString()));
        }

        type(preferences.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(closed(tip), 5000);
        QVERIFY(preferences->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(next));
    }

    // Tab reaches a tip only after the page's last control, though the page
    // made that control after the tip showed (the break page's set-up
    // wizard, made as the page first shows), and before the page's first
    // going back. Esc hands the keys back to the control Tab came from or,
    // that one gone meanwhile, to the page's last, never on round to the
    // window's first (the logo).
    void aTipComesAfterThePagesLastControl_data()
    {
        QTest::addColumn<bool>("cameFromGone");
        QTest::newRow("back where Tab came from") << false;
        QTest::newRow("that control gone: the page's last") << true;
    }
    void aTipComesAfterThePagesLastControl()
    {
        QFETCH(bool, cameFromGone);
        auto preferences = std::make_unique<TransparentWindowPreferences>(QRect(0, 0, 720, 520));
        auto *logo = new QPushButton(QStringLiteral("Logo"), preferences.get());
        logo->setGeometry(10, 10, 80, 24);
        auto *menuItem = new QPushButton(QStringLiteral("Break time"), preferences.get());
        menuItem->setGeometry(10, 40, 80, 24);
        tempelo_test::showActive(preferences.get());
        menuItem->setFocus(Qt::TabFocusReason);
        QPointer<QWidget> tip = new InfoTipsViewController(preferences.get());
        tip->move(preferences->width() - tip->width() - 10, preferences->height() - tip->height() - 10);
        tip->show();
        tip->raise();
        auto *setUp = new QPushButton(QStringLiteral("Let's set it up"), preferences.get());
        setUp->setGeometry(200, 100, 120, 24);
        auto *later = new QPushButton(QStringLiteral("Skip"), preferences.get());
        later->setGeometry(200, 140, 120, 24);
        setUp->show();
        later->show();
        QCoreApplication::processEvents();
        const auto inside = [&tip] {
            QWidget *focus = QApplication::focusWidget();
            return tip && focus && tip->isAncestorOf(focus);
        };
        const auto focused = [] { return QApplication::focusWidget(); };

        QTest::keyClick(preferences->windowHandle(), Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget *>(setUp));
        QTest::keyClick(preferences->windowHandle(), Qt::Key_Tab);
        QCOMPARE(focused(), static_cast<QWidget *>(later));
        QTest::keyClick(preferences->windowHandle(), Qt::Key_Tab);
        QVERIFY(inside());
        type(preferences.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!inside(), 5000);
        QCOMPARE(focused(), static_cast<QWidget *>(later));
        QTRY_VERIFY_WITH_TIMEOUT(closed(tip), 5000);

        tip = new InfoTipsViewController(preferences.get());
        tip->move(preferences->width() - tip->width() - 10, preferences->height() - tip->height() - 10);
        tip->show();
        tip->raise();
        QCoreApplication::processEvents();
        // Going back from the window's first control reaches it too.
        logo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(preferences->windowHandle(), Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(inside());
        type(preferences.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(closed(tip), 5000);
        QCOMPARE(focused(), static_cast<QWidget *>(logo));

        tip = new InfoTipsViewController(preferences.get());
        tip->move(preferences->width() - tip->width() - 10, preferences->height() - tip->height() - 10);
        tip->show();
        tip->raise();
        QCoreApplication::processEvents();
        later->setFocus(Qt::TabFocusReason);
        QTest::keyClick(preferences->windowHandle(), Qt::Key_Tab);
        QVERIFY(inside());
        if (cameFromGone)
            later->hide();
        type(preferences.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(closed(tip), 5000);
        QCOMPARE(focused(), static_cast<QWidget *>(cameFromGone ? setUp : later));
    }
};

TEMPELO_TEST_MAIN(TestInnermostEscape)

} // namespace tst_InnermostEscape

#include "tst_InnermostEscape.moc"
