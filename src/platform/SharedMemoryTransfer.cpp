/*
 * Settles, from the user's setting or else the face's preference, whether Qt's shared memory
 * variable is removed, set or left alone.
 */
#include "platform/SharedMemoryTransfer.h"

namespace {
constexpr char kSharedMemoryVariable[] = "QT_XCB_NO_MITSHM";
} // namespace

bool SharedMemoryTransfer::wanted(const std::optional<QByteArray> &userValue, bool facePays)
{
    if (!userValue)
        return facePays;
    // " 0 " counts as "0"; an empty value keeps shared memory off.
    return userValue->trimmed() == "0";
}

void SharedMemoryTransfer::applyBeforeConnecting(bool facePays)
{
    std::optional<QByteArray> user;
    if (qEnvironmentVariableIsSet(kSharedMemoryVariable))
        user = qgetenv(kSharedMemoryVariable);
    if (wanted(user, facePays))
        qunsetenv(kSharedMemoryVariable);
    else if (!user)
        qputenv(kSharedMemoryVariable, "1");
}
