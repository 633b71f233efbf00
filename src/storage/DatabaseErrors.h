#pragma once

#include <QString>

class QSqlError;

// Why a database step failed, in words a user can act on ("the disk is
// full"), never the driver's own text with its SQL wording ("database or
// disk is full Unable to fetch row"); that belongs in the log.
class DatabaseErrors
{
public:
    static QString reasonFor(const QSqlError &error);
};
