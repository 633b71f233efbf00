/*
 * Runs the job on a worker thread, whose end queues the result to the owner; one atomic flag both
 * cancels the job and mutes that report.
 */
#include "storage/HelpArchiveInstall.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>

HelpArchiveInstall::HelpArchiveInstall(Job job, QObject *parent) : QObject(parent)
{
    auto result = std::make_shared<bool>(false);
    m_thread = QThread::create([this, job = std::move(job), result] { *result = job(m_cancel); });
    // The result is read once the thread has ended, on this object's thread.
    connect(m_thread, &QThread::finished, this, [this, result] {
        // stop() may come after this call was queued; the flag still drops it.
        if (!m_cancel)
            emit finished(*result);
    });
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &HelpArchiveInstall::stop);
    m_thread->start();
}

HelpArchiveInstall::~HelpArchiveInstall()
{
    // Deleting a running QThread aborts the program, and the job still reads m_cancel.
    stop();
    delete m_thread;
}

bool HelpArchiveInstall::isRunning() const
{
    return m_thread->isRunning();
}

void HelpArchiveInstall::stop()
{
    m_cancel = true;
    m_thread->wait();
}
