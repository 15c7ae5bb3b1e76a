#pragma once

#include "platform/screenframeproducer.h"

#include <QSize>
#include <QString>

#include <memory>

class QImage;

class VideoSink;
struct WindowsRecorderPrivate;

// Writes one recording as H.264 in MP4: chooses bitrate, profile and key-frame spacing from the frame size,
// the frame rate and the quality preset (0 "Small file", 1 "Balanced", 2 "High quality"), stamps the frames
// with strictly rising times and hands them to the encoder. Used from one thread.
class WindowsRecorder
{
public:
    // Without a sink the platform's H.264 encoder is used.
    explicit WindowsRecorder(std::unique_ptr<VideoSink> sink = nullptr);
    ~WindowsRecorder();
    WindowsRecorder(const WindowsRecorder &) = delete;
    WindowsRecorder &operator=(const WindowsRecorder &) = delete;

    bool start(const QString &outputPath, const QSize &frameSize, int fps, int quality);
    // Memory input: frames come as images or 32-bit pixel rows; the frame size is aligned to 16.
    bool startWithoutDevice(const QString &outputPath, const QSize &frameSize, int fps, int quality);
    bool writeImage(const QImage &image, qint64 timestampMs);
    bool writeBgraFrame(const uchar *bits, int bytesPerLine, const QSize &size, qint64 timestampMs);
    bool writeD3DFrame(const ScreenFramePtr &texture, const QSize &size, qint64 timestampMs);
    bool finalize();
    QString lastError() const { return m_lastError; }

    // What start() chose; for the statistics and tests.
    QSize frameSize() const;
    int bitrate() const;
    int profile() const;
    int keyframeSpacing() const;
    int qualityPreset() const;
    // Frames written as repeats of the previous one because the encoder was behind.
    quint64 catchUpRepeats() const;

private:
    bool open(const QString &outputPath, const QSize &frameSize, int fps, int quality, bool frameInput);
    bool fail(const QString &error);

    std::unique_ptr<WindowsRecorderPrivate> d;
    QString m_lastError;
};

// Average bitrate in bits per second for a frame size, frame rate and quality preset.
int recordingBitrate(const QSize &frameSize, int fps, int quality);
