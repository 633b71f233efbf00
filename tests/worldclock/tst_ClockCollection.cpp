#include "KeyboardSteps.h"
#include "TestMain.h"

#include "core/Notifications.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "ui/Popover.h"
#include "worldclock/ClockCollection.h"
#include "worldclock/ClockFace.h"
#include "worldclock/DesktopWorldClockInfo.h"
#include "worldclock/WorldClockDesktopController.h"
#include "worldclock/WorldClockPopoverInfoController.h"
#include "ui/buttons/SampleTextButton.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimeZone>

#include <memory>
#include <optional>

namespace tst_ClockCollection {

using worldclock::ClockFace;

namespace {

ClockInfo city(const QString &name, const QString &zone)
{
    return ClockInfo(name, name, zone, 0, 1, 0, 0);
}

QList<ClockInfo> fiveCities()
{
    return {city(QStringLiteral("Paris"), QStringLiteral("Europe/Paris")),
            city(QStringLiteral("Tokyo"), QStringLiteral("Asia/Tokyo")),
            city(QStringLiteral("Lima"), QStringLiteral("America/Lima")),
            city(QStringLiteral("Cairo"), QStringLiteral("Africa/Cairo")),
            city(QStringLiteral("Perth"), QStringLiteral("Australia/Perth"))};
}

QStringList names(const QList<ClockInfo> &clocks)
{
    QStringList list;
    for (const ClockInfo &clock : clocks)
        list.append(clock.clockName);
    return list;
}

QList<ClockInfo> storedGrid()
{
    return ClockInfo::load(ClockInfo::gridKey());
}

// A grid in a 700-wide scroll view, as the world-clock page holds it, shown
// on screen (so the pointer has a place) with a drag message beside it.
struct GridOnScreen
{
    GridOnScreen()
    {
        window.resize(900, 500);
        scroller = new QScrollArea(&window);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setGeometry(50, 20, 700 + scroller->verticalScrollBar()->sizeHint().width(), 400);
        grid = new ClockCollection;
        scroller->setWidget(grid);
        grid->setScroller(scroller);
        message = new QLabel(QStringLiteral("message"), &window);
        grid->setDeleteMesage(message);
        window.show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&window)); }();
    }

    // The window active and the grid given the keyboard as Tab gives it.
    void tabIn()
    {
        tempelo_test::showActive(&window);
        grid->setFocus(Qt::TabFocusReason);
    }

    // The centre of a cell, in the grid's coordinates.
    QPoint centre(int index) const { return grid->cellRect(index).center(); }
    // A point of the window outside the scroll view, in the grid's coordinates.
    QPoint outside() const { return grid->mapFrom(&window, QPoint(850, 450)); }
    // The grid and its faces drawn on white: it has no ground of its own, and
    // a grab would show whatever the memory held there.
    QImage shown() const
    {
        QImage image(grid->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        grid->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    QWidget window;
    QScrollArea *scroller;
    ClockCollection *grid;
    QLabel *message;
};

} // namespace

class tst_ClockCollection : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::optional<std::pair<ClockInfo, QPoint>> m_dropped;

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>(QDateTime(QDate(2025, 3, 5), QTime(10, 0), QTimeZone::utc()));
        Clock::setCurrent(m_clock.get());
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
        UserDefaults::standard().removeObject(DesktopWorldClockInfo::desktopKey());
        m_dropped.reset();
        ClockCollection::setDropOnDesktopHandler(
            [this](const ClockInfo &clock, const QPoint &origin) { m_dropped = std::make_pair(clock, origin); });
    }

    void cleanup()
    {
        ClockCollection::setDropOnDesktopHandler({});
        Clock::setCurrent(nullptr);
        m_clock.reset();
    }

    void cellsRunFourToARowFromTheTopLeft_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QRect>("cell");
        QTest::newRow("first") << 0 << QRect(0, 0, 175, 175);
        QTest::newRow("end of the first row") << 3 << QRect(525, 0, 175, 175);
        QTest::newRow("fifth starts the second row") << 4 << QRect(0, 175, 175, 175);
        QTest::newRow("sixth") << 5 << QRect(175, 175, 175, 175);
        QTest::newRow("third row") << 9 << QRect(175, 350, 175, 175);
    }
    void cellsRunFourToARowFromTheTopLeft()
    {
        QFETCH(int, index);
        QFETCH(QRect, cell);
        ClockCollection grid;
        grid.resize(700, 400);
        QCOMPARE(grid.clockSize(), 175.0);
        QCOMPARE(grid.cellRect(index), cell);
    }

    void hitTestFindsTheClockUnderThePoint_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("index");
        // Five clocks in cells of 175.
        QTest::newRow("top-left") << QPointF(1, 1) << 0;
        QTest::newRow("last pixel of the first cell") << QPointF(174.9, 174.9) << 0;
        QTest::newRow("right end of the first row") << QPointF(699, 10) << 3;
        QTest::newRow("fifth clock") << QPointF(100, 200) << 4;
        QTest::newRow("empty cell after the last") << QPointF(200, 200) << -1;
        QTest::newRow("below every clock") << QPointF(10, 400) << -1;
        QTest::newRow("left of the grid") << QPointF(-1, 10) << -1;
        QTest::newRow("above the grid") << QPointF(10, -1) << -1;
        // It would otherwise wrap into the first cell of the next row.
        QTest::newRow("right of the grid") << QPointF(701, 10) << -1;
    }
    void hitTestFindsTheClockUnderThePoint()
    {
        QFETCH(QPointF, point);
        QFETCH(int, index);
        QCOMPARE(ClockCollection::hitIndex(point, 175, 5), index);
    }

    void gridIsAsTallAsItsScrollViewUntilThreeRows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("height");
        QTest::newRow("empty") << 0 << 400;
        QTest::newRow("one row") << 4 << 400;
        QTest::newRow("two rows") << 8 << 400;
        QTest::newRow("three rows") << 9 << 525;
        QTest::newRow("three full rows") << 12 << 525;
        QTest::newRow("four rows") << 13 << 700;
    }
    void gridIsAsTallAsItsScrollViewUntilThreeRows()
    {
        QFETCH(int, count);
        QFETCH(int, height);
        QCOMPARE(ClockCollection::gridHeight(count, 175, 400), height);
    }

    void loadsTheStoredListInOrder()
    {
        ClockInfo::save(ClockInfo::gridKey(), fiveCities());
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;
        QCOMPARE(grid->width(), 700);
        QCOMPARE(names(grid->clocksInfo()), names(fiveCities()));
        const QList<ClockFace *> faces = grid->faces();
        QCOMPARE(faces.size(), 5);
        for (int i = 0; i < faces.size(); ++i) {
            QCOMPARE(faces.at(i)->objectName(), grid->clocksInfo().at(i).identifier);
            QCOMPARE(faces.at(i)->clockInfo().clockName, grid->clocksInfo().at(i).clockName);
            QCOMPARE(faces.at(i)->geometry(), grid->cellRect(i));
        }
        QCOMPARE(grid->height(), screen.scroller->viewport()->height());
    }

    // A grid list that is not ours starts an empty grid, and nothing the grid
    // does touches the desktop clocks' list.
    void unreadableListStartsEmptyAndLeavesTheDesktopClocks_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("text") << QVariant(QStringLiteral("bplist00garbage"));
        QTest::newRow("wrong version") << QVariant(QVariantMap{{QStringLiteral("version"), 99}});
        QTest::newRow("records not a list")
            << QVariant(QVariantMap{{QStringLiteral("version"), 1}, {QStringLiteral("records"), 3}});
    }
    void unreadableListStartsEmptyAndLeavesTheDesktopClocks()
    {
        QFETCH(QVariant, stored);
        UserDefaults &defaults = UserDefaults::standard();
        const QList<DesktopWorldClockInfo> desktop{
            DesktopWorldClockInfo(city(QStringLiteral("Oslo"), QStringLiteral("Europe/Oslo")), QPointF(300, 200))};
        DesktopWorldClockInfo::save(DesktopWorldClockInfo::desktopKey(), desktop);
        const QVariant desktopBefore = defaults.object(DesktopWorldClockInfo::desktopKey());
        defaults.setObject(ClockInfo::gridKey(), stored);

        ClockCollection grid;
        QVERIFY(grid.clocksInfo().isEmpty());
        QVERIFY(grid.faces().isEmpty());
        // Reading it again changes nothing either.
        NotificationCenter::defaultCenter().post(shouldRecreateAllWordlcClocks987439);
        QVERIFY(grid.clocksInfo().isEmpty());
        QCOMPARE(defaults.object(ClockInfo::gridKey()), stored);

        grid.addClock(city(QStringLiteral("Lima"), QStringLiteral("America/Lima")));
        QCOMPARE(names(storedGrid()), QStringList{QStringLiteral("Lima")});
        QCOMPARE(defaults.object(DesktopWorldClockInfo::desktopKey()), desktopBefore);
        QCOMPARE(DesktopWorldClockInfo::load(DesktopWorldClockInfo::desktopKey()), desktop);
    }

    void unreadableListOnReloadKeepsTheGrid()
    {
        ClockInfo::save(ClockInfo::gridKey(), fiveCities());
        ClockCollection grid;
        UserDefaults::standard().setObject(ClockInfo::gridKey(), QStringLiteral("garbage"));
        NotificationCenter::defaultCenter().post(shouldRecreateAllWordlcClocks987439);
        QCOMPARE(names(grid.clocksInfo()), names(fiveCities()));
        QCOMPARE(grid.faces().size(), 5);
    }

    // A damaged record among good ones: the grid shows the good ones, and
    // the next save keeps them all.
    void aDamagedRecordCostsOnlyItself()
    {
        QVariantMap archive = ClockInfo::archive(fiveCities()).toMap();
        QVariantList records = archive.value(QStringLiteral("records")).toList();
        records.insert(2, QStringLiteral("damaged"));
        archive.insert(QStringLiteral("records"), records);
        UserDefaults::standard().setObject(ClockInfo::gridKey(), archive);

        ClockCollection grid;
        QCOMPARE(names(grid.clocksInfo()), names(fiveCities()));
        QCOMPARE(grid.faces().size(), 5);
        const ClockInfo quito = city(QStringLiteral("Quito"), QStringLiteral("America/Guayaquil"));
        grid.addClock(quito);
        QCOMPARE(names(storedGrid()), names(fiveCities() << quito));
    }

    void reloadsWhenAskedToRecreateItsClocks()
    {
        ClockCollection grid;
        QSignalSpy changed(&grid, &ClockCollection::colectionDidChange);
        QList<ClockInfo> clocks = fiveCities().mid(0, 2);
        ClockInfo::save(ClockInfo::gridKey(), clocks);
        NotificationCenter::defaultCenter().post(shouldRecreateAllWordlcClocks987439);
        QCOMPARE(names(grid.clocksInfo()), names(clocks));
        QCOMPARE(grid.faces().size(), 2);
        QVERIFY(changed.count() >= 1);
    }

    void addAndRemovePersist()
    {
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;
        QSignalSpy changed(grid, &ClockCollection::colectionDidChange);
        const QList<ClockInfo> cities = fiveCities();
        for (const ClockInfo &clock : cities)
            grid->addClock(clock);
        QCOMPARE(changed.count(), 5);
        QCOMPARE(names(storedGrid()), names(cities));
        QCOMPARE(storedGrid(), cities);
        // The fifth lies in column 0 of the second row.
        QTRY_COMPARE(grid->faceWithIdentifier(cities.at(4).identifier)->geometry(), QRect(0, 175, 175, 175));

        // The info popover's remove goes through the notification.
        NotificationCenter::defaultCenter().post(worldClockNotificationRemovaClockForSpecificIdentifier32,
                                                 cities.at(1).identifier);
        QCOMPARE(names(grid->clocksInfo()), (QStringList{QStringLiteral("Paris"), QStringLiteral("Lima"),
                                                         QStringLiteral("Cairo"), QStringLiteral("Perth")}));
        QCOMPARE(storedGrid(), grid->clocksInfo());
        QVERIFY(!grid->faceWithIdentifier(cities.at(1).identifier));
        // The others close the gap.
        QTRY_COMPARE(grid->faceWithIdentifier(cities.at(4).identifier)->geometry(), QRect(525, 0, 175, 175));

        // An identifier no clock carries removes nothing; an object that is not
        // a string is no identifier.
        NotificationCenter::defaultCenter().post(worldClockNotificationRemovaClockForSpecificIdentifier32,
                                                 QStringLiteral("NO-SUCH-CLOCK"));
        NotificationCenter::defaultCenter().post(worldClockNotificationRemovaClockForSpecificIdentifier32, 42);
        QCOMPARE(grid->clocksInfo().size(), 4);
        QCOMPARE(storedGrid(), grid->clocksInfo());
    }

    void pressingAnEmptyCellStartsNothing()
    {
        ClockInfo::save(ClockInfo::gridKey(), fiveCities());
        GridOnScreen screen;
        QTest::mousePress(screen.grid, Qt::LeftButton, {}, screen.centre(6));
        QVERIFY(!screen.grid->isDragging());
        QVERIFY(screen.grid->selectedClock().isEmpty());
        QVERIFY(!screen.grid->currentDraggedClockInfo());
        QTest::mouseRelease(screen.grid, Qt::LeftButton, {}, screen.centre(6));
    }

    // What follows the pointer is the round face alone: its corners show
    // what lies beneath (the clocks beside it), not the page's ground.
    void theDraggedPictureIsTheFaceAlone()
    {
        ClockInfo::save(ClockInfo::gridKey(), fiveCities());
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;
        QTest::mousePress(grid, Qt::LeftButton, {}, screen.centre(0));
        auto *drag = qobject_cast<QLabel *>(grid->dragWindow());
        QVERIFY(drag && drag->isVisible());
        const QImage picture = drag->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!picture.isNull());
        const int w = picture.width() - 1, h = picture.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            QVERIFY2(qAlpha(picture.pixel(corner)) == 0,
                     qPrintable(QStringLiteral("corner (%1, %2) is %3")
                                    .arg(corner.x())
                                    .arg(corner.y())
                                    .arg(picture.pixelColor(corner).name(QColor::HexArgb))));
        QCOMPARE(qAlpha(picture.pixel(w / 2, h / 2)), 255);
        QTest::mouseRelease(grid, Qt::LeftButton, {}, screen.centre(0));
    }

    // Dragging reorders the faces live and saves only at the drop.
    void dragReordersLiveAndSavesAtTheDrop()
    {
        const QList<ClockInfo> cities = fiveCities();
        ClockInfo::save(ClockInfo::gridKey(), cities);
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;
        const QString paris = cities.at(0).identifier;

        QTest::mousePress(grid, Qt::LeftButton, {}, screen.centre(0));
        QVERIFY(grid->isDragging());
        QCOMPARE(grid->selectedClock(), paris);
        QCOMPARE(grid->currentDraggedClockInfo()->clockName, QStringLiteral("Paris"));
        QVERIFY(grid->faceWithIdentifier(paris)->isHidden());
        QVERIFY(grid->dragWindow() && grid->dragWindow()->isVisible());

        QTest::mouseMove(grid, screen.centre(2));
        const QStringList moved{QStringLiteral("Tokyo"), QStringLiteral("Lima"), QStringLiteral("Paris"),
                                QStringLiteral("Cairo"), QStringLiteral("Perth")};
        QCOMPARE(names(grid->clocksInfo()), moved);
        QCOMPARE(names(storedGrid()), names(cities));
        QVERIFY(screen.message->isHidden());
        QCOMPARE(grid->dragWindow()->geometry().center(), grid->mapToGlobal(screen.centre(2)));
        // The others slide aside.
        QTRY_COMPARE(grid->faceWithIdentifier(cities.at(1).identifier)->pos(), grid->cellRect(0).topLeft());

        QTest::mouseMove(grid, screen.centre(4));
        QCOMPARE(grid->clocksInfo().at(4).identifier, paris);
        QTest::mouseMove(grid, screen.centre(3));
        QCOMPARE(grid->clocksInfo().at(3).identifier, paris);

        QTest::mouseRelease(grid, Qt::LeftButton, {}, screen.centre(3));
        QVERIFY(!grid->isDragging());
        QVERIFY(!m_dropped);
        QCOMPARE(storedGrid(), grid->clocksInfo());
        QCOMPARE(grid->clocksInfo().at(3).identifier, paris);
        QVERIFY(grid->faceWithIdentifier(paris)->isVisible());
        QVERIFY(!grid->dragWindow()->isVisible());
        QTRY_COMPARE(grid->faceWithIdentifier(paris)->pos(), grid->cellRect(3).topLeft());
    }

    // Leaving the scroll view shows the message; ending the drag outside it,
    // by release or by cancel, hands the clock to the desktop centred on the
    // pointer and drops it from the grid and the stored list.
    void dragOutHandsTheClockToTheDesktop_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("handlerInstalled");
        QTest::newRow("released") << false << true;
        QTest::newRow("cancelled") << true << true;
        QTest::newRow("nobody takes it") << false << false;
    }
    void dragOutHandsTheClockToTheDesktop()
    {
        QFETCH(bool, cancel);
        QFETCH(bool, handlerInstalled);
        if (!handlerInstalled)
            ClockCollection::setDropOnDesktopHandler({});
        const QList<ClockInfo> cities = fiveCities();
        ClockInfo::save(ClockInfo::gridKey(), cities);
        const QVariant desktopBefore = UserDefaults::standard().object(DesktopWorldClockInfo::desktopKey());
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;

        QTest::mousePress(grid, Qt::LeftButton, {}, screen.centre(1));
        QTest::mouseMove(grid, screen.outside());
        QVERIFY(screen.message->isVisible());
        QCOMPARE(names(grid->clocksInfo()), names(cities));
        if (cancel)
            QTest::keyClick(grid, Qt::Key_Escape);
        else
            QTest::mouseRelease(grid, Qt::LeftButton, {}, screen.outside());

        QVERIFY(!grid->isDragging());
        QVERIFY(screen.message->isHidden());
        QCOMPARE(UserDefaults::standard().object(DesktopWorldClockInfo::desktopKey()), desktopBefore);
        if (!handlerInstalled) {
            QCOMPARE(storedGrid(), cities);
            QVERIFY(grid->faceWithIdentifier(cities.at(1).identifier)->isVisible());
            return;
        }
        QVERIFY(m_dropped);
        QCOMPARE(m_dropped->first, cities.at(1));
        QCOMPARE(m_dropped->second, grid->mapToGlobal(screen.outside()) - QPoint(100, 100));
        QCOMPARE(grid->clocksInfo().size(), 4);
        QVERIFY(!grid->faceWithIdentifier(cities.at(1).identifier));
        QCOMPARE(storedGrid(), grid->clocksInfo());
        QVERIFY(!storedGrid().contains(cities.at(1)));
    }

    // The move to the desktop is one write of the settings file: once the
    // desktop's list on disk holds the clock, the grid's no longer does, so a
    // kill right after the drop never leaves it in both.
    void movingToTheDesktopWritesBothListsAtOnce()
    {
        const QList<ClockInfo> cities = fiveCities();
        ClockInfo::save(ClockInfo::gridKey(), cities);
        const QString file = UserDefaults::standard().filePath();
        auto onDisk = [&file](const QString &key) {
            const UserDefaults stored(file);
            QStringList ids;
            for (const ClockInfo &clock : ClockInfo::unarchive(stored.object(key)).value_or(QList<ClockInfo>()))
                ids << clock.identifier;
            return ids;
        };
        const QString moved = cities.at(1).identifier;
        QStringList gridWhenOnDesktop{QStringLiteral("not written")};
        ClockCollection::setDropOnDesktopHandler([&](const ClockInfo &clock, const QPoint &origin) {
            WorldClockDesktopController::dropClockOnDesktop(origin, clock);
            if (onDisk(DesktopWorldClockInfo::desktopKey()).contains(moved))
                gridWhenOnDesktop = onDisk(ClockInfo::gridKey());
        });
        const auto closeDesktop = qScopeGuard([] { WorldClockDesktopController::closeAll(); });
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;

        QTest::mousePress(grid, Qt::LeftButton, {}, screen.centre(1));
        QTest::mouseMove(grid, screen.outside());
        QTest::mouseRelease(grid, Qt::LeftButton, {}, screen.outside());

        QVERIFY(!gridWhenOnDesktop.contains(QStringLiteral("not written")));
        QVERIFY(!gridWhenOnDesktop.contains(moved));
        QCOMPARE(gridWhenOnDesktop.size(), 4);
        QCOMPARE(onDisk(DesktopWorldClockInfo::desktopKey()), QStringList{moved});
        QCOMPARE(onDisk(ClockInfo::gridKey()), gridWhenOnDesktop);
    }

    // Stored settings that hold one clock twice, as an interrupted move or a
    // hand-edited file can: the grid reads each clock once, and one that
    // stands on the desktop too stays there only; the next save of the grid
    // writes the list so.
    void aClockStoredTwiceIsReadOnce()
    {
        const QList<ClockInfo> cities = fiveCities();
        const ClockInfo &paris = cities.at(0);
        const ClockInfo &tokyo = cities.at(1);
        const ClockInfo &lima = cities.at(2);
        ClockInfo parisAgain = city(QStringLiteral("Paris again"), QStringLiteral("Europe/Paris"));
        parisAgain.identifier = paris.identifier;
        QJsonObject fixture;
        fixture.insert(ClockInfo::gridKey(), QJsonValue::fromVariant(ClockInfo::archive({paris, tokyo, parisAgain, lima})));
        fixture.insert(DesktopWorldClockInfo::desktopKey(),
                       QJsonValue::fromVariant(DesktopWorldClockInfo::archive(
                           {DesktopWorldClockInfo(tokyo, QPointF(40, 40)), DesktopWorldClockInfo(tokyo, QPointF(90, 90))})));
        const QString file = tempelo_test::homeDir() + QStringLiteral("/twice.json");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(fixture).toJson());
        out.close();
        UserDefaults::resetStandard(file);
        const auto closeDesktop = qScopeGuard([] { WorldClockDesktopController::closeAll(); });

        WorldClockDesktopController::restoreLastClocks();
        QCOMPARE(WorldClockDesktopController::displayedClocksWindows().size(), 1);
        QCOMPARE(WorldClockDesktopController::displayedClockInfos().front().relativeOrigin, QPointF(40, 40));
        ClockCollection grid;
        QCOMPARE(names(grid.clocksInfo()), QStringList({QStringLiteral("Paris"), QStringLiteral("Lima")}));
        QCOMPARE(grid.faces().size(), 2);

        grid.addClock(cities.at(3));
        QCOMPARE(names(storedGrid()), QStringList({QStringLiteral("Paris"), QStringLiteral("Lima"), QStringLiteral("Cairo")}));
    }

    // A clock dragged out and back in before the drop stays.
    void draggingBackInHidesTheMessage()
    {
        ClockInfo::save(ClockInfo::gridKey(), fiveCities());
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;
        QTest::mousePress(grid, Qt::LeftButton, {}, screen.centre(0));
        QTest::mouseMove(grid, screen.outside());
        QVERIFY(screen.message->isVisible());
        QTest::mouseMove(grid, screen.centre(1));
        QVERIFY(screen.message->isHidden());
        QTest::mouseRelease(grid, Qt::LeftButton, {}, screen.centre(1));
        QVERIFY(!m_dropped);
        QCOMPARE(grid->clocksInfo().size(), 5);
        QCOMPARE(grid->clocksInfo().at(1).clockName, QStringLiteral("Paris"));
    }

    void rightClickShowsTheClocksInfo()
    {
        const QList<ClockInfo> cities = fiveCities();
        ClockInfo::save(ClockInfo::gridKey(), cities);
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;

        QTest::mousePress(grid, Qt::RightButton, {}, screen.centre(6));
        QVERIFY(!grid->infoPopover()->isShown());

        QTest::mousePress(grid, Qt::RightButton, {}, screen.centre(2));
        QVERIFY(grid->infoPopover()->isShown());
        QVERIFY(!grid->isDragging());
        QCOMPARE(grid->infoController()->clockInfo(), cities.at(2));
        QCOMPARE(grid->infoController()->cityAndCountryTextField()->text(), QStringLiteral("Lima, America"));

        // Its remove button drops the clock from the grid only, and closes it.
        grid->infoController()->removeCurrentClock();
        QVERIFY(!grid->infoPopover()->isShown());
        QVERIFY(!storedGrid().contains(cities.at(2)));
        QCOMPARE(grid->clocksInfo().size(), 4);
    }

    // A hundred clocks in the scroll view: faces for the rows in view and a
    // row either side, wherever it is scrolled, each in its own cell and
    // ticking while the grid refreshes. A clock added out of view gets its
    // face when it scrolls in.
    void facesOnlyForTheRowsInView_data()
    {
        QTest::addColumn<int>("scrolledTo");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Cells of 175 in a view 400 high.
        QTest::newRow("top") << 0 << 0 << 15;
        QTest::newRow("middle") << 10 * 175 << 36 << 55;
        QTest::newRow("bottom") << -1 << 84 << 99;
    }
    void facesOnlyForTheRowsInView()
    {
        QFETCH(int, scrolledTo);
        QFETCH(int, first);
        QFETCH(int, last);
        QList<ClockInfo> clocks;
        for (int i = 0; i < 100; ++i)
            clocks << city(QStringLiteral("City %1").arg(i), QStringLiteral("Europe/Paris"));
        ClockInfo::save(ClockInfo::gridKey(), clocks);
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;
        grid->startRefreshTimers();
        QScrollBar *bar = screen.scroller->verticalScrollBar();
        bar->setValue(scrolledTo < 0 ? bar->maximum() : scrolledTo);
        const QList<ClockFace *> faces = grid->faces();
        QCOMPARE(faces.size(), last - first + 1);
        QCOMPARE(grid->findChildren<ClockFace *>().size(), faces.size());
        for (int i = first; i <= last; ++i) {
            ClockFace *face = faces.at(i - first);
            QCOMPARE(face->clockInfo().clockName, clocks.at(i).clockName);
            QCOMPARE(face->geometry(), grid->cellRect(i));
            QVERIFY(face->minuteUpdatesStarted());
        }

        bar->setValue(0);
        const ClockInfo added = city(QStringLiteral("Added"), QStringLiteral("Asia/Tokyo"));
        grid->addClock(added);
        QVERIFY(!grid->faceWithIdentifier(added.identifier));
        bar->setValue(bar->maximum());
        ClockFace *face = grid->faceWithIdentifier(added.identifier);
        QVERIFY(face);
        QCOMPARE(face->geometry(), grid->cellRect(100));
        grid->stopRefreshTimers();
    }

    // By keyboard the grid is one stop whose arrows move a selection that
    // the focus mark rings, on the selected cell alone: coming by Tab selects
    // the first clock, the edges hold, and Down above a shorter row goes to
    // its last clock.
    void arrowsMoveTheSelection_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("selected");
        QTest::newRow("Tab alone") << QList<int>{} << 0;
        QTest::newRow("right twice") << QList<int>{Qt::Key_Right, Qt::Key_Right} << 2;
        QTest::newRow("left at the first") << QList<int>{Qt::Key_Left} << 0;
        QTest::newRow("down a row") << QList<int>{Qt::Key_Down} << 4;
        QTest::newRow("down above a shorter row") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << 4;
        QTest::newRow("down in the last row") << QList<int>{Qt::Key_End, Qt::Key_Down} << 4;
        QTest::newRow("right at the last") << QList<int>{Qt::Key_End, Qt::Key_Right} << 4;
        QTest::newRow("up a row") << QList<int>{Qt::Key_End, Qt::Key_Up} << 0;
        QTest::newRow("home") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0;
    }
    void arrowsMoveTheSelection()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, selected);
        const QList<ClockInfo> cities = fiveCities();
        ClockInfo::save(ClockInfo::gridKey(), cities);
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;
        QVERIFY(grid->focusPolicy() & Qt::TabFocus);
        screen.tabIn();
        for (const int key : keys)
            QTest::keyClick(grid, Qt::Key(key));
        QCOMPARE(grid->selectedIndex(), selected);
        QCOMPARE(grid->selectedClock(), cities.at(selected).identifier);
        QVERIFY(grid->showsSelection());
        const QImage focused = screen.shown();
        // The focus gone, the ring goes.
        grid->clearFocus();
        QVERIFY(!grid->showsSelection());
        const QImage unfocused = screen.shown();
        for (int i = 0; i < 5; ++i)
            QVERIFY2((focused.copy(grid->cellRect(i)) != unfocused.copy(grid->cellRect(i))) == (i == selected),
                     qPrintable(QStringLiteral("cell %1").arg(i)));
    }

    // What a right click does: the selected clock's info, with its first
    // action holding the keyboard; Esc closes the popover alone and the grid
    // has the keyboard again, its selection where it was.
    void keysOpenTheSelectedClocksInfo_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void keysOpenTheSelectedClocksInfo()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const QList<ClockInfo> cities = fiveCities();
        ClockInfo::save(ClockInfo::gridKey(), cities);
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;
        screen.tabIn();
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(grid->infoPopover()->isShown());
        QCOMPARE(grid->infoController()->clockInfo(), cities.at(1));
        QCOMPARE(grid->infoController()->cityAndCountryTextField()->text(), QStringLiteral("Tokyo, Asia"));
        QVERIFY(grid->infoController()->firstActionButton()->hasFocus());

        QTest::keyClick(tempelo_test::keyTarget(grid->infoPopover()), Qt::Key_Escape);
        QVERIFY(!grid->infoPopover()->isShown());
        QVERIFY(screen.window.isVisible());
        QTRY_VERIFY(grid->hasFocus());
        QCOMPARE(grid->selectedIndex(), 1);
        QVERIFY(grid->showsSelection());
        QCOMPARE(grid->clocksInfo(), cities);
    }

    // Delete, or Space on the popover's Remove, removes the selected clock
    // and stores the list; the clock that takes its cell is selected and the
    // grid keeps the keyboard.
    void keysRemoveTheSelectedClock_data()
    {
        QTest::addColumn<bool>("throughPopover");
        QTest::newRow("Delete") << false;
        QTest::newRow("the popover's Remove") << true;
    }
    void keysRemoveTheSelectedClock()
    {
        QFETCH(bool, throughPopover);
        const QList<ClockInfo> cities = fiveCities();
        ClockInfo::save(ClockInfo::gridKey(), cities);
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;
        screen.tabIn();
        QTest::keyClick(grid, Qt::Key_Right);
        if (throughPopover) {
            QTest::keyClick(grid, Qt::Key_Space);
            QTest::keyClick(grid->infoController()->removeButton(), Qt::Key_Space);
        } else {
            QTest::keyClick(grid, Qt::Key_Delete);
        }
        QCOMPARE(names(grid->clocksInfo()), (QStringList{QStringLiteral("Paris"), QStringLiteral("Lima"),
                                                         QStringLiteral("Cairo"), QStringLiteral("Perth")}));
        QCOMPARE(storedGrid(), grid->clocksInfo());
        QVERIFY(!grid->infoPopover()->isShown());
        QTRY_VERIFY(grid->hasFocus());
        QCOMPARE(grid->selectedClock(), cities.at(2).identifier);
        QVERIFY(grid->showsSelection());

        // The last clock gone, nothing is selected and the grid is no stop.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(grid, Qt::Key_Delete);
        QVERIFY(grid->clocksInfo().isEmpty());
        QVERIFY(storedGrid().isEmpty());
        QCOMPARE(grid->selectedIndex(), -1);
        QVERIFY(!(grid->focusPolicy() & Qt::TabFocus));
    }

    // The info's first action, where the keyboard starts, does what a drag
    // out of the grid does: the clock goes to the desktop, the grid's list is
    // stored without it, and the grid keeps the keyboard on the clock that
    // took the cell. The clock lands clear of the window, so the keyboard is
    // not left under it, wholly on the screen. With nobody to take it, there
    // is no such action and the keyboard starts on Remove.
    void keysPutTheSelectedClockOnTheDesktop_data()
    {
        QTest::addColumn<bool>("handlerInstalled");
        QTest::newRow("the desktop takes it") << true;
        QTest::newRow("nobody takes it") << false;
    }
    void keysPutTheSelectedClockOnTheDesktop()
    {
        QFETCH(bool, handlerInstalled);
        if (!handlerInstalled)
            ClockCollection::setDropOnDesktopHandler({});
        const QList<ClockInfo> cities = fiveCities();
        ClockInfo::save(ClockInfo::gridKey(), cities);
        GridOnScreen screen;
        // Room beside the window for the clock to land in.
        screen.window.setGeometry(QRect(QGuiApplication::primaryScreen()->availableGeometry().topLeft(), QSize(560, 300)));
        ClockCollection *grid = screen.grid;
        screen.tabIn();
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::keyClick(grid, Qt::Key_Menu);
        QVERIFY(grid->infoPopover()->isShown());
        QWidget *first = grid->infoController()->firstActionButton();
        QVERIFY(first->hasFocus());
        if (!handlerInstalled) {
            QCOMPARE(first, grid->infoController()->removeButton());
            return;
        }
        QCOMPARE(first->objectName(), QStringLiteral("putClockOnDesktop"));
        QTest::keyClick(tempelo_test::keyTarget(grid->infoPopover()), Qt::Key_Space);
        QVERIFY(m_dropped);
        QCOMPARE(m_dropped->first, cities.at(1));
        const QRect square(m_dropped->second, QSize(200, 200));
        QVERIFY2(!square.intersects(screen.window.frameGeometry()), qPrintable(QString("%1,%2 under %3,%4 %5x%6")
            .arg(square.x()).arg(square.y()).arg(screen.window.x()).arg(screen.window.y())
            .arg(screen.window.width()).arg(screen.window.height())));
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(square));
        QCOMPARE(grid->clocksInfo().size(), 4);
        QCOMPARE(storedGrid(), grid->clocksInfo());
        QVERIFY(!storedGrid().contains(cities.at(1)));
        QVERIFY(!grid->infoPopover()->isShown());
        QTRY_VERIFY(grid->hasFocus());
        QCOMPARE(grid->selectedClock(), cities.at(2).identifier);
        QVERIFY(grid->showsSelection());
    }

    // Ctrl and an arrow move the selected clock to the neighbouring cell, as
    // a drag there would, stored at once; the selection goes with it.
    void ctrlArrowsMoveTheSelectedClock()
    {
        const QList<ClockInfo> cities = fiveCities();
        ClockInfo::save(ClockInfo::gridKey(), cities);
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;
        const QString tokyo = cities.at(1).identifier;
        screen.tabIn();
        QTest::keyClick(grid, Qt::Key_Right);
        QSignalSpy changed(grid, &ClockCollection::colectionDidChange);

        QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(names(grid->clocksInfo()), (QStringList{"Paris", "Lima", "Tokyo", "Cairo", "Perth"}));
        QCOMPARE(storedGrid(), grid->clocksInfo());
        QCOMPARE(grid->selectedClock(), tokyo);
        QCOMPARE(changed.count(), 1);
        QTRY_COMPARE(grid->faceWithIdentifier(tokyo)->pos(), grid->cellRect(2).topLeft());

        QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(names(grid->clocksInfo()), (QStringList{"Paris", "Lima", "Cairo", "Perth", "Tokyo"}));
        QCOMPARE(grid->selectedIndex(), 4);
        // At the edge it stays.
        QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(grid, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(grid->selectedIndex(), 4);
        QTest::keyClick(grid, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(names(grid->clocksInfo()), (QStringList{"Tokyo", "Paris", "Lima", "Cairo", "Perth"}));
        QCOMPARE(storedGrid(), grid->clocksInfo());
        QTRY_COMPARE(grid->faceWithIdentifier(tokyo)->pos(), grid->cellRect(0).topLeft());
    }

    // A click shows no selection; the first key then shows it on the clock
    // clicked, acting on nothing, and the next acts.
    void aClickShowsNoSelectionUntilAKey()
    {
        const QList<ClockInfo> cities = fiveCities();
        ClockInfo::save(ClockInfo::gridKey(), cities);
        GridOnScreen screen;
        ClockCollection *grid = screen.grid;
        tempelo_test::showActive(&screen.window);
        QTest::mouseClick(grid, Qt::LeftButton, {}, screen.centre(2));
        QVERIFY(grid->hasFocus());
        QVERIFY(!grid->showsSelection());
        const QImage clicked = screen.shown();
        grid->clearFocus();
        QCOMPARE(screen.shown(), clicked);
        grid->setFocus(Qt::MouseFocusReason);

        QTest::keyClick(grid, Qt::Key_Delete);
        QCOMPARE(grid->clocksInfo(), cities);
        QVERIFY(grid->showsSelection());
        QCOMPARE(grid->selectedIndex(), 2);
        QTest::keyClick(grid, Qt::Key_Right);
        QCOMPARE(grid->selectedIndex(), 3);
    }
};

TEMPELO_TEST_MAIN(tst_ClockCollection)

} // namespace tst_ClockCollection

#include "tst_ClockCollection.moc"
