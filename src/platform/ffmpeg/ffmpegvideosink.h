#pragma once

#include "platform/videosink.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

// libx264 through libavcodec into fragmented MP4 through libavformat. Every finished fragment reaches the file
// at once, so a crash loses at most the fragment being built. BGRA frames become BT.709 limited-range yuv420p.
// A write that fails (a full disk) cuts the file back to its last whole fragment, so what was written plays.
// Each frame is converted to yuv420p as it is written, so the screen image is free again at once and a queued frame
// takes 1.5 bytes a pixel instead of 4; encoding runs on a thread of the sink. A failure there is reported by the
// next write or by finish(). The last converted frame is kept, so a frame that stands for the previous one
// (a still screen) is encoded again from it without a screen image.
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
    int convertedFrameBuffers() const { return int(m_frames.size()); }
    // How many converted frame buffers this recording may use; set by begin().
    int maxConvertedFrames() const { return m_maxConverted; }

    // "<step> failed: AVERROR 0x<code>: <text>"
    static QString formatFailure(const char *step, int averror);

    // Converted frame buffers: x264 copies each picture it is given, so a buffer is free again as soon as the
    // encoder call for it returns, and the next frame can be converted into it in place. With the fast encoder
    // preset one buffer is enough: a frame comes a frame time after the one before, so the writer waits only for an
    // encoder call longer than that, and the recording's frame clock keeps the slot of a late frame. A second
    // buffer (3 MB at 1080p) is what kept such a recording above ffmpeg's memory for the same job; on an idle
    // machine no frame slot was lost without it. The slower preset's encoder calls run long more often, and with
    // one buffer it lost up to 0.4 % of the frame slots: it keeps up to three, as two may wait.
    static constexpr int FastPresetConvertedFrames = 1;
    static constexpr int SlowPresetConvertedFrames = 3;
    // Frames waiting for the encoder; a repeat of the last frame (a still screen) takes no buffer of its own.
    static constexpr int MaxQueuedFrames = 2;
    // Repeats may queue further while the encoder catches up: they hold no picture, and x264 codes them as skipped
    // blocks in a fraction of a new picture's time.
    static constexpr int MaxQueuedRepeats = 6;

private:
    struct QueuedFrame {
        AVFrame *frame = nullptr; // one of m_frames
        qint64 pts = 0;
    };
    void encodeLoop();
    bool encode(const QueuedFrame &queued, QString *error);
    bool drain(bool flushing, QString *error);
    bool fail(const QString &error, QString *out);
    void cutBackToLastFragment();
    void release();
    // A new picture can be converted and queued without waiting. Called with m_queueMutex held.
    bool newFrameFitsLocked() const;
    // Frees a converted frame once neither the queue, the encoder nor the kept last frame uses it.
    void dropUseLocked(AVFrame *frame);

    VideoSinkSettings m_settings;
    int m_rateControl = 1;
    int m_bitrate = 0;
    int m_qualityVsSpeed = 75;
    bool m_noReordering = false;
    int m_keyframeSpacing = 0;
    int m_maxConverted = FastPresetConvertedFrames;

    AVFormatContext *m_format = nullptr;
    AVCodecContext *m_codec = nullptr;
    AVStream *m_stream = nullptr;
    std::vector<AVFrame *> m_frames; // every converted frame buffer, owned
    std::vector<AVFrame *> m_freeFrames; // those not in use; guarded by m_queueMutex
    std::unordered_map<AVFrame *, int> m_frameUses; // queue entries, encoding, kept last; guarded by m_queueMutex
    AVFrame *m_lastConverted = nullptr; // guarded by m_queueMutex
    AVPacket *m_packet = nullptr;
    SwsContext *m_sws = nullptr;
    bool m_open = false;
    bool m_headerWritten = false;
    QString m_brokenError; // set once the file can no longer be written; guarded by m_queueMutex
    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueCv;
    std::deque<QueuedFrame> m_queue;
    bool m_encoding = false; // the encoder thread is busy with a frame it took from the queue
    bool m_ending = false;
    std::thread m_encoder;
    qint64 m_lastPts = -1;
    qint64 m_lastGoodSize = 0;
    VideoSinkStatistics m_stats;
};
