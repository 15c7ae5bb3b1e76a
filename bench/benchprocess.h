#pragma once

// What the benchmarks share about the processes on the virtual desktop: the home a started program gets, finding
// processes, their CPU time and memory from /proc, and waiting for a line in the program's log.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>

// The environment of a program given a home of its own: its settings, data (the log among them), cache and runtime
// folder all inside `home`, the runtime folder made and private to the user, as the XDG rules want it.
inline QProcessEnvironment homeEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return env;
}

// Where the program keeps its log under such a home.
inline QString programLog(const QString &home)
{
    return home + QStringLiteral("/data/OndrelStudio/Quorvel/quorvel.log");
}

// The process of the given name that serves or uses the display: its arguments hold ":N" (Xvfb) or its
// environment holds DISPLAY=:N (the compositor).
inline qint64 findProcess(const QByteArray &name, const QByteArray &display)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok)
            continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        if (cmdline.readAll().split('\0').contains(display))
            return pid;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains("DISPLAY=" + display))
            return pid;
    }
    return -1;
}

// utime + stime of a process, in clock ticks; `failed` when there is no such process to read. Callers that
// subtract two readings of a process that may be missing pass 0, so its share comes out as nothing.
inline qint64 cpuTicks(qint64 pid, qint64 failed = -1)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return failed;
    const QByteArray line = stat.readAll();
    // The command name may hold blanks; the fields after it start behind the closing parenthesis.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return failed;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

// A memory field of /proc/PID/status ("VmRSS:" resident now, "VmHWM:" its peak) in MiB; `failed` when there is no
// such process or field.
inline double statusMiB(qint64 pid, const char *field, double failed = -1)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (pid <= 0 || !status.open(QIODevice::ReadOnly))
        return failed;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return failed;
}

inline double residentMiB(qint64 pid, double failed = -1)
{
    return statusMiB(pid, "VmRSS:", failed);
}

inline double peakResidentMiB(qint64 pid, double failed = -1)
{
    return statusMiB(pid, "VmHWM:", failed);
}

inline bool logContains(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
}

// Reads the log every 50 ms until it holds `text`; false after the deadline.
inline bool waitForLogLine(const QString &path, const QByteArray &text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        if (logContains(path, text))
            return true;
        QThread::msleep(50);
    }
    return false;
}
