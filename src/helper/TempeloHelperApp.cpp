#include "TempeloHelperApp.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {
const QString kProgramName = QStringLiteral("Tempelo_PRO");
const QString kHelperFolderName = QStringLiteral("tempelo");
const QString kLibexecFolderName = QStringLiteral("libexec");
} // namespace

QString TempeloHelperApp::mainProgramPath(const QString &helperFolder)
{
    QDir folder(QDir::cleanPath(QDir(helperFolder).absolutePath()));
    // The layout is read from the helper's own place, never searched for, so
    // a helper copied elsewhere cannot wander off to some other program.
    const bool installed = folder.dirName() == kHelperFolderName && folder.cdUp()
        && folder.dirName() == kLibexecFolderName && folder.cdUp();
    if (installed)
        return QDir::cleanPath(folder.filePath(QStringLiteral("bin/") + kProgramName));
    return QDir::cleanPath(QDir(helperFolder).absoluteFilePath(kProgramName));
}

bool TempeloHelperApp::launchMainProgram(const QString &helperFolder)
{
    const QString program = mainProgramPath(helperFolder);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        qWarning().noquote() << "TempeloHelperApp: no executable main program at" << program;
        return false;
    }
    // Started in the home folder, so the helper's working folder (wherever
    // the session started it) is not held busy by the program.
    if (!QProcess::startDetached(program, {}, QDir::homePath())) {
        qWarning().noquote() << "TempeloHelperApp: could not start" << program;
        return false;
    }
    return true;
}
