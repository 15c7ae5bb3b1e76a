#pragma once

#include <QList>

#include <memory>

class QWindow;

// How an overlay window lets the mouse pass through to the applications below it.
class WindowStyleBackend
{
public:
    virtual ~WindowStyleBackend() = default;

    // Whether the platform can make a window click-through at all.
    virtual bool available() const = 0;
    // Makes the window let mouse input pass (enabled) or take it, and keeps it above normal windows in both states.
    // Writes nothing when the window already has that style.
    virtual void setClickThrough(QWindow *window, bool enabled) = 0;
    // Raises the window above its siblings.
    virtual void raise(QWindow *window);

    // The backend for the running platform; a null one (offscreen, Wayland) changes nothing.
    static std::unique_ptr<WindowStyleBackend> create();
};

// Keeps a window out of screenshots. X11 cannot leave one window out of a grab, so the window is only marked here:
// whoever grabs the screen hides the marked windows for the grab and shows them again right after.
void excludeWindowFromCapture(QWindow *window);
bool isWindowExcludedFromCapture(const QWindow *window);
// The marked windows that exist now.
QList<QWindow *> windowsExcludedFromCapture();
