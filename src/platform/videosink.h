#pragma once

#include "platform/screenframeproducer.h"

#include <QSize>
#include <QString>

// What the H.264 writer asks of an encoder and container.
struct VideoSinkSettings {
    QString path;
    QSize frameSize;
    int fps = 30;
    int bitrate = 0; // bits per second
    int profile = 77; // H.264 profile number: 77 Main, 100 High
    int keyframeSpacing = 60; // largest distance between key frames, in frames
};

struct VideoSinkStatistics {
    quint64 framesReceived = 0;
    quint64 framesEncoded = 0;
    quint64 packetsWritten = 0;
    quint64 bytesQueued = 0;
    quint64 bytesWritten = 0;
    // Time the writer waited for the encoder to free a frame buffer or a queue place: the encoder falling behind.
    qint64 encoderWaitMsTotal = 0;
    qint64 encoderWaitMsMax = 0;
    // Longest single encoder call.
    qint64 encodeMsMax = 0;
};

// An H.264 encoder writing an MP4 file. Used from one thread. Error texts name the failing step:
// "<step> failed: <reason>".
class VideoSink
{
public:
    virtual ~VideoSink() = default;

    // Encoder options, set before begin(); false with a reason when the encoder has no such option or refuses it.
    virtual bool setOption(const QString &label, int value, QString *error) = 0;
    // Opens the encoder and the file and writes the header.
    virtual bool begin(const VideoSinkSettings &settings, QString *error) = 0;
    // Encodes one frame of settings.frameSize at the time given in 100 ns units.
    virtual bool writeFrame(const ScreenFramePtr &frame, qint64 time100ns, qint64 duration100ns, QString *error) = 0;
    // Drains the encoder and completes the file. Harmless when begin() did not succeed.
    virtual bool finish(QString *error) = 0;
    // False when the sink cannot report statistics.
    virtual bool statistics(VideoSinkStatistics *out) const = 0;
    // False while the encoder is behind: a new picture would have to wait for it. A frame that repeats the previous
    // one may still be taken without waiting.
    virtual bool readyForNewFrame() const { return true; }
};
