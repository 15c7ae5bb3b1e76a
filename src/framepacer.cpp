#include "framepacer.h"

#include "quickwindowwatch.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QThread>

#include <atomic>
#include <memory>

namespace {
std::atomic<double> frameRateCapHz { 0.0 };

// An unknown or implausible refresh rate counts as 60 Hz.
qreal plausibleRefreshHz(qreal hz)
{
    return hz >= 20.0 && hz <= 500.0 ? hz : 60.0;
}
}

FramePacer::FramePacer(QObject *parent)
    : QObject(parent)
{
    QuickWindowWatch::forEachWindow(this, [this](QQuickWindow *window) { pace(window); });
}

void FramePacer::install()
{
    // Qt holds every requested frame back for 5 ms, to gather the changes that follow; the pacer already keeps a
    // window to one frame per refresh, so the hold only delays what a key press or a click shows. A user's own
    // setting stays in force.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    if (qApp)
        new FramePacer(qApp);
}

qint64 FramePacer::waitAfterSwapNs(qint64 sinceLastSwapNs, qreal refreshHz)
{
    const auto intervalNs = qint64(1e9 / plausibleRefreshHz(refreshHz));
    // A frame after a pause is not held back; a wait is never longer than one interval.
    if (sinceLastSwapNs < 0 || sinceLastSwapNs >= intervalNs)
        return 0;
    return intervalNs - sinceLastSwapNs;
}

void FramePacer::setFrameRateCap(qreal hz)
{
    frameRateCapHz.store(hz > 0 ? hz : 0.0);
}

qreal FramePacer::frameRateCap()
{
    return frameRateCapHz.load();
}

qreal FramePacer::pacedRate(qreal refreshHz, qreal capHz)
{
    refreshHz = plausibleRefreshHz(refreshHz);
    return capHz > 0 && capHz < refreshHz ? capHz : refreshHz;
}

void FramePacer::pace(QQuickWindow *window)
{
    // The swap's own thread waits: the GUI thread with the basic render loop, the window's render thread with the
    // threaded one. The clock is touched only there; the refresh rate is kept up to date from here.
    struct Pace {
        QElapsedTimer lastSwap;
        std::atomic<double> refreshHz { 0.0 };
    };
    auto pace = std::make_shared<Pace>();
    auto screenConnection = std::make_shared<QMetaObject::Connection>();
    auto followScreen = [pace, window, screenConnection] {
        QObject::disconnect(*screenConnection);
        QScreen *screen = window->screen();
        pace->refreshHz.store(screen ? screen->refreshRate() : 0.0);
        if (screen) {
            *screenConnection = connect(screen, &QScreen::refreshRateChanged, window,
                                        [pace](qreal hz) { pace->refreshHz.store(hz); });
        }
    };
    followScreen();
    connect(window, &QWindow::screenChanged, this, followScreen);
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [pace] {
            if (pace->lastSwap.isValid()) {
                const qint64 wait = waitAfterSwapNs(pace->lastSwap.nsecsElapsed(),
                                                    pacedRate(pace->refreshHz.load(), frameRateCapHz.load()));
                if (wait > 0)
                    QThread::usleep(static_cast<unsigned long>(wait / 1000));
            }
            pace->lastSwap.start();
        },
        Qt::DirectConnection);
}
