#pragma once

#include <QPointF>

#include <functional>
#include <memory>

// The live pointer: its position on the desktop and which mouse buttons are held.
class PointerBackend
{
public:
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

    virtual ~PointerBackend() = default;

    // Global position in logical desktop coordinates.
    virtual QPointF position() const = 0;
    // The buttons held now, as a mask of Button values.
    virtual int buttons() const = 0;
    // Both at once; a backend that learns them from one question to the system answers with one.
    virtual void read(QPointF *position, int *buttons) const
    {
        *position = this->position();
        *buttons = this->buttons();
    }

    // A backend that hears of every pointer move and button change can tell the poll when to look, so the poll
    // need not ask while nothing happens. The handler runs on the GUI thread, after the fact.
    virtual bool reportsActivity() const { return false; }
    virtual void setActivityHandler(std::function<void()> handler) { (void)handler; }
    // Moves are reported only while asked for: the poll asks while it sleeps and stops asking while it runs.
    // Returns once the reports are in force, so a move after the call is never missed.
    virtual void setMotionReports(bool on) { (void)on; }
    // Buttons pressed and released again since the last call (a click shorter than one poll), as a mask.
    virtual int takeClicks() { return 0; }

    // The backend for the running platform: the X server's pointer on xcb, Qt's cursor without buttons elsewhere.
    static std::unique_ptr<PointerBackend> create();
};
