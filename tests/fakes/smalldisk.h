#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// A small tmpfs on a temporary folder, to run a disk out of space for real. Mounting needs root (CI runs the tests
// as root); elsewhere isMounted() is false and whyNotMounted() says why, and the test fails.
class SmallDisk
{
public:
    explicit SmallDisk(const QByteArray &size = "512k")
    {
        if (!m_dir.isValid()) {
            m_whyNotMounted = QStringLiteral("no temporary folder for the small disk");
            return;
        }
        const QByteArray options = "size=" + size + ",mode=0755";
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
            m_whyNotMounted = QStringLiteral("cannot mount a tmpfs (needs root; run the tests as root): %1")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString whyNotMounted() const { return m_whyNotMounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // Takes every free block with a hidden filler file, so the next write of data fails with ENOSPC.
    bool fill()
    {
        const QByteArray name = QFile::encodeName(fillerPath());
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) { }
        // The last bytes of a page may still fit.
        while (::write(fd, block.constData(), 1) > 0) { }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    void unfill() { QFile::remove(fillerPath()); }
    QString fillerPath() const { return m_dir.filePath(QStringLiteral(".filler")); }

private:
    QTemporaryDir m_dir;
    QString m_whyNotMounted;
    bool m_mounted = false;
};
