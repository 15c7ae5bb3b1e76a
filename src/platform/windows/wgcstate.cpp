#include "platform/windows/wgcstate.h"

#include "platform/recordingbackends.h"

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

namespace {

int evenAtLeastTwo(int value)
{
    return qMax(2, value) & ~1;
}

// The monitor with the largest overlap; without any overlap, the closest one.
ScreenMonitor monitorForRect(const QList<ScreenMonitor> &monitors, const QRect &rect)
{
    ScreenMonitor best;
    qint64 bestArea = 0;
    for (const ScreenMonitor &monitor : monitors) {
        const QRect overlap = monitor.rect.intersected(rect);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (area > bestArea) {
            bestArea = area;
            best = monitor;
        }
    }
    if (best.id != 0)
        return best;
    double bestDistance = std::numeric_limits<double>::max();
    for (const ScreenMonitor &monitor : monitors) {
        const double dx = qMax(0, qMax(monitor.rect.left() - rect.right(), rect.left() - monitor.rect.right()));
        const double dy = qMax(0, qMax(monitor.rect.top() - rect.bottom(), rect.top() - monitor.rect.bottom()));
        const double distance = std::hypot(dx, dy);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = monitor;
        }
    }
    return best;
}

bool throttledCount(quint64 count)
{
    return count <= 3 || count % 30 == 0;
}

}

QRect captureRectForScreen(QScreen *screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect();
    return captureRectForGeometry(screen->geometry(), screen->devicePixelRatio());
}

QRect captureRectForGeometry(const QRect &geometry, double ratio)
{
    // std::lround rounds halves away from zero.
    const int width = evenAtLeastTwo(int(std::lround(geometry.width() * ratio)));
    const int height = evenAtLeastTwo(int(std::lround(geometry.height() * ratio)));
    const int left = int(std::lround(geometry.x() * ratio));
    const int top = int(std::lround(geometry.y() * ratio));
    return QRect(left, top, width, height);
}

WgcState &threadWgcState()
{
    thread_local WgcState state;
    return state;
}

void setFrameProducerFactory(FrameProducerFactory factory)
{
    threadWgcState().setProducerFactory(std::move(factory));
}

void WgcState::setProducerFactory(FrameProducerFactory factory)
{
    reset();
    m_producer.reset();
    producerFactory = std::move(factory);
}

bool prepareD3DCapture(const QRect &captureRect, QSize *frameSize, QString *error)
{
    if (frameSize)
        *frameSize = QSize(-1, -1);
    WgcState &state = threadWgcState();
    QRect monitorRect;
    if (!state.ensureCapture(captureRect, &monitorRect, error))
        return false;
    if (frameSize)
        *frameSize = state.recordFrameSize().isEmpty() ? monitorRect.size() : state.recordFrameSize();
    return true;
}

namespace {

// The thread's capture, started for the rectangle, or null with the error text filled in.
WgcState *readyCapture(const QRect &captureRect, bool hasConsumer, const char *noConsumerText, QString *error)
{
    if (captureRect.width() < 1 || captureRect.height() < 1) {
        if (error)
            *error = QStringLiteral("No active display found.");
        return nullptr;
    }
    if (!hasConsumer) {
        if (error)
            *error = QString::fromLatin1(noConsumerText);
        return nullptr;
    }
    WgcState &state = threadWgcState();
    return state.ensureCapture(captureRect, nullptr, error) ? &state : nullptr;
}

}

bool captureD3DFrame(const QRect &captureRect, const D3DFrameConsumer &consumer, QString *error, int waitMs)
{
    WgcState *state = readyCapture(captureRect, bool(consumer), "No X11 frame consumer provided.", error);
    return state && state->copyD3DFrame(consumer, error, waitMs);
}

void stopCapture()
{
    threadWgcState().reset();
}

bool readCaptureFrame(const QRect &captureRect, const FrameReadConsumer &consumer, QString *error)
{
    WgcState *state = readyCapture(captureRect, bool(consumer), "No X11 capture frame consumer provided.", error);
    return state && state->readFrame(consumer, error);
}

QImage grabRect(const QRect &captureRect, QString *error)
{
    WgcState &state = threadWgcState();
    if (!state.ensureCapture(captureRect, nullptr, error))
        return QImage();
    return state.grab(error);
}

QImage grabScreen(QScreen *screen, QString *error)
{
    return grabRect(captureRectForScreen(screen), error);
}

bool WgcState::readFrame(const FrameReadConsumer &consumer, QString *error)
{
    std::unique_lock<std::mutex> lock(m_frameMutex);
    if (!waitForFrame(lock, error))
        return false;
    const QSize size(qMin(evenAtLeastTwo(m_captureRect.width()), m_pendingTexture->size.width()),
                     qMin(evenAtLeastTwo(m_captureRect.height()), m_pendingTexture->size.height()));
    return consumer(m_pendingTexture->bits, m_pendingTexture->bytesPerLine, size);
}

QImage WgcState::grab(QString *error)
{
    QImage image;
    const bool ok = readFrame(
        [&](const uchar *bits, int bytesPerLine, const QSize &size) {
            image = QImage(size, QImage::Format_RGB32);
            if (image.isNull())
                return false;
            for (int row = 0; row < size.height(); ++row)
                std::memcpy(image.scanLine(row), bits + size_t(row) * size_t(bytesPerLine), size_t(size.width()) * 4);
            return true;
        },
        error);
    return ok ? image : QImage();
}

WgcState::~WgcState()
{
    // A producer thread must never reach a state that is going away.
    reset();
    m_producer.reset();
}

ScreenFrameProducer *WgcState::platform()
{
    if (!m_producer) {
        const FrameProducerFactory factory = producerFactory ? producerFactory
                                                             : RecordingBackends::forPlatform().frameProducer;
        if (factory)
            m_producer = factory();
    }
    return m_producer.get();
}

bool WgcState::ensureCapture(const QRect &captureRect, QRect *monitorRect, QString *error)
{
    if (captureRect.width() < 1 || captureRect.height() < 1) {
        if (error)
            *error = QStringLiteral("No active display found.");
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (m_session && captureRect == m_askedRect && now - m_monitorsCheckedAt < std::chrono::milliseconds(MonitorCheckMs)) {
        if (monitorRect)
            *monitorRect = m_captureRect;
        return true;
    }
    ScreenFrameProducer *producer = platform();
    const ScreenMonitor monitor = producer ? monitorForRect(producer->monitors(), captureRect) : ScreenMonitor();
    m_monitorsCheckedAt = now;
    m_askedRect = captureRect;
    const QRect base = monitor.id != 0 ? monitor.rect : captureRect;
    const QRect rect(base.left(), base.top(), evenAtLeastTwo(base.width()), evenAtLeastTwo(base.height()));
    if (monitorRect)
        *monitorRect = rect;
    if (m_session && m_captureRect == rect && m_monitor == monitor.id)
        return true;
    return init(monitor, error);
}

bool WgcState::init(const ScreenMonitor &monitor, QString *error)
{
    reset();
    ScreenFrameProducer *producer = platform();
    QString reason;
    if (!producer || !producer->isSupported(&reason)) {
        if (error)
            *error = reason.isEmpty() ? QStringLiteral("X11 screen capture is not available.") : reason;
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_stopping = false;
    }
    m_monitor = monitor.id;
    if (monitor.id == 0) {
        if (error)
            *error = QStringLiteral("Could not find a monitor for the capture area.");
        return false;
    }
    const QSize itemSize = monitor.rect.size();
    m_recordFrameSize = QSize(evenAtLeastTwo(itemSize.width()), evenAtLeastTwo(itemSize.height()));
    const QRect monitorRect(monitor.rect.topLeft(), m_recordFrameSize);
    qInfo() << "X11 capture: starting"
            << "monitorRect" << monitorRect << "itemSize" << itemSize << "recordFrameSize" << m_recordFrameSize
            << "poolSize" << PoolSize;
    m_captureRect = monitorRect;
    if (!producer->start(
            monitor, [this](const ScreenFramePtr &frame) { onFrameArrived(frame); }, &reason)) {
        reset();
        if (error)
            *error = reason;
        return false;
    }
    m_session = true;
    // The first frame is grabbed while the encoder starts.
    std::lock_guard<std::mutex> lock(m_frameMutex);
    requestFrameLocked();
    return true;
}

qint64 WgcState::requestAgeMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_requestedAt)
        .count();
}

void WgcState::requestFrameLocked()
{
    if (m_frameRequested || !m_producer || !m_session)
        return;
    m_frameRequested = true;
    m_requestedAt = std::chrono::steady_clock::now();
    m_producer->requestFrame();
}

void WgcState::onFrameArrived(const ScreenFramePtr &frame)
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_stopping)
            return;
        ++m_callbacksInFlight;
    }
    struct Guard {
        WgcState *state;
        ~Guard()
        {
            {
                std::lock_guard<std::mutex> lock(state->m_stateMutex);
                --state->m_callbacksInFlight;
            }
            state->m_callbacksCv.notify_all();
        }
    } guard { this };

    try {
        if (frame && storeFrame(frame)) {
            {
                std::lock_guard<std::mutex> lock(m_frameMutex);
                m_frameReady = true;
            }
            m_frameCv.notify_all();
        }
    } catch (const std::exception &e) {
        qWarning() << "X11 capture: frame failed:"
                   << QStringLiteral("Frame copy failed: %1").arg(QString::fromUtf8(e.what()));
    }
}

bool WgcState::storeFrame(const ScreenFramePtr &frame)
{
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        if (m_frameReady && m_pendingTexture) {
            ++m_counters.droppedBeforeWorker;
            return true;
        }
    }
    const TextureDesc desc { frame->size, int(frame->format) };
    std::lock_guard<std::mutex> lock(m_frameMutex);
    if (m_frameReady && m_pendingTexture) {
        ++m_counters.droppedBeforeWorker;
        return true;
    }
    m_pendingTexture = frame;
    m_pendingDesc = desc;
    if (m_frameRequested) {
        const qint64 grabMs = requestAgeMs();
        ++m_counters.grabs;
        m_counters.grabMsTotal += grabMs;
        m_counters.grabMsMax = qMax(m_counters.grabMsMax, grabMs);
    }
    m_frameRequested = false;
    ++m_counters.received;
    return true;
}

bool WgcState::waitForFrame(std::unique_lock<std::mutex> &lock, QString *error, int waitMs)
{
    if (!(m_frameReady && m_pendingTexture)) {
        // A grab that has not come for FrameWaitMs is lost (it failed): asked for again.
        if (m_frameRequested && requestAgeMs() >= FrameWaitMs)
            m_frameRequested = false;
        // Normally the frame was asked for when the last one was taken, and is here already.
        requestFrameLocked();
        const int limitMs = !m_hadFrame ? FirstFrameWaitMs : (waitMs < 0 ? FrameWaitMs : qMin(waitMs, FrameWaitMs));
        if (!m_frameCv.wait_for(lock, std::chrono::milliseconds(limitMs),
                                [this] { return m_frameReady && m_pendingTexture; })
            && limitMs >= FrameWaitMs)
            m_frameRequested = false; // lost (a failed grab): the next tick asks again
        // A shorter wait leaves the request standing: the grab is late, not lost, and its frame serves a later tick.
    }
    m_frameReady = false;
    if (!m_pendingTexture) {
        if (error)
            *error = QStringLiteral("X11 capture did not produce a frame.");
        return false;
    }
    return true;
}

bool WgcState::copyD3DFrame(const D3DFrameConsumer &consumer, QString *error, int waitMs)
{
    std::unique_lock<std::mutex> lock(m_frameMutex);
    QString waitError;
    const QSize size = m_recordFrameSize;
    const bool shortWait = waitMs >= 0 && waitMs < FrameWaitMs;
    if (!waitForFrame(lock, &waitError, waitMs)) {
        // A still screen may produce no new frame for a while: the recording goes on with the last one. So does a
        // frame time whose grab is late (a busy X server): its frame comes for a later frame time.
        if (m_lastEncoderTexture && m_lastEncoderTexture->size == size) {
            if (shortWait && m_frameRequested && requestAgeMs() < FrameWaitMs) {
                ++m_counters.lateRepeats;
                const ScreenFramePtr texture = m_lastEncoderTexture;
                lock.unlock();
                return consumer(texture, size);
            }
            ++m_repeatedFrames;
            if (throttledCount(m_repeatedFrames))
                qInfo() << "X11 capture: no new frame within" << FrameWaitMs << "ms; repeating the last frame"
                        << "repeated" << m_repeatedFrames;
            const ScreenFramePtr texture = m_lastEncoderTexture;
            lock.unlock();
            return consumer(texture, size);
        }
        if (error)
            *error = waitError;
        return false;
    }
    if (m_pendingDesc.size.width() < size.width() || m_pendingDesc.size.height() < size.height()) {
        if (error)
            *error = QStringLiteral("X11 frame size %1x%2 is smaller than recorder size %3x%4.")
                         .arg(m_pendingDesc.size.width())
                         .arg(m_pendingDesc.size.height())
                         .arg(size.width())
                         .arg(size.height());
        return false;
    }
    if (m_producer && m_producer->keepsHeldFramesIntact() && m_pendingDesc.size == size)
        return handOverPendingFrame(lock, consumer);
    ScreenFramePtr texture;
    try {
        texture = acquireEncoderTexture(TextureDesc { size, m_pendingDesc.format });
    } catch (const std::bad_alloc &) {
        if (error)
            *error = QStringLiteral("Failed to copy X11 frame: out of memory");
        return false;
    }
    const size_t rowBytes = size_t(size.width()) * 4;
    for (int row = 0; row < size.height(); ++row)
        std::memcpy(texture->bits + size_t(row) * size_t(texture->bytesPerLine),
                    m_pendingTexture->bits + size_t(row) * size_t(m_pendingTexture->bytesPerLine), rowBytes);
    ++m_counters.copiedForEncoder;
    m_pendingTexture.reset();
    m_pendingDesc = TextureDesc();
    m_lastEncoderTexture = texture;
    m_hadFrame = true;
    // The next frame is grabbed now, while the tick encodes this one, so the next tick finds it waiting: one
    // grab per frame, and a busy X server delays no tick.
    requestFrameLocked();
    lock.unlock();
    return consumer(texture, size);
}

// A grab buffer that the producer leaves alone while it is held goes to the encoder as it is: no copy of a whole
// screen per frame and no pool of screen-sized buffers. The frame source keeps no reference to it: the encoder
// holds it until it has converted it, and a repeat on a still screen asks the encoder for what it made of the last
// frame. The next frame is asked for as soon as the encoder has this one, so the next grab goes on while it converts.
bool WgcState::handOverPendingFrame(std::unique_lock<std::mutex> &lock, const D3DFrameConsumer &consumer)
{
    ScreenFramePtr frame = std::move(m_pendingTexture);
    const QSize size = m_recordFrameSize;
    m_pendingTexture.reset();
    m_pendingDesc = TextureDesc();
    ++m_counters.copiedForEncoder;
    m_lastEncoderTexture = ScreenFrameBuffer::repeatOfPrevious(size);
    m_hadFrame = true;
    lock.unlock();
    const bool accepted = consumer(frame, size);
    frame.reset();
    lock.lock();
    requestFrameLocked();
    return accepted;
}

ScreenFramePtr WgcState::acquireEncoderTexture(const TextureDesc &desc)
{
    // A free buffer that is already there is taken before an empty slot is filled: the encoder lets go of each
    // frame soon after it was handed over, so a recording cycles through two or three buffers of the frame size
    // instead of filling all eight (each a whole screen in memory, and a fresh one costs page faults).
    for (int i = 0; i < PoolSize; ++i) {
        const int index = (m_nextPoolSlot + i) % PoolSize;
        PoolSlot &slot = m_pool[size_t(index)];
        // Busy: someone besides the pool (the encoder, or the last-frame copy) still holds the buffer.
        if (slot.texture && slot.desc == desc && slot.texture.use_count() == 1) {
            m_nextPoolSlot = (index + 1) % PoolSize;
            return slot.texture;
        }
    }
    for (int i = 0; i < PoolSize; ++i) {
        const int index = (m_nextPoolSlot + i) % PoolSize;
        PoolSlot &slot = m_pool[size_t(index)];
        if (slot.texture && slot.desc == desc)
            continue; // busy, seen above
        m_nextPoolSlot = (index + 1) % PoolSize;
        slot.texture = ScreenFrameBuffer::allocate(desc.size);
        slot.desc = desc;
        ++m_counters.poolAllocations;
        qInfo() << "X11 capture: allocated encoder frame buffer"
                << "slot" << index << "size" << desc.size << "format" << desc.format;
        return slot.texture;
    }
    ScreenFramePtr texture = ScreenFrameBuffer::allocate(desc.size);
    const quint64 count = ++m_counters.temporaryAllocations;
    if (throttledCount(count))
        qWarning() << "X11 capture: encoder frame pool is busy; allocated a temporary frame buffer"
                   << "temporaryAllocations" << count << "poolSize" << PoolSize;
    return texture;
}

void WgcState::logStats()
{
    const Counters c = m_counters;
    if (c.received == 0 && c.droppedBeforeWorker == 0 && c.copiedForEncoder == 0 && c.poolAllocations == 0
        && c.temporaryAllocations == 0)
        return;
    qInfo() << "X11 capture statistics:"
            << "received" << c.received << "droppedBeforeWorker" << c.droppedBeforeWorker << "copiedForEncoder"
            << c.copiedForEncoder << "poolAllocations" << c.poolAllocations << "temporaryAllocations"
            << c.temporaryAllocations << "poolSize" << PoolSize << "lateRepeats" << c.lateRepeats << "avgGrabMs"
            << c.grabMsTotal / qMax<qint64>(1, qint64(c.grabs)) << "maxGrabMs" << c.grabMsMax;
}

WgcState::Counters WgcState::counters() const
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_counters;
}

void WgcState::reset()
{
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_stopping = true;
    }
    if (m_producer)
        m_producer->stop();
    {
        std::unique_lock<std::mutex> lock(m_stateMutex);
        m_callbacksCv.wait(lock, [this] { return m_callbacksInFlight == 0; });
    }
    logStats();
    std::lock_guard<std::mutex> lock(m_frameMutex);
    m_session = false;
    m_pendingTexture.reset();
    m_pendingDesc = TextureDesc();
    m_lastEncoderTexture.reset();
    for (PoolSlot &slot : m_pool)
        slot = PoolSlot();
    m_captureRect = QRect();
    m_recordFrameSize = QSize(-1, -1);
    m_monitor = 0;
    m_nextPoolSlot = 0;
    m_counters = Counters();
    m_repeatedFrames = 0;
    m_hadFrame = false;
    m_frameRequested = false;
    m_frameReady = false;
}
