// Time from a key press to its key cap on screen: starts the real program on the current X display (the virtual
// desktop), presses keys through XTEST and grabs the keystroke band of the control display from the root window
// until the new cap shows. Alternating two letters of different widths tells each press's cap from the last.
// The peer figure is a grab of the same band alone: the floor under every measurement.
// Run inside scripts/virtual-desktop.sh: bench/keystrokes [presses=50] [runs=3]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The band px(120) above the bottom of the left 1920x1080 display, where the centred caps are drawn.
constexpr int BandX = 560;
constexpr int BandY = 1080 - 120 - 90;
constexpr int BandW = 800;
constexpr int BandH = 90;

struct Figures {
    double median = 0;
    double worst = 0;
};

Figures figures(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return { ms[ms.size() / 2], ms.back() };
}

class Desktop
{
public:
    Desktop()
    {
        m_c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_symbols = xcb_key_symbols_alloc(m_c);
    }
    ~Desktop()
    {
        if (m_symbols)
            xcb_key_symbols_free(m_symbols);
        xcb_disconnect(m_c);
    }
    bool ok() const { return m_symbols != nullptr; }

    xcb_keycode_t keycode(xcb_keysym_t sym) const
    {
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(m_symbols, sym);
        const xcb_keycode_t code = codes ? codes[0] : 0;
        free(codes);
        return code;
    }

    void tap(xcb_keycode_t code)
    {
        xcb_test_fake_input(m_c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        xcb_flush(m_c);
    }

    // The columns of the band that hold a white pixel (cap labels are white), as a signature of what is shown.
    std::vector<int> brightColumns()
    {
        std::vector<int> columns;
        xcb_get_image_reply_t *image = xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, BandX, BandY, BandW, BandH, ~0u), nullptr);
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

private:
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_key_symbols_t *m_symbols = nullptr;
};

bool waitForLogLine(const QString &path, const QByteArray &line, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(line))
            return true;
        QThread::msleep(50);
    }
    return false;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(2, std::atoi(argv[1])) : 50;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    Desktop desktop;
    if (!desktop.ok()) {
        std::fprintf(stderr, "keystrokes: no X display; run inside scripts/virtual-desktop.sh\n");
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

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QDir().mkpath(home.filePath(QStringLiteral("runtime")));
    QProcess quorvel;
    quorvel.setProcessEnvironment(env);
    quorvel.setProgram(program);
    quorvel.start();
    const QString log = home.filePath(QStringLiteral("data/OndrelStudio/Quorvel/quorvel.log"));
    if (!quorvel.waitForStarted(10000) || !waitForLogLine(log, "Quorvel started.", 30000)) {
        std::fprintf(stderr, "keystrokes: %s did not start\n", qPrintable(program));
        return 2;
    }
    const xcb_keycode_t keys[2] = { desktop.keycode(XK_m), desktop.keycode(XK_i) };
    // Warm-up: the windows' first frames and the first cap are not what is measured.
    QElapsedTimer warmUp;
    warmUp.start();
    desktop.tap(keys[1]);
    while (desktop.brightColumns().empty() && warmUp.elapsed() < 20000)
        QThread::msleep(20);
    std::vector<double> medians, worsts, grabMedians;
    int missed = 0;
    for (int run = 0; run < runs; ++run) {
        std::vector<double> latencies, grabs;
        std::vector<int> shown = desktop.brightColumns();
        for (int i = 0; i < presses; ++i) {
            QElapsedTimer timer;
            timer.start();
            desktop.tap(keys[i % 2]);
            std::vector<int> now;
            bool seen = false;
            while (timer.elapsed() < 2000) {
                now = desktop.brightColumns();
                if (!now.empty() && now != shown) {
                    seen = true;
                    break;
                }
            }
            if (!seen) {
                ++missed;
                continue;
            }
            latencies.push_back(timer.nsecsElapsed() / 1e6);
            shown = now;
            QElapsedTimer grab;
            grab.start();
            desktop.brightColumns();
            grabs.push_back(grab.nsecsElapsed() / 1e6);
        }
        if (latencies.empty())
            break;
        const Figures f = figures(latencies);
        medians.push_back(f.median);
        worsts.push_back(f.worst);
        grabMedians.push_back(figures(grabs).median);
        std::printf("keystrokes: run %d: press to cap median %.1f ms, worst %.1f ms; band grab alone median %.2f ms\n",
                    run + 1, f.median, f.worst, grabMedians.back());
    }
    quorvel.terminate();
    quorvel.waitForFinished(10000);
    if (medians.empty()) {
        std::fprintf(stderr, "keystrokes: no cap was ever seen\n");
        return 1;
    }
    auto row = [](const char *name, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        std::printf("keystrokes: %-22s min %7.1f  median %7.1f  max %7.1f ms\n", name, v.front(), v[v.size() / 2],
                    v.back());
    };
    std::printf("keystrokes: %d runs of %d presses (%d missed)\n", runs, presses, missed);
    row("press to cap, median", medians);
    row("press to cap, worst", worsts);
    row("peer: band grab alone", grabMedians);
    return missed == 0 ? 0 : 1;
}
