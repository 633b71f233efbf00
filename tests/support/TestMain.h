#pragma once

// Registers a Qt Test class with its folder's test program. The program runs
// one class a process, named by its source file (tst_Foo), with XDG folders
// inside a fresh temporary directory, so no test ever touches the real
// settings or data folder and no two classes share state.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <vector>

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

struct TestClassEntry {
    const char *sourceFile;
    std::unique_ptr<QObject> (*make)();
};

inline std::vector<TestClassEntry> &testClasses()
{
    static std::vector<TestClassEntry> classes;
    return classes;
}

struct TestClassRegistration {
    TestClassRegistration(const char *sourceFile, std::unique_ptr<QObject> (*make)())
    {
        testClasses().push_back({sourceFile, make});
    }
};

} // namespace tempelo_test

#define TEMPELO_TEST_MAIN(TestClass)                                                                       \
    static const tempelo_test::TestClassRegistration TestClass##Registration(                              \
        __FILE__, []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); });
