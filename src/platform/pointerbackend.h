#pragma once

#include <QPointF>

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

    // The backend for the running platform: the X server's pointer on xcb, Qt's cursor without buttons elsewhere.
    static std::unique_ptr<PointerBackend> create();
};
