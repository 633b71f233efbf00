#include "worldclock/CityTable.h"

#include "platform/FreedMemory.h"
#include "storage/ObjectDatabase.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>

#include <QAtomicInt>
#include <QCoreApplication>
#include <QPointer>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace {

// One read on a thread of its own; the thread fills it and the main
// thread takes it.
struct CityTableRead
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    QList<city_timezone> cities;
};

struct CityTableWaiter
{
    QPointer<QObject> context;
    CityTable::Receiver receiver;
};

struct CityTableState
{
    std::optional<QList<city_timezone>> list;
    // A list installed by hand (tests) is kept by release().
    bool installed = false;
    // The read whose list the program will take, if any.
    std::shared_ptr<CityTableRead> read;
    // The list was released while the read ran: it is kept only if a
    // picker still waits for it.
    bool releasedDuringRead = false;
    QList<CityTableWaiter> waiters;
    CityTable::Reader reader;
    // Every thread started, read or dropped, joined before the program ends.
    std::vector<std::pair<std::thread, std::shared_ptr<CityTableRead>>> threads;

    // Without an application to join them at its end.
    ~CityTableState()
    {
        for (auto &[thread, read] : threads)
            if (thread.joinable())
                thread.join();
    }
};

CityTableState &cityTableState()
{
    static CityTableState state;
    return state;
}

void cityTableJoinThreads(bool finishedOnly)
{
    auto &threads = cityTableState().threads;
    for (auto it = threads.begin(); it != threads.end();) {
        bool done = true;
        if (finishedOnly) {
            const std::lock_guard<std::mutex> lock(it->second->mutex);
            done = it->second->done;
        }
        if (!done) {
            ++it;
            continue;
        }
        if (it->first.joinable())
            it->first.join();
        it = threads.erase(it);
    }
}

// The application's end, before static objects go: a thread still reading
// must not outlive the database driver it uses.
void cityTableJoinAllThreads()
{
    cityTableJoinThreads(false);
}

// Hands the loaded list to every picker still there.
void cityTableDeliver()
{
    CityTableState &state = cityTableState();
    if (!state.list)
        return;
    const QList<CityTableWaiter> waiters = std::exchange(state.waiters, {});
    // A copy: a receiver may release the program's list.
    const QList<city_timezone> cities = *state.list;
    for (const CityTableWaiter &waiter : waiters)
        if (waiter.context)
            waiter.receiver(cities);
}

QList<city_timezone> cityTableTake(CityTableRead &read)
{
    std::unique_lock<std::mutex> lock(read.mutex);
    read.ended.wait(lock, [&read] { return read.done; });
    return std::move(read.cities);
}

// On the main thread, once the read ended.
void cityTableArrived(const std::shared_ptr<CityTableRead> &read)
{
    CityTableState &state = cityTableState();
    cityTableJoinThreads(true);
    if (state.read != read)
        return; // taken already, or dropped
    state.read.reset();
    QList<city_timezone> cities = cityTableTake(*read);
    state.waiters.removeIf([](const CityTableWaiter &waiter) { return !waiter.context; });
    const bool wanted = !state.releasedDuringRead || !state.waiters.isEmpty();
    state.releasedDuringRead = false;
    if (!wanted) {
        // The page that wanted it closed, and gave back its memory, before
        // the read ended.
        cities = {};
        FreedMemory::giveBackSoon();
        return;
    }
    state.list = std::move(cities);
    cityTableDeliver();
}

// Reads the cities over connections of the calling thread's own.
QList<city_timezone> cityTableReadAll(const QString &dataFile, const QString &seedFile)
{
    static QAtomicInt cityTableConnections;
    QList<city_timezone> cities;
    const auto readFrom = [&cities](const QString &file, const QString &options) {
        const QString connection =
            QStringLiteral("city-table-%1").arg(cityTableConnections.fetchAndAddRelaxed(1));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(file);
            db.setConnectOptions(options);
            if (db.open()) {
                CityTable::loadAllCities(db, cities);
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
    };
    if (!dataFile.isEmpty())
        readFrom(dataFile, QString());
    // A data file made before the cities shipped has their table empty;
    // the cities are read-only, so the copy beside the program serves.
    if (cities.isEmpty() && QFileInfo::exists(seedFile))
        readFrom(seedFile, QStringLiteral("QSQLITE_OPEN_READONLY"));
    return cities;
}

// Hands out one shared copy of each distinct text.
class TextPool
{
public:
    QString take(const QString &text)
    {
        if (text.isEmpty())
            return QString();
        auto it = m_texts.constFind(text);
        if (it == m_texts.cend())
            it = m_texts.insert(text, text);
        return it.value();
    }

private:
    QHash<QString, QString> m_texts;
};
} // namespace

void CityTable::loadAllCities(QSqlDatabase &db, QList<city_timezone> &target)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Growing the list row by row would copy it a dozen times.
    if (q.exec(QStringLiteral("SELECT count(*) FROM city_timezone")) && q.next())
        target.reserve(target.size() + q.value(0).toLongLong());
    if (!q.exec(QStringLiteral("SELECT locID, country, region, city, iata, timezone, latitude, longitude, "
                               "population, capital FROM city_timezone ORDER BY city DESC")))
        return;
    TextPool pool;
    while (q.next()) {
        city_timezone c;
        c.locID = q.value(0).toLongLong();
        c.country = pool.take(q.value(1).toString());
        c.region = pool.take(q.value(2).toString());
        c.city = pool.take(q.value(3).toString());
        c.iata = pool.take(q.value(4).toString());
        c.timezone = pool.take(q.value(5).toString());
        c.latitude = q.value(6).toDouble();
        c.longitude = q.value(7).toDouble();
        c.population = q.value(8).toLongLong();
        c.capital = q.value(9).toLongLong();
        target.append(std::move(c));
    }
}

const QList<city_timezone> &CityTable::allCitiesList()
{
    CityTableState &state = cityTableState();
    if (state.list)
        return *state.list;
    if (const std::shared_ptr<CityTableRead> read = std::exchange(state.read, {})) {
        state.releasedDuringRead = false;
        state.list = cityTableTake(*read);
    } else {
        state.list.emplace();
        QSqlDatabase db = ObjectDatabase::shared();
        loadAllCities(db, *state.list);
        if (state.list->isEmpty())
            *state.list = cityTableReadAll(QString(), ObjectDatabase::seedPath());
    }
    cityTableDeliver();
    return *state.list;
}

void CityTable::whenLoaded(QObject *context, Receiver receiver)
{
    CityTableState &state = cityTableState();
    if (!state.list) {
        loadInBackground();
        state.waiters.append({QPointer<QObject>(context), std::move(receiver)});
        if (state.read)
            return;
        // An in-memory data file is read where it lives.
        allCitiesList();
        return;
    }
    const QList<city_timezone> cities = *state.list;
    receiver(cities);
}

void CityTable::loadInBackground()
{
    CityTableState &state = cityTableState();
    if (state.list)
        return;
    if (state.read) {
        // Wanted again after a release.
        state.releasedDuringRead = false;
        return;
    }
    Reader reader = state.reader;
    if (!reader) {
        const QString dataFile = ObjectDatabase::shared().databaseName();
        // A session on an in-memory copy is read where it lives, on first use.
        if (!QFileInfo(dataFile).isFile())
            return;
        reader = [dataFile, seedFile = ObjectDatabase::seedPath()] { return cityTableReadAll(dataFile, seedFile); };
    }
    static const bool joinedAtExit = [] {
        qAddPostRoutine(cityTableJoinAllThreads);
        return true;
    }();
    static_cast<void>(joinedAtExit);
    cityTableJoinThreads(true);
    auto read = std::make_shared<CityTableRead>();
    state.read = read;
    std::thread thread([read, reader = std::move(reader)] {
        QList<city_timezone> cities = reader();
        {
            const std::lock_guard<std::mutex> lock(read->mutex);
            read->cities = std::move(cities);
            read->done = true;
        }
        read->ended.notify_all();
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, [read] { cityTableArrived(read); }, Qt::QueuedConnection);
    });
    state.threads.emplace_back(std::move(thread), read);
}

bool CityTable::isLoaded()
{
    return cityTableState().list.has_value();
}

void CityTable::release()
{
    CityTableState &state = cityTableState();
    if (state.installed)
        return;
    state.list.reset();
    if (state.read)
        state.releasedDuringRead = true;
}

void CityTable::setAllCitiesList(QList<city_timezone> cities)
{
    CityTableState &state = cityTableState();
    state.read.reset();
    state.releasedDuringRead = false;
    state.list = std::move(cities);
    state.installed = true;
    cityTableDeliver();
}

void CityTable::setBackgroundReader(Reader reader)
{
    CityTableState &state = cityTableState();
    state.reader = std::move(reader);
    state.read.reset();
    state.releasedDuringRead = false;
    state.list.reset();
    state.installed = false;
}
