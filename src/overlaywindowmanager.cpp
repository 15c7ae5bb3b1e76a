#include "overlaywindowmanager.h"

#include "appcontroller.h"
#include "displaymanager.h"
#include "overlaymanager.h"
#include "platform/compositorwatcher.h"
#include "platform/windowstylebackend.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QTimer>

namespace {

const QString kHudWindowId = QStringLiteral("hud");
const QUrl kSecondaryOverlayUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/overlay/SecondaryOverlay.qml"));
const QUrl kHudWindowUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/overlay/HudWindow.qml"));
// Each overlay document declares it; bound into its visibility where QML decides that.
const char kCompositorRunningProperty[] = "compositorRunning";

}

OverlayWindowManager::OverlayWindowManager(DisplayManager *displays, OverlayManager *overlayManager,
                                           AppController *controller, QQmlEngine *engine, QQuickWindow *mainWindow,
                                           QObject *parent, std::unique_ptr<CompositorWatcher> compositor)
    : QObject(parent)
    , m_displays(displays)
    , m_overlayManager(overlayManager)
    , m_controller(controller)
    , m_engine(engine)
    , m_mainWindow(mainWindow)
    , m_compositor(compositor ? std::move(compositor) : CompositorWatcher::create())
{
    // Where two reactions hang on one signal they run in the order connected here.
    connect(m_displays, &DisplayManager::displaysChanged, this, &OverlayWindowManager::syncSecondaryWindows);
    connect(m_displays, &DisplayManager::displaysChanged, this, &OverlayWindowManager::placeMainWindow);
    connect(m_displays, &DisplayManager::controlDisplayIdChanged, this, &OverlayWindowManager::placeMainWindow);
    connect(m_displays, &DisplayManager::controlDisplayIdChanged, this, &OverlayWindowManager::syncSecondaryWindows);
    connect(m_controller, &AppController::overlayEnabledChanged, this,
            [this] { setSecondaryWindowsVisible(m_controller->overlayEnabled()); });
    connect(m_controller, &AppController::toolbarDraggingChanged, this, &OverlayWindowManager::syncSecondaryWindows);
    connect(m_controller, &AppController::toolbarDraggingChanged, this, &OverlayWindowManager::placeMainWindow);
    connect(m_controller, &AppController::toolbarMovingChanged, this, &OverlayWindowManager::placeMainWindow);
    connect(m_controller, &AppController::toolbarMovingChanged, this, &OverlayWindowManager::syncSecondaryWindows);
    connect(m_controller, &AppController::toolbarDragTargetDisplayIdChanged, this,
            &OverlayWindowManager::syncSecondaryWindows);
    connect(m_controller, &AppController::regionCaptureRequested, this,
            &OverlayWindowManager::onRegionCaptureRequested);
    connect(m_compositor.get(), &CompositorWatcher::runningChanged, this, &OverlayWindowManager::setCompositorRunning);
    // The window manager may drop the heads-up window's link to the control window while the latter is unmapped.
    if (m_mainWindow) {
        connect(m_mainWindow, &QWindow::visibleChanged, this, [this](bool visible) {
            if (visible)
                keepHudAboveControlWindow();
        });
    }

    if (!m_compositor->running())
        setCompositorRunning(false);
    placeMainWindow();
    syncSecondaryWindows();
}

OverlayWindowManager::~OverlayWindowManager()
{
    destroyHudWindow();
    if (!m_controlWindowId.isEmpty())
        m_overlayManager->unregisterWindow(m_controlWindowId);
    const auto windows = m_secondaryWindows;
    m_secondaryWindows.clear();
    for (auto it = windows.constBegin(); it != windows.constEnd(); ++it) {
        m_overlayManager->unregisterWindow(it.key());
        delete it.value();
    }
}

void OverlayWindowManager::hideAllWindows()
{
    if (m_mainWindow)
        m_mainWindow->hide();
    if (m_hudWindow)
        m_hudWindow->hide();
    for (QQuickWindow *window : std::as_const(m_secondaryWindows)) {
        if (window)
            window->hide();
    }
}

void OverlayWindowManager::placeMainWindow()
{
    if (!m_mainWindow)
        return;

    QString id = m_displays->controlDisplayId();
    QScreen *screen = screenForDisplayId(id);
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
        id = screen ? DisplayManager::displayIdFor(screen) : QString();
    }
    if (!screen)
        return;

    if (!m_controlWindowId.isEmpty() && m_controlWindowId != id)
        m_overlayManager->unregisterWindow(m_controlWindowId);

    // The new control display's secondary window goes before the control window moves there.
    if (m_secondaryWindows.contains(id))
        destroySecondaryWindow(id);

    // During a toolbar drag the control window spans the desktop so the drag can cross displays.
    m_mainWindow->setScreen(screen);
    m_mainWindow->setGeometry(m_controller->toolbarDragging() ? screen->virtualGeometry() : screen->geometry());
    showWindow(m_mainWindow);

    if (!id.isEmpty()) {
        m_overlayManager->registerWindow(id, m_mainWindow);
        m_controlWindowId = id;
    }

    placeHudWindow(screen);
}

void OverlayWindowManager::syncSecondaryWindows()
{
    const QString controlId = m_displays->controlDisplayId();
    QSet<QString> wanted;
    const QVariantList records = m_displays->displays();
    for (const QVariant &entry : records) {
        const QVariantMap record = entry.toMap();
        const QString id = record.value(QStringLiteral("id")).toString();
        if (record.value(QStringLiteral("enabled")).toBool() && id != controlId)
            wanted.insert(id);
    }
    // The drop target of a toolbar drag or move gets a window as its preview, enabled or not.
    const QString target = m_controller->toolbarDragTargetDisplayId();
    if ((m_controller->toolbarDragging() || m_controller->toolbarMoving()) && !target.isEmpty() && target != controlId)
        wanted.insert(target);

    QStringList unwanted;
    for (auto it = m_secondaryWindows.constBegin(); it != m_secondaryWindows.constEnd(); ++it) {
        if (!wanted.contains(it.key()))
            unwanted << it.key();
    }
    for (const QString &id : std::as_const(unwanted))
        destroySecondaryWindow(id);

    for (const QString &id : std::as_const(wanted)) {
        QScreen *screen = screenForDisplayId(id);
        if (!screen)
            continue;
        QQuickWindow *window = m_secondaryWindows.value(id);
        if (!window) {
            createSecondaryWindow(id, screen);
            continue;
        }
        window->setScreen(screen);
        window->setGeometry(screen->geometry());
    }
}

QQuickWindow *OverlayWindowManager::createOverlayWindow(const QUrl &url, const char *typeName,
                                                        const QVariantMap &initialProperties, QScreen *screen,
                                                        QWindow *transientParent)
{
    QQmlComponent component(m_engine, url, QQmlComponent::PreferSynchronous);
    if (component.isError()) {
        qWarning().noquote() << "OverlayWindowManager: failed to load" << typeName << ":" << component.errorString();
        return nullptr;
    }
    QVariantMap properties = initialProperties;
    properties.insert(QLatin1String(kCompositorRunningProperty), m_compositorRunning);
    QObject *object = component.createWithInitialProperties(properties, m_engine->rootContext());
    if (!object) {
        qWarning().noquote() << "OverlayWindowManager: failed to create" << typeName;
        return nullptr;
    }
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        qWarning().noquote() << "OverlayWindowManager:" << typeName << "root is not a QQuickWindow";
        delete object;
        return nullptr;
    }
    // QWindow::setParent takes a window; the manager is the window's owner, not its parent window.
    static_cast<QObject *>(window)->setParent(this);
    window->setScreen(screen);
    window->setGeometry(screen->geometry());
    if (transientParent && m_overlayManager->backend())
        m_overlayManager->backend()->keepAbove(window, transientParent);
    showWindow(window);
    return window;
}

void OverlayWindowManager::showWindow(QWindow *window)
{
    if (m_compositorRunning)
        showOverlayWindow(window);
}

void OverlayWindowManager::keepHudAboveControlWindow()
{
    if (m_hudWindow && m_mainWindow && m_overlayManager->backend())
        m_overlayManager->backend()->keepAbove(m_hudWindow, m_mainWindow);
}

void OverlayWindowManager::onRegionCaptureRequested()
{
    // The selection ends with Esc, so its window needs the keyboard for the moment; the click-through service hands
    // it back when the overlay lets input through again. By now the controller has made the window take input.
    if (m_controller->regionSelecting() && m_hudWindow && m_hudWindow->isVisible() && m_overlayManager->backend())
        m_overlayManager->backend()->takeKeyboard(m_hudWindow);
}

void OverlayWindowManager::setCompositorRunning(bool running)
{
    if (running == m_compositorRunning)
        return;
    m_compositorRunning = running;

    QList<QWindow *> windows;
    if (m_mainWindow)
        windows << m_mainWindow;
    for (QQuickWindow *window : std::as_const(m_secondaryWindows))
        windows << window;
    if (m_hudWindow)
        windows << m_hudWindow;

    if (!running) {
        qWarning("OverlayWindowManager: no compositing manager is running; the overlay windows stay unmapped until "
                 "one starts, as they would cover the displays in black");
        for (QWindow *window : std::as_const(windows)) {
            window->setProperty(kCompositorRunningProperty, false);
            window->setVisible(false);
        }
        if (!m_compositorMissingReported) {
            m_compositorMissingReported = true;
            // Queued: at start this runs inside the constructor, before anyone could connect.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    emit compositorMissing(tr("Overlay hidden"),
                                           tr("No compositing manager is running, so the overlay would cover your "
                                              "displays in black. It stays hidden until one starts."));
                },
                Qt::QueuedConnection);
        }
        return;
    }

    qInfo("OverlayWindowManager: a compositing manager is running; showing the overlay windows");
    for (QWindow *window : std::as_const(windows))
        window->setProperty(kCompositorRunningProperty, true);
    // The control window first, so the heads-up window's transient link is written against a mapped window.
    showWindow(m_mainWindow);
    showWindow(m_hudWindow);
    keepHudAboveControlWindow();
    setSecondaryWindowsVisible(m_controller->overlayEnabled());
    if (m_controller->regionSelecting())
        onRegionCaptureRequested();
}

void OverlayWindowManager::createSecondaryWindow(const QString &displayId, QScreen *screen)
{
    QQuickWindow *window = createOverlayWindow(kSecondaryOverlayUrl, "SecondaryOverlay",
                                               { { QStringLiteral("displayId"), displayId } }, screen);
    if (!window)
        return;
    m_overlayManager->registerWindow(displayId, window);
    m_secondaryWindows.insert(displayId, window);
    qDebug() << "OverlayWindowManager: created secondary overlay for" << displayId << "at" << screen->geometry();
}

void OverlayWindowManager::destroySecondaryWindow(const QString &displayId)
{
    QQuickWindow *window = m_secondaryWindows.take(displayId);
    if (!window)
        return;
    m_overlayManager->unregisterWindow(displayId);
    window->close();
    window->deleteLater();
    qDebug() << "OverlayWindowManager: destroyed secondary overlay for" << displayId;
}

void OverlayWindowManager::setSecondaryWindowsVisible(bool visible)
{
    for (QQuickWindow *window : std::as_const(m_secondaryWindows)) {
        if (!window)
            continue;
        if (visible)
            showWindow(window);
        else
            window->setVisible(false);
    }
}

QScreen *OverlayWindowManager::screenForDisplayId(const QString &displayId) const
{
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (DisplayManager::displayIdFor(screen) == displayId)
            return screen;
    }
    return nullptr;
}

void OverlayWindowManager::placeHudWindow(QScreen *screen)
{
    if (!m_hudWindow) {
        createHudWindow(screen);
        return;
    }
    m_hudWindow->setScreen(screen);
    m_hudWindow->setGeometry(screen->geometry());
    m_hudWindow->raise();
}

void OverlayWindowManager::createHudWindow(QScreen *screen)
{
    // Transient for the control window: the window manager then keeps it above that window whatever has the
    // focus, where a raise would only reorder it inside the layer the control window may have left.
    QQuickWindow *window = createOverlayWindow(kHudWindowUrl, "HudWindow", {}, screen, m_mainWindow);
    if (!window)
        return;
    window->raise();
    QTimer::singleShot(0, window, [window] { excludeWindowFromCapture(window); });
    m_overlayManager->registerWindow(kHudWindowId, window);
    m_hudWindow = window;
    QTimer::singleShot(0, m_controller, [controller = m_controller] { controller->refreshClickThroughState(); });
    qDebug() << "OverlayWindowManager: created HudWindow on" << screen->name() << "at" << screen->geometry();
}

void OverlayWindowManager::destroyHudWindow()
{
    if (!m_hudWindow)
        return;
    m_overlayManager->unregisterWindow(kHudWindowId);
    m_hudWindow->close();
    m_hudWindow->deleteLater();
    m_hudWindow = nullptr;
    qDebug("OverlayWindowManager: destroyed HudWindow");
}
