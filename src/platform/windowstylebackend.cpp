#include "windowstylebackend.h"

#include "x11/x11windowstyle.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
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

void WindowStyleBackend::setInputRegion(QWindow *, const QRegion &) { }

QRect WindowStyleBackend::workArea(const QScreen *screen) const
{
    return screen ? screen->availableGeometry() : QRect();
}

void WindowStyleBackend::raise(QWindow *window)
{
    if (window)
        window->raise();
}

void WindowStyleBackend::keepAbove(QWindow *window, QWindow *below)
{
    if (window && window != below)
        window->setTransientParent(below);
}

void WindowStyleBackend::takeKeyboard(QWindow *window)
{
    if (window)
        window->requestActivate();
}

void showOverlayWindow(QWindow *window)
{
    if (!window)
        return;
    const QVariant compositorRunning = window->property("compositorRunning");
    if (compositorRunning.isValid() && !compositorRunning.toBool())
        return;
    // Qt then tells the window manager the window was not shown by a user action, so it does not get the focus.
    // The overlay documents declare the property themselves; this covers a window that does not.
    if (!window->property("_q_showWithoutActivating").toBool())
        window->setProperty("_q_showWithoutActivating", true);
    window->setVisible(true);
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
