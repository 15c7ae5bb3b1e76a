// CPU use and frames of the whole program on the virtual desktop, the X server's and the compositor's CPU time
// included (every frame the program draws costs both of them too), in five
// phases: pointer still and pointer moving (driven through XTEST as a mouse drives it, 60 moves a second over the
// first display; a still pointer was last moved there through XTEST too), each with the cursor tool (as it starts,
// the toolbar shown) and with the spotlight (chosen by its hotkeys through xdotool), and the pointer resting on the
// toolbar. Frames come from the program's own count
// (QUORVEL_FRAME_STATS=1); wake-ups (context switches of all its threads) show whether a timer or an animation
// keeps running while nothing changes; the X server's wake-ups show whether the program keeps asking it things.
// Each phase runs at least three times; min/median/max are printed beside the goal. The peer: the X server's and
// the compositor's CPU and the X server's wake-ups for the same moves (and for a still pointer) before the program
// starts, the share no program can save.
// Usage: idle [seconds per phase, default 10] [runs, default 3] [path of the quorvel program]
// Run it inside scripts/virtual-desktop.sh.
#include "benchprocess.h"
#include "benchxtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// Context switches of each thread of a process, by thread id: each wake-up of a timer, animation or render thread
// adds one.
QMap<qint64, qint64> threadSwitches(qint64 pid)
{
    QMap<qint64, qint64> switches;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks + QLatin1Char('/') + task + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        qint64 total = 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        switches.insert(task.toLongLong(), total);
    }
    return switches;
}

// The wake-ups between two counts: a thread that ended meanwhile takes its switches with it (they are lost, not
// subtracted), and one that started counts from zero.
qint64 wakeupsBetween(const QMap<qint64, qint64> &before, const QMap<qint64, qint64> &after)
{
    qint64 total = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        total += it.value() - before.value(it.key(), 0);
    return total;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

// The program's latest frame totals per window, from its last "FrameStats:" log line, and when the line was
// written (ms since the epoch, from its time stamp; -1 without one).
struct FrameTotals {
    QMap<QString, qint64> totals;
    qint64 atMs = -1;
};

FrameTotals frameTotals(const QString &path)
{
    FrameTotals result;
    QFile log(path);
    if (!log.open(QIODevice::ReadOnly))
        return result;
    const QByteArray all = log.readAll();
    const int at = all.lastIndexOf("FrameStats: frames swapped: ");
    if (at < 0)
        return result;
    const int lineStart = all.lastIndexOf('\n', at) + 1;
    const QDateTime written =
        QDateTime::fromString(QString::fromLatin1(all.mid(lineStart, 23)), Qt::ISODateWithMs);
    if (written.isValid())
        result.atMs = written.toMSecsSinceEpoch();
    const QString line = QString::fromUtf8(all.mid(at, all.indexOf('\n', at) - at));
    static const QRegularExpression part(QStringLiteral("([^:;]+) (\\d+)(?:;|$)"));
    auto it = part.globalMatch(line.mid(line.indexOf(QLatin1String("swapped: ")) + 9));
    while (it.hasNext()) {
        const auto match = it.next();
        result.totals.insert(match.captured(1).trimmed(), match.captured(2).toLongLong());
    }
    return result;
}

struct PhaseResult {
    std::vector<double> program, xserver, compositor, total, framesPerSecond, wakeupsPerSecond, xWakeupsPerSecond;
    QMap<QString, std::vector<double>> perWindow;
};

void printRange(const char *label, std::vector<double> values, const char *unit)
{
    std::sort(values.begin(), values.end());
    std::printf("    %-36s min %8.2f  median %8.2f  max %8.2f %s\n", label, values.front(), values[values.size() / 2],
                values.back(), unit);
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    const int runs = argc > 2 ? qMax(3, atoi(argv[2])) : 3;
    QString program = argc > 3 ? QString::fromLocal8Bit(argv[3]) : qEnvironmentVariable("QUORVEL_BIN");
    if (program.isEmpty())
        program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../quorvel"));
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        std::printf("idle: needs an X display (run it inside scripts/virtual-desktop.sh)\n");
        return 1;
    }
    const qint64 xserver = findProcess("Xvfb", display);
    const qint64 compositor = findProcess("picom", display);
    const double tick = double(sysconf(_SC_CLK_TCK));
    if (xserver < 0)
        std::printf("idle: no Xvfb found for %s: the X server's share is left out\n", display.constData());

    QTemporaryDir home;
    // A presenter past the first run: the onboarding card would make the heads-up window take the whole display's
    // pointer, so every move would be delivered to the program and the figures would measure the card.
    QDir().mkpath(home.filePath(QStringLiteral("config/OndrelStudio")));
    QFile settings(home.filePath(QStringLiteral("config/OndrelStudio/Quorvel.conf")));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[%general]\nfirstRunDone=true\n") < 0) {
        std::printf("idle: cannot write the settings file %s\n", qPrintable(settings.fileName()));
        return 1;
    }
    settings.close();
    QProcessEnvironment env = homeEnvironment(home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QUORVEL_FRAME_STATS"), QStringLiteral("1"));
    const QString log = programLog(home.path());

    movePointer(960, 540);
    std::vector<double> xserverAlone, stillAlone, xWakeupsAloneStill;
    if (xserver > 0) {
        for (int r = 0; r < runs; ++r) {
            for (const bool moving : { true, false }) {
                PointerMover mover(960, 540);
                if (moving)
                    mover.start();
                QThread::msleep(500);
                const qint64 x0 = cpuTicks(xserver), c0 = compositor > 0 ? cpuTicks(compositor) : 0;
                const auto w0 = threadSwitches(xserver);
                QElapsedTimer timer;
                timer.start();
                QThread::sleep(seconds);
                const qint64 x1 = cpuTicks(xserver), c1 = compositor > 0 ? cpuTicks(compositor) : 0;
                const auto w1 = threadSwitches(xserver);
                const double elapsed = timer.nsecsElapsed() / 1e9;
                const double share = 100.0 * (x1 - x0 + c1 - c0) / tick / elapsed;
                if (moving) {
                    xserverAlone.push_back(share);
                } else {
                    stillAlone.push_back(share);
                    xWakeupsAloneStill.push_back(wakeupsBetween(w0, w1) / elapsed);
                }
                mover.stopRequested = true;
                mover.wait();
            }
        }
        movePointer(960, 540);
    }
    QProcess quorvel;
    quorvel.setProcessEnvironment(env);
    quorvel.setProgram(program);
    quorvel.start();
    if (!quorvel.waitForStarted(10000) || !waitForLogLine(log, "Quorvel started.", 20000)) {
        std::printf("idle: %s did not start\n", qPrintable(program));
        quorvel.kill();
        quorvel.waitForFinished();
        return 1;
    }
    if (!waitForLogLine(log, "FrameStats: frames swapped", 20000))
        std::printf("idle: the program logs no frame count (QUORVEL_FRAME_STATS); frames are not reported\n");
    QThread::sleep(3); // first frames, fonts, windows mapped
    const qint64 pid = quorvel.processId();

    struct Phase {
        const char *name;
        const char *tool;
        bool moving;
        const char *goal;
        // Where a still pointer rests: the middle of the first display, or on the toolbar at its top centre.
        int restX = 960;
        int restY = 540;
    };
    const Phase phases[] = {
        { "pointer still, cursor tool", "alt+1", false,
          "goal: at most 1 % with the X server and compositor, no frame, at most 2 wake-ups a second" },
        { "pointer resting on the toolbar", "alt+1", false,
          "goal: at most 1 % with the X server and compositor, no frame, at most 2 wake-ups a second", 960, 42 },
        { "pointer moving, cursor tool", "alt+1", true,
          "goal: at most 5 % with the X server and compositor, no frame" },
        { "pointer still, spotlight", "alt+2", false, "goal: at most 3 % with the X server and compositor" },
        { "pointer moving, spotlight", "alt+2", true,
          "goal: at most 100 % with the X server and compositor; only the pointer's display renders, at most once per "
          "refresh" },
    };
    QMap<QString, PhaseResult> results;

    std::printf("idle: %d s per phase, %d runs, Xvfb pid %lld, picom pid %lld\n", seconds, runs, xserver, compositor);
    for (int r = 0; r < runs; ++r) {
        for (const Phase &phase : phases) {
            run(QStringLiteral("xdotool"), { QStringLiteral("key"), QString::fromLatin1(phase.tool) });
            if (!phase.moving)
                movePointer(phase.restX, phase.restY);
            PointerMover mover(960, 540);
            if (phase.moving)
                mover.start();
            // The tool hotkey's key caps show and fade (the keystroke display's 2 s and its animations), the last
            // phase's moves settle, and the stats line is written.
            QThread::msleep(5000);
            const FrameTotals framesBefore = frameTotals(log);
            const qint64 p0 = cpuTicks(pid), x0 = xserver > 0 ? cpuTicks(xserver) : 0,
                         c0 = compositor > 0 ? cpuTicks(compositor) : 0;
            const auto w0 = threadSwitches(pid), xw0 = threadSwitches(xserver);
            QElapsedTimer timer;
            timer.start();
            QThread::sleep(seconds);
            const qint64 p1 = cpuTicks(pid), x1 = xserver > 0 ? cpuTicks(xserver) : 0,
                         c1 = compositor > 0 ? cpuTicks(compositor) : 0;
            const auto w1 = threadSwitches(pid), xw1 = threadSwitches(xserver);
            const double elapsed = timer.nsecsElapsed() / 1e9;
            // Frames: from the stats line before the phase to the one written within the next second.
            QThread::msleep(1100);
            const FrameTotals framesAfter = frameTotals(log);
            if (phase.moving) {
                mover.stopRequested = true;
                mover.wait();
            }
            PhaseResult &result = results[QString::fromLatin1(phase.name)];
            const double programShare = 100.0 * (p1 - p0) / tick / elapsed;
            const double xShare = 100.0 * (x1 - x0) / tick / elapsed;
            result.program.push_back(programShare);
            result.xserver.push_back(xShare);
            result.compositor.push_back(100.0 * (c1 - c0) / tick / elapsed);

            const double compositorShare = 100.0 * (c1 - c0) / tick / elapsed;
            result.wakeupsPerSecond.push_back(wakeupsBetween(w0, w1) / elapsed);
            result.xWakeupsPerSecond.push_back(wakeupsBetween(xw0, xw1) / elapsed);
            result.total.push_back(programShare + xShare + compositorShare);
            // The frames counted lie between the two lines' time stamps; a line is written only when a count
            // changed, so with no frame there may be no second line (and nothing to divide).
            const double span = framesAfter.atMs > framesBefore.atMs && framesBefore.atMs >= 0
                ? (framesAfter.atMs - framesBefore.atMs) / 1000.0
                : elapsed + 1.1;
            result.framesPerSecond.push_back(
                (framesAfter.totals.value("total") - framesBefore.totals.value("total")) / span);
            for (auto it = framesAfter.totals.cbegin(); it != framesAfter.totals.cend(); ++it) {
                if (it.key() != QLatin1String("total"))
                    result.perWindow[it.key()].push_back((it.value() - framesBefore.totals.value(it.key())) / span);
            }
        }
    }

    for (const Phase &phase : phases) {
        const PhaseResult &result = results[QString::fromLatin1(phase.name)];
        std::printf("%s (%s)\n", phase.name, phase.goal);
        printRange("program + X server + compositor", result.total, "% of one core");
        printRange("program", result.program, "%");
        printRange("X server", result.xserver, "%");
        printRange("compositor", result.compositor, "%");
        if (phase.moving && !xserverAlone.empty())
            printRange("peer: X + compositor, no program", xserverAlone, "%");
        if (!phase.moving && !stillAlone.empty())
            printRange("peer: X + compositor, no program", stillAlone, "%");
        printRange("frames, all windows", result.framesPerSecond, "per s");
        printRange("wake-ups, all threads", result.wakeupsPerSecond, "per s");
        printRange("X server wake-ups", result.xWakeupsPerSecond, "per s");
        if (!phase.moving && !xWakeupsAloneStill.empty())
            printRange("peer: X server wake-ups, no program", xWakeupsAloneStill, "per s");
        for (auto it = result.perWindow.cbegin(); it != result.perWindow.cend(); ++it)
            printRange(qPrintable(QStringLiteral("frames, ") + it.key()), it.value(), "per s");
    }
    quorvel.terminate();
    if (!quorvel.waitForFinished(10000)) {
        quorvel.kill();
        quorvel.waitForFinished();
    }
    return 0;
}
