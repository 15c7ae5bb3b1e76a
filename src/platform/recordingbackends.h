#pragma once

#include "platform/pointersource.h"
#include "platform/screenframeproducer.h"
#include "platform/videosink.h"

#include <functional>
#include <memory>

// The platform pieces a recording needs. Chosen once from the platform name; tests hand in fakes.
struct RecordingBackends {
    std::function<std::unique_ptr<ScreenFrameProducer>()> frameProducer;
    std::function<std::unique_ptr<VideoSink>()> videoSink;
    std::function<std::unique_ptr<PointerSource>()> pointer;
    // Milliseconds of a monotonic clock; empty means the recording's own elapsed timer.
    std::function<qint64()> clockMs;

    // X11 capture and pointer on "xcb", FFmpeg encoding everywhere; elsewhere capture reports "unavailable".
    static RecordingBackends forPlatform();
};
