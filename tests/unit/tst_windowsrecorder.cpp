// The H.264 writer: bitrate, profile and key-frame spacing per preset, time stamps, refusals and finishing, over a
// fake sink; and the FFmpeg sink itself, read back with ffprobe.
#include "fakerecordingbackends.h"
#include "logcapture.h"
#include "platform/ffmpeg/ffmpegvideosink.h"
#include "platform/windows/windowsrecorder.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

ScreenFramePtr frameOf(const QSize &size, int phase = 0)
{
    ScreenFramePtr frame = ScreenFrameBuffer::allocate(size);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            uchar *p = frame->bits + y * frame->bytesPerLine + x * 4;
            // Moving noise-like content, so the encoder spends bits.
            const unsigned v = (unsigned(x) * 7919u + unsigned(y) * 104729u + unsigned(phase) * 15485863u)
                * 2654435761u;
            p[0] = uchar(v >> 24);
            p[1] = uchar(v >> 16);
            p[2] = uchar(v >> 8);
            p[3] = 255;
        }
    return frame;
}

QString ffprobe(const QString &path, const QStringList &entries)
{
    QProcess probe;
    QStringList arguments { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                            QStringLiteral("v:0") };
    arguments << entries << QStringLiteral("-of") << QStringLiteral("default=nw=1") << path;
    probe.start(QStringLiteral("ffprobe"), arguments);
    probe.waitForFinished(30000);
    return QString::fromUtf8(probe.readAllStandardOutput());
}

QString decodeErrors(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-f"),
                   QStringLiteral("null"), QStringLiteral("-") });
    ffmpeg.waitForFinished(60000);
    return QString::fromUtf8(ffmpeg.readAllStandardError()) + QString::fromUtf8(ffmpeg.readAllStandardOutput());
}

// A frame of one grey shade.
ScreenFramePtr flatFrame(const QSize &size, uchar shade)
{
    ScreenFramePtr frame = ScreenFrameBuffer::allocate(size);
    std::fill(frame->storage.begin(), frame->storage.end(), shade);
    return frame;
}

// Each frame's mean brightness, the file decoded as full-range grey; empty when it does not decode into whole frames.
QList<int> meanLumaPerFrame(const QString &path, const QSize &size)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-f"),
                   QStringLiteral("rawvideo"), QStringLiteral("-pix_fmt"), QStringLiteral("gray"),
                   QStringLiteral("-") });
    if (!ffmpeg.waitForFinished(60000))
        return {};
    const QByteArray luma = ffmpeg.readAllStandardOutput();
    const qsizetype pixels = qsizetype(size.width()) * size.height();
    if (luma.isEmpty() || luma.size() % pixels != 0)
        return {};
    QList<int> means;
    for (qsizetype at = 0; at < luma.size(); at += pixels) {
        qint64 sum = 0;
        for (qsizetype p = 0; p < pixels; ++p)
            sum += uchar(luma.at(at + p));
        means.append(int(sum / pixels));
    }
    return means;
}

// Writes a frame through the recorder once the sink has taken the last picture, as a real-time recording finds it
// a frame time later; written at once, a new picture would go as a repeat of the last one (the encoder is behind).
bool writeInTime(WindowsRecorder &recorder, const FfmpegVideoSink *sink, const ScreenFramePtr &frame, const QSize &size,
                 qint64 timestampMs)
{
    QDeadlineTimer deadline(20000);
    while (!frame->repeatsPrevious && !sink->readyForNewFrame() && !deadline.hasExpired())
        QThread::msleep(1);
    return recorder.writeD3DFrame(frame, size, timestampMs);
}

}

class TestWindowsRecorder : public QObject
{
    Q_OBJECT

private:
    FakeRecordingBackends fakes;

    std::unique_ptr<WindowsRecorder> makeRecorder()
    {
        return std::make_unique<WindowsRecorder>(fakes.backends().videoSink());
    }

private slots:
    void init() { fakes = FakeRecordingBackends(); }

    void bitrate_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("expected");
        const struct {
            QSize size;
            int rates[3];
        } table[] = {
            { { 1280, 720 }, { 1400000, 2000000, 2900000 } },
            { { 1920, 1080 }, { 2450000, 3500000, 5075000 } },
            { { 2560, 1440 }, { 4200000, 6000000, 8700000 } },
            { { 3840, 2160 }, { 7000000, 10000000, 14500000 } },
        };
        for (const auto &row : table)
            for (int q = 0; q < 3; ++q)
                QTest::addRow("%dx%d q%d", row.size.width(), row.size.height(), q)
                    << row.size << 30 << q << row.rates[q];
        QTest::newRow("5K balanced") << QSize(5120, 2880) << 30 << 1 << 14000000;
        QTest::newRow("15 fps clamps to 0.75") << QSize(1920, 1080) << 15 << 1 << 2625000;
        QTest::newRow("60 fps doubles") << QSize(3840, 2160) << 60 << 1 << 20000000;
        QTest::newRow("90 fps stays at 2.0") << QSize(3840, 2160) << 90 << 1 << 20000000;
        QTest::newRow("quality 7 is high") << QSize(1920, 1080) << 30 << 7 << 5075000;
        QTest::newRow("quality -3 is small") << QSize(1920, 1080) << 30 << -3 << 2450000;
    }
    void bitrate()
    {
        QFETCH(QSize, size);
        QFETCH(int, fps);
        QFETCH(int, quality);
        QFETCH(int, expected);
        QCOMPARE(recordingBitrate(size, fps, quality), expected);
    }

    void presets_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("profile");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("bitrate");
        QTest::newRow("small file") << 0 << 77 << 120 << 2450000;
        QTest::newRow("balanced") << 1 << 77 << 60 << 3500000;
        QTest::newRow("high quality") << 2 << 100 << 60 << 5075000;
        QTest::newRow("7 treated as 2") << 7 << 100 << 60 << 5075000;
        QTest::newRow("-3 treated as 0") << -3 << 77 << 120 << 2450000;
    }
    void presets()
    {
        QFETCH(int, quality);
        QFETCH(int, profile);
        QFETCH(int, spacing);
        QFETCH(int, bitrate);
        auto recorder = makeRecorder();
        QVERIFY(recorder->start(QStringLiteral("/dev/null"), QSize(1920, 1080), 30, quality));
        QCOMPARE(fakes.sink->settings.profile, profile);
        QCOMPARE(fakes.sink->settings.keyframeSpacing, spacing);
        QCOMPARE(fakes.sink->settings.bitrate, bitrate);
        QCOMPARE(fakes.sink->settings.fps, 30);
        QVERIFY(fakes.sink->appliedOptions.contains(QStringLiteral("max-keyframe-distance")));
    }

    void oddSizeIsAlignedAndMismatchRefused()
    {
        auto recorder = makeRecorder();
        QVERIFY(recorder->start(QStringLiteral("/dev/null"), QSize(1919, 1079), 30, 1));
        QCOMPARE(fakes.sink->settings.frameSize, QSize(1920, 1080));
        QVERIFY(!recorder->writeD3DFrame(ScreenFrameBuffer::allocate(QSize(1919, 1079)), QSize(1919, 1079), 0));
        QCOMPARE(recorder->lastError(),
                 QStringLiteral("X11 frame size 1919x1079 does not match recorder size 1920x1080."));
    }

    void timeStampsRiseStrictly()
    {
        auto recorder = makeRecorder();
        QVERIFY(recorder->start(QStringLiteral("/dev/null"), QSize(64, 64), 30, 1));
        const ScreenFramePtr frame = ScreenFrameBuffer::allocate(QSize(64, 64));
        for (qint64 t : { 0, 0, 33, 20 })
            QVERIFY(recorder->writeD3DFrame(frame, QSize(64, 64), t));
        QCOMPARE(fakes.sink->times, (QList<qint64> { 0, 10000, 330000, 340000 }));
    }

    // An encoder that is behind gets the previous picture again instead of a new one, so the writer does not wait
    // for it and no frame time is lost; the first frame always goes as it is, and the repeats are counted and
    // logged when the file is finished.
    void behindEncoderGetsRepeats()
    {
        LogCapture log;
        auto recorder = makeRecorder();
        QVERIFY(recorder->start(QStringLiteral("/dev/null"), QSize(64, 64), 30, 1));
        fakes.sink->behind = true;
        QVERIFY(recorder->writeD3DFrame(ScreenFrameBuffer::allocate(QSize(64, 64)), QSize(64, 64), 0));
        QVERIFY(recorder->writeD3DFrame(ScreenFrameBuffer::allocate(QSize(64, 64)), QSize(64, 64), 33));
        QVERIFY(recorder->writeD3DFrame(ScreenFrameBuffer::allocate(QSize(64, 64)), QSize(64, 64), 67));
        fakes.sink->behind = false;
        QVERIFY(recorder->writeD3DFrame(ScreenFrameBuffer::allocate(QSize(64, 64)), QSize(64, 64), 100));
        QCOMPARE(fakes.sink->repeats, (QList<bool> { false, true, true, false }));
        QCOMPARE(fakes.sink->times, (QList<qint64> { 0, 330000, 670000, 1000000 }));
        QCOMPARE(recorder->catchUpRepeats(), 2u);
        QVERIFY(recorder->finalize());
        QCOMPARE(log.matching(QStringLiteral("H.264 writer (x264) session statistics:")).size(), 1);
        QVERIFY(log.matching(QStringLiteral("H.264 writer (x264) session statistics:"))
                    .first()
                    .endsWith(QStringLiteral("catchUpRepeats 2")));
    }

    void refusals()
    {
        auto recorder = makeRecorder();
        const ScreenFramePtr frame = ScreenFrameBuffer::allocate(QSize(64, 64));
        QVERIFY(!recorder->writeD3DFrame(frame, QSize(64, 64), 0));
        QCOMPARE(recorder->lastError(), QStringLiteral("Recorder not started."));
        QVERIFY(!recorder->start(QStringLiteral("/dev/null"), QSize(64, 64), 0, 1));
        QCOMPARE(recorder->lastError(), QStringLiteral("Invalid frame rate 0."));
        QVERIFY(recorder->start(QStringLiteral("/dev/null"), QSize(64, 64), 30, 1));
        QVERIFY(!recorder->writeD3DFrame(nullptr, QSize(64, 64), 0));
        QCOMPARE(recorder->lastError(), QStringLiteral("Invalid X11 frame."));
        QVERIFY(!recorder->writeD3DFrame(frame, QSize(), 0));
        QCOMPARE(recorder->lastError(), QStringLiteral("Invalid X11 frame."));
        QVERIFY(!recorder->start(QStringLiteral("/dev/null"), QSize(64, 64), 30, 1));
        QCOMPARE(recorder->lastError(), QStringLiteral("Recorder already started."));
        // A later success does not clear the last error.
        QVERIFY(recorder->writeD3DFrame(frame, QSize(64, 64), 0));
        QCOMPARE(recorder->lastError(), QStringLiteral("Recorder already started."));
    }

    // Memory input: the size is aligned to 16, images are placed top-left with black around them.
    void memoryInput()
    {
        auto recorder = makeRecorder();
        QImage image(100, 50, QImage::Format_ARGB32);
        image.fill(QColor(255, 0, 0));
        QVERIFY(!recorder->writeImage(image, 0));
        QCOMPARE(recorder->lastError(), QStringLiteral("Recorder not started."));
        QVERIFY(recorder->startWithoutDevice(QStringLiteral("/dev/null"), QSize(100, 50), 30, 1));
        QCOMPARE(fakes.sink->settings.frameSize, QSize(112, 64));
        QVERIFY(!recorder->writeD3DFrame(ScreenFrameBuffer::allocate(QSize(112, 64)), QSize(112, 64), 0));
        QCOMPARE(recorder->lastError(), QStringLiteral("Recorder was not started for X11 frames."));
        QVERIFY(!recorder->writeBgraFrame(nullptr, 400, QSize(100, 50), 0));
        QCOMPARE(recorder->lastError(), QStringLiteral("Invalid frame data."));
        fakes.sink->holdFrames = 1;
        QVERIFY(recorder->writeImage(image, 40));
        QCOMPARE(fakes.sink->times, (QList<qint64> { 400000 }));
        const ScreenFramePtr frame = fakes.sink->held.at(0);
        QCOMPARE(frame->size, QSize(112, 64));
        const auto pixel = [&](int x, int y) {
            const uchar *p = frame->bits + y * frame->bytesPerLine + x * 4;
            return qRgb(p[2], p[1], p[0]);
        };
        QCOMPARE(pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(pixel(99, 49), qRgb(255, 0, 0));
        QCOMPARE(pixel(100, 0), qRgb(0, 0, 0));
        QCOMPARE(pixel(0, 50), qRgb(0, 0, 0));
    }

    void failedBeginStillCountsAsStarted()
    {
        fakes.sink->beginError = QStringLiteral("avio_open failed: AVERROR 0xfffffff3: Permission denied");
        LogCapture log;
        auto recorder = makeRecorder();
        QVERIFY(!recorder->start(QStringLiteral("/nowhere/x.mp4"), QSize(64, 64), 30, 1));
        QCOMPARE(recorder->lastError(), fakes.sink->beginError);
        QCOMPARE(log.count(QStringLiteral("H.264 writer (x264): \"avio_open failed")), 1);
        QVERIFY(!recorder->start(QStringLiteral("/nowhere/x.mp4"), QSize(64, 64), 30, 1));
        QCOMPARE(recorder->lastError(), QStringLiteral("Recorder already started."));
        QVERIFY(recorder->finalize());
        QCOMPARE(fakes.sink->finishes, 0);
        QCOMPARE(log.count(QStringLiteral("H.264 writer (x264) session statistics:")), 1);
        QVERIFY(recorder->finalize());
        QCOMPARE(log.count(QStringLiteral("H.264 writer (x264) session statistics:")), 1);
    }

    void writeFailureIsReportedAndCounted()
    {
        fakes.sink->failWriteAt = 1;
        fakes.sink->rejectedOptions = { QStringLiteral("*") }; // an encoder that takes no option still records
        LogCapture log;
        auto recorder = makeRecorder();
        QVERIFY(recorder->start(QStringLiteral("/dev/null"), QSize(64, 64), 30, 1));
        const ScreenFramePtr frame = ScreenFrameBuffer::allocate(QSize(64, 64));
        QVERIFY(recorder->writeD3DFrame(frame, QSize(64, 64), 10));
        QVERIFY(!recorder->writeD3DFrame(frame, QSize(64, 64), 10));
        QCOMPARE(recorder->lastError(), fakes.sink->writeError);
        QVERIFY(!recorder->writeD3DFrame(frame, QSize(64, 64), 5));
        // The failed sample's time still counts as the last one.
        QCOMPARE(fakes.sink->times, (QList<qint64> { 100000, 110000, 120000 }));
        QVERIFY(recorder->finalize());
        QVERIFY(log.matching(QStringLiteral("H.264 writer (x264) session statistics:"))
                    .constFirst()
                    .contains(QStringLiteral("samplesSubmitted 1 writeFailures 2")));
        QCOMPARE(log.count(QStringLiteral("H.264 writer (x264): encoder option unsupported")), 8);
    }

    // A user reading the log to report a fault reads what runs here: the H.264 writer and X11 frames, never the
    // Windows interfaces the writer stands in for.
    void logNamesWhatRuns()
    {
        LogCapture log;
        fakes.sink->failWriteAt = 1;
        auto recorder = makeRecorder();
        QVERIFY(recorder->start(QStringLiteral("/dev/null"), QSize(64, 64), 30, 1));
        const ScreenFramePtr frame = ScreenFrameBuffer::allocate(QSize(64, 64));
        QVERIFY(recorder->writeD3DFrame(frame, QSize(64, 64), 0));
        QVERIFY(!recorder->writeD3DFrame(frame, QSize(64, 64), 40));
        QVERIFY(!recorder->writeD3DFrame(nullptr, QSize(64, 64), 80));
        QCOMPARE(recorder->lastError(), QStringLiteral("Invalid X11 frame."));
        QVERIFY(recorder->finalize());
        const QStringList lines = log.messages();
        QVERIFY(lines.size() >= 5);
        const QRegularExpression windowsNames(
            QStringLiteral("Windows|Media Foundation|\\bMF\\b|D3D|\\bWGC\\b|texture|bindFlags"));
        for (const QString &line : lines) {
            QVERIFY2(line.startsWith(QStringLiteral("H.264 writer (x264)")), qPrintable(line));
            QVERIFY2(!line.contains(windowsNames), qPrintable(line));
        }
        QCOMPARE(log.count(QStringLiteral("H.264 writer (x264): started")), 1);
        QCOMPARE(log.count(QStringLiteral("H.264 writer (x264): first X11 frame")), 1);
        QCOMPARE(log.count(QStringLiteral("H.264 writer (x264) encoder statistics:")), 1);
    }

    void finishFailureAndDestruction()
    {
        {
            auto recorder = makeRecorder();
            QVERIFY(recorder->start(QStringLiteral("/dev/null"), QSize(64, 64), 30, 1));
        }
        QCOMPARE(fakes.sink->finishes, 1); // destroying a writing recorder finishes the file
        fakes.sink->finishError = QStringLiteral(
            "av_write_trailer failed: AVERROR 0xffffffe4: No space left on device");
        auto recorder = makeRecorder();
        QVERIFY(recorder->start(QStringLiteral("/dev/null"), QSize(64, 64), 30, 1));
        QVERIFY(!recorder->finalize());
        QCOMPARE(recorder->lastError(), fakes.sink->finishError);
        QVERIFY(recorder->finalize());
        QCOMPARE(fakes.sink->finishes, 2);
    }

    // The real encoder: what ffprobe reads back from a short file per preset.
    void ffmpegSinkWritesH264Mp4_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("profile");
        QTest::newRow("small file") << 0 << "Main";
        QTest::newRow("high quality") << 2 << "High";
    }
    void ffmpegSinkWritesH264Mp4()
    {
        QFETCH(int, quality);
        QFETCH(QString, profile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clip.mp4"));
        {
            auto ownedSink = std::make_unique<FfmpegVideoSink>();
            const FfmpegVideoSink *sink = ownedSink.get();
            WindowsRecorder recorder(std::move(ownedSink));
            QVERIFY2(recorder.start(path, QSize(320, 180), 30, quality), qPrintable(recorder.lastError()));
            for (int i = 0; i < 60; ++i)
                QVERIFY2(writeInTime(recorder, sink, frameOf(QSize(320, 180), i), QSize(320, 180), 40 + i * 33 + (i % 3)),
                         qPrintable(recorder.lastError()));
            QVERIFY2(recorder.finalize(), qPrintable(recorder.lastError()));
        }
        const QString info = ffprobe(path,
                                     { QStringLiteral("-show_entries"),
                                       QStringLiteral("stream=codec_name,profile,width,height,pix_fmt,r_frame_rate,"
                                                      "color_space,color_primaries,color_transfer,color_range:"
                                                      "format=duration") });
        for (const QString &expected :
             { QStringLiteral("codec_name=h264"), QStringLiteral("profile=") + profile, QStringLiteral("width=320"),
               QStringLiteral("height=180"), QStringLiteral("pix_fmt=yuv420p"), QStringLiteral("r_frame_rate=30/1"),
               QStringLiteral("color_space=bt709"), QStringLiteral("color_primaries=bt709"),
               QStringLiteral("color_transfer=bt709"), QStringLiteral("color_range=tv"),
               QStringLiteral("duration=2.000000") })
            QVERIFY2(info.contains(expected), qPrintable(expected + QStringLiteral(" not in\n") + info));
        QCOMPARE(decodeErrors(path), QString());
    }

    // Every preset keeps to its peak: content that stays still for six seconds and then changes everywhere in
    // every frame gets, over its changing seconds, at most one and a half times the mean bitrate plus the
    // two-second buffer. (An average-bitrate encoder without a cap spends the bits saved on the still part there.)
    void ffmpegSinkCapsEveryPreset_data()
    {
        QTest::addColumn<int>("quality");
        QTest::newRow("small file") << 0;
        QTest::newRow("balanced") << 1;
        QTest::newRow("high quality") << 2;
    }
    void ffmpegSinkCapsEveryPreset()
    {
        QFETCH(int, quality);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("burst.mp4"));
        const QSize size(320, 180);
        const int stillFrames = 180;
        const int movingFrames = 90;
        int bitrate = 0;
        {
            auto ownedSink = std::make_unique<FfmpegVideoSink>();
            const FfmpegVideoSink *sink = ownedSink.get();
            WindowsRecorder recorder(std::move(ownedSink));
            QVERIFY2(recorder.start(path, size, 30, quality), qPrintable(recorder.lastError()));
            bitrate = recorder.bitrate();
            const ScreenFramePtr still = frameOf(size, 0);
            for (int i = 0; i < stillFrames + movingFrames; ++i)
                QVERIFY2(writeInTime(recorder, sink, i < stillFrames ? still : frameOf(size, i), size, i * 1000 / 30),
                         qPrintable(recorder.lastError()));
            QVERIFY2(recorder.finalize(), qPrintable(recorder.lastError()));
        }
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                      QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("packet=size"),
                      QStringLiteral("-of"), QStringLiteral("csv=p=0"), path });
        QVERIFY(probe.waitForFinished(30000));
        const QList<QByteArray> sizes = probe.readAllStandardOutput().split('\n');
        qint64 movingBytes = 0;
        int packets = 0;
        for (const QByteArray &line : sizes) {
            if (line.trimmed().isEmpty())
                continue;
            if (packets++ >= stillFrames)
                movingBytes += line.trimmed().toLongLong();
        }
        QCOMPARE(packets, stillFrames + movingFrames);
        const double seconds = movingFrames / 30.0;
        const qint64 capBytes = qint64((bitrate * 1.5 * seconds + bitrate * 2.0) / 8.0);
        QVERIFY2(movingBytes <= capBytes,
                 qPrintable(QStringLiteral("%1 bytes over the cap of %2").arg(movingBytes).arg(capBytes)));
    }

    // Each frame is in the frame slot its time stamp falls in, counted from the first frame, so the cursor
    // track's times match the video's; a frame late within its slot does not push the next one on.
    void ffmpegSinkKeepsFrameTimes_data()
    {
        QTest::addColumn<QList<int>>("timesMs");
        QTest::addColumn<QStringList>("frameSlots");
        QTest::newRow("from 0") << QList<int> { 0, 34, 67, 100 } << QStringList { "0", "1", "2", "3" };
        QTest::newRow("first frame at 150 ms") << QList<int> { 150, 184, 217 } << QStringList { "0", "1", "2" };
        QTest::newRow("late within its frame time")
            << QList<int> { 0, 50, 67, 100 } << QStringList { "0", "1", "2", "3" };
        QTest::newRow("a gap of five frames") << QList<int> { 0, 34, 234 } << QStringList { "0", "1", "7" };
        QTest::newRow("two in one slot") << QList<int> { 0, 10, 34 } << QStringList { "0", "1", "2" };
    }
    void ffmpegSinkKeepsFrameTimes()
    {
        QFETCH(QList<int>, timesMs);
        QFETCH(QStringList, frameSlots);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("times.mp4"));
        const QSize size(320, 180);
        {
            auto ownedSink = std::make_unique<FfmpegVideoSink>();
            const FfmpegVideoSink *sink = ownedSink.get();
            WindowsRecorder recorder(std::move(ownedSink));
            QVERIFY2(recorder.start(path, size, 30, 1), qPrintable(recorder.lastError()));
            for (int i = 0; i < timesMs.size(); ++i)
                QVERIFY2(writeInTime(recorder, sink, frameOf(size, i), size, timesMs.at(i)),
                         qPrintable(recorder.lastError()));
            QVERIFY2(recorder.finalize(), qPrintable(recorder.lastError()));
        }
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"),
                    { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                      QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("packet=pts"),
                      QStringLiteral("-of"), QStringLiteral("csv=p=0"), path });
        QVERIFY(probe.waitForFinished(30000));
        QStringList pts = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The stream's time base is the frame rate's or a multiple of it: express the times in frame frameSlots.
        QProcess base;
        base.start(QStringLiteral("ffprobe"),
                   { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                     QStringLiteral("v:0"), QStringLiteral("-show_entries"), QStringLiteral("stream=time_base"),
                     QStringLiteral("-of"), QStringLiteral("csv=p=0"), path });
        QVERIFY(base.waitForFinished(30000));
        const QStringList timeBase = QString::fromUtf8(base.readAllStandardOutput()).trimmed().split(QLatin1Char('/'));
        QCOMPARE(timeBase.size(), 2);
        const qint64 ticksPerSlot = timeBase.at(1).toLongLong() / (30 * timeBase.at(0).toLongLong());
        for (QString &value : pts)
            value = QString::number(value.trimmed().toLongLong() / ticksPerSlot);
        std::sort(pts.begin(), pts.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        QCOMPARE(pts, frameSlots);
    }

    // A frame that stands for the previous one (a still screen after a grab buffer was handed over) is encoded
    // again from what the sink made of the last real frame, at its own time; with nothing before it, it is refused.
    void ffmpegSinkRepeatsTheLastFrameForAStandIn()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("repeat.mp4"));
        const QSize size(64, 48);
        const auto flat = [&](uchar shade) { return flatFrame(size, shade); };
        {
            auto ownedSink = std::make_unique<FfmpegVideoSink>();
            const FfmpegVideoSink *sink = ownedSink.get();
            WindowsRecorder recorder(std::move(ownedSink));
            QVERIFY2(recorder.start(path, size, 30, 1), qPrintable(recorder.lastError()));
            QVERIFY(!writeInTime(recorder, sink, ScreenFrameBuffer::repeatOfPrevious(size), size, 0));
            QCOMPARE(recorder.lastError(), QStringLiteral("Invalid X11 frame."));
            const QList<ScreenFramePtr> frames { flat(40), ScreenFrameBuffer::repeatOfPrevious(size),
                                                 ScreenFrameBuffer::repeatOfPrevious(size), flat(220),
                                                 ScreenFrameBuffer::repeatOfPrevious(size) };
            for (int i = 0; i < frames.size(); ++i)
                QVERIFY2(writeInTime(recorder, sink, frames.at(i), size, i * 34), qPrintable(recorder.lastError()));
            QCOMPARE(recorder.catchUpRepeats(), 0u);
            QVERIFY2(recorder.finalize(), qPrintable(recorder.lastError()));
        }
        // Read back as full-range grey: the shades come back.
        const QList<int> means = meanLumaPerFrame(path, size);
        QCOMPARE(means.size(), 5);
        const QList<int> expected { 40, 40, 40, 220, 220 };
        for (int i = 0; i < 5; ++i)
            QVERIFY2(qAbs(means.at(i) - expected.at(i)) <= 6,
                     qPrintable(QStringLiteral("frame %1 has mean luma %2").arg(i).arg(means.at(i))));
    }

    // However far the encoder falls behind, the sink holds one converted frame and at most two screen images, and
    // each frame is still encoded with its own picture: a new picture is converted only after every repeat of the
    // one before it was encoded.
    void ffmpegSinkHoldsFewConvertedFrames_data()
    {
        QTest::addColumn<int>("qualityVsSpeed");
        QTest::addColumn<int>("cap");
        QTest::newRow("fast preset") << 75 << 1;
        QTest::newRow("slow preset") << 45 << 1;
    }
    void ffmpegSinkHoldsFewConvertedFrames()
    {
        QFETCH(int, qualityVsSpeed);
        QFETCH(int, cap);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cap.mp4"));
        const QSize size(320, 180);
        const auto flat = [&](uchar shade) { return flatFrame(size, shade); };
        QList<int> shades;
        {
            FfmpegVideoSink sink;
            VideoSinkSettings settings;
            settings.path = path;
            settings.frameSize = size;
            settings.bitrate = 2000000;
            QString error;
            QVERIFY(sink.setOption(QStringLiteral("quality-vs-speed"), qualityVsSpeed, &error));
            QVERIFY2(sink.begin(settings, &error), qPrintable(error));
            QCOMPARE(sink.maxConvertedFrames(), cap);
            for (int i = 0; i < 60; ++i) {
                // Two repeats after every new shade, written as fast as the sink takes them.
                const bool repeat = i % 3 != 0;
                if (!repeat)
                    shades.append((i / 3) % 2 ? 200 : 50);
                const ScreenFramePtr frame
                    = repeat ? ScreenFrameBuffer::repeatOfPrevious(size) : flat(uchar(shades.last()));
                QVERIFY2(sink.writeFrame(frame, qint64(i) * 10000000 / 30, 0, &error), qPrintable(error));
                QVERIFY2(sink.convertedFrameBuffers() <= cap,
                         qPrintable(QString::number(sink.convertedFrameBuffers())));
                VideoSinkStatistics stats;
                QVERIFY(sink.statistics(&stats));
                QVERIFY(stats.bytesQueued <= quint64(FfmpegVideoSink::MaxHeldPictures) * size.width() * size.height() * 4);
            }
            QVERIFY2(sink.finish(&error), qPrintable(error));
        }
        const QList<int> means = meanLumaPerFrame(path, size);
        QCOMPARE(means.size(), 60);
        for (int i = 0; i < 60; ++i)
            QVERIFY2(qAbs(means.at(i) - shades.at(i / 3)) <= 6,
                     qPrintable(QStringLiteral("frame %1 has mean luma %2").arg(i).arg(means.at(i))));
    }

    // The FFmpeg sink tells when a new picture would wait: while it holds as many screen images as it may. A repeat
    // is still taken then, and every frame time of the file keeps its frame.
    void ffmpegSinkTellsWhenItIsBehind()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("behind.mp4"));
        const QSize size(320, 180);
        {
            FfmpegVideoSink sink;
            VideoSinkSettings settings;
            settings.path = path;
            settings.frameSize = size;
            settings.bitrate = 2000000;
            QString error;
            QVERIFY2(sink.begin(settings, &error), qPrintable(error));
            QVERIFY(sink.readyForNewFrame());
            QVERIFY2(sink.writeFrame(flatFrame(size, 60), 0, 0, &error), qPrintable(error));
            // Written at once: the picture is queued or being encoded, so the next one would wait.
            for (int i = 1; i < 12; ++i) {
                const bool ready = sink.readyForNewFrame();
                const ScreenFramePtr frame = ready ? flatFrame(size, 180) : ScreenFrameBuffer::repeatOfPrevious(size);
                QVERIFY2(sink.writeFrame(frame, qint64(i) * 10000000 / 30, 0, &error), qPrintable(error));
                QVERIFY(sink.convertedFrameBuffers() <= 1);
            }
            QVERIFY2(sink.finish(&error), qPrintable(error));
        }
        const QList<int> means = meanLumaPerFrame(path, size);
        QCOMPARE(means.size(), 12);
        QVERIFY(qAbs(means.first() - 60) <= 6);
    }

    // A file that cannot grow (a full disk) fails the write, and what was written before still plays.
    void ffmpegSinkCutsBackOnAFullDisk()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("full.mp4"));
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous {};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = 2 * 1024 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        QString failure;
        int written = 0;
        {
            auto ownedSink = std::make_unique<FfmpegVideoSink>();
            const FfmpegVideoSink *sink = ownedSink.get();
            WindowsRecorder recorder(std::move(ownedSink));
            QVERIFY(recorder.start(path, QSize(640, 360), 30, 2));
            for (int i = 0; i < 600 && failure.isEmpty(); ++i) {
                if (writeInTime(recorder, sink, frameOf(QSize(640, 360), i), QSize(640, 360), i * 33))
                    ++written;
                else
                    failure = recorder.lastError();
            }
            QVERIFY(!recorder.finalize());
            QCOMPARE(recorder.lastError(), failure);
        }
        setrlimit(RLIMIT_FSIZE, &previous);
        QVERIFY2(failure.startsWith(QStringLiteral("av_interleaved_write_frame failed: AVERROR 0x")),
                 qPrintable(failure));
        QVERIFY(written > 60);
        QVERIFY(QFileInfo(path).size() <= 2 * 1024 * 1024);
        QCOMPARE(decodeErrors(path), QString());
        QVERIFY(ffprobe(path, { QStringLiteral("-show_entries"), QStringLiteral("stream=codec_name") })
                    .contains(QStringLiteral("h264")));
    }
};

QTEST_GUILESS_MAIN(TestWindowsRecorder)
#include "tst_windowsrecorder.moc"
