#include "capturepaths.h"

#include "atomicfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace CapturePaths {

namespace {

constexpr int MaxNumber = 10000;

}

QString resolveFolder(const QString &setting, const QString &defaultFolder)
{
    const QString folder = QDir::fromNativeSeparators(setting.trimmed());
    if (folder.isEmpty())
        return QDir::cleanPath(defaultFolder);
    const QString home = QDir::homePath();
    if (folder == QLatin1String("~"))
        return QDir::cleanPath(home);
    if (folder.startsWith(QLatin1String("~/")))
        return QDir::cleanPath(home + folder.mid(1));
    if (QDir::isAbsolutePath(folder))
        return QDir::cleanPath(folder);
    // A relative text, "tcp://host" included, is a folder name below home.
    return QDir::cleanPath(home + QLatin1Char('/') + folder);
}

QString stamp(const QDateTime &localTime)
{
    return localTime.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString numberedName(const QString &stamp, int number, const QString &extension)
{
    if (number <= 1)
        return QStringLiteral("Quorvel-%1.%2").arg(stamp, extension);
    return QStringLiteral("Quorvel-%1-%2.%3").arg(stamp).arg(number).arg(extension);
}

QString claimFreeName(const QString &folder, const QString &stamp, const QString &extension, const Claimer &claim,
                      QString *error)
{
    const QDir dir(folder);
    for (int number = 1; number <= MaxNumber; ++number) {
        const QString path = dir.filePath(numberedName(stamp, number, extension));
        QString reason;
        switch (claim(path, &reason)) {
        case Claim::Claimed: return path;
        case Claim::Taken: continue;
        case Claim::Failed:
            if (error)
                *error = reason;
            return QString();
        }
    }
    if (error)
        *error = QStringLiteral("%1: no free name for %2").arg(folder, numberedName(stamp, 1, extension));
    return QString();
}

bool nameTaken(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString folderProblem(const QString &folder)
{
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!nameTaken(path)) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    if (!QFileInfo(path).isDir())
        return AtomicFile::failureText(path, QString(), ENOTDIR);
    // Write and search permission, and a file system mounted for writing; the rest (a full disk) shows when the
    // file is written.
    if (::access(QFile::encodeName(path).constData(), W_OK | X_OK) != 0)
        return AtomicFile::failureText(path, QString(), errno);
    return QString();
}

bool createFolder(const QString &folder, QStringList *created, QString *error)
{
    QStringList missing;
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!nameTaken(path)) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    bool ok = true;
    QStringList made;
    QString reason;
    for (const QString &step : qAsConst(missing)) {
        errno = 0;
        if (!QDir().mkdir(step)) {
            const int saved = errno;
            reason = saved ? AtomicFile::failureText(step, QString(), saved) : folderProblem(step);
            ok = false;
            break;
        }
        made.append(step);
    }
    if (ok && !QFileInfo(folder).isDir()) {
        reason = folderProblem(folder);
        ok = false;
    }
    if (!ok) {
        if (error)
            *error = reason.isEmpty() ? folder : reason;
        removeCreatedFolders(made);
        return false;
    }
    if (created)
        created->append(made);
    return true;
}

void removeCreatedFolders(const QStringList &created)
{
    for (auto it = created.crbegin(); it != created.crend(); ++it)
        QDir().rmdir(*it); // only empty folders go; anything another program put there stays
}

}
