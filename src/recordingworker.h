#pragma once

#include "platform/recordingbackends.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <memory>

class WindowsRecorder;

// The real-time half of one recording, on a thread of its own: paces frames on the recording clock, writes the
// cursor track beside the video and hands each captured frame to the H.264 writer.
// Ticks follow the frame clock: frame n is due at n / fps seconds of the recording clock, which starts with the
// first frame, so the video's first frame and the cursor track's first record are both at 0 ms, and each record
// carries the time stamp of its frame.
class RecordingWorker : public QObject
{
    Q_OBJECT

public:
    // Empty backends mean the platform's own.
    explicit RecordingWorker(RecordingBackends backends = RecordingBackends(), QObject *parent = nullptr);
    ~RecordingWorker() override;

    quint64 capturedFrames() const { return m_captured; }
    quint64 writtenFrames() const { return m_written; }
    quint64 droppedFrames() const { return m_dropped; }
    // Recording-clock time the frame timer is set for; -1 while it is not running.
    qint64 nextTickMs() const { return m_frameTimer && m_frameTimer->isActive() ? m_nextTickMs : -1; }

public slots:
    void start(const QString &outputPath, const QString &metadataPath, const QString &recordingId,
               const QRect &captureRect, int fps, int quality);
    void pause();
    void resume();
    void stop();
    void captureFrame();

signals:
    void started();
    void startFailed(const QString &error);
    void stopped(bool success, const QString &path, const QString &error);
    void failed(const QString &error);

private:
    void writeCursorSample(qint64 tMs);
    bool handleCapturedFrame(const ScreenFramePtr &texture, const QSize &size, qint64 tMs, QElapsedTimer &stopwatch,
                             QString *writerError);
    void logStats();
    void abandonStart(const QString &error);
    qint64 clockMs() const;
    void restartClock();
    // Arms the frame timer for the next frame time that has no frame yet.
    void scheduleNextTick();
    qint64 frameIndexAt(qint64 tMs) const;
    qint64 frameTimeMs(qint64 index) const;

    RecordingBackends m_backends;
    std::unique_ptr<PointerSource> m_pointer;
    QTimer *m_frameTimer = nullptr;
    std::unique_ptr<WindowsRecorder> m_writer;
    QElapsedTimer m_recordingClock;
    qint64 m_clockOrigin = 0;
    QRect m_captureRect;
    QString m_outputPath;
    QString m_metadataPath;
    QString m_recordingId;
    QFile m_metadataFile;
    int m_fps = 30;
    int m_quality = 1;
    qint64 m_lastFrameIndex = -1;
    quint64 m_captured = 0;
    quint64 m_written = 0;
    quint64 m_dropped = 0;
    qint64 m_captureTimeTotal = 0;
    qint64 m_captureTimeMax = 0;
    qint64 m_writeTimeTotal = 0;
    qint64 m_writeTimeMax = 0;
    qint64 m_tickLateTotal = 0;
    qint64 m_tickLateMax = 0;
    quint64 m_ticks = 0;
    int m_cursorLinesSinceFlush = 0;
    bool m_busy = false;
    qint64 m_nextTickMs = -1;
    bool m_pacing = false; // the frame timer is to keep ticking (started and not paused)
};
