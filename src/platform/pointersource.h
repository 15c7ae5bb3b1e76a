#pragma once

#include <QPoint>

// The pointer as the cursor track samples it: desktop position and held buttons.
// (The controller keeps a pointer query of its own; this one lives on the recording thread.)
class PointerSource
{
public:
    // The same values as PointerBackend::Button.
    enum Button { Left = 1, Right = 2, Middle = 4 };

    virtual ~PointerSource() = default;
    // False when the position cannot be read; buttons is always filled (0 when unknown).
    virtual bool query(QPoint *position, int *buttons) = 0;
};
