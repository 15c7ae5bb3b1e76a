#pragma once

#include "platform/videosink.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

// libx264 through libavcodec into fragmented MP4 through libavformat. Every finished fragment reaches the file
// at once, so a crash loses at most the fragment being built. BGRA frames become BT.709 limited-range yuv420p.
// A write that fails (a full disk) cuts the file back to its last whole fragment, so what was written plays.
// A write only queues the screen image: the sink's own thread converts it to yuv420p (on a few threads of the
// scaler) and encodes it, so the recording's frame clock never waits for either. The screen image is let go as
// soon as it is converted; the one converted picture is kept, so a frame that stands for the previous one (a still
// screen) is encoded again from it without a screen image. A failure there is reported by the next write or by
// finish().
class FfmpegVideoSink : public VideoSink
{
public:
    FfmpegVideoSink();
    ~FfmpegVideoSink() override;

    bool setOption(const QString &label, int value, QString *error) override;
    bool begin(const VideoSinkSettings &settings, QString *error) override;
    bool writeFrame(const ScreenFramePtr &frame, qint64 time100ns, qint64 duration100ns, QString *error) override;
    bool finish(QString *error) override;
    bool statistics(VideoSinkStatistics *out) const override;
    bool readyForNewFrame() const override;

    // Converted frame buffers made so far (each a whole frame in memory); at most maxConvertedFrames().
    int convertedFrameBuffers() const { return m_converted ? 1 : 0; }
    // How many converted frame buffers a recording uses: x264 copies each picture it is given, and the sink's thread
    // converts the next picture only after the encoder call for the last one returned, so one is enough.
    int maxConvertedFrames() const { return 1; }

    // "<step> failed: AVERROR 0x<code>: <text>"
    static QString formatFailure(const char *step, int averror);

    // Screen images the sink may hold at once, queued or being converted. The frame source grabs into a third
    // buffer meanwhile; a further picture waits (readyForNewFrame() says so beforehand).
    static constexpr int MaxHeldPictures = 2;
    // Repeats may queue further while the encoder catches up: they hold no picture, and x264 codes them as skipped
    // blocks in a fraction of a new picture's time. A second of them: on a busy machine x264's threads may get no
    // time for most of a second, and a frame clock held back meanwhile would lose those frame times.
    static constexpr int MaxQueuedRepeats = 30;
    // Threads of the scaler for the conversion to yuv420p: a busy machine shares its cores among threads, so a
    // conversion spread over a few of them ends in time where one alone would take a whole frame time.
    static constexpr int ConversionThreads = 4;

private:
    struct QueuedFrame {
        ScreenFramePtr picture; // the screen image; none for a repeat of the previous picture
        qint64 pts = 0;
    };
    void encodeLoop();
    bool convert(const ScreenFramePtr &picture, QString *error);
    bool encode(qint64 pts, QString *error);
    bool drain(bool flushing, QString *error);
    bool fail(const QString &error, QString *out);
    void cutBackToLastFragment();
    void release();
    // A new picture can be queued without waiting. Called with m_queueMutex held.
    bool newFrameFitsLocked() const;

    VideoSinkSettings m_settings;
    int m_rateControl = 1;
    int m_bitrate = 0;
    int m_qualityVsSpeed = 75;
    bool m_noReordering = false;
    int m_keyframeSpacing = 0;

    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVStream *m_stream = nullptr;
    AVFrame *m_converted = nullptr; // the last picture in yuv420p; only the sink's thread touches it
    AVFrame *m_source = nullptr; // describes the screen image being converted
    AVPacket *m_packet = nullptr;
    SwsContext *m_sws = nullptr;
    bool m_open = false;
    bool m_headerWritten = false;
    QString m_brokenError; // set once the file can no longer be written; guarded by m_queueMutex
    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueCv;
    std::deque<QueuedFrame> m_queue;
    int m_heldPictures = 0; // screen images queued or being converted; guarded by m_queueMutex
    bool m_hasPicture = false; // a picture was written, so a repeat has something to repeat
    bool m_ending = false;
    std::thread m_encoder;
    qint64 m_lastPts = -1;
    qint64 m_lastGoodSize = 0;
    VideoSinkStatistics m_stats;
};
