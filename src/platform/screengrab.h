#pragma once

#include <QImage>

#include <memory>

class QScreen;

// Grabs of one screen's whole area as it is shown, in device pixels. A grab can be readied ahead (its memory, and
// the display server's side of it), so that the grab itself is little more than the copy of the pixels: the
// screenshot's wait for the windows to disappear does the rest.
class ScreenGrabber
{
public:
    ScreenGrabber();
    ~ScreenGrabber();
    ScreenGrabber(const ScreenGrabber &) = delete;
    ScreenGrabber &operator=(const ScreenGrabber &) = delete;

    // Readies the next grab of this screen, replacing what an earlier call readied.
    void prepare(QScreen *screen);
    // The screen as it is shown now; null when the grab failed. Takes what prepare() readied for the same area (the
    // picture then owns that memory), else starts from nothing.
    QImage grab(QScreen *screen);
    // A small area of the screen (device pixels from its top-left corner) as the compositing manager last painted
    // it, to tell when it has repainted. Null where no compositing manager paints the screen (nothing then repaints
    // on its own) or the area cannot be read.
    QImage sampleComposited(QScreen *screen, const QRect &area);
    // Whether a window excluded from captures is what shows this area of the screen, no other window lying over it
    // there (a full-screen window kept on top by another program can); true where that cannot be told.
    bool excludedWindowOnTop(QScreen *screen, const QRect &area);

    struct Prepared;

private:
    std::unique_ptr<Prepared> m_prepared;
};
