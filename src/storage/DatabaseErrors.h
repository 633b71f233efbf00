#pragma once

#include <QString>

class QSqlError;

// Why a database step failed, in words a user can act on ("the disk is
// full"), never the driver's own text with its SQL wording ("database or
// disk is full Unable to fetch row"); that belongs in the log.
class DatabaseErrors
{
public:
    // What SQLite's result code says of the file: held by another program
    // for now, on a disk without room, not writable, or damaged; Other is
    // anything it does not name (and no error at all).
    enum class Kind { Busy, Full, ReadOnly, Damaged, Other };
    static Kind kindOf(const QSqlError &error);

    static QString reasonFor(const QSqlError &error);
};
