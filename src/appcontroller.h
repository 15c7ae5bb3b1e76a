#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class CaptureManager;
class DisplayManager;
class DrawingModel;
class OverlayManager;
class PointerBackend;
class QImage;
class QScreen;
class QTimer;
class QWindow;
class RecordingManager;
class SettingsManager;
class TrayManager;

// The object every scene drives: the presenter's working state (tool, pen colour, overlay on or paused, magnifier,
// settings panel, toolbar), the interactive rectangles of the heads-up window and the click-through decision, the
// 16 ms cursor poll, the toolbar move between displays, and the screenshot and recording requests.
// The implementation is split by concern: appcontroller.cpp (state and commands), appcontroller_interaction.cpp
// (rectangles, click-through, poll, toolbar move) and appcontroller_capture.cpp (capture and recording requests).
class AppController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTool READ currentTool NOTIFY currentToolChanged FINAL)
    Q_PROPERTY(bool overlayEnabled READ overlayEnabled NOTIFY overlayEnabledChanged FINAL)
    Q_PROPERTY(bool magnifierEnabled READ magnifierEnabled NOTIFY magnifierEnabledChanged FINAL)
    Q_PROPERTY(bool settingsVisible READ settingsVisible NOTIFY settingsVisibleChanged FINAL)
    Q_PROPERTY(QPointF mousePosition READ mousePosition NOTIFY mousePositionChanged FINAL)
    Q_PROPERTY(QRectF toolbarRect READ toolbarRect WRITE setToolbarRect NOTIFY toolbarRectChanged FINAL)
    Q_PROPERTY(QRectF helpButtonRect READ helpButtonRect WRITE setHelpButtonRect NOTIFY helpButtonRectChanged FINAL)
    Q_PROPERTY(
        QRectF shortcutCardRect READ shortcutCardRect WRITE setShortcutCardRect NOTIFY shortcutCardRectChanged FINAL)
    Q_PROPERTY(QRectF statusBarRect READ statusBarRect WRITE setStatusBarRect NOTIFY statusBarRectChanged FINAL)
    Q_PROPERTY(QRectF controlsRevealRect READ controlsRevealRect WRITE setControlsRevealRect NOTIFY
                   controlsRevealRectChanged FINAL)
    Q_PROPERTY(QRectF toastRect READ toastRect WRITE setToastRect NOTIFY toastRectChanged FINAL)
    Q_PROPERTY(QRectF modalRect READ modalRect WRITE setModalRect NOTIFY modalRectChanged FINAL)
    Q_PROPERTY(
        QString currentPenColor READ currentPenColor WRITE setCurrentPenColor NOTIFY currentPenColorChanged FINAL)
    Q_PROPERTY(QString lastKeystroke READ lastKeystroke NOTIFY keystrokeChanged FINAL)
    Q_PROPERTY(bool toolbarVisible READ toolbarVisible WRITE setToolbarVisible NOTIFY toolbarVisibleChanged FINAL)
    Q_PROPERTY(QString activeDisplayId READ activeDisplayId NOTIFY activeDisplayIdChanged FINAL)
    Q_PROPERTY(bool toolbarDragging READ toolbarDragging NOTIFY toolbarDraggingChanged FINAL)
    Q_PROPERTY(bool toolbarMoving READ toolbarMoving NOTIFY toolbarMovingChanged FINAL)
    Q_PROPERTY(QRectF toolbarMoveVisualRect READ toolbarMoveVisualRect NOTIFY toolbarMoveVisualRectChanged FINAL)
    Q_PROPERTY(QString toolbarDragTargetDisplayId READ toolbarDragTargetDisplayId NOTIFY
                   toolbarDragTargetDisplayIdChanged FINAL)
    Q_PROPERTY(bool toolbarDragTargetEnabled READ toolbarDragTargetEnabled NOTIFY toolbarDragTargetEnabledChanged FINAL)
    Q_PROPERTY(QPointF dragCursorPos READ dragCursorPos NOTIFY dragCursorPosChanged FINAL)
    Q_PROPERTY(QString linuxSessionType READ linuxSessionType CONSTANT FINAL)
    Q_PROPERTY(QString linuxWindowingBackend READ linuxWindowingBackend CONSTANT FINAL)
    Q_PROPERTY(bool linuxUsesX11Backend READ linuxUsesX11Backend CONSTANT FINAL)
    Q_PROPERTY(bool linuxHotkeysAvailable READ linuxHotkeysAvailable CONSTANT FINAL)
    Q_PROPERTY(bool linuxClickThroughAvailable READ linuxClickThroughAvailable CONSTANT FINAL)
    Q_PROPERTY(bool linuxInputVisualizationAvailable READ linuxInputVisualizationAvailable CONSTANT FINAL)
    Q_PROPERTY(bool linuxPortalRequired READ linuxPortalRequired CONSTANT FINAL)
    Q_PROPERTY(QString linuxCapabilitySummary READ linuxCapabilitySummary CONSTANT FINAL)
    Q_PROPERTY(QString captureStatus READ captureStatus NOTIFY captureStatusChanged FINAL)
    Q_PROPERTY(QString captureLastPath READ captureLastPath NOTIFY captureStatusChanged FINAL)
    Q_PROPERTY(bool webpSupported READ webpSupported CONSTANT FINAL)
    Q_PROPERTY(bool recordingAvailable READ recordingAvailable CONSTANT FINAL)
    Q_PROPERTY(int recordingState READ recordingState NOTIFY recordingStateChanged FINAL)
    Q_PROPERTY(int recordingElapsed READ recordingElapsed NOTIFY recordingElapsedChanged FINAL)
    Q_PROPERTY(bool captureInProgress READ captureInProgress NOTIFY captureInProgressChanged FINAL)
    Q_PROPERTY(bool regionSelecting READ regionSelecting NOTIFY regionSelectingChanged FINAL)
    Q_PROPERTY(bool spotlightHiddenForTyping READ spotlightHiddenForTyping NOTIFY spotlightHiddenForTypingChanged FINAL)
    Q_PROPERTY(bool cursorInRevealStrip READ cursorInRevealStrip NOTIFY cursorInRevealStripChanged FINAL)
    Q_PROPERTY(QRectF controlWorkArea READ controlWorkArea NOTIFY controlWorkAreaChanged FINAL)

public:
    // The live pointer comes from the platform's pointer backend; a null backend reads Qt's cursor.
    AppController(SettingsManager *settings, OverlayManager *overlay, DrawingModel *drawing, CaptureManager *capture,
                  TrayManager *tray, DisplayManager *displays, RecordingManager *recording, QObject *parent = nullptr);
    // Same, with the pointer backend given (tests pass a fake).
    AppController(SettingsManager *settings, OverlayManager *overlay, DrawingModel *drawing, CaptureManager *capture,
                  TrayManager *tray, DisplayManager *displays, RecordingManager *recording,
                  std::unique_ptr<PointerBackend> pointer, QObject *parent = nullptr);
    ~AppController() override;

    static constexpr int PollIntervalMs = 16;
    // With a pointer backend that reports activity, the poll sleeps after this many ticks in which nothing moved;
    // the backend's next report of a move or a button wakes it, and until then it does not look at all. A pointer
    // warped by a program over another client's window goes unseen until it next moves or presses; clicks on the
    // controls do not wait for the poll (they are routed by the window's input region, and a press wakes it).
    static constexpr int StillTicksBeforeSleep = 30;
    static constexpr int CaptureDelayMs = 120;
    static constexpr qreal ToolbarMarginPx = 8.0;

    QString currentTool() const { return m_currentTool; }
    bool overlayEnabled() const { return m_overlayEnabled; }
    bool magnifierEnabled() const { return m_magnifierEnabled; }
    bool settingsVisible() const { return m_settingsVisible; }
    QPointF mousePosition() const { return m_mousePosition; }
    QRectF toolbarRect() const { return m_toolbarRect; }
    QRectF helpButtonRect() const { return m_helpButtonRect; }
    QRectF shortcutCardRect() const { return m_shortcutCardRect; }
    QRectF statusBarRect() const { return m_statusBarRect; }
    QRectF controlsRevealRect() const { return m_controlsRevealRect; }
    QRectF toastRect() const { return m_toastRect; }
    QRectF modalRect() const { return m_modalRect; }
    QString currentPenColor() const { return m_currentPenColor; }
    QString lastKeystroke() const { return m_lastKeystroke; }
    bool toolbarVisible() const { return m_toolbarVisible; }
    QString activeDisplayId() const { return m_activeDisplayId; }
    bool toolbarDragging() const { return m_toolbarDragging; }
    bool toolbarMoving() const { return m_toolbarMoving; }
    QRectF toolbarMoveVisualRect() const { return m_toolbarMoveVisualRect; }
    QString toolbarDragTargetDisplayId() const { return m_toolbarDragTargetDisplayId; }
    bool toolbarDragTargetEnabled() const { return m_toolbarDragTargetEnabled; }
    QPointF dragCursorPos() const { return m_dragCursorPos; }
    QString linuxSessionType() const { return m_linuxSessionType; }
    QString linuxWindowingBackend() const { return m_linuxWindowingBackend; }
    bool linuxUsesX11Backend() const { return m_linuxUsesX11Backend; }
    bool linuxHotkeysAvailable() const { return m_linuxHotkeysAvailable; }
    bool linuxClickThroughAvailable() const { return m_linuxClickThroughAvailable; }
    bool linuxInputVisualizationAvailable() const { return m_linuxInputVisualizationAvailable; }
    bool linuxPortalRequired() const { return m_linuxPortalRequired; }
    QString linuxCapabilitySummary() const { return m_linuxCapabilitySummary; }
    QString captureStatus() const { return m_captureStatus; }
    QString captureLastPath() const { return m_captureLastPath; }
    bool webpSupported() const;
    bool recordingAvailable() const;
    int recordingState() const;
    int recordingElapsed() const;
    bool captureInProgress() const { return m_captureInProgress; }
    bool regionSelecting() const { return m_regionSelecting; }
    // True from a typing key press, while "hide while typing" is on and the spotlight shown, until the pointer
    // moves again: the dimming steps aside so the presenter's audience sees what is typed.
    bool spotlightHiddenForTyping() const { return m_spotlightHiddenForTyping; }
    // The pointer lies in controlsRevealRect, as the poll last saw it. The strip takes no input, so the heads-up
    // window reveals its controls from this.
    bool cursorInRevealStrip() const { return m_cursorInRevealStrip; }
    // The part of the control display that panels and docks leave free, in global logical desktop coordinates:
    // the toolbar's default place is its top centre.
    QRectF controlWorkArea() const { return m_controlWorkArea; }

    void setToolbarRect(const QRectF &rect);
    void setHelpButtonRect(const QRectF &rect);
    void setShortcutCardRect(const QRectF &rect);
    void setStatusBarRect(const QRectF &rect);
    void setControlsRevealRect(const QRectF &rect);
    void setToastRect(const QRectF &rect);
    void setModalRect(const QRectF &rect);

    Q_INVOKABLE void setTool(const QString &tool);
    Q_INVOKABLE void toggleOverlay();
    Q_INVOKABLE void toggleMagnifier();
    Q_INVOKABLE void setOverlayEnabled(bool enabled);
    Q_INVOKABLE void setMagnifierEnabled(bool enabled);
    Q_INVOKABLE void clearDrawing();
    Q_INVOKABLE void showSettings();
    Q_INVOKABLE void hideSettings();
    Q_INVOKABLE void setCurrentPenColor(const QString &color);
    Q_INVOKABLE void openColorDialog();
    Q_INVOKABLE void copyToClipboard(const QString &text);
    Q_INVOKABLE void reportKeystroke(const QString &combo);
    // A key that types text was pressed somewhere on the desktop.
    void reportTypingKey();
    Q_INVOKABLE void toggleToolbar();
    Q_INVOKABLE void setToolbarVisible(bool visible);
    Q_INVOKABLE void setModalActive(bool active);
    Q_INVOKABLE void refreshClickThroughState();
    Q_INVOKABLE void requestQuit();
    Q_INVOKABLE void confirmAndQuit(bool dontAskAgain);
    Q_INVOKABLE void captureFullScreen();
    Q_INVOKABLE void captureRegion();
    Q_INVOKABLE void commitRegionCapture(qreal x, qreal y, qreal w, qreal h);
    Q_INVOKABLE void cancelRegionCapture();
    Q_INVOKABLE void showSettingsPage(const QString &pageId);
    // A settings panel's hotkey capture needs the keys for a moment: `window` takes the keyboard, and
    // returnKeyboard hands it back to the application that had it, unless the user has moved it since.
    Q_INVOKABLE void takeKeyboard(QWindow *window);
    Q_INVOKABLE void returnKeyboard();
    Q_INVOKABLE void startRecording();
    Q_INVOKABLE void pauseResumeRecording();
    Q_INVOKABLE void stopRecording();
    Q_INVOKABLE QPointF cursorPos() const;
    Q_INVOKABLE void beginToolbarDrag();
    Q_INVOKABLE void updateToolbarDrag(const QPointF &globalPos);
    Q_INVOKABLE bool endToolbarDrag();
    Q_INVOKABLE void beginToolbarMove();
    Q_INVOKABLE void updateToolbarMove(const QPointF &globalPos);
    Q_INVOKABLE void updateToolbarMoveVisual(const QPointF &topLeft, const QSizeF &size);
    Q_INVOKABLE bool endToolbarMove();
    Q_INVOKABLE void revealInFolder(const QString &path);
    Q_INVOKABLE void chooseSaveFolder();

    // The recording switch: true exactly when QUORVEL_ENABLE_RECORDING holds an integer equal to 1.
    static bool recordingSwitchOn();
    // A region in logical pixels of a screen turned into device pixels, each product rounded half away from zero.
    static QRect deviceRectFor(qreal x, qreal y, qreal w, qreal h, qreal ratio);
    // Where quitting goes; QCoreApplication::quit unless replaced (tests observe the quit paths through it).
    void setQuitHandler(std::function<void()> handler);

    // One tick of the cursor poll (the poll timer runs it every 16 ms).
    void pollCursor();
    // True while the poll sleeps, waiting for the pointer backend to report activity.
    bool cursorPollSleeping() const { return m_pollSleeping; }
    // How often the poll looks now, in ms: every refresh while awake, 0 (not at all) asleep.
    int cursorPollIntervalMs() const;
    // The screen of the control display, and the image of the annotations to add to a capture of it.
    QScreen *controlScreen() const;
    QImage annotationImageFor(QScreen *screen) const;

signals:
    void currentToolChanged();
    void spotlightHiddenForTypingChanged();
    void overlayEnabledChanged();
    void magnifierEnabledChanged();
    void settingsVisibleChanged();
    void mousePositionChanged();
    void toolbarRectChanged();
    void helpButtonRectChanged();
    void shortcutCardRectChanged();
    void statusBarRectChanged();
    void controlsRevealRectChanged();
    void toastRectChanged();
    void modalRectChanged();
    void currentPenColorChanged();
    void keystrokeChanged();
    void toolbarVisibleChanged();
    void activeDisplayIdChanged();
    void toolbarDraggingChanged();
    void toolbarMovingChanged();
    void toolbarMoveVisualRectChanged();
    void toolbarDragTargetDisplayIdChanged();
    void toolbarDragTargetEnabledChanged();
    void dragCursorPosChanged();
    void captureStatusChanged();
    void settingsPageRequested(const QString &pageId);
    void regionCaptureRequested();
    void recordingStateChanged();
    void recordingElapsedChanged();
    void recordingSaved(const QString &path);
    void captureInProgressChanged();
    void regionSelectingChanged();
    void quitRequested();
    void mouseClicked(const QPointF &pos, int buttons);
    void cursorInRevealStripChanged();
    void controlWorkAreaChanged();

private:
    // State and commands.
    void syncToolbarForTool();
    void setSpotlightHiddenForTyping(bool hidden);
    void quitApplication();
    void detectLinuxCapabilities();

    // Interaction: rectangles, click-through, poll, toolbar move.
    void updateClickThrough();
    void decideClickThrough(const QPointF &cursor);
    void onPointerActivity();
    void sleepCursorPoll();
    void wakeCursorPoll();
    bool isOverToolbar(const QPointF &point) const;
    QRectF defaultToolbarZone(const QPointF *point) const;
    QList<QRectF> hudControlRects() const;
    QRect workAreaOf(const QScreen *screen) const;
    void updateControlWorkArea();
    void watchScreen(QScreen *screen);
    void updateDragTarget(const QPointF &point);
    void setDragTarget(const QString &displayId, bool enabled);
    bool moveControlDisplayToDragTarget();
    void onFirstRunDoneChanged();
    QString displayIdAt(const QPointF &point) const;
    bool setRect(QRectF &stored, const QRectF &rect);

    // Capture and recording requests.
    void onRecordingFinished(bool success, const QString &path);
    void publishCaptureOutcome(bool ok, const QString &savedPath, const QString &error);
    void setCaptureInProgress(bool inProgress);
    void setRegionSelecting(bool selecting);
    void hideWindowsExcludedFromCapture();
    QRect shownToolbarArea(QScreen *screen) const;
    void showWindowsExcludedFromCapture();

    QPointer<SettingsManager> m_settings;
    QPointer<OverlayManager> m_overlay;
    QPointer<DrawingModel> m_drawing;
    QPointer<CaptureManager> m_capture;
    QPointer<TrayManager> m_tray;
    QPointer<DisplayManager> m_displays;
    QPointer<RecordingManager> m_recording;
    std::unique_ptr<PointerBackend> m_pointer;
    std::function<void()> m_quitHandler;

    QString m_currentTool = QStringLiteral("cursor");
    bool m_overlayEnabled = true;
    bool m_magnifierEnabled = false;
    bool m_settingsVisible = false;
    QPointF m_mousePosition;
    QRectF m_toolbarRect;
    QRectF m_helpButtonRect;
    QRectF m_shortcutCardRect;
    QRectF m_statusBarRect;
    QRectF m_controlsRevealRect;
    QRectF m_toastRect;
    QRectF m_modalRect;
    QString m_currentPenColor = QStringLiteral("#F4C24A");
    QString m_lastKeystroke;
    bool m_toolbarVisible = true;
    QString m_activeDisplayId;
    bool m_toolbarDragging = false;
    bool m_toolbarMoving = false;
    QRectF m_toolbarMoveVisualRect;
    QString m_toolbarDragTargetDisplayId;
    bool m_toolbarDragTargetEnabled = false;
    QPointF m_dragCursorPos;
    QString m_linuxSessionType;
    QString m_linuxWindowingBackend;
    bool m_linuxUsesX11Backend = false;
    bool m_linuxHotkeysAvailable = false;
    bool m_linuxClickThroughAvailable = false;
    bool m_linuxInputVisualizationAvailable = false;
    bool m_linuxPortalRequired = false;
    QString m_linuxCapabilitySummary;
    QString m_captureStatus;
    QString m_captureLastPath;
    bool m_captureInProgress = false;
    bool m_regionSelecting = false;

    bool m_modalActive = false;
    bool m_spotlightHiddenForTyping = false;
    int m_previousButtons = 0;
    int m_heldButtons = 0; // as the last tick saw them, for every tool
    bool m_hudTakesPointer = false; // the heads-up window's last decision
    bool m_hudPressHeld = false; // a button pressed while the heads-up window took the mouse is still down
    bool m_pollSleeping = false;
    bool m_pointerActivity = false; // reported since the last tick
    int m_stillTicks = 0;
    bool m_toolbarReported = false; // the heads-up window has written toolbarRect or its reveal strip
    bool m_cursorInRevealStrip = false;
    QRectF m_controlWorkArea;
    bool m_regionOverlayWasOn = true;
    bool m_regionToolbarWasVisible = true;
    QList<QPointer<QWindow>> m_hiddenForCapture;
    int m_capturesPending = 0;
    QTimer *m_pollTimer = nullptr;
};
