#pragma once

#include <QList>
#include <QRect>

#include <memory>

class QRegion;
class QScreen;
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
    // Whether setInputRegion routes clicks by region on this platform.
    virtual bool shapesInput() const { return false; }
    // While the window is click-through, it still takes the mouse inside region (logical pixels of the window):
    // the platform hands every press elsewhere to the window below, at once. An empty region passes everything.
    // A window that is not click-through takes the mouse everywhere, whatever its region.
    virtual void setInputRegion(QWindow *window, const QRegion &region);
    // The part of the screen that windows may use: its geometry less what panels and docks keep for themselves
    // (logical desktop coordinates).
    virtual QRect workArea(const QScreen *screen) const;
    // Raises the window above its siblings.
    virtual void raise(QWindow *window);
    // Keeps the window above another window of ours whatever the window manager does with the focus (transient for
    // it). Call before the window is first shown, and again whenever the other window is shown again: some window
    // managers drop the link when it is unmapped.
    virtual void keepAbove(QWindow *window, QWindow *below);
    // Gives the window the keyboard for a moment (a region selection), remembering which window had it.
    virtual void takeKeyboard(QWindow *window);
    // Remembers which window has the keyboard now, when it is not one of ours, for a later returnKeyboard.
    virtual void rememberKeyboardOwner() { }
    // Hands the keyboard back to the remembered window, when one of our windows holds it now.
    virtual void returnKeyboard() { }

    // The backend for the running platform; a null one (offscreen, Wayland) changes nothing.
    static std::unique_ptr<WindowStyleBackend> create();
};

// Shows an overlay window without taking the keyboard from the user's application. A window held off screen (its
// compositorRunning property false: with no compositing manager it would cover its display in black) stays hidden.
void showOverlayWindow(QWindow *window);

// Keeps a window out of screenshots. X11 cannot leave one window out of a grab, so the window is only marked here:
// whoever grabs the screen hides the marked windows for the grab and shows them again right after.
void excludeWindowFromCapture(QWindow *window);
bool isWindowExcludedFromCapture(const QWindow *window);
// The marked windows that exist now.
QList<QWindow *> windowsExcludedFromCapture();
