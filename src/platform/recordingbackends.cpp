#include "platform/recordingbackends.h"

#include "platform/x11/x11pointersource.h"
#include "platform/x11/x11screenframeproducer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>

#include <mutex>

namespace {

// Where the screen cannot be grabbed (offscreen, Wayland) capture reports that it is unavailable.
class UnavailableFrameProducer : public ScreenFrameProducer
{
public:
    bool isSupported(QString *error) override
    {
        if (error)
            *error = QStringLiteral("Screen capture is not available on the \"%1\" platform.")
                         .arg(QGuiApplication::platformName());
        return false;
    }
    QList<ScreenMonitor> monitors() override { return {}; }
    bool start(const ScreenMonitor &, FrameHandler, QString *error) override { return isSupported(error); }
    void stop() override { }
};

// Stands in for the encoder when its library cannot be opened: the recording fails at its start with the reason.
class UnavailableVideoSink : public VideoSink
{
public:
    explicit UnavailableVideoSink(QString reason)
        : m_reason(std::move(reason))
    {
    }
    bool setOption(const QString &, int, QString *) override { return true; }
    bool begin(const VideoSinkSettings &, QString *error) override
    {
        if (error)
            *error = m_reason;
        return false;
    }
    bool writeFrame(const ScreenFramePtr &, qint64, qint64, QString *error) override { return begin({}, error); }
    bool finish(QString *) override { return true; }
    bool statistics(VideoSinkStatistics *) const override { return false; }

private:
    QString m_reason;
};

using CreateVideoSink = VideoSink *(*)();

// Opens the encoder's library once, from the program's folder (or the build folder above a test's or a
// benchmark's), else wherever the system finds it. Safe from any thread.
CreateVideoSink encoderFactory(QString *failure)
{
    static std::once_flag once;
    static CreateVideoSink create = nullptr;
    static QString reason;
    std::call_once(once, [] {
        static QLibrary library;
        const QString name = QStringLiteral("libquorvel_ffmpeg.so");
        QStringList candidates;
        if (QCoreApplication::instance()) {
            const QDir folder(QCoreApplication::applicationDirPath());
            candidates << folder.filePath(name) << folder.filePath(QStringLiteral("../") + name);
        }
        candidates << QStringLiteral("quorvel_ffmpeg");
        QString lastError;
        for (const QString &candidate : std::as_const(candidates)) {
            if (candidate.contains(QLatin1Char('/')) && !QFileInfo::exists(candidate))
                continue;
            library.setFileName(candidate);
            if (library.load()) {
                create = reinterpret_cast<CreateVideoSink>(library.resolve("quorvel_create_video_sink"));
                if (create)
                    return;
                lastError = QStringLiteral("%1 has no encoder").arg(library.fileName());
                library.unload();
            } else {
                lastError = library.errorString();
            }
        }
        reason = QStringLiteral("Loading the H.264 encoder failed: %1").arg(lastError);
        qWarning().noquote() << "RecordingBackends:" << reason;
    });
    if (!create && failure)
        *failure = reason;
    return create;
}

class UnavailablePointerSource : public PointerSource
{
public:
    bool query(QPoint *, int *buttons) override
    {
        *buttons = 0;
        return false;
    }
};

}

RecordingBackends RecordingBackends::forPlatform()
{
    RecordingBackends backends;
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    if (x11) {
        backends.frameProducer = [] { return std::make_unique<X11ScreenFrameProducer>(); };
        backends.pointer = [] { return std::make_unique<X11PointerSource>(); };
    } else {
        backends.frameProducer = [] { return std::make_unique<UnavailableFrameProducer>(); };
        backends.pointer = [] { return std::make_unique<UnavailablePointerSource>(); };
    }
    backends.videoSink = []() -> std::unique_ptr<VideoSink> {
        QString failure;
        if (CreateVideoSink create = encoderFactory(&failure))
            return std::unique_ptr<VideoSink>(create());
        return std::make_unique<UnavailableVideoSink>(failure);
    };
    return backends;
}
