/*
 * Drives the world clock page as a user would, through its buttons, keys, scroll bar and
 * notifications, and checks what it then shows. Each case builds its own page on the stack after
 * init() has fixed the time and emptied the stored grid, so what a page starts with is decided by
 * what the case saves beforehand. The clock, the stored defaults, the theme, the notification
 * center and the page's two static hooks are shared by the whole process. For that reason
 * cleanup() resets hooks and clock, and cases that touch other shared state put it in order
 * themselves.
 */
#include "CitiesFixture.h"
#include "KeyboardSteps.h"
#include "TestMain.h"
#include "ThemeResource.h"

#include "core/ColorHelpers.h"
#include "core/Notifications.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/Popover.h"
#include "ui/buttons/AddButton.h"
#include "ui/buttons/ListButton.h"
#include "ui/buttons/RadioButton.h"
#include "ui/buttons/SampleTextButton.h"
#include "ui/controls/text/ThemedLabelBase.h"
#include "ui/controls/views/FilledView.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/AddNewClockFilledView.h"
#include "worldclock/CityTable.h"
#include "worldclock/ClockCollection.h"
#include "worldclock/ClockFace.h"
#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/WorldClockConverterController.h"
#include "worldclock/WorldClockPopoverInfoController.h"
#include "worldclock/WorldClockPreferencesController.h"
#include "worldclock/WorldClockDesktopController.h"
#include "worldclock/WorldClockViewController.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTimeZone>
#include <QTimer>

#include <memory>

namespace tst_WorldClockViewController {

namespace {

// Five clocks in fixed order, so first() is Paris wherever a single clock is wanted. A new list is
// built at each call; cases that need the same clock twice, to add and then remove it by
// identifier, keep a copy.
QList<ClockInfo> fiveCities()
{
    const auto city = [](const char *name, const char *zone, double lon, double lat) {
        // The name is passed for both of the first two texts, and longitude goes before latitude:
        // Paris is 2.35, 48.85. Swapping the two would still compile, as both are doubles.
        return ClockInfo(QLatin1String(name), QLatin1String(name), QLatin1String(zone), 0, 1, lon, lat);
    };
    return {city("Paris", "Europe/Paris", 2.35, 48.85), city("Tokyo", "Asia/Tokyo", 139.69, 35.69),
            city("Lima", "America/Lima", -77.04, -12.05), city("Cairo", "Africa/Cairo", 31.24, 30.04),
            city("Honolulu", "Pacific/Honolulu", -157.86, 21.31)};
}

} // namespace

class tst_WorldClockViewController : public QObject
{
    Q_OBJECT

private:
    // Owned here, while Clock is given only the raw pointer. The object must therefore stay alive
    // for as long as it is the current clock.
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        // The instant is given in UTC, so the expected UTC line does not depend on the zone of the
        // machine that runs the tests.
        m_clock = std::make_unique<FakeClock>(QDateTime(QDate(2025, 3, 5), QTime(10, 7, 30), QTimeZone::utc()));
        Clock::setCurrent(m_clock.get());
        // Clocks saved by an earlier case would otherwise be loaded by the next page, and the
        // cases that expect an empty grid would fail.
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
    }

    // Runs after the case's own page has gone out of scope. The hooks are static and may hold
    // lambdas that refer to locals of the finished case, so they are emptied before another case
    // can call them.
    void cleanup()
    {
        WorldClockViewController::setOpenAddClock({});
        WorldClockViewController::setSettingsPageMaker({});
        // Detached before the reset below, so that Clock never points at a destroyed object.
        Clock::setCurrent(nullptr);
        m_clock.reset();
    }

    void utcLineReadsUtcHoursAndMinutes()
    {
        WorldClockViewController page;
        // Read before show(): the label has to be filled while the page is built, not first by the
        // timer.
        QCOMPARE(page.utcTimeLabel()->text(), QStringLiteral("UTC Time: 10:07"));
        // The wall time carries an offset of five hours, 18000 seconds, so 09:03 there is 04:03
        // UTC. A label that took the clock's own hours would read 09:03 and fail.
        m_clock->setWall(QDateTime(QDate(2025, 3, 5), QTime(9, 3), QTimeZone(3600 * 5)));
        page.show();
        QVERIFY(page.updateUTCTimer()->isActive());
        QTRY_COMPARE(page.utcTimeLabel()->text(), QStringLiteral("UTC Time: 04:03"));
        page.hide();
        // A hidden page must not keep waking up, so the timer has to stop on hide and not only
        // when the page is destroyed.
        QVERIFY(!page.updateUTCTimer()->isActive());
    }

    void placeholderShowsExactlyWithoutClocks()
    {
        WorldClockViewController page;
        page.resize(page.sizeHint());
        page.show();
        // isVisible() is true only if every parent is shown too, which is why the page is shown
        // first. The check for absence uses isHidden(), which asks whether the widget itself was
        // hidden.
        QVERIFY(page.noWorldClocksAdded()->isVisible());
        const ClockInfo first = fiveCities().first();
        page.worldClockCollection()->addClock(first);
        QVERIFY(page.noWorldClocksAdded()->isHidden());
        page.worldClockCollection()->removeClock(first.identifier);
        QVERIFY(page.noWorldClocksAdded()->isVisible());
    }

    // Nothing of the page shows through a sheet where its rows are read:
    // over the placeholder, the add-clock sheet and the converter look just
    // as they do over the page without it.
    void sheetsHideThePlaceholder_data()
    {
        QTest::addColumn<bool>("converter");
        QTest::newRow("add-clock sheet") << false;
        QTest::newRow("time converter") << true;
    }
    // Takes two pictures of the same page and sheet, one with the placeholder and one without, and
    // counts the pixels that differ inside the sheet. The count has to be zero, so even a faint
    // tint through a translucent sheet fails.
    void sheetsHideThePlaceholder()
    {
        QFETCH(bool, converter);
        // The field's caret shows steadily, so two pictures differ only by
        // what lies beneath.
        const int flash = QApplication::cursorFlashTime();
        QApplication::setCursorFlashTime(0);
        // A failing check returns from the function at once, so the restore is tied to the scope
        // and not written at the end.
        auto restoreFlash = qScopeGuard([flash] { QApplication::setCursorFlashTime(flash); });
        CityTable::setAllCitiesList(cities_fixture::cities());
        WorldClockViewController page;
        // Low enough for the placeholder's words to lie across the rows.
        page.resize(900, 420);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QWidget *placeholder = page.noWorldClocksAdded();
        QVERIFY(placeholder->isVisible());
        QRect sheet;
        // Stays 0 for the converter, which makes the shape below a plain rectangle. The add-clock
        // sheet supplies its own radius.
        qreal corner = 0;
        if (converter) {
            WorldClockConverterController *view = WorldClockConverterController::openOver(&page);
            QVERIFY(view);
            // The pictures are comparable only once the converter has come to rest at the page's
            // top left corner. A grab on the way would catch it in two different places.
            QTRY_COMPARE_WITH_TIMEOUT(view->pos(), QPoint(0, 0), 60000);
            sheet = view->geometry();
        } else {
            AddNewClockController *view = AddNewClockController::open(&page);
            QVERIFY(view);
            // Typing waits for the list, since the number of rows found is checked right after the
            // keys.
            QTRY_VERIFY_WITH_TIMEOUT(view->citiesLoaded(), 60000);
            // Three rows: Santiago, San José, San Francisco.
            QTest::keyClicks(view->searchTextField(), QStringLiteral("San"));
            QCOMPARE(view->allCityes().size(), 3);
            // Only the background view counts as the sheet here, not the whole controller. Its
            // corner is mapped into page coordinates because the pictures are taken of the page.
            sheet = QRect(view->backgroundView()->mapTo(&page, QPoint(0, 0)), view->backgroundView()->size());
            corner = view->backgroundView()->cornerRadius();
        }
        // The placeholder's text lies beneath the sheet.
        const QLabel *words = placeholder->findChild<QLabel *>();
        QVERIFY(words);
        const QRect text(words->mapTo(&page, QPoint(0, 0)), words->size());
        // Guards the test itself: if the sheet missed the text, the two pictures would agree
        // inside it and the comparison would pass without proving anything.
        QVERIFY2(sheet.intersects(text), "the sheet does not lie over the placeholder's text");
        const QImage over = page.grab().toImage();
        placeholder->hide();
        const QImage bare = page.grab().toImage();
        // Within the sheet's shape, clear of its smoothed edge.
        QPainterPath shape;
        // Moved in by one pixel on each side, because smoothed edge pixels mix with what lies
        // behind and may rightly differ.
        shape.addRoundedRect(QRectF(sheet).adjusted(1, 1, -1, -1), corner, corner);
        int shown = 0;
        // QRect's bottom() and right() are the last pixels inside, hence the <=: a sheet 100 wide
        // from 0 has right() 99. Each pixel is tested at its centre, half a pixel in, so whether
        // it lies in the shape does not hinge on its corner.
        for (int y = sheet.top(); y <= sheet.bottom(); ++y)
            for (int x = sheet.left(); x <= sheet.right(); ++x)
                shown += shape.contains(QPointF(x + 0.5, y + 0.5)) && over.pixel(x, y) != bare.pixel(x, y);
        QVERIFY2(shown == 0, qPrintable(QStringLiteral("%1 pixels of the placeholder show through").arg(shown)));
    }

    // A clock standing on the desktop is a world clock too: the placeholder
    // says so instead of "No world clocks yet", and says that again once the
    // clock is gone.
    void placeholderCountsTheDesktopsClocks()
    {
        // init() clears only the grid's key. Desktop clocks are stored under a key of their own,
        // and one left there would change the first message.
        UserDefaults::standard().removeObject(DesktopWorldClockInfo::desktopKey());
        WorldClockViewController page;
        page.resize(page.sizeHint());
        page.show();
        // Joins the texts of all labels in the placeholder. Comparing the result with a single
        // sentence also shows that there is exactly one label, as a second one would add a '|'
        // even if empty.
        const auto message = [&page] {
            QStringList texts;
            for (const QLabel *label : page.noWorldClocksAdded()->findChildren<QLabel *>())
                texts << label->text();
            return texts.join(QLatin1Char('|'));
        };
        QCOMPARE(message(), QStringLiteral("No world clocks yet"));
        WorldClockDesktopController::dropClockOnDesktop(QPoint(40, 40), fiveCities().first());
        // The clock went to the desktop and not into the grid, so the placeholder stays up and
        // only its words change.
        QVERIFY(page.noWorldClocksAdded()->isVisible());
        QVERIFY2(!message().contains(QLatin1String("No world clocks")) && message().contains(QLatin1String("desktop")),
                 qPrintable(message()));
        WorldClockDesktopController::closeAll();
        // The message is read only after both calls, so the test holds whichever of the two turns
        // the text back.
        WorldClockDesktopController::updateLocations();
        QCOMPARE(message(), QStringLiteral("No world clocks yet"));
    }

    // While the add-clock view is open, neither button nor request opens another.
    void addClockOpensOneViewAtATime()
    {
        WorldClockViewController page;
        int opened = 0;
        // The lambda refers to opened and page, both local; cleanup() removes it once the case has
        // ended. A QCOMPARE that fails in here leaves only the lambda, so the count is raised
        // before it.
        WorldClockViewController::setOpenAddClock([&](WorldClockViewController *on) {
            ++opened;
            QCOMPARE(on, &page);
            auto *view = new QWidget(on);
            // Parent and object name are all this plain widget has to be recognised by. Without
            // the name the second request would find no open view and count to 2.
            view->setObjectName(QLatin1String(WorldClockViewController::addClockViewName));
        });
        page.addNewClockAction();
        page.addNewClockAction();
        // The third request comes by notification and not by a direct call, so both ways in have
        // to respect the view that is already open.
        NotificationCenter::defaultCenter().post(openAddANewWorldClockInterfaceNotificationvj);
        QCOMPARE(opened, 1);
    }

    void settingsButtonToggles()
    {
        WorldClockViewController page;
        // The maker hands out a newly allocated widget without a parent; whoever calls it has to
        // take it over.
        WorldClockViewController::setSettingsPageMaker([] { return new QLabel(QStringLiteral("settings")); });
        page.show();
        page.settingWorldClockAction();
        Popover *popover = page.settingsClockPopover();
        QVERIFY(popover && popover->isShown());
        page.settingWorldClockAction();
        QVERIFY(!popover->isShown());
        page.settingWorldClockAction();
        // The popover is closed and shown again, not rebuilt. The pointer taken at the first
        // opening must therefore stay valid while it is closed.
        QCOMPARE(page.settingsClockPopover(), popover);
        QVERIFY(popover->isShown());
    }

    // The settings open inside the page's window, above the button at its
    // foot, and their labels read on the popover in every shipped style.
    void settingsPopoverReadsInsideTheWindow_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Daylight") << QStringLiteral("Daylight");
        QTest::newRow("Default") << QStringLiteral("Default");
        QTest::newRow("Midnight") << QStringLiteral("Midnight");
    }
    void settingsPopoverReadsInsideTheWindow()
    {
        QFETCH(QString, style);
        initThemeResource();
        // The style is looked up by its name, and a name that is not among the themes gives an
        // empty map. It is loaded before the page is built, so page and popover are made with its
        // colours.
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        WorldClockViewController::setSettingsPageMaker([] { return new WorldClockPreferencesController; });
        WorldClockViewController page;
        page.setGeometry(40, 30, 700, 520);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.settingWorldClockAction();
        Popover *popover = page.settingsClockPopover();
        QVERIFY(popover && popover->isShown());
        // The popover is a window of its own, so its geometry and that of the page are both in
        // screen coordinates and can be compared without mapping.
        QVERIFY2(page.geometry().contains(popover->geometry()),
                 qPrintable(QStringLiteral("popover at %1,%2 %3x%4")
                                .arg(popover->x())
                                .arg(popover->y())
                                .arg(popover->width())
                                .arg(popover->height())));
        // A popover without a background colour of its own is painted in its palette's window
        // colour, so the contrast is measured against that.
        const QColor background = popover->backgroundColor().value_or(popover->palette().color(QPalette::Window));
        const QList<ThemedLabelBase *> labels = popover->findChildren<ThemedLabelBase *>();
        // Without a lower bound, a popover with no labels at all would pass the loop below.
        QVERIFY(labels.size() >= 4);
        for (ThemedLabelBase *label : labels)
            QVERIFY2(contrastRatio(label->shownTextColor(), background) >= readableContrast, qPrintable(label->text()));
        // The day/night radios caption themselves in the palette's text colour.
        auto *settings = popover->findChild<WorldClockPreferencesController *>();
        QVERIFY(settings);
        // The casts give both entries one type, which the braced list needs in order to be
        // iterated.
        for (QAbstractButton *radio : {static_cast<QAbstractButton *>(settings->dayNightIndicatorString()),
                                       static_cast<QAbstractButton *>(settings->dayNightIndicatorIcon())})
            QVERIFY2(contrastRatio(radio->palette().color(QPalette::WindowText), background) >= readableContrast,
                     qPrintable(radio->text()));
        popover->close();
        // The loaded theme applies to the whole process and would colour the pages of later cases.
        InterfaceColors::restoreDefaults();
    }

    void redrawsOnlyWhileShown()
    {
        ClockInfo::save(ClockInfo::gridKey(), fiveCities());
        WorldClockViewController page;
        NotificationCenter &center = NotificationCenter::defaultCenter();
        // Shows and hides three times so that registrations would add up if they were not undone:
        // a show that registers without a matching removal would give 2 observers in the second
        // round.
        for (int i = 0; i < 3; ++i) {
            page.show();
            QCOMPARE(center.observerCount(wrldClockNotificationRedrawAllClocks), 1);
            for (worldclock::ClockFace *face : page.worldClockCollection()->faces())
                QVERIFY(face->minuteUpdatesStarted());
            page.hide();
            QCOMPARE(center.observerCount(wrldClockNotificationRedrawAllClocks), 0);
            for (worldclock::ClockFace *face : page.worldClockCollection()->faces())
                QVERIFY(!face->minuteUpdatesStarted());
        }
    }

    // Not a check: the page with five clocks, for people to look at.
    void renderWithFiveClocks()
    {
        ClockInfo::save(ClockInfo::gridKey(), fiveCities());
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(QColor(0x2b, 0x36, 0x40)));
        window.resize(930, 700);
        auto *page = new WorldClockViewController(&window);
        page->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(400);
        // Pictures are written only if this variable names a directory. In an ordinary run the
        // case just checks that the page has five faces.
        const QString out = qEnvironmentVariable("TEMPELO_RENDER_DIR");
        if (!out.isEmpty())
            QVERIFY(window.grab().save(out + QStringLiteral("/worldclock-page.png")));
        QCOMPARE(page->worldClockCollection()->faces().size(), 5);

        if (!out.isEmpty()) {
            // Removed before the second page is built, so that page starts with the placeholder.
            UserDefaults::standard().removeObject(ClockInfo::gridKey());
            WorldClockViewController empty;
            empty.setAutoFillBackground(true);
            empty.setPalette(QPalette(QColor(0x2b, 0x36, 0x40)));
            empty.resize(930, 700);
            empty.show();
            QVERIFY(QTest::qWaitForWindowExposed(&empty));
            QVERIFY(empty.grab().save(out + QStringLiteral("/worldclock-empty.png")));
            page->worldClockCollection()->infoPopover()->show();
            page->worldClockCollection()->infoController()->setClockInfo(fiveCities().first());
            // The controller is given Paris first and filled afterwards, and the popover is
            // grabbed last, so the picture shows that city's data.
            page->worldClockCollection()->infoController()->fillWorldClockInfo();
            Popover *info = page->worldClockCollection()->infoPopover();
            QVERIFY(info->grab().save(out + QStringLiteral("/worldclock-info.png")));
        }
    }

    // A hundred clocks on the page as the program builds it: opening makes
    // a face only for each clock of the rows in view (and a row either side),
    // none made and dropped on the way, and a scroll makes only the faces
    // that came into view.
    void hundredClocksMakeOnlyTheFacesInView_data()
    {
        QTest::addColumn<int>("scrollRows");
        QTest::newRow("opened") << 0;
        QTest::newRow("scrolled a row") << 1;
        QTest::newRow("scrolled to the middle") << 12;
        // There are fewer than 100 rows to scroll, and a scroll bar limits a value to its maximum,
        // so this lands at the very end.
        QTest::newRow("scrolled to the end") << 100;
    }
    void hundredClocksMakeOnlyTheFacesInView()
    {
        QFETCH(int, scrollRows);
        QList<ClockInfo> clocks;
        for (int i = 0; i < 100; ++i)
            clocks << ClockInfo(QStringLiteral("City %1").arg(i), QStringLiteral("City %1").arg(i),
                                QStringLiteral("Europe/Paris"), 0, i, 2.35, 48.85);
        ClockInfo::save(ClockInfo::gridKey(), clocks);
        // Faces know their clock but not its place in the list. The map leads from the identifier
        // back to the cell, which works because each clock has a different one.
        QHash<QString, int> indexOf;
        for (int i = 0; i < clocks.size(); ++i)
            indexOf.insert(clocks.at(i).identifier, i);
        QWidget window;
        window.resize(930, 700);
        auto *page = new WorldClockViewController(&window);
        page->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ClockCollection *grid = page->worldClockCollection();
        QScrollArea *scroller = page->scroller();
        // The side of a cell serves as the height of a row, both for widening the view and for the
        // distance scrolled.
        const int side = int(grid->clockSize());
        QVERIFY(side > 0);

        // The faces there are: every cell that meets the view widened by a
        // row each way, each cell's own clock, and nothing else.
        const auto checkFacesInView = [&](QStringList &present) {
            // Starts one row above the visible part and is two rows taller. With a side of 200, a
            // scroll value of 200 and a viewport 600 high, it begins at 0 and is 1000 high.
            const QRect view(0, scroller->verticalScrollBar()->value() - side, grid->width(),
                             scroller->viewport()->height() + 2 * side);
            QStringList expected;
            for (int i = 0; i < clocks.size(); ++i)
                if (grid->cellRect(i).intersects(view))
                    expected << clocks.at(i).identifier;
            for (worldclock::ClockFace *face : grid->faces()) {
                present << face->clockInfo().identifier;
                // An identifier that is not in the list gives cell -1. Comparing geometry catches
                // a face that shows the right clock in the wrong place.
                QCOMPARE(face->geometry(), grid->cellRect(indexOf.value(face->clockInfo().identifier, -1)));
            }
            // Compares order as well as content: the faces have to come in the order of the
            // clocks.
            QCOMPARE(present, expected);
            // Also counts faces that are still children of the grid but no longer in its list,
            // which the comparison above cannot see.
            QCOMPARE(grid->findChildren<worldclock::ClockFace *>().size(), present.size());
        };
        QStringList opened;
        checkFacesInView(opened);
        // A failed QCOMPARE inside the lambda returns from the lambda only, so the failure has to
        // be asked for here to end the case.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(opened.size() < 40);
        // facesMade() counts every face ever built. If it equals the faces present, none was made
        // and thrown away while opening.
        QCOMPARE(grid->facesMade(), opened.size());

        scroller->verticalScrollBar()->setValue(scrollRows * side);
        QStringList scrolled;
        checkFacesInView(scrolled);
        if (QTest::currentTestFailed())
            return;
        int newlyInView = 0;
        for (const QString &identifier : scrolled)
            newlyInView += opened.contains(identifier) ? 0 : 1;
        // The total may grow only by clocks that had no face at opening: 15 faces then and 5 new
        // ones make 20. Rebuilding a face that stayed in view would push the count higher.
        QCOMPARE(grid->facesMade(), opened.size() + newlyInView);
    }

    // Tab reads the page as the eye does: the top row left to right, then the
    // grid, or the placeholder's button while there is no clock; the two
    // hand the keyboard to each other as the first clock comes and the last
    // one goes.
    void tabOrderAndTheKeyboardBetweenGridAndPlaceholder()
    {
        WorldClockViewController page;
        page.resize(page.sizeHint());
        tempelo_test::showActive(&page);
        ClockCollection *grid = page.worldClockCollection();
        // Returns the starting widget and the one reached after each Tab, so three presses give
        // four entries. The receiver is looked up again for each press, as the focus has moved.
        const auto tabs = [&page](QWidget *from, int count) {
            from->setFocus(Qt::TabFocusReason);
            QList<QWidget *> reached{from};
            for (int i = 0; i < count; ++i) {
                QTest::keyClick(tempelo_test::keyTarget(&page), Qt::Key_Tab);
                reached << QApplication::focusWidget();
            }
            return reached;
        };
        QCOMPARE(tabs(page.worldClockDifferencesButton(), 3),
                 (QList<QWidget *>{page.worldClockDifferencesButton(), page.settingsButton(), page.addButton(),
                                   page.addFirstClockButton()}));

        const ClockInfo first = fiveCities().first();
        grid->addClock(first);
        // The walk above ended on the placeholder's button, which goes away with the first clock.
        // The grid must take the keyboard then, or the next key would have no visible target.
        QVERIFY(grid->hasFocus());
        QVERIFY(grid->showsSelection());
        QCOMPARE(tabs(page.worldClockDifferencesButton(), 3),
                 (QList<QWidget *>{page.worldClockDifferencesButton(), page.settingsButton(), page.addButton(), grid}));

        grid->setFocus(Qt::TabFocusReason);
        // Delete acts on the grid's selected clock. It is the only one, so the placeholder returns
        // and its button receives the focus.
        QTest::keyClick(grid, Qt::Key_Delete);
        QVERIFY(grid->clocksInfo().isEmpty());
        QVERIFY(page.addFirstClockButton()->hasFocus());
    }

    // The settings button by keyboard: Space opens the settings, Tab goes
    // through their controls, and Esc closes them alone, the button having
    // the keyboard again.
    void settingsByKeys()
    {
        WorldClockViewController::setSettingsPageMaker([] { return new WorldClockPreferencesController; });
        WorldClockViewController page;
        page.resize(page.sizeHint());
        tempelo_test::showActive(&page);
        ListButton *button = page.settingsButton();
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        Popover *popover = page.settingsClockPopover();
        QVERIFY(popover && popover->isShown());
        auto *settings = popover->findChild<WorldClockPreferencesController *>();
        QVERIFY(settings);
        // A set, because eight presses may pass the same control twice and the order does not
        // matter here.
        QSet<QWidget *> reached;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(tempelo_test::keyTarget(popover), Qt::Key_Tab);
            // Counts only widgets inside the popover; the focus may be nowhere or in another
            // window.
            if (QApplication::focusWidget() && QApplication::focusWidget()->window() == popover)
                reached.insert(QApplication::focusWidget());
        }
        for (QWidget *control : {static_cast<QWidget *>(settings->clockStyle()),
                                 static_cast<QWidget *>(settings->dayNightIndicatorString()),
                                 static_cast<QWidget *>(settings->use24HoursTimeFormatButton()),
                                 static_cast<QWidget *>(settings->placeWorldClockOnStatusBar())})
            QVERIFY2(reached.contains(control), control->metaObject()->className());
        QTest::keyClick(tempelo_test::keyTarget(popover), Qt::Key_Escape);
        QVERIFY(!popover->isShown());
        QVERIFY(page.isVisible());
        // Polled, since the focus may return only after the window system has made the page active
        // again.
        QTRY_VERIFY(button->hasFocus());
    }
};

// Stands inside the namespace, where the name means the class. Outside, the same name would mean
// the namespace.
TEMPELO_TEST_MAIN(tst_WorldClockViewController)

} // namespace tst_WorldClockViewController

#include "tst_WorldClockViewController.moc"
