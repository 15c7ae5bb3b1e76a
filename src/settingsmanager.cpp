#include "settingsmanager.h"

#include "platform/launchatlogin.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

int readInt(QSettings &s, const char *key, int fallback)
{
    return s.value(QLatin1String(key), fallback).toInt();
}

double readDouble(QSettings &s, const char *key, double fallback)
{
    return s.value(QLatin1String(key), fallback).toDouble();
}

bool readBool(QSettings &s, const char *key, bool fallback)
{
    return s.value(QLatin1String(key), fallback).toBool();
}

QString readText(QSettings &s, const char *key, const QString &fallback)
{
    return s.value(QLatin1String(key), fallback).toString();
}

}

SettingsManager::SettingsManager(QObject *parent)
    : QObject(parent)
{
    // A store kept in a file needs its folder; a missing one would silently drop every write.
    const QFileInfo file(m_settings.fileName());
    if (!file.fileName().isEmpty())
        QDir().mkpath(file.absolutePath());
    recoverGeneralGroup();
    load();
}

SettingsManager::~SettingsManager() = default;

void SettingsManager::recoverGeneralGroup()
{
    // Qt's INI store writes the group "general" as "[%General]" and reads that section back as "General", so
    // without this step every "general/" setting would be lost at the next start. The keys are brought back
    // under their own group before anything is read.
    const QString misread = QStringLiteral("General/");
    for (const QString &key : m_settings.allKeys()) {
        if (!key.startsWith(misread))
            continue;
        const QString own = QStringLiteral("general/") + key.mid(misread.size());
        if (!m_settings.contains(own))
            m_settings.setValue(own, m_settings.value(key));
        m_settings.remove(key);
    }
}

bool SettingsManager::fuzzyEqual(double a, double b)
{
    if (a == 0.0 || b == 0.0)
        return a == b;
    return qFuzzyCompare(a, b);
}

QString SettingsManager::normalizeDrawingTool(const QString &tool)
{
    static const QStringList tools { QStringLiteral("pen"), QStringLiteral("arrow"), QStringLiteral("rectangle"),
                                     QStringLiteral("circle"), QStringLiteral("highlighter") };
    return tools.contains(tool) ? tool : QStringLiteral("pen");
}

QString SettingsManager::normalizeImageFormat(const QString &format)
{
    const QString upper = format.trimmed().toUpper();
    if (upper == QLatin1String("JPEG") || upper == QLatin1String("JPG"))
        return QStringLiteral("JPEG");
    if (upper == QLatin1String("WEBP"))
        return QStringLiteral("WebP");
    return QStringLiteral("PNG");
}

QString SettingsManager::defaultCaptureFolder()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return downloads.isEmpty() ? QDir::homePath() : downloads;
}

void SettingsManager::storeValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
}

void SettingsManager::syncAfterWrite(const char *settingName)
{
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        qWarning().noquote() << QStringLiteral("SettingsManager: sync failed (%1), status=").arg(QLatin1String(settingName))
                             << m_settings.status() << "path=" << m_settings.fileName();
}

void SettingsManager::applyLaunchAtLogin(bool on)
{
    // The outcome is not reported to callers; a failure only leaves a line in the log.
    QString error;
    if (!LaunchAtLogin::apply(on, &error))
        qWarning().noquote() << "SettingsManager: could not update the start-at-login entry:" << error;
}

void SettingsManager::setSpotlightRadius(int value)
{
    const int bounded = qBound(60, value, 400);
    if (m_spotlightRadius == bounded)
        return;
    m_spotlightRadius = bounded;
    storeValue(QStringLiteral("spotlight/radius"), m_spotlightRadius);
    emit spotlightRadiusChanged();
}

void SettingsManager::setDarknessOpacity(double value)
{
    const double bounded = qBound(0.2, value, 0.9);
    if (fuzzyEqual(m_darknessOpacity, bounded))
        return;
    m_darknessOpacity = bounded;
    storeValue(QStringLiteral("spotlight/darknessOpacity"), m_darknessOpacity);
    emit darknessOpacityChanged();
}

void SettingsManager::setEdgeBlur(int value)
{
    const int bounded = qBound(0, value, 80);
    if (m_edgeBlur == bounded)
        return;
    m_edgeBlur = bounded;
    storeValue(QStringLiteral("spotlight/edgeBlur"), m_edgeBlur);
    emit edgeBlurChanged();
}

void SettingsManager::setSpotlightSmoothTracking(bool value)
{
    if (m_spotlightSmoothTracking == value)
        return;
    m_spotlightSmoothTracking = value;
    storeValue(QStringLiteral("spotlight/smoothTracking"), m_spotlightSmoothTracking);
    emit spotlightSmoothTrackingChanged();
}

void SettingsManager::setSpotlightSmoothingSeconds(double value)
{
    const double bounded = qBound(0.0, value, 0.5);
    if (fuzzyEqual(m_spotlightSmoothingSeconds, bounded))
        return;
    m_spotlightSmoothingSeconds = bounded;
    storeValue(QStringLiteral("spotlight/smoothingSeconds"), m_spotlightSmoothingSeconds);
    emit spotlightSmoothingSecondsChanged();
}

void SettingsManager::setHideSpotlightWhileTyping(bool value)
{
    if (m_hideSpotlightWhileTyping == value)
        return;
    m_hideSpotlightWhileTyping = value;
    storeValue(QStringLiteral("spotlight/hideWhileTyping"), m_hideSpotlightWhileTyping);
    emit hideSpotlightWhileTypingChanged();
}

void SettingsManager::setBrushSize(int value)
{
    const int bounded = qBound(1, value, 32);
    if (m_brushSize == bounded)
        return;
    m_brushSize = bounded;
    storeValue(QStringLiteral("drawing/brushSize"), m_brushSize);
    emit brushSizeChanged();
}

void SettingsManager::setStrokeSmoothing(int value)
{
    const int bounded = qBound(0, value, 3);
    if (m_strokeSmoothing == bounded)
        return;
    m_strokeSmoothing = bounded;
    storeValue(QStringLiteral("drawing/strokeSmoothing"), m_strokeSmoothing);
    emit strokeSmoothingChanged();
}

void SettingsManager::setDefaultDrawingTool(const QString &value)
{
    const QString normalized = normalizeDrawingTool(value);
    if (m_defaultDrawingTool == normalized)
        return;
    m_defaultDrawingTool = normalized;
    storeValue(QStringLiteral("drawing/defaultTool"), m_defaultDrawingTool);
    emit defaultDrawingToolChanged();
}

void SettingsManager::setDefaultDrawingColor(const QString &value)
{
    if (m_defaultDrawingColor.compare(value, Qt::CaseInsensitive) == 0)
        return;
    m_defaultDrawingColor = value;
    storeValue(QStringLiteral("drawing/defaultColor"), m_defaultDrawingColor);
    emit defaultDrawingColorChanged();
}

void SettingsManager::setShowToolbarWhileDrawing(bool value)
{
    if (m_showToolbarWhileDrawing == value)
        return;
    m_showToolbarWhileDrawing = value;
    storeValue(QStringLiteral("drawing/showToolbarWhileDrawing"), m_showToolbarWhileDrawing);
    emit showToolbarWhileDrawingChanged();
}

void SettingsManager::setUndoRedoEnabled(bool value)
{
    if (m_undoRedoEnabled == value)
        return;
    m_undoRedoEnabled = value;
    storeValue(QStringLiteral("drawing/undoRedoEnabled"), m_undoRedoEnabled);
    emit undoRedoEnabledChanged();
}

void SettingsManager::setPressureSensitive(bool value)
{
    if (m_pressureSensitive == value)
        return;
    m_pressureSensitive = value;
    storeValue(QStringLiteral("drawing/pressureSensitive"), m_pressureSensitive);
    emit pressureSensitiveChanged();
}

void SettingsManager::setClearOnPause(bool value)
{
    if (m_clearOnPause == value)
        return;
    m_clearOnPause = value;
    storeValue(QStringLiteral("drawing/clearOnPause"), m_clearOnPause);
    emit clearOnPauseChanged();
}

void SettingsManager::setClickRippleEnabled(bool value)
{
    if (m_clickRippleEnabled == value)
        return;
    m_clickRippleEnabled = value;
    storeValue(QStringLiteral("effects/rippleEnabled"), m_clickRippleEnabled);
    emit clickRippleEnabledChanged();
}

void SettingsManager::setRippleSize(int value)
{
    const int bounded = qBound(20, value, 120);
    if (m_rippleSize == bounded)
        return;
    m_rippleSize = bounded;
    storeValue(QStringLiteral("effects/rippleSize"), m_rippleSize);
    emit rippleSizeChanged();
}

void SettingsManager::setRippleDuration(int value)
{
    const int bounded = qBound(200, value, 1500);
    if (m_rippleDuration == bounded)
        return;
    m_rippleDuration = bounded;
    storeValue(QStringLiteral("effects/rippleDuration"), m_rippleDuration);
    emit rippleDurationChanged();
}

void SettingsManager::setLeftClickColor(const QString &value)
{
    if (m_leftClickColor == value)
        return;
    m_leftClickColor = value;
    storeValue(QStringLiteral("effects/leftClickColor"), m_leftClickColor);
    emit leftClickColorChanged();
}

void SettingsManager::setRightClickColor(const QString &value)
{
    if (m_rightClickColor == value)
        return;
    m_rightClickColor = value;
    storeValue(QStringLiteral("effects/rightClickColor"), m_rightClickColor);
    emit rightClickColorChanged();
}

void SettingsManager::setMiddleClickColor(const QString &value)
{
    if (m_middleClickColor == value)
        return;
    m_middleClickColor = value;
    storeValue(QStringLiteral("effects/middleClickColor"), m_middleClickColor);
    emit middleClickColorChanged();
}

void SettingsManager::setShowClicksDuringRecording(bool value)
{
    if (m_showClicksDuringRecording == value)
        return;
    m_showClicksDuringRecording = value;
    storeValue(QStringLiteral("effects/showDuringRecording"), m_showClicksDuringRecording);
    emit showClicksDuringRecordingChanged();
}

void SettingsManager::setKeystrokesEnabled(bool value)
{
    if (m_keystrokesEnabled == value)
        return;
    m_keystrokesEnabled = value;
    storeValue(QStringLiteral("keystrokes/enabled"), m_keystrokesEnabled);
    emit keystrokesEnabledChanged();
}

void SettingsManager::setShowModifierKeys(bool value)
{
    if (m_showModifierKeys == value)
        return;
    m_showModifierKeys = value;
    storeValue(QStringLiteral("keystrokes/showModifier"), m_showModifierKeys);
    emit showModifierKeysChanged();
}

void SettingsManager::setShowFunctionKeys(bool value)
{
    if (m_showFunctionKeys == value)
        return;
    m_showFunctionKeys = value;
    storeValue(QStringLiteral("keystrokes/showFunction"), m_showFunctionKeys);
    emit showFunctionKeysChanged();
}

void SettingsManager::setShowNavigationKeys(bool value)
{
    if (m_showNavigationKeys == value)
        return;
    m_showNavigationKeys = value;
    storeValue(QStringLiteral("keystrokes/showNavigation"), m_showNavigationKeys);
    emit showNavigationKeysChanged();
}

void SettingsManager::setShowAlphaNumericKeys(bool value)
{
    if (m_showAlphaNumericKeys == value)
        return;
    m_showAlphaNumericKeys = value;
    storeValue(QStringLiteral("keystrokes/showAlphaNumeric"), m_showAlphaNumericKeys);
    emit showAlphaNumericKeysChanged();
}

void SettingsManager::setMuteKeystrokesInPasswordFields(bool value)
{
    if (m_muteKeystrokesInPasswordFields == value)
        return;
    m_muteKeystrokesInPasswordFields = value;
    storeValue(QStringLiteral("keystrokes/muteInPasswordFields"), m_muteKeystrokesInPasswordFields);
    emit muteKeystrokesInPasswordFieldsChanged();
}

void SettingsManager::setKeystrokeFadeMs(int value)
{
    const int bounded = qBound(500, value, 4000);
    if (m_keystrokeFadeMs == bounded)
        return;
    m_keystrokeFadeMs = bounded;
    storeValue(QStringLiteral("keystrokes/fadeMs"), m_keystrokeFadeMs);
    emit keystrokeFadeMsChanged();
}

void SettingsManager::setKeystrokePosition(int value)
{
    const int bounded = qBound(0, value, 2);
    if (m_keystrokePosition == bounded)
        return;
    m_keystrokePosition = bounded;
    storeValue(QStringLiteral("keystrokes/position"), m_keystrokePosition);
    emit keystrokePositionChanged();
}

void SettingsManager::setLaunchAtLogin(bool value)
{
    if (m_launchAtLogin == value)
        return;
    m_launchAtLogin = value;
    storeValue(QStringLiteral("general/launchAtLogin"), m_launchAtLogin);
    applyLaunchAtLogin(m_launchAtLogin);
    emit launchAtLoginChanged();
}

void SettingsManager::setStartMinimized(bool value)
{
    if (m_startMinimized == value)
        return;
    m_startMinimized = value;
    storeValue(QStringLiteral("general/startMinimized"), m_startMinimized);
    emit startMinimizedChanged();
}

void SettingsManager::setShowInTaskbar(bool value)
{
    if (m_showInTaskbar == value)
        return;
    m_showInTaskbar = value;
    storeValue(QStringLiteral("general/showInTaskbar"), m_showInTaskbar);
    emit showInTaskbarChanged();
}

void SettingsManager::setFirstRunDone(bool value)
{
    if (m_firstRunDone == value)
        return;
    m_firstRunDone = value;
    storeValue(QStringLiteral("general/firstRunDone"), m_firstRunDone);
    syncAfterWrite("firstRunDone");
    emit firstRunDoneChanged();
}

void SettingsManager::setConfirmQuit(bool value)
{
    if (m_confirmQuit == value)
        return;
    m_confirmQuit = value;
    storeValue(QStringLiteral("general/confirmQuit"), m_confirmQuit);
    syncAfterWrite("confirmQuit");
    emit confirmQuitChanged();
}

void SettingsManager::setOverlayControlsAlwaysVisible(bool value)
{
    if (m_overlayControlsAlwaysVisible == value)
        return;
    m_overlayControlsAlwaysVisible = value;
    storeValue(QStringLiteral("general/overlayControlsAlwaysVisible"), m_overlayControlsAlwaysVisible);
    emit overlayControlsAlwaysVisibleChanged();
}

void SettingsManager::setUiScale(double value)
{
    const double bounded = qBound(0.9, value, 1.5);
    if (fuzzyEqual(m_uiScale, bounded))
        return;
    m_uiScale = bounded;
    storeValue(QStringLiteral("general/uiScale"), m_uiScale);
    emit uiScaleChanged();
}

void SettingsManager::setLanguage(const QString &value)
{
    if (m_language == value)
        return;
    m_language = value;
    storeValue(QStringLiteral("general/language"), m_language);
    emit languageChanged();
}

void SettingsManager::setLinuxTheme(int value)
{
    const int bounded = qBound(0, value, 2);
    if (m_linuxTheme == bounded)
        return;
    m_linuxTheme = bounded;
    storeValue(QStringLiteral("general/linuxTheme"), m_linuxTheme);
    emit linuxThemeChanged();
}

void SettingsManager::setWindowsTheme(int value)
{
    const int bounded = qBound(0, value, 2);
    if (m_windowsTheme == bounded)
        return;
    m_windowsTheme = bounded;
    storeValue(QStringLiteral("general/windowsTheme"), m_windowsTheme);
    emit windowsThemeChanged();
}

void SettingsManager::setCaptureImageFormat(const QString &value)
{
    const QString normalized = normalizeImageFormat(value);
    if (m_captureImageFormat == normalized)
        return;
    m_captureImageFormat = normalized;
    storeValue(QStringLiteral("capture/imageFormat"), m_captureImageFormat);
    emit captureImageFormatChanged();
}

void SettingsManager::setCaptureImageQuality(int value)
{
    const int bounded = qBound(50, value, 100);
    if (m_captureImageQuality == bounded)
        return;
    m_captureImageQuality = bounded;
    storeValue(QStringLiteral("capture/imageQuality"), m_captureImageQuality);
    emit captureImageQualityChanged();
}

void SettingsManager::setCaptureSaveFolder(const QString &value)
{
    const QString normalized = value.trimmed();
    if (m_captureSaveFolder == normalized)
        return;
    m_captureSaveFolder = normalized;
    storeValue(QStringLiteral("capture/saveFolder"), m_captureSaveFolder);
    emit captureSaveFolderChanged();
}

void SettingsManager::setCaptureIncludeAnnotations(bool value)
{
    if (m_captureIncludeAnnotations == value)
        return;
    m_captureIncludeAnnotations = value;
    storeValue(QStringLiteral("capture/includeAnnotations"), m_captureIncludeAnnotations);
    emit captureIncludeAnnotationsChanged();
}

void SettingsManager::setCaptureCopyToClipboard(bool value)
{
    if (m_captureCopyToClipboard == value)
        return;
    m_captureCopyToClipboard = value;
    storeValue(QStringLiteral("capture/copyToClipboard"), m_captureCopyToClipboard);
    emit captureCopyToClipboardChanged();
}

void SettingsManager::setCaptureOpenEditor(bool value)
{
    if (m_captureOpenEditor == value)
        return;
    m_captureOpenEditor = value;
    storeValue(QStringLiteral("capture/openEditor"), m_captureOpenEditor);
    emit captureOpenEditorChanged();
}

void SettingsManager::setCaptureShutterSound(bool value)
{
    if (m_captureShutterSound == value)
        return;
    m_captureShutterSound = value;
    storeValue(QStringLiteral("capture/shutterSound"), m_captureShutterSound);
    emit captureShutterSoundChanged();
}

void SettingsManager::setRecordOpenFolderAfterStop(bool value)
{
    if (m_recordOpenFolderAfterStop == value)
        return;
    m_recordOpenFolderAfterStop = value;
    storeValue(QStringLiteral("record/openFolderAfterStop"), m_recordOpenFolderAfterStop);
    emit recordOpenFolderAfterStopChanged();
}

void SettingsManager::setRecordQuality(int value)
{
    const int bounded = qBound(0, value, 2);
    if (m_recordQuality == bounded)
        return;
    m_recordQuality = bounded;
    storeValue(QStringLiteral("record/quality"), m_recordQuality);
    emit recordQualityChanged();
}

void SettingsManager::setMagnifierZoomFactor(double value)
{
    const double bounded = qBound(1.25, value, 4.0);
    if (fuzzyEqual(m_magnifierZoomFactor, bounded))
        return;
    m_magnifierZoomFactor = bounded;
    storeValue(QStringLiteral("magnifier/zoomFactor"), m_magnifierZoomFactor);
    emit magnifierZoomFactorChanged();
}

void SettingsManager::setSingleDisplayMode(bool value)
{
    if (m_singleDisplayMode == value)
        return;
    m_singleDisplayMode = value;
    storeValue(QStringLiteral("displays/singleDisplay"), m_singleDisplayMode);
    emit singleDisplayModeChanged();
}

void SettingsManager::setSpotlightActiveDisplayOnly(bool value)
{
    if (m_spotlightActiveDisplayOnly == value)
        return;
    m_spotlightActiveDisplayOnly = value;
    storeValue(QStringLiteral("displays/spotlightActiveOnly"), m_spotlightActiveDisplayOnly);
    emit spotlightActiveDisplayOnlyChanged();
}

void SettingsManager::setMirrorAnnotationsAcrossDisplays(bool value)
{
    if (m_mirrorAnnotationsAcrossDisplays == value)
        return;
    m_mirrorAnnotationsAcrossDisplays = value;
    storeValue(QStringLiteral("displays/mirrorAnnotations"), m_mirrorAnnotationsAcrossDisplays);
    emit mirrorAnnotationsAcrossDisplaysChanged();
}

void SettingsManager::load()
{
    QSettings &s = m_settings;

    m_spotlightRadius = qBound(60, readInt(s, "spotlight/radius", m_spotlightRadius), 400);
    m_darknessOpacity = qBound(0.2, readDouble(s, "spotlight/darknessOpacity", m_darknessOpacity), 0.9);
    m_edgeBlur = qBound(0, readInt(s, "spotlight/edgeBlur", m_edgeBlur), 80);
    m_spotlightSmoothTracking = readBool(s, "spotlight/smoothTracking", m_spotlightSmoothTracking);
    m_spotlightSmoothingSeconds = qBound(0.0, readDouble(s, "spotlight/smoothingSeconds", m_spotlightSmoothingSeconds), 0.5);
    m_hideSpotlightWhileTyping = readBool(s, "spotlight/hideWhileTyping", m_hideSpotlightWhileTyping);

    migrateVisualProfile();

    m_brushSize = qBound(1, readInt(s, "drawing/brushSize", m_brushSize), 32);
    m_strokeSmoothing = qBound(0, readInt(s, "drawing/strokeSmoothing", m_strokeSmoothing), 3);
    m_defaultDrawingTool = normalizeDrawingTool(readText(s, "drawing/defaultTool", m_defaultDrawingTool));
    m_defaultDrawingColor = readText(s, "drawing/defaultColor", m_defaultDrawingColor);
    m_showToolbarWhileDrawing = readBool(s, "drawing/showToolbarWhileDrawing", m_showToolbarWhileDrawing);
    m_undoRedoEnabled = readBool(s, "drawing/undoRedoEnabled", m_undoRedoEnabled);
    m_pressureSensitive = readBool(s, "drawing/pressureSensitive", m_pressureSensitive);
    m_clearOnPause = readBool(s, "drawing/clearOnPause", m_clearOnPause);

    m_clickRippleEnabled = readBool(s, "effects/rippleEnabled", m_clickRippleEnabled);
    // Bounded like every other number: an out-of-range ripple would otherwise reach the screen unchecked.
    m_rippleSize = qBound(20, readInt(s, "effects/rippleSize", m_rippleSize), 120);
    m_rippleDuration = qBound(200, readInt(s, "effects/rippleDuration", m_rippleDuration), 1500);
    m_leftClickColor = readText(s, "effects/leftClickColor", m_leftClickColor);
    m_rightClickColor = readText(s, "effects/rightClickColor", m_rightClickColor);
    m_middleClickColor = readText(s, "effects/middleClickColor", m_middleClickColor);
    m_showClicksDuringRecording = readBool(s, "effects/showDuringRecording", m_showClicksDuringRecording);

    m_keystrokesEnabled = readBool(s, "keystrokes/enabled", m_keystrokesEnabled);
    m_showModifierKeys = readBool(s, "keystrokes/showModifier", m_showModifierKeys);
    m_showFunctionKeys = readBool(s, "keystrokes/showFunction", m_showFunctionKeys);
    m_showNavigationKeys = readBool(s, "keystrokes/showNavigation", m_showNavigationKeys);
    m_showAlphaNumericKeys = readBool(s, "keystrokes/showAlphaNumeric", m_showAlphaNumericKeys);
    m_muteKeystrokesInPasswordFields = readBool(s, "keystrokes/muteInPasswordFields", m_muteKeystrokesInPasswordFields);
    m_keystrokeFadeMs = qBound(500, readInt(s, "keystrokes/fadeMs", m_keystrokeFadeMs), 4000);
    m_keystrokePosition = qBound(0, readInt(s, "keystrokes/position", m_keystrokePosition), 2);

    m_launchAtLogin = readBool(s, "general/launchAtLogin", m_launchAtLogin);
    m_startMinimized = readBool(s, "general/startMinimized", m_startMinimized);
    m_showInTaskbar = readBool(s, "general/showInTaskbar", m_showInTaskbar);
    m_firstRunDone = readBool(s, "general/firstRunDone", m_firstRunDone);
    m_confirmQuit = readBool(s, "general/confirmQuit", m_confirmQuit);
    m_overlayControlsAlwaysVisible = readBool(s, "general/overlayControlsAlwaysVisible", m_overlayControlsAlwaysVisible);
    m_uiScale = qBound(0.9, readDouble(s, "general/uiScale", m_uiScale), 1.5);
    m_language = readText(s, "general/language", m_language);
    m_linuxTheme = qBound(0, readInt(s, "general/linuxTheme", m_linuxTheme), 2);
    m_windowsTheme = qBound(0, readInt(s, "general/windowsTheme", m_windowsTheme), 2);

    const QString storedFormat = readText(s, "capture/imageFormat", m_captureImageFormat);
    m_captureImageQuality = qBound(50, readInt(s, "capture/imageQuality", m_captureImageQuality), 100);
    m_captureSaveFolder = readText(s, "capture/saveFolder", defaultCaptureFolder());
    m_captureIncludeAnnotations = readBool(s, "capture/includeAnnotations", m_captureIncludeAnnotations);
    m_captureCopyToClipboard = readBool(s, "capture/copyToClipboard", m_captureCopyToClipboard);
    m_captureOpenEditor = readBool(s, "capture/openEditor", m_captureOpenEditor);
    m_captureShutterSound = readBool(s, "capture/shutterSound", m_captureShutterSound);

    m_recordOpenFolderAfterStop = readBool(s, "record/openFolderAfterStop", m_recordOpenFolderAfterStop);
    m_recordQuality = qBound(0, readInt(s, "record/quality", m_recordQuality), 2);

    // The stored text goes through the setter, so a non-canonical spelling is written back in canonical form.
    m_captureImageFormat = storedFormat;
    setCaptureImageFormat(storedFormat);

    m_magnifierZoomFactor = qBound(1.25, readDouble(s, "magnifier/zoomFactor", m_magnifierZoomFactor), 4.0);

    m_singleDisplayMode = readBool(s, "displays/singleDisplay", m_singleDisplayMode);
    m_spotlightActiveDisplayOnly = s.contains(QStringLiteral("displays/spotlightActiveOnly"))
        ? readBool(s, "displays/spotlightActiveOnly", false)
        : readBool(s, "displays/singleDisplay", false);
    m_mirrorAnnotationsAcrossDisplays = readBool(s, "displays/mirrorAnnotations", m_mirrorAnnotationsAcrossDisplays);

    loadHotkeys();
}

void SettingsManager::migrateVisualProfile()
{
    const int profile = m_settings.value(QStringLiteral("spotlight/visualProfile"), 1).toInt();
    if (profile > 3)
        return;
    const bool lookA = profile <= 2 && m_spotlightRadius == 160 && fuzzyEqual(m_darknessOpacity, 0.78)
        && (m_edgeBlur == 50 || m_edgeBlur == 51);
    const bool lookB = m_spotlightRadius == 170 && fuzzyEqual(m_darknessOpacity, 0.82) && m_edgeBlur == 60;
    if (lookA || lookB) {
        m_spotlightRadius = 120;
        m_darknessOpacity = 0.67;
        m_edgeBlur = 30;
        storeValue(QStringLiteral("spotlight/radius"), m_spotlightRadius);
        storeValue(QStringLiteral("spotlight/darknessOpacity"), m_darknessOpacity);
        storeValue(QStringLiteral("spotlight/edgeBlur"), m_edgeBlur);
    }
    storeValue(QStringLiteral("spotlight/visualProfile"), 4);
}

void SettingsManager::resetDefaults()
{
    const bool firstRunDone = m_firstRunDone;
    for (const char *group : { "spotlight", "drawing", "effects", "keystrokes", "general", "capture", "record",
                               "displays", "hotkeys", "magnifier" })
        m_settings.remove(QLatin1String(group));
    storeValue(QStringLiteral("general/firstRunDone"), firstRunDone);

    setSpotlightRadius(120);
    setDarknessOpacity(0.67);
    setEdgeBlur(30);
    setSpotlightSmoothTracking(false);
    setSpotlightSmoothingSeconds(0.06);
    setHideSpotlightWhileTyping(false);
    setBrushSize(5);
    setStrokeSmoothing(2);
    setDefaultDrawingTool(QStringLiteral("pen"));
    setDefaultDrawingColor(QStringLiteral("#F4C24A"));
    setShowToolbarWhileDrawing(true);
    setUndoRedoEnabled(true);
    setPressureSensitive(false);
    setClearOnPause(false);
    setClickRippleEnabled(true);
    setRippleSize(48);
    setRippleDuration(550);
    setLeftClickColor(QStringLiteral("#F4A65A"));
    setRightClickColor(QStringLiteral("#5DA8F0"));
    setMiddleClickColor(QStringLiteral("#5EC27A"));
    setShowClicksDuringRecording(true);
    setKeystrokesEnabled(true);
    setShowModifierKeys(true);
    setShowFunctionKeys(true);
    setShowNavigationKeys(true);
    setShowAlphaNumericKeys(false);
    setMuteKeystrokesInPasswordFields(true);
    setKeystrokeFadeMs(2000);
    setKeystrokePosition(1);
    setLaunchAtLogin(false);
    setStartMinimized(false);
    setShowInTaskbar(false);
    setConfirmQuit(true);
    setOverlayControlsAlwaysVisible(true);
    setUiScale(1.2);
    setLanguage(QStringLiteral("en"));
    setLinuxTheme(2);
    setWindowsTheme(2);
    setCaptureImageFormat(QStringLiteral("PNG"));
    setCaptureImageQuality(92);
    setCaptureSaveFolder(defaultCaptureFolder());
    setCaptureIncludeAnnotations(true);
    setCaptureCopyToClipboard(true);
    setCaptureOpenEditor(false);
    setCaptureShutterSound(false);
    setRecordOpenFolderAfterStop(false);
    setRecordQuality(1);
    setMagnifierZoomFactor(2.0);
    setSingleDisplayMode(false);
    setSpotlightActiveDisplayOnly(false);
    setMirrorAnnotationsAcrossDisplays(false);

    resetHotkeys();
    m_settings.sync();
}

QVariantMap SettingsManager::languageEntry(const QString &code, const QString &nativeName, const QString &englishName,
                                           bool supported)
{
    return QVariantMap { { QStringLiteral("code"), code },
                         { QStringLiteral("nativeName"), nativeName },
                         { QStringLiteral("englishName"), englishName },
                         { QStringLiteral("supported"), supported } };
}

QVariantList SettingsManager::availableLanguages() const
{
    return {
        languageEntry(QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("English"), true),
        languageEntry(QStringLiteral("zh-CN"), QStringLiteral("简体中文"), QStringLiteral("Chinese (Simplified)"), true),
        languageEntry(QStringLiteral("ja"), QStringLiteral("日本語"), QStringLiteral("Japanese"), true),
        languageEntry(QStringLiteral("vi"), QStringLiteral("Tiếng Việt"), QStringLiteral("Vietnamese"), true),
        languageEntry(QStringLiteral("ko"), QStringLiteral("한국어"), QStringLiteral("Korean"), true),
        languageEntry(QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("French"), true),
        languageEntry(QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("Spanish"), true),
        languageEntry(QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("German"), true),
        languageEntry(QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)"), QStringLiteral("Portuguese (Brazil)"), true),
        languageEntry(QStringLiteral("ru"), QStringLiteral("Русский"), QStringLiteral("Russian"), true),
        languageEntry(QStringLiteral("ar"), QStringLiteral("العربية"), QStringLiteral("Arabic"), false),
        languageEntry(QStringLiteral("it"), QStringLiteral("Italiano"), QStringLiteral("Italian"), false),
        languageEntry(QStringLiteral("tr"), QStringLiteral("Türkçe"), QStringLiteral("Turkish"), false),
        languageEntry(QStringLiteral("pl"), QStringLiteral("Polski"), QStringLiteral("Polish"), false),
        languageEntry(QStringLiteral("nl"), QStringLiteral("Nederlands"), QStringLiteral("Dutch"), false),
    };
}
