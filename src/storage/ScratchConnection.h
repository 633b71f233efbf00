#pragma once

#include <QSqlDatabase>
#include <QString>

// A SQLite connection of its own, under a name no other connection takes,
// for a look at a database beside the shared one; closed and let go with it.
class ScratchConnection
{
public:
    // Set to `path` (":memory:" for a scratch database) with the driver's
    // `options`, not yet open.
    ScratchConnection(const QString &stem, const QString &path, const QString &options = QString());
    ~ScratchConnection();
    ScratchConnection(const ScratchConnection &) = delete;
    ScratchConnection &operator=(const ScratchConnection &) = delete;

    QSqlDatabase &db() { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
};
