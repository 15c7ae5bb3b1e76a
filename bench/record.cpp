// Recording benchmark on the virtual desktop: N seconds (60 by default) of the left 1920x1080 monitor with moving
// content (bars, a moving block and a moving patch of noise, which codes near the preset's bitrate as a real screen
// does), recorded three ways: by the real recording session without the overlay windows (the quorvel_record tool,
// "Balanced" preset by default), by ffmpeg with the same encoder settings:
//   ffmpeg -f x11grab -framerate 30 -video_size 1920x1080 -i $DISPLAY -c:v libx264 -preset veryfast
//          -pix_fmt yuv420p -profile:v main -b:v 3500k -maxrate 5250k -bufsize 7000k -bf 0 -g 60
// and by the program a user runs, its overlay windows up (bench/record_toolbar.py: recording switched on, the
// spotlight chosen, started from the toolbar's record menu and stopped with its stop square). Each round runs all
// three in rotating order, so none always finds a warmer machine. Per run it prints CPU seconds per recorded second
// (the process, and the X server and the compositor beside it, from /proc), peak resident memory (each process's
// own peak, its shared-memory grab buffers included), what the recording added (its peak less what the tool or the
// program held just before the recording started), the missing frame slots in the file (counted from its frame
// time stamps with ffprobe) and the output's bitrate; then min/median/max per recorder and the goals.
//   scripts/virtual-desktop.sh build/bench/record [seconds] [rounds] [quality] [--busy[=N]] [--only=tool|ffmpeg|program]
// --busy is the presenter's machine: N processes (default one and a half per core) spin at normal priority for the
// whole run, the pointer moves over the recorded monitor 60 times a second (the program's spotlight follows it), each
// round records 30 s (by default), and ffmpeg stamps its frames as grabbed (-fps_mode passthrough: a late grab leaves
// an empty slot, as ours does). The load average is printed per run; the goals are at most 2 % missing slots and
// never more than ffmpeg's. QUORVEL_BENCH_KEEP=1 keeps the recordings and the program's log.
#include "benchprocess.h"
#include "benchxtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Run {
    QString name;
    double load = 0; // one-minute load average when the run started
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
    return cpuTicks(pid, 0) / double(sysconf(_SC_CLK_TCK));
}

// The X server's and the compositor's CPU seconds together: every frame a recorder grabs, and every frame the
// program's overlay windows draw, costs both of them.
double displayCpuSeconds()
{
    static const pid_t compositor = [] {
        const QByteArray display
            = QString::fromLocal8Bit(qgetenv("DISPLAY")).section(QLatin1Char('.'), 0, 0).toLocal8Bit();
        for (const char *name : { "picom", "xcompmgr" }) {
            const qint64 pid = findProcess(name, display);
            if (pid > 0)
                return pid_t(pid);
        }
        return pid_t(0);
    }();
    return processCpuSeconds(serverPid()) + (compositor > 0 ? processCpuSeconds(compositor) : 0.0);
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
    const double serverStart = displayCpuSeconds();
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
    run->serverCpu = displayCpuSeconds() - serverStart;
    run->residentMb = usage.ru_maxrss / 1024.0;
    if (standardOutput) {
        QFile out(outputFile);
        out.open(QIODevice::ReadOnly);
        *standardOutput = out.readAll();
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toDouble() : 0;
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

// The worker's own count of written and dropped frame times and the frame source's late grabs, from the log.
QString workerNote(const QString &log)
{
    const QRegularExpression stats(
        QStringLiteral("RecordingWorker stats: captured \\d+ written (\\d+) dropped (\\d+) avgCaptureMs (\\d+) "
                       "maxCaptureMs (\\d+) avgWriteMs (\\d+) maxWriteMs (\\d+) avgTickLateMs (\\d+) "
                       "maxTickLateMs (\\d+)"));
    const QRegularExpression source(QStringLiteral("lateRepeats (\\d+) avgGrabMs (\\d+) maxGrabMs (\\d+)"));
    const QRegularExpression sink(QStringLiteral("encoderWaitMs (\\d+) maxEncoderWaitMs (\\d+) maxEncodeMs (\\d+)"));
    const QRegularExpression session(QStringLiteral("catchUpRepeats (\\d+)"));
    QString note;
    for (const QString &line : log.split(QLatin1Char('\n'))) {
        auto match = stats.match(line);
        if (match.hasMatch())
            note += QStringLiteral("written %1 dropped %2, frame wait avg/max %3/%4 ms, write avg/max %5/%6 ms, tick "
                                   "late avg/max %7/%8 ms; ")
                        .arg(match.captured(1), match.captured(2), match.captured(3), match.captured(4),
                             match.captured(5), match.captured(6), match.captured(7), match.captured(8));
        match = source.match(line);
        if (match.hasMatch())
            note += QStringLiteral("late grabs repeated %1, grab avg/max %2/%3 ms; ")
                        .arg(match.captured(1), match.captured(2), match.captured(3));
        match = session.match(line);
        if (match.hasMatch())
            note += QStringLiteral("encoder catch-up repeats %1; ").arg(match.captured(1));
        match = sink.match(line);
        if (match.hasMatch())
            note += QStringLiteral("encoder wait %1 ms (max %2), encode max %3 ms; ")
                        .arg(match.captured(1), match.captured(2), match.captured(3));
    }
    return note;
}

Run recordWithQuorvel(const QString &tool, const QString &folder, int seconds, int quality)
{
    Run run;
    run.name = QStringLiteral("Quorvel preset %1").arg(quality);
    run.load = loadAverage();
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
    QFile log(programLog(home));
    log.open(QIODevice::ReadOnly);
    run.note = workerNote(QString::fromUtf8(log.readAll()));
    return run;
}

// The program itself, recording from its toolbar's record menu with the spotlight on (bench/record_toolbar.py).
// The pointer mover pauses while the driver clicks the toolbar.
Run recordWithProgram(const QString &folder, int seconds, bool pointerMoves,
                      const std::function<void(bool)> &movePointer)
{
    Run run;
    run.name = QStringLiteral("Quorvel program, toolbar");
    run.load = loadAverage();
    QDir().mkpath(folder);
    const QString build = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    QProcess driver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORVEL_BIN"), build + QStringLiteral("/quorvel"));
    env.insert(QStringLiteral("QUORVEL_BUILD_DIR"), build);
    env.insert(QStringLiteral("QUORVEL_SOURCE_DIR"), QStringLiteral(QUORVEL_SOURCE_DIR));
    driver.setProcessEnvironment(env);
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    movePointer(false);
    driver.start(QStringLiteral("python3"),
                 { QStringLiteral(QUORVEL_SOURCE_DIR "/bench/record_toolbar.py"), QString::number(seconds), folder,
                   pointerMoves ? QStringLiteral("moving") : QStringLiteral("still") });
    double serverStart = 0;
    QString path;
    QString log;
    QByteArray pending;
    while (driver.state() != QProcess::NotRunning || driver.bytesAvailable() > 0) {
        driver.waitForReadyRead(200);
        pending += driver.readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (line.startsWith("RESIDENT ")) {
                run.residentBeforeMb = line.mid(9).toDouble() / 1024.0;
                serverStart = displayCpuSeconds();
                movePointer(true);
            } else if (line == "STOPPING") {
                run.serverCpu = displayCpuSeconds() - serverStart;
                movePointer(false);
            } else if (line.startsWith("CPU ")) {
                run.processCpu = line.mid(4).toDouble();
            } else if (line.startsWith("PEAK ")) {
                run.residentMb = line.mid(5).toDouble() / 1024.0;
            } else if (line.startsWith("RESULT saved ")) {
                path = QString::fromLocal8Bit(line.mid(13));
            } else if (line.startsWith("STATS ")) {
                log += QString::fromUtf8(line.mid(6)) + QLatin1Char('\n');
            } else if (line.startsWith("RESULT failed") || line.startsWith("LOG ")) {
                std::fprintf(stderr, "%s\n", line.constData());
            }
        }
    }
    movePointer(true);
    run.ok = driver.exitCode() == 0 && !path.isEmpty();
    if (run.ok)
        measureFile(path, &run);
    run.note = workerNote(log);
    return run;
}

Run recordWithFfmpeg(const QString &folder, int seconds, bool asGrabbed)
{
    Run run;
    run.name = asGrabbed ? QStringLiteral("ffmpeg x11grab, stamps as grabbed")
                         : QStringLiteral("ffmpeg x11grab, same settings");
    run.load = loadAverage();
    QDir().mkpath(folder);
    const QString output = QDir(folder).filePath(QStringLiteral("ffmpeg.mp4"));
    const QString progress = QDir(folder).filePath(QStringLiteral("progress.txt"));
    const QByteArray display = qgetenv("DISPLAY");
    QList<QByteArray> arguments { "ffmpeg",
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
                                  "60" };
    if (asGrabbed)
        arguments += { "-fps_mode", "passthrough" };
    arguments.append(QFile::encodeName(output));
    run.ok = spawnAndWait(arguments, {}, &run);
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
    std::printf("%5d  %-34s %4s %5.1f %7.1f %7lld %7lld %7.2f%% %9.3f %9.3f %9.3f %8.1f %8s %8.2f  %s\n", round,
                qPrintable(r.name), r.ok ? "ok" : "FAIL", r.load, r.seconds, r.frames, r.missing, r.missingPercent(),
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

// A busy process of the --busy mode: spins until the benchmark ends (or dies: it never outlives it).
[[noreturn]] void spin()
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    volatile unsigned long counter = 0;
    for (;;)
        counter = counter + 1;
}

QList<pid_t> startBusyProcesses(int count)
{
    QList<pid_t> pids;
    const QByteArray self = QFile::encodeName(QCoreApplication::applicationFilePath());
    for (int i = 0; i < count; ++i) {
        char *argv[] = { const_cast<char *>(self.constData()), const_cast<char *>("--spin"), nullptr };
        pid_t child = 0;
        if (posix_spawn(&child, self.constData(), nullptr, nullptr, argv, environ) == 0)
            pids.append(child);
    }
    return pids;
}

void stopBusyProcesses(const QList<pid_t> &pids)
{
    for (pid_t pid : pids)
        kill(pid, SIGKILL);
    for (pid_t pid : pids)
        waitpid(pid, nullptr, 0);
}

}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--spin") == 0)
        spin();
    QCoreApplication app(argc, argv);
    QList<int> numbers;
    int busy = -1;
    QString only;
    for (const QString &argument : QCoreApplication::arguments().mid(1)) {
        if (argument.startsWith(QLatin1String("--only=")))
            only = argument.mid(7);
        else if (argument == QLatin1String("--busy"))
            busy = int(sysconf(_SC_NPROCESSORS_ONLN)) * 3 / 2;
        else if (argument.startsWith(QLatin1String("--busy=")))
            busy = qMax(0, argument.mid(7).toInt());
        else
            numbers.append(argument.toInt());
    }
    const bool busyMode = busy >= 0;
    const int seconds = qMax(1, numbers.value(0, busyMode ? 30 : 60));
    const int rounds = qMax(1, numbers.value(1, busyMode ? 3 : 4));
    const int quality = qBound(0, numbers.value(2, 1), 2);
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
    // The content stays clear of the display's bottom edge (a window that fills a monitor is lifted above the
    // overlay windows by the window manager once it has the focus) and of the toolbar's band at the top: it stays on
    // top of other windows, and the program's driver finds the record slot against a white window of its own there.
    // Its patch of noise makes a recording about as costly to code as a real screen (near the preset's bitrate).
    QProcess content;
    content.start(tools + QStringLiteral("quorvel_movingcontent"), { QStringLiteral("--detail") });
    if (!content.waitForStarted(5000))
        std::fprintf(stderr, "record: no moving content; the screen is still\n");
    // The tool's --geometry never reaches it (QGuiApplication takes the option for itself), so its window is placed
    // here once it shows.
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     { QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--pid"),
                       QString::number(content.processId()) });
        search.waitForFinished(30000);
        const QByteArray window = search.readAllStandardOutput().split('\n').value(0).trimmed();
        if (window.isEmpty()
            || QProcess::execute(QStringLiteral("xdotool"),
                                 { QStringLiteral("windowsize"), QString::fromLatin1(window), QStringLiteral("1920"),
                                   QStringLiteral("880"), QStringLiteral("windowmove"), QString::fromLatin1(window),
                                   QStringLiteral("0"), QStringLiteral("160") })
                != 0)
            std::fprintf(stderr, "record: the moving content could not be placed below the toolbar's band\n");
    }
    QThread::msleep(1000);

    QList<pid_t> busyProcesses;
    // Over the recorded monitor, as a presenter's hand.
    PointerMover mover(960, 600);
    std::atomic<bool> moving { false };
    if (busyMode) {
        busyProcesses = startBusyProcesses(busy);
        mover.start();
        moving = true;
    }

    QTemporaryDir work;
    // QUORVEL_BENCH_KEEP=1 keeps the recordings (and the program's log) to look at afterwards.
    if (qEnvironmentVariableIntValue("QUORVEL_BENCH_KEEP") == 1) {
        work.setAutoRemove(false);
        std::printf("recordings kept in %s\n", qPrintable(work.path()));
    }
    QList<Run> ours;
    QList<Run> theirs;
    QList<Run> program;
    if (busyMode)
        std::printf("%d s of 1920x1080 at 30 fps, moving content, pointer moving, %d busy processes on %ld cores, "
                    "%d rounds (recorders in rotating order)\n",
                    seconds, busy, sysconf(_SC_NPROCESSORS_ONLN), rounds);
    else
        std::printf("%d s of 1920x1080 at 30 fps, moving content, %ld cores, %d rounds (first recorder alternating)\n",
                    seconds, sysconf(_SC_NPROCESSORS_ONLN), rounds);
    std::printf("%5s  %-34s %4s %5s %7s %7s %7s %8s %9s %9s %9s %8s %8s %8s\n", "round", "", "", "load", "span s",
                "frames", "missing", "missing", "cpu/s", "X+comp", "cpu/s sum", "RSS MB", "added MB", "Mbit/s");
    // The pointer stops while the program's driver looks for and clicks its toolbar.
    const auto movePointer = [&](bool on) {
        if (!busyMode)
            return;
        if (on && !moving) {
            mover.stopRequested = false;
            mover.start();
        } else if (!on && mover.isRunning()) {
            mover.stopRequested = true;
            mover.wait();
        }
        moving = on;
    };
    for (int round = 1; round <= rounds; ++round) {
        const QString folder = work.filePath(QStringLiteral("round%1").arg(round));
        const int recorders = 3;
        for (int turn = 0; turn < recorders; ++turn) {
            const int which = (turn + round - 1) % recorders;
            static const char *const names[] = { "tool", "ffmpeg", "program" };
            if (!only.isEmpty() && only != QLatin1String(names[which]))
                continue;
            if (which == 0) {
                ours.append(recordWithQuorvel(tool, folder + QStringLiteral("/quorvel"), seconds, quality));
                printRun(round, ours.last());
            } else if (which == 1) {
                theirs.append(recordWithFfmpeg(folder + QStringLiteral("/ffmpeg"), seconds, busyMode));
                printRun(round, theirs.last());
            } else {
                program.append(recordWithProgram(folder + QStringLiteral("/program"), seconds, busyMode, movePointer));
                printRun(round, program.last());
            }
            std::fflush(stdout);
        }
    }
    movePointer(false);
    stopBusyProcesses(busyProcesses);
    content.terminate();
    content.waitForFinished(5000);

    std::printf("\n%-38s %-26s %-26s %-26s\n", "min / median / max", "Quorvel tool", "ffmpeg",
                "Quorvel program");
    const auto row = [&](const char *label, double (*get)(const Run &), const char *format) {
        const Spread a = of(ours, get);
        const Spread b = of(theirs, get);
        const Spread c = of(program, get);
        char left[64];
        char right[64];
        char third[64] = "";
        std::snprintf(left, sizeof left, format, a.min, a.median, a.max);
        std::snprintf(right, sizeof right, format, b.min, b.median, b.max);
        std::snprintf(third, sizeof third, format, c.min, c.median, c.max);
        std::printf("%-38s %-26s %-26s %-26s\n", label, left, right, third);
    };
    row(
        "load average at start", [](const Run &r) { return r.load; }, "%.1f / %.1f / %.1f");
    row(
        "CPU s per recorded s (+X, compositor)", [](const Run &r) { return r.cpuPerSecond(); }, "%.3f / %.3f / %.3f");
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
    const Spread theirMissing = of(theirs, [](const Run &r) { return r.missingPercent(); });
    const Spread programMissing = of(program, [](const Run &r) { return r.missingPercent(); });
    bool allOk = !ours.isEmpty() && !theirs.isEmpty() && (!busyMode || !program.isEmpty());
    for (const Run &r : ours + theirs + program)
        allOk = allOk && r.ok;
    if (busyMode) {
        // Each recording against ffmpeg's of the same round.
        bool neverMore = true;
        for (int i = 0; i < qMin(theirs.size(), qMin(ours.size(), program.size())); ++i)
            neverMore = neverMore && ours.at(i).missingPercent() <= theirs.at(i).missingPercent()
                && program.at(i).missingPercent() <= theirs.at(i).missingPercent();
        // The program's recording peak against ffmpeg's peak plus what the program held before it recorded.
        bool memory = true;
        for (int i = 0; i < qMin(theirs.size(), program.size()); ++i)
            memory = memory && program.at(i).residentMb <= theirs.at(i).residentMb + program.at(i).residentBeforeMb;
        std::printf("goal missing slots <= 2 %% (max, tool and program): %s; never more than ffmpeg's of the same "
                    "round: %s; goal program peak <= ffmpeg's peak + its memory before recording: %s%s\n",
                    qMax(ourMissing.max, programMissing.max) <= 2.0 ? "met" : "missed", neverMore ? "met" : "missed",
                    memory ? "met" : "missed", allOk ? "" : "; some runs FAILED");
        Q_UNUSED(theirMissing);
        return allOk ? 0 : 1;
    }
    const Spread programCpu = of(program, [](const Run &r) { return r.cpuPerSecond(); });
    bool programMemory = !program.isEmpty();
    for (int i = 0; i < qMin(theirs.size(), program.size()); ++i)
        programMemory = programMemory
            && program.at(i).residentMb <= theirs.at(i).residentMb + program.at(i).residentBeforeMb;
    std::printf("goal CPU <= ffmpeg's (medians): %s; goal memory (whole peak) <= ffmpeg's (medians): %s; goal "
                "missing slots <= 0.5 %% (max): %s; goal program CPU (+X and compositor) <= ffmpeg's + 10 %% "
                "(medians): %s; goal program peak <= ffmpeg's peak + its memory before recording (each round): %s%s\n",
                ourCpu.median <= theirCpu.median ? "met" : "missed",
                ourMemory.median <= theirMemory.median ? "met" : "missed", ourMissing.max <= 0.5 ? "met" : "missed",
                !program.isEmpty() && programCpu.median <= theirCpu.median * 1.1 ? "met" : "missed",
                programMemory ? "met" : "missed", allOk ? "" : "; some runs FAILED");
    return allOk ? 0 : 1;
}
