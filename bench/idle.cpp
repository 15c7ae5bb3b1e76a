// CPU use of the whole program while idle on the virtual desktop with the pointer still: first with the cursor
// tool (as it starts), then with the spotlight tool (chosen by its hotkey through xdotool).
// Usage: idle [seconds per phase, default 60] [path of the quorvel program]
// Run it inside scripts/virtual-desktop.sh.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace {

// utime + stime of a process, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold blanks; the fields after it start behind the closing parenthesis.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields.at(11).toLongLong() + fields.at(12).toLongLong();
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

double measure(qint64 pid, int seconds)
{
    const qint64 before = cpuTicks(pid);
    QElapsedTimer timer;
    timer.start();
    QThread::sleep(seconds);
    const qint64 after = cpuTicks(pid);
    const double elapsed = timer.nsecsElapsed() / 1e9;
    if (before < 0 || after < 0)
        return -1;
    return 100.0 * (after - before) / double(sysconf(_SC_CLK_TCK)) / elapsed;
}

bool waitForLog(const QString &path, const QByteArray &text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QFile log(path);
        if (log.open(QIODevice::ReadOnly) && log.readAll().contains(text))
            return true;
        QThread::msleep(100);
    }
    return false;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : qEnvironmentVariable("QUORVEL_BIN");
    if (program.isEmpty())
        program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../quorvel"));
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("idle: needs an X display (run it inside scripts/virtual-desktop.sh)\n");
        return 1;
    }

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                        | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const QString log = home.filePath(QStringLiteral("data/OndrelStudio/Quorvel/quorvel.log"));

    run(QStringLiteral("xdotool"), { QStringLiteral("mousemove"), QStringLiteral("960"), QStringLiteral("540") });
    QProcess quorvel;
    quorvel.setProcessEnvironment(env);
    quorvel.setProgram(program);
    quorvel.start();
    if (!quorvel.waitForStarted(10000) || !waitForLog(log, "Quorvel started.", 20000)) {
        std::printf("idle: %s did not start\n", qPrintable(program));
        quorvel.kill();
        quorvel.waitForFinished();
        return 1;
    }
    QThread::sleep(3); // first frames, fonts, windows mapped
    const qint64 pid = quorvel.processId();
    std::printf("idle, pointer still, %d s per phase\n", seconds);
    std::printf("cursor tool:    %6.2f %% of one core (goal 1)\n", measure(pid, seconds));
    const bool keyed = run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("alt+2") });
    QThread::sleep(2);
    std::printf("spotlight tool: %6.2f %% of one core (goal 3)%s\n", measure(pid, seconds),
                keyed ? " (chosen with alt+2)" : " (xdotool failed: tool not changed)");
    quorvel.terminate();
    if (!quorvel.waitForFinished(10000)) {
        quorvel.kill();
        quorvel.waitForFinished();
    }
    return 0;
}
