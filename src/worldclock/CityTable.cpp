#include "worldclock/CityTable.h"

#include "storage/ObjectDatabase.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>

#include <optional>

namespace {
std::optional<QList<city_timezone>> &sharedList()
{
    static std::optional<QList<city_timezone>> list;
    return list;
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
    if (!list) {
        list.emplace();
        QSqlDatabase db = ObjectDatabase::shared();
        loadAllCities(db, *list);
        // A data file made before the cities shipped has their table empty;
        // the cities are read-only, so the copy beside the program serves.
        if (list->isEmpty() && QFileInfo::exists(ObjectDatabase::seedPath())) {
            const QString connection = QStringLiteral("shipped-cities");
            {
                QSqlDatabase seed = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
                seed.setDatabaseName(ObjectDatabase::seedPath());
                seed.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
                if (seed.open()) {
                    loadAllCities(seed, *list);
                    seed.close();
                }
            }
            QSqlDatabase::removeDatabase(connection);
        }
    }
    return *list;
}

void CityTable::setAllCitiesList(QList<city_timezone> cities)
{
    sharedList() = std::move(cities);
}
