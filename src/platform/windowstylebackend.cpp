#include "windowstylebackend.h"

#include "x11/x11windowstyle.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

const char ExcludedFromCaptureProperty[] = "quorvelExcludedFromCapture";

class NullWindowStyleBackend final : public WindowStyleBackend
{
public:
    bool available() const override { return false; }
    void setClickThrough(QWindow *, bool) override { }
};

}

std::unique_ptr<WindowStyleBackend> WindowStyleBackend::create()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::make_unique<X11WindowStyleBackend>();
    return std::make_unique<NullWindowStyleBackend>();
}

void WindowStyleBackend::raise(QWindow *window)
{
    if (window)
        window->raise();
}

void excludeWindowFromCapture(QWindow *window)
{
    if (!window)
        return;
    window->setProperty(ExcludedFromCaptureProperty, true);
}

bool isWindowExcludedFromCapture(const QWindow *window)
{
    return window && window->property(ExcludedFromCaptureProperty).toBool();
}

QList<QWindow *> windowsExcludedFromCapture()
{
    QList<QWindow *> result;
    const auto windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        if (isWindowExcludedFromCapture(window))
            result.append(window);
    }
    return result;
}
