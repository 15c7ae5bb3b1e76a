#pragma once

#include <QObject>

class QQuickWindow;

// Keeps every Qt Quick window to at most one frame per refresh of its screen. Where the swap waits for the
// display (a graphics driver with vsync) frames are paced already and this never waits. Where it returns at once
// (software OpenGL, a virtual X server) a running animation, the spotlight following the pointer for one, would
// render as fast as the machine allows: after a swap that came sooner than one refresh interval after the window's
// last one, the thread that swapped waits out the rest of the interval, as a swap that waits for the display does.
class FramePacer : public QObject
{
    Q_OBJECT
public:
    // Paces every Qt Quick window there is and every later one, until destroyed.
    explicit FramePacer(QObject *parent = nullptr);

    // A pacer parented to the application; a requested frame is no longer held back 5 ms before it is drawn.
    static void install();
    // How long a swap that came `sinceLastSwapNs` after the window's previous one waits, for a screen refreshing
    // `refreshHz` times a second (an unknown or implausible rate counts as 60).
    static qint64 waitAfterSwapNs(qint64 sinceLastSwapNs, qreal refreshHz);
    // While a recording runs every window draws at most as often as the recording takes frames (0: no cap). A
    // frame the recording never sees only costs the X server, the compositor and the recording's own threads time.
    static void setFrameRateCap(qreal hz);
    static qreal frameRateCap();
    // The rate a window is paced to: its screen's refresh, or the cap when that is lower.
    static qreal pacedRate(qreal refreshHz, qreal capHz);

private:
    void pace(QQuickWindow *window);
};
