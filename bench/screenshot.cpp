// Screenshot speed as a user meets it, first: from the screenshot hotkey (through XTEST, to the running program
// past its first run) to the PNG file in the folder, the controller's fixed 120 ms wait included, beside scrot
// started for the same screen (process start to file). Goal: at most scrot's time plus the 120 ms wait.
// Then the saving alone per format (the grab, encoding and writing of a 1920x1080 desktop-like screen, without
// the wait, during which the program readies the grab, and without a process start), beside scrot, whose times do
// include its process start.
// Run on an X display, for example:  taskset -c 0,1 scripts/virtual-desktop.sh build/bench/screenshot [rounds]
#include "benchprocess.h"
#include "benchxtest.h"
#include "capturemanager.h"
#include "platform/screengrab.h"
#include "settingsmanager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// A desktop as presenters have one: wallpaper, a panel, a browser-like window with text and a terminal.
class DesktopWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r(QPoint(), size());
        QLinearGradient wallpaper(r.topLeft(), r.bottomRight());
        wallpaper.setColorAt(0, QColor(32, 58, 96));
        wallpaper.setColorAt(1, QColor(110, 60, 120));
        p.fillRect(r, wallpaper);
        p.fillRect(QRect(0, 0, r.width(), 32), QColor(30, 30, 34));
        p.setPen(Qt::white);
        p.drawText(QRect(12, 0, 400, 32), Qt::AlignVCenter, QStringLiteral("Activities    Files    Browser"));
        p.drawText(QRect(r.width() - 200, 0, 188, 32), Qt::AlignVCenter | Qt::AlignRight, QStringLiteral("Wed 10:42"));

        const QRect browser(120, 80, 1180, 820);
        p.fillRect(browser.translated(6, 6), QColor(0, 0, 0, 60));
        p.fillRect(browser, QColor(250, 250, 250));
        p.fillRect(QRect(browser.topLeft(), QSize(browser.width(), 40)), QColor(222, 224, 228));
        p.setPen(QColor(40, 40, 40));
        QFont body = p.font();
        body.setPixelSize(15);
        p.setFont(body);
        for (int line = 0; line < 34; ++line) {
            const int y = browser.top() + 70 + line * 22;
            if (line % 9 == 0) {
                p.fillRect(QRect(browser.left() + 40, y, 320, 18), QColor(60, 110, 200));
                continue;
            }
            p.drawText(QPoint(browser.left() + 40, y + 14),
                       QStringLiteral("Quarterly review %1: revenue grew in every region, with the strongest "
                                      "quarter in the north; see figure %2 for details.")
                           .arg(line)
                           .arg(line * 7 % 13));
        }
        for (int bar = 0; bar < 8; ++bar)
            p.fillRect(QRect(browser.right() - 300 + bar * 30, browser.bottom() - 60 - bar * 25, 22, 40 + bar * 25),
                       QColor::fromHsv(bar * 40, 160, 220));

        const QRect terminal(1340, 420, 540, 600);
        p.fillRect(terminal, QColor(24, 26, 30));
        QFont mono(QStringLiteral("DejaVu Sans Mono"));
        mono.setPixelSize(13);
        p.setFont(mono);
        p.setPen(QColor(160, 220, 160));
        for (int line = 0; line < 36; ++line)
            p.drawText(QPoint(terminal.left() + 10, terminal.top() + 20 + line * 16),
                       QStringLiteral("$ make -j8 target_%1  [%2%]  ok").arg(line * 37 % 101).arg(line * 3));
        for (int icon = 0; icon < 6; ++icon)
            p.fillRect(QRect(1500 + icon * 64, 120, 48, 48), QColor::fromHsv(icon * 55, 200, 230));
    }
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

// Milliseconds of each run of scrot writing the screen's area to the file; empty when scrot is missing.
QList<double> timeScrot(const QRect &area, const QString &file, const QStringList &extra, int rounds)
{
    QList<double> times;
    const QString scrot = QStandardPaths::findExecutable(QStringLiteral("scrot"));
    if (scrot.isEmpty())
        return times;
    for (int i = 0; i < rounds; ++i) {
        QFile::remove(file);
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(
            scrot,
            QStringList {
                QStringLiteral("-o"), QStringLiteral("-a"),
                QStringLiteral("%1,%2,%3,%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()) }
                + extra + QStringList { file });
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return {};
        times << timer.nsecsElapsed() / 1e6;
    }
    return times;
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

Spread spread(QList<double> values);

Spread spreadOrNone(const QList<double> &values)
{
    return values.isEmpty() ? Spread {} : spread(values);
}

Spread spread(QList<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return {};
    const qsizetype n = values.size();
    const double median = n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
    return { values.first(), median, values.last() };
}

// As a user sees it: the real program runs with its own home, the screenshot hotkey goes in through XTEST (as a
// keyboard would), and the time runs from the key press until the new file is in the folder. Empty on failure.
QList<double> timeHotkeyToFile(int rounds, QString *error)
{
    QList<double> times;
    const QString program = qEnvironmentVariable(
        "QUORVEL_BIN", QCoreApplication::applicationDirPath() + QStringLiteral("/../quorvel"));
    // Ctrl+Shift+S pressed and released through XTEST on a connection of the bench's own, as a keyboard would: the
    // time a user sees starts at the key, not at the start of a helper program that would press it.
    XTestKeyboard keyboard;
    const xcb_keycode_t control = keyboard.keycode(XK_Control_L), shift = keyboard.keycode(XK_Shift_L),
                        letterS = keyboard.keycode(XK_s);
    if (!QFileInfo(program).isExecutable() || !keyboard.ok() || !control || !shift || !letterS) {
        *error = QStringLiteral("needs %1 and XTEST").arg(program);
        return times;
    }
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("captures"));
    QDir().mkpath(folder);
    QDir().mkpath(home.filePath(QStringLiteral("config/OndrelStudio")));
    QFile settings(home.filePath(QStringLiteral("config/OndrelStudio/Quorvel.conf")));
    settings.open(QIODevice::WriteOnly);
    settings.write("[%general]\nfirstRunDone=true\n[capture]\nsaveFolder=" + QFile::encodeName(folder)
                   + "\ncopyToClipboard=false\nimageFormat=PNG\n");
    settings.close();
    QProcessEnvironment env = homeEnvironment(home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess quorvel;
    quorvel.setProcessEnvironment(env);
    quorvel.start(program, {});
    const QString log = programLog(home.path());
    // Waited for with the events handled: the desktop window stays drawn meanwhile.
    if (!QTest::qWaitFor([&] { return logContains(log, "Quorvel started."); }, 30000)) {
        *error = QStringLiteral("the program did not start");
        return times;
    }
    // The folder is watched rather than polled: the file counts when its final name appears (it is written under a
    // hidden name and renamed), and the bench takes no CPU from the program while it waits.
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (watch < 0 || inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) < 0) {
        *error = QStringLiteral("cannot watch the capture folder");
        return times;
    }
    const auto waitForCapture = [watch](qint64 deadlineMs, const QElapsedTimer &timer) {
        alignas(inotify_event) char buffer[4096];
        while (timer.elapsed() < deadlineMs) {
            pollfd ready { watch, POLLIN, 0 };
            if (::poll(&ready, 1, int(deadlineMs - timer.elapsed())) <= 0)
                continue;
            const ssize_t length = ::read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && event->name[0] != '.')
                    return true;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return false;
    };
    // One press that is not timed: the windows have drawn and the capture path is warm, as for a user who has
    // had the program running for a while.
    for (int i = 0; i <= rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        keyboard.chord({ control, shift, letterS });
        if (!waitForCapture(20000, timer)) {
            *error = QStringLiteral("no file within 20 s of the hotkey");
            times.clear();
            break;
        }
        if (i > 0)
            times << timer.nsecsElapsed() / 1e6;
        // Each press meets the program at rest, as a presenter's does: the capture toast of the last screenshot
        // (3.3 s with its fades) and the controls coming back have finished drawing.
        QTest::qWait(3500);
    }
    ::close(watch);
    quorvel.terminate();
    if (!quorvel.waitForFinished(10000))
        quorvel.kill();
    return times;
}

}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("OndrelStudio"));
    QCoreApplication::setApplicationName(QStringLiteral("QuorvelScreenshotBench"));
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 10;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "screenshot: needs an X display (platform is %s)\n", qPrintable(app.platformName()));
        return 1;
    }

    QScreen *screen = QGuiApplication::primaryScreen();
    DesktopWindow desktop;
    desktop.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    desktop.setScreen(screen);
    desktop.setGeometry(screen->geometry());
    desktop.show();
    if (!QTest::qWaitForWindowExposed(&desktop)) {
        std::fprintf(stderr, "screenshot: the desktop window was not shown\n");
        return 1;
    }
    // Wait until the desktop is really on the screen (the compositor draws it a little later).
    const QRgb panel = qRgb(30, 30, 34);
    const bool drawn = QTest::qWaitFor(
        [&] { return (screen->grabWindow(0, 5, 5, 1, 1).toImage().pixel(0, 0) | 0xff000000u) == panel; }, 10000);
    if (!drawn) {
        std::fprintf(stderr, "screenshot: the desktop did not reach the screen\n");
        return 1;
    }

    QTemporaryDir dir;
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("OndrelStudio"),
              QStringLiteral("QuorvelScreenshotBench"))
        .clear();
    SettingsManager settings;
    settings.setCaptureSaveFolder(dir.path());
    settings.setCaptureCopyToClipboard(false);
    settings.setCaptureImageQuality(92);
    CaptureManager capture(&settings);

    // The whole road a user waits for, min / median / max, on the same desktop.
    QString error;
    const QList<double> hotkey = timeHotkeyToFile(qMax(3, rounds), &error);
    const QList<double> scrotRuns = timeScrot(screen->geometry(), dir.filePath(QStringLiteral("scrot-user.png")), {},
                                              qMax(3, rounds));
    std::printf("hotkey to PNG file on disk (min / median / max ms, %d rounds)\n", int(qMax(3, rounds)));
    bool hotkeyMet = false;
    if (hotkey.isEmpty()) {
        std::printf("%-34s %s\n", "Quorvel (running, Ctrl+Shift+S)", qPrintable(error));
    } else {
        const Spread a = spread(hotkey);
        const Spread b = spreadOrNone(scrotRuns);
        hotkeyMet = !scrotRuns.isEmpty() && a.median <= b.median + 120.0;
        std::printf("%-34s %8.1f / %8.1f / %8.1f  (from the key press, the 120 ms wait included; goal: at most scrot + "
                    "120 = %.1f ms: "
                    "%s)\n",
                    "Quorvel (running, Ctrl+Shift+S)", a.min, a.median, a.max, b.median + 120.0,
                    scrotRuns.isEmpty() ? "no peer"
                        : hotkeyMet     ? "met"
                                        : "MISSED");
    }
    if (!scrotRuns.isEmpty()) {
        const Spread b = spread(scrotRuns);
        std::printf("%-34s %8.1f / %8.1f / %8.1f  (process start to file)\n", "peer: scrot (started for each shot)",
                    b.min, b.median, b.max);
    }
    std::printf("\n");

    const QSize devicePixels = screen->geometry().size() * screen->devicePixelRatio();
    std::printf("saving alone: %dx%d desktop-like screen, %d rounds each, medians in ms\n", devicePixels.width(),
                devicePixels.height(), rounds);
    std::printf("%-6s %10s %10s %10s %8s  %s\n", "format", "quorvel", "scrot", "ratio", "size KB", "goal");

    // The program's grab, readied during a wait as long as the screenshot's, beside Qt's grab of the same screen.
    ScreenGrabber grabber;
    QList<double> grabTimes;
    QList<double> qtGrabTimes;
    for (int i = 0; i < rounds; ++i) {
        grabber.prepare(screen);
        QTest::qWait(120);
        QElapsedTimer timer;
        timer.start();
        const QImage grab = grabber.grab(screen);
        grabTimes << timer.nsecsElapsed() / 1e6;
        timer.restart();
        const QImage qtGrab = screen->grabWindow(0).toImage();
        qtGrabTimes << timer.nsecsElapsed() / 1e6;
    }
    std::printf("%-6s %10.1f %10s %10s %8s  %s\n", "grab", median(grabTimes), "-", "-", "-",
                "(readied during the 120 ms wait; part of each format)");
    std::printf("%-6s %10.1f %10s %10s %8s  %s\n", "Qt's", median(qtGrabTimes), "-", "-", "-",
                "(QScreen::grabWindow, one after another: warm memory)");

    QStringList formats { QStringLiteral("PNG"), QStringLiteral("JPEG") };
    if (capture.webpSupported())
        formats << QStringLiteral("WebP");
    bool allMet = true;
    for (const QString &format : formats) {
        settings.setCaptureImageFormat(format);
        QList<double> times;
        qint64 size = 0;
        capture.captureScreen(screen); // first grab warms the grab path
        for (int i = 0; i < rounds; ++i) {
            // As the program does: the grab is readied during the wait, which is not timed here.
            capture.prepareGrab(screen);
            QTest::qWait(120);
            QString path;
            QElapsedTimer timer;
            timer.start();
            const bool ok = capture.captureScreen(screen, nullptr, &path);
            times << timer.nsecsElapsed() / 1e6;
            if (!ok) {
                std::fprintf(stderr, "screenshot: capture failed\n");
                return 1;
            }
            size = QFileInfo(path).size();
            QFile::remove(path);
        }
        const double ours = median(times);

        QList<double> scrotTimes;
        if (format == QLatin1String("PNG"))
            scrotTimes = timeScrot(screen->geometry(), dir.filePath(QStringLiteral("scrot.png")), {}, rounds);
        else if (format == QLatin1String("JPEG"))
            scrotTimes = timeScrot(screen->geometry(), dir.filePath(QStringLiteral("scrot.jpg")),
                                   { QStringLiteral("-q"), QStringLiteral("92") }, rounds);
        const double theirs = median(scrotTimes);

        QString goal;
        bool met = true;
        if (format == QLatin1String("PNG")) {
            met = ours <= 150.0 && (scrotTimes.isEmpty() || ours <= theirs);
            goal = QStringLiteral("<= 150 ms and <= scrot: %1").arg(met ? "met" : "MISSED");
        } else if (format == QLatin1String("JPEG")) {
            met = ours <= 40.0;
            goal = QStringLiteral("<= 40 ms: %1").arg(met ? "met" : "MISSED");
        } else {
            goal = QStringLiteral("(no goal)");
        }
        allMet = allMet && met;
        const QString scrotText = scrotTimes.isEmpty() ? QStringLiteral("-") : QString::number(theirs, 'f', 1);
        const QString ratioText = scrotTimes.isEmpty() ? QStringLiteral("-") : QString::number(ours / theirs, 'f', 2);
        std::printf("%-6s %10.1f %10s %10s %8lld  %s\n", qPrintable(format), ours, qPrintable(scrotText),
                    qPrintable(ratioText), static_cast<long long>(size / 1024), qPrintable(goal));
    }
    std::printf("saving alone: no process start and no 120 ms wait for Quorvel; scrot's times include starting it\n");

    return allMet && hotkeyMet ? 0 : 2;
}
