#include "x11windowstyle.h"

#include <QWindow>

void X11WindowStyleBackend::setClickThrough(QWindow *window, bool enabled)
{
    if (!window)
        return;
    const Qt::WindowFlags current = window->flags();
    Qt::WindowFlags wanted = current;
    wanted.setFlag(Qt::WindowTransparentForInput, enabled);
    // Overlay windows stay above normal windows in both states; put the hint back if something removed it.
    wanted.setFlag(Qt::WindowStaysOnTopHint, true);
    if (wanted == current)
        return;
    window->setFlags(wanted);
}
