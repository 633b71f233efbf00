/*
 * Opens the user guide's view and window on small guides laid out in temporary folders, and checks
 * what is shown, opened or told to the user. init() writes an index that links to a second page,
 * to a file outside the guide and to the web; the link tests use it. The unpacking tests give the
 * view an empty data folder and a zip archive instead, and since unpacking may end after the
 * constructor returns, they wait for isUnpacking() to turn false before they read the text. The
 * last tests look at the shipped pages and at the window the program keeps.
 */
#include "BrowserEnvironment.h"
#include "TestMain.h"
#include "SmallDisk.h"
#include "UrlSink.h"
#include "ZipFixture.h"

#include "preferences/help/HelpViewController.h"
#include "preferences/help/HelpWindow.h"
#include "platform/UserNotifications.h"
#include "ui/windows/AppWindows.h"

#include <QRegularExpression>
#include <QScreen>
#include <QScopeGuard>
#include <QTextBrowser>

namespace tst_HelpViewController {

namespace {

// Makes the parent folders first, because QFile creates a file but not its folder. QVERIFY returns
// from the function it stands in, so after a failed open the caller still runs on, with the test
// already marked as failed.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

QString shippedPagesFolder()
{
    // The macro has to be a string literal, since the compiler joins it to the path behind it. The
    // pages are read where they lie among the resources, not from an installed copy.
    return QStringLiteral(TEMPELO_TEST_DATA "/../../resources/help/HoroluxHelp");
}

} // namespace

class TestHelpViewController : public QObject
{
    Q_OBJECT

private:
    // init() replaces it before each test, and the replaced QTemporaryDir deletes its folder, so
    // no test sees files another one left.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The view is given only the data folder, m_dir's path, and finds help/HoroluxHelp below it by
    // itself.
    QString pages() const { return m_dir->filePath(QStringLiteral("help/HoroluxHelp")); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // One link of each kind linksNavigate() tries. The alarms link has to stay first: the
        // keyboard test presses Tab once and expects to land on it.
        writeFile(pages() + QStringLiteral("/index.html"),
                  "<h1>Contents</h1><a href=\"alarms.html\">Alarms</a>"
                  "<a href=\"../../secret.html\">Out</a><a href=\"https://example.org/x\">Web</a>");
        writeFile(pages() + QStringLiteral("/alarms.html"), "<h1>Alarms page</h1>");
        // From help/HoroluxHelp, "../../secret.html" leads exactly here. The file exists, so when
        // the view stays on the index, that is not for want of a file.
        writeFile(m_dir->filePath(QStringLiteral("secret.html")), "<h1>Secret</h1>");
    }

    void opensTheIndexPage()
    {
        HelpViewController view(m_dir->path(), nullptr);
        QCOMPARE(view.myWebView()->source(), QUrl::fromLocalFile(pages() + QStringLiteral("/index.html")));
        QVERIFY(view.myWebView()->toPlainText().contains(QStringLiteral("Contents")));
    }

    // Pages the launch did not unpack are unpacked when the guide opens;
    // without the program's copy of them, the guide says why, never a blank
    // page.
    void missingPagesAreUnpackedWhenTheGuideOpens()
    {
        // Not m_dir, whose pages init() has already written: with those there, nothing would need
        // unpacking.
        QTemporaryDir empty;
        const QString archive = empty.filePath(QStringLiteral("shipped/help.zip"));
        QDir().mkpath(QFileInfo(archive).absolutePath());
        QVERIFY(tempelo_test::writeZip(archive, {{QStringLiteral("help/HoroluxHelp/index.html"), "<h1>Contents</h1>"}}));
        const QString data = empty.filePath(QStringLiteral("data"));
        HelpViewController view(data, nullptr, archive);
        // QTRY_VERIFY keeps the event loop running while it waits, so unpacking that ends in a
        // later event can still finish.
        QTRY_VERIFY(!view.isUnpacking());
        QVERIFY2(view.myWebView()->toPlainText().contains(QStringLiteral("Contents")),
                 qPrintable(view.myWebView()->toPlainText()));
        QCOMPARE(view.myWebView()->source(), HelpViewController::indexPage(data));

        // Neither this data folder nor the archive exists. The text is read without a wait, so a
        // missing archive has to be told by the time the constructor returns.
        HelpViewController without(empty.filePath(QStringLiteral("other")), nullptr,
                                   empty.filePath(QStringLiteral("none.zip")));
        QVERIFY(without.myWebView()->toPlainText().contains(QStringLiteral("cannot be shown")));
    }

    // The program's own copy of the guide is refused (unsafe, damaged or
    // gone): the guide says why, and promises no later opening that could
    // not bring the pages either.
    void refusedCopyIsToldWithoutAPromise_data()
    {
        QTest::addColumn<QList<tempelo_test::ZipEntry>>("entries");
        QTest::addColumn<QString>("why");
        // This good page goes along with the bad entry in the first two rows, so they show that
        // one bad entry refuses the whole archive and not just itself.
        const tempelo_test::ZipEntry page{QStringLiteral("help/HoroluxHelp/index.html"), "<h1>Contents</h1>"};
        // Below the data folder, "help/.." is the data folder again and the second ".." its
        // parent, so evil.html would land beside the data folder.
        QTest::newRow("an entry outside the folder")
            << QList<tempelo_test::ZipEntry>{page, {QStringLiteral("help/../../evil.html"), "x"}}
            << "outside the guide's folder";
        // The true marks the entry as a link, and its text is the target: three steps up from
        // help/HoroluxHelp end above the data folder.
        QTest::newRow("a link") << QList<tempelo_test::ZipEntry>{page, {QStringLiteral("help/HoroluxHelp/link"),
                                                                          "../../../outside", true}}
                                << "a link";
        QTest::newRow("no pages") << QList<tempelo_test::ZipEntry>{{QStringLiteral("readme.txt"), "x"}}
                                  << "no pages";
        // An empty list makes the test write no archive at all, rather than one without entries.
        QTest::newRow("no archive") << QList<tempelo_test::ZipEntry>{} << "it is missing";
    }
    void refusedCopyIsToldWithoutAPromise()
    {
        QFETCH(QList<tempelo_test::ZipEntry>, entries);
        QFETCH(QString, why);
        QTemporaryDir home;
        const QString archive = home.filePath(QStringLiteral("help.zip"));
        if (!entries.isEmpty())
            QVERIFY(tempelo_test::writeZip(archive, entries));
        HelpViewController view(home.filePath(QStringLiteral("data")), nullptr, archive);
        QTRY_VERIFY(!view.isUnpacking());
        const QString told = view.myWebView()->toPlainText();
        // The user needs the reason and the place of the archive, written with the system's own
        // separators. "next time" must be absent, as another opening would meet the same archive.
        QVERIFY2(told.contains(QStringLiteral("cannot be shown")) && told.contains(why)
                     && told.contains(QDir::toNativeSeparators(archive))
                     && !told.contains(QStringLiteral("next time")),
                 qPrintable(told));
    }

    // The data folder was full when the pages were to be unpacked: the guide
    // says why in its window, and once there is room, the next opening
    // brings the pages.
    void fullDataFolderIsToldAndTheNextOpeningUnpacks()
    {
        QTemporaryDir home;
        const QString archive = home.filePath(QStringLiteral("help.zip"));
        // With 65,536 blanks behind its 17 bytes of markup, the page is too large to slip into a
        // few bytes left on a full disk.
        QVERIFY(tempelo_test::writeZip(archive, {{QStringLiteral("help/HoroluxHelp/index.html"),
                                                  "<h1>Contents</h1>" + QByteArray(64 * 1024, ' ')}}));
        const QString data = home.filePath(QStringLiteral("data"));
        // The disk is mounted on the data folder alone. The archive lies outside it, so it stays
        // readable while the disk is full.
        tempelo_test::SmallDisk disk(data);
        // Mounting depends on what the machine allows, so a refusal skips the test instead of
        // failing it.
        if (!disk.isMounted())
            QSKIP("no disk of the test's own can be mounted here");
        QVERIFY(disk.fill());

        HelpViewController view(data, nullptr, archive);
        QTRY_VERIFY(!view.isUnpacking());
        const QString told = view.myWebView()->toPlainText();
        QVERIFY2(told.contains(QStringLiteral("cannot be shown")) && told.contains(QStringLiteral("the disk is full")),
                 qPrintable(told));
        // Opening the guide again while the disk is still full says so again.
        view.showGuide();
        // The first attempt's text already holds the words looked for next, so the second attempt
        // has to end before the text is read.
        QTRY_VERIFY(!view.isUnpacking());
        QVERIFY(view.myWebView()->toPlainText().contains(QStringLiteral("the disk is full")));

        disk.free();
        view.showGuide();
        // Waiting for the text itself works here, because the message shown so far does not
        // contain "Contents".
        QTRY_VERIFY(view.myWebView()->toPlainText().contains(QStringLiteral("Contents")));
        QCOMPARE(view.myWebView()->source(), HelpViewController::indexPage(data));
    }

    void linksNavigate_data()
    {
        // "Contents" as the shown text means that the view stayed on the index, and an empty last
        // column that no browser was asked.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QString>("openedInBrowser");
        QTest::newRow("guide page") << "alarms.html" << "Alarms page" << "";
        QTest::newRow("file outside the guide") << "../../secret.html" << "Contents" << "";
        QTest::newRow("web page") << "https://example.org/x" << "Contents" << "https://example.org/x";
    }
    void linksNavigate()
    {
        QFETCH(QString, link);
        QFETCH(QString, shownText);
        QFETCH(QString, openedInBrowser);
        tempelo_test::UrlSink browser;
        HelpViewController view(m_dir->path(), nullptr);
        // What a click on the link reports.
        emit view.myWebView()->anchorClicked(QUrl(link));
        QVERIFY(view.myWebView()->toPlainText().contains(shownText));
        // value(0) of an empty list is an empty QUrl, whose text is "", so the rows that open
        // nothing compare equal without a case of their own.
        QCOMPARE(browser.opened.value(0).toString(), openedInBrowser);
    }

    // A web link with no browser to show it says so, with the address, in a
    // notification that reaches the user on any desktop.
    void webLinkWithoutABrowserSaysSo()
    {
        QStringList notices;
        UserNotifications::setSender([&notices](const QString &title, const QString &text) {
            notices << title << text;
            return true;
        });
        // The sender holds a reference to notices. The guard runs even when a failed check returns
        // early and, being declared after the list, clears the sender before the list is gone.
        const auto restore = qScopeGuard([] { UserNotifications::setSender({}); });
        tempelo_test::UrlSink browser;
        tempelo_test::BrowserEnvironment noBrowser(false, QByteArray());
        HelpViewController view(m_dir->path(), nullptr);
        emit view.myWebView()->anchorClicked(QUrl(QStringLiteral("https://example.org/x")));
        // The address is still handed over, exactly once: the notice follows the attempt and does
        // not replace it.
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/x"))});
        // Each notification adds two strings, its title and its text, so two strings mean one
        // notification and last() is its text.
        QCOMPARE(notices.size(), 2);
        QVERIFY(notices.last().contains(QStringLiteral("https://example.org/x")));
    }

    void linksFollowFromTheKeyboard()
    {
        HelpViewController view(m_dir->path(), nullptr);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.myWebView()->setFocus();
        // Tab selects the first link of the index and Return follows it, which needs the focus set
        // above.
        QTest::keyClick(view.myWebView(), Qt::Key_Tab);
        QTest::keyClick(view.myWebView(), Qt::Key_Return);
        QTRY_VERIFY(view.myWebView()->toPlainText().contains(QStringLiteral("Alarms page")));
    }

    // Our own pages: every link leads to a page of the guide or to the web.
    void shippedPagesLinkToEachOther()
    {
        const QDir folder(shippedPagesFolder());
        const QStringList files = folder.entryList({QStringLiteral("*.html")});
        QVERIFY(files.contains(QStringLiteral("index.html")));
        // A wrong or half-filled folder fails here, instead of passing because the loop below has
        // little to look at.
        QVERIFY(files.size() >= 7);
        // Only links in double quotes are found, so the pages have to write them that way to be
        // checked.
        static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
        for (const QString &name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(file.readAll());
            // This holds for index.html too, which is in the list and so has to link to itself.
            QVERIFY2(html.contains(QStringLiteral("href=\"index.html\"")), qPrintable(name));
            // The loop has no step of its own: match.next() in the body moves it on, and must be
            // called once in each round.
            for (auto match = href.globalMatch(html); match.hasNext();) {
                const QString target = match.next().captured(1);
                if (target.startsWith(QLatin1String("https://")))
                    continue;
                QVERIFY2(!target.contains(QLatin1Char('/')) && folder.exists(target),
                         qPrintable(name + QStringLiteral(" links to ") + target));
            }
        }
    }

    void windowIsMadeOnceAndKept()
    {
        HelpWindow *window = HelpWindow::showHelpWindow();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Tempelo PRO - User guide"));
        // 1080 × 800 where the screen has room for it, its frame round it;
        // else as large as the screen's free area, frame included.
        const QRect available = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        const QSize frameRoom = frame.size() - window->size();
        QVERIFY(available.contains(frame));
        // With a frame that adds 8 × 30, 1088 × 830 is expected; on a free area of 1024 × 768
        // boundedTo() cuts both sides, and the whole frame has to measure 1024 × 768.
        QCOMPARE(frame.size(), (QSize(1080, 800) + frameRoom).boundedTo(available.size()));
        QCOMPARE(window->minimumSize(), QSize(350, 420));
        QVERIFY(window->findChild<HelpViewController *>());
        QVERIFY(!(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(helpWindowController().data(), window);
        QCOMPARE(HelpWindow::showHelpWindow(), window);
        // The program keeps the window for later requests, so the test has to delete it itself.
        delete window;
    }
};

TEMPELO_TEST_MAIN(TestHelpViewController)

} // namespace tst_HelpViewController

#include "tst_HelpViewController.moc"
