#include "glxdrawablekeeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QQuickWindow>
#include <QWindow>

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

struct GlxDrawableKeeper::Hold {
    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    bool bound = false;
    bool leave = false;
};

namespace {

Display *qtDisplay()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// A configuration drawing into the window's visual as Qt's context does: double-buffered, and without depth or
// stencil, as the overlay windows have none (a context asking for them would add buffers to the drawable).
GLXFBConfig configForVisual(Display *display, VisualID visual)
{
    int count = 0;
    GLXFBConfig *configs = glXGetFBConfigs(display, DefaultScreen(display), &count);
    GLXFBConfig chosen = nullptr;
    int best = -1;
    for (int i = 0; i < count; ++i) {
        int id = 0, doubleBuffer = 0, depth = 0, stencil = 0;
        glXGetFBConfigAttrib(display, configs[i], GLX_VISUAL_ID, &id);
        if (VisualID(id) != visual)
            continue;
        glXGetFBConfigAttrib(display, configs[i], GLX_DOUBLEBUFFER, &doubleBuffer);
        glXGetFBConfigAttrib(display, configs[i], GLX_DEPTH_SIZE, &depth);
        glXGetFBConfigAttrib(display, configs[i], GLX_STENCIL_SIZE, &stencil);
        const int score = (doubleBuffer ? 4 : 0) + (depth == 0 ? 2 : 0) + (stencil == 0 ? 1 : 0);
        if (score > best) {
            best = score;
            chosen = configs[i];
        }
    }
    if (configs)
        XFree(configs);
    return chosen;
}

}

GlxDrawableKeeper::GlxDrawableKeeper(QObject *parent)
    : QObject(parent)
{
}

GlxDrawableKeeper::~GlxDrawableKeeper()
{
    const auto windows = m_holds.keys();
    for (QWindow *window : windows)
        release(window);
}

bool GlxDrawableKeeper::useful()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    if (qgetenv("QSG_RENDER_LOOP") != "basic")
        return false;
    const auto api = QQuickWindow::graphicsApi();
    if (api != QSGRendererInterface::OpenGL)
        return false;
    Display *display = qtDisplay();
    int errorBase = 0, eventBase = 0;
    return display && glXQueryExtension(display, &errorBase, &eventBase);
}

void GlxDrawableKeeper::setHeld(QWindow *window, bool held)
{
    if (!window || held == (m_holds.contains(window) || m_wanted.contains(window)))
        return;
    if (!held) {
        m_wanted.remove(window);
        release(window);
        return;
    }
    if (!m_watched.contains(window)) {
        m_watched.insert(window);
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [this, window] {
            m_watched.remove(window);
            m_wanted.remove(window);
            release(window);
        });
    }
    if (window->handle())
        bind(window);
    else
        m_wanted.insert(window);
}

bool GlxDrawableKeeper::isHeld(QWindow *window) const
{
    return m_holds.contains(window);
}

bool GlxDrawableKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PlatformSurface) {
        auto *window = static_cast<QWindow *>(watched);
        const auto type = static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType();
        if (type == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed && m_holds.contains(window)) {
            // Held again when a new X window comes.
            release(window);
            m_wanted.insert(window);
        } else if (type == QPlatformSurfaceEvent::SurfaceCreated && m_wanted.remove(window)) {
            bind(window);
        }
    }
    return false;
}

void GlxDrawableKeeper::bind(QWindow *window)
{
    Display *display = qtDisplay();
    if (!display || m_holds.contains(window))
        return;
    const Window xWindow = Window(window->winId());
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, xWindow, &attributes))
        return;
    const GLXFBConfig config = configForVisual(display, XVisualIDFromVisual(attributes.visual));
    GLXContext context = config ? glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True) : nullptr;
    if (!context) {
        qWarning("GlxDrawableKeeper: no OpenGL context for window 0x%lx; its back buffer is made anew after other "
                 "windows' frames",
                 xWindow);
        return;
    }
    auto *hold = new Hold;
    hold->thread = std::thread([hold, display, xWindow, context] {
        const bool bound = glXMakeCurrent(display, xWindow, context);
        std::unique_lock lock(hold->mutex);
        hold->bound = true;
        hold->changed.notify_all();
        hold->changed.wait(lock, [hold] { return hold->leave; });
        lock.unlock();
        if (bound)
            glXMakeCurrent(display, None, nullptr);
        glXDestroyContext(display, context);
    });
    // The binding goes on while this thread waits, so it never meets a frame of the window half-way.
    std::unique_lock lock(hold->mutex);
    hold->changed.wait(lock, [hold] { return hold->bound; });
    m_holds.insert(window, hold);
}

void GlxDrawableKeeper::release(QWindow *window)
{
    Hold *hold = m_holds.take(window);
    if (!hold)
        return;
    {
        std::lock_guard lock(hold->mutex);
        hold->leave = true;
    }
    hold->changed.notify_all();
    hold->thread.join();
    delete hold;
}
