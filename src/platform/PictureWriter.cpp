#include "platform/PictureWriter.h"

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QThreadPool>

#include <memory>

namespace {

// One write asked: made on the writer's thread up to its outcome, answered
// on the interface thread, once.
struct PictureWrite
{
    QPointer<QObject> context;
    PictureWriter::Answer done;
    PictureWriter::Answer orphaned;
    FileWriter::Outcome outcome;
    bool answered = false;
};

// The writes asked and not answered yet; kept by the interface thread alone.
QList<std::shared_ptr<PictureWrite>> &unanswered()
{
    static QList<std::shared_ptr<PictureWrite>> writes;
    return writes;
}

void answer(const std::shared_ptr<PictureWrite> &write)
{
    if (write->answered)
        return;
    write->answered = true;
    unanswered().removeOne(write);
    if (write->context) {
        if (write->done)
            write->done(write->outcome);
    } else if (write->orphaned) {
        write->orphaned(write->outcome);
    }
}

} // namespace

QThreadPool &PictureWriter::pool()
{
    // One thread: writes of the same picture part land in the order asked.
    static QThreadPool *writer = [] {
        QCoreApplication *application = QCoreApplication::instance();
        auto *made = new QThreadPool(application);
        made->setMaxThreadCount(1);
        QObject::connect(application, &QCoreApplication::aboutToQuit, made, [] { finish(); });
        return made;
    }();
    return *writer;
}

void PictureWriter::writeLater(const QString &path, std::function<QImage()> make, const char *format,
                               QObject *context, Answer done, Answer orphaned)
{
    auto write = std::make_shared<PictureWrite>();
    write->context = context;
    write->done = std::move(done);
    write->orphaned = std::move(orphaned);
    unanswered().append(write);
    const QByteArray kind(format);
    pool().start([write, path, kind, make = std::move(make)] {
        write->outcome = FileWriter::writeImage(path, make(), kind.constData());
        QMetaObject::invokeMethod(QCoreApplication::instance(), [write] { answer(write); }, Qt::QueuedConnection);
    });
}

void PictureWriter::finish()
{
    if (unanswered().isEmpty())
        return;
    pool().waitForDone();
    // Each is done, its outcome in; the answer queued behind finds it given.
    const QList<std::shared_ptr<PictureWrite>> writes = unanswered();
    for (const std::shared_ptr<PictureWrite> &write : writes)
        answer(write);
}

int PictureWriter::pending()
{
    return int(unanswered().size());
}
