#include "TestMain.h"

#include "core/QuotesTable.h"
#include "platform/UserNotifications.h"

namespace tst_UserNotifications {

class TestUserNotifications : public QObject
{
    Q_OBJECT
    QStringList m_seen;

private slots:
    void initTestCase()
    {
        // No session bus here, so delivery has to take the fallback path.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    void cleanup()
    {
        UserNotifications::setSender({});
        UserNotifications::setFallback({});
        m_seen.clear();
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

    void withoutAServiceTheFallbackDeliversOrNothingDoes()
    {
        QVERIFY(!UserNotifications::deliver("t", "x"));
        UserNotifications::setFallback([this](const QString &t, const QString &text) {
            m_seen << t << text;
            return true;
        });
        QVERIFY(UserNotifications::deliver("t", "x"));
        QCOMPARE(m_seen, (QStringList{"t", "x"}));
    }
};

TEMPELO_TEST_MAIN(TestUserNotifications)

} // namespace tst_UserNotifications

#include "tst_UserNotifications.moc"
