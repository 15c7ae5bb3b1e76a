#include "platform/singleinstance.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The folder for the lock, or empty with the reason. Without a runtime folder, the fallback in the temporary
// folder must be the user's own and closed to others: anyone may create a name in /tmp, and a name created by
// another user must not block or spy on this one.
QString lockFolder(QString *reason)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime;
    const QString folder = QDir::tempPath() + QStringLiteral("/quorvel-") + QString::number(getuid());
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        *reason = QStringLiteral("%1: %2").arg(folder, systemReason(errno));
        return QString();
    }
    struct stat info;
    if (::lstat(name.constData(), &info) != 0) {
        *reason = QStringLiteral("%1: %2").arg(folder, systemReason(errno));
        return QString();
    }
    if (!S_ISDIR(info.st_mode)) {
        *reason = QStringLiteral("%1: not a folder").arg(folder);
        return QString();
    }
    if (info.st_uid != getuid()) {
        *reason = QStringLiteral("%1: owned by another user (uid %2)").arg(folder).arg(info.st_uid);
        return QString();
    }
    if ((info.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0) {
        *reason = QStringLiteral("%1: open to other users and cannot be closed: %2").arg(folder, systemReason(errno));
        return QString();
    }
    return folder;
}

}

SingleInstanceLock::SingleInstanceLock(const QString &key)
{
    QString reason;
    const QString folder = lockFolder(&reason);
    if (folder.isEmpty())
        m_error = reason;
    else
        m_path = folder + QLatin1Char('/') + key + QStringLiteral(".lock");
}

SingleInstanceLock::~SingleInstanceLock()
{
    release();
}

bool SingleInstanceLock::unusable(const QString &reason)
{
    m_error = reason;
    m_status = Status::Unusable;
    const QString path = m_path.isEmpty() ? QStringLiteral("-") : m_path;
    qWarning().noquote() << "SingleInstanceLock: cannot use the lock" << path << "-" << reason
                         << "- running without the single-instance guard";
    return true;
}

bool SingleInstanceLock::tryAcquire()
{
    if (m_fd >= 0)
        return true;
    if (m_path.isEmpty())
        return unusable(m_error);
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        const int error = errno;
        return unusable(error == ELOOP ? QStringLiteral("a symbolic link is in its place") : systemReason(error));
    }
    struct stat info;
    QString wrong;
    if (::fstat(fd, &info) != 0)
        wrong = systemReason(errno);
    else if (!S_ISREG(info.st_mode))
        wrong = QStringLiteral("not a regular file");
    else if (info.st_uid != getuid())
        wrong = QStringLiteral("owned by another user (uid %1)").arg(info.st_uid);
    if (!wrong.isEmpty()) {
        ::close(fd);
        return unusable(wrong);
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            m_status = Status::HeldByAnother;
            m_error.clear();
            return false;
        }
        return unusable(systemReason(error));
    }
    m_fd = fd;
    m_status = Status::Acquired;
    m_error.clear();
    return true;
}

void SingleInstanceLock::release()
{
    if (m_fd < 0)
        return;
    ::flock(m_fd, LOCK_UN);
    ::close(m_fd);
    m_fd = -1;
    m_status = Status::NotTried;
}
