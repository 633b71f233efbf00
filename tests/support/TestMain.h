#pragma once

// Runs a Qt Test class with XDG folders inside a fresh temporary directory,
// so no test ever touches the real settings or data folder.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

namespace tempelo_test {

inline QString &homeDir()
{
    static QString dir;
    return dir;
}

inline void isolateHome()
{
    static QTemporaryDir tmp;
    tmp.setAutoRemove(true);
    homeDir() = tmp.path();
    const QByteArray base = tmp.path().toUtf8();
    qputenv("HOME", base);
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    qputenv("XDG_RUNTIME_DIR", base + "/runtime");
    QDir().mkpath(tmp.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(tmp.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace tempelo_test

#define TEMPELO_TEST_MAIN(TestClass)                                                                       \
    int main(int argc, char **argv)                                                                        \
    {                                                                                                      \
        tempelo_test::isolateHome();                                                                       \
        QApplication app(argc, argv);                                                                      \
        QCoreApplication::setOrganizationName(QStringLiteral("Tempelo"));                                  \
        QCoreApplication::setApplicationName(QStringLiteral("Tempelo_PRO"));                               \
        TestClass tc;                                                                                      \
        QTEST_SET_MAIN_SOURCE_PATH                                                                         \
        return QTest::qExec(&tc, argc, argv);                                                              \
    }
