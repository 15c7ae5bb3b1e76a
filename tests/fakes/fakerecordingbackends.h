#pragma once

#include "platform/recordingbackends.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Scripted stand-ins for the recording's platform pieces. The test keeps the control objects; the backends the
// recording creates (on whatever thread) all act on them.

// A screen whose frames the test hands over one by one, or which delivers frames by itself every few ms.
struct FakeScreen {
    std::mutex mutex;
    bool supported = true;
    QString unsupportedError = QStringLiteral("Screen capture is not available on the \"fake\" platform.");
    QString startError; // non-empty: start fails with it
    QList<ScreenMonitor> monitors { { 1, QRect(0, 0, 640, 360) } };
    QSize frameSizeOverride; // when valid, frames have this size instead of the monitor's
    int autoIntervalMs = 0; // > 0: a thread delivers frames by itself
    bool stalled = false; // the automatic thread delivers nothing while set
    bool keepsHeldFramesIntact = false; // frames may go to the encoder as they are, as the X11 grabber's do
    int requests = 0; // requestFrame() calls
    int monitorQueries = 0; // monitors() calls
    int starts = 0;
    int stops = 0;
    quint8 nextShade = 1;
    ScreenMonitor running;
    ScreenFrameProducer::FrameHandler handler;

    // Calls the handler with a new frame of the running monitor filled with one shade; false when nothing runs.
    bool deliver(quint8 shade = 0);
    bool isRunning();
    // Calls the handler with a frame the test made.
    bool deliverFrame(const ScreenFramePtr &frame);
    static quint8 shadeOf(const ScreenFramePtr &frame) { return frame && frame->bits ? frame->bits[0] : 0; }
};

struct FakeSink {
    std::mutex mutex;
    QString beginError;
    int failWriteAt = -1; // index of the first write that fails (and every later one)
    QString writeError = QStringLiteral(
        "av_interleaved_write_frame failed: AVERROR 0xffffffe4: No space left on device");
    QString finishError;
    QStringList rejectedOptions; // "*" rejects every option
    int holdFrames = 0; // keep this many of the latest frames, as an encoder that still needs them
    int writeDelayMs = 0; // a slow encoder: each write takes this long
    std::atomic<bool> behind { false }; // the encoder is behind: readyForNewFrame() is false
    std::atomic<bool> finishBlocked { false }; // finish() waits while set
    std::function<void()> onBegin; // runs inside begin(), e.g. to move a fake clock as a slow encoder start does

    VideoSinkSettings settings;
    QStringList appliedOptions;
    QList<qint64> times;
    QList<quint8> shades;
    QList<bool> repeats; // per frame: it stood for the previous one
    std::vector<ScreenFramePtr> held;
    int begins = 0;
    int finishes = 0;

    // For tests that read while a recording thread writes.
    int frameCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return times.size();
    }
    int finishCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return finishes;
    }
};

struct FakePointer {
    std::mutex mutex;
    bool available = true;
    QPoint position { 100, 50 };
    int buttons = 0;
};

// A clock the test moves by hand.
struct FakeClock {
    std::atomic<qint64> nowMs { 1000 };
};

struct FakeRecordingBackends {
    std::shared_ptr<FakeScreen> screen = std::make_shared<FakeScreen>();
    std::shared_ptr<FakeSink> sink = std::make_shared<FakeSink>();
    std::shared_ptr<FakePointer> pointer = std::make_shared<FakePointer>();
    std::shared_ptr<FakeClock> clock; // null: the real clock

    RecordingBackends backends() const;
};
