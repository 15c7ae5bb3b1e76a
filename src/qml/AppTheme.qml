pragma Singleton
import QtQuick
import QuorvelApp

// Design tokens shared by every scene. Sizes go through px() so the chrome follows the interface scale;
// annotation geometry and screen coordinates never do.
QtObject {
    id: theme

    // Platform flags, fixed for the life of the process.
    readonly property string platformOs: SystemAppearance.platformOs
    readonly property bool isWindows: platformOs === "windows"
    readonly property bool isMacOS: platformOs === "osx"
    readonly property bool isLinux: platformOs === "linux"

    // Accent colours
    readonly property color accent: isLinux ? "#E95420" : "#F4A65A"
    readonly property color accentSoft: isLinux ? "#2EE95420" : "#2EF4A65A"
    readonly property color accentDeep: isLinux ? "#C4431A" : "#D8843A"

    // Dark chrome palette: the same everywhere, in light and dark mode alike
    readonly property color bg: "#0E1014"
    readonly property color surface: "#161A20"
    readonly property color surface2: "#1E232B"
    readonly property color surface3: "#262C36"
    readonly property color border: "#2A313C"
    readonly property color borderHi: "#3A424F"
    readonly property color text: "#ECEEF2"
    readonly property color textDim: "#A4ABB8"
    readonly property color textMute: "#6B7280"

    // Annotation colours, in the order of the toolbar swatches and the colour-cycle key (then `text`)
    readonly property color red: "#F05D5D"
    readonly property color yellow: "#F4C24A"
    readonly property color green: "#5EC27A"
    readonly property color blue: "#5DA8F0"
    readonly property color magenta: "#C57BE0"

    // Font family lists, most preferred first. Qt takes a list given to font.family as one name, so the tokens
    // documents assign hold the first family of each list that is installed or embedded.
    readonly property string fontFamilyList: isMacOS ? "SF Pro Text, SF Pro Display, Geist, -apple-system"
                                                     : "Geist, Segoe UI Variable, Inter, Noto Sans, sans-serif"
    readonly property string monoFamilyList: isMacOS ? "SF Mono, Menlo, JetBrains Mono, monospace"
                                                     : "JetBrains Mono, Cascadia Mono, Source Code Pro, monospace"
    readonly property string fontFamily: SystemAppearance.fontsRevision >= 0
                                         ? SystemAppearance.firstAvailableFamily(fontFamilyList) : ""
    readonly property string monoFamily: SystemAppearance.fontsRevision >= 0
                                         ? SystemAppearance.firstAvailableFamily(monoFamilyList) : ""

    // Interface scale: 0.9 to 1.5, 1.2 by default
    readonly property real uiScale: (typeof settingsManager !== "undefined" && settingsManager)
                                    ? settingsManager.uiScale : 1.2

    // Scales a size in logical pixels at 1.0 to the current interface scale; halves go up, no minimum.
    function px(value) {
        return Math.round(value * uiScale)
    }

    // Sizes
    readonly property int fontSizeBody: px(13)
    readonly property int fontSizeCaption: px(11)
    readonly property int fontSizeHeader: px(22)
    readonly property int fontSizeTitle: px(18)
    readonly property int cornerRadius: px(14)
    readonly property int cornerSmall: px(8)
    readonly property int iconSize: px(17)
    readonly property int toolbarChromeHeight: px(42)
    readonly property int toolbarButtonWidth: px(32)
    readonly property int toolbarButtonHeight: px(30)
    readonly property int toolbarHandleHeight: px(14)
    readonly property int menuItemHeight: px(36)
    readonly property int controlHeight: px(32)
    readonly property int settingsWidth: px(980)
    readonly property int settingsHeight: px(660)
    readonly property int sidebarWidth: px(220)
    readonly property int linuxSettingsWidth: px(720)
    readonly property int dialogWidth: px(360)
    readonly property int helpButtonSize: px(32)
    readonly property int shortcutCardWidth: px(280)
    readonly property int onboardingCardWidth: px(420)
    readonly property int keyCapMinHeight: px(38)
    readonly property int keyCapFontSize: px(22)

    // Light or dark for the settings panels: 0 dark, 1 light, anything else follows the desktop.
    readonly property int systemColorScheme: SystemAppearance.colorScheme
    function followsDark(setting) {
        if (setting === 0)
            return true
        if (setting === 1)
            return false
        return systemColorScheme === 2
    }
    readonly property bool linuxIsDark: followsDark((typeof settingsManager !== "undefined" && settingsManager)
                                                    ? settingsManager.linuxTheme : 2)
    readonly property bool winIsDark: followsDark((typeof settingsManager !== "undefined" && settingsManager)
                                                  ? settingsManager.windowsTheme : 2)

    // Linux settings-panel palette
    readonly property color linuxBg: linuxIsDark ? "#242424" : "#FAFAFA"
    readonly property color linuxSurface: linuxIsDark ? "#303030" : "#FFFFFF"
    readonly property color linuxHeaderBg: linuxIsDark ? "#2C2C2C" : "#EBEBEB"
    readonly property color linuxHeaderBorder: linuxIsDark ? "#14FFFFFF" : "#14000000"
    readonly property color linuxText: linuxIsDark ? "#FFFFFF" : "#1A1A1A"
    readonly property color linuxTextDim: linuxIsDark ? "#8CFFFFFF" : "#8C000000"
    readonly property color linuxBorderSubtle: linuxIsDark ? "#0FFFFFFF" : "#0F000000"

    // Windows settings-panel palette
    readonly property color winBg: winIsDark ? "#F5181B21" : "#F5F3F3F3"
    readonly property color winRootBorder: winIsDark ? "#14FFFFFF" : "#12000000"
    readonly property color winCard: winIsDark ? "#0AFFFFFF" : "#FFFFFF"
    readonly property color winLine: winIsDark ? "#08FFFFFF" : "#14000000"
    readonly property color winSidebarFooter: winIsDark ? "#06FFFFFF" : "#08000000"
    readonly property color winItemBg: winIsDark ? "#10FFFFFF" : "#0D000000"
    readonly property color winItemHover: winIsDark ? "#18FFFFFF" : "#0A000000"
    readonly property color winItemActive: winIsDark ? "#20FFFFFF" : "#14000000"
    readonly property color winPopupBg: winIsDark ? "#1C1F27" : "#FFFFFF"
    readonly property color winTrack: winIsDark ? "#262C36" : "#D3D3D3"
    readonly property color winText: winIsDark ? "#ECEEF2" : "#1C1C1C"
    readonly property color winTextDim: winIsDark ? "#A4ABB8" : "#5B5B5B"
    readonly property color winTextMute: winIsDark ? "#6B7280" : "#717171"
    readonly property color winBorder: winIsDark ? "#2A313C" : "#E5E5E5"
    readonly property color winBorderHi: winIsDark ? "#3A424F" : "#D3D3D3"

    // Durations (ms), never scaled
    readonly property int durationFast: 80
    readonly property int durationNormal: 160
    readonly property int durationSlow: 260

    // Older names still read by some documents
    readonly property color accentColor: accent
    readonly property color surfaceBg: surface
    readonly property color surfaceCard: surface2
    readonly property color surfaceSidebar: bg
    readonly property color borderDefault: border
    readonly property color borderSubtle: borderHi
    readonly property color textPrimary: text
    readonly property color textSecondary: textDim
    readonly property color textDisabled: textMute
    readonly property int toolbarHeight: px(58)
    readonly property int buttonSize: toolbarButtonWidth
}
