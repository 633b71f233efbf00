/*
 * Shows the unpacked guide in a text browser and, when its pages are missing, unpacks the shipped
 * archive first. showGuide keeps the current page, opens the index, waits for a running job or
 * starts one; unpacked then looks at the folder again and shows the index or a message. The
 * browser's source is the state they share: a message clears it, so the next showGuide does not
 * take the message for a page. Clicked links go through follow.
 */
#include "preferences/help/HelpViewController.h"

#include "core/Globals.h"
#include "platform/WebBrowser.h"
#include "preferences/help/VersionHelpUpdate.h"
#include "storage/HelpArchive.h"
#include "storage/HelpArchiveInstall.h"
#include "storage/ObjectDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <memory>

HelpViewController::HelpViewController(QWidget *parent)
    : HelpViewController(applicationSupportPath(), parent)
{
}

HelpViewController::HelpViewController(const QString &dataFolder, QWidget *parent, const QString &shippedArchive)
    : QWidget(parent)
    , m_myWebView(new QTextBrowser(this))
    , m_dataFolder(dataFolder)
    , m_shippedArchive(shippedArchive.isEmpty() ? ObjectDatabase::resourceFolder() + QStringLiteral("/help.zip")
                                                : shippedArchive)
{
    setObjectName(QStringLiteral("TPHelpViewController"));
    const QUrl index = indexPage(dataFolder);
    // Derived from the index path alone, so it is known before any page exists; the search paths
    // and follow both rely on it.
    m_pagesFolder = QFileInfo(index.toLocalFile()).absolutePath();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_myWebView);
    m_myWebView->setFrameShape(QFrame::NoFrame);
    // With link opening off, the browser only emits anchorClicked and leaves the decision to
    // follow.
    m_myWebView->setOpenLinks(false);
    m_myWebView->setSearchPaths({m_pagesFolder});
    connect(m_myWebView, &QTextBrowser::anchorClicked, this, &HelpViewController::follow);
    showGuide();
}

void HelpViewController::showGuide()
{
    // A page of the guide shows already: the reader keeps their place.
    if (m_myWebView->source().isLocalFile() && QFileInfo::exists(m_myWebView->source().toLocalFile()))
        return;
    if (HelpArchive::hasPages(m_dataFolder)) {
        m_myWebView->setSource(indexPage(m_dataFolder));
        return;
    }
    // The running job's finished handler will call unpacked; a second job would unpack into the
    // same folder.
    if (m_unpacking)
        return;
    if (!QFileInfo::exists(m_shippedArchive)) {
        unpacked({tr("it is missing"), true});
        return;
    }
    showMessage(tr("The user guide is being unpacked"), tr("Its pages show here in a moment."));
    // The job's function writes the reason here and the finished handler reads it, so both hold a
    // share.
    auto failure = std::make_shared<HelpArchive::Failure>();
    m_unpacking = new HelpArchiveInstall(
        [archive = m_shippedArchive, folder = m_dataFolder, failure](const std::atomic_bool &cancel) {
            return HelpArchive::installShipped(archive, folder, &cancel, failure.get());
        },
        this);
    connect(m_unpacking, &HelpArchiveInstall::finished, this, [this, failure] {
        m_unpacking->deleteLater();
        m_unpacking = nullptr;
        unpacked(*failure);
    });
}

void HelpViewController::unpacked(const HelpArchive::Failure &failure)
{
    // The folder decides, not the reported failure: pages that are there get shown.
    if (HelpArchive::hasPages(m_dataFolder)) {
        m_myWebView->setSource(indexPage(m_dataFolder));
        return;
    }
    // The program's own copy refused: unpacking it again cannot help.
    if (failure.archiveRefused) {
        showMessage(tr("The user guide cannot be shown"),
                    tr("Its pages cannot be unpacked from the program's copy of the guide, %1: %2. Installing "
                       "Tempelo PRO again puts a good copy in its place.")
                        .arg(QDir::toNativeSeparators(m_shippedArchive), failure.reason));
        return;
    }
    const QString folder = QDir::toNativeSeparators(HelpArchive::helpFolder(m_dataFolder));
    showMessage(tr("The user guide cannot be shown"),
                (failure.reason.isEmpty()
                     ? tr("Its pages could not be unpacked into %1.").arg(folder)
                     : tr("Its pages could not be unpacked into %1: %2.").arg(folder, failure.reason))
                    + QLatin1Char(' ')
                    + tr("They are unpacked the next time you open the guide, once that is possible."));
}

void HelpViewController::showMessage(const QString &title, const QString &text)
{
    // In place of a page: no source, so that the next opening looks again.
    m_myWebView->setSource(QUrl());
    // Both texts are escaped, since a path or reason holding < or & would otherwise be read as
    // markup. The two-argument arg fills both places in one pass, so a %2 inside the title stays
    // as it is.
    m_myWebView->setHtml(QStringLiteral("<h2>%1</h2><p>%2</p>").arg(title.toHtmlEscaped(), text.toHtmlEscaped()));
}

QUrl HelpViewController::indexPage(const QString &dataFolder)
{
    return QUrl::fromLocalFile(QDir(dataFolder).filePath(QStringLiteral("help/HoroluxHelp/index.html")));
}

void HelpViewController::updateHelpIfNeeded()
{
    // Parented to the application, so the check does not depend on a help view being open. It is
    // deleted after finished, or below when nothing started.
    auto *check = new VersionHelpUpdate(applicationSupportPath(), QCoreApplication::instance());
    connect(check, &VersionHelpUpdate::finished, check, &QObject::deleteLater);
    if (!check->downloadLastVersionInfo())
        check->deleteLater();
}

void HelpViewController::follow(const QUrl &link)
{
    const QUrl target = m_myWebView->source().resolved(link);
    const QString scheme = target.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")) {
        WebBrowser::openOrNotify(target);
        return;
    }
    if (!target.isLocalFile())
        return;
    // Only pages of the guide's own folder: a page can name any file.
    const QString path = QFileInfo(target.toLocalFile()).canonicalFilePath();
    const QString folder = QFileInfo(m_pagesFolder).canonicalFilePath();
    // Canonical paths have .. and symbolic links resolved, and are empty for files that do not
    // exist. The added slash keeps a sibling folder out: /help/HoroluxHelp2/a.html starts with
    // /help/HoroluxHelp, but not with /help/HoroluxHelp/.
    if (path.isEmpty() || folder.isEmpty() || !path.startsWith(folder + QLatin1Char('/')))
        return;
    m_myWebView->setSource(target);
}
