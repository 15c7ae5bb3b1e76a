#pragma once

#include <QSet>
#include <QObject>

class QQuickWindow;

// Keeps every Qt Quick window to at most one frame per refresh of its screen. Where the swap waits for the
// display (a graphics driver with vsync) frames are paced already and this never waits. Where it returns at once
// (software OpenGL, a virtual X server) a running animation, the spotlight following the pointer for one, would
// render as fast as the machine allows: after such a swap the thread that swapped waits out the rest of the
// refresh interval, as a waiting swap would have.
class FramePacer : public QObject
{
    Q_OBJECT
public:
    explicit FramePacer(QObject *parent = nullptr);

    // A pacer parented to the application, following every Qt Quick window from its first exposure.
    static void install();
    // How long a swap that came `sinceLastSwapNs` after the window's previous one waits before the next frame may
    // begin, for a screen refreshing `refreshHz` times a second (an unknown or implausible rate counts as 60).
    static qint64 waitAfterSwapNs(qint64 sinceLastSwapNs, qreal refreshHz);
    // Starts pacing every Qt Quick window that exists now and is not paced yet.
    void followWindows();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSet<QQuickWindow *> m_followed;
};
