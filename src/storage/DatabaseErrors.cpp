#include "storage/DatabaseErrors.h"

#include <QSqlError>

namespace {

// SQLite's primary result codes; an extended code keeps its primary one in
// the low byte.
enum class DatabaseErrorsCode : int {
    permissionDenied = 3,
    busy = 5,
    locked = 6,
    readOnly = 8,
    diskInputOutput = 10,
    corrupt = 11,
    full = 13,
    cannotOpen = 14,
    notADatabase = 26,
};

} // namespace

QString DatabaseErrors::reasonFor(const QSqlError &error)
{
    using Code = DatabaseErrorsCode;
    const QString refused = QStringLiteral("the database did not take the change");
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (!numeric || error.type() == QSqlError::NoError)
        return refused;
    switch (Code(code)) {
    case Code::full:
        return QStringLiteral("the disk is full");
    case Code::readOnly:
    case Code::permissionDenied:
    case Code::cannotOpen:
        return QStringLiteral("the database file cannot be written");
    case Code::busy:
    case Code::locked:
        return QStringLiteral("the database is busy; try again");
    case Code::diskInputOutput:
        return QStringLiteral("the disk could not be read or written");
    case Code::corrupt:
    case Code::notADatabase:
        return QStringLiteral("the database file is damaged");
    }
    return refused;
}
