#pragma once

#include <QByteArray>

// The X server the program draws through, asked before Qt connects to it:
// Qt ends the process with an abort when the server does not answer, where
// the program would rather say so and end.
class DisplayServer
{
public:
    // Whether a connection to `display` (the default display when empty)
    // opens. True where the program is built without X.
    static bool answers(const QByteArray &display = {});
};
