#pragma once

#include "platform/screenframeproducer.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

class QScreen;

// The screen-frame source of a recording: one capture state per thread, free functions over it.
// Frames arrive on the producer's thread; the owning thread takes them under two mutexes and hands a copy,
// from a pool of eight reusable buffers, to a consumer (the H.264 writer). A producer that never rewrites a held
// buffer has its frames handed over as they are, without the copy.

// The consumer gets a frame of the record size; it may keep the pointer while the encoder still needs it.
using D3DFrameConsumer = std::function<bool(const ScreenFramePtr &texture, const QSize &size)>;
using FrameProducerFactory = std::function<std::unique_ptr<ScreenFrameProducer>()>;

// The capture rectangle of a screen in device pixels: even width and height, at least 2. Null without a screen.
QRect captureRectForScreen(QScreen *screen);
// The same for a logical geometry and device pixel ratio: origin and size both scaled, halves rounded away from 0.
QRect captureRectForGeometry(const QRect &logicalGeometry, double ratio);
// Starts (or keeps) the capture of the monitor nearest to the rectangle on the calling thread.
bool prepareD3DCapture(const QRect &captureRect, QSize *frameSize, QString *error);
// Waits for the next frame and hands it to the consumer exactly once; returns the consumer's result. Once a frame
// was taken, the wait lasts at most waitMs (FrameWaitMs when negative) and then the last frame is handed over again:
// a recording passes the time left until its next frame is due, so a grab that comes late costs that frame time a
// repeat instead of the frame times after it.
bool captureD3DFrame(const QRect &captureRect, const D3DFrameConsumer &consumer, QString *error, int waitMs = -1);
// The read-back path: the pending frame's pixels as they are, without taking the frame (a later call may read it
// again). The consumer gets the bits, the bytes per row and the size.
using FrameReadConsumer = std::function<bool(const uchar *bits, int bytesPerLine, const QSize &size)>;
bool readCaptureFrame(const QRect &captureRect, const FrameReadConsumer &consumer, QString *error);
// A copy of the next frame of the monitor nearest to the rectangle, or a null image.
QImage grabRect(const QRect &captureRect, QString *error);
QImage grabScreen(QScreen *screen, QString *error);
// Tears down the calling thread's capture. Harmless when nothing runs.
void stopCapture();
// Chooses how the calling thread's capture reaches the screen; empty means the platform's own.
void setFrameProducerFactory(FrameProducerFactory factory);

class WgcState
{
public:
    static constexpr int PoolSize = 8;
    static constexpr int FrameWaitMs = 500;
    // The first frame of a capture may take longer on a busy machine; a recording must not fail for that.
    static constexpr int FirstFrameWaitMs = 5000;
    // How often a running capture asks for the monitor layout again. Asking is a round trip to the X server, which on
    // a busy desktop waits behind the compositor's work as long as a grab does: once a frame it cost frame times.
    static constexpr int MonitorCheckMs = 1000;

    struct TextureDesc {
        QSize size;
        int format = 0;
        bool operator==(const TextureDesc &other) const { return size == other.size && format == other.format; }
    };

    struct Counters {
        quint64 received = 0;
        quint64 droppedBeforeWorker = 0;
        quint64 copiedForEncoder = 0;
        quint64 poolAllocations = 0;
        quint64 temporaryAllocations = 0;
        // Frame times that got the last frame again because the grab asked for them had not come within their wait.
        quint64 lateRepeats = 0;
        // From asking the producer for a frame to its arrival: the X server's share of each frame.
        quint64 grabs = 0;
        qint64 grabMsTotal = 0;
        qint64 grabMsMax = 0;
    };

    WgcState() = default;
    ~WgcState();
    WgcState(const WgcState &) = delete;
    WgcState &operator=(const WgcState &) = delete;

    bool init(const ScreenMonitor &monitor, QString *error);
    void reset();
    bool storeFrame(const ScreenFramePtr &frame);
    // waitMs < 0: FrameWaitMs (FirstFrameWaitMs before the first frame, whatever is asked).
    bool waitForFrame(std::unique_lock<std::mutex> &lock, QString *error, int waitMs = -1);
    bool copyD3DFrame(const D3DFrameConsumer &consumer, QString *error, int waitMs = -1);
    ScreenFramePtr acquireEncoderTexture(const TextureDesc &desc);
    bool handOverPendingFrame(std::unique_lock<std::mutex> &lock, const D3DFrameConsumer &consumer);
    void logStats();
    void onFrameArrived(const ScreenFramePtr &frame);
    bool readFrame(const FrameReadConsumer &consumer, QString *error);
    QImage grab(QString *error);
    // Asks the producer for the next frame unless one is on its way already (an extra one would be dropped).
    // Called with frameMutex held.
    void requestFrameLocked();
    // Milliseconds since the producer was last asked for a frame. Called with frameMutex held.
    qint64 requestAgeMs() const;

    // Finds the monitor nearest to the rectangle and makes sure its capture runs.
    bool ensureCapture(const QRect &captureRect, QRect *monitorRect, QString *error);
    ScreenFrameProducer *platform();
    void setProducerFactory(FrameProducerFactory factory);

    Counters counters() const;
    QRect captureRect() const { return m_captureRect; }
    QSize recordFrameSize() const { return m_recordFrameSize; }
    bool isCapturing() const { return m_session; }

    FrameProducerFactory producerFactory;

private:
    std::unique_ptr<ScreenFrameProducer> m_producer; // kept across captures: it is the connection to the screen
    bool m_session = false;
    ScreenFramePtr m_pendingTexture;
    TextureDesc m_pendingDesc;
    ScreenFramePtr m_lastEncoderTexture; // what a tick repeats when no new frame came (a stand-in after a hand-over)
    QRect m_captureRect;
    QSize m_recordFrameSize { -1, -1 };
    struct PoolSlot {
        ScreenFramePtr texture;
        TextureDesc desc;
    };
    std::array<PoolSlot, PoolSize> m_pool;
    quint64 m_monitor = 0;
    mutable std::mutex m_frameMutex;
    std::condition_variable m_frameCv;
    std::mutex m_stateMutex;
    std::condition_variable m_callbacksCv;
    int m_callbacksInFlight = 0;
    int m_nextPoolSlot = 0;
    Counters m_counters;
    quint64 m_repeatedFrames = 0;
    bool m_hadFrame = false; // a frame was taken since the capture started
    bool m_frameRequested = false; // a frame was asked of the producer and has not come yet
    std::chrono::steady_clock::time_point m_requestedAt;
    // The rectangle the running capture was asked for, and when the monitors were last looked at for it.
    QRect m_askedRect;
    std::chrono::steady_clock::time_point m_monitorsCheckedAt;
    bool m_frameReady = false;
    bool m_stopping = false;
};

WgcState &threadWgcState();
