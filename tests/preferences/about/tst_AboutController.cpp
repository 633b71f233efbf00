/*
 * Runs an About page and its window scene through QtTest: the version, the links by mouse and by
 * keyboard, the icon, the credits and the note about a link no browser can show. Opened links land
 * in one UrlSink shared by the cases, so a case that opens links empties its list first and then
 * compares the whole list, which also catches a link opened twice. The browser case swaps two
 * environment variables around a single click and puts them back before it checks the outcome.
 */
#include "KeyboardSteps.h"
#include "TestMain.h"
#include "UrlSink.h"

#include "core/VersionChecks.h"
#include "core/WebAddresses.h"
#include "preferences/PreferencesScenes.h"
#include "preferences/about/AboutController.h"
#include "ui/windows/Storyboard.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

namespace tst_AboutController {

class TestAboutController : public QObject
{
    Q_OBJECT

    tempelo_test::UrlSink m_sink;

private slots:
    void versionShowsWhenTheViewAppears()
    {
        // Construction leaves the label empty and show() fills it in, so code that reads the
        // number before the page appears gets an empty text.
        AboutController about;
        QVERIFY(about.versionNumberLabel()->text().isEmpty());
        about.show();
        QCOMPARE(about.versionNumberLabel()->text(), QStringLiteral("Version: ") + currentAppVersion());
    }

    void linksOpenTheirPages_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("maker") << "mainWebSiteButton" << WebAddresses::quenfordHome();
        QTest::newRow("product") << "productWebPageButton" << WebAddresses::appPage();
        QTest::newRow("help") << "supportPageButton" << WebAddresses::appHelpPage();
    }
    void linksOpenTheirPages()
    {
        QFETCH(QString, button);
        QFETCH(QUrl, url);
        m_sink.opened.clear();
        AboutController about;
        // The button is found by its object name, so renaming it in the page stops the case at the
        // next check instead of clicking through a null pointer.
        auto *link = about.findChild<QAbstractButton *>(button);
        QVERIFY(link);
        link->click();
        QCOMPARE(m_sink.opened, QList<QUrl>{url});
    }

    // The credits' two links are Tab stops of their own, after the text and
    // before the buttons; Space or Return opens the one Tab reached.
    void creditLinksByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }
    void creditLinksByKeys()
    {
        QFETCH(int, key);
        m_sink.opened.clear();
        AboutController about;
        tempelo_test::showActive(&about);
        // Keys go to the window, not to a chosen widget, so they reach whatever holds the focus
        // and Tab moves on from there.
        const auto type = [&](int typed) { QTest::keyClick(about.windowHandle(), Qt::Key(typed)); };
        const QList<QUrl> links{QUrl(QStringLiteral("https://www.geonames.org/")),
                                QUrl(QStringLiteral("https://creativecommons.org/licenses/by/4.0/"))};
        for (qsizetype at = 0; at < links.size(); ++at) {
            type(Qt::Key_Tab);
            // Both links sit in the same label, so the focus widget alone cannot tell them apart;
            // the address opened below does.
            QCOMPARE(QApplication::focusWidget(), about.creditsLabel());
            type(key);
            // The list is not cleared between passes: it holds one address after the first and
            // both, in Tab order, after the second.
            QCOMPARE(m_sink.opened, links.first(at + 1));
        }
        type(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("mainWebSiteButton"));
    }

    // The program's own icon heads the window, and the credits carry the
    // attribution the city data's licence asks for.
    void showsIconAndCredits()
    {
        AboutController about;
        about.show();
        const QImage icon = about.iconView()->pixmap().toImage();
        QVERIFY(!icon.isNull());
        int opaque = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                opaque += qAlpha(icon.pixel(x, y)) == 255 ? 1 : 0;
        // A fully transparent picture is not null and would pass the check above. For a 64 by 64
        // icon this asks for more than 1024 of the 4096 pixels to be fully opaque.
        QVERIFY(opaque > icon.width() * icon.height() / 4);
        const QString credits = about.creditsLabel()->text();
        QVERIFY(credits.contains(QStringLiteral("GeoNames")));
        QVERIFY(credits.contains(QStringLiteral("CC BY 4.0")));
    }

    // A link the desktop cannot show says so, with the address to copy;
    // one that opens says nothing.
    void linkWithoutABrowserSaysSo_data()
    {
        QTest::addColumn<bool>("browserEntry");
        QTest::addColumn<QByteArray>("browserVariable");
        QTest::addColumn<bool>("told");
        QTest::newRow("no browser") << false << QByteArray() << true;
        QTest::newRow("a browser's desktop entry") << true << QByteArray() << false;
        QTest::newRow("a browser in $BROWSER") << false << QByteArray("lynx") << false;
    }
    void linkWithoutABrowserSaysSo()
    {
        QFETCH(bool, browserEntry);
        QFETCH(QByteArray, browserVariable);
        QFETCH(bool, told);
        QTemporaryDir data;
        const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
        const QByteArray browser = qgetenv("BROWSER");
        qputenv("XDG_DATA_DIRS", data.path().toUtf8());
        qputenv("BROWSER", browserVariable);
        QDir(data.path()).mkpath(QStringLiteral("applications"));
        QFile viewer(data.filePath(QStringLiteral("applications/text-viewer.desktop")));
        QVERIFY(viewer.open(QIODevice::WriteOnly));
        // This entry is there in all three rows. It handles plain text alone, so a desktop with
        // some program installed, but none for web addresses, still has to count as having no
        // browser.
        viewer.write("[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %f\nMimeType=text/plain;\n");
        viewer.close();
        if (browserEntry) {
            QFile entry(data.filePath(QStringLiteral("applications/web.desktop")));
            QVERIFY(entry.open(QIODevice::WriteOnly));
            entry.write("[Desktop Entry]\nType=Application\nName=Web\nExec=web %u\n"
                        "MimeType=text/html;x-scheme-handler/http;x-scheme-handler/https;\n");
        }
        m_sink.opened.clear();
        AboutController about;
        about.show();
        about.findChild<QAbstractButton *>(QStringLiteral("supportPageButton"))->click();
        // The environment belongs to the whole process and a failing QCOMPARE returns at once, so
        // the old values go back before the comparisons.
        qputenv("XDG_DATA_DIRS", dataDirs);
        qputenv("BROWSER", browser);
        // The address is handed on in every row, browser or not; the note comes in addition to the
        // attempt and does not replace it.
        QCOMPARE(m_sink.opened, QList<QUrl>{WebAddresses::appHelpPage()});
        QCOMPARE(about.linkNoteLabel()->isVisible(), told);
        if (told)
            QVERIFY(about.linkNoteLabel()->text().contains(WebAddresses::appHelpPage().toString()));
    }

    // The scene: a window that moves by its background and holds the controller.
    void sceneHoldsTheController()
    {
        PreferencesScenes::registerScenes();
        std::unique_ptr<QWidget> window(Storyboard::instantiate(QStringLiteral("aboutWindow")));
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("aboutWindow"));
        QVERIFY(window->findChild<AboutController *>());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    }
};

TEMPELO_TEST_MAIN(TestAboutController)

} // namespace tst_AboutController

#include "tst_AboutController.moc"
