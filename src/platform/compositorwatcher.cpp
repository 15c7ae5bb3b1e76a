#include "compositorwatcher.h"

#include "x11/x11compositorwatcher.h"

#include <QGuiApplication>

namespace {

class NullCompositorWatcher final : public CompositorWatcher
{
public:
    using CompositorWatcher::CompositorWatcher;
    bool running() const override { return true; }
};

}

std::unique_ptr<CompositorWatcher> CompositorWatcher::create(QObject *parent)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11CompositorWatcher>(parent);
    return std::make_unique<NullCompositorWatcher>(parent);
}
