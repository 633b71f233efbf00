#include "TestMain.h"

#include "FileFixtures.h"
#include "SmallDisk.h"

#include "alarms/pictures/AddImageRoundControl.h"
#include "core/Globals.h"
#include "platform/Analytics.h"
#include "platform/DataFolder.h"
#include "platform/LoginItem.h"
#include "platform/UserNotifications.h"
#include "storage/WindowSnapshot.h"
#include "ui/theme/InterfaceThemes.h"

#include <QBuffer>
#include <QImage>

#include <functional>

namespace tst_FullDiskWrites {

namespace {

// Encodes in memory a picture of one flat colour, so that a single pixel read back later tells
// which version a file holds.
QByteArray pngBytes(const QColor &colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One of the program's files, written as the user makes it written: the
// folder the disk goes under, the file (found after the first write when
// each write names a new one), and one write of the n-th version, which
// gives what the user is told on the spot (empty: nothing there).
struct WrittenFile
{
    QString folder;
    std::function<QString()> path;
    std::function<QString(int n)> write;
    // Whether the file holds the n-th version.
    std::function<bool(int n)> holds;
};

// Hidden files count too, so a temporary file whose name starts with a dot would show as a
// difference. The .filler file is left out, so that its coming and going does not. Subfolders are
// not listed.
QStringList filesIn(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(QStringLiteral(".filler"));
    return names;
}

} // namespace

// Every file the program writes, on a disk that fills up under it: the file
// is left byte for byte as it was, nothing half-written stands beside it,
// and the user is told the disk is full; once there is room the same write
// is made, and the notice is withdrawn.
class TestFullDiskWrites : public QObject
{
    Q_OBJECT
    QStringList m_told;
    // Kept in the same form as m_told, title and text joined by a space, so that the two lists can
    // be compared as they are.
    QStringList m_withdrawn;

    // Builds the closures for one kind. They outlive this call, so they capture by value, and an
    // object needed across writes is held by a shared pointer. A kind that matches no branch is
    // taken as the usage log.
    WrittenFile writtenFile(const QString &kind)
    {
        WrittenFile f;
        if (kind == QLatin1String("autostart entry")) {
            const QString id = LoginItem::helperIdentifier();
            f.folder = QFileInfo(LoginItem::autostartEntryPath(id)).absolutePath();
            f.path = [id] { return LoginItem::autostartEntryPath(id); };
            // The entry is the same each time: the first one is an earlier
            // build's, for a helper installed elsewhere, so that a rewrite shows.
            f.write = [id](int) {
                QString reason;
                return LoginItem::setEnabled(id, true, &reason) ? QString() : reason;
            };
            // Only version 0 differs from the rest: versions 1 and 2 both mean the entry for the
            // present helper program.
            f.holds = [id](int n) {
                const QByteArray bytes = tempelo_test::readFile(LoginItem::autostartEntryPath(id));
                return n == 0 ? bytes == LoginItem::desktopEntry(QStringLiteral("/opt/earlier/TempeloHelperApp"))
                              : bytes == LoginItem::desktopEntry(LoginItem::helperProgramPath());
            };
        } else if (kind == QLatin1String("interface themes")) {
            f.folder = DataFolder::path();
            f.path = [] { return QDir(DataFolder::path()).filePath(QString::fromLatin1(interfaceThemesFileName)); };
            f.write = [](int n) {
                QString error;
                const QVariantMap theme{{QStringLiteral("version"), n}};
                return storeInterfaceTheme(QStringLiteral("Theme %1").arg(n), theme, &error) ? QString() : error;
            };
            f.holds = [](int n) {
                const QVariantMap themes = loadInterfaceThemes();
                return themes.contains(QStringLiteral("Theme %1").arg(n));
            };
        } else if (kind == QLatin1String("alarm picture")) {
            f.folder = applicationSupportPath();
            // One control serves all the writes, and the path is put together from its image name
            // at each call, so it is only meaningful once a picture has been taken.
            auto control = std::make_shared<AddImageRoundControl>();
            // Indexed by version: 0 is red, 1 green, 2 blue. A higher version would run past the
            // list.
            const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
            f.path = [control] { return applicationSupportPath() + QLatin1Char('/') + control->imageName(); };
            f.write = [control, colours](int n) {
                const QString source = tempelo_test::homeDir() + QStringLiteral("/picked/%1.png").arg(n);
                tempelo_test::writeFile(source, pngBytes(colours.at(n)));
                // Answers with the source path at once, so no dialog waits for a user. It is taken
                // away again as soon as the selection call returns.
                AddImageRoundControl::setFileChooser(
                    [source](QWidget *, std::function<void(const QString &)> done) { done(source); });
                control->selectCustomImageForAlarm();
                AddImageRoundControl::setFileChooser({});
                // Read and copied off the interface thread.
                if (!QTest::qWaitFor([&control] { return !control->isTakingPicture(); }, 20000))
                    return QStringLiteral("the chosen picture was still being copied");
                // Empty means only that the copying has ended, not that it worked. A failure has
                // to reach the test as a notice.
                return QString();
            };
            // A missing or unreadable file gives a null image, whose pixel colour is invalid and
            // so equals none of the three.
            f.holds = [control, colours](int n) {
                return QImage(applicationSupportPath() + QLatin1Char('/') + control->imageName()).pixelColor(2, 2)
                       == colours.at(n);
            };
        } else if (kind == QLatin1String("theme preview")) {
            f.folder = DataFolder::path();
            const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
            const QString name = QStringLiteral("unsavedThemeDescription");
            f.path = [name] { return QDir(DataFolder::path()).filePath("description_" + name + ".png"); };
            f.write = [name, colours](int n) {
                QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
                picture.fill(colours.at(n));
                saveThemeSnapshot(picture, name);
                return QString();
            };
            // Captures a copy of the path closure, since f itself is a local that is gone once
            // this function returns.
            f.holds = [path = f.path, colours](int n) { return QImage(path()).pixelColor(2, 2) == colours.at(n); };
        } else {
            f.folder = DataFolder::path();
            const QString log = QDir(DataFolder::path()).filePath(QStringLiteral("AnalyticsEvents.jsonl"));
            auto analytics = std::make_shared<Analytics>(log);
            analytics->start(QString(), {Analytics::Service::UsageAnalytics});
            f.path = [log] { return log; };
            f.write = [analytics](int n) {
                analytics->trackEvent(QStringLiteral("Event %1").arg(n));
                return QString();
            };
            // The quotes are part of the search, so "Event 1" would not be found in "Event 10".
            // Other events in the log do no harm.
            f.holds = [log](int n) {
                return tempelo_test::readFile(log).contains(QStringLiteral("\"Event %1\"").arg(n).toUtf8());
            };
        }
        return f;
    }

private slots:
    void init()
    {
        UserNotifications::setSender(
            [this](const QString &title, const QString &text) {
                m_told << title + QLatin1Char(' ') + text;
                return true;
            },
            [this](const QString &title, const QString &text) { m_withdrawn << title + QLatin1Char(' ') + text; });
    }
    // Runs after a failed or skipped row as well. The sender's closures hold this object, so they
    // are removed, and the next row starts with empty lists, as its check before the disk is
    // filled requires.
    void cleanup()
    {
        UserNotifications::setSender({});
        m_told.clear();
        m_withdrawn.clear();
    }

    void fullDiskKeepsTheFileAndTells_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("autostart entry") << "autostart entry";
        QTest::newRow("interface themes") << "interface themes";
        QTest::newRow("alarm picture") << "alarm picture";
        QTest::newRow("theme preview") << "theme preview";
        QTest::newRow("usage log") << "usage log";
    }
    void fullDiskKeepsTheFileAndTells()
    {
        QFETCH(QString, kind);
        WrittenFile file = writtenFile(kind);
        tempelo_test::SmallDisk disk(file.folder);
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");

        // The entry's write ignores the version and would put the present one there at once, so
        // the older entry is laid down by hand.
        if (kind == QLatin1String("autostart entry"))
            tempelo_test::writeFile(file.path(), LoginItem::desktopEntry(QStringLiteral("/opt/earlier/TempeloHelperApp")));
        else
            QCOMPARE(file.write(0), QString());
        QVERIFY(file.holds(0));
        // Fixed before the disk fills: where the name can change with a write, the comparison
        // below must still look at the old file.
        const QString path = file.path();
        const QByteArray before = tempelo_test::readFile(path);
        const QStringList filesBefore = filesIn(file.folder);
        QVERIFY(m_told.isEmpty());

        QVERIFY(disk.fill());
        const QString toldThere = file.write(1);
        QCOMPARE(tempelo_test::readFile(path), before);
        QCOMPARE(filesIn(file.folder), filesBefore);
        // Joins both ways of telling. There is no waiting here, so a notice must have arrived by
        // the time the write returned.
        const QString told = (QStringList{toldThere} + m_told).join(QLatin1Char('\n'));
        QVERIFY2(told.contains(QStringLiteral("the disk is full")), qPrintable(told));

        disk.free();
        // A new version number rather than a repeat of 1, so that for the numbered kinds the check
        // below proves this write and not a late success of the failed one.
        QCOMPARE(file.write(2), QString());
        QVERIFY(file.holds(2));
        // A failure told only through the write's answer leaves no notice to take back. Otherwise
        // the withdrawals must match the notices in text, number and order, and are given time to
        // arrive.
        if (!m_told.isEmpty()) {
            QTRY_COMPARE(m_withdrawn, m_told);
        }
    }
};

TEMPELO_TEST_MAIN(TestFullDiskWrites)

} // namespace tst_FullDiskWrites

#include "tst_FullDiskWrites.moc"
