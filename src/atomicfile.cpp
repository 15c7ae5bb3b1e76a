#include "atomicfile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

bool write(const QString &path, const Filler &fill, QString *error, Mode mode)
{
    auto failed = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    bool placeholder = false;
    if (mode == Mode::CreateNew) {
        QString reason;
        if (createExclusive(path, &reason) != CreateResult::Created)
            return failed(reason);
        placeholder = true;
    }
    auto dropPlaceholder = [&] {
        if (placeholder)
            QFile::remove(path);
    };

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const int saved = errno;
        dropPlaceholder();
        return failed(failureText(path, file.errorString(), saved));
    }
    QString fillReason;
    errno = 0;
    const bool filled = fill(&file, &fillReason);
    int saved = errno;
    // The device's buffer hides a failed write until it is flushed, and commit() does not report that failure on
    // every Qt version: check the flush and the device error first.
    bool sound = filled && file.error() == QFileDevice::NoError;
    if (sound) {
        errno = 0;
        sound = file.flush() && file.error() == QFileDevice::NoError;
        saved = errno;
    }
    if (!sound) {
        const QString reason = file.error() != QFileDevice::NoError || fillReason.isEmpty() ? file.errorString()
                                                                                           : fillReason;
        file.cancelWriting();
        file.commit(); // removes the temporary file
        dropPlaceholder();
        return failed(failureText(path, reason, saved));
    }
    errno = 0;
    if (!file.commit()) {
        saved = errno;
        dropPlaceholder();
        return failed(failureText(path, file.errorString(), saved));
    }
    return true;
}

bool write(const QString &path, const QByteArray &bytes, QString *error, Mode mode)
{
    return write(
        path,
        [&bytes](QIODevice *device, QString *) { return device->write(bytes) == bytes.size(); },
        error, mode);
}

}
