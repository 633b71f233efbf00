#pragma once

// Clock faces run as programs of their own on the test's X server, side by
// side, each in a home of its own, for walk-throughs that look at several
// faces on one screen.

#include "ProgramProcess.h"
#include "X11Process.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

namespace tempelo_test {

struct DesktopFace
{
    QString type;
    QString window;
    QString key;
    QJsonObject settings;
    QString home;
    std::unique_ptr<QProcess> program;
    QString id;
    QRect place;
};

inline QProcessEnvironment faceEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    env.insert("TEMPELO_URL_BASE", QUrl::fromLocalFile(home + "/site").toString());
    return env;
}

inline void writeFaceDefaults(const QString &home, const QJsonObject &defaults)
{
    QVERIFY(QDir().mkpath(home + "/config/Tempelo/Tempelo_PRO"));
    QVERIFY(QDir().mkpath(home + "/runtime"));
    QFile::setPermissions(home + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile f(home + "/config/Tempelo/Tempelo_PRO/defaults.json");
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(f.write(QJsonDocument(defaults).toJson()) > 0);
}

inline std::unique_ptr<QProcess> launchFace(const QString &home)
{
    auto program = std::make_unique<QProcess>();
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program->setProcessEnvironment(faceEnvironment(home));
    program->start(programPath(), {});
    return program;
}

// The face at `at`, at a third of the screen's height, past the first run.
inline void startFace(DesktopFace &face, const QPoint &at, const QString &homeName)
{
    face.home = QDir::home().filePath(homeName);
    QJsonObject settings = face.settings;
    settings.insert("clockSize", 30);
    CHECKED(writeFaceDefaults(face.home, {{"LastAppVersion", "2.4"},
                                          {"DisplayInfoTipsInApplication", false},
                                          {"kTPCurrentClockWindow", face.window},
                                          {"HoroluxWindowPosition", QJsonArray{at.x(), at.y()}},
                                          {face.key, settings}}));
    face.program = launchFace(face.home);
    QVERIFY2(face.program->waitForStarted(5000), qPrintable(face.program->errorString()));
}

// Each face three to a row, clear of the top right corner, where the item
// strips stand; one after the other, each once the last shows its window:
// many starting at once on a busy machine only starve each other.
inline void startFaces(std::vector<DesktopFace> &faces, const QString &homePrefix)
{
    for (size_t i = 0; i < faces.size(); ++i) {
        DesktopFace &face = faces[i];
        CHECKED(startFace(face, QPoint(20 + int(i % 3) * 480, 30 + int(i / 3) * 520),
                          homePrefix + face.type + QString::number(i)));
        QVERIFY2(waitUntil(
                     [&] {
                         return !(face.id = windowOf(*face.program, "^Tempelo PRO$")).isEmpty()
                                || face.program->state() != QProcess::Running;
                     },
                     stretched(60000)),
                 qPrintable(face.type + " shows no window"));
        QVERIFY2(face.program->state() == QProcess::Running, qPrintable(face.type + " ended"));
        face.place = QRect(clientOrigin(face.id), geometryOf(face.id).size());
    }
}

inline void stopFaces(std::vector<DesktopFace> &faces)
{
    for (DesktopFace &face : faces) {
        if (face.program) {
            face.program->kill();
            face.program->waitForFinished(3000);
        }
    }
    faces.clear();
}

} // namespace tempelo_test
