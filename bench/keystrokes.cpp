// Key caps as a presenter meets them: the real program on the current X display (the virtual desktop), keys
// pressed through XTEST one at a time, each after the last cap has faded away, and the keystroke band of the
// control display grabbed from the root window until the new cap shows.
//  - headline: isolated press to cap on screen, median and worst; "on screen" is the first grab in which the cap
//    shows at all, so a first frame drawn at opacity 0 does not count as shown;
//  - what one cap costs in all (shown, held, faded): the program's CPU, the X server's, and the frames drawn
//    (the program's own count, QUORVEL_FRAME_STATS=1), beside the same presses with the keystroke display off;
//  - back-to-back presses (the next key while the last cap still shows), as before;
//  - peers in the same run: the grab of the band alone (the floor under every figure), and the simplest X client
//    through the same compositor: a window in the band that turns white on each raw key press.
// Run inside scripts/virtual-desktop.sh, pinned for the goals:
//   taskset -c 0,1 scripts/virtual-desktop.sh build/bench/keystrokes [presses=20] [runs=3]
#include "benchprocess.h"
#include "benchxtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace {

// The band px(120) above the bottom of the left 1920x1080 display, where the centred caps are drawn.
constexpr int BandX = 560;
constexpr int BandY = 1080 - 120 - 90;
constexpr int BandW = 800;
constexpr int BandH = 90;
// A pixel of the band that differs from the empty band by more than this in a channel shows a cap: its white
// label at a fifth of full opacity over the virtual desktop's grey, or its border at about half.
constexpr int ShownDifference = 24;

struct Figures {
    double median = 0;
    double worst = 0;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return { ms[ms.size() / 2], ms.back() };
}

// The keyboard, and the keystroke band as the screen shows it.
class Desktop : public XTestKeyboard
{
public:
    // Takes the band as it is now as the empty band (before anything shows there).
    void noteEmptyBand() { m_empty = grabBand(); }

    // The columns of the band that differ from the empty band, as a signature of what is shown; with
    // `labelsOnly`, the columns that hold a near-white pixel (the caps' labels), which tell one cap from the next.
    std::vector<int> brightColumns(bool labelsOnly = false)
    {
        std::vector<int> columns;
        const std::vector<uint8_t> band = grabBand();
        if (band.empty() || band.size() != m_empty.size())
            return columns;
        const int stride = int(band.size()) / BandH;
        std::vector<bool> bright(BandW, false);
        for (int y = 0; y < BandH; ++y) {
            const uint8_t *row = band.data() + y * stride;
            const uint8_t *empty = m_empty.data() + y * stride;
            for (int x = 0; x < BandW; ++x) {
                const uint8_t *p = row + x * 4; // BGRX at depth 24
                if (labelsOnly) {
                    if (p[0] > 200 && p[1] > 200 && p[2] > 200)
                        bright[x] = true;
                    continue;
                }
                for (int channel = 0; channel < 3; ++channel) {
                    if (std::abs(int(p[channel]) - int(empty[x * 4 + channel])) > ShownDifference)
                        bright[x] = true;
                }
            }
        }
        for (int x = 0; x < BandW; ++x) {
            if (bright[x])
                columns.push_back(x);
        }
        return columns;
    }

    // Waits until the band shows nothing (the last cap has faded); false after the deadline.
    bool waitEmpty(int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (brightColumns().empty())
                return true;
            QThread::msleep(10);
        }
        return false;
    }

    // Milliseconds from a tap to the first grab in which the band differs from `before`; -1 after 2 s.
    double tapUntilChanged(xcb_keycode_t code, const std::vector<int> &before, std::vector<int> *after,
                           bool labelsOnly = false)
    {
        QElapsedTimer timer;
        timer.start();
        tap(code);
        while (timer.elapsed() < 2000) {
            std::vector<int> now = brightColumns(labelsOnly);
            if (!now.empty() && now != before) {
                if (after)
                    *after = now;
                return timer.nsecsElapsed() / 1e6;
            }
        }
        return -1;
    }

private:
    std::vector<uint8_t> grabBand()
    {
        xcb_get_image_reply_t *image = xcb_get_image_reply(
            connection(),
            xcb_get_image(connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, root(), BandX, BandY, BandW, BandH, ~0u), nullptr);
        if (!image)
            return {};
        const uint8_t *data = xcb_get_image_data(image);
        std::vector<uint8_t> band(data, data + xcb_get_image_data_length(image));
        free(image);
        return band;
    }

    std::vector<uint8_t> m_empty;
};

// The simplest X client: a window over the middle of the band that turns white on a raw key press and black on
// the next, drawn with one fill request. Its own connection and thread.
class SimplestClient : public QThread
{
public:
    std::atomic<bool> ready { false };
    std::atomic<bool> stopRequested { false };

protected:
    void run() override
    {
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return;
        }
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t window = xcb_generate_id(c);
        const uint32_t values[] = { screen->black_pixel, 1 };
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, BandX + BandW / 2 - 40, BandY + 20, 80, 50, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        const xcb_gcontext_t white = xcb_generate_id(c), black = xcb_generate_id(c);
        xcb_create_gc(c, white, window, XCB_GC_FOREGROUND, &screen->white_pixel);
        xcb_create_gc(c, black, window, XCB_GC_FOREGROUND, &screen->black_pixel);
        xcb_map_window(c, window);
        free(xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr));
        const xcb_query_extension_reply_t *xinput = xcb_get_extension_data(c, &xcb_input_id);
        struct {
            xcb_input_event_mask_t head;
            uint32_t mask;
        } selection { { XCB_INPUT_DEVICE_ALL_MASTER, 1 }, XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS };
        xcb_input_xi_select_events(c, screen->root, 1, &selection.head);
        xcb_flush(c);
        ready = true;
        bool lit = false;
        const xcb_rectangle_t all { 0, 0, 80, 50 };
        while (!stopRequested) {
            xcb_generic_event_t *event = xcb_poll_for_event(c);
            if (!event) {
                if (xcb_connection_has_error(c))
                    break;
                QThread::usleep(200);
                continue;
            }
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_GE_GENERIC && xinput
                && reinterpret_cast<xcb_ge_generic_event_t *>(event)->extension == xinput->major_opcode
                && reinterpret_cast<xcb_ge_generic_event_t *>(event)->event_type == XCB_INPUT_RAW_KEY_PRESS) {
                lit = !lit;
                xcb_poly_fill_rectangle(c, window, lit ? white : black, 1, &all);
                xcb_flush(c);
            }
            free(event);
        }
        xcb_disconnect(c);
    }
};

// The program's running total of frames, from its last "FrameStats:" line; -1 without one.
qint64 framesSoFar(const QString &log)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray all = file.readAll();
    const int at = all.lastIndexOf("FrameStats: frames swapped: total ");
    if (at < 0)
        return -1;
    static const QRegularExpression total(QStringLiteral("total (\\d+)"));
    const auto match = total.match(QString::fromLatin1(all.mid(at, 80)));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

struct Program {
    QTemporaryDir home;
    QProcess process;
    QString log;

    bool start(const QString &program, bool keystrokesOn)
    {
        const QString config = home.filePath(QStringLiteral("config/OndrelStudio"));
        QDir().mkpath(config);
        QFile settings(config + QStringLiteral("/Quorvel.conf"));
        if (!settings.open(QIODevice::WriteOnly))
            return false;
        // The shortest fade the settings allow, so the isolated presses follow each other quickly.
        settings.write(QByteArray("[%general]\nfirstRunDone=true\n[keystrokes]\nenabled=")
                       + (keystrokesOn ? "true" : "false") + "\nshowAlphaNumeric=true\nfadeMs=500\nposition=1\n");
        settings.close();
        QProcessEnvironment env = homeEnvironment(home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QUORVEL_FRAME_STATS"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        process.setProgram(program);
        process.start();
        log = programLog(home.path());
        return process.waitForStarted(10000) && waitForLogLine(log, "Quorvel started.", 30000)
            && waitForLogLine(log, "FrameStats: every shown window drawn", 30000);
    }

    ~Program()
    {
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }
};

// What a run of isolated presses cost per press.
struct Cost {
    double programMs = 0;
    double xserverMs = 0;
    double frames = 0;
};

void row(const char *name, std::vector<double> v, const char *unit, const char *beside = "")
{
    if (v.empty()) {
        std::printf("keystrokes: %-36s no samples\n", name);
        return;
    }
    std::sort(v.begin(), v.end());
    std::printf("keystrokes: %-36s min %7.1f  median %7.1f  max %7.1f %s %s\n", name, v.front(), v[v.size() / 2],
                v.back(), unit, beside);
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
    const int runs = argc > 2 ? std::max(3, std::atoi(argv[2])) : 3;

    Desktop desktop;
    if (!desktop.ok()) {
        std::fprintf(stderr, "keystrokes: no X display; run inside scripts/virtual-desktop.sh\n");
        return 2;
    }
    const QString program = qEnvironmentVariable(
        "QUORVEL_BIN", QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../quorvel")));
    const qint64 xserver = findProcess("Xvfb", qgetenv("DISPLAY"));
    const double tickMs = 1000.0 / sysconf(_SC_CLK_TCK);
    const xcb_keycode_t keys[2] = { desktop.keycode(XK_m), desktop.keycode(XK_i) };

    // Peer: the simplest X client, alone on the desktop.
    std::vector<double> peerMedians;
    {
        SimplestClient client;
        client.start();
        while (!client.ready)
            QThread::msleep(10);
        QThread::msleep(500);
        // Its black window is part of the empty band while it runs.
        desktop.noteEmptyBand();
        for (int run = 0; run < runs; ++run) {
            std::vector<double> latencies;
            for (int i = 0; i < presses; ++i) {
                // White on a press (timed), black again on the next.
                const double ms = desktop.tapUntilChanged(keys[i % 2], {}, nullptr);
                if (ms >= 0)
                    latencies.push_back(ms);
                desktop.tap(keys[(i + 1) % 2]);
                desktop.waitEmpty(2000);
                QThread::msleep(100);
            }
            if (!latencies.empty())
                peerMedians.push_back(figures(latencies).median);
        }
        client.stopRequested = true;
        client.wait();
    }
    QThread::msleep(500);
    desktop.noteEmptyBand();

    std::vector<double> medians, worsts, grabMedians, backToBackMedians, backToBackWorsts;
    std::vector<double> capProgramMs, capXMs, capFrames, offProgramMs, offXMs;
    int missed = 0;

    // Isolated presses: a run with the keystroke display on, then (for the base cost of a press) one with it off.
    for (const bool keystrokesOn : { true, false }) {
        Program quorvel;
        if (!quorvel.start(program, keystrokesOn)) {
            std::fprintf(stderr, "keystrokes: %s did not start\n", qPrintable(program));
            return 2;
        }
        const qint64 pid = quorvel.process.processId();
        // Warm-up: the first cap (fonts, first use of its items) is not what is measured.
        desktop.tap(keys[1]);
        QThread::msleep(1500);
        desktop.waitEmpty(10000);
        for (int run = 0; run < runs; ++run) {
            std::vector<double> latencies, grabs;
            QThread::msleep(1200); // the last frames counted, the stats line written
            const qint64 frames0 = framesSoFar(quorvel.log);
            const qint64 p0 = cpuTicks(pid, 0), x0 = cpuTicks(xserver, 0);
            for (int i = 0; i < presses; ++i) {
                if (keystrokesOn) {
                    std::vector<int> now;
                    const double ms = desktop.tapUntilChanged(keys[i % 2], {}, &now);
                    if (ms < 0) {
                        ++missed;
                        continue;
                    }
                    latencies.push_back(ms);
                    QElapsedTimer grab;
                    grab.start();
                    desktop.brightColumns();
                    grabs.push_back(grab.nsecsElapsed() / 1e6);
                    // Held for 500 ms, then faded: wait until the band is empty, and a little longer.
                    if (!desktop.waitEmpty(5000))
                        ++missed;
                    QThread::msleep(150);
                } else {
                    desktop.tap(keys[i % 2]);
                    QThread::msleep(900);
                }
            }
            const qint64 p1 = cpuTicks(pid, 0), x1 = cpuTicks(xserver, 0);
            QThread::msleep(1200);
            const qint64 frames1 = framesSoFar(quorvel.log);
            const double programMs = (p1 - p0) * tickMs / presses, xMs = (x1 - x0) * tickMs / presses;
            if (keystrokesOn) {
                if (latencies.empty())
                    break;
                const Figures f = figures(latencies);
                medians.push_back(f.median);
                worsts.push_back(f.worst);
                grabMedians.push_back(figures(grabs).median);
                capProgramMs.push_back(programMs);
                capXMs.push_back(xMs);
                if (frames0 >= 0 && frames1 >= 0)
                    capFrames.push_back(double(frames1 - frames0) / presses);
                std::printf("keystrokes: run %d: isolated press to cap median %.1f ms, worst %.1f ms; per cap %.1f ms "
                            "program CPU, %.1f ms X server, %.1f frames\n",
                            run + 1, f.median, f.worst, programMs, xMs, capFrames.empty() ? -1.0 : capFrames.back());
            } else {
                offProgramMs.push_back(programMs);
                offXMs.push_back(xMs);
            }
        }

        // Back to back, as a fast typist: the next key while the last cap still shows.
        if (keystrokesOn) {
            for (int run = 0; run < runs; ++run) {
                std::vector<double> latencies;
                std::vector<int> shown = desktop.brightColumns(true);
                for (int i = 0; i < presses; ++i) {
                    std::vector<int> now;
                    const double ms = desktop.tapUntilChanged(keys[i % 2], shown, &now, true);
                    if (ms < 0) {
                        ++missed;
                        continue;
                    }
                    latencies.push_back(ms);
                    shown = now;
                }
                if (!latencies.empty()) {
                    const Figures f = figures(latencies);
                    backToBackMedians.push_back(f.median);
                    backToBackWorsts.push_back(f.worst);
                }
            }
        }
    }

    if (medians.empty()) {
        std::fprintf(stderr, "keystrokes: no cap was ever seen\n");
        return 1;
    }
    std::printf("keystrokes: %d runs of %d presses (%d missed)\n", runs, presses, missed);
    row("isolated press to cap, median", medians, "ms", "(goal: at most 20 ms)");
    row("isolated press to cap, worst", worsts, "ms", "(goal: at most 40 ms)");
    row("peer: simplest X client, median", peerMedians, "ms");
    row("peer: band grab alone", grabMedians, "ms");
    row("one cap in all, program CPU", capProgramMs, "ms", "(goal: at most 40 ms)");
    row("one cap in all, X server CPU", capXMs, "ms");
    row("one cap in all, frames", capFrames, "");
    row("peer: press with display off, program", offProgramMs, "ms");
    row("peer: press with display off, X server", offXMs, "ms");
    row("back to back, median", backToBackMedians, "ms");
    row("back to back, worst", backToBackWorsts, "ms");
    return missed == 0 ? 0 : 1;
}
