#include "platform/FreedMemory.h"

#include <QFont>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

namespace {
bool freedMemoryPending = false;
bool freedMemoryAgainPending = false;
bool freedMemoryCachesDropped = false;
// A closed window's last memory goes a moment after its own deletion: the
// deletions it queued while going, and what the pictures' threads freed.
constexpr int freedMemoryAgainAfterMs = 1000;
} // namespace

void FreedMemory::keepOneHeap()
{
    mallopt(M_ARENA_MAX, 1);
}

void FreedMemory::giveBack()
{
    // Ends the pool's threads only when none is at work: no wait on the GUI thread.
    QThreadPool::globalInstance()->waitForDone(0);
    malloc_trim(0);
}

void FreedMemory::giveBackSoon(Caches caches)
{
    freedMemoryCachesDropped = freedMemoryCachesDropped || caches == Caches::dropped;
    // Zero delay runs after the deferred deletions posted before it.
    if (!freedMemoryPending) {
        freedMemoryPending = true;
        QTimer::singleShot(0, [] {
            freedMemoryPending = false;
            if (freedMemoryCachesDropped) {
                freedMemoryCachesDropped = false;
                // The GUI thread's font cache; Qt makes a new one on the next
                // look-up, and engines a font still holds live on.
                QFont::cleanup();
            }
            giveBack();
        });
    }
    if (!freedMemoryAgainPending) {
        freedMemoryAgainPending = true;
        QTimer::singleShot(freedMemoryAgainAfterMs, [] {
            freedMemoryAgainPending = false;
            giveBack();
        });
    }
}

void FreedMemory::giveBackWhenGone(QObject *object, Caches caches)
{
    QObject::connect(object, &QObject::destroyed, [caches] { giveBackSoon(caches); });
}
