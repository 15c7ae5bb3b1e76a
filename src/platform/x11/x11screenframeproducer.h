#pragma once

#include "platform/screenframeproducer.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct xcb_connection_t;

// Grabs one monitor of the X screen on a thread with its own connection: MIT-SHM into shared-memory buffers, or
// plain GetImage into memory buffers when the server has no SHM. It grabs once per request, so a recording costs
// one grab per frame it takes (the frame source asks for the next one as it takes one). Three buffers: the encoder
// may hold two (one being converted, one waiting) while the next grab goes into the third.
class X11ScreenFrameProducer : public ScreenFrameProducer
{
public:
    // Shared memory is used when the server offers it, unless told not to (tests of the plain path).
    explicit X11ScreenFrameProducer(bool allowSharedMemory = true);
    ~X11ScreenFrameProducer() override;

    bool isSupported(QString *error) override;
    QList<ScreenMonitor> monitors() override;
    bool start(const ScreenMonitor &monitor, FrameHandler handler, QString *error) override;
    void stop() override;
    void requestFrame() override;
    // Grabs go only into buffers nobody else holds.
    bool keepsHeldFramesIntact() const override { return true; }

    bool usesSharedMemory() const { return m_useShm; }

private:
    bool connectQuery(QString *error);
    void run();
    bool grab(const ScreenFramePtr &buffer, quint32 segment);

    xcb_connection_t *m_query = nullptr;
    xcb_connection_t *m_capture = nullptr;
    quint32 m_root = 0;
    ScreenMonitor m_monitor;
    FrameHandler m_handler;
    static constexpr int BufferCount = 3;
    ScreenFramePtr m_buffers[BufferCount];
    quint32 m_segments[BufferCount] = {};
    bool m_allowShm = true;
    bool m_useShm = false;
    std::atomic<bool> m_running { false };
    std::mutex m_requestMutex;
    std::condition_variable m_requestCv;
    bool m_requested = false; // guarded by m_requestMutex
    std::thread m_thread;
    quint64 m_grabFailures = 0;
};
