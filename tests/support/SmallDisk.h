#pragma once

// A disk of the test's own that fills up: a small tmpfs mounted on a folder,
// which fill() fills to the last page with a file of its own and free()
// empties again; setReadOnly() mounts it read-only. Mounting takes the right
// to (root, as in the test container); isMounted() says whether it was
// granted. The disk is let go
// with the object, also while a program still has files open on it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>

namespace tempelo_test {

class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder, int kilobytes = 256) : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray size = "size=" + QByteArray::number(kilobytes) + 'k';
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            size.constData())
                    == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }

    // True once a write found no room left.
    bool fill()
    {
        QFile filler(fillerPath());
        if (!m_mounted || !filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray page(4096, 'x');
        while (filler.write(page) == page.size()) {
        }
        return filler.error() != QFileDevice::NoError;
    }
    void free() { QFile::remove(fillerPath()); }
    // Mounts the disk again read-only, or writable again.
    bool setReadOnly(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
        return m_mounted && ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", flags, nullptr) == 0;
    }

private:
    QString fillerPath() const { return m_folder + QStringLiteral("/.filler"); }

    QString m_folder;
    bool m_mounted = false;
};

} // namespace tempelo_test
