#include "platform/recordingbackends.h"

#include "platform/ffmpeg/ffmpegvideosink.h"
#include "platform/x11/x11pointersource.h"
#include "platform/x11/x11screenframeproducer.h"

#include <QGuiApplication>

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
    backends.videoSink = [] { return std::make_unique<FfmpegVideoSink>(); };
    return backends;
}
