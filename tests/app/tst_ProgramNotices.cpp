#include "TestMain.h"
#include "PrivateSessionBus.h"

#include "breaktime/BreakTimeMechanism.h"
#include "core/QuotesTable.h"
#include "platform/UserNotifications.h"
#include "ui/windows/NoticeWindow.h"


namespace tst_ProgramNotices {

// On a session bus where no notification service answers (openbox alone):
// with no tray either, the messages the program sends besides its data
// warnings (the break's warning, the hourly quote) show in its own notice
// window, as the data warnings do, and go after as long as a balloon would
// show them; with a tray, its balloon shows them. (That the window never
// takes the keyboard is seen under a real window manager, in
// xtst_NoticeWindow: the offscreen platform activates every window shown.)
class TestProgramNotices : public QObject
{
    Q_OBJECT
    tempelo_test::PrivateSessionBus m_bus;
    QStringList m_presented;
    QStringList m_withdrawn;
    QStringList m_titlesShown;
    QStringList m_balloons;

    static void send(int message)
    {
        if (message == 0)
            BreakTimeMechanism::deliverBreakWarning();
        else
            deliverQuoteNotification(QStringLiteral("Seneca"), QStringLiteral("Luck is what happens when "
                                                                              "preparation meets opportunity."));
    }

    static void addMessageRows()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("break warning") << 0 << "2 minutes" << "You have 2 minutes until your next break.";
        QTest::newRow("quote") << 1 << "Author: Seneca" << "Luck is what happens when preparation meets opportunity.";
    }

private slots:
    void initTestCase()
    {
        // Before anything of the program connects to the session bus.
        const QString address = m_bus.start();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }

    // The program's own window, watched on its way.
    void init()
    {
        UserNotifications::setNoticePresenter(
            [this](const QString &title, const QString &text) {
                m_presented << title << text;
                const bool shown = NoticeWindow::present(title, text);
                if (NoticeWindow *window = NoticeWindow::current(); window && window->isVisible())
                    m_titlesShown = window->titles();
                return shown;
            },
            [this](const QString &title, const QString &text) {
                m_withdrawn << title << text;
                NoticeWindow::withdraw(title, text);
            });
    }

    void cleanup()
    {
        UserNotifications::setNoticePresenter({});
        UserNotifications::setFallback({});
        UserNotifications::setPlainNoticeDuration(0);
        delete NoticeWindow::current();
        m_presented.clear();
        m_withdrawn.clear();
        m_titlesShown.clear();
        m_balloons.clear();
    }

    void noticeWindowWithoutServiceOrTray_data() { addMessageRows(); }
    void noticeWindowWithoutServiceOrTray()
    {
        QFETCH(int, message);
        QFETCH(QString, title);
        QFETCH(QString, text);
        UserNotifications::setPlainNoticeDuration(1500);

        send(message);
        QTRY_COMPARE_WITH_TIMEOUT(m_presented, (QStringList{title, text}),
                                  UserNotifications::serviceTimeoutMs + 5000);
        QCOMPARE(m_titlesShown, QStringList{title});
        QTRY_COMPARE_WITH_TIMEOUT(m_withdrawn, (QStringList{title, text}), 10000);
        QTRY_VERIFY(!NoticeWindow::current());
    }

    void trayBalloonWhereThereIsATray_data() { addMessageRows(); }
    void trayBalloonWhereThereIsATray()
    {
        QFETCH(int, message);
        QFETCH(QString, title);
        QFETCH(QString, text);
        UserNotifications::setFallback([this](const QString &t, const QString &body) {
            m_balloons << t << body;
            return true;
        });
        send(message);
        QTRY_COMPARE_WITH_TIMEOUT(m_balloons, (QStringList{title, text}), UserNotifications::serviceTimeoutMs + 5000);
        QVERIFY(m_presented.isEmpty());
        QVERIFY(!NoticeWindow::current());
    }
};

TEMPELO_TEST_MAIN(TestProgramNotices)

} // namespace tst_ProgramNotices

#include "tst_ProgramNotices.moc"
