#include "TestMain.h"
#include "NotificationServiceStub.h"
#include "PrivateSessionBus.h"
#include "X11Process.h"

#include "storage/ObjectDatabase.h"
#include "ui/theme/InterfaceColors.h"

#include <QCryptographicHash>

#include <memory>

namespace xtst_DataNotices {

using tempelo_test::waitUntil;
using tempelo_test::windowsNamed;

// The program started on a database it may not write, on a desktop of
// openbox and the program's own item strip: its warning that changes will
// not be kept reaches the user through the notification service when one
// answers on the session bus, and in the program's own notice window when
// none does.
class TestDataNotices : public QObject
{
    Q_OBJECT

    QProcess m_wm;
    tempelo_test::PrivateSessionBus m_bus;
    tempelo_test::ProgramRuns m_programs;

    static QByteArray digestOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                              : QByteArray();
    }

private slots:
    void initTestCase()
    {
        tempelo_test::startWindowManager(m_wm);
        const QString address = m_bus.start();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    }

    // The user's own database, marked read-only.
    void init()
    {
        QVERIFY(tempelo_test::seedDefaults({{"DisplayInfoTipsInApplication", false}}));
        ObjectDatabase::overrideResourceFolder(QStringLiteral(TEMPELO_BIN_DIR));
        const QString path = ObjectDatabase::filePath();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(path);
        QVERIFY(ObjectDatabase::installDefaultDatabase());
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    void cleanup() { m_programs.killAll(); }
    void cleanupTestCase() { tempelo_test::stopHelper(m_wm); }

    void windowWithoutAService()
    {
        const QByteArray before = digestOf(ObjectDatabase::filePath());
        m_programs.start();
        QVERIFY2(waitUntil([] { return windowsNamed(QStringLiteral("Tempelo PRO notices")).size() == 1; }, 60000),
                 "no notice window");
        // Drawn, in the interface's colours.
        const QString notice = windowsNamed(QStringLiteral("Tempelo PRO notices")).first();
        const QRect place(tempelo_test::clientOrigin(notice), tempelo_test::geometryOf(notice).size());
        const QColor panel = InterfaceColors::preferencesLeftBackground();
        QVERIFY(waitUntil(
            [&] {
                const QImage shot(tempelo_test::screenshotOf(QStringLiteral("datanotices"), QStringLiteral("notice")));
                return tempelo_test::showsColour(shot.pixel(place.topLeft() + QPoint(4, 4)), panel)
                       && tempelo_test::showsColour(shot.pixel(place.bottomRight() - QPoint(4, 4)), panel);
            },
            20000));
        QCOMPARE(digestOf(ObjectDatabase::filePath()), before);
    }

    void serviceWhenOneAnswers()
    {
        tempelo_test::NotificationServiceStub service(m_bus.address());
        QVERIFY(service.registered());
        m_programs.start();
        QTRY_VERIFY_WITH_TIMEOUT(service.summaries.contains(QStringLiteral("Changes will not be kept")), 60000);
        QVERIFY(waitUntil([] { return windowsNamed(QStringLiteral("Tempelo PRO items")).size() == 1; }, 60000));
        QVERIFY(windowsNamed(QStringLiteral("Tempelo PRO notices")).isEmpty());
    }
};

TEMPELO_TEST_MAIN(TestDataNotices)

} // namespace xtst_DataNotices

#include "xtst_DataNotices.moc"
