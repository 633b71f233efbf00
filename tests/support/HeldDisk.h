#pragma once

// A disk of the test's own whose writes can be held, as a busy or slow disk
// holds them: an ext4 file system in a file of the test's home, mounted on a
// folder through a loop device. hold() freezes it, so that every write to
// it waits (reads go on) until release(). Mounting takes the right to (root,
// as in the test container) and the file system's tools; isMounted() says
// whether both were there. The disk is released and let go with the object.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace tempelo_test {

class HeldDisk
{
public:
    HeldDisk(const QString &folder, const QString &image, int megabytes) : m_folder(folder)
    {
        QDir().mkpath(folder);
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(qint64(megabytes) * 1024 * 1024))
            return;
        file.close();
        m_mounted = run(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), image})
                    && run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop,noatime"), image, folder});
    }
    ~HeldDisk()
    {
        release();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    HeldDisk(const HeldDisk &) = delete;
    HeldDisk &operator=(const HeldDisk &) = delete;

    bool isMounted() const { return m_mounted; }

    bool hold() { return m_mounted && !m_held && (m_held = freeze(FIFREEZE)); }
    void release()
    {
        if (m_held)
            freeze(FITHAW);
        m_held = false;
    }

private:
    static bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit
               && process.exitCode() == 0;
    }
    bool freeze(unsigned long request)
    {
        const int fd = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool done = fd >= 0 && ::ioctl(fd, request, 0) == 0;
        if (fd >= 0)
            ::close(fd);
        return done;
    }

    QString m_folder;
    bool m_mounted = false;
    bool m_held = false;
};

} // namespace tempelo_test
