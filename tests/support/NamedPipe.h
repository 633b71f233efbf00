#pragma once

// A named pipe in place of a file the program reads. Nobody writes to it,
// so a reader that opens it the plain way waits for good; after three
// seconds a writer comes and goes, so such a reader ends its test with a
// failure instead of hanging the test run.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tempelo_test {

class NamedPipe
{
public:
    explicit NamedPipe(const QString &path) : m_path(QFile::encodeName(path))
    {
        QFile::remove(path);
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_thread = std::thread([this] {
            std::unique_lock lock(m_mutex);
            if (m_cv.wait_for(lock, std::chrono::seconds(3), [this] { return m_done; }))
                return;
            while (!m_cv.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; }))
                if (const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK); fd >= 0)
                    ::close(fd);
        });
    }
    ~NamedPipe()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        m_thread.join();
        ::unlink(m_path.constData());
    }
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool made() const { return m_made; }

private:
    QByteArray m_path;
    bool m_made = false;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::thread m_thread;
};

} // namespace tempelo_test
