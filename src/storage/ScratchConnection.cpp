/*
 * Registers a SQLite connection under a UUID-suffixed name and unregisters it on destruction.
 */
#include "storage/ScratchConnection.h"

#include <QUuid>

ScratchConnection::ScratchConnection(const QString &stem, const QString &path, const QString &options)
    : m_name(stem + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(path);
    if (!options.isEmpty())
        m_db.setConnectOptions(options);
}

ScratchConnection::~ScratchConnection()
{
    m_db.close();
    // Drops the member's reference first; removeDatabase would otherwise warn that the connection
    // is still in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}
