// Recording benchmark on the virtual desktop: N seconds (60 by default) of the left 1920x1080 monitor with moving
// content, through the real recording session with the "Balanced" preset, then the same with
// `ffmpeg -f x11grab ... -c:v libx264 -preset veryfast`. Prints frames written and dropped, CPU seconds per
// recorded second (process plus X server), resident memory and output size for both.
//   scripts/virtual-desktop.sh build/bench/record [seconds] [quality]
#include "recordingmanager.h"
#include "settingsmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Figures {
    QString name;
    double seconds = 0;
    qint64 written = 0;
    qint64 dropped = 0;
    double processCpu = 0;
    double serverCpu = 0;
    double residentMb = 0;
    double sizeMb = 0;
};

double cpuSeconds(const rusage &usage)
{
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

// The X server's process id from its lock file, for its CPU time.
pid_t serverPid()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QString number = QString::fromLatin1(display).section(QLatin1Char(':'), 1).section(QLatin1Char('.'), 0, 0);
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(number));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return pid_t(lock.readAll().trimmed().toInt());
}

double processCpuSeconds(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = stat.readAll().split(')').value(1).trimmed().split(' ');
    // After the command name: state is field 3, utime 14 and stime 15 (1-based over the whole line).
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

double peakResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

QStringList g_log;
void collect(QtMsgType, const QMessageLogContext &, const QString &text) { g_log.append(text); }

Figures recordWithQuorvel(const QString &folder, int seconds, int quality)
{
    Figures f;
    f.name = QStringLiteral("Quorvel preset %1").arg(quality);
    SettingsManager settings;
    settings.setCaptureSaveFolder(folder);
    settings.setRecordQuality(quality);
    const pid_t server = serverPid();
    QString savedPath;
    double serverStart = 0;
    rusage selfStart {};
    {
        RecordingManager recorder(&settings);
        QEventLoop loop;
        QObject::connect(&recorder, &RecordingManager::stateChanged, &loop, [&](RecordingManager::State state) {
            if (state != RecordingManager::Recording)
                return;
            serverStart = processCpuSeconds(server);
            getrusage(RUSAGE_SELF, &selfStart);
            QTimer::singleShot(seconds * 1000, &loop, [&] { recorder.stop(); });
        });
        QObject::connect(&recorder, &RecordingManager::finished, &loop, [&](bool, const QString &path) {
            savedPath = path;
            loop.quit();
        });
        recorder.start(QGuiApplication::primaryScreen());
        loop.exec();
    }
    rusage selfEnd {};
    getrusage(RUSAGE_SELF, &selfEnd);
    f.seconds = seconds;
    f.processCpu = cpuSeconds(selfEnd) - cpuSeconds(selfStart);
    f.serverCpu = processCpuSeconds(server) - serverStart;
    f.residentMb = peakResidentMb();
    f.sizeMb = QFileInfo(savedPath).size() / 1e6;
    const QRegularExpression stats(
        QStringLiteral("RecordingWorker stats: captured (\\d+) written (\\d+) dropped (\\d+)"));
    for (const QString &line : g_log) {
        const auto match = stats.match(line);
        if (match.hasMatch()) {
            f.written = match.captured(2).toLongLong();
            f.dropped = match.captured(3).toLongLong();
        }
    }
    if (savedPath.isEmpty())
        std::fprintf(stderr, "record: the Quorvel recording failed\n");
    return f;
}

Figures recordWithFfmpeg(const QString &folder, int seconds)
{
    Figures f;
    f.name = QStringLiteral("ffmpeg x11grab veryfast");
    const QString output = QDir(folder).filePath(QStringLiteral("ffmpeg.mp4"));
    const QString progress = QDir(folder).filePath(QStringLiteral("progress.txt"));
    const QByteArray display = qgetenv("DISPLAY");
    QList<QByteArray> arguments = { "ffmpeg", "-y", "-v", "error", "-nostats", "-progress", QFile::encodeName(progress),
        "-f", "x11grab", "-framerate", "30", "-video_size", "1920x1080", "-i", display, "-t",
        QByteArray::number(seconds), "-c:v", "libx264", "-preset", "veryfast", QFile::encodeName(output) };
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t server = serverPid();
    const double serverStart = processCpuSeconds(server);
    pid_t child = 0;
    if (posix_spawnp(&child, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "record: could not start ffmpeg\n");
        return f;
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    f.seconds = seconds;
    f.processCpu = cpuSeconds(usage);
    f.serverCpu = processCpuSeconds(server) - serverStart;
    f.residentMb = usage.ru_maxrss / 1024.0;
    f.sizeMb = QFileInfo(output).size() / 1e6;
    QFile progressFile(progress);
    progressFile.open(QIODevice::ReadOnly);
    for (const QByteArray &line : progressFile.readAll().split('\n')) {
        if (line.startsWith("frame="))
            f.written = line.mid(6).toLongLong();
        if (line.startsWith("drop_frames="))
            f.dropped = line.mid(12).toLongLong();
    }
    return f;
}

// Frame times of the recorded span that got no frame in the file.
qint64 missing(const Figures &f) { return qMax<qint64>(0, qint64(f.seconds * 30) - f.written); }

void print(const Figures &f)
{
    const double total = double(f.written + f.dropped);
    std::printf("%-26s %8lld %8lld %8.2f%% %8lld %8.2f %10.3f %10.3f %10.3f %8.1f %8.2f\n", qPrintable(f.name),
        f.written, f.dropped, total > 0 ? 100.0 * f.dropped / total : 0.0, missing(f), f.written / qMax(1.0, f.seconds),
        f.processCpu / qMax(1.0, f.seconds), f.serverCpu / qMax(1.0, f.seconds),
        (f.processCpu + f.serverCpu) / qMax(1.0, f.seconds), f.residentMb, f.sizeMb);
}

}

int main(int argc, char *argv[])
{
    // Our own settings store: the benchmark must not change the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setOrganizationName(QStringLiteral("OndrelStudio"));
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    const int quality = argc > 2 ? atoi(argv[2]) : 1;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "record: needs an X display (run it under scripts/virtual-desktop.sh)\n");
        return 2;
    }
    const QString moving = QCoreApplication::applicationDirPath() + QStringLiteral("/../tests/quorvel_movingcontent");
    QProcess content;
    content.start(moving, { QStringLiteral("--geometry"), QStringLiteral("0,0,1920,1080") });
    if (!content.waitForStarted(5000))
        std::fprintf(stderr, "record: no moving content (%s not found); the screen is still\n", qPrintable(moving));
    QThread::msleep(1000);

    qInstallMessageHandler(collect);
    const Figures ours = recordWithQuorvel(home.filePath(QStringLiteral("videos")), seconds, quality);
    const Figures theirs = recordWithFfmpeg(home.path(), seconds);
    qInstallMessageHandler(nullptr);
    content.terminate();
    content.waitForFinished(5000);

    std::printf("%d s of 1920x1080 at 30 fps, moving content, %ld cores\n", seconds, sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("%-26s %8s %8s %9s %8s %8s %10s %10s %10s %8s %8s\n", "", "written", "dropped", "dropped", "missing",
        "fps", "cpu/s proc", "cpu/s X", "cpu/s sum", "RSS MB", "size MB");
    print(ours);
    print(theirs);
    const double ourCpu = (ours.processCpu + ours.serverCpu) / seconds;
    const double theirCpu = (theirs.processCpu + theirs.serverCpu) / seconds;
    const double droppedPercent = 100.0 * ours.dropped / qMax<double>(1.0, double(ours.written + ours.dropped));
    const double missingPercent = 100.0 * missing(ours) / (seconds * 30.0);
    // "dropped" is the worker's own count: it includes the ticks of the 33 ms timer that fall into a frame time
    // already taken (about 1 in 100), which lose nothing; "missing" counts frame times without a frame.
    std::printf("goal >= 29.5 fps written: %s; goal <= 1.5 %% dropped: %s by the worker's count (%.2f %%), %s by "
                "missing frame times (%.2f %%); goal CPU <= ffmpeg's: %s\n",
        ours.written / double(seconds) >= 29.5 ? "met" : "missed", droppedPercent <= 1.5 ? "met" : "missed",
        droppedPercent, missingPercent <= 1.5 ? "met" : "missed", missingPercent,
        ourCpu <= theirCpu ? "met" : "missed");
    for (const QString &line : g_log)
        if (line.startsWith(QLatin1String("RecordingWorker stats:"))
            || line.startsWith(QLatin1String("WindowsCapture WGC stats:")))
            std::printf("%s\n", qPrintable(line));
    return 0;
}
