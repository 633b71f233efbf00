/*
 * Exercises BreakTimeFunFact against a stub HTTP server that sends a canned reply. A case starts
 * the server, attaches a QSignalSpy to answered, calls request() and then runs the event loop,
 * because the outcome arrives asynchronously. The spy has to be connected before the request goes
 * out. Facts and errors come through the same signal, so the cases judge the number of emissions
 * and their text; an unusable body or an aborted request must leave the count at zero.
 */
#include "StubHttpServer.h"
#include "TestMain.h"

#include "breaktime/BreakTimeFunFact.h"

#include <QSignalSpy>
#include <QTcpServer>

namespace tst_BreakTimeFunFact {

namespace {

using StubServer = tempelo_test::StubHttpServer;

QByteArray response(const QByteArray &status, const QByteArray &body)
{
    return StubServer::response(status, body);
}

} // namespace

class TestBreakTimeFunFact : public QObject
{
    Q_OBJECT

private slots:
    // What the screen is told for each kind of answer; "-" for nothing.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("told");
        const QByteArray fact = "1969 is the year that the first humans walk on the Moon.";
        QTest::newRow("fact") << response("200 OK", fact) << QString::fromUtf8(fact);
        QTest::newRow("UTF-8 fact") << response("200 OK", "Caf\xc3\xa9 \xe2\x80\x94 fact.")
                                    << QStringLiteral("Caf\u00e9 \u2014 fact.");
        QTest::newRow("markup stays text") << response("200 OK", "<b>bold</b>") << QStringLiteral("<b>bold</b>");
        QTest::newRow("invalid UTF-8 changes nothing") << response("200 OK", "bad \xff\xfe bytes") << QStringLiteral("-");
        // A body of 1024 bytes, in the next row, is still told in full; one of 4000 is dropped
        // whole rather than cut short.
        QTest::newRow("oversized changes nothing") << response("200 OK", QByteArray(4000, 'x')) << QStringLiteral("-");
        QTest::newRow("at the cap") << response("200 OK", QByteArray(1024, 'y')) << QString(1024, QLatin1Char('y'));
        QTest::newRow("404 is an error") << response("404 Not Found", "no such page") << QStringLiteral("Not Found");
    }
    void answers()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, told);
        StubServer server(reply);
        QVERIFY(server.listen());
        BreakTimeFunFact fact;
        QSignalSpy spy(&fact, &BreakTimeFunFact::answered);
        fact.request(server.url(QStringLiteral("/random/year?")));
        QTRY_VERIFY_WITH_TIMEOUT(!fact.isRunning(), 10000);
        // A signal sent just after the request stops running would escape an immediate count, so
        // the loop runs another 50 ms first.
        QTest::qWait(50);
        if (told == QLatin1String("-")) {
            QCOMPARE(spy.count(), 0);
        } else {
            QCOMPARE(spy.count(), 1);
            const QString text = spy.at(0).at(0).toString();
            // The 404 row holds just the reason phrase, which may sit inside a longer message,
            // hence the substring match.
            QVERIFY2(text == told || text.contains(told), qPrintable(text));
        }
    }

    void refused()
    {
        // Listening lets the system choose a free port; closing the server again leaves a port
        // number where the connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        BreakTimeFunFact fact;
        QSignalSpy spy(&fact, &BreakTimeFunFact::answered);
        fact.request(QUrl(QStringLiteral("http://127.0.0.1:%1/random/year?").arg(port)));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        QVERIFY(spy.at(0).at(0).toString().contains(QStringLiteral("refused"), Qt::CaseInsensitive));
    }

    void timeout()
    {
        StubServer silent{QByteArray()};
        QVERIFY(silent.listen());
        BreakTimeFunFact fact;
        fact.setTimeout(300);
        QSignalSpy spy(&fact, &BreakTimeFunFact::answered);
        fact.request(silent.url(QStringLiteral("/random/year?")));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 10000);
        QCOMPARE(spy.at(0).at(0).toString(), BreakTimeFunFact::timedOutText());
        QVERIFY(!fact.isRunning());
    }

    // An aborted request tells nothing, even when its answer was on the way.
    void abortTellsNothing()
    {
        StubServer server(response("200 OK", "late"));
        QVERIFY(server.listen());
        BreakTimeFunFact fact;
        QSignalSpy spy(&fact, &BreakTimeFunFact::answered);
        fact.request(server.url(QStringLiteral("/random/year?")));
        fact.abort();
        // abort() must take effect at once: the event loop has not run between the request and
        // this check.
        QVERIFY(!fact.isRunning());
        QTest::qWait(300);
        QCOMPARE(spy.count(), 0);
    }
};

TEMPELO_TEST_MAIN(TestBreakTimeFunFact)

} // namespace tst_BreakTimeFunFact

#include "tst_BreakTimeFunFact.moc"
