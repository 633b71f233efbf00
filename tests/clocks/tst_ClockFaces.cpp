#include "TestMain.h"
#include "ClockTypes.h"

#include "app/MainStoryboard.h"
#include "clocks/ClockFaces.h"
#include "clocks/face/ClockFace.h"
#include "clocks/face/ClockWindow.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace tst_ClockFaces {

using tempelo_test::ClockTypeCase;
using tempelo_test::clockTypes;

// The one table of faces: which types have one, the window each gets, and the
// storyboard's view of it, which decides between a face and a placeholder.
class TestClockFaces : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        tempelo_test::loadAllUnsaved();
    }

    void facesFollowTheTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hasFace");
        for (const ClockTypeCase &t : clockTypes())
            QTest::newRow(t.name) << clockTypeIndex(t.type) << true;
    }
    void facesFollowTheTable()
    {
        QFETCH(int, index);
        QFETCH(bool, hasFace);
        const ClockType type = clockTypeFromIndex(index).value();
        const QString identifier = clockTypeRow(type).windowIdentifier;

        QCOMPARE(ClockFaces::hasFace(type), hasFace);
        QCOMPARE(MainStoryboard::isClockFace(identifier), hasFace);
        const std::unique_ptr<ClockFace> face(ClockFaces::makeFace(type));
        QCOMPARE(face != nullptr, hasFace);

        const std::unique_ptr<ClockWindow> window(ClockFaces::makeWindow(type));
        if (!hasFace) {
            QVERIFY(!window);
            return;
        }
        QVERIFY(window);
        QCOMPARE(window->objectName(), identifier);
        QCOMPARE(window->clockType(), type);
        QVERIFY(window->face());
        QCOMPARE(window->face()->parentWidget(), window.get());
        // A face runs only while its window is on screen.
        QVERIFY(!window->face()->isActive());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->face()->isActive());
        window->hide();
        QVERIFY(!window->face()->isActive());
    }

    void onlyClockWindowsWithAFaceAreFaces_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::newRow("preferences") << "preferencesWindow";
        QTest::newRow("about") << "aboutWindow";
        QTest::newRow("type name") << "analog";
        QTest::newRow("capital") << "AnalogWindow";
        QTest::newRow("trailing space") << "analogWindow ";
        QTest::newRow("empty") << "";
    }
    void onlyClockWindowsWithAFaceAreFaces()
    {
        QFETCH(QString, identifier);
        QVERIFY(!MainStoryboard::isClockFace(identifier));
    }

    // How frames travel is read from the stored face before the program
    // starts: the faces sending whole dials take shared memory; any other
    // face, and a file that names none, does not.
    void sharedMemoryFollowsTheStoredFace_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("pays");
        QTest::newRow("fantasy seconds") << QByteArray("{\"kTPCurrentClockWindow\": \"fantasySWindow\"}") << true;
        QTest::newRow("fantasy minutes") << QByteArray("{\"kTPCurrentClockWindow\": \"fantasyMWindow\"}") << true;
        QTest::newRow("analog") << QByteArray("{\"kTPCurrentClockWindow\": \"analogWindow\"}") << false;
        QTest::newRow("digital") << QByteArray("{\"kTPCurrentClockWindow\": \"digitalWindow\"}") << false;
        QTest::newRow("no face stored") << QByteArray("{\"LastAppVersion\": \"2.4\"}") << false;
        QTest::newRow("damaged file") << QByteArray("{\"kTPCurrentClockWindow\": \"fantasySWi") << false;
        QTest::newRow("no file") << QByteArray() << false;
    }
    void sharedMemoryFollowsTheStoredFace()
    {
        QFETCH(QByteArray, contents);
        QFETCH(bool, pays);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("defaults.json"));
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        QCOMPARE(ClockFaces::sharedMemoryPaysForStoredFace(path), pays);
    }
};

TEMPELO_TEST_MAIN(TestClockFaces)

} // namespace tst_ClockFaces

#include "tst_ClockFaces.moc"
