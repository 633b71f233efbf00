#include "platform/DecodeProgram.h"

#include "platform/SoundDecoder.h"

#include <QCoreApplication>

namespace sounddecoding {

std::mutex &programLock()
{
    static auto *m = new std::mutex;
    return *m;
}

QString &chosenProgram()
{
    static auto *path = new QString;
    return *path;
}

QString programToRun()
{
    {
        const std::lock_guard guard(programLock());
        if (!chosenProgram().isEmpty())
            return chosenProgram();
    }
    // Looked for until found: a look made before the application knows its
    // folder finds nothing.
    static QString found;
    const std::lock_guard guard(programLock());
    if (found.isEmpty() && QCoreApplication::instance())
        found = SoundDecoder::decodeProgram(QCoreApplication::applicationDirPath());
    return found;
}

std::atomic_bool &decodersProven()
{
    static std::atomic_bool proven = false;
    return proven;
}

// The program whose decoder last said it was ready.
QString &provenProgram()
{
    static auto *path = new QString;
    return *path;
}

} // namespace sounddecoding
