#include "TestMain.h"
#include "UrlSink.h"

#include "app/AppDelegate.h"
#include "app/CustomAppMenu.h"
#include "core/Globals.h"
#include "core/WebAddresses.h"
#include "platform/UserDefaults.h"
#include "ui/Popover.h"
#include "ui/controls/navigation/CustomMenuItem.h"
#include "ui/icons/CustomAppMenuIcon.h"
#include "ui/windows/AppWindows.h"
#include "ui/windows/WindowPlacement.h"

#include <QLabel>
#include <QMouseEvent>

namespace tst_CustomAppMenu {

class TestCustomAppMenu : public QObject
{
    Q_OBJECT

    CustomAppMenu *m_menu = nullptr;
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
        m_menu = new CustomAppMenu;
        statusMenuPopover().setContentViewController(m_menu);
    }

    void init()
    {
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

    void rateOpensTheProductPageAndStaysOpen()
    {
        m_sink.opened.clear();
        showMenu();
        press("rateRow");
        QCOMPARE(m_sink.opened, QList<QUrl>{WebAddresses::appPage()});
        QVERIFY(statusMenuPopover().isShown());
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
};

TEMPELO_TEST_MAIN(TestCustomAppMenu)

} // namespace tst_CustomAppMenu

#include "tst_CustomAppMenu.moc"
