#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

#include "settingstable.h"

// The single store of user preferences: every setting is a notifying property, read once from Qt's
// native per-user store at construction and written back key by key on every change. The keys, defaults and
// bounds come from one table (settingstable.cpp) that the setters, the load and the reset share.
class SettingsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int spotlightRadius READ spotlightRadius WRITE setSpotlightRadius NOTIFY spotlightRadiusChanged FINAL)
    Q_PROPERTY(double darknessOpacity READ darknessOpacity WRITE setDarknessOpacity NOTIFY darknessOpacityChanged FINAL)
    Q_PROPERTY(int edgeBlur READ edgeBlur WRITE setEdgeBlur NOTIFY edgeBlurChanged FINAL)
    Q_PROPERTY(bool spotlightSmoothTracking READ spotlightSmoothTracking WRITE setSpotlightSmoothTracking NOTIFY
                   spotlightSmoothTrackingChanged FINAL)
    Q_PROPERTY(double spotlightSmoothingSeconds READ spotlightSmoothingSeconds WRITE setSpotlightSmoothingSeconds NOTIFY
                   spotlightSmoothingSecondsChanged FINAL)
    Q_PROPERTY(bool hideSpotlightWhileTyping READ hideSpotlightWhileTyping WRITE setHideSpotlightWhileTyping NOTIFY
                   hideSpotlightWhileTypingChanged FINAL)
    Q_PROPERTY(int brushSize READ brushSize WRITE setBrushSize NOTIFY brushSizeChanged FINAL)
    Q_PROPERTY(int strokeSmoothing READ strokeSmoothing WRITE setStrokeSmoothing NOTIFY strokeSmoothingChanged FINAL)
    Q_PROPERTY(QString defaultDrawingTool READ defaultDrawingTool WRITE setDefaultDrawingTool NOTIFY
                   defaultDrawingToolChanged FINAL)
    Q_PROPERTY(QString defaultDrawingColor READ defaultDrawingColor WRITE setDefaultDrawingColor NOTIFY
                   defaultDrawingColorChanged FINAL)
    Q_PROPERTY(bool showToolbarWhileDrawing READ showToolbarWhileDrawing WRITE setShowToolbarWhileDrawing NOTIFY
                   showToolbarWhileDrawingChanged FINAL)
    Q_PROPERTY(bool undoRedoEnabled READ undoRedoEnabled WRITE setUndoRedoEnabled NOTIFY undoRedoEnabledChanged FINAL)
    Q_PROPERTY(
        bool pressureSensitive READ pressureSensitive WRITE setPressureSensitive NOTIFY pressureSensitiveChanged FINAL)
    Q_PROPERTY(bool clearOnPause READ clearOnPause WRITE setClearOnPause NOTIFY clearOnPauseChanged FINAL)
    Q_PROPERTY(bool clickRippleEnabled READ clickRippleEnabled WRITE setClickRippleEnabled NOTIFY
                   clickRippleEnabledChanged FINAL)
    Q_PROPERTY(int rippleSize READ rippleSize WRITE setRippleSize NOTIFY rippleSizeChanged FINAL)
    Q_PROPERTY(int rippleDuration READ rippleDuration WRITE setRippleDuration NOTIFY rippleDurationChanged FINAL)
    Q_PROPERTY(QString leftClickColor READ leftClickColor WRITE setLeftClickColor NOTIFY leftClickColorChanged FINAL)
    Q_PROPERTY(
        QString rightClickColor READ rightClickColor WRITE setRightClickColor NOTIFY rightClickColorChanged FINAL)
    Q_PROPERTY(
        QString middleClickColor READ middleClickColor WRITE setMiddleClickColor NOTIFY middleClickColorChanged FINAL)
    Q_PROPERTY(bool showClicksDuringRecording READ showClicksDuringRecording WRITE setShowClicksDuringRecording NOTIFY
                   showClicksDuringRecordingChanged FINAL)
    Q_PROPERTY(
        bool keystrokesEnabled READ keystrokesEnabled WRITE setKeystrokesEnabled NOTIFY keystrokesEnabledChanged FINAL)
    Q_PROPERTY(
        bool showModifierKeys READ showModifierKeys WRITE setShowModifierKeys NOTIFY showModifierKeysChanged FINAL)
    Q_PROPERTY(
        bool showFunctionKeys READ showFunctionKeys WRITE setShowFunctionKeys NOTIFY showFunctionKeysChanged FINAL)
    Q_PROPERTY(bool showNavigationKeys READ showNavigationKeys WRITE setShowNavigationKeys NOTIFY
                   showNavigationKeysChanged FINAL)
    Q_PROPERTY(bool showAlphaNumericKeys READ showAlphaNumericKeys WRITE setShowAlphaNumericKeys NOTIFY
                   showAlphaNumericKeysChanged FINAL)
    Q_PROPERTY(bool muteKeystrokesInPasswordFields READ muteKeystrokesInPasswordFields WRITE
                   setMuteKeystrokesInPasswordFields NOTIFY muteKeystrokesInPasswordFieldsChanged FINAL)
    Q_PROPERTY(int keystrokeFadeMs READ keystrokeFadeMs WRITE setKeystrokeFadeMs NOTIFY keystrokeFadeMsChanged FINAL)
    Q_PROPERTY(
        int keystrokePosition READ keystrokePosition WRITE setKeystrokePosition NOTIFY keystrokePositionChanged FINAL)
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged FINAL)
    Q_PROPERTY(bool startMinimized READ startMinimized WRITE setStartMinimized NOTIFY startMinimizedChanged FINAL)
    Q_PROPERTY(bool showInTaskbar READ showInTaskbar WRITE setShowInTaskbar NOTIFY showInTaskbarChanged FINAL)
    Q_PROPERTY(bool firstRunDone READ firstRunDone WRITE setFirstRunDone NOTIFY firstRunDoneChanged FINAL)
    Q_PROPERTY(bool confirmQuit READ confirmQuit WRITE setConfirmQuit NOTIFY confirmQuitChanged FINAL)
    Q_PROPERTY(bool overlayControlsAlwaysVisible READ overlayControlsAlwaysVisible WRITE setOverlayControlsAlwaysVisible
                   NOTIFY overlayControlsAlwaysVisibleChanged FINAL)
    Q_PROPERTY(double uiScale READ uiScale WRITE setUiScale NOTIFY uiScaleChanged FINAL)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged FINAL)
    Q_PROPERTY(int linuxTheme READ linuxTheme WRITE setLinuxTheme NOTIFY linuxThemeChanged FINAL)
    Q_PROPERTY(int windowsTheme READ windowsTheme WRITE setWindowsTheme NOTIFY windowsThemeChanged FINAL)
    Q_PROPERTY(QString captureImageFormat READ captureImageFormat WRITE setCaptureImageFormat NOTIFY
                   captureImageFormatChanged FINAL)
    Q_PROPERTY(int captureImageQuality READ captureImageQuality WRITE setCaptureImageQuality NOTIFY
                   captureImageQualityChanged FINAL)
    Q_PROPERTY(QString captureSaveFolder READ captureSaveFolder WRITE setCaptureSaveFolder NOTIFY
                   captureSaveFolderChanged FINAL)
    Q_PROPERTY(bool captureIncludeAnnotations READ captureIncludeAnnotations WRITE setCaptureIncludeAnnotations NOTIFY
                   captureIncludeAnnotationsChanged FINAL)
    Q_PROPERTY(bool captureCopyToClipboard READ captureCopyToClipboard WRITE setCaptureCopyToClipboard NOTIFY
                   captureCopyToClipboardChanged FINAL)
    Q_PROPERTY(
        bool captureOpenEditor READ captureOpenEditor WRITE setCaptureOpenEditor NOTIFY captureOpenEditorChanged FINAL)
    Q_PROPERTY(bool captureShutterSound READ captureShutterSound WRITE setCaptureShutterSound NOTIFY
                   captureShutterSoundChanged FINAL)
    Q_PROPERTY(bool recordOpenFolderAfterStop READ recordOpenFolderAfterStop WRITE setRecordOpenFolderAfterStop NOTIFY
                   recordOpenFolderAfterStopChanged FINAL)
    Q_PROPERTY(int recordQuality READ recordQuality WRITE setRecordQuality NOTIFY recordQualityChanged FINAL)
    Q_PROPERTY(double magnifierZoomFactor READ magnifierZoomFactor WRITE setMagnifierZoomFactor NOTIFY
                   magnifierZoomFactorChanged FINAL)
    Q_PROPERTY(
        bool singleDisplayMode READ singleDisplayMode WRITE setSingleDisplayMode NOTIFY singleDisplayModeChanged FINAL)
    Q_PROPERTY(bool spotlightActiveDisplayOnly READ spotlightActiveDisplayOnly WRITE setSpotlightActiveDisplayOnly
                   NOTIFY spotlightActiveDisplayOnlyChanged FINAL)
    Q_PROPERTY(bool mirrorAnnotationsAcrossDisplays READ mirrorAnnotationsAcrossDisplays WRITE
                   setMirrorAnnotationsAcrossDisplays NOTIFY mirrorAnnotationsAcrossDisplaysChanged FINAL)
    Q_PROPERTY(int hotkeysRevision READ hotkeysRevision NOTIFY hotkeysChanged FINAL)

public:
    explicit SettingsManager(QObject *parent = nullptr);
    ~SettingsManager() override;

    int spotlightRadius() const { return m_spotlightRadius; }
    double darknessOpacity() const { return m_darknessOpacity; }
    int edgeBlur() const { return m_edgeBlur; }
    bool spotlightSmoothTracking() const { return m_spotlightSmoothTracking; }
    double spotlightSmoothingSeconds() const { return m_spotlightSmoothingSeconds; }
    bool hideSpotlightWhileTyping() const { return m_hideSpotlightWhileTyping; }
    int brushSize() const { return m_brushSize; }
    int strokeSmoothing() const { return m_strokeSmoothing; }
    QString defaultDrawingTool() const { return m_defaultDrawingTool; }
    QString defaultDrawingColor() const { return m_defaultDrawingColor; }
    bool showToolbarWhileDrawing() const { return m_showToolbarWhileDrawing; }
    bool undoRedoEnabled() const { return m_undoRedoEnabled; }
    bool pressureSensitive() const { return m_pressureSensitive; }
    bool clearOnPause() const { return m_clearOnPause; }
    bool clickRippleEnabled() const { return m_clickRippleEnabled; }
    int rippleSize() const { return m_rippleSize; }
    int rippleDuration() const { return m_rippleDuration; }
    QString leftClickColor() const { return m_leftClickColor; }
    QString rightClickColor() const { return m_rightClickColor; }
    QString middleClickColor() const { return m_middleClickColor; }
    bool showClicksDuringRecording() const { return m_showClicksDuringRecording; }
    bool keystrokesEnabled() const { return m_keystrokesEnabled; }
    bool showModifierKeys() const { return m_showModifierKeys; }
    bool showFunctionKeys() const { return m_showFunctionKeys; }
    bool showNavigationKeys() const { return m_showNavigationKeys; }
    bool showAlphaNumericKeys() const { return m_showAlphaNumericKeys; }
    bool muteKeystrokesInPasswordFields() const { return m_muteKeystrokesInPasswordFields; }
    int keystrokeFadeMs() const { return m_keystrokeFadeMs; }
    int keystrokePosition() const { return m_keystrokePosition; }
    bool launchAtLogin() const { return m_launchAtLogin; }
    bool startMinimized() const { return m_startMinimized; }
    bool showInTaskbar() const { return m_showInTaskbar; }
    bool firstRunDone() const { return m_firstRunDone; }
    bool confirmQuit() const { return m_confirmQuit; }
    bool overlayControlsAlwaysVisible() const { return m_overlayControlsAlwaysVisible; }
    double uiScale() const { return m_uiScale; }
    QString language() const { return m_language; }
    int linuxTheme() const { return m_linuxTheme; }
    int windowsTheme() const { return m_windowsTheme; }
    QString captureImageFormat() const { return m_captureImageFormat; }
    int captureImageQuality() const { return m_captureImageQuality; }
    QString captureSaveFolder() const { return m_captureSaveFolder; }
    bool captureIncludeAnnotations() const { return m_captureIncludeAnnotations; }
    bool captureCopyToClipboard() const { return m_captureCopyToClipboard; }
    bool captureOpenEditor() const { return m_captureOpenEditor; }
    bool captureShutterSound() const { return m_captureShutterSound; }
    bool recordOpenFolderAfterStop() const { return m_recordOpenFolderAfterStop; }
    int recordQuality() const { return m_recordQuality; }
    double magnifierZoomFactor() const { return m_magnifierZoomFactor; }
    bool singleDisplayMode() const { return m_singleDisplayMode; }
    bool spotlightActiveDisplayOnly() const { return m_spotlightActiveDisplayOnly; }
    bool mirrorAnnotationsAcrossDisplays() const { return m_mirrorAnnotationsAcrossDisplays; }
    int hotkeysRevision() const { return m_hotkeysRevision; }

    Q_INVOKABLE void setSpotlightRadius(int value);
    Q_INVOKABLE void setDarknessOpacity(double value);
    Q_INVOKABLE void setEdgeBlur(int value);
    Q_INVOKABLE void setSpotlightSmoothTracking(bool value);
    Q_INVOKABLE void setSpotlightSmoothingSeconds(double value);
    Q_INVOKABLE void setHideSpotlightWhileTyping(bool value);
    Q_INVOKABLE void setBrushSize(int value);
    Q_INVOKABLE void setStrokeSmoothing(int value);
    Q_INVOKABLE void setDefaultDrawingTool(const QString &value);
    Q_INVOKABLE void setDefaultDrawingColor(const QString &value);
    Q_INVOKABLE void setShowToolbarWhileDrawing(bool value);
    Q_INVOKABLE void setUndoRedoEnabled(bool value);
    Q_INVOKABLE void setPressureSensitive(bool value);
    Q_INVOKABLE void setClearOnPause(bool value);
    Q_INVOKABLE void setClickRippleEnabled(bool value);
    Q_INVOKABLE void setRippleSize(int value);
    Q_INVOKABLE void setRippleDuration(int value);
    Q_INVOKABLE void setLeftClickColor(const QString &value);
    Q_INVOKABLE void setRightClickColor(const QString &value);
    Q_INVOKABLE void setMiddleClickColor(const QString &value);
    Q_INVOKABLE void setShowClicksDuringRecording(bool value);
    Q_INVOKABLE void setKeystrokesEnabled(bool value);
    Q_INVOKABLE void setShowModifierKeys(bool value);
    Q_INVOKABLE void setShowFunctionKeys(bool value);
    Q_INVOKABLE void setShowNavigationKeys(bool value);
    Q_INVOKABLE void setShowAlphaNumericKeys(bool value);
    Q_INVOKABLE void setMuteKeystrokesInPasswordFields(bool value);
    Q_INVOKABLE void setKeystrokeFadeMs(int value);
    Q_INVOKABLE void setKeystrokePosition(int value);
    Q_INVOKABLE void setLaunchAtLogin(bool value);
    Q_INVOKABLE void setStartMinimized(bool value);
    Q_INVOKABLE void setShowInTaskbar(bool value);
    Q_INVOKABLE void setFirstRunDone(bool value);
    Q_INVOKABLE void setConfirmQuit(bool value);
    Q_INVOKABLE void setOverlayControlsAlwaysVisible(bool value);
    Q_INVOKABLE void setUiScale(double value);
    Q_INVOKABLE void setLanguage(const QString &value);
    Q_INVOKABLE void setLinuxTheme(int value);
    Q_INVOKABLE void setWindowsTheme(int value);
    Q_INVOKABLE void setCaptureImageFormat(const QString &value);
    Q_INVOKABLE void setCaptureImageQuality(int value);
    Q_INVOKABLE void setCaptureSaveFolder(const QString &value);
    Q_INVOKABLE void setCaptureIncludeAnnotations(bool value);
    Q_INVOKABLE void setCaptureCopyToClipboard(bool value);
    Q_INVOKABLE void setCaptureOpenEditor(bool value);
    Q_INVOKABLE void setCaptureShutterSound(bool value);
    Q_INVOKABLE void setRecordOpenFolderAfterStop(bool value);
    Q_INVOKABLE void setRecordQuality(int value);
    Q_INVOKABLE void setMagnifierZoomFactor(double value);
    Q_INVOKABLE void setSingleDisplayMode(bool value);
    Q_INVOKABLE void setSpotlightActiveDisplayOnly(bool value);
    Q_INVOKABLE void setMirrorAnnotationsAcrossDisplays(bool value);

    Q_INVOKABLE QVariantList availableLanguages() const;
    Q_INVOKABLE void resetDefaults();

    // Hotkey bindings: one key sequence text per action.
    Q_INVOKABLE QString hotkeyForAction(const QString &action) const;
    Q_INVOKABLE QVariantMap hotkeyMap() const;
    Q_INVOKABLE void setHotkeyForAction(const QString &action, const QString &sequence);
    Q_INVOKABLE void resetHotkeys();

    static QVariantMap defaultHotkeys();
    static QStringList hotkeyActions(); // in their canonical order
    static bool isKnownHotkeyAction(const QString &action);
    static QString normalizeHotkeySequence(const QString &sequence);
    static QString normalizeDrawingTool(const QString &tool);
    static QString normalizeImageFormat(const QString &format);
    static bool fuzzyEqual(double a, double b);
    static QString defaultCaptureFolder();

    // The display model keeps its own keys in the same store, and calls writeWhenIdle() after writing them.
    QSettings *settings() { return &m_settings; }
    // Every write goes to disk once control returns to the event loop, and its outcome is checked there.
    void writeWhenIdle();
    // True while the settings file cannot be written: changes live only in memory until the program ends.
    bool writesFailing() const { return m_writesFailing; }

signals:
    // The settings file has just become unwritable (announced once each time it starts failing).
    void storeWriteFailed(const QString &title, const QString &message);
    void spotlightRadiusChanged();
    void darknessOpacityChanged();
    void edgeBlurChanged();
    void spotlightSmoothTrackingChanged();
    void spotlightSmoothingSecondsChanged();
    void hideSpotlightWhileTypingChanged();
    void brushSizeChanged();
    void strokeSmoothingChanged();
    void defaultDrawingToolChanged();
    void defaultDrawingColorChanged();
    void showToolbarWhileDrawingChanged();
    void undoRedoEnabledChanged();
    void pressureSensitiveChanged();
    void clearOnPauseChanged();
    void clickRippleEnabledChanged();
    void rippleSizeChanged();
    void rippleDurationChanged();
    void leftClickColorChanged();
    void rightClickColorChanged();
    void middleClickColorChanged();
    void showClicksDuringRecordingChanged();
    void keystrokesEnabledChanged();
    void showModifierKeysChanged();
    void showFunctionKeysChanged();
    void showNavigationKeysChanged();
    void showAlphaNumericKeysChanged();
    void muteKeystrokesInPasswordFieldsChanged();
    void keystrokeFadeMsChanged();
    void keystrokePositionChanged();
    void launchAtLoginChanged();
    void startMinimizedChanged();
    void showInTaskbarChanged();
    void firstRunDoneChanged();
    void confirmQuitChanged();
    void overlayControlsAlwaysVisibleChanged();
    void uiScaleChanged();
    void languageChanged();
    void linuxThemeChanged();
    void windowsThemeChanged();
    void captureImageFormatChanged();
    void captureImageQualityChanged();
    void captureSaveFolderChanged();
    void captureIncludeAnnotationsChanged();
    void captureCopyToClipboardChanged();
    void captureOpenEditorChanged();
    void captureShutterSoundChanged();
    void recordOpenFolderAfterStopChanged();
    void recordQualityChanged();
    void magnifierZoomFactorChanged();
    void singleDisplayModeChanged();
    void spotlightActiveDisplayOnlyChanged();
    void mirrorAnnotationsAcrossDisplaysChanged();
    void hotkeysChanged();

private:
    static const QList<SettingEntry> &table();
    static const SettingEntry &entryFor(const SettingEntry::Member &member);
    template <typename T>
    void assign(T SettingsManager::*member, T value);
    template <typename T>
    void loadEntry(const SettingEntry &entry, T SettingsManager::*member);
    void applyDefault(const SettingEntry &entry);
    void resetEntry(const SettingEntry &entry);

    void checkReadBack();
    QVariant storedValue(const QString &key) const;
    void moveGeneralGroup();
    void load();
    void migrateVisualProfile();
    void loadHotkeys();
    void storeValue(const QString &key, const QVariant &value);
    void syncAfterWrite(const char *settingName);
    void checkWrites();
    QString writeProblem() const;
    void applyLaunchAtLogin(bool on);
    static QVariantMap languageEntry(const QString &code, const QString &nativeName, const QString &englishName,
                                     bool supported);

    QSettings m_settings;
    QTimer m_writeCheck;
    bool m_writesFailing = false;
    QByteArray m_stampBeforeWrite;
    // Defaults come from the table at construction.
    int m_spotlightRadius {};
    double m_darknessOpacity {};
    int m_edgeBlur {};
    bool m_spotlightSmoothTracking {};
    double m_spotlightSmoothingSeconds {};
    bool m_hideSpotlightWhileTyping {};
    int m_brushSize {};
    int m_strokeSmoothing {};
    QString m_defaultDrawingTool {};
    QString m_defaultDrawingColor {};
    bool m_showToolbarWhileDrawing {};
    bool m_undoRedoEnabled {};
    bool m_pressureSensitive {};
    bool m_clearOnPause {};
    bool m_clickRippleEnabled {};
    int m_rippleSize {};
    int m_rippleDuration {};
    QString m_leftClickColor {};
    QString m_rightClickColor {};
    QString m_middleClickColor {};
    bool m_showClicksDuringRecording {};
    bool m_keystrokesEnabled {};
    bool m_showModifierKeys {};
    bool m_showFunctionKeys {};
    bool m_showNavigationKeys {};
    bool m_showAlphaNumericKeys {};
    bool m_muteKeystrokesInPasswordFields {};
    int m_keystrokeFadeMs {};
    int m_keystrokePosition {};
    bool m_launchAtLogin {};
    bool m_startMinimized {};
    bool m_showInTaskbar {};
    bool m_firstRunDone {};
    bool m_confirmQuit {};
    bool m_overlayControlsAlwaysVisible {};
    double m_uiScale {};
    QString m_language {};
    int m_linuxTheme {};
    int m_windowsTheme {};
    QString m_captureImageFormat {};
    int m_captureImageQuality {};
    QString m_captureSaveFolder {};
    bool m_captureIncludeAnnotations {};
    bool m_captureCopyToClipboard {};
    bool m_captureOpenEditor {};
    bool m_captureShutterSound {};
    bool m_recordOpenFolderAfterStop {};
    int m_recordQuality {};
    double m_magnifierZoomFactor {};
    bool m_singleDisplayMode {};
    bool m_spotlightActiveDisplayOnly {};
    bool m_mirrorAnnotationsAcrossDisplays {};
    QVariantMap m_hotkeys;
    int m_hotkeysRevision = 0;
    bool m_generalMoved = false; // the "general" keys of a hand-written or earlier file sit under their own group
    bool m_profileMarkPending = false; // the visual profile marker goes out with the store's first write
};
