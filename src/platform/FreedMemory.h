#pragma once

class QObject;

// Hands memory the program freed back to the system. The allocator keeps
// freed blocks for reuse, so a closed window that held many small objects
// (a thousand rows, their pictures) leaves the resident size where it peaked
// until something asks for that memory back.
class FreedMemory
{
public:
    // Gives back what is free now.
    static void giveBack();
    // Gives back once the event loop runs again, after every deletion already
    // queued; several calls before then give back once.
    static void giveBackSoon();
    // Calls giveBackSoon() when the object is destroyed (a window on close).
    static void giveBackWhenGone(QObject *object);
};
