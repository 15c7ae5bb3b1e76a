// A hotkey storm against the real program: 5000 tool hotkeys (Alt+1 and Alt+2 in turn) at 500 a second through
// XTEST, as a stuck key or a macro pad would send them. Prints how late a key cap shows after the storm's end,
// beside the same press on the idle program (the peer), and the resident memory before the storm, at its end and
// a few seconds later. Run inside scripts/virtual-desktop.sh: bench/hotkeystorm [count=5000] [per_second=500]
#include "benchprocess.h"
#include "benchxtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// The band px(120) above the bottom of the left 1920x1080 display, where the centred caps are drawn.
constexpr int BandX = 560;
constexpr int BandY = 1080 - 120 - 90;
constexpr int BandW = 800;
constexpr int BandH = 90;

// The keyboard, and the keystroke band as the screen shows it.
class Desktop : public XTestKeyboard
{
public:
    // The columns of the band that hold a white pixel (cap labels are white), as a signature of what is shown.
    std::vector<int> brightColumns()
    {
        std::vector<int> columns;
        xcb_get_image_reply_t *image = xcb_get_image_reply(
            connection(),
            xcb_get_image(connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, root(), BandX, BandY, BandW, BandH, ~0u), nullptr);
        if (!image)
            return columns;
        const uint8_t *data = xcb_get_image_data(image);
        const int stride = xcb_get_image_data_length(image) / BandH;
        std::vector<bool> bright(BandW, false);
        for (int y = 0; y < BandH; ++y) {
            const uint8_t *row = data + y * stride;
            for (int x = 0; x < BandW; ++x) {
                const uint8_t *p = row + x * 4; // BGRX at depth 24
                if (p[0] > 200 && p[1] > 200 && p[2] > 200)
                    bright[x] = true;
            }
        }
        free(image);
        for (int x = 0; x < BandW; ++x) {
            if (bright[x])
                columns.push_back(x);
        }
        return columns;
    }
};

// Milliseconds from a tap of `key` until the keystroke band shows something other than `shown`; -1 when it does not
// within 30 s.
double tapToCap(Desktop &desktop, xcb_keycode_t key)
{
    const std::vector<int> shown = desktop.brightColumns();
    QElapsedTimer timer;
    timer.start();
    desktop.tap(key);
    while (timer.elapsed() < 30000) {
        const std::vector<int> now = desktop.brightColumns();
        if (!now.empty() && now != shown)
            return timer.nsecsElapsed() / 1e6;
    }
    return -1;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    const double perSecond = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 500.0;

    Desktop desktop;
    if (!desktop.ok()) {
        std::fprintf(stderr, "hotkeystorm: no X display; run inside scripts/virtual-desktop.sh\n");
        return 2;
    }
    const QString program = qEnvironmentVariable(
        "QUORVEL_BIN", QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../quorvel")));

    QTemporaryDir home;
    const QString config = home.filePath(QStringLiteral("config/OndrelStudio"));
    QDir().mkpath(config);
    QFile settings(config + QStringLiteral("/Quorvel.conf"));
    if (!settings.open(QIODevice::WriteOnly))
        return 2;
    settings.write("[%general]\nfirstRunDone=true\n[keystrokes]\nenabled=true\nshowAlphaNumeric=true\n"
                   "fadeMs=4000\nposition=1\n");
    settings.close();

    QProcessEnvironment env = homeEnvironment(home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess quorvel;
    quorvel.setProcessEnvironment(env);
    quorvel.setProgram(program);
    quorvel.start();
    const QString log = programLog(home.path());
    if (!quorvel.waitForStarted(10000) || !waitForLogLine(log, "Quorvel started.", 30000)) {
        std::fprintf(stderr, "hotkeystorm: %s did not start\n", qPrintable(program));
        return 2;
    }
    const xcb_keycode_t keys[2] = { desktop.keycode(XK_m), desktop.keycode(XK_i) };
    const xcb_keycode_t alt = desktop.keycode(XK_Alt_L);
    const xcb_keycode_t digits[2] = { desktop.keycode(XK_1), desktop.keycode(XK_2) };

    // Warm-up, and the start-up heap handed back, before anything is measured.
    tapToCap(desktop, keys[1]);
    QThread::msleep(5000);
    const double idle = tapToCap(desktop, keys[0]);
    const double before = residentMiB(quorvel.processId(), 0);

    const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<double> interval(1.0 / perSecond);
    for (int n = 0; n < count; ++n) {
        desktop.chord({ alt, digits[n % 2] });
        std::this_thread::sleep_until(
            start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval * double(n + 1)));
    }
    desktop.sync();
    const double stormSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double atEnd = residentMiB(quorvel.processId(), 0);
    const double afterStorm = tapToCap(desktop, keys[1]);
    QThread::msleep(3000);
    const double later = residentMiB(quorvel.processId(), 0);

    quorvel.terminate();
    quorvel.waitForFinished(10000);
    std::printf("hotkeystorm: %d hotkeys sent in %.1f s\n", count, stormSeconds);
    std::printf("hotkeystorm: key to cap after the storm's end %8.1f ms   peer: on the idle program %6.1f ms\n",
                afterStorm, idle);
    std::printf("hotkeystorm: resident memory before %.1f MiB, at the storm's end %.1f MiB, 3 s later %.1f MiB\n",
                before, atEnd, later);
    return afterStorm < 0 || idle < 0 ? 1 : 0;
}
