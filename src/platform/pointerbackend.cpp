#include "pointerbackend.h"

#include "x11/x11pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

// Without a server to ask (offscreen, Wayland) the position is Qt's cursor and no button is ever reported.
class QtCursorPointerBackend final : public PointerBackend
{
public:
    QPointF position() const override { return QPointF(QCursor::pos()); }
    int buttons() const override { return 0; }
};

}

std::unique_ptr<PointerBackend> PointerBackend::create()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (auto backend = X11PointerBackend::create())
            return backend;
    }
    return std::make_unique<QtCursorPointerBackend>();
}
