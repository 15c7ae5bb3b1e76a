// AppController: screenshot and recording requests, and the choice of the capture folder.
#include "appcontroller.h"

#include "capturemanager.h"
#include "capturepaths.h"
#include "displaymanager.h"
#include "drawingmodel.h"
#include "overlaymanager.h"
#include "platform/windowstylebackend.h"
#include "recordingmanager.h"
#include "settingsmanager.h"
#include "traymanager.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

const char CaptureSavedText[] = "Capture saved";

// A screenshot request that comes while another is under way is dropped, but never without a word: a presenter who
// pressed the key and finds no file can tell from the log why.
void logIgnoredCapture(const char *kind, bool regionSelecting)
{
    qInfo().noquote() << QStringLiteral("AppController: %1 screenshot request ignored: %2")
                             .arg(QLatin1String(kind),
                                  regionSelecting ? QStringLiteral("a region is being selected")
                                                  : QStringLiteral("a screenshot is in progress"));
}

int roundHalfAwayFromZero(qreal value)
{
    return int(std::round(value));
}

}

QScreen *AppController::controlScreen() const
{
    if (!m_displays)
        return QGuiApplication::primaryScreen();
    const QString controlId = m_displays->controlDisplayId();
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (DisplayManager::displayIdFor(screen) == controlId)
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

QImage AppController::annotationImageFor(QScreen *screen) const
{
    if (!m_drawing || !screen || !m_settings || !m_settings->captureIncludeAnnotations() || m_overlayEnabled)
        return QImage();
    const QString displayId = m_displays ? m_displays->controlDisplayId() : QString();
    // While paused the control window still shows the committed strokes, and with this setting on it keeps them
    // during the capture: the screen grab takes them in, so drawing them again would paint every stroke twice
    // (translucent highlighter strokes would come out darker).
    if (m_overlay) {
        const QWindow *controlWindow = m_overlay->window(displayId);
        if (controlWindow && controlWindow->isVisible())
            return QImage();
    }
    return m_drawing->renderToImage(QSizeF(screen->geometry().size()), screen->devicePixelRatio(), displayId);
}

QRect AppController::deviceRectFor(qreal x, qreal y, qreal w, qreal h, qreal ratio)
{
    return QRect(roundHalfAwayFromZero(x * ratio), roundHalfAwayFromZero(y * ratio), roundHalfAwayFromZero(w * ratio),
                 roundHalfAwayFromZero(h * ratio));
}

void AppController::setCaptureInProgress(bool inProgress)
{
    if (inProgress == m_captureInProgress)
        return;
    m_captureInProgress = inProgress;
    emit captureInProgressChanged();
}

void AppController::setRegionSelecting(bool selecting)
{
    m_regionSelecting = selecting;
    emit regionSelectingChanged();
}

void AppController::publishCaptureOutcome(bool ok, const QString &savedPath, const QString &error)
{
    m_captureLastPath = ok ? savedPath : QString();
    m_captureStatus = ok ? tr(CaptureSavedText) : error;
    emit captureStatusChanged();
}

// X11 cannot leave a window out of a grab: the windows marked as excluded (the heads-up window) are hidden for the
// grab and shown again right after it. Hiding them before the capture delay gives the compositor time to repaint.
void AppController::hideWindowsExcludedFromCapture()
{
    const auto windows = windowsExcludedFromCapture();
    for (QWindow *window : windows) {
        if (!window->isVisible())
            continue;
        m_hiddenForCapture.append(window);
        window->setVisible(false);
    }
}

// The toolbar's place on the screen (device pixels from its top-left corner) while a window excluded from captures
// shows it; empty otherwise.
QRect AppController::shownToolbarArea(QScreen *screen) const
{
    if (!screen || !m_toolbarVisible || m_toolbarRect.isEmpty())
        return QRect();
    bool shown = false;
    const auto windows = windowsExcludedFromCapture();
    for (const QWindow *window : windows)
        shown = shown || (window->isVisible() && QRectF(window->geometry()).intersects(m_toolbarRect));
    if (!shown)
        return QRect();
    const QRectF local = m_toolbarRect.translated(-QPointF(screen->geometry().topLeft()));
    return deviceRectFor(local.x(), local.y(), local.width(), local.height(), screen->devicePixelRatio());
}

void AppController::showWindowsExcludedFromCapture()
{
    const auto hidden = std::exchange(m_hiddenForCapture, {});
    // Shown again without activation: the presenter's application keeps the keyboard.
    for (const QPointer<QWindow> &window : hidden)
        showOverlayWindow(window);
}

void AppController::captureFullScreen()
{
    // One capture at a time: a request during a selection or a capture would hide or restore the wrong things.
    if (m_regionSelecting || m_captureInProgress) {
        logIgnoredCapture("full-screen", m_regionSelecting);
        return;
    }
    if (!m_capture) {
        m_captureStatus = tr("Capture is not available.");
        m_captureLastPath.clear();
        emit captureStatusChanged();
        return;
    }

    QPointer<QScreen> screen = controlScreen();
    const QImage annotations = annotationImageFor(screen);

    const bool toolbarWasVisible = m_toolbarVisible;
    // The wait runs from the request: the windows' reaction to the hidden controls (10 to 30 ms of bindings on a
    // busy machine) happens within it instead of before it.
    QTimer::singleShot(CaptureDelayMs, this, [this, screen, annotations, toolbarWasVisible] {
        QString savedPath;
        QString error;
        const bool ok = m_capture
            && m_capture->captureScreen(screen.data(), annotations.isNull() ? nullptr : &annotations, &savedPath,
                                        &error);
        if (!m_capture)
            error = tr("Capture is not available.");
        showWindowsExcludedFromCapture();
        if (toolbarWasVisible)
            setToolbarVisible(true);
        setCaptureInProgress(false);
        publishCaptureOutcome(ok, savedPath, error);
    });
    // Read while the toolbar is still on the screen: the grab waits until its place has been painted anew.
    m_capture->noteShownControls(screen, shownToolbarArea(screen));
    setToolbarVisible(false);
    hideWindowsExcludedFromCapture();
    m_capture->prepareGrab(screen);
    setCaptureInProgress(true);
}

void AppController::captureRegion()
{
    if (m_regionSelecting || m_captureInProgress) {
        logIgnoredCapture("region", m_regionSelecting);
        return;
    }
    m_regionOverlayWasOn = m_overlayEnabled;
    m_regionToolbarWasVisible = m_toolbarVisible;
    if (m_overlayEnabled)
        setOverlayEnabled(false);
    setToolbarVisible(false);
    setRegionSelecting(true);
    // Take the whole heads-up window at once, so the first press of the selection never reaches the application
    // below it.
    updateClickThrough();
    emit regionCaptureRequested();
}

void AppController::cancelRegionCapture()
{
    if (m_regionOverlayWasOn && !m_overlayEnabled)
        setOverlayEnabled(true);
    if (m_regionToolbarWasVisible && !m_toolbarVisible)
        setToolbarVisible(true);
    setRegionSelecting(false);
    updateClickThrough();
}

void AppController::commitRegionCapture(qreal x, qreal y, qreal w, qreal h)
{
    if (m_captureInProgress) {
        logIgnoredCapture("region", false);
        return;
    }
    if (!m_capture) {
        cancelRegionCapture();
        return;
    }

    QPointer<QScreen> screen = controlScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QRect deviceRect = deviceRectFor(x, y, w, h, ratio);
    const QImage annotations = annotationImageFor(screen);

    const bool overlayWasOn = m_regionOverlayWasOn;
    const bool toolbarWasVisible = m_regionToolbarWasVisible;
    // As for the whole display, the wait runs from the request.
    QTimer::singleShot(CaptureDelayMs, this, [=] {
        QString savedPath;
        QString error;
        const bool ok = m_capture
            && m_capture->captureScreenRegion(screen.data(), deviceRect, annotations.isNull() ? nullptr : &annotations,
                                              &savedPath, &error);
        if (!m_capture)
            error = tr("Capture is not available.");
        showWindowsExcludedFromCapture();
        if (overlayWasOn)
            setOverlayEnabled(true);
        if (toolbarWasVisible)
            setToolbarVisible(true);
        setCaptureInProgress(false);
        updateClickThrough();
        publishCaptureOutcome(ok, savedPath, error);
    });
    // The selection's frame is still on the screen: the grab waits until its top edge has been painted anew. The
    // selection has just been dragged, so the screen may still be catching up with its frames.
    constexpr qreal FrameBandPx = 8.0;
    m_capture->noteShownControls(screen,
                                 m_regionSelecting ? deviceRectFor(x, y, w, std::min(h, FrameBandPx), ratio) : QRect(),
                                 CaptureManager::Repaint::Steady);
    setRegionSelecting(false);
    hideWindowsExcludedFromCapture();
    m_capture->prepareGrab(screen);
    setCaptureInProgress(true);
}

void AppController::startRecording()
{
    if (!recordingSwitchOn()) {
        qInfo("Recording is disabled for this build/channel.");
        return;
    }
    if (!m_recording)
        return;
    m_recording->start(controlScreen());
}

void AppController::pauseResumeRecording()
{
    if (recordingSwitchOn() && m_recording)
        m_recording->togglePause();
}

void AppController::stopRecording()
{
    if (recordingSwitchOn() && m_recording)
        m_recording->stop();
}

void AppController::onRecordingFinished(bool success, const QString &path)
{
    // A recording that stopped on its own or recorded nothing is told beside the toolbar's toast, which only ever
    // announces a saved file.
    if (m_recording && !m_recording->noticeTitle().isEmpty() && m_tray)
        m_tray->showMessage(m_recording->noticeTitle(), m_recording->noticeText());
    if (!success || path.isEmpty())
        return;
    emit recordingSaved(path);
    if (m_settings && m_settings->recordOpenFolderAfterStop()) {
        setOverlayEnabled(false);
        revealInFolder(path);
    }
}

void AppController::chooseSaveFolder()
{
    QString start = m_settings ? m_settings->captureSaveFolder() : QString();
    if (start.isEmpty())
        start = QDir::homePath();

    QFileDialog dialog(nullptr, tr("Choose Save Folder"), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // Qt's own dialog honours the stay-on-top hint, so it opens above the overlay windows.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString folder = dialog.selectedFiles().value(0);
    if (folder.isEmpty() || !m_settings)
        return;
    // A folder nothing can be written to would be accepted here and fail only at the next screenshot or recording,
    // in the middle of a talk: it is refused now, and the toast says why.
    const QString problem = CapturePaths::folderProblem(folder);
    if (!problem.isEmpty()) {
        qWarning().noquote() << "AppController: capture folder not changed:" << problem;
        m_captureLastPath.clear();
        m_captureStatus = tr("This folder cannot be used: %1").arg(problem);
        emit captureStatusChanged();
        return;
    }
    m_settings->setCaptureSaveFolder(folder);
}
