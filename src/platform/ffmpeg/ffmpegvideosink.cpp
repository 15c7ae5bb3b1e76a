#include "platform/ffmpeg/ffmpegvideosink.h"

#include <QDebug>
#include <QFile>
#include <QThread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cerrno>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace {

QString averrorText(int averror)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, text, sizeof text);
    return QString::fromUtf8(text).trimmed();
}

void quietLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

}

QString FfmpegVideoSink::formatFailure(const char *step, int averror)
{
    return QStringLiteral("%1 failed: AVERROR 0x%2: %3")
        .arg(QLatin1String(step))
        .arg(quint32(averror), 8, 16, QLatin1Char('0'))
        .arg(averrorText(averror));
}

FfmpegVideoSink::FfmpegVideoSink()
{
    quietLibraries();
}

FfmpegVideoSink::~FfmpegVideoSink()
{
    release();
}

bool FfmpegVideoSink::fail(const QString &error, QString *out)
{
    if (out)
        *out = error;
    return false;
}

bool FfmpegVideoSink::setOption(const QString &label, int value, QString *error)
{
    if (label == QLatin1String("rate-control")) {
        m_rateControl = value;
    } else if (label == QLatin1String("mean-bitrate")) {
        m_bitrate = value;
    } else if (label == QLatin1String("quality-vs-speed")) {
        m_qualityVsSpeed = qBound(0, value, 100);
    } else if (label == QLatin1String("low-latency")) {
        m_noReordering = value != 0;
    } else if (label == QLatin1String("max-keyframe-distance")) {
        m_keyframeSpacing = value;
    } else {
        return fail(QStringLiteral("libx264 has no such option"), error);
    }
    return true;
}

bool FfmpegVideoSink::begin(const VideoSinkSettings &settings, QString *error)
{
    if (m_open)
        return fail(QStringLiteral("Recorder already started."), error);
    m_settings = settings;
    m_open = true;
    const QSize size = settings.frameSize;
    if (size.width() < 2 || size.height() < 2 || (size.width() | size.height()) & 1 || settings.fps <= 0)
        return fail(QStringLiteral("Invalid video format %1x%2 at %3 fps.")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(settings.fps),
                    error);

    const AVCodec *encoder = avcodec_find_encoder_by_name("libx264");
    if (!encoder)
        return fail(formatFailure("avcodec_find_encoder_by_name libx264", AVERROR_ENCODER_NOT_FOUND), error);
    const QByteArray path = QFile::encodeName(settings.path);
    int ret = avformat_alloc_output_context2(&m_format, nullptr, "mp4", path.constData());
    if (ret < 0 || !m_format)
        return fail(formatFailure("avformat_alloc_output_context2", ret), error);
    m_stream = avformat_new_stream(m_format, nullptr);
    m_codec = avcodec_alloc_context3(encoder);
    m_packet = av_packet_alloc();
    if (!m_stream || !m_codec || !m_packet)
        return fail(formatFailure("avcodec_alloc_context3", AVERROR(ENOMEM)), error);

    m_codec->width = size.width();
    m_codec->height = size.height();
    m_codec->pix_fmt = AV_PIX_FMT_YUV420P;
    m_codec->time_base = AVRational { 1, settings.fps };
    m_codec->framerate = AVRational { settings.fps, 1 };
    m_codec->sample_aspect_ratio = AVRational { 1, 1 };
    m_codec->gop_size = m_keyframeSpacing > 0 ? m_keyframeSpacing : settings.keyframeSpacing;
    const int bitrate = m_bitrate > 0 ? m_bitrate : settings.bitrate;
    m_codec->bit_rate = bitrate;
    // Every rate control mode is capped: the rate may rise to one and a half times the mean over a two-second
    // buffer. Without a buffer model x264's average-bitrate mode overshoots far on moving content (2.6 times the
    // mean of the small-file preset over a minute), which is what the unconstrained mode would be.
    m_codec->rc_max_rate = qint64(bitrate) * 3 / 2;
    m_codec->rc_buffer_size = int(qMin<qint64>(qint64(bitrate) * 2, INT_MAX));
    if (m_noReordering)
        m_codec->max_b_frames = 0;
    m_codec->color_primaries = AVCOL_PRI_BT709;
    m_codec->color_trc = AVCOL_TRC_BT709;
    m_codec->colorspace = AVCOL_SPC_BT709;
    m_codec->color_range = AVCOL_RANGE_MPEG;
    // One encoder thread per core. x264's own choice is one and a half per core; each of its frame threads holds
    // about 22 MB of pictures at 1080p, and the extra ones bought no frames on a busy machine, only memory.
    m_codec->thread_count = qMax(1, QThread::idealThreadCount());
    if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
        m_codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Speed over compression for the smaller presets, as a live recording must keep up.
    const bool fastPreset = m_qualityVsSpeed >= 60;
    av_opt_set(m_codec->priv_data, "preset", fastPreset ? "veryfast" : "faster", 0);
    av_opt_set(m_codec->priv_data, "profile", settings.profile >= 100 ? "high" : "main", 0);
    ret = avcodec_open2(m_codec, encoder, nullptr);
    if (ret < 0)
        return fail(formatFailure("avcodec_open2 libx264", ret), error);
    ret = avcodec_parameters_from_context(m_stream->codecpar, m_codec);
    if (ret < 0)
        return fail(formatFailure("avcodec_parameters_from_context", ret), error);
    m_stream->time_base = m_codec->time_base;
    m_stream->avg_frame_rate = m_codec->framerate;

    m_sws = sws_alloc_context();
    if (m_sws) {
        av_opt_set_int(m_sws, "srcw", size.width(), 0);
        av_opt_set_int(m_sws, "srch", size.height(), 0);
        av_opt_set_int(m_sws, "src_format", AV_PIX_FMT_BGRA, 0);
        av_opt_set_int(m_sws, "dstw", size.width(), 0);
        av_opt_set_int(m_sws, "dsth", size.height(), 0);
        av_opt_set_int(m_sws, "dst_format", AV_PIX_FMT_YUV420P, 0);
        av_opt_set_int(m_sws, "sws_flags", SWS_BILINEAR, 0);
        av_opt_set_int(m_sws, "threads", ConversionThreads, 0);
        ret = sws_init_context(m_sws, nullptr, nullptr);
        if (ret < 0) {
            sws_freeContext(m_sws);
            m_sws = nullptr;
        }
    }
    if (!m_sws)
        return fail(formatFailure("sws_getContext", ret < 0 ? ret : AVERROR(EINVAL)), error);
    // Screen pixels are full range; the video is BT.709 limited range, as the stream says.
    const int *bt709 = sws_getCoefficients(SWS_CS_ITU709);
    sws_setColorspaceDetails(m_sws, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    m_converted = av_frame_alloc();
    m_source = av_frame_alloc();
    if (!m_converted || !m_source)
        return fail(formatFailure("av_frame_alloc", AVERROR(ENOMEM)), error);
    m_converted->format = AV_PIX_FMT_YUV420P;
    m_converted->width = size.width();
    m_converted->height = size.height();
    ret = av_frame_get_buffer(m_converted, 0);
    if (ret < 0)
        return fail(formatFailure("av_frame_get_buffer", ret), error);
    m_hasPicture = false;
    m_heldPictures = 0;

    // The output is a local file and nothing else: a folder text such as "tcp://host:port" must never reach the
    // network. The "file:" prefix ends FFmpeg's guessing of a protocol from the name, the whitelist refuses every
    // other protocol, and a symbolic link in the file's place is refused rather than written through.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(formatFailure("avio_open", AVERROR(errno)), error);
    ::close(fd);
    AVDictionary *ioOptions = nullptr;
    av_dict_set(&ioOptions, "protocol_whitelist", "file", 0);
    ret = avio_open2(&m_format->pb, QByteArray("file:" + path).constData(), AVIO_FLAG_WRITE, nullptr, &ioOptions);
    av_dict_free(&ioOptions);
    if (ret < 0)
        return fail(formatFailure("avio_open", ret), error);
    AVDictionary *options = nullptr;
    av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    av_dict_set(&options, "flush_packets", "1", 0);
    ret = avformat_write_header(m_format, &options);
    av_dict_free(&options);
    if (ret < 0) {
        cutBackToLastFragment();
        return fail(formatFailure("avformat_write_header", ret), error);
    }
    m_headerWritten = true;
    m_lastGoodSize = avio_tell(m_format->pb);
    m_ending = false;
    m_encoder = std::thread([this] { encodeLoop(); });
    return true;
}

bool FfmpegVideoSink::writeFrame(const ScreenFramePtr &frame, qint64 time100ns, qint64, QString *error)
{
    if (!m_headerWritten)
        return fail(QStringLiteral("Recorder not started."), error);
    if (!frame || frame->size != m_settings.frameSize || (!frame->repeatsPrevious && !frame->bits))
        return fail(QStringLiteral("Invalid X11 frame."), error);

    // Constant frame rate: each frame takes the frame slot its time falls in (the slot the recording's frame
    // clock gave it, so a frame late within its slot does not push the next one on), a later slot when it comes
    // early. The file starts with the first frame, which the recording's clock puts at 0.
    qint64 pts = qMax<qint64>(0, time100ns) * m_settings.fps / 10000000;
    if (pts <= m_lastPts)
        pts = m_lastPts + 1;

    std::unique_lock<std::mutex> lock(m_queueMutex);
    const auto waitStart = std::chrono::steady_clock::now();
    // An encoder that falls behind holds the recording back rather than piling up frames: a new picture waits while
    // the sink holds as many screen images as it may.
    m_queueCv.wait(lock, [&] {
        if (!m_brokenError.isEmpty())
            return true;
        if (frame->repeatsPrevious)
            return int(m_queue.size()) < MaxQueuedRepeats;
        return newFrameFitsLocked();
    });
    const qint64 waitedMs
        = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - waitStart).count();
    m_stats.encoderWaitMsTotal += waitedMs;
    m_stats.encoderWaitMsMax = qMax(m_stats.encoderWaitMsMax, waitedMs);
    if (!m_brokenError.isEmpty())
        return fail(m_brokenError, error);
    if (frame->repeatsPrevious && !m_hasPicture)
        return fail(QStringLiteral("Invalid X11 frame."), error);
    m_lastPts = pts;
    ++m_stats.framesReceived;
    if (frame->repeatsPrevious) {
        m_queue.push_back({ ScreenFramePtr(), pts });
    } else {
        m_hasPicture = true;
        ++m_heldPictures;
        m_queue.push_back({ frame, pts });
    }
    m_queueCv.notify_all();
    return true;
}

void FfmpegVideoSink::encodeLoop()
{
    for (;;) {
        QueuedFrame queued;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_queueCv.wait(lock, [this] { return !m_queue.empty() || m_ending; });
            if (m_queue.empty())
                return;
            queued = std::move(m_queue.front());
            m_queue.pop_front();
        }
        QString error;
        const auto encodeStart = std::chrono::steady_clock::now();
        bool ok = true;
        if (queued.picture) {
            ok = convert(queued.picture, &error);
            // The screen image is free for the next grab before the encoder call.
            queued.picture.reset();
            std::lock_guard<std::mutex> lock(m_queueMutex);
            --m_heldPictures;
            m_queueCv.notify_all();
        }
        if (ok)
            ok = encode(queued.pts, &error);
        const qint64 encodeMs
            = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - encodeStart)
                  .count();
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stats.encodeMsMax = qMax(m_stats.encodeMsMax, encodeMs);
        if (!ok) {
            m_brokenError = error;
            for (const QueuedFrame &left : m_queue)
                if (left.picture)
                    --m_heldPictures;
            m_queue.clear();
        }
        m_queueCv.notify_all();
        if (!ok)
            return;
    }
}

bool FfmpegVideoSink::convert(const ScreenFramePtr &picture, QString *error)
{
    // The encoder may still hold the buffer of the picture before (it should not: x264 copies what it is given):
    // then this one gets a new buffer.
    int ret = av_frame_make_writable(m_converted);
    if (ret < 0)
        return fail(formatFailure("av_frame_make_writable", ret), error);
    // The scaler keeps a reference to its source frame: a frame without one would be copied whole first. The
    // screen image stays ours; the reference frees nothing.
    AVBufferRef *reference = av_buffer_create(picture->bits, size_t(picture->bytesPerLine) * size_t(picture->size.height()),
                                              [](void *, uint8_t *) {}, nullptr, AV_BUFFER_FLAG_READONLY);
    if (!reference)
        return fail(formatFailure("av_buffer_create", AVERROR(ENOMEM)), error);
    m_source->format = AV_PIX_FMT_BGRA;
    m_source->width = picture->size.width();
    m_source->height = picture->size.height();
    m_source->buf[0] = reference;
    m_source->data[0] = picture->bits;
    m_source->linesize[0] = picture->bytesPerLine;
    ret = sws_scale_frame(m_sws, m_converted, m_source);
    av_frame_unref(m_source);
    if (ret < 0)
        return fail(formatFailure("sws_scale_frame", ret), error);
    return true;
}

bool FfmpegVideoSink::encode(qint64 pts, QString *error)
{
    m_converted->pts = pts;
    const int ret = avcodec_send_frame(m_codec, m_converted);
    if (ret < 0)
        return fail(formatFailure("avcodec_send_frame", ret), error);
    return drain(false, error);
}

bool FfmpegVideoSink::drain(bool flushing, QString *error)
{
    for (;;) {
        int ret = avcodec_receive_packet(m_codec, m_packet);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF)
            return true;
        if (ret < 0)
            return fail(formatFailure("avcodec_receive_packet", ret), error);
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            ++m_stats.framesEncoded;
        }
        if (m_packet->duration == 0)
            m_packet->duration = 1;
        av_packet_rescale_ts(m_packet, m_codec->time_base, m_stream->time_base);
        m_packet->stream_index = m_stream->index;
        ret = av_interleaved_write_frame(m_format, m_packet);
        if (ret < 0) {
            cutBackToLastFragment();
            return fail(formatFailure("av_interleaved_write_frame", ret), error);
        }
        m_lastGoodSize = avio_tell(m_format->pb);
        std::lock_guard<std::mutex> lock(m_queueMutex);
        ++m_stats.packetsWritten;
        m_stats.bytesWritten = quint64(m_lastGoodSize);
        Q_UNUSED(flushing);
    }
}

// Closes the file and cuts it back to the end of the last fragment that was written whole: the partial one would
// only give decoding errors, and on a full disk the space it took is what the recovery manifest needs.
void FfmpegVideoSink::cutBackToLastFragment()
{
    if (m_format && m_format->pb)
        avio_closep(&m_format->pb);
    if (m_lastGoodSize > 0 && QFile(m_settings.path).size() > m_lastGoodSize)
        QFile::resize(m_settings.path, m_lastGoodSize);
}

bool FfmpegVideoSink::finish(QString *error)
{
    if (!m_open)
        return true;
    if (!m_headerWritten) {
        release();
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_ending = true;
    }
    m_queueCv.notify_all();
    if (m_encoder.joinable())
        m_encoder.join();
    QString failure = m_brokenError;
    if (failure.isEmpty()) {
        int ret = avcodec_send_frame(m_codec, nullptr);
        if (ret < 0 && ret != AVERROR_EOF)
            failure = formatFailure("avcodec_send_frame", ret);
        else
            drain(true, &failure);
    }
    if (failure.isEmpty()) {
        int ret = av_write_trailer(m_format);
        if (ret < 0) {
            failure = formatFailure("av_write_trailer", ret);
            cutBackToLastFragment();
        } else {
            m_lastGoodSize = avio_tell(m_format->pb);
            m_stats.bytesWritten = quint64(m_lastGoodSize);
            ret = avio_closep(&m_format->pb);
            if (ret < 0)
                failure = formatFailure("avio_closep", ret);
        }
    }
    release();
    return failure.isEmpty() || fail(failure, error);
}

bool FfmpegVideoSink::newFrameFitsLocked() const
{
    return m_heldPictures < MaxHeldPictures && int(m_queue.size()) < MaxHeldPictures + MaxQueuedRepeats;
}

bool FfmpegVideoSink::readyForNewFrame() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return !m_brokenError.isEmpty() || newFrameFitsLocked();
}

bool FfmpegVideoSink::statistics(VideoSinkStatistics *out) const
{
    if (!m_open)
        return false;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    *out = m_stats;
    out->bytesQueued = quint64(m_heldPictures) * quint64(m_settings.frameSize.width())
        * quint64(m_settings.frameSize.height()) * 4;
    return true;
}

void FfmpegVideoSink::release()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_ending = true;
        m_queue.clear();
    }
    m_queueCv.notify_all();
    if (m_encoder.joinable())
        m_encoder.join();
    av_frame_free(&m_converted);
    av_frame_free(&m_source);
    m_heldPictures = 0;
    m_hasPicture = false;
    if (m_format && m_format->pb)
        avio_closep(&m_format->pb);
    if (m_format)
        avformat_free_context(m_format);
    m_format = nullptr;
    m_stream = nullptr;
    avcodec_free_context(&m_codec);
    av_packet_free(&m_packet);
    sws_freeContext(m_sws);
    m_sws = nullptr;
    m_open = false;
    m_headerWritten = false;
}

// What the program looks up when it opens this library.
extern "C" Q_DECL_EXPORT VideoSink *quorvel_create_video_sink()
{
    return new FfmpegVideoSink();
}
