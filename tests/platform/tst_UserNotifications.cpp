#include "TestMain.h"
#include "NotificationServiceStub.h"
#include "PrivateSessionBus.h"

#include "core/QuotesTable.h"
#include "platform/UserNotifications.h"

#include <QElapsedTimer>

#include <memory>

namespace tst_UserNotifications {

using tempelo_test::NotificationServiceStub;

// On a session bus of the test's own: what a notification service takes
// goes no further; what none takes goes to the program's own notice window
// (warnings about the user's data) or to the tray's balloon.
class TestUserNotifications : public QObject
{
    Q_OBJECT
    tempelo_test::PrivateSessionBus m_bus;
    QStringList m_seen;
    QStringList m_presented;
    QStringList m_balloons;

    QStringList m_withdrawn;

    void presentAndFallBack()
    {
        UserNotifications::setNoticePresenter(
            [this](const QString &t, const QString &text) {
                m_presented << t << text;
                return true;
            },
            [this](const QString &t, const QString &text) { m_withdrawn << t << text; });
        UserNotifications::setFallback([this](const QString &t, const QString &text) {
            m_balloons << t << text;
            return true;
        });
    }

private slots:
    void initTestCase()
    {
        // Before anything of the program connects to the session bus.
        const QString address = m_bus.start();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }

    void cleanup()
    {
        UserNotifications::setSender({});
        UserNotifications::setFallback({});
        UserNotifications::setNoticePresenter({});
        m_seen.clear();
        m_presented.clear();
        m_balloons.clear();
        m_withdrawn.clear();
    }

    void quoteIsTitledWithItsAuthor_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("quote");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "Seneca" << "Luck is what happens when preparation meets opportunity."
                               << "Author: Seneca";
        QTest::newRow("empty author") << "" << "Anonymous words." << "Author: ";
        QTest::newRow("markup stays text") << "<b>A</b>" << "x < y" << "Author: <b>A</b>";
    }
    void quoteIsTitledWithItsAuthor()
    {
        QFETCH(QString, author);
        QFETCH(QString, quote);
        QFETCH(QString, title);
        UserNotifications::setSender([this](const QString &t, const QString &text) {
            m_seen << t << text;
            return true;
        });
        deliverQuoteNotification(author, quote);
        QCOMPARE(m_seen, (QStringList{title, quote}));
    }

    // A warning about the user's data goes to the service when one answers
    // and to the notice window when none does: no owner of the name, or one
    // that never answers (then after the timeout, never freezing the caller).
    // A plain notification without a service goes to the tray's balloon.
    void warningsReachTheUser_data()
    {
        QTest::addColumn<int>("service"); // 0 none, 1 answers, 2 never answers
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("shownBy");
        QTest::newRow("warning, no service") << 0 << true << "window";
        QTest::newRow("warning, a service") << 1 << true << "service";
        QTest::newRow("warning, a service that never answers") << 2 << true << "window";
        QTest::newRow("plain, no service") << 0 << false << "balloon";
        QTest::newRow("plain, a service") << 1 << false << "service";
    }
    void warningsReachTheUser()
    {
        QFETCH(int, service);
        QFETCH(bool, warning);
        QFETCH(QString, shownBy);
        std::unique_ptr<NotificationServiceStub> stub;
        if (service > 0) {
            stub = std::make_unique<NotificationServiceStub>(m_bus.address(), service == 1);
            QVERIFY(stub->registered());
        }
        presentAndFallBack();
        const QString title = QStringLiteral("Changes will not be kept");
        const QString text = QString::fromUtf8(QTest::currentDataTag());
        QElapsedTimer call;
        call.start();
        if (warning)
            UserNotifications::deliverOnce(QStringLiteral("key ") + text, title, text);
        else
            QVERIFY(UserNotifications::deliver(title, text));
        QVERIFY2(call.elapsed() < UserNotifications::serviceTimeoutMs / 2, qPrintable(QString::number(call.elapsed())));

        const QStringList shown{title, text};
        if (shownBy == QLatin1String("service")) {
            QTRY_COMPARE_WITH_TIMEOUT(stub->summaries, QStringList{title}, 10000);
            QCOMPARE(stub->bodies, QStringList{text});
            // The service's answer came before the refusal of a later call
            // once it has gone: nothing but the service showed the first.
            stub.reset();
            UserNotifications::deliverOnce(QStringLiteral("after ") + text, QStringLiteral("After"), text);
            QTRY_COMPARE_WITH_TIMEOUT(m_presented, (QStringList{QStringLiteral("After"), text}), 10000);
            QVERIFY(m_balloons.isEmpty());
            return;
        }
        if (shownBy == QLatin1String("window"))
            QTRY_COMPARE_WITH_TIMEOUT(m_presented, shown, 3 * UserNotifications::serviceTimeoutMs);
        else
            QTRY_COMPARE_WITH_TIMEOUT(m_balloons, shown, 10000);
        QCOMPARE(m_presented, shownBy == QLatin1String("window") ? shown : QStringList());
        QCOMPARE(m_balloons, shownBy == QLatin1String("balloon") ? shown : QStringList());
    }

    // A warning that nothing can show yet (the start, before any window)
    // waits for the first presenter; it is told once however often it comes.
    void warningWaitsForAPresenter()
    {
        const QString title = QStringLiteral("Nothing will be saved");
        int refused = 0;
        UserNotifications::setFallback([&refused](const QString &, const QString &) {
            ++refused;
            return false;
        });
        UserNotifications::deliverOnce(QStringLiteral("waits"), title, QStringLiteral("first"));
        QTRY_COMPARE_WITH_TIMEOUT(refused, 1, 10000);
        UserNotifications::deliverOnce(QStringLiteral("waits"), title, QStringLiteral("again"));
        presentAndFallBack();
        QCOMPARE(m_presented, (QStringList{title, QStringLiteral("first")}));
        QVERIFY(m_balloons.isEmpty());
    }

    // A warning shows while its condition lasts: told once however often it
    // is met, taken back from where it shows once it is over, and told
    // again when it comes back. One withdrawn before anything could show it
    // never shows.
    void warningIsWithdrawnAndToldAgain_data()
    {
        QTest::addColumn<QString>("shownBy");
        QTest::newRow("a service") << "service";
        QTest::newRow("the notice window") << "window";
        QTest::newRow("nothing yet") << "nothing";
    }
    void warningIsWithdrawnAndToldAgain()
    {
        QFETCH(QString, shownBy);
        std::unique_ptr<NotificationServiceStub> stub;
        if (shownBy == QLatin1String("service")) {
            stub = std::make_unique<NotificationServiceStub>(m_bus.address());
            QVERIFY(stub->registered());
        }
        if (shownBy == QLatin1String("nothing"))
            UserNotifications::setFallback([](const QString &, const QString &) { return false; });
        else
            presentAndFallBack();
        const QString key = QStringLiteral("lifecycle ") + shownBy;
        const QString title = QStringLiteral("Changes will not be kept");
        const QString text = QStringLiteral("The disk is full.");
        const auto shownCount = [&] {
            return stub ? stub->summaries.size() : m_presented.size() / 2;
        };

        UserNotifications::deliverOnce(key, title, text);
        UserNotifications::deliverOnce(key, title, text);
        QVERIFY(UserNotifications::isTold(key));
        if (shownBy != QLatin1String("nothing"))
            QTRY_COMPARE_WITH_TIMEOUT(shownCount(), 1, 10000);

        UserNotifications::withdraw(key);
        QVERIFY(!UserNotifications::isTold(key));
        if (stub)
            QTRY_COMPARE_WITH_TIMEOUT(stub->closed, QList<uint>{1}, 10000);
        else
            QCOMPARE(m_withdrawn, shownBy == QLatin1String("window") ? (QStringList{title, text}) : QStringList());
        if (shownBy == QLatin1String("nothing")) {
            // What waited for a presenter went with the withdrawal.
            presentAndFallBack();
            QCOMPARE(m_presented, QStringList());
        }

        UserNotifications::deliverOnce(key, title, text);
        QTRY_COMPARE_WITH_TIMEOUT(shownCount(), shownBy == QLatin1String("nothing") ? 1 : 2, 10000);
        QVERIFY(UserNotifications::isTold(key));
        UserNotifications::withdraw(key);
    }
};

TEMPELO_TEST_MAIN(TestUserNotifications)

} // namespace tst_UserNotifications

#include "tst_UserNotifications.moc"
