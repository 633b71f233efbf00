#include "TestMain.h"
#include "DesktopApplications.h"
#include "ThemeResource.h"
#include "KeyboardSteps.h"
#include "FileFixtures.h"
#include "FocusMarks.h"

#include "alarms/AlarmsController.h"
#include "alarms/list/AlarmRowsView.h"
#include "app/AppDelegate.h"
#include "app/BreakTimeServices.h"
#include "app/CustomAppMenu.h"
#include "app/MainStoryboard.h"
#include "app/WorldClockServices.h"
#include "breaktime/settings/BreakTimeController.h"
#include "breaktime/settings/BreakTimeExceptionsSection.h"
#include "breaktime/settings/BreakTimeStepByStepSettingsController.h"
#include "breaktime/settings/InstalledAppsTableView.h"
#include "clocks/face/ClockWindow.h"
#include "core/Globals.h"
#include "platform/UserDefaults.h"
#include "preferences/PreferencesWindowContent.h"
#include "preferences/clocksettings/ClockSettingsPage.h"
#include "preferences/menu/MenuTabController.h"
#include "preferences/panels/ThemesCarouselPage.h"
#include "preferences/alarms/AlarmTableViewController.h"
#include "preferences/menu/PrincipalMenuController.h"
#include "preferences/menu/PrincipalMenuItem.h"
#include "preferences/onboarding/InfoTipsViewController.h"
#include "preferences/onboarding/WelcomeSecondViewController.h"
#include "preferences/onboarding/WelcomeThirdViewController.h"
#include "preferences/onboarding/WelcomeViewController.h"
#include "preferences/onboarding/WelcomeWindow.h"
#include "preferences/onboarding/WhatsNewController.h"
#include "preferences/customize/SketchNextController.h"
#include "ui/Popover.h"
#include "ui/buttons/ArrowButton.h"
#include "core/ColorHelpers.h"
#include "ui/buttons/FocusMark.h"
#include "ui/buttons/LightButtonBase.h"
#include "ui/buttons/LightButtonStandard.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/controls/windows/WindowCloseButton.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/ScreenFittingArea.h"
#include "ui/windows/TaskbarPolicy.h"
#include "ui/windows/WindowPlacement.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/RemoveButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/buttons/StandardTextButton.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/WorldClockConverterController.h"
#include "worldclock/WorldClockViewController.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QScreen>

namespace tst_MainStoryboard {

namespace {
using tempelo_test::MarkMeasure;
using tempelo_test::measureMark;

QString described(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (auto *light = qobject_cast<const LightButtonBase *>(w))
        name += QStringLiteral(" \"%1\"").arg(light->title());
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        name += QStringLiteral(" \"%1\"").arg(button->text());
    return name;
}

// Presses Tab until the focus comes round again, and checks each stop on
// the way: one the user can see, never the close dot, and drawn anew with a
// focus mark that reads at 3 : 1 or better against what it covers, the
// control and the ground around it. Each stop is logged with the pixels its
// mark changed and their median contrast, the table of the window's stops.
void walkWithTab(QWidget *window, QList<QWidget *> &reached)
{
    // Nothing shows the focus before the user asks for it.
    QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == window);
    QImage before = window->grab().toImage();
    for (int step = 0; step < 60; ++step) {
        QTest::keyClick(tempelo_test::keyTarget(window), Qt::Key_Tab);
        QWidget *stop = QApplication::focusWidget();
        QVERIFY2(stop && stop != window, qPrintable(QStringLiteral("step %1").arg(step)));
        // A stop of several parts, the links of a text, keeps the focus while
        // Tab goes through them.
        if (!reached.isEmpty() && stop == reached.last()) {
            before = window->grab().toImage();
            continue;
        }
        if (reached.contains(stop))
            break;
        reached << stop;
        const QString what = QStringLiteral("step %1: %2").arg(step).arg(described(stop));
        QVERIFY2(FocusMark::isSeen(stop), qPrintable(what + QStringLiteral(" cannot be seen")));
        QVERIFY2(!qobject_cast<WindowCloseButton *>(stop), qPrintable(what));
        const QImage after = window->grab().toImage();
        const QRect area(stop->mapTo(window, QPoint(0, 0)), stop->size());
        const MarkMeasure mark = measureMark(before, after, area);
        qInfo("%s | %d px | %.1f : 1", qPrintable(what), mark.changed, mark.contrast);
        QVERIFY2(mark.changed > 0, qPrintable(what + QStringLiteral(" shows no focus")));
        // A text field shows the focus by its caret.
        if (!qobject_cast<QLineEdit *>(stop))
            QVERIFY2(mark.contrast >= 3.0,
                     qPrintable(what + QStringLiteral(" has a mark of %1 : 1").arg(mark.contrast, 0, 'f', 1)));
        before = after;
    }
}

// The preferences window in an interface style, shown with the keyboard,
// on the principal menu's page `page`; null when it would not come up.
std::unique_ptr<QWidget> preferencesOnPage(const QString &style, int page)
{
    initThemeResource();
    InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
    std::unique_ptr<QWidget> window(MainStoryboard::instantiate(QStringLiteral("preferencesWindow")));
    auto *content = window ? window->findChild<PreferencesWindowContent *>() : nullptr;
    if (!content)
        return {};
    window->show();
    // It scrolls on this small screen: the walks read each focus mark as a
    // screen with room shows it, not the content scrolled beneath it.
    if (auto *fitting = window->findChild<ScreenFittingArea *>())
        window->setFixedSize(fitting->designSize());
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return {};
    content->principalMenu()->items()[std::size_t(page)]->select();
    return window;
}

// The stops reached, described, into `stops`; each control named in
// `mustReach` must be among them.
void checkReached(const QList<QWidget *> &reached, const QStringList &mustReach, QStringList &stops)
{
    for (QWidget *w : reached)
        stops << described(w);
    for (const QString &control : mustReach)
        QVERIFY2(stops.filter(control).size() > 0,
                 qPrintable(control + QStringLiteral(" not reached in ") + stops.join(", ")));
}
} // namespace

// The program's own scenes: real clock windows wired to the delegate, and
// the customise page replacing one by the next with its place and level.
class TestMainStoryboard : public QObject
{
    Q_OBJECT

    AppDelegate m_delegate;

private slots:
    void cleanup() { InterfaceColors::restoreDefaults(); }

    void initTestCase()
    {
        tempelo_test::useOwnApplications();
        m_delegate.configurePopovers();
        // Every page the program puts into the preferences window.
        installBreakTimeServices();
        installWorldClockServices();
    }

    void clockWindowsComeWiredAndMarked_data()
    {
        QTest::addColumn<bool>("inTaskbar");
        QTest::newRow("taskbar entry") << true;
        QTest::newRow("no taskbar entry") << false;
    }
    void clockWindowsComeWiredAndMarked()
    {
        QFETCH(bool, inTaskbar);
        TaskbarPolicy::shared().setEntryVisible(inTaskbar);
        std::unique_ptr<QWidget> window(MainStoryboard::instantiate(QStringLiteral("analogWindow")));
        auto *clock = qobject_cast<ClockWindow *>(window.get());
        QVERIFY(clock);
        QCOMPARE(clock->property("tempeloInTaskbar"), QVariant(inTaskbar));
        emit clock->mainMenuRequested(QPoint(300, 300));
        QVERIFY(statusMenuPopover().isShown());
        statusMenuPopover().close();
        TaskbarPolicy::shared().setEntryVisible(true);
    }

    // With the clock window focused, the Menu key and Shift+F10 open its menu
    // with the first row lit; Esc closes it and the clock has the keys again.
    void clockKeysOpenTheMenu_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::newRow("F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers() << false;
        QTest::newRow("Ctrl+Menu") << int(Qt::Key_Menu) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    }
    void clockKeysOpenTheMenu()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, opens);
        std::unique_ptr<QWidget> clock(MainStoryboard::instantiate(QStringLiteral("analogWindow")));
        QVERIFY(clock);
        tempelo_test::showActive(clock.get());
        for (int round = 0; round < 2; ++round) {
            QTest::keyClick(clock->windowHandle(), Qt::Key(key), modifiers);
            QCOMPARE(statusMenuPopover().isShown(), opens);
            if (!opens)
                return;
            auto *menu = qobject_cast<CustomAppMenu *>(statusMenuPopover().contentViewController());
            QVERIFY(menu);
            QVERIFY(menu->row(QStringLiteral("preferencesRow"))->isHighlighted());
            QTest::keyClick(statusMenuPopover().windowHandle(), Qt::Key_Escape);
            QVERIFY(!statusMenuPopover().isShown());
            QTRY_COMPARE(QApplication::activeWindow(), clock.get());
        }
    }

    // A clock made by a type switch stands on the workspaces and at the
    // level stored, as the first one did, before it is ever shown.
    void clockWindowsTakeTheStoredDesktopState_data()
    {
        QTest::addColumn<bool>("allSpaces");
        QTest::addColumn<qint64>("level");
        QTest::newRow("all workspaces, behind") << true << clockWindowLevelBehind;
        QTest::newRow("one workspace, above") << false << clockWindowLevelAbove;
    }
    void clockWindowsTakeTheStoredDesktopState()
    {
        QFETCH(bool, allSpaces);
        QFETCH(qint64, level);
        UserDefaults::standard().setBool(QStringLiteral("KeepClockFaceOnAllSpaces"), allSpaces);
        UserDefaults::standard().setInteger(QStringLiteral("ClockWindowLevelKey"), level);
        std::unique_ptr<QWidget> clock(MainStoryboard::instantiate(QStringLiteral("digitalWindow")));
        QVERIFY(clock);
        QCOMPARE(joinsAllSpaces(clock.get()), allSpaces);
        QCOMPARE(clockWindowLevel(clock.get()), level);
        QCOMPARE(bool(clock->windowFlags() & Qt::WindowStaysOnBottomHint), level == clockWindowLevelBehind);
        QVERIFY(!clock->isVisible());
        UserDefaults::standard().removeObject(QStringLiteral("KeepClockFaceOnAllSpaces"));
        UserDefaults::standard().removeObject(QStringLiteral("ClockWindowLevelKey"));
    }

    void ownScenesExist_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::newRow("preferences") << "preferencesWindow";
        QTest::newRow("about") << "aboutWindow";
    }
    void ownScenesExist()
    {
        QFETCH(QString, identifier);
        std::unique_ptr<QWidget> window(MainStoryboard::instantiate(identifier));
        QVERIFY(window);
        QCOMPARE(window->objectName(), identifier);
        // They open in the middle of the screen, not in its corner.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(window->geometry().center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(window->geometry().center().y() - area.center().y()) <= 1);
    }

    // The arrow of the customise page, clicked: the next type's window (the
    // digital one) on the old one's lower-left corner, at its level.
    void nextArrowReplacesTheClockInPlace()
    {
        UserDefaults::standard().setString(QStringLiteral("kTPCurrentClockWindow"), QStringLiteral("analogWindow"));
        QWidget *old = MainStoryboard::instantiate(QStringLiteral("analogWindow"));
        setCurrentClockWindow(old);
        old->move(123, 77);
        old->show();
        setClockWindowLevel(old, clockWindowLevelAbove);
        const QPoint lowerLeft = old->pos() + QPoint(0, old->height());
        QPointer<QWidget> oldWindow = old;

        PreferencesWindowContent content;
        content.show();
        auto *next = content.findChild<SketchNextController *>();
        QVERIFY(next);
        QTest::mouseClick(next->nextArrowButton(), Qt::LeftButton);

        QVERIFY(!oldWindow);
        auto *clock = qobject_cast<ClockWindow *>(currentClockWindowController().data());
        QVERIFY(clock);
        QCOMPARE(clock->pos() + QPoint(0, clock->height()), lowerLeft);
        QCOMPARE(clockWindowLevel(clock), clockWindowLevelAbove);
        QVERIFY(clock->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(currentClockType, 1);
        QCOMPARE(clock->objectName(), QStringLiteral("digitalWindow"));
        QCOMPARE(UserDefaults::standard().stringForKey(QStringLiteral("kTPCurrentClockWindow")),
                 QStringLiteral("digitalWindow"));
        setCurrentClockWindow(nullptr);
    }

    // Tab walks the preferences window through controls the user sees, each
    // drawing a focus mark that reads as it takes the focus: the logo, the
    // menu at its chosen entry, then the page's controls, every one a click
    // acts on. The rows are page by interface style; the log holds the
    // table of stops with the pixels and contrast of each mark.
    void tabWalksSeenStopsThatShowTheFocus_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("mustReach");
        const QStringList everywhere{"PrincipalMenuLogoController"};
        for (const char *style : {"Daylight", "Default", "Midnight"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, customise").arg(QLatin1String(style))))
                << QString::fromLatin1(style) << 0
                << everywhere + QStringList{"\"Save theme\"", "\"Load themes\"", "SketchController", "RoundColorWell"};
            QTest::newRow(qPrintable(QStringLiteral("%1, alarms").arg(QLatin1String(style))))
                << QString::fromLatin1(style) << 1
                << everywhere + QStringList{"AddButton", "RemoveButton"};
            QTest::newRow(qPrintable(QStringLiteral("%1, world clock").arg(QLatin1String(style))))
                << QString::fromLatin1(style) << 2
                << everywhere + QStringList{"AddButton", "ListButton", "\"Time converter\""};
            QTest::newRow(qPrintable(QStringLiteral("%1, break time").arg(QLatin1String(style))))
                << QString::fromLatin1(style) << 3 << everywhere;
            QTest::newRow(qPrintable(QStringLiteral("%1, settings").arg(QLatin1String(style))))
                << QString::fromLatin1(style) << 4
                << everywhere + QStringList{"\"User guide\"", "VerticalMenuTableView"};
        }
    }
    void tabWalksSeenStopsThatShowTheFocus()
    {
        QFETCH(QString, style);
        QFETCH(int, page);
        QFETCH(QStringList, mustReach);
        QList<QWidget *> reached;
        const std::unique_ptr<QWidget> window = preferencesOnPage(style, page);
        QVERIFY(window);
        auto *content = window->findChild<PreferencesWindowContent *>();
        walkWithTab(window.get(), reached);
        if (QTest::currentTestFailed())
            return;
        // The menu is one stop, at the chosen entry.
        for (PrincipalMenuItem *entry : content->principalMenu()->items())
            QVERIFY2(reached.contains(entry) == entry->isSelected(), qPrintable(entry->label()->text()));
        QStringList stops;
        checkReached(reached, mustReach, stops);
    }

    // The same in the small windows: the about window's links, the
    // what's-new window's buttons.
    void tabWalksTheSmallWindows_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("mustReach");
        for (const char *style : {"Daylight", "Default", "Midnight"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, about").arg(QLatin1String(style))))
                << QString::fromLatin1(style) << "about" << QStringList{"Website", "Product page", "Support"};
            QTest::newRow(qPrintable(QStringLiteral("%1, what's new").arg(QLatin1String(style))))
                << QString::fromLatin1(style) << "what's new" << QStringList{"Next ›", "Skip", "Get started"};
        }
    }
    void tabWalksTheSmallWindows()
    {
        QFETCH(QString, style);
        QFETCH(QString, kind);
        QFETCH(QStringList, mustReach);
        initThemeResource();
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        QPointer<QWidget> window;
        if (kind == QLatin1String("about")) {
            window = MainStoryboard::instantiate(QStringLiteral("aboutWindow"));
        } else {
            setWhatsNewContent(new WhatsNewController);
            window = &whatsNewWindow();
        }
        tempelo_test::showActive(window);
        QList<QWidget *> reached;
        walkWithTab(window, reached);
        QStringList titles;
        for (QWidget *w : reached)
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                titles << button->text();
        if (window == &whatsNewWindow())
            window->close();
        else
            delete window.data();
        if (QTest::currentTestFailed())
            return;
        for (const QString &title : mustReach)
            QVERIFY2(titles.contains(title), qPrintable(title + QStringLiteral(" not reached in ") + titles.join(", ")));
    }

    // The arrow keys move along the left menu, each entry opening its page;
    // Return opens the page of the entry with the focus.
    void arrowsMoveAlongTheMenu()
    {
        std::unique_ptr<QWidget> window(MainStoryboard::instantiate(QStringLiteral("preferencesWindow")));
        auto *content = window->findChild<PreferencesWindowContent *>();
        QVERIFY(content);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        const auto items = content->principalMenu()->items();
        items[0]->select();
        items[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(items[0], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), items[1]);
        QVERIFY(items[1]->isSelected());
        QVERIFY(!items[0]->isSelected());
        QTest::keyClick(items[1], Qt::Key_Down);
        QTest::keyClick(items[2], Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), items[1]);
        QVERIFY(items[1]->isSelected());
        // The ends stay where they are.
        items[4]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(items[4], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), items[4]);
        QTest::keyClick(items[4], Qt::Key_Return);
        QVERIFY(items[4]->isSelected());
        QVERIFY(!items[1]->isSelected());
    }

    // Escape closes each kind of window the program opens for a moment, as
    // on every desktop.
    void escapeClosesTheWindow_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"preferences", "about", "what's new", "welcome", "popover"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void escapeClosesTheWindow()
    {
        QFETCH(QString, kind);
        QPointer<QWidget> window;
        if (kind == QLatin1String("preferences")) {
            window = MainStoryboard::instantiate(QStringLiteral("preferencesWindow"));
        } else if (kind == QLatin1String("about")) {
            window = MainStoryboard::instantiate(QStringLiteral("aboutWindow"));
        } else if (kind == QLatin1String("what's new")) {
            setWhatsNewContent(new WhatsNewController);
            window = &whatsNewWindow();
        } else if (kind == QLatin1String("welcome")) {
            auto *welcome = new WelcomeWindow;
            welcome->setContentViewController(new WelcomeViewController);
            window = welcome;
        } else {
            auto *content = new QWidget;
            content->resize(200, 120);
            auto *popover = new Popover(QStringLiteral("escapeTest"));
            popover->setContentViewController(content);
            window = popover;
        }
        QVERIFY(window);
        if (auto *popover = qobject_cast<Popover *>(window.data()))
            popover->showRelativeToRect(QRect(200, 200, 20, 20));
        else
            tempelo_test::showActive(window);
        QVERIFY(window->isVisible());
        QTest::keyClick(tempelo_test::keyTarget(window), Qt::Key_Escape);
        QTRY_VERIFY(!window || !window->isVisible());
        if (window && kind != QLatin1String("what's new"))
            delete window.data();
    }

    // Customise, then Load themes: Esc goes back to Customise as the themes
    // page's own Close does, whether the keyboard is on that page or on the
    // menu beside it, and leaves the window open; only the next Esc closes
    // the window.
    void escapeLeavesTheThemesPageAlone_data()
    {
        QTest::addColumn<bool>("focusOnMenu");
        QTest::newRow("keyboard on the themes page") << false;
        QTest::newRow("keyboard on the menu") << true;
    }
    void escapeLeavesTheThemesPageAlone()
    {
        QFETCH(bool, focusOnMenu);
        const std::unique_ptr<QWidget> window = preferencesOnPage(QStringLiteral("Default"), 0);
        QVERIFY(window);
        auto *content = window->findChild<PreferencesWindowContent *>();
        const QString customise = content->tabs()->selectedIdentifier();
        ClockSettingsPage *settings = nullptr;
        for (ClockSettingsPage *page : window->findChildren<ClockSettingsPage *>())
            if (page->isVisible())
                settings = page;
        QVERIFY(settings);
        settings->loadThemeButton()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tempelo_test::keyTarget(window.get()), Qt::Key_Space);
        QTRY_VERIFY(content->tabs()->selectedIdentifier() != customise);
        ThemesCarouselPage *themes = nullptr;
        QTRY_VERIFY(themes = content->tabs()->page(content->tabs()->selectedIdentifier())->findChild<ThemesCarouselPage *>());
        QTRY_VERIFY(themes->isVisible());
        if (focusOnMenu)
            content->principalMenu()->items()[0]->setFocus(Qt::TabFocusReason);
        else
            themes->closeButton()->setFocus(Qt::TabFocusReason);

        QTest::keyClick(tempelo_test::keyTarget(window.get()), Qt::Key_Escape);
        QTRY_COMPARE(content->tabs()->selectedIdentifier(), customise);
        QVERIFY(!themes->isVisible());
        QVERIFY(window->isVisible());
        QTest::keyClick(tempelo_test::keyTarget(window.get()), Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
    }

    // Return presses the button the window offers as its answer: on the
    // welcome pages the start, next and get-started buttons, on the
    // what's-new pages the next arrow and, on the last page, Get started,
    // and OK on the tip in the preferences window.
    void returnPressesTheDefaultButton_data()
    {
        QTest::addColumn<QString>("where");
        for (const char *where : {"welcome, first page", "welcome, second page", "welcome, third page",
                                  "what's new, first page", "what's new, last page", "tip"})
            QTest::newRow(where) << QString::fromLatin1(where);
    }
    void returnPressesTheDefaultButton()
    {
        QFETCH(QString, where);
        QPointer<QWidget> window;
        QWidget *button = nullptr;
        QWidget *otherButton = nullptr;
        if (where.startsWith(QLatin1String("welcome"))) {
            auto *welcome = new WelcomeWindow;
            window = welcome;
            if (where.endsWith(QLatin1String("first page"))) {
                auto *page = new WelcomeViewController;
                welcome->setContentViewController(page);
                button = page->startButton();
                otherButton = page->skipButton();
            } else if (where.endsWith(QLatin1String("second page"))) {
                auto *page = new WelcomeSecondViewController;
                welcome->setContentViewController(page);
                button = page->nextButton();
            } else {
                auto *page = new WelcomeThirdViewController;
                welcome->setContentViewController(page);
                button = page->closeButton();
            }
        } else if (where.startsWith(QLatin1String("what's new"))) {
            auto *controller = new WhatsNewController;
            setWhatsNewContent(controller);
            window = &whatsNewWindow();
            if (where.endsWith(QLatin1String("last page"))) {
                // Return turns the pages up to the last one first.
                tempelo_test::showActive(window);
                const int pages = controller->tabs()->count();
                for (int page = 1; page < pages; ++page) {
                    QTest::keyClick(tempelo_test::keyTarget(window), Qt::Key_Return);
                    QTRY_COMPARE(controller->tabs()->currentIndex(), page);
                }
                QVERIFY(!FocusMark::isSeen(controller->nextButton()));
                button = controller->getStartedButton();
            } else {
                button = controller->nextButton();
                otherButton = controller->getStartedButton();
            }
        } else {
            window = MainStoryboard::instantiate(QStringLiteral("preferencesWindow"));
            auto *tip = new InfoTipsViewController(window->findChild<PreferencesWindowContent *>());
            tip->move(10, 10);
            button = tip->okButton();
        }
        tempelo_test::showActive(window);
        // Pages move their buttons in from outside the window; they are put
        // in place here, as the entry animations leave them.
        if (!button->isVisible())
            button->show();
        button->move(10, 10);
        QVERIFY(FocusMark::isSeen(button));
        std::unique_ptr<QSignalSpy> pressed;
        std::unique_ptr<QSignalSpy> otherPressed;
        if (auto *plain = qobject_cast<QAbstractButton *>(button))
            pressed = std::make_unique<QSignalSpy>(plain, &QAbstractButton::clicked);
        else
            pressed = std::make_unique<QSignalSpy>(static_cast<LightButtonBase *>(button), &LightButtonBase::actionSent);
        if (auto *plain = qobject_cast<QAbstractButton *>(otherButton))
            otherPressed = std::make_unique<QSignalSpy>(plain, &QAbstractButton::clicked);
        else if (otherButton)
            otherPressed =
                std::make_unique<QSignalSpy>(static_cast<LightButtonBase *>(otherButton), &LightButtonBase::actionSent);
        QTest::keyClick(tempelo_test::keyTarget(window), Qt::Key_Return);
        QCOMPARE(pressed->count(), 1);
        if (otherPressed)
            QCOMPARE(otherPressed->count(), 0);
        if (window && window != &whatsNewWindow())
            delete window.data();
        else if (window)
            window->close();
    }

    // The break-time page by Tab alone, in each interface style: each step of
    // the set-up wizard that covers the page at first, then each section of
    // the settings once the wizard is done, every control a stop that shows
    // a mark that reads. Two applications are installed, one of them an
    // exception; each list has a row picked before, so its stop shows the
    // mark alone (a list tabbed into with none picks its first row, apart).
    void tabWalksTheBreakTimePages_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("section");
        QTest::addColumn<QStringList>("mustReach");
        const QStringList skip{"\"Skip\""};
        const struct
        {
            const char *name;
            int step, section;
            QStringList mustReach;
        } pages[] = {
            {"wizard, welcome", 0, -1, skip + QStringList{"\"Let's set it up\""}},
            {"wizard, work and rest", 1, -1, skip + QStringList{"Slider", "\"Next\""}},
            {"wizard, schedule", 2, -1, skip + QStringList{"SwitchButton", "SegmentedViewCell", "StepperView"}},
            {"wizard, exceptions", 3, -1, skip + QStringList{"InstalledAppsTableView", "RoundCheckBoxButton"}},
            {"wizard, enforcement", 4, -1, skip + QStringList{"SwitchButton", "\"Start using break time\""}},
            {"general", -1, 0, {"VerticalMenuTableView", "RoundCheckBoxButton", "Slider", "LightButton"}},
            {"schedule", -1, 1, {"RoundCheckBoxButton", "SegmentedViewCell", "StepperView"}},
            {"appearance", -1, 2, {"RadioButton", "RoundCheckBoxButton", "Carousel"}},
            {"exceptions", -1, 3, {"AddButton", "InstalledAppsTableView", "ExceptionRemoveButton"}},
        };
        for (const char *style : {"Daylight", "Default", "Midnight"})
            for (const auto &page : pages)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(style), QLatin1String(page.name))))
                    << QString::fromLatin1(style) << page.step << page.section << page.mustReach;
    }
    void tabWalksTheBreakTimePages()
    {
        QFETCH(QString, style);
        QFETCH(int, step);
        QFETCH(int, section);
        QFETCH(QStringList, mustReach);
        const QString applications = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications/");
        for (const char *name : {"Editor", "Player"})
            tempelo_test::writeFile(applications + QLatin1String(name) + QStringLiteral(".desktop"),
                                    "[Desktop Entry]\nType=Application\nExec=/usr/bin/true\nName=" + QByteArray(name)
                                        + "\n");
        UserDefaults &defaults = UserDefaults::standard();
        defaults.setBool(QStringLiteral("BTUserDidConfiguredBreakTime"), step < 0);
        defaults.setObject(QStringLiteral("BTActiveAppsIDs"), QVariantList{QStringLiteral("Editor.desktop")});
        const auto forget = qScopeGuard([&defaults] {
            defaults.removeObject(QStringLiteral("BTUserDidConfiguredBreakTime"));
            defaults.removeObject(QStringLiteral("BTActiveAppsIDs"));
        });
        const std::unique_ptr<QWidget> window = preferencesOnPage(style, 3);
        QVERIFY(window);
        auto *page = window->findChild<BreakTimeController *>();
        QVERIFY(page);
        if (step >= 0) {
            auto *wizard = qobject_cast<BreakTimeStepByStepSettingsController *>(page->stepByStepController());
            QVERIFY(wizard);
            // The wizard slides in over the page first.
            QTRY_COMPARE(wizard->pos(), QPoint(0, 0));
            wizard->stepTabView()->setCurrentIndex(step);
            wizard->userInstalledAppsTable()->setCurrentRow(0);
        } else {
            QVERIFY(!page->stepByStepController());
            page->verticalMenu()->selectRow(section);
            QCOMPARE(page->optionsTabView()->currentIndex(), section);
            auto *exceptions = qobject_cast<BreakTimeExceptionsSection *>(page->exceptionsSection());
            QVERIFY(exceptions);
            exceptions->userInstalledAppsTable()->setCurrentRow(0);
        }
        QList<QWidget *> reached;
        walkWithTab(window.get(), reached);
        if (QTest::currentTestFailed())
            return;
        QStringList stops;
        checkReached(reached, mustReach, stops);
    }

    // The alarms page with an alarm selected: Tab reaches the list, then its
    // row's check box, and Edit, each with a mark that reads, in every style.
    void tabWalksTheAlarmsWithAnAlarm_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void tabWalksTheAlarmsWithAnAlarm()
    {
        QFETCH(QString, style);
        AlarmObject tea;
        tea.uuid = QStringLiteral("tea");
        tea.name = QStringLiteral("Tea");
        tea.alarmTimeHour = 16;
        tea.repeatInterval = QStringLiteral("Daily");
        tea.isEnabled = true;
        const QList<AlarmObject> saved = allAlarms;
        allAlarms = {tea};
        const auto restore = qScopeGuard([&] { allAlarms = saved; });
        const std::unique_ptr<QWidget> window = preferencesOnPage(style, 1);
        QVERIFY(window);
        auto *content = window->findChild<PreferencesWindowContent *>();
        auto *page = content->findChild<AlarmTableViewController *>();
        QVERIFY(page);
        QTRY_VERIFY(FocusMark::isSeen(page->alarmsTable()));
        page->alarmsTable()->selectRow(0);
        QList<QWidget *> reached;
        walkWithTab(window.get(), reached);
        if (QTest::currentTestFailed())
            return;
        QStringList stops;
        checkReached(reached, {"AlarmRowsView", "RoundCheckBoxAlarmButton", "\"Edit\""}, stops);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(stops.indexOf(QRegularExpression("RoundCheckBoxAlarmButton.*")),
                 stops.indexOf(QRegularExpression("AlarmRowsView.*")) + 1);
    }

    // The world clocks' buttons that stand on a panel of their own, not on
    // the page: "Add a first clock" on the placeholder's dimmed panel, the
    // search sheet's and the time converter's on theirs. Their marks read
    // there in every style.
    void worldClockPanelButtonMarksRead_data()
    {
        QTest::addColumn<QString>("style");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            QTest::newRow(style) << QString::fromLatin1(style);
    }
    void worldClockPanelButtonMarksRead()
    {
        QFETCH(QString, style);
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        initThemeResource();
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        std::unique_ptr<QWidget> window(MainStoryboard::instantiate(QStringLiteral("preferencesWindow")));
        QVERIFY(window);
        auto *content = window->findChild<PreferencesWindowContent *>();
        QVERIFY(content);
        tempelo_test::showActive(window.get());
        if (auto *fitting = window->findChild<ScreenFittingArea *>())
            window->setFixedSize(fitting->designSize());
        content->principalMenu()->items()[2]->select();
        auto *page = window->findChild<WorldClockViewController *>();
        QVERIFY(page);
        // The failures, as "control n : 1"; each mark is logged.
        const auto shortMarks = [&window](const QList<QWidget *> &buttons) {
            QStringList failures;
            for (QWidget *button : buttons) {
                if (QWidget *focused = QApplication::focusWidget())
                    focused->clearFocus();
                const QImage before = window->grab().toImage();
                button->setFocus(Qt::TabFocusReason);
                const QImage after = window->grab().toImage();
                const MarkMeasure mark =
                    measureMark(before, after, QRect(button->mapTo(window.get(), QPoint(0, 0)), button->size()));
                qInfo("%s | %d px | %.1f : 1", qPrintable(described(button)), mark.changed, mark.contrast);
                if (mark.changed == 0 || mark.contrast < 3.0)
                    failures << QStringLiteral("%1 %2 : 1").arg(described(button)).arg(mark.contrast, 0, 'f', 1);
            }
            return failures;
        };
        QTRY_VERIFY(FocusMark::isSeen(page->addFirstClockButton()));
        QCOMPARE(shortMarks({page->addFirstClockButton()}), QStringList());
        page->addNewClockAction();
        auto *search = page->findChild<AddNewClockController *>();
        QVERIFY(search);
        QTRY_VERIFY(FocusMark::isSeen(search->cancelButton()));
        QCOMPARE(shortMarks({search->addButton(), search->cancelButton()}), QStringList());
        delete search;
        page->showWorldClockDifferencesAction();
        auto *converter = page->findChild<WorldClockConverterController *>();
        QVERIFY(converter);
        QTRY_COMPARE(converter->pos(), QPoint(0, 0));
        QCOMPARE(shortMarks({converter->addButton(), converter->removeButton(), converter->closeButton()}),
                 QStringList());
    }
};

TEMPELO_TEST_MAIN(TestMainStoryboard)

} // namespace tst_MainStoryboard

#include "tst_MainStoryboard.moc"
