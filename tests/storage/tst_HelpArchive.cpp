/*
 * Checks that installing a help archive swaps the help folder whole or leaves it alone. Each test
 * starts from a temporary data folder with two old pages and a picture, names an archive, usually
 * a zip written beside that folder, calls HelpArchive::install or installShipped, and reads the
 * result back. The pages tell whether the swap took place, and the top-level names tell whether
 * staging or stray files remain. installShipped also skips an archive it has already installed and
 * clears staging folders left behind.
 */
#include "FileFixtures.h"
#include "NamedPipe.h"
#include "TestMain.h"
#include "ZipFixture.h"

#include "storage/HelpArchive.h"

#include <QElapsedTimer>

#include <optional>

namespace tst_HelpArchive {

using tempelo_test::readFile;
using tempelo_test::writeFile;
using tempelo_test::ZipEntry;

class TestHelpArchive : public QObject
{
    Q_OBJECT

private:
    // Replaced by init for each row, which deletes the previous folder with its contents. The path
    // helpers below read it, so a _data function, which runs before init, must not call them.
    std::unique_ptr<QTemporaryDir> m_dir;
    // One level below the temporary folder, so help/../../evil.html, resolved from here, would
    // land beside data, where a test can look for it.
    QString data() const { return m_dir->filePath(QStringLiteral("data")); }
    QString index() const { return data() + QStringLiteral("/help/HoroluxHelp/index.html"); }
    // Hidden is needed because staging folders start with a dot. Ignoring case puts help before
    // ThemesImages, as the expected lists have it; a plain sort would put the capital T first.
    QStringList topLevel() const
    {
        return QDir(data()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
    }
    QString archive() const { return m_dir->filePath(QStringLiteral("help.zip")); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        writeFile(index(), "old");
        // No entry list below names gone.html, so its disappearance shows that the folder was
        // replaced and not merged.
        writeFile(data() + QStringLiteral("/help/HoroluxHelp/gone.html"), "old page");
        writeFile(data() + QStringLiteral("/ThemesImages/theme.png"), "picture");
    }

    void badArchiveIsRefusedWhole_data()
    {
        QTest::addColumn<QList<ZipEntry>>("entries");
        // Put ahead of the bad entry, so a refusal must also discard a page that is good in
        // itself.
        const ZipEntry page{QStringLiteral("help/HoroluxHelp/index.html"), "new"};
        QTest::newRow("absolute path") << QList<ZipEntry>{page, {QStringLiteral("/evil.html"), "x"}};
        QTest::newRow("parent folder") << QList<ZipEntry>{page, {QStringLiteral("help/../../evil.html"), "x"}};
        QTest::newRow("parent folder first") << QList<ZipEntry>{page, {QStringLiteral("../evil.html"), "x"}};
        // Resolves to data/evil: still inside the data folder but outside help, so a check against
        // leaving data would not catch it.
        QTest::newRow("dot-dot only inside") << QList<ZipEntry>{page, {QStringLiteral("help/a/../../evil"), "x"}};
        QTest::newRow("link entry") << QList<ZipEntry>{page, {QStringLiteral("help/HoroluxHelp/link"), "../../../outside", true}};
        QTest::newRow("no pages") << QList<ZipEntry>{{QStringLiteral("readme.txt"), "x"}};
        // Entries whose bytes are not the ones they declare: the page before
        // them is unpacked already when they are found out.
        const QString more = QStringLiteral("help/HoroluxHelp/more.html");
        // 46 characters repeated 20 times make 920 bytes. The two size rows declare 100 and 1020
        // for them.
        const QByteArray text = QByteArray("a page of the guide, long enough to be packed ").repeated(20);
        QTest::newRow("damaged entry") << QList<ZipEntry>{page, {more, text, false, {}, -1, true}};
        QTest::newRow("entry bigger than it says") << QList<ZipEntry>{page, {more, text, false, {}, 100}};
        QTest::newRow("entry smaller than it says")
            << QList<ZipEntry>{page, {more, text, false, {}, text.size() + 100}};
    }
    void badArchiveIsRefusedWhole()
    {
        QFETCH(QList<ZipEntry>, entries);
        QVERIFY(tempelo_test::writeZip(archive(), entries));

        HelpArchive::Failure failure;
        QVERIFY(!HelpArchive::install(archive(), data(), nullptr, &failure));
        // Told as the archive's fault, which no later try mends.
        QVERIFY(failure.archiveRefused);
        QVERIFY(!failure.reason.isEmpty());
        QCOMPARE(readFile(index()), QByteArray("old"));
        QVERIFY(QFileInfo::exists(data() + QStringLiteral("/help/HoroluxHelp/gone.html")));
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("evil.html"))));
        QVERIFY(!QFileInfo::exists(data() + QStringLiteral("/readme.txt")));
        // Nothing staged is left behind.
        QCOMPARE(topLevel(), QStringList({QStringLiteral("help"), QStringLiteral("ThemesImages")}));
    }

    // An archive that would unpack past the limits (a small zip held a
    // 1.6 GB entry) is refused whole: the pages stay and nothing of a partial
    // unpack is left. So is an unpack that is cancelled.
    void archivePastTheLimitsIsRefusedWhole_data()
    {
        QTest::addColumn<qint64>("maxEntries");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<bool>("cancelled");
        // The archive written below has three entries, its folder entry included, and 8 + 8 + 0 =
        // 16 bytes. The first two rows miss by one, with 2 entries and 15 bytes; the last sits
        // exactly on both limits and must pass.
        QTest::newRow("more entries than allowed") << qint64(2) << qint64(1000) << false;
        QTest::newRow("unpacks to more bytes than allowed") << qint64(10) << qint64(15) << false;
        QTest::newRow("cancelled") << qint64(10) << qint64(1000) << true;
        QTest::newRow("within the limits") << qint64(3) << qint64(16) << false;
    }
    void archivePastTheLimitsIsRefusedWhole()
    {
        QFETCH(qint64, maxEntries);
        QFETCH(qint64, maxBytes);
        QFETCH(bool, cancelled);
        QVERIFY(tempelo_test::writeZip(archive(), {{QStringLiteral("help/HoroluxHelp/index.html"), "new page"},
                                                   {QStringLiteral("help/HoroluxHelp/more.html"), "more one"},
                                                   {QStringLiteral("help/HoroluxHelp/"), ""}}));
        const std::atomic_bool cancel(cancelled);
        // The result and the folder are tied to this one value: install returns true, the new page
        // is in and gone.html is out, or none of these. The cancel flag is set before install
        // starts, so no timing is involved.
        const bool fits = !cancelled && maxEntries >= 3 && maxBytes >= 16;

        QCOMPARE(HelpArchive::install(archive(), data(), HelpArchive::Limits{maxEntries, maxBytes}, &cancel), fits);
        QCOMPARE(readFile(index()), fits ? QByteArray("new page") : QByteArray("old"));
        QCOMPARE(QFileInfo::exists(data() + QStringLiteral("/help/HoroluxHelp/gone.html")), !fits);
        QCOMPARE(topLevel(), QStringList({QStringLiteral("help"), QStringLiteral("ThemesImages")}));
    }

    void unreadableArchiveIsRefused()
    {
        writeFile(archive(), "not a zip archive");
        QVERIFY(!HelpArchive::install(archive(), data()));
        QVERIFY(!HelpArchive::install(m_dir->filePath(QStringLiteral("missing.zip")), data()));
        QCOMPARE(readFile(index()), QByteArray("old"));

        // A download cut short: the list of entries at the end is missing.
        QVERIFY(tempelo_test::writeHelpZip(archive(), "cut short"));
        const QByteArray whole = readFile(archive());
        // Without an archive comment the closing record of a zip takes 22 bytes, so cutting 30
        // removes it and the tail of the entry list, while the page data ahead of them stays
        // whole.
        writeFile(archive(), whole.first(whole.size() - 30));
        QVERIFY(!HelpArchive::install(archive(), data()));
        QCOMPARE(readFile(index()), QByteArray("old"));
    }

    // A pipe or a device named as the archive is refused at once; the
    // pages stay.
    void archiveThatIsNoFileIsRefusedWithoutWaiting_data()
    {
        QTest::addColumn<QString>("path");
        // Empty stands for the pipe, whose path depends on m_dir and so cannot be known before
        // init has run for the row.
        QTest::newRow("named pipe") << QString();
        QTest::newRow("device") << QStringLiteral("/dev/zero");
    }
    void archiveThatIsNoFileIsRefusedWithoutWaiting()
    {
        QFETCH(QString, path);
        std::optional<tempelo_test::NamedPipe> pipe;
        if (path.isEmpty()) {
            path = archive();
            pipe.emplace(path);
            QVERIFY(pipe->made());
        }
        QElapsedTimer timer;
        timer.start();
        // Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so the
        // kind of file has to be settled before any reading. The one second covers both calls
        // together.
        QVERIFY(!HelpArchive::install(path, data()));
        QVERIFY(!HelpArchive::installShipped(path, data()));
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(readFile(index()), QByteArray("old"));
    }

    void goodArchiveReplacesOnlyTheHelpFolder()
    {
        // The picture entry lies outside help: it is passed over and is no reason to refuse the
        // archive, and the picture already there stays.
        QVERIFY(tempelo_test::writeZip(archive(), {{QStringLiteral("help/HoroluxHelp/index.html"), "new"},
                                                   {QStringLiteral("help/HoroluxHelp/more/page.html"), "more"},
                                                   {QStringLiteral("ThemesImages/theme.png"), "replaced"}}));

        QVERIFY(HelpArchive::install(archive(), data()));
        QCOMPARE(readFile(index()), QByteArray("new"));
        QCOMPARE(readFile(data() + QStringLiteral("/help/HoroluxHelp/more/page.html")), QByteArray("more"));
        QVERIFY(!QFileInfo::exists(data() + QStringLiteral("/help/HoroluxHelp/gone.html")));
        QCOMPARE(readFile(data() + QStringLiteral("/ThemesImages/theme.png")), QByteArray("picture"));
        QCOMPARE(topLevel(), QStringList({QStringLiteral("help"), QStringLiteral("ThemesImages")}));
    }

    // Old zip tools wrote names in the DOS code page and did not mark them;
    // such a name keeps its letters, as does unmarked UTF-8.
    void unmarkedNamesKeepTheirLetters_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("unpacked");
        // The literal is split after \x81 because d and e are hex digits and would join the
        // escape. Byte 0x81 is ü in code page 437 and cannot start a UTF-8 character, so the name
        // cannot be taken for UTF-8.
        QTest::newRow("DOS code page") << QByteArray("help/HoroluxHelp/m\x81""de.html") << QStringLiteral("müde.html");
        // These two bytes are ü in UTF-8 but also two valid DOS characters, so the UTF-8 reading
        // has to win where it is possible.
        QTest::newRow("UTF-8") << QByteArray("help/HoroluxHelp/\xc3\xbc""ber.html") << QStringLiteral("über.html");
    }
    void unmarkedNamesKeepTheirLetters()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, unpacked);
        QVERIFY(tempelo_test::writeZip(archive(), {{QStringLiteral("help/HoroluxHelp/index.html"), "new"},
                                                   {{}, "page", false, name}}));

        QVERIFY(HelpArchive::install(archive(), data()));
        QCOMPARE(readFile(data() + QStringLiteral("/help/HoroluxHelp/") + unpacked), QByteArray("page"));
    }

    void goodArchiveInstallsIntoAnEmptyFolder()
    {
        // Nothing has made this folder, so install must create it and manage without an old help
        // folder to replace.
        const QString fresh = m_dir->filePath(QStringLiteral("fresh"));
        QVERIFY(tempelo_test::writeHelpZip(archive(), "first"));
        QVERIFY(HelpArchive::install(archive(), fresh));
        QCOMPARE(readFile(fresh + QStringLiteral("/help/HoroluxHelp/index.html")), QByteArray("<p>first</p>"));
    }

    // The launch unpacks the shipped archive every time: only a changed
    // archive or missing pages may replace what is there (it may be newer).
    void shippedArchiveInstallsOnlyWhenChanged()
    {
        // The result says whether pages were installed, so false also covers a good archive with
        // nothing to do. The calls here give true, false, true, true: not installed before,
        // unchanged, index missing, archive changed.
        QVERIFY(tempelo_test::writeHelpZip(archive(), "shipped 1"));
        QVERIFY(HelpArchive::installShipped(archive(), data()));
        QCOMPARE(readFile(index()), QByteArray("<p>shipped 1</p>"));

        writeFile(index(), "downloaded since");
        QVERIFY(!HelpArchive::installShipped(archive(), data()));
        QCOMPARE(readFile(index()), QByteArray("downloaded since"));

        QFile::remove(index());
        QVERIFY(HelpArchive::installShipped(archive(), data()));
        QCOMPARE(readFile(index()), QByteArray("<p>shipped 1</p>"));

        QVERIFY(tempelo_test::writeHelpZip(archive(), "shipped 2"));
        QVERIFY(HelpArchive::installShipped(archive(), data()));
        QCOMPARE(readFile(index()), QByteArray("<p>shipped 2</p>"));
    }

    // An install killed midway leaves its staging folder (the guide's tens of
    // megabytes) beside the pages; the next start's step removes it, even
    // with nothing to install. Only a folder the install made and marked
    // goes: look-alikes of the user's stay as they are.
    void leftStagingGoesAtTheNextStart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("marker"); // empty: none
        QTest::addColumn<bool>("isLink");
        QTest::addColumn<bool>("removed");
        // The rows that stay each break one condition: the name, the marker or being a real
        // folder. "mine" has four characters after the prefix where the removed folder has six,
        // and stays even with the right marker.
        const QByteArray own(HelpArchive::stagingMarkerText);
        QTest::newRow("left by a killed install") << ".help-staging-aB3dE9" << own << false << true;
        QTest::newRow("the user's, named by them") << ".help-staging-mine" << own << false << false;
        QTest::newRow("the name, no marker") << ".help-staging-Zq81xk" << QByteArray() << false << false;
        QTest::newRow("the name, the user's notes") << ".help-staging-Zq81xk" << QByteArray("notes") << false
                                                    << false;
        QTest::newRow("a link to a marked folder") << ".help-staging-Lk12ab" << own << true << false;
    }
    void leftStagingGoesAtTheNextStart()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, marker);
        QFETCH(bool, isLink);
        QFETCH(bool, removed);
        QVERIFY(tempelo_test::writeHelpZip(archive(), "shipped"));
        // Installed first so that the second call has nothing to install: its false result and the
        // removal then come from the clean-up alone.
        QVERIFY(HelpArchive::installShipped(archive(), data()));
        const QString left = data() + u'/' + name;
        // In the link row the marked folder lies outside data, and just a link to it sits inside.
        const QString folder = isLink ? m_dir->filePath(QStringLiteral("elsewhere")) : left;
        writeFile(folder + QStringLiteral("/help/HoroluxHelp/index.html"), "half unpacked");
        if (!marker.isEmpty())
            writeFile(folder + u'/' + QLatin1String(HelpArchive::stagingMarkerName), marker);
        if (isLink)
            QVERIFY(QFile::link(folder, left));

        QVERIFY(!HelpArchive::installShipped(archive(), data()));
        // exists() follows links, so a link whose target was deleted would look gone; isSymLink()
        // sees the link itself.
        QCOMPARE(QFileInfo::exists(left) || QFileInfo(left).isSymLink(), !removed);
        // Read through the real folder, so a clean-up that followed the link and emptied its
        // target is caught.
        if (!removed)
            QCOMPARE(readFile(folder + QStringLiteral("/help/HoroluxHelp/index.html")), QByteArray("half unpacked"));
        QCOMPARE(readFile(index()), QByteArray("<p>shipped</p>"));
    }

    void badShippedArchiveKeepsThePages()
    {
        // No shipped archive has been installed yet, so this one is tried and not skipped as
        // unchanged; its entry resolves to data/evil, outside help.
        QVERIFY(tempelo_test::writeZip(archive(), {{QStringLiteral("help/../evil"), "x"}}));
        QVERIFY(!HelpArchive::installShipped(archive(), data()));
        QCOMPARE(readFile(index()), QByteArray("old"));
    }
};

TEMPELO_TEST_MAIN(TestHelpArchive)

} // namespace tst_HelpArchive

#include "tst_HelpArchive.moc"
