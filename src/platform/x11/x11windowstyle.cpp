#include "x11windowstyle.h"

#include <QEvent>
#include <QVariant>
#include <QWindow>

namespace {

const char *const RefresherProperty = "_quorvel_inputShapeRefresher";

// A window manager that frames its windows (openbox, for one) copies the client's input shape to the frame only
// when it is told of a change after it took the window over; a shape that was already empty when the window was
// mapped leaves a frame that takes every click. So each time the window comes on screen (after the manager has
// framed it), an empty input shape is set once more.
class InputShapeRefresher : public QObject
{
public:
    explicit InputShapeRefresher(QWindow *window)
        : QObject(window)
        , m_exposed(window->isExposed())
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Expose)
            return false;
        auto *window = static_cast<QWindow *>(watched);
        const bool exposed = window->isExposed();
        if (exposed && !m_exposed && window->flags().testFlag(Qt::WindowTransparentForInput)) {
            window->setFlag(Qt::WindowTransparentForInput, false);
            window->setFlag(Qt::WindowTransparentForInput, true);
        }
        m_exposed = exposed;
        return false;
    }

private:
    bool m_exposed = false;
};

}

void X11WindowStyleBackend::setClickThrough(QWindow *window, bool enabled)
{
    if (!window)
        return;
    if (!window->property(RefresherProperty).toBool()) {
        window->setProperty(RefresherProperty, true);
        new InputShapeRefresher(window);
    }

    const Qt::WindowFlags current = window->flags();
    Qt::WindowFlags wanted = current;
    wanted.setFlag(Qt::WindowTransparentForInput, enabled);
    // Overlay windows stay above normal windows in both states; put the hint back if something removed it.
    wanted.setFlag(Qt::WindowStaysOnTopHint, true);
    if (wanted == current)
        return;
    window->setFlags(wanted);
}
