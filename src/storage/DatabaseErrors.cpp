/*
 * Turns a failed statement's SQLite code into a Kind the program can branch on or a sentence for
 * the user, both by way of databaseErrorsCode. kindOf judges the error alone, while reasonFor also
 * asks ObjectDatabase what the program is waiting for, so one error can yield different sentences
 * at different times.
 */
#include "storage/DatabaseErrors.h"

#include "storage/ObjectDatabase.h"

#include <QSqlError>

#include <optional>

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

std::optional<DatabaseErrorsCode> databaseErrorsCode(const QSqlError &error)
{
    bool numeric = false;
    // The mask folds an extended code into its primary one: 266, a failed read, is 256 + 10 and
    // becomes diskInputOutput. Text that is no number leaves numeric false.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (!numeric || error.type() == QSqlError::NoError)
        return std::nullopt;
    // The result may be a value without an enumerator, such as 19 for a broken constraint, so the
    // switches below need their fallbacks.
    return DatabaseErrorsCode(code);
}

} // namespace

DatabaseErrors::Kind DatabaseErrors::kindOf(const QSqlError &error)
{
    using Code = DatabaseErrorsCode;
    // An error without a code becomes 0, which matches no case and ends as Other.
    switch (databaseErrorsCode(error).value_or(Code(0))) {
    case Code::busy:
    case Code::locked:
        return Kind::Busy;
    case Code::full:
        return Kind::Full;
    case Code::readOnly:
    case Code::permissionDenied:
        return Kind::ReadOnly;
    case Code::corrupt:
    case Code::notADatabase:
        return Kind::Damaged;
    // These two have a sentence of their own in reasonFor but no Kind, so they end as Other here.
    case Code::diskInputOutput:
    case Code::cannotOpen:
        break;
    }
    return Kind::Other;
}

QString DatabaseErrors::reasonFor(const QSqlError &error)
{
    using Code = DatabaseErrorsCode;
    const QString refused = QStringLiteral("the database did not take the change");
    const std::optional<Code> code = databaseErrorsCode(error);
    if (!code)
        return refused;
    // While the program waits for its file, its handle takes no writes:
    // what it waits for, not the handle, is why the change was refused.
    const DatabaseErrors::Kind waitingFor = ObjectDatabase::waitingFor();
    // Must come before the switch: while the program waits for another one, a readOnly code would
    // otherwise be told as a file that cannot be written.
    if (waitingFor == Kind::Busy && (*code == Code::readOnly || *code == Code::busy || *code == Code::locked))
        return QStringLiteral("another program is using the database; try again once it is free");
    // Only readOnly needs this detour, as a full code gets the same sentence from the switch.
    if (waitingFor == Kind::Full && *code == Code::readOnly)
        return QStringLiteral("the disk is full");
    switch (*code) {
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
    // Reached by codes the switch does not list, a broken constraint for instance.
    return refused;
}
