#include "worldclock/CityTable.h"

#include "storage/ObjectDatabase.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>

#include <QAtomicInt>

#include <future>
#include <optional>

namespace {
std::optional<QList<city_timezone>> &sharedList()
{
    static std::optional<QList<city_timezone>> list;
    return list;
}

// A list installed by hand (tests) is kept by release().
bool cityTableInstalled = false;

std::future<QList<city_timezone>> &cityTableRead()
{
    static std::future<QList<city_timezone>> read;
    return read;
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
    auto &list = sharedList();
    if (list)
        return *list;
    if (cityTableRead().valid()) {
        list = cityTableRead().get();
        return *list;
    }
    list.emplace();
    QSqlDatabase db = ObjectDatabase::shared();
    loadAllCities(db, *list);
    if (list->isEmpty())
        *list = cityTableReadAll(QString(), ObjectDatabase::seedPath());
    return *list;
}

void CityTable::loadInBackground()
{
    if (sharedList() || cityTableRead().valid())
        return;
    const QString dataFile = ObjectDatabase::shared().databaseName();
    // A session on an in-memory copy is read where it lives, on first use.
    if (!QFileInfo(dataFile).isFile())
        return;
    cityTableRead() = std::async(std::launch::async, cityTableReadAll, dataFile, ObjectDatabase::seedPath());
}

bool CityTable::isLoaded()
{
    return sharedList().has_value();
}

void CityTable::release()
{
    if (cityTableInstalled)
        return;
    if (cityTableRead().valid())
        cityTableRead().wait();
    cityTableRead() = {};
    sharedList().reset();
}

void CityTable::setAllCitiesList(QList<city_timezone> cities)
{
    if (cityTableRead().valid())
        cityTableRead().wait();
    cityTableRead() = {};
    sharedList() = std::move(cities);
    cityTableInstalled = true;
}
