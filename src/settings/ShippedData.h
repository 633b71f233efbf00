#pragma once

#include <QSqlDatabase>
#include <QString>

// What ships inside the program's database: the factory themes of every
// clock type and the city and country tables. The seed database names the
// version of that data in its ShippedData table; a database that holds this
// version (or a later one) has had it installed. A database without one (made
// before the version was kept, or holding our tables and none of our rows)
// has not, whatever it holds.
class ShippedData
{
public:
    // The shipped-data version db holds; 0 when none.
    static int installedVersion(QSqlDatabase &db);

    // Gives db what the seed at seedPath ships and db lacks, when db holds
    // an older version than the seed: each factory theme whose uuid db does
    // not hold, and the seed's city and country rows in place of db's; then
    // db holds the seed's version, so a factory theme gone from it later is
    // never brought back by the same version. The user's own rows (their
    // themes and colours, their alarms) are never touched. One transaction:
    // false, with nothing kept, when the seed cannot be read or a write fails.
    static bool fillIn(QSqlDatabase &db, const QString &seedPath);
    // The same for the shared database and the seed beside the program.
    static bool fillIn();
};
