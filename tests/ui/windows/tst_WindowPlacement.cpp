/*
 * Puts a window through placement against fake screens given as rectangles, so the expected
 * origins come from arithmetic rather than from the desktop the test runs on. A stored place goes
 * into a UserDefaults under HoroluxWindowPosition, a placement function reads it and moves the
 * window, and the test compares the window's position. The saving tests go the other way and read
 * the file again through a second UserDefaults. The geometry helpers are also tried alone, on
 * plain rectangles with no window. init() renews the defaults file and the window before each row,
 * so no row sees what an earlier one stored.
 */
#include "TestMain.h"

#include "platform/UserDefaults.h"
#include "ui/windows/WindowPlacement.h"

#include <QKeyEvent>
#include <QWidget>

namespace tst_WindowPlacement {

// Fake screens: a 1920x1080 primary and a 1280x1024 secondary to its right.
static const QList<QRect> twoScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};

// The rows lean on the fixed sizes: the 200x150 window of init() and the screens above, the
// primary covering x 0 to 1919 and the secondary x 1920 to 3199, y 0 to 1023.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

    std::unique_ptr<UserDefaults> m_defaults;
    // Stays hidden except in levels(); move() and pos() work on it all the same, with no window
    // manager to shift it.
    std::unique_ptr<QWidget> m_window;

private slots:
    // Qt Test calls this before each data row, not just once per test function.
    void init()
    {
        // Removed before the UserDefaults is made on the same path, or a place stored by the row
        // before could be read back.
        QFile::remove(tempelo_test::homeDir() + "/placement.json");
        m_defaults = std::make_unique<UserDefaults>(tempelo_test::homeDir() + "/placement.json");
        m_window = std::make_unique<QWidget>();
        // Expected origins below are worked out from this size and from the place 100,100; a
        // change here has to be carried into the rows.
        m_window->resize(200, 150);
        m_window->move(100, 100);
    }

    // The result does not say that the window moved: three elements give true and leave it where
    // it was, while nothing stored, a text element or a value that is no array give false.
    void restore_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QPoint>("origin");
        const QPoint unmoved(100, 100);
        // Comes to 860,465, the origin that puts a 200x150 window in the middle of the primary.
        const QPoint centred((1920 - 200) / 2, (1080 - 150) / 2);
        QTest::newRow("nothing stored") << QVariant() << false << unmoved;
        // In the next row, 3199,1023 is the last pixel of the secondary, so one pixel of the
        // window is on it. That is enough to choose that screen, and the window is pulled back to
        // 3000,874.
        QTest::newRow("on the primary") << QVariant(QVariantList{300.0, 400.0}) << true << QPoint(300, 400);
        // Placed on the secondary, not centred on the primary, and wholly on it.
        QTest::newRow("1-px overlap with the secondary")
            << QVariant(QVariantList{3199.0, 1023.0}) << true << QPoint(3200 - 200, 1024 - 150);
        // The secondary's last column is 3199, so a window starting at 3200 shares no pixel with
        // it and counts as off the screens.
        QTest::newRow("touching the secondary's edge is off-screen")
            << QVariant(QVariantList{3200.0, 500.0}) << true << centred;
        QTest::newRow("off-screen") << QVariant(QVariantList{-5000.0, -5000.0}) << true << centred;
        // Row 1024 is the first below the secondary. The primary does reach down to 1079, but only
        // left of x 1920, so at x 2000 nothing is overlapped.
        QTest::newRow("below the shorter secondary")
            << QVariant(QVariantList{2000.0, 1024.0}) << true << centred;
        QTest::newRow("three elements") << QVariant(QVariantList{300.0, 400.0, 1.0}) << true << unmoved;
        // A string is not turned into a number, even when its text is one.
        QTest::newRow("a text element") << QVariant(QVariantList{300.0, QString("400")}) << false << unmoved;
        QTest::newRow("not an array") << QVariant(QString("300,400")) << false << unmoved;
    }
    void restore()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, result);
        QFETCH(QPoint, origin);
        // An invalid QVariant stands for a key that is absent, so nothing is written for it.
        if (stored.isValid())
            m_defaults->setObject("HoroluxWindowPosition", stored);
        QCOMPARE(restoreWindowOrigin(m_window.get(), *m_defaults, twoScreens), result);
        QCOMPARE(m_window->pos(), origin);
    }

    // A window partly off the screens comes wholly onto the one it overlaps
    // most, moved no further than it must; one the screens cover stays.
    void onTheScreens_data()
    {
        // In the row partly below the secondary, the frame 1900,1000 of 122x122 has 20x80 = 1600
        // pixels on the primary and 102x24 = 2448 on the secondary. The secondary wins by area,
        // and the frame is moved to 1920,902.
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QPoint>("origin");
        const QList<QRect> one{QRect(0, 0, 1920, 1080)};
        QTest::newRow("on the screen") << one << QRect(300, 300, 410, 410) << QPoint(300, 300);
        // Moved back by just what hangs over: 1920 - 122 = 1798 and 1080 - 122 = 958.
        QTest::newRow("12 px on, at the corner") << one << QRect(1908, 1068, 122, 122) << QPoint(1798, 958);
        // 1080 - 1026 = 54, so the bottom edge meets the screen's and x is left alone.
        QTest::newRow("largest size past the bottom") << one << QRect(300, 300, 1026, 1026) << QPoint(300, 54);
        QTest::newRow("past the top left") << one << QRect(-50, -20, 300, 300) << QPoint(0, 0);
        // No origin fits 1200 into 1080, so the frame is centred on that axis: (1080 - 1200) / 2 =
        // -60, with 60 pixels over at both ends.
        QTest::newRow("taller than the screen") << one << QRect(100, 300, 300, 1200) << QPoint(100, -60);
        // With no overlap there is no screen to choose, and the origin comes back unchanged;
        // centring is seen in the tests that place a window.
        QTest::newRow("on no screen") << one << QRect(-5000, 300, 300, 300) << QPoint(-5000, 300);
        QTest::newRow("no screens") << QList<QRect>() << QRect(10, 20, 300, 300) << QPoint(10, 20);
        // 60 columns lie on the primary and 62 on the secondary. Together the screens cover the
        // whole frame, so it stays across the seam.
        QTest::newRow("across both screens") << twoScreens << QRect(1860, 100, 122, 122) << QPoint(1860, 100);
        // Partly below the shorter secondary: onto the screen with more of it.
        QTest::newRow("below the secondary's edge")
            << twoScreens << QRect(1900, 1000, 122, 122) << QPoint(1920, 1024 - 122);
        // The frame would end at 3300, 100 past the edge, so x goes from 3100 to 3000.
        QTest::newRow("right of the secondary")
            << twoScreens << QRect(3100, 200, 200, 150) << QPoint(3200 - 200, 200);
    }
    void onTheScreens()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(QRect, frame);
        QFETCH(QPoint, origin);
        QCOMPARE(originOnScreens(frame, screens), origin);
    }

    // At launch a window with no usable stored place starts in the middle of
    // the primary screen, not in its corner.
    void launchPlacement_data()
    {
        // Here the rows that restore() leaves at 100,100 end in the centre instead, the one with
        // three elements included, although restoring returns true for it.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QPoint>("origin");
        const QPoint centred((1920 - 200) / 2, (1080 - 150) / 2);
        QTest::newRow("nothing stored") << QVariant() << centred;
        QTest::newRow("on the secondary") << QVariant(QVariantList{2000.0, 400.0}) << QPoint(2000, 400);
        QTest::newRow("off-screen") << QVariant(QVariantList{-5000.0, -5000.0}) << centred;
        QTest::newRow("three elements") << QVariant(QVariantList{300.0, 400.0, 1.0}) << centred;
        QTest::newRow("a text element") << QVariant(QVariantList{300.0, QString("400")}) << centred;
    }
    void launchPlacement()
    {
        QFETCH(QVariant, stored);
        QFETCH(QPoint, origin);
        if (stored.isValid())
            m_defaults->setObject("HoroluxWindowPosition", stored);
        // Set in each row, so the check below shows that the setting is applied whether the stored
        // place could be used or not.
        m_defaults->setBool("KeepClockFaceOnAllSpaces", true);
        placeWindowAtLaunch(m_window.get(), *m_defaults, twoScreens);
        QCOMPARE(m_window->pos(), origin);
        QVERIFY(joinsAllSpaces(m_window.get()));
        // Nothing to place without a window or a screen.
        placeWindowAtLaunch(nullptr, *m_defaults, twoScreens);
        // An origin that is neither a stored place nor a centre, so that any move would show.
        m_window->move(7, 9);
        m_defaults->removeObject("HoroluxWindowPosition");
        // With no screen there is nothing to centre on, and the window has to stay at 7,9.
        placeWindowAtLaunch(m_window.get(), *m_defaults, {});
        QCOMPARE(m_window->pos(), QPoint(7, 9));
    }

    // After the screens change the window lies wholly on one, whether a place
    // is stored or not: a clock never dragged was left where the large screen
    // had it, a sliver in the corner of the small one.
    void afterScreenChange_data()
    {
        // A usable stored place goes before the place the window has; without one, the window's
        // own place is corrected.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("before");
        QTest::addColumn<QPoint>("origin");
        const QList<QRect> small{QRect(0, 0, 800, 600)};
        // At 780,576 just 20x24 pixels are left on the 800x600 screen. An overlap, however small,
        // means the shortest move on, here to 600,450, and not centring.
        QTest::newRow("never dragged, a corner left on the small screen")
            << QVariant() << small << QPoint(780, 576) << QPoint(800 - 200, 600 - 150);
        // 860,465 is the middle of the 1920x1080 screen and lies wholly off the small one, hence
        // the centre, 300,225.
        QTest::newRow("never dragged, off the small screen")
            << QVariant() << small << QPoint(860, 465) << QPoint((800 - 200) / 2, (600 - 150) / 2);
        QTest::newRow("never dragged, on the small screen") << QVariant() << small << QPoint(40, 50) << QPoint(40, 50);
        // The window goes to the stored 700,20 and not to a correction of 90,90; since 700 + 200
        // is 100 too wide, x ends at 600.
        QTest::newRow("stored in reach") << QVariant(QVariantList{700.0, 20.0}) << small << QPoint(90, 90)
                                         << QPoint(600, 20);
        // Three elements are no place, so the window's own is corrected: x from -100 to 0, while y
        // 300 already fits.
        QTest::newRow("three elements, half off")
            << QVariant(QVariantList{1.0, 2.0, 3.0}) << small << QPoint(-100, 300) << QPoint(0, 300);
        QTest::newRow("the secondary gone") << QVariant() << small << QPoint(2000, 400)
                                            << QPoint((800 - 200) / 2, (600 - 150) / 2);
        QTest::newRow("on the secondary") << QVariant() << twoScreens << QPoint(2000, 400) << QPoint(2000, 400);
    }
    void afterScreenChange()
    {
        QFETCH(QVariant, stored);
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, before);
        QFETCH(QPoint, origin);
        if (stored.isValid())
            m_defaults->setObject("HoroluxWindowPosition", stored);
        m_window->move(before);
        placeWindowAfterScreenChange(m_window.get(), *m_defaults, screens);
        QCOMPARE(m_window->pos(), origin);
        // A null window has to be accepted and passed over.
        placeWindowAfterScreenChange(nullptr, *m_defaults, screens);
    }

    // The arrows move a window a step, Shift a larger one; any other key or
    // modifier is no move. The move keeps the window wholly on the screens.
    void keyboardMoves_data()
    {
        // A step is 10 pixels, with Shift 100. Rows whose origin equals their start are the keys
        // that must give no move at all.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("origin");
        const int none = Qt::NoModifier;
        QTest::newRow("left") << int(Qt::Key_Left) << none << QPoint(300, 300) << QPoint(290, 300);
        // Arrow keys on the keypad carry KeypadModifier, which must not count as a modifier that
        // forbids the move.
        QTest::newRow("down, keypad") << int(Qt::Key_Down) << int(Qt::KeypadModifier) << QPoint(300, 300)
                                      << QPoint(300, 310);
        QTest::newRow("shift up") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QPoint(300, 300) << QPoint(300, 200);
        // The window then spans x 1900 to 2099, over both screens, and is not pushed onto either.
        QTest::newRow("shift right onto the secondary")
            << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QPoint(1800, 300) << QPoint(1900, 300);
        // 4 - 10 would be -6, so the move stops at the edge.
        QTest::newRow("left at the edge") << int(Qt::Key_Left) << none << QPoint(4, 300) << QPoint(0, 300);
        // 850 + 100 = 950 would put the bottom at 1100, past the secondary's 1024, so y stops at
        // 874.
        QTest::newRow("shift down past the shorter secondary")
            << int(Qt::Key_Down) << int(Qt::ShiftModifier) << QPoint(2500, 850) << QPoint(2500, 1024 - 150);
        QTest::newRow("ctrl left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << QPoint(300, 300)
                                   << QPoint(300, 300);
        QTest::newRow("alt up") << int(Qt::Key_Up) << int(Qt::AltModifier) << QPoint(300, 300) << QPoint(300, 300);
        QTest::newRow("a letter") << int(Qt::Key_H) << none << QPoint(300, 300) << QPoint(300, 300);
    }
    void keyboardMoves()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QPoint, from);
        QFETCH(QPoint, origin);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        const std::optional<QPoint> by = keyboardMove(&event);
        // Ties the two outcomes together: keyboardMove() gives a value exactly in the rows that
        // expect another origin.
        QCOMPARE(by.has_value(), origin != from);
        if (by)
            QCOMPARE(movedOnScreens(QRect(from, QSize(200, 150)), *by, twoScreens), origin);
    }

    // Where a start or a screen change put the window, because its stored
    // place lies off the screens, is no place of the user's: a quit (or the
    // menu's centring) keeps the stored one, so the larger screen's return
    // brings the window back there. Once the user moves the window, or where
    // it stands at its stored place, its place is stored as ever.
    void aPlaceTheScreensGaveIsNotStored_data()
    {
        // A null userMove means that the user left the window alone; the stored 950,100 must then
        // survive the save.
        QTest::addColumn<bool>("atLaunch");
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<QPoint>("userMove");
        QTest::addColumn<QVariantList>("kept");
        const QList<QRect> small{QRect(0, 0, 1024, 600)};
        // Half off the small screen's right edge.
        const QVariantList edge{950.0, 100.0};
        QTest::newRow("shrunk under it") << false << small << QPoint() << edge;
        QTest::newRow("started on the small screen") << true << small << QPoint() << edge;
        // The only screen starts at x 2560, so the stored place overlaps nothing, unlike the rows
        // where it is half on.
        QTest::newRow("its screen gone") << false << QList<QRect>{QRect(2560, 0, 800, 600)} << QPoint() << edge;
        // The small screen first brings 950 back to 1024 - 200 = 824. From 824,100 the user's move
        // by -30,20 gives 794,120, and that is what is kept.
        QTest::newRow("moved by the user since") << false << small << QPoint(-30, 20) << QVariantList{794.0, 120.0};
    }
    void aPlaceTheScreensGaveIsNotStored()
    {
        QFETCH(bool, atLaunch);
        QFETCH(QList<QRect>, screens);
        QFETCH(QPoint, userMove);
        QFETCH(QVariantList, kept);
        m_defaults->setObject("HoroluxWindowPosition", QVariantList{950.0, 100.0});
        if (atLaunch)
            placeWindowAtLaunch(m_window.get(), *m_defaults, screens);
        else
            placeWindowAfterScreenChange(m_window.get(), *m_defaults, screens);
        // Makes sure that the screens did shift the window; otherwise keeping the stored place
        // would prove nothing.
        QVERIFY(screens.first().contains(m_window->geometry()));
        if (!userMove.isNull()) {
            // Moving and then storing stands for the user's drag; without the store the window
            // would still count as placed by the screens.
            m_window->move(m_window->pos() + userMove);
            storeWindowOrigin(m_window.get(), *m_defaults);
        }
        saveUsersWindowOrigin(m_window.get(), *m_defaults);
        // Read through a new UserDefaults, so it is the file that counts and not the value in
        // memory.
        QCOMPARE(UserDefaults(m_defaults->filePath()).arrayForKey("HoroluxWindowPosition"), kept);
    }

    // Placing the window is routine: it writes nothing to the log.
    void placementLogsNothing()
    {
        // Static because a message handler is a plain function pointer, so the lambda can capture
        // nothing. It outlives the call, hence the clear().
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { messages << text; });
        m_defaults->setObject("HoroluxWindowPosition", QVariantList{300.0, 400.0});
        restoreWindowOrigin(m_window.get(), *m_defaults, twoScreens);
        // The second place is off the screens, so the centring path is run as well as the plain
        // one.
        m_defaults->setObject("HoroluxWindowPosition", QVariantList{-5000.0, 400.0});
        restoreWindowOrigin(m_window.get(), *m_defaults, twoScreens);
        // Put back before the comparison, since a failing QCOMPARE returns at once and would leave
        // this handler installed.
        qInstallMessageHandler(previous);
        QCOMPARE(messages, QStringList());
    }

    // Without a window, restoring reports false and saving must not overwrite the place already
    // stored.
    void noWindowIsNoPlacement()
    {
        m_defaults->setObject("HoroluxWindowPosition", QVariantList{1.0, 2.0});
        QVERIFY(!restoreWindowOrigin(nullptr, *m_defaults, twoScreens));
        saveWindowOrigin(nullptr, *m_defaults);
        QCOMPARE(m_defaults->arrayForKey("HoroluxWindowPosition"), (QVariantList{1.0, 2.0}));
    }

    void saveThenRestoreRoundTrips()
    {
        m_window->move(1234, 567);
        saveWindowOrigin(m_window.get(), *m_defaults);
        QCOMPARE(m_defaults->arrayForKey("HoroluxWindowPosition"), (QVariantList{1234.0, 567.0}));
        // Written through to the file at once.
        UserDefaults reread(m_defaults->filePath());
        QCOMPARE(reread.arrayForKey("HoroluxWindowPosition"), (QVariantList{1234.0, 567.0}));
        // Moved away first, so that only the restore can bring back 1234,567.
        m_window->move(0, 0);
        QVERIFY(restoreWindowOrigin(m_window.get(), reread, twoScreens));
        QCOMPARE(m_window->pos(), QPoint(1234, 567));
    }

    // The setting can turn this on but not off: a stored false leaves a window that already joins
    // all spaces as it was.
    void allSpaces_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        QTest::newRow("true joins") << QVariant(true) << false << true;
        QTest::newRow("false leaves it off") << QVariant(false) << false << false;
        QTest::newRow("false keeps it on") << QVariant(false) << true << true;
        QTest::newRow("absent reads false") << QVariant() << false << false;
    }
    void allSpaces()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, before);
        QFETCH(bool, after);
        if (stored.isValid())
            m_defaults->setObject("KeepClockFaceOnAllSpaces", stored);
        if (before)
            setJoinsAllSpaces(m_window.get());
        // Applied even when the stored origin is unusable.
        m_defaults->setObject("HoroluxWindowPosition", QVariantList{1.0, 2.0, 3.0});
        restoreWindowOrigin(m_window.get(), *m_defaults, twoScreens);
        QCOMPARE(joinsAllSpaces(m_window.get()), after);
    }

    void noScreensMeansNoIntersection()
    {
        QVERIFY(!rectIntersectsAnyScreen(QRectF(0, 0, 10, 10), {}));
    }

    void levels_data()
    {
        QTest::addColumn<qint64>("level");
        QTest::addColumn<int>("stacking");
        QTest::newRow("maximum") << clockWindowLevelAbove << int(WindowStacking::Above);
        QTest::newRow("normal") << clockWindowLevelNormal << int(WindowStacking::Among);
        QTest::newRow("backstop menu") << clockWindowLevelBehind << int(WindowStacking::Behind);
        QTest::newRow("floating (3)") << qint64(3) << int(WindowStacking::Above);
    }
    void levels()
    {
        QFETCH(qint64, level);
        QFETCH(int, stacking);
        QCOMPARE(int(stackingForLevel(level)), stacking);
        // Shown first because changing the window flags of a visible QWidget hides it; the checks
        // below need it visible again and in its old place.
        m_window->show();
        setClockWindowLevel(m_window.get(), level);
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->pos(), QPoint(100, 100));
        // For Among both hints must be absent, so each is compared in every row and not just the
        // one expected.
        QCOMPARE(bool(m_window->windowFlags() & Qt::WindowStaysOnTopHint), stacking == int(WindowStacking::Above));
        QCOMPARE(bool(m_window->windowFlags() & Qt::WindowStaysOnBottomHint),
                 stacking == int(WindowStacking::Behind));
    }
};

TEMPELO_TEST_MAIN(TestWindowPlacement)

} // namespace tst_WindowPlacement

#include "tst_WindowPlacement.moc"
