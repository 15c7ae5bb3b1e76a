#include "atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

QString failureText(const QString &path, const QString &qtReason, int systemError)
{
    QString reason = qtReason.trimmed();
    if ((reason.isEmpty() || reason == QLatin1String("Unknown error")) && systemError != 0)
        reason = QString::fromLocal8Bit(std::strerror(systemError));
    if (reason.isEmpty())
        reason = QStringLiteral("Unknown error");
    return path + QStringLiteral(": ") + reason;
}

CreateResult createExclusive(const QString &path, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
        ::close(fd);
        return CreateResult::Created;
    }
    const int saved = errno;
    if (error)
        *error = failureText(path, QString(), saved);
    // O_EXCL reports any existing name, a symbolic link included, as EEXIST.
    return saved == EEXIST ? CreateResult::Taken : CreateResult::Failed;
}

namespace {

// Checks what the filler left in the device: the buffer hides a failed write until it is flushed, and
// QSaveFile::commit() does not report that failure on every Qt version.
bool filledSoundly(QFileDevice *file, const Filler &fill, QString *reason, int *systemError)
{
    QString fillReason;
    errno = 0;
    bool sound = fill(file, &fillReason) && file->error() == QFileDevice::NoError;
    *systemError = errno;
    if (sound) {
        errno = 0;
        sound = file->flush() && file->error() == QFileDevice::NoError;
        *systemError = errno;
    }
    if (!sound)
        *reason = file->error() != QFileDevice::NoError || fillReason.isEmpty() ? file->errorString() : fillReason;
    return sound;
}

mode_t creationMode()
{
    // New files get what the user's umask allows, as any other file the user creates.
    static const mode_t mode = [] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mode_t(0666 & ~mask);
    }();
    return mode;
}

}

bool write(const QString &path, const Filler &fill, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const int saved = errno;
        if (error)
            *error = failureText(path, file.errorString(), saved);
        return false;
    }
    QString reason;
    int saved = 0;
    if (!filledSoundly(&file, fill, &reason, &saved)) {
        file.cancelWriting();
        file.commit(); // removes the temporary file
        if (error)
            *error = failureText(path, reason, saved);
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        saved = errno;
        if (error)
            *error = failureText(path, file.errorString(), saved);
        return false;
    }
    return true;
}

bool write(const QString &path, const QByteArray &bytes, QString *error)
{
    return write(
        path, [&bytes](QIODevice *device, QString *) { return device->write(bytes) == bytes.size(); }, error);
}

NewFileResult writeNew(const QString &path, const Filler &fill, QString *error)
{
    const QFileInfo info(path);
    struct stat existing;
    if (::lstat(QFile::encodeName(path).constData(), &existing) == 0)
        return NewFileResult::Taken;

    QTemporaryFile file(info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".XXXXXX")));
    if (!file.open()) {
        const int saved = errno;
        if (error)
            *error = failureText(path, file.errorString(), saved);
        return NewFileResult::Failed;
    }
    ::fchmod(file.handle(), creationMode());
    QString reason;
    int saved = 0;
    if (!filledSoundly(&file, fill, &reason, &saved)) {
        if (error)
            *error = failureText(path, reason, saved);
        return NewFileResult::Failed; // the temporary file goes with the object
    }
    // Qt renames without replacing: a name that appeared meanwhile is kept, and this one is taken.
    if (file.rename(path)) {
        file.setAutoRemove(false); // the renamed file is the result now
        return NewFileResult::Written;
    }
    saved = errno;
    if (::lstat(QFile::encodeName(path).constData(), &existing) == 0)
        return NewFileResult::Taken;
    if (error)
        *error = failureText(path, file.errorString(), saved);
    return NewFileResult::Failed;
}

}
