#include "platform/windows/windowsrecorder.h"

#include "platform/recordingbackends.h"
#include "platform/videosink.h"

#include <QDebug>
#include <QImage>

#include <cstring>
#include <new>

struct WindowsRecorderPrivate {
    std::unique_ptr<VideoSink> sink;
    bool sinkWriter = false; // the sink was asked to open the file: a new start is refused from then on
    int fps = 30;
    QSize frameSize { -1, -1 };
    int bitrate = 0;
    int qualityPreset = 1;
    int keyframeSpacing = 60;
    int profile = 77;
    bool d3dInput = false;
    bool started = false;
    bool firstFrameLogged = false;
    quint64 samplesSubmitted = 0;
    quint64 catchUpRepeats = 0; // frames that went as repeats of the previous one while the encoder was behind
    quint64 writeFailures = 0;
    qint64 lastSampleTime = -1;
};

int recordingBitrate(const QSize &frameSize, int fps, int quality)
{
    const qint64 pixels = qint64(frameSize.width()) * qint64(frameSize.height());
    double base = 14000000.0;
    if (pixels <= 921600)
        base = 2000000.0;
    else if (pixels <= 2073600)
        base = 3500000.0;
    else if (pixels <= 3686400)
        base = 6000000.0;
    else if (pixels <= 8294400)
        base = 10000000.0;
    const double rateFactor = qBound(0.75, double(fps) / 30.0, 2.0);
    const double presetFactor = quality <= 0 ? 0.7 : (quality == 1 ? 1.0 : 1.45);
    return int(base * rateFactor * presetFactor);
}

WindowsRecorder::WindowsRecorder(std::unique_ptr<VideoSink> sink)
    : d(std::make_unique<WindowsRecorderPrivate>())
{
    d->sink = std::move(sink);
}

WindowsRecorder::~WindowsRecorder()
{
    if (d->sinkWriter)
        finalize();
}

QSize WindowsRecorder::frameSize() const
{
    return d->frameSize;
}
int WindowsRecorder::bitrate() const
{
    return d->bitrate;
}
int WindowsRecorder::profile() const
{
    return d->profile;
}
int WindowsRecorder::keyframeSpacing() const
{
    return d->keyframeSpacing;
}
int WindowsRecorder::qualityPreset() const
{
    return d->qualityPreset;
}
quint64 WindowsRecorder::catchUpRepeats() const
{
    return d->catchUpRepeats;
}

bool WindowsRecorder::fail(const QString &error)
{
    m_lastError = error;
    return false;
}

bool WindowsRecorder::start(const QString &outputPath, const QSize &frameSize, int fps, int quality)
{
    return open(outputPath, frameSize, fps, quality, true);
}

bool WindowsRecorder::startWithoutDevice(const QString &outputPath, const QSize &frameSize, int fps, int quality)
{
    return open(outputPath, frameSize, fps, quality, false);
}

bool WindowsRecorder::open(const QString &outputPath, const QSize &frameSize, int fps, int quality, bool frameInput)
{
    if (d->sinkWriter)
        return fail(QStringLiteral("Recorder already started."));
    // The time stamps divide by the frame rate.
    if (fps <= 0)
        return fail(QStringLiteral("Invalid frame rate %1.").arg(fps));

    d->fps = fps;
    d->qualityPreset = qBound(0, quality, 2);
    d->d3dInput = frameInput;
    const int alignment = frameInput ? 2 : 16;
    d->frameSize = QSize((frameSize.width() + alignment - 1) / alignment * alignment,
                         (frameSize.height() + alignment - 1) / alignment * alignment);
    d->bitrate = recordingBitrate(d->frameSize, fps, d->qualityPreset);
    d->profile = d->qualityPreset <= 1 ? 77 : 100;
    d->keyframeSpacing = qMax(fps, (d->qualityPreset > 0 ? 2 : 4) * fps);
    qDebug() << "H.264 writer (x264): using bitrate" << d->bitrate << "for frame size" << d->frameSize << "at" << fps
             << "fps"
             << "quality preset" << d->qualityPreset << "profile" << d->profile << "keyframe spacing"
             << d->keyframeSpacing << "frame input" << d->d3dInput;

    if (!d->sink)
        d->sink = RecordingBackends::forPlatform().videoSink();
    d->sinkWriter = true;

    struct Option {
        const char *label;
        int values[3];
    };
    const Option options[] = {
        { "rate-control", { 2, 1, 1 } },
        { "mean-bitrate", { d->bitrate, d->bitrate, d->bitrate } },
        { "quality", { 55, 70, 85 } },
        { "quality-vs-speed", { 75, 75, 45 } },
        { "realtime", { 1, 1, 1 } },
        { "low-latency", { 1, 1, 1 } },
        { "max-keyframe-distance", { d->keyframeSpacing, d->keyframeSpacing, d->keyframeSpacing } },
        { "allow-frame-drops", { 1, 1, 1 } },
    };
    for (const Option &option : options) {
        QString reason;
        const QString label = QString::fromLatin1(option.label);
        if (d->sink->setOption(label, option.values[d->qualityPreset], &reason))
            qDebug() << "H.264 writer (x264): encoder option applied" << label;
        else
            qDebug() << "H.264 writer (x264): encoder option unsupported" << label << reason;
    }

    VideoSinkSettings settings;
    settings.path = outputPath;
    settings.frameSize = d->frameSize;
    settings.fps = fps;
    settings.bitrate = d->bitrate;
    settings.profile = d->profile;
    settings.keyframeSpacing = d->keyframeSpacing;
    QString error;
    if (!d->sink->begin(settings, &error)) {
        qWarning() << "H.264 writer (x264):" << error;
        return fail(error);
    }
    d->started = true;
    qInfo() << "H.264 writer (x264): started"
            << "output" << outputPath << "frameSize" << d->frameSize << "fps" << fps << "bitrate" << d->bitrate
            << "frameInput" << d->d3dInput << "inputFormat" << (d->d3dInput ? "ARGB32" : "RGB32");
    return true;
}

bool WindowsRecorder::writeD3DFrame(const ScreenFramePtr &texture, const QSize &size, qint64 timestampMs)
{
    if (!d->sinkWriter)
        return fail(QStringLiteral("Recorder not started."));
    if (!d->d3dInput)
        return fail(QStringLiteral("Recorder was not started for X11 frames."));
    if (!texture || size.isEmpty())
        return fail(QStringLiteral("Invalid X11 frame."));
    if (size != d->frameSize)
        return fail(QStringLiteral("X11 frame size %1x%2 does not match recorder size %3x%4.")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(d->frameSize.width())
                        .arg(d->frameSize.height()));
    if (!d->firstFrameLogged) {
        qInfo() << "H.264 writer (x264): first X11 frame"
                << "frameSize" << texture->size << "format" << int(texture->format) << "recordFrameSize"
                << d->frameSize;
        d->firstFrameLogged = true;
    }
    qint64 time = timestampMs * 10000;
    if (d->lastSampleTime >= time)
        time = d->lastSampleTime + 10000;
    d->lastSampleTime = time;
    const qint64 duration = 10000000 / d->fps;
    // An encoder that falls behind (a busy machine) gets the previous picture again in place of a new one: it codes
    // that much faster and catches up, and the frame time keeps a frame instead of holding the recording back until
    // frame times are lost.
    ScreenFramePtr frame = texture;
    if (!texture->repeatsPrevious && d->samplesSubmitted > 0 && !d->sink->readyForNewFrame()) {
        frame = ScreenFrameBuffer::repeatOfPrevious(size);
        ++d->catchUpRepeats;
    }
    QString error;
    if (!d->sink->writeFrame(frame, time, duration, &error)) {
        ++d->writeFailures;
        qWarning() << "H.264 writer (x264):" << error << "timestampMs" << timestampMs << "submitted"
                   << d->samplesSubmitted;
        return fail(error);
    }
    ++d->samplesSubmitted;
    return true;
}

bool WindowsRecorder::finalize()
{
    if (!d->sinkWriter)
        return true;
    VideoSinkStatistics stats;
    if (d->sink->statistics(&stats))
        qInfo() << "H.264 writer (x264) encoder statistics:"
                << "samplesReceived" << stats.framesReceived << "samplesEncoded" << stats.framesEncoded
                << "samplesProcessed" << stats.packetsWritten << "queuedBytes" << stats.bytesQueued << "processedBytes"
                << stats.bytesWritten << "encoderWaitMs" << stats.encoderWaitMsTotal << "maxEncoderWaitMs"
                << stats.encoderWaitMsMax << "maxEncodeMs" << stats.encodeMsMax;
    qInfo() << "H.264 writer (x264) session statistics:"
            << "samplesSubmitted" << d->samplesSubmitted << "writeFailures" << d->writeFailures << "frameInput"
            << d->d3dInput << "catchUpRepeats" << d->catchUpRepeats;
    bool ok = true;
    QString error;
    if (d->started) {
        ok = d->sink->finish(&error);
        d->started = false;
    }
    d->sinkWriter = false;
    if (!ok) {
        qWarning() << "H.264 writer (x264):" << error;
        return fail(error);
    }
    return true;
}

bool WindowsRecorder::writeImage(const QImage &image, qint64 timestampMs)
{
    if (!d->sinkWriter)
        return fail(QStringLiteral("Recorder not started."));
    const QImage rgb32 = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
    return writeBgraFrame(rgb32.constBits(), int(rgb32.bytesPerLine()), rgb32.size(), timestampMs);
}

// Memory frames are copied row by row into a frame of the recorder's size, the rest filled with black. The rows
// keep their order: the encoder here takes top-down pictures.
bool WindowsRecorder::writeBgraFrame(const uchar *bits, int bytesPerLine, const QSize &size, qint64 timestampMs)
{
    if (!d->sinkWriter)
        return fail(QStringLiteral("Recorder not started."));
    if (!bits || bytesPerLine < 1 || size.isEmpty())
        return fail(QStringLiteral("Invalid frame data."));
    ScreenFramePtr frame;
    try {
        frame = ScreenFrameBuffer::allocate(d->frameSize);
    } catch (const std::bad_alloc &) {
        return fail(
            QStringLiteral("Out of memory for a %1x%2 frame.").arg(d->frameSize.width()).arg(d->frameSize.height()));
    }
    const int rows = qMin(size.height(), d->frameSize.height());
    const size_t rowBytes = size_t(qMin(size.width(), d->frameSize.width())) * 4;
    for (int row = 0; row < rows; ++row)
        std::memcpy(frame->bits + size_t(row) * size_t(frame->bytesPerLine), bits + size_t(row) * size_t(bytesPerLine),
                    qMin(rowBytes, size_t(bytesPerLine)));
    qint64 time = timestampMs * 10000;
    if (d->lastSampleTime >= time)
        time = d->lastSampleTime + 10000;
    d->lastSampleTime = time;
    QString error;
    if (!d->sink->writeFrame(frame, time, 10000000 / d->fps, &error)) {
        ++d->writeFailures;
        qWarning() << "H.264 writer (x264):" << error << "timestampMs" << timestampMs;
        return fail(error);
    }
    ++d->samplesSubmitted;
    return true;
}
