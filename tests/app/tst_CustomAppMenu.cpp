#include "BrowserEnvironment.h"
#include "TestMain.h"
#include "TextContrast.h"
#include "ThemeResource.h"
#include "UrlSink.h"

#include "app/AppDelegate.h"
#include "app/CustomAppMenu.h"
#include "app/MainStoryboard.h"
#include "app/StatusPopovers.h"
#include "core/Globals.h"
#include "core/WebAddresses.h"
#include "platform/UserDefaults.h"
#include "platform/UserNotifications.h"
#include "ui/Popover.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/icons/CustomAppMenuIcon.h"
#include "ui/theme/InterfaceColors.h"
#include "ui/theme/InterfaceThemes.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/WindowPlacement.h"
#include "worldclock/ClockInfo.h"
#include "worldclock/WorldClockDesktopController.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>

namespace tst_CustomAppMenu {

class TestCustomAppMenu : public QObject
{
    Q_OBJECT

    CustomAppMenu *m_menu = nullptr;
    QPointer<QWidget> m_madeByScene;
    tempelo_test::UrlSink m_sink;

    UserDefaults &defaults() { return UserDefaults::standard(); }

    static QColor textColor(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

    // The level captions as the eye reads them: which one is highlighted.
    QString highlighted() const
    {
        QStringList lit;
        if (textColor(m_menu->levelOnTopLabel()) == m_menu->selectedLevelColor())
            lit << "top";
        if (textColor(m_menu->levelNormalLabel()) == m_menu->selectedLevelColor())
            lit << "normal";
        if (textColor(m_menu->levelBehindLabel()) == m_menu->selectedLevelColor())
            lit << "behind";
        return lit.join(',');
    }

    void press(const QString &row)
    {
        CustomMenuItem *item = m_menu->row(row);
        QVERIFY2(item, qPrintable(row));
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(20, 10), item->mapToGlobal(QPointF(20, 10)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(item, &event);
    }

    void showMenu()
    {
        statusMenuPopover().showRelativeToRect(QRect(100, 0, 20, 20));
        QVERIFY(statusMenuPopover().isShown());
    }

    // Opens the menu as the Menu key on the clock does, or as a click does.
    void openMenu(bool byKeyboard)
    {
        StatusPopovers popovers;
        popovers.showStatusPopover(QRect(100, 0, 20, 20), byKeyboard);
        QVERIFY(statusMenuPopover().isShown());
    }

    // Keys as the user types them, to what has the keyboard in the open menu.
    static void type(const QList<int> &keys)
    {
        for (int key : keys) {
            QWidget *focus = statusMenuPopover().focusWidget();
            QTest::keyClick(focus ? focus : &statusMenuPopover(), Qt::Key(key));
        }
    }

    // The rows lit, by name; a lit row is slid out, and only it has the focus.
    QStringList litRows() const
    {
        QStringList lit;
        for (CustomMenuItem *row : m_menu->findChildren<CustomMenuItem *>()) {
            if (row->isHighlighted() != row->didMoveToRight())
                lit << row->objectName() + QStringLiteral(" (not slid)");
            else if (row->isHighlighted())
                lit << row->objectName();
        }
        return lit;
    }

    QWidget *openClockWindow()
    {
        auto *clock = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
        clock->resize(200, 200);
        clock->move(40, 60);
        clock->show();
        setCurrentClockWindow(clock);
        return clock;
    }

private slots:
    void initTestCase()
    {
        // The pointer stays off the menu: only the keys light its rows.
        CustomMenuItem::setPointerSource([] { return QPoint(-1000, -1000); });
        m_menu = new CustomAppMenu;
        statusMenuPopover().setContentViewController(m_menu);
    }

    void init()
    {
        CustomMenuItem::setPointerSource([] { return QPoint(-1000, -1000); });
        clockIsAnchored = false;
        defaults().removeObject("ClockWindowLevelKey");
        defaults().removeObject("ClockIsAchoredOnDesktop");
        defaults().removeObject("HoroluxWindowPosition");
        setCurrentClockWindow(nullptr);
        statusMenuPopover().close();
    }

    void freshLaunchShowsNormalAndUnlocked()
    {
        showMenu();
        QCOMPARE(highlighted(), QString("normal"));
        QCOMPARE(m_menu->lockOrUnlockLabel()->text(), QString("Lock position"));
        QCOMPARE(m_menu->lockOrUnlockIcon()->type(), 7);
    }

    void levelCaptionFollowsTheWindow_data()
    {
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QString>("caption");
        QTest::newRow("maximum") << clockWindowLevelAbove << "top";
        QTest::newRow("normal") << clockWindowLevelNormal << "normal";
        QTest::newRow("backstop") << clockWindowLevelBehind << "behind";
        QTest::newRow("floating") << qint64(3) << "normal";
        QTest::newRow("below backstop") << qint64(-21) << "normal";
    }
    void levelCaptionFollowsTheWindow()
    {
        QFETCH(qint64, level);
        QFETCH(QString, caption);
        setClockWindowLevel(openClockWindow(), level);
        showMenu();
        QCOMPARE(highlighted(), caption);
    }

    void arrangingSetsTheLevelAndClosesTheMenu_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<qint64>("level");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("withClock");
        QTest::newRow("on top") << "levelOnTopRow" << clockWindowLevelAbove << "top" << true;
        QTest::newRow("behind") << "levelBehindRow" << clockWindowLevelBehind << "behind" << true;
        QTest::newRow("normal") << "levelNormalRow" << clockWindowLevelNormal << "normal" << true;
        QTest::newRow("no clock window") << "levelOnTopRow" << clockWindowLevelAbove << "top" << false;
    }
    void arrangingSetsTheLevelAndClosesTheMenu()
    {
        QFETCH(QString, row);
        QFETCH(qint64, level);
        QFETCH(QString, caption);
        QFETCH(bool, withClock);
        QWidget *clock = withClock ? openClockWindow() : nullptr;
        if (clock)
            setClockWindowLevel(clock, clockWindowLevelBehind == level ? clockWindowLevelAbove : clockWindowLevelBehind);
        showMenu();
        press(row);
        QVERIFY(!statusMenuPopover().isShown());
        QCOMPARE(defaults().integerForKey("ClockWindowLevelKey"), level);
        if (clock)
            QCOMPARE(clockWindowLevel(clock), level);
        QCOMPARE(highlighted(), caption);
        // Shown again, the menu reads the same choice back from the window.
        if (clock) {
            showMenu();
            QCOMPARE(highlighted(), caption);
        }
    }

    void lockTogglesAndIsStored()
    {
        showMenu();
        press("lockRow");
        QVERIFY(clockIsAnchored);
        QCOMPARE(defaults().object("ClockIsAchoredOnDesktop"), QVariant(true));
        QVERIFY(!statusMenuPopover().isShown());
        showMenu();
        QCOMPARE(m_menu->lockOrUnlockLabel()->text(), QString("Unlock position"));
        QCOMPARE(m_menu->lockOrUnlockIcon()->type(), 6);
        press("lockRow");
        QVERIFY(!clockIsAnchored);
        QCOMPARE(defaults().object("ClockIsAchoredOnDesktop"), QVariant(false));
        QCOMPARE(m_menu->lockOrUnlockLabel()->text(), QString("Lock position"));
        QCOMPARE(m_menu->lockOrUnlockIcon()->type(), 7);
    }

    // The place stored is the one before centring, until the next save.
    void centreKeepsTheOldPlaceStored()
    {
        QWidget *clock = openClockWindow();
        const QPoint before = clock->pos();
        showMenu();
        press("centerRow");
        QVERIFY(!statusMenuPopover().isShown());
        const QVariantList stored = defaults().object("HoroluxWindowPosition").toList();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(QPoint(stored.at(0).toInt(), stored.at(1).toInt()), before);
        QVERIFY(clock->pos() != before);
    }

    void centreWithoutClockWindowStoresNothing()
    {
        showMenu();
        press("centerRow");
        QVERIFY(!defaults().hasPersistentValue("HoroluxWindowPosition"));
    }

    // Without a web browser, Rate says so where the user sees it on any
    // desktop, with the page's address; with one, it says nothing.
    void rateWithoutABrowserSaysSo_data()
    {
        QTest::addColumn<QByteArray>("browserVariable");
        QTest::addColumn<bool>("told");
        QTest::newRow("no browser") << QByteArray() << true;
        QTest::newRow("a browser in $BROWSER") << QByteArray("lynx") << false;
    }
    void rateWithoutABrowserSaysSo()
    {
        QFETCH(QByteArray, browserVariable);
        QFETCH(bool, told);
        QStringList notices;
        UserNotifications::setSender([&notices](const QString &title, const QString &text) {
            notices << title << text;
            return true;
        });
        const auto restore = qScopeGuard([] { UserNotifications::setSender({}); });
        tempelo_test::BrowserEnvironment browsers(false, browserVariable);
        m_sink.opened.clear();
        showMenu();
        press("rateRow");
        QCOMPARE(m_sink.opened, QList<QUrl>{WebAddresses::appPage()});
        QCOMPARE(notices.size(), told ? 2 : 0);
        if (told) {
            QCOMPARE(notices.first(), QStringLiteral("No web browser"));
            QVERIFY(notices.last().contains(WebAddresses::appPage().toString()));
        }
    }

    // Rate opens the product's page and, as every other row, puts the menu
    // away, by the pointer and by the keys alike: left open, the menu would
    // keep the keyboard and take the next Esc.
    void rateOpensTheProductPageAndClosesTheMenu_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("clicked") << false;
        QTest::newRow("Return on the lit row") << true;
    }
    void rateOpensTheProductPageAndClosesTheMenu()
    {
        QFETCH(bool, byKeyboard);
        m_sink.opened.clear();
        if (byKeyboard) {
            openMenu(true);
            type({Qt::Key_Up, Qt::Key_Up});
            QCOMPARE(litRows(), QStringList{"rateRow"});
            type({Qt::Key_Return});
        } else {
            showMenu();
            press("rateRow");
        }
        QCOMPARE(m_sink.opened, QList<QUrl>{WebAddresses::appPage()});
        QVERIFY(!statusMenuPopover().isShown());
    }

    // Opened by a key, the menu lights its first row, wherever the pointer
    // rests; opened by the pointer, only the row under it. The arrows go
    // round, each one moving, from the row under the pointer too; a menu
    // opened again after keys starts unlit.
    void keysMoveTheLight_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("pointerOver");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("lit");
        const int down = Qt::Key_Down, up = Qt::Key_Up;
        QTest::newRow("opened by a key") << true << "" << QList<int>{} << "preferencesRow";
        QTest::newRow("opened by the pointer") << false << "" << QList<int>{} << "";
        QTest::newRow("Down twice") << true << "" << QList<int>{down, down} << "levelNormalRow";
        QTest::newRow("Up from the first") << true << "" << QList<int>{up} << "quitRow";
        QTest::newRow("Down from the last") << true << "" << QList<int>{up, down} << "preferencesRow";
        QTest::newRow("Tab") << true << "" << QList<int>{int(Qt::Key_Tab)} << "levelOnTopRow";
        QTest::newRow("by a key, the pointer over Quit") << true << "quitRow" << QList<int>{} << "preferencesRow";
        QTest::newRow("by the pointer over Center") << false << "centerRow" << QList<int>{} << "centerRow";
        QTest::newRow("by the pointer over Center, Down") << false << "centerRow" << QList<int>{down} << "lockRow";
    }
    void keysMoveTheLight()
    {
        QFETCH(bool, byKeyboard);
        QFETCH(QString, pointerOver);
        QFETCH(QList<int>, keys);
        QFETCH(QString, lit);
        if (!pointerOver.isEmpty()) {
            // Where that row shows once the menu is open.
            openMenu(false);
            const QPoint over = m_menu->row(pointerOver)->mapToGlobal(QPoint(20, 10));
            statusMenuPopover().close();
            CustomMenuItem::setPointerSource([over] { return over; });
        }
        openMenu(byKeyboard);
        type(keys);
        QCOMPARE(litRows(), lit.isEmpty() ? QStringList{} : QStringList{lit});
        statusMenuPopover().close();
        CustomMenuItem::setPointerSource([] { return QPoint(-1000, -1000); });
        openMenu(false);
        QCOMPARE(litRows(), QStringList{});
    }

    void keysActOnTheLitRow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("anchored");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void keysActOnTheLitRow()
    {
        QFETCH(int, key);
        QFETCH(bool, anchored);
        openMenu(true);
        // Quit, Rate, then past the desktop clocks' row, switched off with
        // no desktop clock, to the lock.
        type({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(litRows(), QStringList{"lockRow"});
        type({key});
        QVERIFY(!statusMenuPopover().isShown());
        QCOMPARE(clockIsAnchored, anchored);
    }

    // The desktop clocks' row acts only while there is a desktop clock to
    // go to: without one it is switched off, the arrows pass it by as any
    // switched-off row, and its caption still reads as switched off.
    void desktopClocksRowOnlyWithAClock_data()
    {
        QTest::addColumn<bool>("clockOnDesktop");
        QTest::addColumn<QString>("litAfterThreeUps");
        QTest::newRow("no desktop clock") << false << "lockRow";
        QTest::newRow("a desktop clock") << true << "desktopClocksRow";
    }
    void desktopClocksRowOnlyWithAClock()
    {
        QFETCH(bool, clockOnDesktop);
        QFETCH(QString, litAfterThreeUps);
        auto closeClocks = qScopeGuard([] { WorldClockDesktopController::closeAll(); });
        if (clockOnDesktop)
            WorldClockDesktopController::addAClockOnDesktopAt(
                QPoint(300, 300), ClockInfo(QStringLiteral("Oslo"), QStringLiteral("Oslo"),
                                            QStringLiteral("Europe/Oslo"), 0, 1, 10.75, 59.91));
        QCOMPARE(WorldClockDesktopController::hasClockToReach(), clockOnDesktop);
        openMenu(true);
        CustomMenuItem *row = m_menu->row(QStringLiteral("desktopClocksRow"));
        QCOMPARE(row->isEnabled(), clockOnDesktop);
        type({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(litRows(), QStringList{litAfterThreeUps});

        QImage picture(m_menu->size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::black);
        m_menu->render(&picture);
        for (const QLabel *label : row->findChildren<QLabel *>()) {
            const double contrast =
                tempelo_test::contrastIn(picture, QRect(label->mapTo(m_menu, QPoint(0, 0)), label->size()));
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("\"%1\" %2 : 1").arg(label->text()).arg(contrast)));
        }
        statusMenuPopover().close();
    }

    // The desktop clocks' caption and the keys on its right never run into
    // each other: the caption's last letter stands clear of the keys' first.
    void desktopClocksCaptionClearsItsKeys()
    {
        showMenu();
        CustomMenuItem *row = m_menu->row(QStringLiteral("desktopClocksRow"));
        const QLabel *keys = row->findChild<QLabel *>(QStringLiteral("keys"));
        const QLabel *caption = nullptr;
        for (const QLabel *label : row->findChildren<QLabel *>())
            if (label != keys)
                caption = label;
        QVERIFY(caption && keys);
        const int captionEnd = caption->x() + caption->contentsRect().left() +
                               caption->fontMetrics().horizontalAdvance(caption->text());
        const int keysStart = keys->x() + keys->contentsRect().right() + 1 -
                              keys->fontMetrics().horizontalAdvance(keys->text());
        QVERIFY2(captionEnd + 8 <= keysStart,
                 qPrintable(QStringLiteral("caption ends at %1, keys begin at %2").arg(captionEnd).arg(keysStart)));
        QVERIFY(keys->geometry().right() < m_menu->width());
        statusMenuPopover().close();
    }

    // The "Clock window" heading is quieter than the rows but reads at
    // 4.5 : 1 on the menu, whatever the interface style.
    void headingReads_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<qreal>("ratio");
        for (const char *style : {"Daylight", "Default", "Midnight"})
            for (const qreal ratio : {1.0, 2.0})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2x").arg(QLatin1String(style)).arg(ratio)))
                    << QString::fromLatin1(style) << ratio;
    }
    void headingReads()
    {
        QFETCH(QString, style);
        QFETCH(qreal, ratio);
        initThemeResource();
        InterfaceColors::loadThemeWithDictionary(loadInterfaceThemes().value(style).toMap());
        showMenu();
        const QLabel *heading = nullptr;
        for (const QLabel *label : m_menu->findChildren<QLabel *>())
            if (label->text() == QLatin1String("Clock window"))
                heading = label;
        QVERIFY(heading);
        QImage picture(m_menu->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::black);
        m_menu->render(&picture);
        const QRectF area(heading->mapTo(m_menu, QPoint(0, 0)), heading->size());
        const double contrast =
            tempelo_test::contrastIn(picture, QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect());
        InterfaceColors::restoreDefaults();
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("contrast %1 : 1").arg(contrast, 0, 'f', 2)));
    }

    void openPreferencesClosesTheMenuAndOpensTheWindow()
    {
        AppDelegate delegate;
        showMenu();
        press("preferencesRow");
        QVERIFY(!statusMenuPopover().isShown());
        QPointer<QWidget> window = preferencesWindowController().data();
        QVERIFY(window && window->isVisible());
        // A visible window is only brought forward, never replaced.
        showMenu();
        press("preferencesRow");
        QCOMPARE(preferencesWindowController().data(), window.data());
        window->close();
        QTRY_VERIFY(!window);
    }

    // The menu-bar item's popover shows what the storyboard's menu scene
    // makes, so the menu every walk over the scenes looks at is the one that
    // opens.
    void popoverShowsTheMenuScene()
    {
        MainStoryboard::registerScene(QString::fromLatin1(MainStoryboard::statusMenuScene), [this] {
            m_madeByScene = new CustomAppMenu;
            return m_madeByScene.data();
        });
        StatusPopovers popovers;
        popovers.configurePopovers();
        QVERIFY(m_madeByScene);
        QCOMPARE(statusMenuPopover().contentViewController(), m_madeByScene.data());
        m_menu = qobject_cast<CustomAppMenu *>(m_madeByScene.data());
    }
};

TEMPELO_TEST_MAIN(TestCustomAppMenu)

} // namespace tst_CustomAppMenu

#include "tst_CustomAppMenu.moc"
