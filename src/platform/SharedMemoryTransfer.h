#pragma once

#include <QByteArray>

#include <optional>

// Whether the program's frames reach the X server through shared memory.
// Qt turns it off when QT_XCB_NO_MITSHM is set at all, "0" included, and
// reads the variable once, as the X connection opens. Shared memory pays
// where a frame sends many pixels and costs a round trip where it sends a
// few, so the face decides; a user who set the variable decides instead,
// "0" meaning on and any other value off, as its name says.
class SharedMemoryTransfer
{
public:
    SharedMemoryTransfer() = delete;

    // `userValue` is the variable as the user set it, none when unset.
    static bool wanted(const std::optional<QByteArray> &userValue, bool facePays);
    // Sets the environment, before the application opens its X connection,
    // so that Qt follows wanted() for the user's setting.
    static void applyBeforeConnecting(bool facePays);
};
