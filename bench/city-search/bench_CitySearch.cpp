// The city search over the whole shipped city table. Reads the seed database
// next to the program (read-only), and prints the time to load every city,
// the resident memory the list adds and the time of one search, each against
// its target:
//   load <= 150 ms, list <= 15 MB, one search <= 5 ms.
// Last, the program's own list as the world-clock page and its pickers get
// it, read on a thread of its own: the time the GUI thread spends starting
// the read, asking for the list (at once, or a quarter of a second later)
// and in its longest turn of the event loop until the list is handed over
// (target <= 100 ms each).
// Run it by hand: bin/city-search-bench [-iterations N]

#include "platform/DataFolder.h"
#include "storage/ObjectDatabase.h"
#include "worldclock/AddNewClockController.h"
#include "worldclock/CityTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <unistd.h>

#include <algorithm>

namespace {

const char *const connectionName = "city-search-bench";

// Resident set of this process, in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

const char *verdict(bool ok)
{
    return ok ? "ok" : "OVER TARGET";
}

} // namespace

class bench_CitySearch : public QObject
{
    Q_OBJECT

private:
    QList<city_timezone> m_cities;

    static void searchTexts()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("par") << QStringLiteral("par");
        QTest::newRow("san") << QStringLiteral("san");
        QTest::newRow("x") << QStringLiteral("x");
    }

private slots:
    void initTestCase()
    {
        const QString seed = QCoreApplication::applicationDirPath() + QStringLiteral("/TempeloPRO.sqlite");
        QVERIFY2(QFile::exists(seed), qPrintable(seed + QStringLiteral(" is missing: build the seed database")));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(connectionName));
        db.setDatabaseName(seed);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QVERIFY(db.open());
    }

    void cleanupTestCase()
    {
        m_cities.clear();
        QSqlDatabase::database(QLatin1String(connectionName)).close();
        QSqlDatabase::removeDatabase(QLatin1String(connectionName));
    }

    // Runs first: the memory reading must see the list arrive.
    void loadAllCities()
    {
        QSqlDatabase db = QSqlDatabase::database(QLatin1String(connectionName));
        const qint64 before = residentBytes();
        QElapsedTimer timer;
        timer.start();
        CityTable::loadAllCities(db, m_cities);
        m_cities.squeeze();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const qint64 after = residentBytes();
        const double mb = double(after - before) / (1024.0 * 1024.0);
        QVERIFY2(m_cities.size() > 0, "the seed database holds no city");
        qInfo("cities: %lld", qlonglong(m_cities.size()));
        qInfo("load: %.1f ms (target <= 150 ms: %s)", ms, verdict(ms <= 150.0));
        qInfo("resident growth of the city list: %.2f MB (target <= 15 MB: %s)", mb, verdict(mb <= 15.0));
    }

    // The median of single searches, as the user meets them.
    void searchTime_data() { searchTexts(); }
    void searchTime()
    {
        QFETCH(QString, text);
        QVERIFY(!m_cities.isEmpty());
        QList<double> runs;
        qsizetype found = 0;
        for (int i = 0; i < 31; ++i) {
            QElapsedTimer timer;
            timer.start();
            found = AddNewClockController::filterCities(text, m_cities).size();
            runs.append(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(runs.begin(), runs.end());
        const double median = runs.at(runs.size() / 2);
        qInfo("search \"%s\": %lld cities, %.2f ms median, %.2f ms worst of %lld (target <= 5 ms: %s)",
              qPrintable(text), qlonglong(found), median, runs.last(), qlonglong(runs.size()), verdict(median <= 5.0));
    }

    // Qt Test's own measurement, comparable between runs and machines.
    void search_data() { searchTexts(); }
    void search()
    {
        QFETCH(QString, text);
        QVERIFY(!m_cities.isEmpty());
        QBENCHMARK {
            AddNewClockController::filterCities(text, m_cities);
        }
    }

    // Once a process: the program reads its list once, here from a new data
    // folder made from the seed beside the program, as at a first start.
    void guiThreadLoad_data()
    {
        QTest::addColumn<int>("askAfterMs");
        QTest::newRow("asked at once") << 0;
        QTest::newRow("asked after 250 ms") << 250;
    }
    void guiThreadLoad()
    {
        QFETCH(int, askAfterMs);
        static QTemporaryDir home;
        static bool used = false;
        if (used)
            QSKIP("the program's list is read once a process: run the benchmark again for the other row");
        used = true;
        DataFolder::overridePath(home.filePath(QStringLiteral("data")));
        QVERIFY(ObjectDatabase::shared().isOpen());
        const auto msSince = [](const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; };
        QElapsedTimer sinceStart;
        sinceStart.start();
        QElapsedTimer timer;
        timer.start();
        CityTable::loadInBackground();
        const double start = msSince(timer);
        QThread::msleep(askAfterMs);
        qsizetype count = -1;
        QObject picker;
        timer.restart();
        CityTable::whenLoaded(&picker, [&count](const QList<city_timezone> &cities) { count = cities.size(); });
        const double ask = msSince(timer);
        double longestTurn = 0;
        while (count < 0 && sinceStart.elapsed() < 10000) {
            timer.restart();
            QCoreApplication::processEvents();
            longestTurn = std::max(longestTurn, msSince(timer));
            QThread::msleep(1);
        }
        QVERIFY(count > 0);
        const double held = std::max({start, ask, longestTurn});
        qInfo("program list of %lld cities, asked for %d ms after the read began, handed over after %lld ms: on the "
              "GUI thread %.1f ms to start, %.1f ms to ask, %.1f ms the longest turn (target <= 100 ms: %s)",
              qlonglong(count), askAfterMs, qlonglong(sinceStart.elapsed()), start, ask, longestTurn,
              verdict(held <= 100.0));
    }
};

QTEST_GUILESS_MAIN(bench_CitySearch)
#include "bench_CitySearch.moc"
