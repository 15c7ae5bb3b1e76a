import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "AppTheme"

    function init() {
        settingsManager.setUiScale(1.2)
        settingsManager.setWindowsTheme(2)
        settingsManager.setLinuxTheme(2)
        SystemAppearance.colorScheme = 1
    }

    function test_px_data() {
        return [
            { tag: "default scale body", scale: 1.2, value: 13, expected: 16 },
            { tag: "default scale caption", scale: 1.2, value: 11, expected: 13 },
            { tag: "default scale settings width", scale: 1.2, value: 980, expected: 1176 },
            { tag: "1.5 half goes up", scale: 1.5, value: 13, expected: 20 },
            { tag: "1.5 caption", scale: 1.5, value: 11, expected: 17 },
            { tag: "0.9 rounds down", scale: 0.9, value: 13, expected: 12 },
            { tag: "0.9 rounds up", scale: 0.9, value: 42, expected: 38 },
            { tag: "1.0 half pixel goes up", scale: 1.0, value: 0.5, expected: 1 },
            { tag: "0.9 small value becomes zero", scale: 0.9, value: 0.5, expected: 0 },
            { tag: "1.0 negative half goes up", scale: 1.0, value: -2.5, expected: -2 }
        ]
    }

    function test_px(data) {
        settingsManager.setUiScale(data.scale)
        compare(AppTheme.px(data.value), data.expected)
    }

    function test_sizeTokensFollowScale_data() {
        return [
            { tag: "0.9", scale: 0.9, body: 12, caption: 10, corner: 13, buttonHeight: 27, settings: 882, toolbar: 52 },
            { tag: "1.2", scale: 1.2, body: 16, caption: 13, corner: 17, buttonHeight: 36, settings: 1176, toolbar: 70 },
            { tag: "1.5", scale: 1.5, body: 20, caption: 17, corner: 21, buttonHeight: 45, settings: 1470, toolbar: 87 }
        ]
    }

    function test_sizeTokensFollowScale(data) {
        settingsManager.setUiScale(data.scale)
        compare(AppTheme.fontSizeBody, data.body)
        compare(AppTheme.fontSizeCaption, data.caption)
        compare(AppTheme.cornerRadius, data.corner)
        compare(AppTheme.toolbarButtonHeight, data.buttonHeight)
        compare(AppTheme.settingsWidth, data.settings)
        compare(AppTheme.toolbarHeight, data.toolbar)
        // durations are never scaled
        compare(AppTheme.durationFast, 80)
        compare(AppTheme.durationNormal, 160)
        compare(AppTheme.durationSlow, 260)
    }

    function test_toolbarHeightIsItsOwnSize() {
        settingsManager.setUiScale(1.0)
        compare(AppTheme.toolbarHeight, 58)
        compare(AppTheme.toolbarChromeHeight, 42)
        compare(AppTheme.buttonSize, AppTheme.toolbarButtonWidth)
    }

    // Windows settings-panel palette per theme setting and desktop scheme (0 unknown, 1 light, 2 dark).
    function test_windowsPalette_data() {
        return [
            { tag: "system, dark desktop", setting: 2, scheme: 2, dark: true },
            { tag: "system, light desktop", setting: 2, scheme: 1, dark: false },
            { tag: "system, no scheme reported", setting: 2, scheme: 0, dark: false },
            { tag: "dark on a light desktop", setting: 0, scheme: 1, dark: true },
            { tag: "light on a dark desktop", setting: 1, scheme: 2, dark: false }
        ]
    }

    function test_windowsPalette(data) {
        settingsManager.setWindowsTheme(data.setting)
        SystemAppearance.colorScheme = data.scheme
        const expected = data.dark
            ? { winBg: "#F5181B21", winCard: "#0AFFFFFF", winItemHover: "#18FFFFFF", winText: "#ECEEF2",
                winTrack: "#262C36", winBorderHi: "#3A424F", winPopupBg: "#1C1F27" }
            : { winBg: "#F5F3F3F3", winCard: "#FFFFFF", winItemHover: "#0A000000", winText: "#1C1C1C",
                winTrack: "#D3D3D3", winBorderHi: "#D3D3D3", winPopupBg: "#FFFFFF" }
        for (const token in expected)
            verify(Qt.colorEqual(AppTheme[token], expected[token]), token + " is " + AppTheme[token])
        compare(AppTheme.winIsDark, data.dark)
    }

    function test_linuxPalette_data() {
        return [
            { tag: "system, dark desktop", setting: 2, scheme: 2, dark: true },
            { tag: "system, light desktop", setting: 2, scheme: 1, dark: false },
            { tag: "dark", setting: 0, scheme: 1, dark: true },
            { tag: "light", setting: 1, scheme: 2, dark: false }
        ]
    }

    function test_linuxPalette(data) {
        settingsManager.setLinuxTheme(data.setting)
        SystemAppearance.colorScheme = data.scheme
        verify(Qt.colorEqual(AppTheme.linuxBg, data.dark ? "#242424" : "#FAFAFA"))
        verify(Qt.colorEqual(AppTheme.linuxText, data.dark ? "#FFFFFF" : "#1A1A1A"))
        verify(Qt.colorEqual(AppTheme.linuxTextDim, data.dark ? "#8CFFFFFF" : "#8C000000"))
        compare(AppTheme.linuxIsDark, data.dark)
    }

    function test_followsDesktopSchemeWithoutRestart() {
        SystemAppearance.colorScheme = 2
        verify(Qt.colorEqual(AppTheme.winBg, "#F5181B21"))
        verify(Qt.colorEqual(AppTheme.linuxBg, "#242424"))
        SystemAppearance.colorScheme = 1
        verify(Qt.colorEqual(AppTheme.winBg, "#F5F3F3F3"))
        verify(Qt.colorEqual(AppTheme.linuxBg, "#FAFAFA"))
    }

    function test_themeSettingsAreIndependent() {
        SystemAppearance.colorScheme = 1
        settingsManager.setWindowsTheme(0)
        verify(AppTheme.winIsDark)
        verify(!AppTheme.linuxIsDark)
        settingsManager.setWindowsTheme(1)
        settingsManager.setLinuxTheme(0)
        verify(!AppTheme.winIsDark)
        verify(AppTheme.linuxIsDark)
    }

    FontLoader { id: geist; source: "qrc:/fonts/Geist-Regular.ttf" }
    FontLoader { id: jetBrainsMono; source: "qrc:/fonts/JetBrainsMono-Regular.ttf" }
    Component {
        id: textComponent
        Text { text: "Quorvel" }
    }

    // The family lists are a preference order: the first registered family is the one drawn.
    function test_familyListsPickTheEmbeddedFonts() {
        tryCompare(geist, "status", FontLoader.Ready)
        tryCompare(jetBrainsMono, "status", FontLoader.Ready)
        const body = createTemporaryObject(textComponent, testCase, { "font.family": AppTheme.fontFamily })
        const mono = createTemporaryObject(textComponent, testCase, { "font.family": AppTheme.monoFamily })
        compare(AppTheme.fontFamily, "Geist")
        compare(AppTheme.monoFamily, "JetBrains Mono")
        compare(body.fontInfo.family, "Geist")
        compare(mono.fontInfo.family, "JetBrains Mono")
    }

    function test_fixedTokens() {
        // the tests run on Linux without a platform override
        verify(AppTheme.isLinux)
        verify(!AppTheme.isWindows)
        verify(!AppTheme.isMacOS)
        verify(Qt.colorEqual(AppTheme.accent, "#E95420"))
        verify(Qt.colorEqual(AppTheme.accentColor, "#E95420"))
        verify(Qt.colorEqual(AppTheme.accentSoft, "#2EE95420"))
        compare(AppTheme.fontFamilyList, "Geist, Segoe UI Variable, Inter, Noto Sans, sans-serif")
        compare(AppTheme.monoFamilyList, "JetBrains Mono, Cascadia Mono, Source Code Pro, monospace")
        verify(Qt.colorEqual(AppTheme.borderSubtle, "#3A424F"))
        verify(Qt.colorEqual(AppTheme.borderSubtle, AppTheme.borderHi))
        verify(Qt.colorEqual(AppTheme.textSecondary, AppTheme.textDim))
    }
}
