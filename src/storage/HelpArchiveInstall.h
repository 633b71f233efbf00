#pragma once

#include <QObject>

#include <atomic>
#include <functional>

class QThread;

// Runs one help install (HelpArchive's unpack, with whatever goes before and
// after it) on a thread of its own, so an archive of any size never holds the
// GUI. finished() comes on the owner's thread. Destroying the install, or
// the application quitting, cancels the unpack and waits for it to end,
// which leaves the installed pages as they were.
class HelpArchiveInstall : public QObject
{
    Q_OBJECT
public:
    using Job = std::function<bool(const std::atomic_bool &cancel)>;

    // Starts the job at once.
    explicit HelpArchiveInstall(Job job, QObject *parent = nullptr);
    ~HelpArchiveInstall() override;

    bool isRunning() const;
    // Cancels and waits.
    void stop();

signals:
    void finished(bool installed);

private:
    std::atomic_bool m_cancel{false};
    QThread *m_thread = nullptr;
};
