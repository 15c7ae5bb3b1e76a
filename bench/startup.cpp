// Start-up figures, each beside its peer from the same run:
//  - time from process start to the "Quorvel started." log line;
//  - time to the first frame drawn (QUORVEL_FRAME_STATS=1 makes the program log it);
//  - resident memory 5 s after every window has drawn, beside an empty Qt Quick program with the same window set
//    (bench/emptywindows, which prints its own first frame and when all its windows have drawn) sampled the same
//    way. Goal: at most that floor plus 30 MiB.
// A first run finishes the profile's first start (the welcome card); the measured runs then reuse that profile as a
// presenter's every later start does, with the welcome dismissed, alternating which program starts first.
// On a desktop of two or more displays (the virtual desktop's two monitors) it measures that layout and then one
// display, the first monitor alone (the others removed with xrandr --delmonitor and set back at the end), each with
// profiles and a floor of its own. Given an earlier build of the program as well (before the toolbar, say), it is
// measured in the same runs with a profile of its own, and its figures are printed beside the current ones. An earlier
// build must log its first frame too (QUORVEL_FRAME_STATS). Run it on a desktop: scripts/virtual-desktop.sh
// build/bench/startup [path-to-quorvel] [runs] [earlier quorvel]
#include "benchprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int SampleAfterFirstFrameMs = 5000;
const QByteArray FirstFrameLog = "FrameStats: first frame swapped";
const QByteArray AllDrawnLog = "FrameStats: every shown window drawn";
const QByteArray PeerFirstFrame = "emptywindows: first frame swapped";
const QByteArray PeerAllDrawn = "emptywindows: every window drawn";

int occurrences(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().count(text);
}

void stop(QProcess &process)
{
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

void printRange(const char *what, std::vector<double> values, const char *unit, const QString &beside)
{
    std::sort(values.begin(), values.end());
    std::printf("%-34s min %8.1f  median %8.1f  max %8.1f %s  %s\n", what, values.front(), values[values.size() / 2],
                values.back(), unit, qPrintable(beside));
}

struct Sample {
    double startMs = -1;
    double firstFrameMs = -1;
    double residentMiB = -1;
};

// Starts the program, notes when the start-up log line appears (if one is given) and when the first frame is
// swapped (a line in the log file, or on the program's standard output when no log is given), and samples its
// memory 5 s after every window has drawn (when the program says so, else after the first frame): before that a
// window holds no picture yet, and a slow start would look lean.
Sample runOnce(const QString &program, const QProcessEnvironment &env, const QString &log, const QByteArray &line,
               const QByteArray &firstFrameLine, const QByteArray &allDrawnLine = QByteArray())
{
    Sample sample;
    const int before = line.isEmpty() ? 0 : occurrences(log, line);
    const int framesBefore = log.isEmpty() ? 0 : occurrences(log, firstFrameLine);
    const int drawnBefore = log.isEmpty() || allDrawnLine.isEmpty() ? 0 : occurrences(log, allDrawnLine);
    double allDrawnMs = -1;
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    if (!process.waitForStarted(10000)) {
        std::fprintf(stderr, "startup: could not start %s\n", qPrintable(program));
        return sample;
    }
    QByteArray output;
    while ((sample.firstFrameMs < 0 || (!line.isEmpty() && sample.startMs < 0)
            || (!allDrawnLine.isEmpty() && allDrawnMs < 0))
           && timer.elapsed() < 20000 && process.state() == QProcess::Running) {
        if (!line.isEmpty() && sample.startMs < 0 && occurrences(log, line) > before)
            sample.startMs = timer.nsecsElapsed() / 1e6;
        if (sample.firstFrameMs < 0) {
            if (log.isEmpty()) {
                process.waitForReadyRead(1);
                output += process.readAllStandardOutput();
                if (output.contains(firstFrameLine))
                    sample.firstFrameMs = timer.nsecsElapsed() / 1e6;
            } else if (occurrences(log, firstFrameLine) > framesBefore) {
                sample.firstFrameMs = timer.nsecsElapsed() / 1e6;
            }
        }
        if (!allDrawnLine.isEmpty() && allDrawnMs < 0) {
            if (log.isEmpty()) {
                process.waitForReadyRead(1);
                output += process.readAllStandardOutput();
                if (output.contains(allDrawnLine))
                    allDrawnMs = timer.nsecsElapsed() / 1e6;
            } else if (occurrences(log, allDrawnLine) > drawnBefore) {
                allDrawnMs = timer.nsecsElapsed() / 1e6;
            }
        }
        QThread::usleep(500);
    }
    if (sample.firstFrameMs < 0) {
        std::fprintf(stderr, "startup: %s drew no first frame within 20 s\n", qPrintable(program));
        stop(process);
        return sample;
    }
    if (!allDrawnLine.isEmpty() && allDrawnMs < 0) {
        std::fprintf(stderr, "startup: not every window of %s drew within 20 s\n", qPrintable(program));
        stop(process);
        return sample;
    }
    const qint64 wait = qint64(std::max(sample.firstFrameMs, allDrawnMs)) + SampleAfterFirstFrameMs - timer.elapsed();
    if (wait > 0)
        QThread::msleep(wait);
    if (process.state() == QProcess::Running)
        sample.residentMiB = residentMiB(process.processId());
    stop(process);
    return sample;
}

struct Monitor {
    QString name;
    QString geometry; // as xrandr --setmonitor takes it: width/mm x height/mm + x + y
    QString output; // "none" when the monitor names no output
};

QString xrandr(const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("xrandr"), arguments);
    const bool done = process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The display's monitors in xrandr's order, the first of them the one a single display keeps.
QList<Monitor> listMonitors()
{
    QList<Monitor> monitors;
    const QStringList lines = xrandr({ QStringLiteral("--listmonitors") }).split('\n');
    for (const QString &line : lines) {
        // " 1: RIGHT 1920/508x1080/286+1920+0  none" or " 0: +*LEFT 1920/508x1080/286+0+0  screen"
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() < 3 || !fields.at(0).endsWith(':') || fields.at(0) == QLatin1String("Monitors:"))
            continue;
        Monitor monitor;
        monitor.name = fields.at(1);
        while (monitor.name.startsWith('+') || monitor.name.startsWith('*'))
            monitor.name.remove(0, 1);
        monitor.geometry = fields.at(2);
        monitor.output = fields.size() > 3 ? fields.at(3) : QStringLiteral("none");
        monitors.append(monitor);
    }
    return monitors;
}

// Leaves the first monitor alone on the display while it lives, and sets the others back when it goes.
class SingleDisplay
{
public:
    explicit SingleDisplay(const QList<Monitor> &monitors)
    {
        for (qsizetype i = 1; i < monitors.size(); ++i) {
            bool ok = false;
            xrandr({ QStringLiteral("--delmonitor"), monitors.at(i).name }, &ok);
            if (!ok)
                break;
            m_removed.append(monitors.at(i));
        }
    }
    ~SingleDisplay()
    {
        for (const Monitor &monitor : std::as_const(m_removed))
            xrandr({ QStringLiteral("--setmonitor"), monitor.name, monitor.geometry, monitor.output });
    }
    bool ok(const QList<Monitor> &monitors) const { return m_removed.size() == monitors.size() - 1; }

private:
    QList<Monitor> m_removed;
};

struct Figures {
    std::vector<double> startMs, frameMs, peerFrameMs, quorvelMiB, peerMiB, earlierMs, earlierMiB;
};

// Measures one layout of displays: a first run of each program on a profile of its own, then the counted runs.
// Returns false when a run failed (the reason is printed).
bool measureLayout(const QString &program, const QString &peer, const QString &earlier, int runs, Figures &out)
{
    // Each program gets a home of its own, so an earlier build never reads a profile the current one wrote.
    const auto environmentFor = [](const QTemporaryDir &home) {
        QProcessEnvironment env = homeEnvironment(home.path());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QUORVEL_FRAME_STATS", "1");
        return env;
    };
    // What a presenter's "Got it" on the welcome card leaves in the profile.
    const auto dismissWelcome = [](const QTemporaryDir &home) {
        QSettings settings(home.path() + "/config/OndrelStudio/Quorvel.conf", QSettings::IniFormat);
        settings.setValue(QStringLiteral("general/firstRunDone"), true);
        settings.sync();
        return settings.status() == QSettings::NoError;
    };
    QTemporaryDir home, earlierHome;
    const QProcessEnvironment env = environmentFor(home);
    const QProcessEnvironment earlierEnv = environmentFor(earlierHome);
    const QString log = programLog(home.path());
    const QString earlierLog = programLog(earlierHome.path());
    // The floor renders with Quorvel's render loop: the basic one, which Quorvel picks itself unless the caller
    // sets QSG_RENDER_LOOP (which then applies to both). Qt's default threaded loop keeps a render thread and its
    // context per window, and would raise the floor by what Quorvel does not spend.
    QProcessEnvironment peerEnv = env;
    if (!peerEnv.contains(QStringLiteral("QSG_RENDER_LOOP")))
        peerEnv.insert(QStringLiteral("QSG_RENDER_LOOP"), QStringLiteral("basic"));

    // The first start of a profile does one-time work (settings, first run, the welcome card); the user meets it
    // once.
    const Sample first = runOnce(program, env, log, "Quorvel started.", FirstFrameLog);
    if (first.startMs < 0) {
        std::fprintf(stderr, "startup: the first run never logged \"Quorvel started.\"\n");
        return false;
    }
    std::printf("first run (not counted, with the welcome card): %.1f ms to \"Quorvel started.\", first frame at "
                "%.1f ms, %.1f MiB 5 s later\n",
                first.startMs, first.firstFrameMs, first.residentMiB);
    if (!dismissWelcome(home)) {
        std::fprintf(stderr, "startup: cannot write the profile's settings\n");
        return false;
    }

    if (!earlier.isEmpty()) {
        const Sample earlierFirst = runOnce(earlier, earlierEnv, earlierLog, "Quorvel started.", FirstFrameLog);
        if (earlierFirst.startMs < 0) {
            std::fprintf(stderr, "startup: the earlier build %s never logged \"Quorvel started.\"\n",
                         qPrintable(earlier));
            return false;
        }
        if (!dismissWelcome(earlierHome)) {
            std::fprintf(stderr, "startup: cannot write the earlier build's settings\n");
            return false;
        }
    }

    for (int run = 0; run < runs; ++run) {
        Sample quorvel, empty;
        if (run % 2 == 0) {
            quorvel = runOnce(program, env, log, "Quorvel started.", FirstFrameLog, AllDrawnLog);
            empty = runOnce(peer, peerEnv, QString(), QByteArray(), PeerFirstFrame, PeerAllDrawn);
        } else {
            empty = runOnce(peer, peerEnv, QString(), QByteArray(), PeerFirstFrame, PeerAllDrawn);
            quorvel = runOnce(program, env, log, "Quorvel started.", FirstFrameLog, AllDrawnLog);
        }
        if (!earlier.isEmpty()) {
            const Sample before = runOnce(earlier, earlierEnv, earlierLog, "Quorvel started.", FirstFrameLog);
            if (before.startMs < 0 || before.residentMiB < 0) {
                std::fprintf(stderr, "startup: run %d of the earlier build failed\n", run + 1);
                return false;
            }
            std::printf("run %d, earlier build: %.1f ms to \"Quorvel started.\"; 5 s after the first frame %.1f MiB\n",
                        run + 1, before.startMs, before.residentMiB);
            out.earlierMs.push_back(before.startMs);
            out.earlierMiB.push_back(before.residentMiB);
        }
        if (quorvel.startMs < 0 || quorvel.residentMiB < 0 || empty.residentMiB < 0) {
            std::fprintf(stderr, "startup: run %d failed (Quorvel %.1f ms, %.1f MiB; peer %.1f MiB)\n", run + 1,
                         quorvel.startMs, quorvel.residentMiB, empty.residentMiB);
            return false;
        }
        std::printf("run %d: %.1f ms to \"Quorvel started.\"; first frame at %.1f ms (empty windows %.1f ms); 5 s "
                    "later Quorvel %.1f MiB, empty windows %.1f MiB\n",
                    run + 1, quorvel.startMs, quorvel.firstFrameMs, empty.firstFrameMs, quorvel.residentMiB,
                    empty.residentMiB);
        out.startMs.push_back(quorvel.startMs);
        out.frameMs.push_back(quorvel.firstFrameMs);
        out.peerFrameMs.push_back(empty.firstFrameMs);
        out.quorvelMiB.push_back(quorvel.residentMiB);
        out.peerMiB.push_back(empty.residentMiB);
    }
    std::fflush(stdout);
    return true;
}

void printFigures(const QString &layout, const Figures &figures, bool earlier)
{
    std::printf("%s:\n", qPrintable(layout));
    std::vector<double> sortedPeer = figures.peerMiB;
    std::sort(sortedPeer.begin(), sortedPeer.end());
    const double floorMiB = sortedPeer[sortedPeer.size() / 2];
    printRange("start-up to \"Quorvel started.\"", figures.startMs, "ms ",
               QStringLiteral("(goal: at most 600 ms on 2 cores)"));
    printRange("first frame, Quorvel", figures.frameMs, "ms ", QString());
    printRange("first frame, empty windows", figures.peerFrameMs, "ms ", QStringLiteral("(the floor)"));
    printRange("resident 5 s after, Quorvel", figures.quorvelMiB, "MiB",
               QStringLiteral("(goal: at most the floor + 30 = %1 MiB)").arg(floorMiB + 30, 0, 'f', 1));
    printRange("resident 5 s after, empty windows", figures.peerMiB, "MiB",
               QStringLiteral("(the floor: render loop %1)")
                   .arg(qEnvironmentVariableIsSet("QSG_RENDER_LOOP") ? qEnvironmentVariable("QSG_RENDER_LOOP")
                                                                     : QStringLiteral("basic")));
    if (earlier) {
        printRange("start-up, earlier build", figures.earlierMs, "ms ", QStringLiteral("(before this change)"));
        printRange("resident 5 s after, earlier build", figures.earlierMiB, "MiB",
                   QStringLiteral("(before this change)"));
    }
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString binDir = QCoreApplication::applicationDirPath();
    const QString program = args.size() > 1 ? args.at(1) : binDir + QStringLiteral("/../quorvel");
    const QString peer = binDir + QStringLiteral("/emptywindows");
    const int runs = std::max(3, args.size() > 2 ? args.at(2).toInt() : 3);
    const QString earlier = args.size() > 3 ? args.at(3) : QString();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "startup: needs a display; run it through scripts/virtual-desktop.sh\n");
        return 2;
    }

    const QList<Monitor> monitors = listMonitors();
    const int displays = std::max<int>(1, int(monitors.size()));
    const QString allLayout = displays == 1 ? QStringLiteral("one display")
                                            : QStringLiteral("%1 displays").arg(displays);
    std::printf("%s\n", qPrintable(allLayout));
    std::fflush(stdout);
    Figures all;
    if (!measureLayout(program, peer, earlier, runs, all))
        return 1;

    Figures single;
    if (displays > 1) {
        SingleDisplay layout(monitors);
        if (!layout.ok(monitors)) {
            std::fprintf(stderr, "startup: xrandr could not leave one display\n");
            return 1;
        }
        std::printf("one display (%s alone)\n", qPrintable(monitors.first().name));
        std::fflush(stdout);
        if (!measureLayout(program, peer, earlier, runs, single))
            return 1;
    }

    printFigures(allLayout, all, !earlier.isEmpty());
    if (displays > 1)
        printFigures(QStringLiteral("one display"), single, !earlier.isEmpty());
    return 0;
}
