#include "RendererRegistry.h"

#include "preferences/help/HelpViewController.h"
#include "preferences/help/HelpWindow.h"
#include "storage/HelpArchive.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextStream>

namespace {

// The user guide's window on one of the shipped pages: the help.zip next to
// the program is unpacked into a folder of its own first.
int renderHelp(const QStringList &args)
{
    QTextStream err(stderr);
    const RendererRegistry::Options o = RendererRegistry::parseOptions(args);
    QString page = QStringLiteral("index.html");
    for (const QString &set : o.sets) {
        if (!set.startsWith(QLatin1String("page="))) {
            err << "unknown setting " << set << "\n";
            return 2;
        }
        page = set.mid(5);
    }
    if (!o.error.isEmpty() || o.out.isEmpty()) {
        err << (o.error.isEmpty() ? QStringLiteral("--out is required") : o.error) << "\n"
            << "usage: tempelo-render help --out window.png [--set page=alarms.html]\n";
        return 2;
    }
    QTemporaryDir data;
    const QString archive = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help.zip"));
    if (!data.isValid() || !HelpArchive::install(archive, data.path())) {
        err << "cannot unpack " << archive << "\n";
        return 1;
    }
    // Only a page of the guide: a path that climbs out of it or names
    // nothing would draw another file, or an empty window.
    const QDir guide(data.filePath(QStringLiteral("help/HoroluxHelp")));
    const QFileInfo shown(guide.filePath(page));
    const QString inside = guide.canonicalPath() + QLatin1Char('/');
    if (inside.size() == 1 || !shown.isFile() || !shown.canonicalFilePath().startsWith(inside)) {
        err << "the user guide has no page " << page << "\n";
        return 2;
    }
    HelpWindow window(new HelpViewController(data.path(), nullptr));
    window.resize(1080, 800);
    auto *view = window.findChild<HelpViewController *>();
    view->myWebView()->setSource(QUrl::fromLocalFile(shown.canonicalFilePath()));
    window.show();
    QApplication::processEvents();
    if (!window.grab().toImage().save(o.out)) {
        err << "cannot write " << o.out << "\n";
        return 1;
    }
    return 0;
}

const RendererRegistry::Registration help("help", "the user guide's window (--set page=alarms.html)", renderHelp);

} // namespace
