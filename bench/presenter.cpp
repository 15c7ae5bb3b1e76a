// Memory over a talk on the virtual desktop: the program (recording switched on, screenshots copied to the
// clipboard, green ink) is used as a presenter uses it for the given minutes (10 by default): the tools switched
// through their hotkeys every few seconds, each hotkey followed until the program has acted on it (the overlay takes
// the pointer for a drawing tool and lets it through otherwise), strokes drawn with the drawing tools (XTEST presses,
// moves and releases, each handled by the X server before the next) and cleared every 20 s, a screenshot every 30 s,
// one recording of the control display started and stopped from the toolbar (bench/record_toolbar.py; 2 minutes,
// or a fifth of a shorter run), and near the end 5,000 short strokes, one in each cell of a 100 x 50 grid, counted
// by the cells that show ink, then cleared (until no ink shows). Resident memory is printed every 10 s beside the
// empty three-window program's (bench/emptywindows), then the goals, each beside its reference:
//  - after the recording ends, within 60 MiB of where it was just before it began;
//  - the recording's peak at most ffmpeg's peak for the same job (x11grab, the same x264 settings, measured here for
//    the same length) plus the program's resident memory before the recording;
//  - after the 5,000 strokes (all of them shown) and their clear, within 60 MiB of where it was before them (both
//    10 s after a clear; the undo history still holds the strokes: it keeps every step since start-up).
// Repeat it three times for min/median/max (each run prints one line of figures at its end).
//   scripts/virtual-desktop.sh build/bench/presenter [minutes] [path of the quorvel program]
#include "benchprocess.h"
#include "benchxtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

namespace {

// The grid of the 5,000 short strokes: 100 x 50 cells of 14 pixels on the control display, clear of the shortcut
// card at its bottom left (it shows there and takes the presses meant for it).
constexpr int Left = 420, Top = 200, Cell = 14, Columns = 100, Rows = 50;

void key(const char *combo)
{
    QProcess::execute(QStringLiteral("xdotool"), { QStringLiteral("key"), QString::fromLatin1(combo) });
}

// The presenter's hand: pointer moves and button presses through XTEST, and what the screen shows of its ink.
class Hand : public XTestPointer
{
public:
    // A stroke of a few points from (x, y), step pixels apart: a press, moves and a release, each one handled by
    // the X server before the next is sent and pauseMs apart, as a hand's come.
    void stroke(int x, int y, int step, int pauseMs)
    {
        const auto pause = [&] {
            sync();
            QThread::msleep(quint64(pauseMs));
        };
        move(x, y);
        pause();
        button(true);
        for (int i = 1; i <= 4; ++i) {
            pause();
            move(x + i * step, y + (i % 2) * step);
        }
        pause();
        button(false);
        sync();
    }
    // The top-level window (or its frame) that takes the pointer at (x, y), input shapes counted.
    xcb_window_t windowAt(int x, int y)
    {
        move(x, y);
        xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(connection(),
                                                                   xcb_query_pointer(connection(), root()), nullptr);
        const xcb_window_t child = reply ? reply->child : XCB_NONE;
        free(reply);
        return child;
    }
    // Cells of a grid (cell pixels square, columns x rows from (left, top)) with the ink's green in them.
    int inkedCells(int left, int top, int cell, int columns, int rows, QList<int> *blank = nullptr)
    {
        const int width = cell * columns;
        const int height = cell * rows;
        xcb_get_image_reply_t *reply = xcb_get_image_reply(connection(),
                                                           xcb_get_image(connection(), XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                                         root(), int16_t(left), int16_t(top),
                                                                         uint16_t(width), uint16_t(height), ~0u),
                                                           nullptr);
        if (!reply)
            return -1;
        const uint8_t *data = xcb_get_image_data(reply);
        std::vector<char> inked(size_t(columns * rows), 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint8_t *p = data + (size_t(y) * size_t(width) + size_t(x)) * 4;
                if (p[1] > 180 && p[2] < 90 && p[0] < 90)
                    inked[size_t((y / cell) * columns + x / cell)] = 1;
            }
        free(reply);
        if (blank)
            for (int i = 0; i < columns * rows; ++i)
                if (!inked[size_t(i)])
                    blank->append(i);
        return int(std::count(inked.begin(), inked.end(), 1));
    }
    // Pixels of the ink's green in a part of the composited screen.
    int inkPixels(int x, int y, int width, int height)
    {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(connection(),
                                                           xcb_get_image(connection(), XCB_IMAGE_FORMAT_Z_PIXMAP,
                                                                         root(), int16_t(x), int16_t(y),
                                                                         uint16_t(width), uint16_t(height), ~0u),
                                                           nullptr);
        if (!reply)
            return -1;
        const uint8_t *data = xcb_get_image_data(reply);
        const int length = xcb_get_image_data_length(reply);
        int count = 0;
        for (int i = 0; i + 3 < length; i += 4)
            count += data[i + 1] > 180 && data[i + 2] < 90 && data[i] < 90;
        free(reply);
        return count;
    }
};

// ffmpeg's peak memory for the same recording job (the recording tool's reference).
double ffmpegPeakMiB(int seconds, const QString &folder)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 { QStringLiteral("-y"),
                   QStringLiteral("-v"),
                   QStringLiteral("error"),
                   QStringLiteral("-f"),
                   QStringLiteral("x11grab"),
                   QStringLiteral("-framerate"),
                   QStringLiteral("30"),
                   QStringLiteral("-video_size"),
                   QStringLiteral("1920x1080"),
                   QStringLiteral("-i"),
                   qEnvironmentVariable("DISPLAY"),
                   QStringLiteral("-t"),
                   QString::number(seconds),
                   QStringLiteral("-c:v"),
                   QStringLiteral("libx264"),
                   QStringLiteral("-preset"),
                   QStringLiteral("veryfast"),
                   QStringLiteral("-pix_fmt"),
                   QStringLiteral("yuv420p"),
                   QStringLiteral("-profile:v"),
                   QStringLiteral("main"),
                   QStringLiteral("-b:v"),
                   QStringLiteral("3500k"),
                   QStringLiteral("-maxrate"),
                   QStringLiteral("5250k"),
                   QStringLiteral("-bufsize"),
                   QStringLiteral("7000k"),
                   QStringLiteral("-bf"),
                   QStringLiteral("0"),
                   QStringLiteral("-g"),
                   QStringLiteral("60"),
                   folder + QStringLiteral("/ffmpeg.mp4") });
    if (!ffmpeg.waitForStarted(5000))
        return -1;
    double peak = 0;
    while (!ffmpeg.waitForFinished(200))
        peak = std::max(peak, peakResidentMiB(ffmpeg.processId()));
    return peak;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double minutes = argc > 1 ? std::max(1.0, atof(argv[1])) : 10.0;
    QString program = argc > 2 ? QString::fromLocal8Bit(argv[2]) : qEnvironmentVariable("QUORVEL_BIN");
    const QString binDir = QCoreApplication::applicationDirPath();
    if (program.isEmpty())
        program = binDir + QStringLiteral("/../quorvel");
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "presenter: needs an X display (run it inside scripts/virtual-desktop.sh)\n");
        return 2;
    }
    const int total = int(minutes * 60);
    const int recordAt = total / 5;
    const int recordFor = std::min(120, total / 5);
    const int stormAt = total * 3 / 5;

    QTemporaryDir home;
    // QUORVEL_BENCH_KEEP=1 keeps the program's home (its log, captures and settings) for a look afterwards.
    home.setAutoRemove(qEnvironmentVariableIntValue("QUORVEL_BENCH_KEEP") != 1);
    std::printf("presenter: the program's home is %s\n", qPrintable(home.path()));
    const QString captures = home.filePath(QStringLiteral("captures"));
    QDir().mkpath(home.filePath(QStringLiteral("config/OndrelStudio")));
    QFile settings(home.filePath(QStringLiteral("config/OndrelStudio/Quorvel.conf")));
    if (!settings.open(QIODevice::WriteOnly)
        || settings.write(QByteArray("[general]\nfirstRunDone=true\nconfirmQuit=false\n[capture]\nsaveFolder=")
                          + QFile::encodeName(captures)
                          + "\nimageFormat=png\ncopyToClipboard=true\n[drawing]\ndefaultColor=#00E600\n")
            < 0) {
        std::fprintf(stderr, "presenter: cannot write the settings file\n");
        return 1;
    }
    settings.close();
    QProcessEnvironment env = homeEnvironment(home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QUORVEL_ENABLE_RECORDING"), QStringLiteral("1"));
    // The program logs when every window has drawn its first frame: the run starts from there.
    env.insert(QStringLiteral("QUORVEL_FRAME_STATS"), QStringLiteral("1"));
    const QString log = programLog(home.path());

    QProcess peer;
    peer.start(binDir + QStringLiteral("/emptywindows"), {});
    if (!peer.waitForStarted(10000)) {
        std::fprintf(stderr, "presenter: no peer (build the bench_emptywindows target)\n");
        return 2;
    }
    QProcess quorvel;
    quorvel.setProcessEnvironment(env);
    quorvel.start(program, {});
    if (!quorvel.waitForStarted(10000) || !waitForLogLine(log, "FrameStats: every shown window drawn", 60000)) {
        std::fprintf(stderr, "presenter: %s did not start\n", qPrintable(program));
        return 1;
    }
    const qint64 pid = quorvel.processId();

    // Recordings are started and stopped from the toolbar by the end-to-end helpers (bench/record_toolbar.py).
    const auto toolbarRecording = [&](const char *action) {
        QProcess driver;
        QProcessEnvironment driverEnv = QProcessEnvironment::systemEnvironment();
        driverEnv.insert(QStringLiteral("QUORVEL_SOURCE_DIR"), QStringLiteral(QUORVEL_SOURCE_DIR));
        driverEnv.insert(QStringLiteral("QUORVEL_BUILD_DIR"), binDir + QStringLiteral("/.."));
        driver.setProcessEnvironment(driverEnv);
        driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        driver.start(QStringLiteral("python3"),
                     { QStringLiteral(QUORVEL_SOURCE_DIR "/bench/record_toolbar.py"), QString::fromLatin1(action),
                       QString::number(pid), captures });
        driver.waitForFinished(300000);
        const QByteArray out = driver.readAllStandardOutput();
        if (!out.contains("STARTED") && !out.contains("SAVED"))
            std::fprintf(stderr, "presenter: the recording's %s from the toolbar failed\n", action);
    };

    Hand hand;
    // With the cursor tool every overlay window lets the pointer through: what takes it then is the desktop's.
    const xcb_window_t passedThrough = hand.windowAt(250, 250);
    const auto waitFor = [](const std::function<bool()> &holds, int timeoutMs) {
        QElapsedTimer timer;
        timer.start();
        while (!holds()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QThread::msleep(50);
        }
        return true;
    };
    // A tool hotkey has been acted on once the overlay takes the pointer (a drawing tool) or lets it through.
    const auto chooseTool = [&](const char *combo, bool drawing) {
        key(combo);
        if (!waitFor([&] { return (hand.windowAt(250, 250) != passedThrough) == drawing; }, 30000))
            std::fprintf(stderr, "presenter: the tool %s was not taken up within 30 s\n", combo);
    };
    std::printf("presenter: %.1f min; recording at %d s for %d s; 5,000 strokes at %d s\n", minutes, recordAt,
                recordFor, stormAt);
    std::printf("%6s  %-28s %12s %14s\n", "t s", "phase", "Quorvel MiB", "emptywindows");
    const char *tools[] = { "alt+3", "alt+4", "alt+5", "alt+6", "alt+7", "alt+2", "alt+1" };
    QElapsedTimer clock;
    clock.start();
    QString phase = QStringLiteral("tools, strokes, screenshots");
    int nextPrint = 0, nextTool = 0, nextClear = 20, nextShot = 30, toolIndex = 0, screenshots = 0;
    int storm = -1;
    double beforeRecording = -1, recordingPeak = 0, afterRecording = -1, beforeStorm = -1, afterStorm = -1,
           afterClear = -1;
    bool recorded = false, stormed = false;
    const auto sample = [&](int now) {
        const double rss = residentMiB(pid);
        if (phase.startsWith(QLatin1String("recording")))
            recordingPeak = std::max(recordingPeak, rss);
        if (now >= nextPrint) {
            std::printf("%6d  %-28s %12.1f %14.1f\n", now, qPrintable(phase), rss, residentMiB(peer.processId()));
            std::fflush(stdout);
            nextPrint += 10;
        }
        return rss;
    };
    while (clock.elapsed() < total * 1000LL && quorvel.state() == QProcess::Running) {
        const int now = int(clock.elapsed() / 1000);
        sample(now);
        if (!recorded && now >= recordAt) {
            chooseTool("alt+1", false);
            beforeRecording = residentMiB(pid);
            phase = QStringLiteral("recording");
            toolbarRecording("start");
            QElapsedTimer recording;
            recording.start();
            while (recording.elapsed() < recordFor * 1000LL) {
                sample(int(clock.elapsed() / 1000));
                QThread::msleep(500);
            }
            toolbarRecording("stop");
            phase = QStringLiteral("recording saved");
            QThread::sleep(10);
            afterRecording = residentMiB(pid);
            recorded = true;
            phase = QStringLiteral("tools, strokes, screenshots");
            continue;
        }
        if (!stormed && now >= stormAt) {
            key("ctrl+shift+k");
            chooseTool("alt+1", false);
            waitFor([&] { return hand.inkPixels(Left, Top, Cell * Columns, Cell * Rows) == 0; }, 30000);
            QThread::sleep(10); // measured as after the clear below: 10 s after one
            beforeStorm = residentMiB(pid);
            phase = QStringLiteral("5,000 strokes");
            chooseTool("alt+3", true);
            // One short stroke in each cell of a 100 x 50 grid: each one that reached the program leaves its own ink.
            for (int i = 0; i < Columns * Rows; ++i) {
                hand.stroke(Left + Cell * (i % Columns) + 3, Top + Cell * (i / Columns) + 3, 2, 1);
                if (i % 50 == 49)
                    sample(int(clock.elapsed() / 1000));
            }
            int inked = 0;
            QElapsedTimer drawn;
            drawn.start();
            // Drawn once every stroke shows, or once the count stops growing for 5 s (some never reached it).
            for (int last = -1, since = 0; drawn.elapsed() < 120000; QThread::msleep(500)) {
                inked = hand.inkedCells(Left, Top, Cell, Columns, Rows);
                if (inked >= Columns * Rows || (inked == last && ++since >= 10))
                    break;
                if (inked != last)
                    since = 0;
                last = inked;
                sample(int(clock.elapsed() / 1000));
            }
            afterStorm = residentMiB(pid);
            std::printf("        %d strokes drawn: %d of them show on the screen\n", Columns * Rows, inked);
            QList<int> blank;
            hand.inkedCells(Left, Top, Cell, Columns, Rows, &blank);
            // Kept with the home: the screen as the strokes left it.
            if (!blank.isEmpty() && !home.autoRemove())
                QProcess::execute(QStringLiteral("import"),
                                  { QStringLiteral("-window"), QStringLiteral("root"),
                                    home.filePath(QStringLiteral("strokes.png")) });
            for (int i : blank.mid(0, 12))
                std::printf("        no ink from the stroke at %d,%d\n", Left + Cell * (i % Columns) + 3,
                            Top + Cell * (i / Columns) + 3);
            storm = inked;
            key("ctrl+shift+k");
            const bool cleared = waitFor([&] { return hand.inkPixels(Left, Top, Cell * Columns, Cell * Rows) == 0; },
                                         60000);
            std::printf("        cleared: %s\n", cleared ? "no ink left" : "ink still shows after 60 s");
            chooseTool("alt+1", false);
            phase = QStringLiteral("strokes cleared");
            QThread::sleep(10); // the figure is the memory 10 s after the clear
            afterClear = residentMiB(pid);
            stormed = true;
            phase = QStringLiteral("tools, strokes, screenshots");
            continue;
        }
        if (now >= nextTool) {
            const char *tool = tools[toolIndex++ % 7];
            const bool drawing = qstrcmp(tool, "alt+2") != 0 && qstrcmp(tool, "alt+1") != 0;
            chooseTool(tool, drawing);
            if (drawing)
                for (int s = 0; s < 3; ++s)
                    hand.stroke(300 + 300 * s, 300 + 40 * (toolIndex % 8), 12, 15);
            nextTool = now + 3;
        }
        if (now >= nextClear) {
            key("ctrl+shift+k");
            nextClear = now + 20;
        }
        if (now >= nextShot) {
            key("ctrl+shift+s");
            ++screenshots;
            nextShot = now + 30;
        }
        QThread::msleep(200);
    }
    const double endRss = residentMiB(pid);
    const double peakOfProgram = peakResidentMiB(pid);
    key("ctrl+shift+q");
    if (!quorvel.waitForFinished(20000)) {
        quorvel.kill();
        quorvel.waitForFinished();
    }
    peer.kill();
    peer.waitForFinished();

    QTemporaryDir ffmpegFolder;
    const double ffmpegPeak = recorded ? ffmpegPeakMiB(recordFor, ffmpegFolder.path()) : -1;
    std::printf("\nscreenshots %d; at the end %.1f MiB (peak of the whole run %.1f MiB)\n", screenshots, endRss,
                peakOfProgram);
    std::printf("recording: before %.1f MiB, peak %.1f MiB, 10 s after %.1f MiB (%+.1f); ffmpeg's peak for %d s "
                "%.1f MiB\n",
                beforeRecording, recordingPeak, afterRecording, afterRecording - beforeRecording, recordFor,
                ffmpegPeak);
    std::printf("5,000 strokes (%d shown): before %.1f MiB, drawn %.1f MiB, 10 s after the clear %.1f MiB (%+.1f)\n",
                storm, beforeStorm, afterStorm, afterClear, afterClear - beforeStorm);
    const bool backAfterRecording = recorded && afterRecording - beforeRecording <= 60;
    const bool recordingPeakOk = recorded && recordingPeak <= ffmpegPeak + beforeRecording;
    const bool backAfterClear = stormed && storm == Columns * Rows && afterClear - beforeStorm <= 60;
    std::printf("goal back within 60 MiB after the recording: %s; goal recording peak <= ffmpeg's peak + the "
                "program before it: %s; goal within 60 MiB after 5,000 strokes and a clear: %s\n",
                backAfterRecording ? "met" : "missed", recordingPeakOk ? "met" : "missed",
                backAfterClear ? "met" : "missed");
    std::printf("RESULT before-rec %.1f peak-rec %.1f after-rec %.1f ffmpeg-peak %.1f before-strokes %.1f "
                "after-clear %.1f end %.1f\n",
                beforeRecording, recordingPeak, afterRecording, ffmpegPeak, beforeStorm, afterClear, endRss);
    return backAfterRecording && recordingPeakOk && backAfterClear ? 0 : 1;
}
