#pragma once

// What a write of the program's leaves when the program ends in its middle
// (a kill, a crash, a power cut): the writer's own file beside the target,
// taken from a real write while it is open, kept under its name.

#include "platform/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <unistd.h>

namespace tempelo_test {

// The path of the leftover, holding `bytes`; empty when the write made no
// file of its own beside the target.
inline QString leftoverOfACutShortWrite(const QString &target, const QByteArray &bytes = "half of it")
{
    const QDir folder = QFileInfo(target).dir();
    QDir().mkpath(folder.path());
    const QStringList before = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    FileWriter writer(target);
    writer.write(bytes);
    QStringList made = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : before)
        made.removeAll(name);
    if (made.size() != 1)
        return {};
    const QString path = folder.filePath(made.first());
    // A second name keeps the file through the writer's own clean-up.
    const QString kept = path + QStringLiteral(".kept");
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) != 0)
        return {};
    writer.cancel();
    return QFile::rename(kept, path) ? path : QString();
}

} // namespace tempelo_test
