#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// One captured screen image in memory: 32-bit pixels, blue, green, red, then an unused or alpha byte.
// Frames are shared: whoever holds a pointer keeps the buffer from being reused.
struct ScreenFrameBuffer {
    enum Format { Bgrx32 = 87 }; // the value the capture statistics print as "format"

    QSize size;
    int bytesPerLine = 0;
    Format format = Bgrx32;
    uchar *bits = nullptr;
    std::vector<uchar> storage; // empty when the bits belong to someone else (shared memory of the producer)
    // No pixels: stands for the last frame handed to the same video sink, which repeats what it made of it. Lets
    // the frame source repeat a frame on a still screen without keeping a whole screen image for it.
    bool repeatsPrevious = false;

    static std::shared_ptr<ScreenFrameBuffer> allocate(const QSize &size)
    {
        auto frame = std::make_shared<ScreenFrameBuffer>();
        frame->size = size;
        frame->bytesPerLine = size.width() * 4;
        frame->storage.resize(size_t(frame->bytesPerLine) * size_t(qMax(0, size.height())));
        frame->bits = frame->storage.data();
        return frame;
    }

    static std::shared_ptr<ScreenFrameBuffer> repeatOfPrevious(const QSize &size)
    {
        auto frame = std::make_shared<ScreenFrameBuffer>();
        frame->size = size;
        frame->repeatsPrevious = true;
        return frame;
    }
};
using ScreenFramePtr = std::shared_ptr<ScreenFrameBuffer>;

// A monitor of the desktop in device pixels. An id of 0 names no monitor.
struct ScreenMonitor {
    quint64 id = 0;
    QRect rect;
};

// Delivers images of one monitor from a thread of its own, the way a compositor's capture session does: a small
// pool of buffers, a handler called for every new image. Everything but the handler runs on the owning thread.
// A producer either delivers by itself or grabs one image per request (so it grabs exactly at the rate the
// recording takes frames).
class ScreenFrameProducer
{
public:
    using FrameHandler = std::function<void(const ScreenFramePtr &frame)>;

    virtual ~ScreenFrameProducer() = default;

    // False with a reason when screen capture cannot work here at all.
    virtual bool isSupported(QString *error) = 0;
    // The monitors of the desktop, in the system's order.
    virtual QList<ScreenMonitor> monitors() = 0;
    // Starts delivering images of the monitor to the handler, which runs on the producer's thread.
    virtual bool start(const ScreenMonitor &monitor, FrameHandler handler, QString *error) = 0;
    // Stops delivering; no handler runs after it returns. Harmless when not started.
    virtual void stop() = 0;
    // Asks for one new image soon; requests made before it is delivered count once. Producers that deliver by
    // themselves ignore it. Callable from any thread.
    virtual void requestFrame() { }
    // True when the producer never writes into a buffer again while anyone besides it holds the frame: such a
    // frame may go to the encoder as it is, without a copy.
    virtual bool keepsHeldFramesIntact() const { return false; }
};
