#include "preferences/help/HelpViewController.h"

#include "core/Globals.h"
#include "platform/WebBrowser.h"
#include "preferences/help/VersionHelpUpdate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpViewController::HelpViewController(QWidget *parent)
    : HelpViewController(applicationSupportPath(), parent)
{
}

HelpViewController::HelpViewController(const QString &dataFolder, QWidget *parent)
    : QWidget(parent)
    , m_myWebView(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("TPHelpViewController"));
    const QUrl index = indexPage(dataFolder);
    m_pagesFolder = QFileInfo(index.toLocalFile()).absolutePath();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_myWebView);
    m_myWebView->setFrameShape(QFrame::NoFrame);
    m_myWebView->setOpenLinks(false);
    m_myWebView->setSearchPaths({m_pagesFolder});
    connect(m_myWebView, &QTextBrowser::anchorClicked, this, &HelpViewController::follow);
    m_myWebView->setSource(index);
}

QUrl HelpViewController::indexPage(const QString &dataFolder)
{
    return QUrl::fromLocalFile(QDir(dataFolder).filePath(QStringLiteral("help/HoroluxHelp/index.html")));
}

void HelpViewController::updateHelpIfNeeded()
{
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
    if (path.isEmpty() || folder.isEmpty() || !path.startsWith(folder + QLatin1Char('/')))
        return;
    m_myWebView->setSource(target);
}
