#include "settingsmanager.h"

// Every stored setting in declaration order: the order in which the store declares, loads, resets and signals
// them. A property's key, default and bounds live here and nowhere else.
const QList<SettingEntry> &SettingsManager::table()
{
    using M = SettingsManager;
    using R = SettingEntry::Rule;
    using X = SettingEntry::Extra;
    static const QList<SettingEntry> entries {
        { "spotlightRadius", "spotlight/radius", &M::m_spotlightRadius, &M::spotlightRadiusChanged, 120, R::Bounded, 60,
          400 },
        { "darknessOpacity", "spotlight/darknessOpacity", &M::m_darknessOpacity, &M::darknessOpacityChanged, 0.67,
          R::Bounded, 0.2, 0.9 },
        { "edgeBlur", "spotlight/edgeBlur", &M::m_edgeBlur, &M::edgeBlurChanged, 30, R::Bounded, 0, 80 },
        { "spotlightSmoothTracking", "spotlight/smoothTracking", &M::m_spotlightSmoothTracking,
          &M::spotlightSmoothTrackingChanged, false },
        { "spotlightSmoothingSeconds", "spotlight/smoothingSeconds", &M::m_spotlightSmoothingSeconds,
          &M::spotlightSmoothingSecondsChanged, 0.06, R::Bounded, 0.0, 0.5 },
        { "hideSpotlightWhileTyping", "spotlight/hideWhileTyping", &M::m_hideSpotlightWhileTyping,
          &M::hideSpotlightWhileTypingChanged, false },

        { "brushSize", "drawing/brushSize", &M::m_brushSize, &M::brushSizeChanged, 5, R::Bounded, 1, 32 },
        { "strokeSmoothing", "drawing/strokeSmoothing", &M::m_strokeSmoothing, &M::strokeSmoothingChanged, 2,
          R::Bounded, 0, 3 },
        { "defaultDrawingTool", "drawing/defaultTool", &M::m_defaultDrawingTool, &M::defaultDrawingToolChanged,
          QStringLiteral("pen"), R::DrawingTool },
        { "defaultDrawingColor", "drawing/defaultColor", &M::m_defaultDrawingColor, &M::defaultDrawingColorChanged,
          QStringLiteral("#F4C24A"), R::Colour, 0, 0, X::None, /*ignoreCase*/ true },
        { "showToolbarWhileDrawing", "drawing/showToolbarWhileDrawing", &M::m_showToolbarWhileDrawing,
          &M::showToolbarWhileDrawingChanged, true },
        { "undoRedoEnabled", "drawing/undoRedoEnabled", &M::m_undoRedoEnabled, &M::undoRedoEnabledChanged, true },
        { "pressureSensitive", "drawing/pressureSensitive", &M::m_pressureSensitive, &M::pressureSensitiveChanged,
          false },
        { "clearOnPause", "drawing/clearOnPause", &M::m_clearOnPause, &M::clearOnPauseChanged, false },

        { "clickRippleEnabled", "effects/rippleEnabled", &M::m_clickRippleEnabled, &M::clickRippleEnabledChanged,
          true },
        // Bounded while loading too: an out-of-range ripple would otherwise reach the screen unchecked.
        { "rippleSize", "effects/rippleSize", &M::m_rippleSize, &M::rippleSizeChanged, 48, R::Bounded, 20, 120 },
        { "rippleDuration", "effects/rippleDuration", &M::m_rippleDuration, &M::rippleDurationChanged, 550, R::Bounded,
          200, 1500 },
        { "leftClickColor", "effects/leftClickColor", &M::m_leftClickColor, &M::leftClickColorChanged,
          QStringLiteral("#F4A65A"), R::Colour },
        { "rightClickColor", "effects/rightClickColor", &M::m_rightClickColor, &M::rightClickColorChanged,
          QStringLiteral("#5DA8F0"), R::Colour },
        { "middleClickColor", "effects/middleClickColor", &M::m_middleClickColor, &M::middleClickColorChanged,
          QStringLiteral("#5EC27A"), R::Colour },
        { "showClicksDuringRecording", "effects/showDuringRecording", &M::m_showClicksDuringRecording,
          &M::showClicksDuringRecordingChanged, true },

        { "keystrokesEnabled", "keystrokes/enabled", &M::m_keystrokesEnabled, &M::keystrokesEnabledChanged, true },
        { "showModifierKeys", "keystrokes/showModifier", &M::m_showModifierKeys, &M::showModifierKeysChanged, true },
        { "showFunctionKeys", "keystrokes/showFunction", &M::m_showFunctionKeys, &M::showFunctionKeysChanged, true },
        { "showNavigationKeys", "keystrokes/showNavigation", &M::m_showNavigationKeys, &M::showNavigationKeysChanged,
          true },
        { "showAlphaNumericKeys", "keystrokes/showAlphaNumeric", &M::m_showAlphaNumericKeys,
          &M::showAlphaNumericKeysChanged, false },
        { "muteKeystrokesInPasswordFields", "keystrokes/muteInPasswordFields", &M::m_muteKeystrokesInPasswordFields,
          &M::muteKeystrokesInPasswordFieldsChanged, true },
        { "keystrokeFadeMs", "keystrokes/fadeMs", &M::m_keystrokeFadeMs, &M::keystrokeFadeMsChanged, 2000, R::Bounded,
          500, 4000 },
        { "keystrokePosition", "keystrokes/position", &M::m_keystrokePosition, &M::keystrokePositionChanged, 1,
          R::Bounded, 0, 2 },

        { "launchAtLogin", "general/launchAtLogin", &M::m_launchAtLogin, &M::launchAtLoginChanged, false, R::None, 0, 0,
          X::LaunchAtLogin },
        { "startMinimized", "general/startMinimized", &M::m_startMinimized, &M::startMinimizedChanged, false },
        { "showInTaskbar", "general/showInTaskbar", &M::m_showInTaskbar, &M::showInTaskbarChanged, false },
        { "firstRunDone", "general/firstRunDone", &M::m_firstRunDone, &M::firstRunDoneChanged, false, R::None, 0, 0,
          X::Sync, false, false, /*keptOnReset*/ true },
        { "confirmQuit", "general/confirmQuit", &M::m_confirmQuit, &M::confirmQuitChanged, true, R::None, 0, 0,
          X::Sync },
        { "overlayControlsAlwaysVisible", "general/overlayControlsAlwaysVisible", &M::m_overlayControlsAlwaysVisible,
          &M::overlayControlsAlwaysVisibleChanged, true },
        { "uiScale", "general/uiScale", &M::m_uiScale, &M::uiScaleChanged, 1.2, R::Bounded, 0.9, 1.5 },
        { "language", "general/language", &M::m_language, &M::languageChanged, QStringLiteral("en") },
        { "linuxTheme", "general/linuxTheme", &M::m_linuxTheme, &M::linuxThemeChanged, 2, R::Bounded, 0, 2 },
        { "windowsTheme", "general/windowsTheme", &M::m_windowsTheme, &M::windowsThemeChanged, 2, R::Bounded, 0, 2 },

        { "captureImageFormat", "capture/imageFormat", &M::m_captureImageFormat, &M::captureImageFormatChanged,
          QStringLiteral("PNG"), R::ImageFormat },
        { "captureImageQuality", "capture/imageQuality", &M::m_captureImageQuality, &M::captureImageQualityChanged, 92,
          R::Bounded, 50, 100 },
        { "captureSaveFolder", "capture/saveFolder", &M::m_captureSaveFolder, &M::captureSaveFolderChanged, QString(),
          R::Trimmed, 0, 0, X::None, false, /*defaultIsCaptureFolder*/ true },
        { "captureIncludeAnnotations", "capture/includeAnnotations", &M::m_captureIncludeAnnotations,
          &M::captureIncludeAnnotationsChanged, true },
        { "captureCopyToClipboard", "capture/copyToClipboard", &M::m_captureCopyToClipboard,
          &M::captureCopyToClipboardChanged, true },
        { "captureOpenEditor", "capture/openEditor", &M::m_captureOpenEditor, &M::captureOpenEditorChanged, false },
        { "captureShutterSound", "capture/shutterSound", &M::m_captureShutterSound, &M::captureShutterSoundChanged,
          false },

        { "recordOpenFolderAfterStop", "record/openFolderAfterStop", &M::m_recordOpenFolderAfterStop,
          &M::recordOpenFolderAfterStopChanged, false },
        { "recordQuality", "record/quality", &M::m_recordQuality, &M::recordQualityChanged, 1, R::Bounded, 0, 2 },

        { "magnifierZoomFactor", "magnifier/zoomFactor", &M::m_magnifierZoomFactor, &M::magnifierZoomFactorChanged, 2.0,
          R::Bounded, 1.25, 4.0 },

        { "singleDisplayMode", "displays/singleDisplay", &M::m_singleDisplayMode, &M::singleDisplayModeChanged, false },
        // Older stores knew only the single-display switch, which then also limited the spotlight.
        { "spotlightActiveDisplayOnly", "displays/spotlightActiveOnly", &M::m_spotlightActiveDisplayOnly,
          &M::spotlightActiveDisplayOnlyChanged, false, R::None, 0, 0, X::None, false, false, false,
          "displays/singleDisplay" },
        { "mirrorAnnotationsAcrossDisplays", "displays/mirrorAnnotations", &M::m_mirrorAnnotationsAcrossDisplays,
          &M::mirrorAnnotationsAcrossDisplaysChanged, false },
    };
    return entries;
}
