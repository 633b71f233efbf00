#include "TestMain.h"
#include "WindowSystemMoves.h"

#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "platform/SystemEvents.h"
#include "platform/UserDefaults.h"
#include "worldclock/ClockFace.h"
#include "worldclock/DesktopWorldClockMoreInfoButton.h"
#include "worldclock/TransparentWorldClockWindow.h"
#include "worldclock/WorldClockDesktopController.h"

#include <QMouseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace tst_WorldClockDesktopController {


using Desktop = WorldClockDesktopController;

// The desktop world clocks: placement on and off the screens, the stored
// list, removal, repinning into the grid and the close badge.
class TestWorldClockDesktopController : public QObject
{
    Q_OBJECT

    static ClockInfo city(const QString &name, const QString &zone = QStringLiteral("Europe/Paris"))
    {
        return ClockInfo(name, name, zone, 0, 1, 2.35, 48.85);
    }
    static QRect screen() { return QGuiApplication::primaryScreen()->geometry(); }
    // When the screens change about a move of the window manager.
    enum ScreensChange { noScreenChange, screensChangeBefore, screensChangeAfter };
    static QPoint offScreen() { return screen().bottomRight() + QPoint(500, 500); }
    static QList<QPointF> storedOrigins()
    {
        QList<QPointF> origins;
        for (const DesktopWorldClockInfo &r : Desktop::availableClocksInfo())
            origins.append(r.relativeOrigin);
        return origins;
    }

private slots:
    void init()
    {
        UserDefaults::standard().removeObject(DesktopWorldClockInfo::desktopKey());
        UserDefaults::standard().removeObject(ClockInfo::gridKey());
    }
    void cleanup()
    {
        Desktop::closeAll();
        Desktop::setInfoPresenter({}, {});
    }

    // A square on no screen joins the corner row; one that overlaps a screen
    // even partly stays where it was put.
    void placement()
    {
        const QPoint partly = screen().topRight() - QPoint(20, 0);
        TransparentWorldClockWindow *kept = Desktop::addAClockOnDesktopAt(partly, city("Paris"));
        QCOMPARE(kept->pos(), partly);
        QCOMPARE(kept->clockInfo()->relativeOrigin, QPointF(partly));
        TransparentWorldClockWindow *first = Desktop::addAClockOnDesktopAt(offScreen(), city("Oslo"));
        TransparentWorldClockWindow *second = Desktop::addAClockOnDesktopAt(offScreen(), city("Rome"));
        QCOMPARE(first->pos(), Desktop::cornerOrigin(0));
        QCOMPARE(second->pos(), Desktop::cornerOrigin(1));
        QCOMPARE(Desktop::cornerOrigin(1) - Desktop::cornerOrigin(0), QPoint(200, 0));
        QCOMPARE(Desktop::cornerOrigin(0).y() + 200, screen().bottom() + 1);
        QCOMPARE(second->windowTitle(), QStringLiteral("Rome"));
        QCOMPARE(second->face()->clockInfo().clockName, QStringLiteral("Rome"));
        QVERIFY(second->face()->minuteUpdatesStarted());
        // Adding alone does not save.
        QVERIFY(Desktop::availableClocksInfo().isEmpty());
    }

    // Restore recreates the stored clocks in order and writes the list
    // back, a clock it put in the corner row still with its own origin; a
    // dropped clock is saved at once; a move stores the new origin.
    void storedList()
    {
        const QPoint on = screen().topLeft() + QPoint(40, 40);
        const QList<DesktopWorldClockInfo> stored{DesktopWorldClockInfo(city("Paris"), on),
                                               DesktopWorldClockInfo(city("Oslo"), offScreen())};
        DesktopWorldClockInfo::save(DesktopWorldClockInfo::desktopKey(), stored);
        Desktop::restoreLastClocks();
        QCOMPARE(Desktop::displayedClocksWindows().size(), 2);
        QCOMPARE(Desktop::displayedClocksWindows().last()->pos(), Desktop::cornerOrigin(0));
        QCOMPARE(storedOrigins(), (QList<QPointF>{QPointF(on), QPointF(offScreen())}));

        Desktop::dropClockOnDesktop(on + QPoint(300, 0), city("Rome"));
        QCOMPARE(Desktop::availableClocksInfo().size(), 3);
        QCOMPARE(Desktop::availableClocksInfo().last().clockName, QStringLiteral("Rome"));

        TransparentWorldClockWindow *paris = Desktop::displayedClocksWindows().first();
        paris->pressAt(paris->pos() + QPoint(100, 100));
        paris->dragTo(paris->pos() + QPoint(130, 110));
        QCOMPARE(paris->pos(), on + QPoint(30, 10));
        QCOMPARE(storedOrigins().first(), QPointF(on + QPoint(30, 10)));
    }

    // A start on a smaller screen than the one a clock was stored on brings
    // it wholly onto the screen, partly off it or wholly (into the corner
    // row), and keeps its stored origin for the larger screen's return: the
    // list the start writes back still holds it. Once the user moves the
    // clock there, its new place is stored.
    void aStartBringsAClockAtTheOldEdgeWhollyOn_data()
    {
        QTest::addColumn<QPoint>("overhang");
        QTest::addColumn<QPoint>("shown");
        QTest::addColumn<int>("inCorner");
        // The stored square overhangs the screen by this much from its
        // bottom-right corner, and shows this far in from it.
        QTest::newRow("below the bottom") << QPoint(-400, 120) << QPoint(-400, 0) << 0;
        QTest::newRow("past the right edge") << QPoint(150, -300) << QPoint(0, -300) << 0;
        QTest::newRow("past the corner") << QPoint(60, 90) << QPoint(0, 0) << 0;
        // Off the screen to its right, as at the right of a wider one: the
        // first place of the corner row, at the bottom left.
        QTest::newRow("wholly past the right edge")
            << QPoint(500, -300) << QPoint(200 - screen().width(), 0) << 1;
    }
    void aStartBringsAClockAtTheOldEdgeWhollyOn()
    {
        QFETCH(QPoint, overhang);
        QFETCH(QPoint, shown);
        QFETCH(int, inCorner);
        const QPoint corner = screen().bottomRight() + QPoint(1, 1) - QPoint(200, 200);
        const QPointF stored(corner + overhang);
        DesktopWorldClockInfo::save(DesktopWorldClockInfo::desktopKey(), {DesktopWorldClockInfo(city("Paris"), stored)});
        const int before = Desktop::addedClocksInCorner();
        Desktop::restoreLastClocks();
        QCOMPARE(Desktop::displayedClocksWindows().size(), 1);
        TransparentWorldClockWindow *window = Desktop::displayedClocksWindows().first();
        QCOMPARE(window->pos(), corner + shown);
        QVERIFY(screen().contains(window->geometry()));
        QCOMPARE(window->clockInfo()->relativeOrigin, stored);
        QCOMPARE(storedOrigins(), QList<QPointF>{stored});
        QCOMPARE(Desktop::addedClocksInCorner(), before + inCorner);

        // The screens changing again leave it where it is, stored as before.
        Desktop::rearangeAllWorldClocks();
        QCOMPARE(window->pos(), corner + shown);
        Desktop::updateLocations();
        QCOMPARE(storedOrigins(), QList<QPointF>{stored});

        QTest::keyClick(window, Qt::Key_Up);
        QCOMPARE(window->pos(), corner + shown - QPoint(0, 10));
        QCOMPARE(storedOrigins(), QList<QPointF>{QPointF(corner + shown - QPoint(0, 10))});
    }

    void undecodableListRestoresNothing()
    {
        UserDefaults::standard().setObject(DesktopWorldClockInfo::desktopKey(), QStringLiteral("garbage"));
        Desktop::restoreLastClocks();
        QVERIFY(Desktop::displayedClocksWindows().isEmpty());
        QVERIFY(DesktopWorldClockInfo::unarchive(UserDefaults::standard().object(DesktopWorldClockInfo::desktopKey())));
    }

    // An origin no screen point can hold (not finite, or past any desktop)
    // is an off-screen one: restored into the corner row, and the corner
    // place is what is stored back.
    void unusableOriginsJoinTheCornerRow_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::newRow("huge both ways") << "{1e300, -1e300}";
        QTest::newRow("huge negative x") << "{-1e300, 100}";
        QTest::newRow("past the integers") << "{-3e9, 40}";
        QTest::newRow("overflowing") << "{1e999, 40}";
    }
    void unusableOriginsJoinTheCornerRow()
    {
        QFETCH(QString, origin);
        QVariantMap entries = DesktopWorldClockInfo(city("Paris")).encode();
        entries.insert("relativeOrigin", origin);
        QVariantMap archive = DesktopWorldClockInfo::archive({}).toMap();
        archive.insert("records", QVariantList{entries});
        UserDefaults::standard().setObject(DesktopWorldClockInfo::desktopKey(), archive);
        Desktop::restoreLastClocks();
        QCOMPARE(Desktop::displayedClocksWindows().size(), 1);
        QCOMPARE(Desktop::displayedClocksWindows().first()->pos(), Desktop::cornerOrigin(0));
        QCOMPARE(storedOrigins(), QList<QPointF>{QPointF(Desktop::cornerOrigin(0))});

        // The same for an origin a rearrangement meets.
        TransparentWorldClockWindow *window = Desktop::displayedClocksWindows().first();
        for (const QPointF &lost : {QPointF(qQNaN(), 50), QPointF(-qInf(), 50), QPointF(-1e300, 50)}) {
            window->setRelativeOrigin(lost);
            Desktop::rearangeAllWorldClocks();
            QCOMPARE(window->pos(), Desktop::cornerOrigin(0));
        }
    }

    // A place stored so that it cannot be read is taken as one no screen
    // point can hold: each such clock gets its own place in the corner row,
    // stored back so, rather than all of them the zero point.
    void unreadablePlacesEachTakeACornerPlace_data()
    {
        QTest::addColumn<QVariant>("origin");
        QTest::newRow("not-a-number pair") << QVariant(QStringLiteral("{NaN, NaN}"));
        QTest::newRow("bare not-a-number") << QVariant(QStringLiteral("NaN"));
        QTest::newRow("a word") << QVariant(QStringLiteral("hello"));
        QTest::newRow("one not-a-number") << QVariant(QStringLiteral("{nan, 40}"));
        QTest::newRow("empty text") << QVariant(QString());
        QTest::newRow("a number") << QVariant(12);
        QTest::newRow("a list") << QVariant(QVariantList{40, 40});
    }
    void unreadablePlacesEachTakeACornerPlace()
    {
        QFETCH(QVariant, origin);
        QVariantList records;
        for (const QString &name : {QStringLiteral("Paris"), QStringLiteral("Oslo"), QStringLiteral("Lima")}) {
            QVariantMap entries = DesktopWorldClockInfo(city(name)).encode();
            entries.insert("relativeOrigin", origin);
            records.append(entries);
        }
        QVariantMap archive = DesktopWorldClockInfo::archive({}).toMap();
        archive.insert("records", records);
        UserDefaults::standard().setObject(DesktopWorldClockInfo::desktopKey(), archive);
        Desktop::restoreLastClocks();
        const QList<TransparentWorldClockWindow *> windows = Desktop::displayedClocksWindows();
        QCOMPARE(windows.size(), 3);
        QList<QPointF> corners;
        for (int i = 0; i < windows.size(); ++i) {
            QCOMPARE(windows[i]->pos(), Desktop::cornerOrigin(i));
            corners.append(QPointF(Desktop::cornerOrigin(i)));
        }
        QCOMPARE(storedOrigins(), corners);
    }

    // A save before the start has put the stored clocks out (a quit in the
    // first moments, a clock dropped from the grid) keeps them, ahead of
    // the clock dropped; the restore then puts out those it kept, once.
    void aSaveBeforeTheRestoreKeepsTheStoredClocks()
    {
        Desktop::startAgain();
        const QPoint on = screen().topLeft() + QPoint(40, 40);
        const QList<DesktopWorldClockInfo> stored{DesktopWorldClockInfo(city("Paris"), on),
                                               DesktopWorldClockInfo(city("Oslo"), offScreen())};
        DesktopWorldClockInfo::save(DesktopWorldClockInfo::desktopKey(), stored);
        Desktop::updateLocations();
        QCOMPARE(Desktop::availableClocksInfo(), stored);

        const QPoint dropped = on + QPoint(300, 0);
        const ClockInfo rome = city("Rome");
        Desktop::dropClockOnDesktop(dropped, rome);
        const QList<DesktopWorldClockInfo> all = stored + QList<DesktopWorldClockInfo>{DesktopWorldClockInfo(rome, dropped)};
        QCOMPARE(Desktop::availableClocksInfo(), all);

        Desktop::restoreLastClocks();
        QStringList shown;
        for (const TransparentWorldClockWindow *window : Desktop::displayedClocksWindows())
            shown.append(window->windowTitle());
        QCOMPARE(shown, (QStringList{"Paris", "Oslo", "Rome"}));
        QCOMPARE(Desktop::displayedClocksWindows().at(1)->pos(), Desktop::cornerOrigin(0));
        QCOMPARE(Desktop::availableClocksInfo(), all);
    }

    // After a screen change only clocks now off every screen move, and their
    // stored origin stays for a later return.
    void rearrange()
    {
        TransparentWorldClockWindow *on = Desktop::addAClockOnDesktopAt(screen().topLeft() + QPoint(10, 10), city("Paris"));
        TransparentWorldClockWindow *lost = Desktop::addAClockOnDesktopAt(screen().topLeft() + QPoint(300, 10), city("Oslo"));
        lost->setRelativeOrigin(offScreen());
        Desktop::rearangeAllWorldClocks();
        QCOMPARE(on->pos(), screen().topLeft() + QPoint(10, 10));
        QCOMPARE(lost->pos(), Desktop::cornerOrigin(0));
        QCOMPARE(lost->clockInfo()->relativeOrigin, QPointF(offScreen()));
        QCOMPARE(Desktop::addedClocksInCorner(), 1);
    }

    // After a screen change every clock lies wholly on a screen: one partly
    // off comes in, the corner row goes on in rows above once it is as long
    // as the screen is wide, and the stored origins stay for a later return.
    void rearrangeLeavesEveryClockOnAScreen()
    {
        const QPoint partly = screen().topRight() - QPoint(20, -30);
        TransparentWorldClockWindow *edge = Desktop::addAClockOnDesktopAt(partly, city("Paris"));
        QCOMPARE(edge->pos(), partly);
        const int perRow = screen().width() / 200;
        for (int i = 0; i <= perRow; ++i)
            Desktop::addAClockOnDesktopAt(screen().topLeft() + QPoint(40, 40), city(QString("Lost %1").arg(i)))
                ->setRelativeOrigin(offScreen());
        Desktop::rearangeAllWorldClocks();
        QCOMPARE(edge->pos(), QPoint(screen().right() + 1 - 200, screen().top() + 30));
        QCOMPARE(edge->clockInfo()->relativeOrigin, QPointF(partly));
        const QList<TransparentWorldClockWindow *> windows = Desktop::displayedClocksWindows();
        QCOMPARE(windows.size(), perRow + 2);
        QCOMPARE(windows.last()->pos(), QPoint(screen().left(), screen().bottom() + 1 - 400));
        for (const TransparentWorldClockWindow *window : windows)
            QVERIFY2(screen().contains(window->geometry()), qPrintable(window->windowTitle()));
        QCOMPARE(Desktop::addedClocksInCorner(), perRow + 1);
    }

    // A clock put out by the keyboard lands nearest where it was asked for,
    // wholly on a screen's free area and clear of the program's windows, or
    // nowhere when there is no such place.
    void clearPlace_data()
    {
        QTest::addColumn<QPoint>("wanted");
        QTest::addColumn<QList<QRect>>("windows");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QPoint>("origin");
        const QRect preferences(100, 100, 900, 600);
        QTest::newRow("nothing in the way") << QPoint(300, 200) << QList<QRect>() << true << QPoint(300, 200);
        QTest::newRow("over the preferences: below them, the nearest")
            << QPoint(120, 300) << QList<QRect>{preferences} << true << QPoint(120, 700 + 8);
        QTest::newRow("no room above or left of the preferences")
            << QPoint(200, 120) << QList<QRect>{preferences} << true << QPoint(200, 700 + 8);
        QTest::newRow("partly off the screen") << QPoint(1850, -50) << QList<QRect>() << true << QPoint(1720, 0);
        QTest::newRow("in the corner two windows leave")
            << QPoint(500, 500) << QList<QRect>{QRect(0, 0, 1920, 600), QRect(0, 600, 900, 480)} << true
            << QPoint(900 + 8, 600 + 8);
        QTest::newRow("no room left") << QPoint(500, 500) << QList<QRect>{QRect(0, 0, 1920, 1000)} << false
                                      << QPoint();
    }
    void clearPlace()
    {
        QFETCH(QPoint, wanted);
        QFETCH(QList<QRect>, windows);
        QFETCH(bool, found);
        QFETCH(QPoint, origin);
        const std::optional<QPoint> place = Desktop::clearOrigin(wanted, {QRect(0, 0, 1920, 1080)}, windows);
        QCOMPARE(place.has_value(), found);
        if (place)
            QCOMPARE(*place, origin);
    }

    // With the keyboard on a desktop clock the arrows move it as a drag
    // does, a larger step with Shift, never off the screen, and store it.
    void arrowsMoveADesktopClock_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier) << QPoint(300, 200) << QPoint(310, 200);
        QTest::newRow("shift up") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QPoint(300, 200) << QPoint(300, 100);
        QTest::newRow("left at the edge") << int(Qt::Key_Left) << int(Qt::NoModifier) << QPoint(5, 200)
                                          << QPoint(0, 200);
        QTest::newRow("ctrl right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << QPoint(300, 200)
                                    << QPoint(300, 200);
    }
    void arrowsMoveADesktopClock()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        TransparentWorldClockWindow *window = Desktop::addAClockOnDesktopAt(screen().topLeft() + from, city("Paris"));
        Desktop::updateLocations();
        QTest::keyClick(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window->pos(), screen().topLeft() + to);
        QCOMPARE(storedOrigins(), QList<QPointF>{QPointF(screen().topLeft() + to)});
    }

    // Moved through the window manager (its keyboard move, an Alt + drag)
    // while it is the active window, a desktop clock is stored where it
    // went, as after a drag; the manager moving it while another window is
    // active stores nothing, nor does its move because the screens changed,
    // just before or just after the program heard of the change.
    void aMoveThroughTheWindowManagerIsStored_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("screensChange");
        QTest::addColumn<bool>("stored");
        QTest::newRow("active") << true << int(noScreenChange) << true;
        QTest::newRow("another window active") << false << int(noScreenChange) << false;
        QTest::newRow("the screens changed just before") << true << int(screensChangeBefore) << false;
        QTest::newRow("the screens changed just after") << true << int(screensChangeAfter) << false;
    }
    void aMoveThroughTheWindowManagerIsStored()
    {
        QFETCH(bool, active);
        QFETCH(int, screensChange);
        QFETCH(bool, stored);
        const QPoint from = screen().topLeft() + QPoint(300, 200);
        TransparentWorldClockWindow *window = Desktop::addAClockOnDesktopAt(from, city("Paris"));
        Desktop::updateLocations();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget other;
        QWidget *activated = active ? static_cast<QWidget *>(window) : &other;
        activated->show();
        activated->activateWindow();
        QTRY_VERIFY(activated->isActiveWindow());
        tempelo_test::WindowSystemMoves reported(window);
        if (screensChange == screensChangeBefore)
            Q_EMIT SystemEvents::instance().screensChanging();

        const QPoint to = from + QPoint(41, 17);
        window->windowHandle()->setPosition(to);
        QTRY_VERIFY(reported.count > 0);
        if (screensChange == screensChangeAfter)
            Q_EMIT SystemEvents::instance().screensChanging();

        QCOMPARE(window->pos(), to);
        QCOMPARE(storedOrigins(), QList<QPointF>{QPointF(stored ? to : from)});
        QCOMPARE(window->clockInfo()->relativeOrigin, QPointF(stored ? to : from));
    }

    // Remove takes the first clock with the identifier, after its fade; an
    // identifier no clock has only closes the info popover.
    void remove()
    {
        int closes = 0;
        Desktop::setInfoPresenter([](TransparentWorldClockWindow *, const QPoint &) {}, [&closes] { ++closes; });
        const ClockInfo paris = city("Paris");
        Desktop::addAClockOnDesktopAt(screen().topLeft(), paris);
        Desktop::addAClockOnDesktopAt(screen().topLeft() + QPoint(200, 0), paris);
        Desktop::addAClockOnDesktopAt(screen().topLeft() + QPoint(400, 0), city("Oslo"));
        Desktop::removeWorldClockWithIdentifier(QStringLiteral("nobody"));
        QCOMPARE(closes, 1);
        QCOMPARE(Desktop::displayedClocksWindows().size(), 3);
        Desktop::removeWorldClockWithIdentifier(paris.identifier);
        QCOMPARE(Desktop::displayedClocksWindows().size(), 3);   // still fading
        QTRY_COMPARE(Desktop::displayedClocksWindows().size(), 2);
        QCOMPARE(Desktop::displayedClocksWindows().first()->pos(), screen().topLeft() + QPoint(200, 0));
        QCOMPARE(Desktop::availableClocksInfo().size(), 2);
    }

    // Repinning appends to the grid's list and asks the grid to reload; an
    // unreadable grid list counts as empty, so the clock is not lost.
    void repin_data()
    {
        QTest::addColumn<QVariant>("grid");
        QTest::addColumn<int>("count");
        QTest::newRow("one clock") << ClockInfo::archive({city("Oslo")}) << 2;
        QTest::newRow("absent") << QVariant() << 1;
        QTest::newRow("unreadable") << QVariant(QStringLiteral("garbage")) << 1;
        QVariantMap damaged = ClockInfo::archive({city("Oslo"), city("Lima")}).toMap();
        damaged.insert("records", damaged.value("records").toList() << QVariant(7));
        QTest::newRow("two clocks and a damaged record") << QVariant(damaged) << 3;
    }
    void repin()
    {
        QFETCH(QVariant, grid);
        QFETCH(int, count);
        if (grid.isValid())
            UserDefaults::standard().setObject(ClockInfo::gridKey(), grid);
        int reloads = 0;
        QObject observer;
        NotificationCenter::defaultCenter().addObserver(&observer, QString(shouldRecreateAllWordlcClocks987439),
                                                        [&reloads](const Notification &) { ++reloads; });
        const ClockInfo rome = city("Rome");
        Desktop::repinClockWithInfo(rome);
        const QList<ClockInfo> stored = ClockInfo::load(ClockInfo::gridKey());
        QCOMPARE(stored.size(), count);
        QCOMPARE(stored.last(), rome);
        QCOMPARE(reloads, 1);
    }

    // The badge shows after a second's rest, not when the pointer leaves
    // sooner; a click where it would be does nothing while it is hidden.
    void closeBadge()
    {
        // Away from the pointer, which would send an enter of its own.
        QCursor::setPos(screen().topLeft());
        TransparentWorldClockWindow *window =
            Desktop::addAClockOnDesktopAt(screen().topLeft() + QPoint(300, 300), city("Paris"));
        DesktopWorldClockMoreInfoButton *overlay = window->overlay();
        const QPoint badge = DesktopWorldClockMoreInfoButton::badgeFrame().center();
        QEnterEvent enter(QPointF(100, 100), QPointF(100, 100), QPointF(100, 100));
        QCoreApplication::sendEvent(overlay, &enter);
        QVERIFY(overlay->isBadgePending());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(overlay, &leave);
        QVERIFY(!overlay->isBadgePending());
        QTest::qWait(DesktopWorldClockMoreInfoButton::showDelayMs + 100);
        QVERIFY(!overlay->isBadgeShown());
        QTest::mouseClick(overlay, Qt::LeftButton, {}, badge);
        QCOMPARE(Desktop::displayedClocksWindows().size(), 1);

        QCoreApplication::sendEvent(overlay, &enter);
        QTRY_VERIFY(overlay->isBadgeShown());
        QTest::mouseClick(overlay, Qt::LeftButton, {}, badge);
        QTRY_VERIFY(Desktop::displayedClocksWindows().isEmpty());
    }

    // The badge's tip names what the badge does, so it shows over the
    // badge alone, and only while the badge shows.
    void badgeTipOverTheBadgeAlone_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("onTheBadge");
        QTest::addColumn<bool>("tipped");
        QTest::newRow("badge shown, on it") << true << true << true;
        QTest::newRow("badge shown, on the dial") << true << false << false;
        QTest::newRow("badge hidden, where it would be") << false << true << false;
    }
    void badgeTipOverTheBadgeAlone()
    {
        QFETCH(bool, shown);
        QFETCH(bool, onTheBadge);
        QFETCH(bool, tipped);
        QCursor::setPos(screen().topLeft());
        TransparentWorldClockWindow *window =
            Desktop::addAClockOnDesktopAt(screen().topLeft() + QPoint(300, 300), city("Paris"));
        DesktopWorldClockMoreInfoButton *overlay = window->overlay();
        if (shown)
            overlay->showClose();
        const QPointF at = onTheBadge ? QPointF(DesktopWorldClockMoreInfoButton::badgeFrame().center())
                                      : QPointF(overlay->rect().center());
        QMouseEvent move(QEvent::MouseMove, at, overlay->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(overlay, &move);
        QCOMPARE(overlay->toolTip(), tipped ? QStringLiteral("Remove the clock permanently") : QString());
        overlay->hideClose();
        QVERIFY(overlay->toolTip().isEmpty());
    }

    // With the keyboard on a desktop clock, the Menu key and Shift+F10 open
    // its info popover at its centre, as a right click does there, and
    // Delete removes it, as its close badge does.
    void keysOfADesktopClock()
    {
        QList<std::pair<TransparentWorldClockWindow *, QPoint>> presented;
        Desktop::setInfoPresenter(
            [&presented](TransparentWorldClockWindow *window, const QPoint &at) { presented.append({window, at}); },
            {});
        TransparentWorldClockWindow *window =
            Desktop::addAClockOnDesktopAt(screen().topLeft() + QPoint(300, 300), city("Paris"));
        QTest::keyClick(window, Qt::Key_Menu);
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        QTest::keyClick(window, Qt::Key_F10);
        QCOMPARE(presented.size(), 2);
        for (const auto &[shown, at] : std::as_const(presented)) {
            QCOMPARE(shown, window);
            QCOMPARE(at, window->mapToGlobal(window->rect().center()));
        }
        QTest::keyClick(window, Qt::Key_Delete);
        QVERIFY(Desktop::availableClocksInfo().isEmpty());
        QTRY_VERIFY(Desktop::displayedClocksWindows().isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestWorldClockDesktopController)

} // namespace tst_WorldClockDesktopController

#include "tst_WorldClockDesktopController.moc"
