#pragma once

#include "platform/windowstylebackend.h"

// Click-through on X11: Qt's transparent-for-input flag on the window, toggled while it is shown (Qt then gives the
// window an empty input shape, so the X server hands clicks to the window below).
class X11WindowStyleBackend final : public WindowStyleBackend
{
public:
    bool available() const override { return true; }
    void setClickThrough(QWindow *window, bool enabled) override;
};
