// AppController: construction, plain state and commands.
#include "appcontroller.h"

#include "capturemanager.h"
#include "displaymanager.h"
#include "drawingmodel.h"
#include "overlaymanager.h"
#include "platform/pointerbackend.h"
#include "platform/windowstylebackend.h"
#include "recordingmanager.h"
#include "settingsmanager.h"
#include "traymanager.h"

#include <QClipboard>
#include <QColor>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {

bool drawsNothing(const QString &tool)
{
    return tool == QLatin1String("cursor") || tool == QLatin1String("spotlight");
}

}

AppController::AppController(SettingsManager *settings, OverlayManager *overlay, DrawingModel *drawing,
                             CaptureManager *capture, TrayManager *tray, DisplayManager *displays,
                             RecordingManager *recording, QObject *parent)
    : AppController(settings, overlay, drawing, capture, tray, displays, recording, PointerBackend::create(), parent)
{
}

AppController::AppController(SettingsManager *settings, OverlayManager *overlay, DrawingModel *drawing,
                             CaptureManager *capture, TrayManager *tray, DisplayManager *displays,
                             RecordingManager *recording, std::unique_ptr<PointerBackend> pointer, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_overlay(overlay)
    , m_drawing(drawing)
    , m_capture(capture)
    , m_tray(tray)
    , m_displays(displays)
    , m_recording(recording)
    , m_pointer(std::move(pointer))
{
    if (!m_pointer)
        m_pointer = PointerBackend::create();
    detectLinuxCapabilities();

    if (m_tray) {
        connect(m_tray, &TrayManager::settingsRequested, this, &AppController::showSettings);
        connect(m_tray, &TrayManager::toggleOverlayRequested, this, &AppController::toggleOverlay);
        connect(m_tray, &TrayManager::quitRequested, this, &AppController::requestQuit);
    }

    if (m_displays) {
        // A new display layout may put the pointer elsewhere without any device moving it: the sleeping poll looks
        // again, before the decisions below read where it is.
        connect(m_displays, &DisplayManager::displaysChanged, this, &AppController::onPointerActivity);
        connect(m_displays, &DisplayManager::controlDisplayIdChanged, this, &AppController::updateControlWorkArea);
        connect(m_displays, &DisplayManager::displaysChanged, this, &AppController::updateControlWorkArea);
        connect(m_displays, &DisplayManager::controlDisplayIdChanged, this, &AppController::updateClickThrough);
        connect(m_displays, &DisplayManager::displaysChanged, this, &AppController::updateClickThrough);
        // A panel that comes, goes or changes size moves the work area of its screen.
        if (qGuiApp) {
            const auto screens = QGuiApplication::screens();
            for (QScreen *screen : screens)
                watchScreen(screen);
            connect(qGuiApp, &QGuiApplication::screenAdded, this, &AppController::watchScreen);
        }
        updateControlWorkArea();
    }

    if (m_settings) {
        m_currentPenColor = m_settings->defaultDrawingColor();
        connect(m_settings, &SettingsManager::defaultDrawingColorChanged, this,
                [this] { setCurrentPenColor(m_settings->defaultDrawingColor()); });
        connect(m_settings, &SettingsManager::defaultDrawingToolChanged, this, [this] {
            if (m_currentTool != QLatin1String("spotlight"))
                setTool(m_settings->defaultDrawingTool());
        });
        connect(m_settings, &SettingsManager::showToolbarWhileDrawingChanged, this, &AppController::syncToolbarForTool);
        connect(m_settings, &SettingsManager::hideSpotlightWhileTypingChanged, this, [this] {
            if (!m_settings->hideSpotlightWhileTyping())
                setSpotlightHiddenForTyping(false);
        });
    }

    if (m_recording) {
        connect(m_recording, &RecordingManager::stateChanged, this, [this] { emit recordingStateChanged(); });
        connect(m_recording, &RecordingManager::elapsedSecondsChanged, this,
                [this] { emit recordingElapsedChanged(); });
        connect(m_recording, &RecordingManager::finished, this, &AppController::onRecordingFinished);
    }

    if (m_settings) {
        connect(m_settings, &SettingsManager::firstRunDoneChanged, this, &AppController::onFirstRunDoneChanged);
        if (!m_settings->firstRunDone())
            updateClickThrough();
    }

    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(PollIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &AppController::pollCursor);
    m_pollTimer->start();
    if (m_pointer->reportsActivity()) {
        QPointer<AppController> self(this);
        m_pointer->setActivityHandler([self] {
            if (self)
                self->onPointerActivity();
        });
    }

    if (m_displays)
        m_activeDisplayId = displayIdAt(cursorPos());
}

AppController::~AppController() = default;

void AppController::detectLinuxCapabilities()
{
    const QString platform = QGuiApplication::platformName();
    QString session = qEnvironmentVariable("XDG_SESSION_TYPE").trimmed().toLower();
    if (session.isEmpty())
        session = QStringLiteral("x11");
    const bool wayland = session == QLatin1String("wayland") || platform.startsWith(QLatin1String("wayland"));

    m_linuxSessionType = session;
    m_linuxWindowingBackend = platform;
    m_linuxUsesX11Backend = platform == QLatin1String("xcb");
    m_linuxHotkeysAvailable = m_linuxUsesX11Backend && !wayland;
    m_linuxClickThroughAvailable = m_linuxUsesX11Backend;
    m_linuxInputVisualizationAvailable = m_linuxUsesX11Backend && !wayland;
    m_linuxPortalRequired = wayland;

    if (m_linuxUsesX11Backend && !wayland) {
        m_linuxCapabilitySummary = QStringLiteral(
            "X11 session (xcb): global hotkeys, click-through and input visualization are available.");
    } else if (wayland) {
        m_linuxCapabilitySummary = QStringLiteral("Wayland session (%1): global hotkeys and input visualization "
                                                  "need the desktop portal.")
                                       .arg(platform);
    } else {
        m_linuxCapabilitySummary = QStringLiteral("No X11 display (%1): global hotkeys, click-through and input "
                                                  "visualization are unavailable.")
                                       .arg(platform);
    }
}

void AppController::setTool(const QString &tool)
{
    if (tool == m_currentTool)
        return;
    m_currentTool = tool;
    setSpotlightHiddenForTyping(false);
    syncToolbarForTool();
    updateClickThrough();
    emit currentToolChanged();
}

void AppController::syncToolbarForTool()
{
    if (!m_settings)
        return;
    setToolbarVisible(drawsNothing(m_currentTool) || m_settings->showToolbarWhileDrawing());
}

void AppController::setToolbarVisible(bool visible)
{
    if (visible == m_toolbarVisible)
        return;
    m_toolbarVisible = visible;
    emit toolbarVisibleChanged();
    updateClickThrough();
}

void AppController::toggleToolbar()
{
    setToolbarVisible(!m_toolbarVisible);
}

void AppController::setOverlayEnabled(bool enabled)
{
    if (enabled == m_overlayEnabled)
        return;
    if (!enabled && m_settings && m_settings->clearOnPause() && m_drawing)
        m_drawing->clear();
    m_overlayEnabled = enabled;
    // At once, wherever the pointer rests: a paused overlay must not keep the next click from the application
    // below, and a resumed pen must take the next press without waiting for the pointer to move.
    updateClickThrough();
    emit overlayEnabledChanged();
}

void AppController::toggleOverlay()
{
    setOverlayEnabled(!m_overlayEnabled);
}

void AppController::setMagnifierEnabled(bool enabled)
{
    if (enabled == m_magnifierEnabled)
        return;
    m_magnifierEnabled = enabled;
    emit magnifierEnabledChanged();
}

void AppController::toggleMagnifier()
{
    setMagnifierEnabled(!m_magnifierEnabled);
}

void AppController::clearDrawing()
{
    if (m_drawing)
        m_drawing->clear();
}

void AppController::showSettings()
{
    if (m_settingsVisible)
        return;
    m_settingsVisible = true;
    updateClickThrough();
    emit settingsVisibleChanged();
}

void AppController::hideSettings()
{
    if (!m_settingsVisible)
        return;
    m_settingsVisible = false;
    updateClickThrough();
    emit settingsVisibleChanged();
}

void AppController::showSettingsPage(const QString &pageId)
{
    showSettings();
    emit settingsPageRequested(pageId);
}

void AppController::takeKeyboard(QWindow *window)
{
    if (!window)
        return;
    if (m_overlay && m_overlay->backend())
        m_overlay->backend()->takeKeyboard(window);
    else
        window->requestActivate();
}

void AppController::returnKeyboard()
{
    if (m_overlay && m_overlay->backend())
        m_overlay->backend()->returnKeyboard();
}

void AppController::setCurrentPenColor(const QString &color)
{
    if (color == m_currentPenColor)
        return;
    m_currentPenColor = color;
    emit currentPenColorChanged();
}

void AppController::openColorDialog()
{
    QColorDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Choose pen colour"));
    dialog.setOption(QColorDialog::ShowAlphaChannel, true);
    // Qt's own dialog honours the stay-on-top hint; a portal dialog would open beneath the overlay windows.
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    const QColor start(m_currentPenColor);
    if (start.isValid())
        dialog.setCurrentColor(start);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    if (chosen.isValid())
        setCurrentPenColor(chosen.name(QColor::HexArgb).toLower());
}

void AppController::copyToClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

void AppController::reportKeystroke(const QString &combo)
{
    m_lastKeystroke = combo;
    emit keystrokeChanged();
}

void AppController::reportTypingKey()
{
    // Only a shown spotlight has anything to step aside; the next pointer move or a change of tool brings it back.
    if (m_settings && m_settings->hideSpotlightWhileTyping() && m_overlayEnabled
        && m_currentTool == QLatin1String("spotlight"))
        setSpotlightHiddenForTyping(true);
}

void AppController::setSpotlightHiddenForTyping(bool hidden)
{
    if (hidden == m_spotlightHiddenForTyping)
        return;
    m_spotlightHiddenForTyping = hidden;
    emit spotlightHiddenForTypingChanged();
}

void AppController::requestQuit()
{
    if (m_settings && m_settings->confirmQuit()) {
        emit quitRequested();
        return;
    }
    quitApplication();
}

void AppController::confirmAndQuit(bool dontAskAgain)
{
    if (dontAskAgain && m_settings)
        m_settings->setConfirmQuit(false);
    quitApplication();
}

void AppController::setQuitHandler(std::function<void()> handler)
{
    m_quitHandler = std::move(handler);
}

void AppController::quitApplication()
{
    if (m_quitHandler)
        m_quitHandler();
    else
        QCoreApplication::quit();
}

void AppController::revealInFolder(const QString &path)
{
    if (path.isEmpty())
        return;
    // The desktop's file manager opens the folder; the path is handed over as a URL, never through a shell.
    const QString folder = QFileInfo(path).absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool AppController::recordingSwitchOn()
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue("QUORVEL_ENABLE_RECORDING", &ok);
    return ok && value == 1;
}

bool AppController::recordingAvailable() const
{
    return recordingSwitchOn();
}

bool AppController::webpSupported() const
{
    return m_capture && m_capture->webpSupported();
}

int AppController::recordingState() const
{
    return m_recording ? int(m_recording->state()) : 0;
}

int AppController::recordingElapsed() const
{
    return m_recording ? m_recording->elapsedSeconds() : 0;
}
