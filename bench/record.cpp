// Recording benchmark on the virtual desktop: N seconds (60 by default) of the left 1920x1080 monitor with moving
// content, recorded by the real recording session (the quorvel_record tool, "Balanced" preset by default) and by
// ffmpeg with the same encoder settings:
//   ffmpeg -f x11grab -framerate 30 -video_size 1920x1080 -i $DISPLAY -c:v libx264 -preset veryfast
//          -pix_fmt yuv420p -profile:v main -b:v 3500k -maxrate 5250k -bufsize 7000k -bf 0 -g 60
// Each round runs both, the first of them alternating, so neither always finds a warmer machine. Per run it prints
// CPU seconds per recorded second (the process plus the X server, from /proc), peak resident memory (each
// process's own peak from wait4, its shared-memory grab buffers included; the recording tool runs the recording
// session without the overlay windows, which cost the program the same whether it records or not), what the
// recording added to the tool's memory (its peak less what it held just before the recording started: the Qt
// libraries and the application are in the program anyway), the missing frame slots in the file (counted from
// its frame time stamps with ffprobe) and the output's bitrate; then min/median/max per recorder and the goals.
// The memory goal is judged on the whole peak; the added memory is printed beside ffmpeg's whole peak.
//   scripts/virtual-desktop.sh build/bench/record [seconds] [rounds] [quality]
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Run {
    QString name;
    bool ok = false;
    double seconds = 0; // span of the file's frames
    qint64 frames = 0;
    qint64 missing = 0; // frame slots between the first and the last frame without a frame
    double processCpu = 0;
    double serverCpu = 0;
    double residentMb = 0;
    double residentBeforeMb = -1; // the tool's memory just before the recording started; -1 when not known
    double megabitsPerSecond = 0;
    QString note;

    double cpuPerSecond() const { return (processCpu + serverCpu) / qMax(1.0, seconds); }
    double addedMb() const { return residentBeforeMb < 0 ? residentMb : residentMb - residentBeforeMb; }
    double missingPercent() const { return 100.0 * double(missing) / qMax<double>(1.0, double(frames + missing)); }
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

// Runs a program to its end; its own CPU time and peak memory come from wait4, the X server's from /proc.
bool spawnAndWait(QList<QByteArray> arguments, const QList<QByteArray> &extraEnvironment, Run *run,
                  QByteArray *standardOutput = nullptr, const QString &outputFile = QString())
{
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    QList<QByteArray> environment;
    for (char **e = environ; *e; ++e)
        environment.append(QByteArray(*e));
    environment += extraEnvironment;
    std::vector<char *> envp;
    for (QByteArray &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (standardOutput)
        posix_spawn_file_actions_addopen(&actions, 1, QFile::encodeName(outputFile).constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t server = serverPid();
    const double serverStart = processCpuSeconds(server);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "record: could not start %s\n", argv.front());
        return false;
    }
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    run->processCpu = cpuSeconds(usage);
    run->serverCpu = processCpuSeconds(server) - serverStart;
    run->residentMb = usage.ru_maxrss / 1024.0;
    if (standardOutput) {
        QFile out(outputFile);
        out.open(QIODevice::ReadOnly);
        *standardOutput = out.readAll();
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Frames, span and missing slots of a 30 fps file, from its packets' time stamps.
void measureFile(const QString &path, Run *run)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                  QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=time_base:packet=pts"),
                  QStringLiteral("-of"), QStringLiteral("default=nw=1"), path });
    probe.waitForFinished(120000);
    qint64 num = 1;
    qint64 den = 30;
    QList<qint64> pts;
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        if (line.startsWith("time_base=")) {
            const QList<QByteArray> parts = line.mid(10).split('/');
            num = parts.value(0).toLongLong();
            den = qMax<qint64>(1, parts.value(1).toLongLong());
        } else if (line.startsWith("pts=")) {
            pts.append(line.mid(4).toLongLong());
        }
    }
    if (pts.isEmpty())
        return;
    QList<qint64> frameSlots;
    for (qint64 value : pts)
        frameSlots.append(qint64(std::llround(double(value) * double(num) * 30.0 / double(den))));
    std::sort(frameSlots.begin(), frameSlots.end());
    frameSlots.erase(std::unique(frameSlots.begin(), frameSlots.end()), frameSlots.end());
    run->frames = pts.size();
    run->missing = (frameSlots.last() - frameSlots.first() + 1) - frameSlots.size();
    run->seconds = double(frameSlots.last() - frameSlots.first() + 1) / 30.0;
    run->megabitsPerSecond = QFileInfo(path).size() * 8.0 / 1e6 / qMax(1.0, run->seconds);
}

Run recordWithQuorvel(const QString &tool, const QString &folder, int seconds, int quality)
{
    Run run;
    run.name = QStringLiteral("Quorvel preset %1").arg(quality);
    QDir().mkpath(folder);
    const QString home = QDir(folder).filePath(QStringLiteral("home"));
    QDir().mkpath(home + QStringLiteral("/run"));
    QFile::setPermissions(home + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QByteArray out;
    const bool exited = spawnAndWait(
        { QFile::encodeName(tool), "--folder", QFile::encodeName(folder), "--seconds", QByteArray::number(seconds),
          "--quality", QByteArray::number(quality), "--log" },
        { "HOME=" + QFile::encodeName(home), "XDG_CONFIG_HOME=" + QFile::encodeName(home + QStringLiteral("/config")),
          "XDG_DATA_HOME=" + QFile::encodeName(home + QStringLiteral("/data")),
          "XDG_RUNTIME_DIR=" + QFile::encodeName(home + QStringLiteral("/run")), "QT_QPA_PLATFORM=xcb" },
        &run, &out, QDir(folder).filePath(QStringLiteral("stdout.txt")));
    QString path;
    for (const QByteArray &line : out.split('\n'))
        if (line.startsWith("RESULT saved "))
            path = QString::fromLocal8Bit(line.mid(13).trimmed());
        else if (line.startsWith("RESIDENT "))
            run.residentBeforeMb = line.mid(9).trimmed().toDouble() / 1024.0;
    run.ok = exited && !path.isEmpty();
    if (run.ok)
        measureFile(path, &run);
    QFile log(home + QStringLiteral("/data/OndrelStudio/Quorvel/quorvel.log"));
    log.open(QIODevice::ReadOnly);
    const QRegularExpression stats(
        QStringLiteral("RecordingWorker stats: captured \\d+ written (\\d+) dropped (\\d+)"));
    for (const QString &line : QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'))) {
        const auto match = stats.match(line);
        if (match.hasMatch())
            run.note = QStringLiteral("worker: written %1 dropped %2").arg(match.captured(1), match.captured(2));
    }
    return run;
}

Run recordWithFfmpeg(const QString &folder, int seconds)
{
    Run run;
    run.name = QStringLiteral("ffmpeg x11grab, same settings");
    QDir().mkpath(folder);
    const QString output = QDir(folder).filePath(QStringLiteral("ffmpeg.mp4"));
    const QString progress = QDir(folder).filePath(QStringLiteral("progress.txt"));
    const QByteArray display = qgetenv("DISPLAY");
    run.ok = spawnAndWait({ "ffmpeg",
                            "-y",
                            "-v",
                            "error",
                            "-nostats",
                            "-progress",
                            QFile::encodeName(progress),
                            "-f",
                            "x11grab",
                            "-framerate",
                            "30",
                            "-video_size",
                            "1920x1080",
                            "-i",
                            display,
                            "-t",
                            QByteArray::number(seconds),
                            "-c:v",
                            "libx264",
                            "-preset",
                            "veryfast",
                            "-pix_fmt",
                            "yuv420p",
                            "-profile:v",
                            "main",
                            "-b:v",
                            "3500k",
                            "-maxrate",
                            "5250k",
                            "-bufsize",
                            "7000k",
                            "-bf",
                            "0",
                            "-g",
                            "60",
                            QFile::encodeName(output) },
                          {}, &run);
    if (run.ok)
        measureFile(output, &run);
    QFile progressFile(progress);
    progressFile.open(QIODevice::ReadOnly);
    QByteArray dup = "0";
    QByteArray drop = "0";
    for (const QByteArray &line : progressFile.readAll().split('\n')) {
        if (line.startsWith("dup_frames="))
            dup = line.mid(11).trimmed();
        if (line.startsWith("drop_frames="))
            drop = line.mid(12).trimmed();
    }
    // ffmpeg fills a constant-rate file by repeating frames: its slots are never empty, the repeats are counted.
    run.note =
        QStringLiteral("ffmpeg: duplicated %1 dropped %2").arg(QString::fromLatin1(dup), QString::fromLatin1(drop));
    return run;
}

void printRun(int round, const Run &r)
{
    char added[16] = "-";
    if (r.residentBeforeMb >= 0)
        std::snprintf(added, sizeof added, "%.1f", r.addedMb());
    std::printf("%5d  %-30s %4s %7.1f %7lld %7lld %7.2f%% %9.3f %9.3f %9.3f %8.1f %8s %8.2f  %s\n", round,
                qPrintable(r.name), r.ok ? "ok" : "FAIL", r.seconds, r.frames, r.missing, r.missingPercent(),
                r.processCpu / qMax(1.0, r.seconds), r.serverCpu / qMax(1.0, r.seconds), r.cpuPerSecond(), r.residentMb,
                added, r.megabitsPerSecond, qPrintable(r.note));
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread spread(QList<double> values)
{
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    const int n = int(values.size());
    const double median = n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
    return { values.first(), median, values.last() };
}

Spread of(const QList<Run> &runs, double (*get)(const Run &))
{
    QList<double> values;
    for (const Run &r : runs)
        if (r.ok)
            values.append(get(r));
    return spread(values);
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    const int rounds = argc > 2 ? qMax(1, atoi(argv[2])) : 4;
    const int quality = argc > 3 ? qBound(0, atoi(argv[3]), 2) : 1;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "record: needs an X display (run it under scripts/virtual-desktop.sh)\n");
        return 2;
    }
    const QString tools = QCoreApplication::applicationDirPath() + QStringLiteral("/../tests/");
    const QString tool = tools + QStringLiteral("quorvel_record");
    if (!QFileInfo(tool).isExecutable()) {
        std::fprintf(stderr, "record: %s not found (build the tests)\n", qPrintable(tool));
        return 2;
    }
    QProcess content;
    content.start(tools + QStringLiteral("quorvel_movingcontent"),
                  { QStringLiteral("--geometry"), QStringLiteral("0,0,1920,1080") });
    if (!content.waitForStarted(5000))
        std::fprintf(stderr, "record: no moving content; the screen is still\n");
    QThread::msleep(1000);

    QTemporaryDir work;
    QList<Run> ours;
    QList<Run> theirs;
    std::printf("%d s of 1920x1080 at 30 fps, moving content, %ld cores, %d rounds (first recorder alternating)\n",
                seconds, sysconf(_SC_NPROCESSORS_ONLN), rounds);
    std::printf("%5s  %-30s %4s %7s %7s %7s %8s %9s %9s %9s %8s %8s %8s\n", "round", "", "", "span s", "frames",
                "missing", "missing", "cpu/s", "cpu/s X", "cpu/s sum", "RSS MB", "added MB", "Mbit/s");
    for (int round = 1; round <= rounds; ++round) {
        const QString folder = work.filePath(QStringLiteral("round%1").arg(round));
        const bool oursFirst = round % 2 == 1;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == oursFirst) {
                ours.append(recordWithQuorvel(tool, folder + QStringLiteral("/quorvel"), seconds, quality));
                printRun(round, ours.last());
            } else {
                theirs.append(recordWithFfmpeg(folder + QStringLiteral("/ffmpeg"), seconds));
                printRun(round, theirs.last());
            }
            std::fflush(stdout);
        }
    }
    content.terminate();
    content.waitForFinished(5000);

    std::printf("\n%-38s %-26s %-26s\n", "min / median / max", "Quorvel", "ffmpeg");
    const auto row = [&](const char *label, double (*get)(const Run &), const char *format) {
        const Spread a = of(ours, get);
        const Spread b = of(theirs, get);
        char left[64];
        char right[64];
        std::snprintf(left, sizeof left, format, a.min, a.median, a.max);
        std::snprintf(right, sizeof right, format, b.min, b.median, b.max);
        std::printf("%-38s %-26s %-26s\n", label, left, right);
    };
    row(
        "CPU s per recorded s (+X)", [](const Run &r) { return r.cpuPerSecond(); }, "%.3f / %.3f / %.3f");
    row(
        "resident MB (peak)", [](const Run &r) { return r.residentMb; }, "%.1f / %.1f / %.1f");
    row(
        "added by recording MB (ffmpeg: peak)", [](const Run &r) { return r.addedMb(); }, "%.1f / %.1f / %.1f");
    row(
        "missing slots %", [](const Run &r) { return r.missingPercent(); }, "%.2f / %.2f / %.2f");
    row(
        "Mbit/s", [](const Run &r) { return r.megabitsPerSecond; }, "%.2f / %.2f / %.2f");

    const Spread ourCpu = of(ours, [](const Run &r) { return r.cpuPerSecond(); });
    const Spread theirCpu = of(theirs, [](const Run &r) { return r.cpuPerSecond(); });
    const Spread ourMemory = of(ours, [](const Run &r) { return r.residentMb; });
    const Spread theirMemory = of(theirs, [](const Run &r) { return r.residentMb; });
    const Spread ourMissing = of(ours, [](const Run &r) { return r.missingPercent(); });
    bool allOk = !ours.isEmpty() && !theirs.isEmpty();
    for (const Run &r : ours + theirs)
        allOk = allOk && r.ok;
    std::printf("goal CPU <= ffmpeg's (medians): %s; goal memory (whole peak) <= ffmpeg's (medians): %s; goal "
                "missing slots <= 0.5 %% (max): %s%s\n",
                ourCpu.median <= theirCpu.median ? "met" : "missed",
                ourMemory.median <= theirMemory.median ? "met" : "missed", ourMissing.max <= 0.5 ? "met" : "missed",
                allOk ? "" : "; some runs FAILED");
    return allOk ? 0 : 1;
}
