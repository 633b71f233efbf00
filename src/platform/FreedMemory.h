#pragma once

class QObject;

// Hands memory the program freed back to the system. The allocator keeps
// freed blocks for reuse, so a closed window that held many small objects
// (a thousand rows, their pictures) leaves the resident size where it peaked
// until something asks for that memory back.
class FreedMemory
{
public:
    // What goes with a closed window besides its freed memory.
    enum class Caches {
        kept,
        // Qt's font engines and their glyphs (and the font files they map),
        // which Qt keeps for good while they cost under a few megabytes: a
        // window of many fonts (the preferences) leaves them all behind.
        // Fonts still in use stay; the others load again when next drawn.
        dropped,
    };

    // Makes every thread allocate from the one heap giveBack() can shrink.
    // By default a worker thread gets a heap of its own, whose free top the
    // system never gets back once a large picture has raised the allocator's
    // trim threshold: the city table read on a thread left its 7 MB there.
    // Call first thing in main, before any thread starts.
    static void keepOneHeap();
    // Gives back what is free now. Idle threads of Qt's shared pool (which
    // scales and converts pictures) end first, so what they cached goes too;
    // the pool starts new ones when pictures need them again.
    static void giveBack();
    // Gives back once the event loop runs again, after every deletion already
    // queued, and once more a second later; several calls before then give
    // back once each time.
    static void giveBackSoon(Caches caches = Caches::kept);
    // Calls giveBackSoon() when the object is destroyed (a window on close).
    static void giveBackWhenGone(QObject *object, Caches caches = Caches::kept);
};
