#include "fakerecordingbackends.h"

#include <QFile>
#include <QThread>

#include <chrono>
#include <cstring>

namespace {

QByteArray box(const char *type, const QByteArray &payload)
{
    const quint32 size = quint32(8 + payload.size());
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((size >> shift) & 0xff));
    return bytes + QByteArray(type, 4) + payload;
}

class FakeFrameProducer : public ScreenFrameProducer
{
public:
    explicit FakeFrameProducer(std::shared_ptr<FakeScreen> screen)
        : m_screen(std::move(screen))
    {
    }
    ~FakeFrameProducer() override { stop(); }

    bool isSupported(QString *error) override
    {
        std::lock_guard<std::mutex> lock(m_screen->mutex);
        if (!m_screen->supported && error)
            *error = m_screen->unsupportedError;
        return m_screen->supported;
    }
    QList<ScreenMonitor> monitors() override
    {
        std::lock_guard<std::mutex> lock(m_screen->mutex);
        ++m_screen->monitorQueries;
        return m_screen->monitors;
    }
    bool start(const ScreenMonitor &monitor, FrameHandler handler, QString *error) override
    {
        int interval = 0;
        {
            std::lock_guard<std::mutex> lock(m_screen->mutex);
            if (!m_screen->startError.isEmpty()) {
                if (error)
                    *error = m_screen->startError;
                return false;
            }
            ++m_screen->starts;
            m_screen->running = monitor;
            m_screen->handler = std::move(handler);
            interval = m_screen->autoIntervalMs;
        }
        if (interval > 0) {
            m_run = true;
            m_thread = std::thread([this, interval] {
                while (m_run) {
                    bool stalled = false;
                    {
                        std::lock_guard<std::mutex> lock(m_screen->mutex);
                        stalled = m_screen->stalled;
                    }
                    if (!stalled)
                        m_screen->deliver();
                    std::this_thread::sleep_for(std::chrono::milliseconds(interval));
                }
            });
        }
        m_started = true;
        return true;
    }
    void requestFrame() override
    {
        std::lock_guard<std::mutex> lock(m_screen->mutex);
        ++m_screen->requests;
    }
    bool keepsHeldFramesIntact() const override
    {
        std::lock_guard<std::mutex> lock(m_screen->mutex);
        return m_screen->keepsHeldFramesIntact;
    }
    void stop() override
    {
        m_run = false;
        if (m_thread.joinable())
            m_thread.join();
        if (!m_started)
            return;
        m_started = false;
        std::lock_guard<std::mutex> lock(m_screen->mutex);
        ++m_screen->stops;
        m_screen->handler = nullptr;
        m_screen->running = ScreenMonitor();
    }

private:
    std::shared_ptr<FakeScreen> m_screen;
    std::atomic<bool> m_run { false };
    std::thread m_thread;
    bool m_started = false;
};

class FakeVideoSink : public VideoSink
{
public:
    explicit FakeVideoSink(std::shared_ptr<FakeSink> sink)
        : m_sink(std::move(sink))
    {
    }
    bool setOption(const QString &label, int, QString *error) override
    {
        std::lock_guard<std::mutex> lock(m_sink->mutex);
        if (m_sink->rejectedOptions.contains(label) || m_sink->rejectedOptions.contains(QStringLiteral("*"))) {
            if (error)
                *error = QStringLiteral("rejected");
            return false;
        }
        m_sink->appliedOptions.append(label);
        return true;
    }
    bool begin(const VideoSinkSettings &settings, QString *error) override
    {
        if (m_sink->onBegin)
            m_sink->onBegin();
        std::lock_guard<std::mutex> lock(m_sink->mutex);
        ++m_sink->begins;
        m_sink->settings = settings;
        if (!m_sink->beginError.isEmpty()) {
            if (error)
                *error = m_sink->beginError;
            return false;
        }
        m_file.setFileName(settings.path);
        m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Shaped as a fragmented MP4: a header, then one fragment per frame, so a file without a frame holds no
        // fragment.
        m_file.write(box("ftyp", "fake-mp4") + box("moov", QByteArray()));
        m_file.flush();
        m_begun = true;
        return true;
    }
    bool writeFrame(const ScreenFramePtr &frame, qint64 time100ns, qint64, QString *error) override
    {
        if (m_sink->writeDelayMs > 0)
            QThread::msleep(ulong(m_sink->writeDelayMs));
        std::lock_guard<std::mutex> lock(m_sink->mutex);
        const int index = m_sink->times.size();
        m_sink->times.append(time100ns);
        m_sink->shades.append(FakeScreen::shadeOf(frame));
        m_sink->repeats.append(frame && frame->repeatsPrevious);
        if (m_sink->failWriteAt >= 0 && index >= m_sink->failWriteAt) {
            if (error)
                *error = m_sink->writeError;
            return false;
        }
        if (m_sink->holdFrames > 0) {
            m_sink->held.push_back(frame);
            while (int(m_sink->held.size()) > m_sink->holdFrames)
                m_sink->held.erase(m_sink->held.begin());
        }
        m_file.write(box("moof", QByteArray()) + box("mdat", "frame"));
        return true;
    }
    bool finish(QString *error) override
    {
        while (m_sink->finishBlocked)
            QThread::msleep(10);
        std::lock_guard<std::mutex> lock(m_sink->mutex);
        ++m_sink->finishes;
        m_sink->held.clear();
        m_file.close();
        if (!m_sink->finishError.isEmpty()) {
            if (error)
                *error = m_sink->finishError;
            return false;
        }
        return true;
    }
    bool statistics(VideoSinkStatistics *out) const override
    {
        std::lock_guard<std::mutex> lock(m_sink->mutex);
        out->framesReceived = quint64(m_sink->times.size());
        return m_begun;
    }
    bool readyForNewFrame() const override { return !m_sink->behind; }

private:
    std::shared_ptr<FakeSink> m_sink;
    QFile m_file;
    bool m_begun = false;
};

class FakePointerSource : public PointerSource
{
public:
    explicit FakePointerSource(std::shared_ptr<FakePointer> pointer)
        : m_pointer(std::move(pointer))
    {
    }
    bool query(QPoint *position, int *buttons) override
    {
        std::lock_guard<std::mutex> lock(m_pointer->mutex);
        *buttons = m_pointer->buttons;
        if (!m_pointer->available)
            return false;
        *position = m_pointer->position;
        return true;
    }

private:
    std::shared_ptr<FakePointer> m_pointer;
};

}

bool FakeScreen::deliver(quint8 shade)
{
    ScreenFrameProducer::FrameHandler currentHandler;
    QSize size;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!handler)
            return false;
        currentHandler = handler;
        size = frameSizeOverride.isValid() ? frameSizeOverride : running.rect.size();
        if (shade == 0) {
            shade = nextShade;
            nextShade = nextShade == 255 ? 1 : quint8(nextShade + 1);
        }
    }
    ScreenFramePtr frame = ScreenFrameBuffer::allocate(size);
    std::memset(frame->bits, shade, frame->storage.size());
    currentHandler(frame);
    return true;
}

bool FakeScreen::deliverFrame(const ScreenFramePtr &frame)
{
    ScreenFrameProducer::FrameHandler currentHandler;
    {
        std::lock_guard<std::mutex> lock(mutex);
        currentHandler = handler;
    }
    if (!currentHandler)
        return false;
    currentHandler(frame);
    return true;
}

bool FakeScreen::isRunning()
{
    std::lock_guard<std::mutex> lock(mutex);
    return bool(handler);
}

RecordingBackends FakeRecordingBackends::backends() const
{
    RecordingBackends result;
    const auto screenControl = screen;
    const auto sinkControl = sink;
    const auto pointerControl = pointer;
    result.frameProducer = [screenControl] { return std::make_unique<FakeFrameProducer>(screenControl); };
    result.videoSink = [sinkControl] { return std::make_unique<FakeVideoSink>(sinkControl); };
    result.pointer = [pointerControl] { return std::make_unique<FakePointerSource>(pointerControl); };
    if (clock) {
        const auto clockControl = clock;
        result.clockMs = [clockControl] { return clockControl->nowMs.load(); };
    }
    return result;
}
