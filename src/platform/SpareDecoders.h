#pragma once

// Decoders started ahead of need, and the thread that keeps them. Private
// to the sound decoder's files.

#include "platform/RunningDecoders.h"

#include <QString>

namespace sounddecoding {

// Ends the spares; the next are of the program asked for then.
void dropSpare();
// Spares of `program` from now on.
void refillSpare(const QString &program);
// Waits a moment for the keeper to start a spare of `program`: a process
// the keeper starts may serve many sounds, one this thread would start dies
// with it. False when none came, or the program is kept waiting after it
// died at once.
bool awaitSpare(const QString &program);
// The spare, if there is one of this program.
Started takeSpare(const QString &program);

} // namespace sounddecoding
