#include "applog.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AppLog {

namespace {

QMutex &logMutex()
{
    // Created on first use and kept until the process ends, so late messages from other threads still find it.
    static QMutex *mutex = new QMutex;
    return *mutex;
}

// The path as the handler uses it: plain bytes that are never freed, guarded by the log mutex. No Qt object is
// involved, so nothing here is torn down by exit().
char *g_logPath = nullptr;

const char *levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "debug";
}

// Local time as "yyyy-MM-ddTHH:mm:ss.zzz", from the C library alone.
QString timeStamp()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local {};
    localtime_r(&now.tv_sec, &local);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, int(now.tv_nsec / 1000000));
    return QString::fromLatin1(text);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

// The folder of the log file with its parents, for a folder deleted while the program runs.
void makeParentFolders(const char *path)
{
    QByteArray folder(path);
    const qsizetype slash = folder.lastIndexOf('/');
    if (slash <= 0)
        return;
    folder.truncate(slash);
    for (qsizetype i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder.at(i) == '/') {
            const QByteArray step = folder.left(i);
            ::mkdir(step.constData(), 0777);
        }
    }
}

bool appendToLog(const char *path, const QByteArray &line)
{
    if (!path)
        return false;
    int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && errno == ENOENT) {
        makeParentFolders(path);
        fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    }
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, line);
    return ::close(fd) == 0 && written;
}

}

QString logFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/Quorvel");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/quorvel.log");
}

void init(const QString &path)
{
    // Worked out before the lock is taken: finding the folder may itself log.
    const QByteArray bytes = QFile::encodeName(path.isEmpty() ? logFilePath() : path);
    char *copy = strdup(bytes.constData());
    QMutexLocker lock(&logMutex());
    char *previous = g_logPath;
    g_logPath = copy;
    lock.unlock();
    std::free(previous);
}

QString formatLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QString line = timeStamp();
    line += QStringLiteral(" [") + QLatin1String(levelWord(type)) + QStringLiteral("] ") + text;
    if (context.file && *context.file)
        line += QStringLiteral(" (") + QString::fromUtf8(context.file) + QLatin1Char(':')
            + QString::number(context.line) + QLatin1Char(')');
    return line;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // A message logged while the path is being found (by Qt itself) goes to standard error, not back here.
    static thread_local bool findingPath = false;
    const QByteArray line = formatLine(type, context, text).toUtf8() + '\n';
    if (findingPath) {
        writeAll(STDERR_FILENO, line);
        return;
    }
    {
        QMutexLocker lock(&logMutex());
        const bool known = g_logPath != nullptr;
        lock.unlock();
        if (!known) {
            findingPath = true;
            init();
            findingPath = false;
        }
    }
    QMutexLocker lock(&logMutex());
    if (!appendToLog(g_logPath, line))
        writeAll(STDERR_FILENO, line); // an unwritable log must not swallow the messages
}

}
