#include "platform/FreedMemory.h"

#include <QObject>
#include <QTimer>

#include <malloc.h>

namespace {
bool freedMemoryPending = false;
} // namespace

void FreedMemory::giveBack()
{
    malloc_trim(0);
}

void FreedMemory::giveBackSoon()
{
    if (freedMemoryPending)
        return;
    freedMemoryPending = true;
    // Zero delay runs after the deferred deletions posted before it.
    QTimer::singleShot(0, [] {
        freedMemoryPending = false;
        giveBack();
    });
}

void FreedMemory::giveBackWhenGone(QObject *object)
{
    QObject::connect(object, &QObject::destroyed, [] { giveBackSoon(); });
}
