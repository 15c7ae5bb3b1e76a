#include "recordingworker.h"

#include "platform/heaptrim.h"
#include "platform/windows/wgcstate.h"
#include "platform/windows/windowsrecorder.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <limits>

namespace {

QString utcNow()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

}

RecordingWorker::RecordingWorker(RecordingBackends backends, QObject *parent)
    : QObject(parent)
    , m_backends(std::move(backends))
{
}

RecordingWorker::~RecordingWorker()
{
    stop();
}

qint64 RecordingWorker::clockMs() const
{
    if (m_backends.clockMs)
        return m_backends.clockMs() - m_clockOrigin;
    return m_recordingClock.elapsed();
}

void RecordingWorker::restartClock()
{
    m_recordingClock.start();
    if (m_backends.clockMs)
        m_clockOrigin = m_backends.clockMs();
}

qint64 RecordingWorker::frameIndexAt(qint64 tMs) const
{
    return qint64(m_fps) * tMs / 1000;
}

// The first whole millisecond of the frame time, so that a tick on time computes exactly that frame's index.
qint64 RecordingWorker::frameTimeMs(qint64 index) const
{
    return (index * 1000 + m_fps - 1) / m_fps;
}

void RecordingWorker::scheduleNextTick()
{
    if (!m_frameTimer || !m_pacing)
        return;
    const qint64 now = clockMs();
    // Late ticks do not catch up in a burst: a frame time already past is taken at once, the ones before it are
    // counted as dropped by that tick.
    const qint64 next = qMax(m_lastFrameIndex + 1, frameIndexAt(now));
    m_nextTickMs = frameTimeMs(next);
    m_frameTimer->start(int(qBound<qint64>(0, m_nextTickMs - now, qint64(std::numeric_limits<int>::max()))));
}

void RecordingWorker::start(const QString &outputPath, const QString &metadataPath, const QString &recordingId,
                            const QRect &captureRect, int fps, int quality)
{
    if (m_writer) {
        emit startFailed(QStringLiteral("Recorder already started."));
        return;
    }
    m_outputPath = outputPath;
    m_metadataPath = metadataPath;
    m_recordingId = recordingId;
    m_captureRect = captureRect;
    m_fps = fps;
    m_quality = quality;
    m_lastFrameIndex = -1;
    m_captured = m_written = m_dropped = 0;
    m_captureTimeTotal = m_captureTimeMax = m_writeTimeTotal = m_writeTimeMax = 0;
    m_tickLateTotal = m_tickLateMax = 0;
    m_ticks = 0;
    m_cursorLinesSinceFlush = 0;
    m_busy = false;
    m_pacing = false;
    restartClock();

    if (!m_metadataPath.isEmpty()) {
        QDir().mkpath(QFileInfo(m_metadataPath).absolutePath());
        m_metadataFile.setFileName(m_metadataPath);
        if (!m_metadataFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            abandonStart(QStringLiteral("Could not create recording metadata file: %1").arg(m_metadataPath));
            return;
        }
        QJsonObject header;
        header.insert(QStringLiteral("coordinateSpace"), QStringLiteral("global-screen"));
        header.insert(QStringLiteral("createdAtUtc"), utcNow());
        header.insert(QStringLiteral("recordingId"), m_recordingId);
        header.insert(QStringLiteral("type"), QStringLiteral("quorvel-recording-metadata"));
        header.insert(QStringLiteral("version"), 1);
        m_metadataFile.write(QJsonDocument(header).toJson(QJsonDocument::Compact));
        m_metadataFile.write("\n");
        m_metadataFile.flush();
    }

    m_writer = std::make_unique<WindowsRecorder>(m_backends.videoSink ? m_backends.videoSink() : nullptr);
    if (m_backends.frameProducer)
        setFrameProducerFactory(m_backends.frameProducer);
    if (!m_pointer)
        m_pointer = m_backends.pointer ? m_backends.pointer() : RecordingBackends::forPlatform().pointer();

    QSize frameSize;
    QString error;
    if (!prepareD3DCapture(m_captureRect, &frameSize, &error)) {
        m_writer.reset();
        if (m_metadataFile.isOpen())
            m_metadataFile.close();
        abandonStart(error);
        return;
    }
    if (!m_writer->start(m_outputPath, frameSize, m_fps, m_quality)) {
        const QString writerError = m_writer->lastError();
        m_writer.reset();
        if (m_metadataFile.isOpen())
            m_metadataFile.close();
        abandonStart(writerError);
        return;
    }
    m_frameTimer = new QTimer(this);
    m_frameTimer->setTimerType(Qt::PreciseTimer);
    m_frameTimer->setSingleShot(true);
    connect(m_frameTimer, &QTimer::timeout, this, &RecordingWorker::captureFrame);
    // The timeline starts with the first frame, not with the encoder's (slow) start: the video's time stamps and
    // the cursor track's times are the same numbers.
    restartClock();
    m_pacing = true;
    scheduleNextTick();
    emit started();
}

// A start that ends in failure leaves no recording active, so a later stop reports nothing.
void RecordingWorker::abandonStart(const QString &error)
{
    m_outputPath.clear();
    m_metadataPath.clear();
    m_recordingId.clear();
    emit startFailed(error);
}

void RecordingWorker::pause()
{
    if (!m_frameTimer)
        return;
    m_pacing = false;
    m_frameTimer->stop();
}

void RecordingWorker::resume()
{
    if (!m_frameTimer)
        return;
    m_pacing = true;
    scheduleNextTick();
}

void RecordingWorker::captureFrame()
{
    if (!m_writer)
        return;
    if (m_busy) {
        ++m_dropped;
        return;
    }
    // The timeline starts with the first frame, however late its tick came: the video starts with its first
    // frame, and the cursor track must say the same times.
    if (m_lastFrameIndex < 0)
        restartClock();
    const qint64 t = clockMs();
    const qint64 index = frameIndexAt(t);
    if (index <= m_lastFrameIndex) {
        // Woken before the next frame time: no frame time is lost, the timer is set for it again.
        scheduleNextTick();
        return;
    }
    if (m_lastFrameIndex >= 0 && index - m_lastFrameIndex > 1)
        m_dropped += quint64(index - m_lastFrameIndex - 1);
    if (m_lastFrameIndex >= 0) {
        // How long after the time its timer was set for the tick ran: what the thread's wake-up cost (a busy
        // machine), beside what the tick before it took.
        const qint64 lateMs = qMax<qint64>(0, t - m_nextTickMs);
        m_tickLateTotal += lateMs;
        m_tickLateMax = qMax(m_tickLateMax, lateMs);
        ++m_ticks;
    }
    m_lastFrameIndex = index;
    m_busy = true;
    QElapsedTimer stopwatch;
    stopwatch.start();

    // A grab that is late gets until the next frame time, less what writing a frame takes on average; then this
    // frame time repeats the last frame and the grab serves the next one, so a slow grab never costs a frame time.
    const qint64 writeMs = m_written > 0 ? m_writeTimeTotal / qint64(m_written) : 0;
    const int waitMs = int(
        qBound<qint64>(1, frameTimeMs(index + 1) - clockMs() - writeMs, qint64(WgcState::FrameWaitMs)));
    QString writerError;
    QString sourceError;
    const bool ok = captureD3DFrame(
        m_captureRect,
        [&](const ScreenFramePtr &texture, const QSize &size) {
            return handleCapturedFrame(texture, size, t, stopwatch, &writerError);
        },
        &sourceError, waitMs);
    // The pointer is asked after the frame went to the writer: a busy X server's answer delays no frame.
    writeCursorSample(t);
    m_busy = false;
    scheduleNextTick();
    if (!ok) {
        QString error = writerError;
        if (error.isEmpty())
            error = sourceError;
        if (error.isEmpty())
            error = QStringLiteral("X11 recording frame capture failed.");
        emit failed(error);
    }
}

bool RecordingWorker::handleCapturedFrame(const ScreenFramePtr &texture, const QSize &size, qint64 tMs,
                                          QElapsedTimer &stopwatch, QString *writerError)
{
    const qint64 captureMs = stopwatch.elapsed();
    m_captureTimeTotal += captureMs;
    m_captureTimeMax = qMax(m_captureTimeMax, captureMs);
    ++m_captured;
    stopwatch.restart();
    if (!m_writer->writeD3DFrame(texture, size, tMs)) {
        *writerError = m_writer->lastError();
        return false;
    }
    const qint64 writeMs = stopwatch.elapsed();
    m_writeTimeTotal += writeMs;
    m_writeTimeMax = qMax(m_writeTimeMax, writeMs);
    ++m_written;
    return true;
}

void RecordingWorker::writeCursorSample(qint64 tMs)
{
    if (!m_metadataFile.isOpen())
        return;
    QPoint position;
    int buttons = 0;
    const bool havePosition = m_pointer && m_pointer->query(&position, &buttons);
    QJsonObject record;
    record.insert(QStringLiteral("buttons"), buttons);
    record.insert(QStringLiteral("recordingId"), m_recordingId);
    if (havePosition) {
        // Measured from the monitor being recorded: with a scale factor the capture rectangle's origin is scaled
        // and no longer the monitor's corner.
        const QRect captured = threadWgcState().captureRect();
        const QPoint origin = captured.isValid() ? captured.topLeft() : m_captureRect.topLeft();
        record.insert(QStringLiteral("relativeX"), position.x() - origin.x());
        record.insert(QStringLiteral("relativeY"), position.y() - origin.y());
    }
    record.insert(QStringLiteral("tMs"), tMs);
    record.insert(QStringLiteral("type"), QStringLiteral("cursor"));
    if (havePosition) {
        record.insert(QStringLiteral("x"), position.x());
        record.insert(QStringLiteral("y"), position.y());
    }
    m_metadataFile.write(QJsonDocument(record).toJson(QJsonDocument::Compact));
    m_metadataFile.write("\n");
    if (++m_cursorLinesSinceFlush >= m_fps) {
        m_metadataFile.flush();
        m_cursorLinesSinceFlush = 0;
    }
}

void RecordingWorker::stop()
{
    m_pacing = false;
    if (m_frameTimer) {
        m_frameTimer->stop();
        m_frameTimer->deleteLater();
        m_frameTimer = nullptr;
    }
    bool success = true;
    QString error;
    const QString outputPath = m_outputPath;
    if (m_writer) {
        success = m_writer->finalize();
        if (!success)
            error = m_writer->lastError();
        m_writer.reset();
    }
    if (m_metadataFile.isOpen()) {
        m_metadataFile.flush();
        m_metadataFile.close();
    }
    if (!outputPath.isEmpty())
        logStats();
    stopCapture();
    // The encoder's and the grab's buffers (tens of MiB for a screen) are free now; the allocator would keep them.
    if (!outputPath.isEmpty())
        HeapTrim::releaseFreePages();
    m_outputPath.clear();
    m_metadataPath.clear();
    m_recordingId.clear();
    if (!outputPath.isEmpty())
        emit stopped(success, success ? outputPath : QString(), error);
}

void RecordingWorker::logStats()
{
    if (m_captured == 0 && m_written == 0 && m_dropped == 0)
        return;
    qInfo() << "RecordingWorker stats:"
            << "captured" << m_captured << "written" << m_written << "dropped" << m_dropped << "avgCaptureMs"
            << m_captureTimeTotal / qMax<qint64>(1, qint64(m_captured)) << "maxCaptureMs" << m_captureTimeMax
            << "avgWriteMs" << m_writeTimeTotal / qMax<qint64>(1, qint64(m_written)) << "maxWriteMs" << m_writeTimeMax
            << "avgTickLateMs" << m_tickLateTotal / qMax<qint64>(1, qint64(m_ticks)) << "maxTickLateMs"
            << m_tickLateMax;
    if (m_dropped > 0)
        qWarning() << "RecordingWorker: dropped" << m_dropped << "of" << m_dropped + m_written
                   << "frame times (the recording thread came too late for them)";
}
