// The main of every test program: runs the one registered class its first
// argument names, passing the rest to Qt Test.

#include "TestMain.h"

#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

QByteArray className(const char *sourceFile)
{
    return QFileInfo(QString::fromUtf8(sourceFile)).completeBaseName().toUtf8();
}

int listClasses(FILE *out)
{
    for (const auto &entry : tempelo_test::testClasses())
        std::fprintf(out, "%s\n", className(entry.sourceFile).constData());
    return out == stdout ? 0 : 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--list") == 0) {
        if (argc < 2)
            std::fprintf(stderr, "usage: %s <test class> [Qt Test arguments]\n", argv[0]);
        return listClasses(argc < 2 ? stderr : stdout);
    }
    const tempelo_test::TestClassEntry *chosen = nullptr;
    for (const auto &entry : tempelo_test::testClasses()) {
        if (className(entry.sourceFile) == argv[1])
            chosen = &entry;
    }
    if (!chosen) {
        std::fprintf(stderr, "%s: no test class %s here; these are:\n", argv[0], argv[1]);
        return listClasses(stderr);
    }
    // Qt Test sees the program and the arguments after the class's name.
    argv[1] = argv[0];
    ++argv;
    --argc;

    tempelo_test::isolateHome();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tempelo"));
    QCoreApplication::setApplicationName(QStringLiteral("Tempelo_PRO"));
    const std::unique_ptr<QObject> testObject = chosen->make();
    QTest::setMainSourcePath(chosen->sourceFile, QT_TESTCASE_BUILDDIR);
    return QTest::qExec(testObject.get(), argc, argv);
}
