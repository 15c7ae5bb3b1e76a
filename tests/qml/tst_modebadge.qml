import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "ModeBadge"
    width: 600
    height: 200
    visible: true
    when: windowShown

    // Stand-in for the controller: only what the badge reads and calls.
    QtObject {
        id: appController
        property bool overlayEnabled: true
        property string currentTool: "cursor"
        function toggleOverlay() { overlayEnabled = !overlayEnabled }
    }

    Component {
        id: badgeComponent
        ModeBadge { x: 20; y: 20 }
    }

    function init() {
        appController.overlayEnabled = true
        appController.currentTool = "cursor"
        settingsManager.resetHotkeys()
    }

    function test_looks_data() {
        return [
            { tag: "cursor", enabled: true, tool: "cursor", dot: AppTheme.accent, ring: true,
              mode: "Quorvel · Cursor", hint: "F5 to pause" },
            { tag: "spotlight", enabled: true, tool: "spotlight", dot: AppTheme.accent, ring: true,
              mode: "Quorvel · Spotlight", hint: "F5 to pause" },
            { tag: "pen", enabled: true, tool: "pen", dot: AppTheme.green, ring: true,
              mode: "Quorvel · Pen", hint: "Esc to cursor" },
            { tag: "eraser", enabled: true, tool: "eraser", dot: AppTheme.green, ring: true,
              mode: "Quorvel · Eraser", hint: "Esc to cursor" },
            { tag: "unknown tool as spelled", enabled: true, tool: "laser", dot: AppTheme.green, ring: true,
              mode: "Quorvel · laser", hint: "Esc to cursor" },
            { tag: "empty tool", enabled: true, tool: "", dot: AppTheme.green, ring: true,
              mode: "Quorvel · ", hint: "Esc to cursor" },
            { tag: "paused with a drawing tool", enabled: false, tool: "pen", dot: AppTheme.textMute, ring: false,
              mode: "Quorvel · Paused", hint: "F5 to resume" },
            { tag: "paused with the cursor", enabled: false, tool: "cursor", dot: AppTheme.textMute, ring: false,
              mode: "Quorvel · Paused", hint: "F5 to resume" }
        ]
    }

    function test_looks(data) {
        appController.overlayEnabled = data.enabled
        appController.currentTool = data.tool
        const badge = createTemporaryObject(badgeComponent, testCase)
        compare(findChild(badge, "modeText").text, data.mode)
        compare(findChild(badge, "hintText").text, data.hint)
        verify(Qt.colorEqual(findChild(badge, "statusDot").color, data.dot))
        compare(findChild(badge, "glowRing").visible, data.ring)
        compare(badge.tooltipText, data.enabled ? "Click to pause overlay" : "Click to resume overlay")
    }

    function test_hintFollowsRebinding() {
        const badge = createTemporaryObject(badgeComponent, testCase)
        settingsManager.setHotkeyForAction("toggleOverlay", "Ctrl+F5")
        compare(badge.modeHint, "Ctrl+F5 to pause")
        appController.overlayEnabled = false
        compare(badge.modeHint, "Ctrl+F5 to resume")
    }

    function test_windowsKeyIsSuperOnLinux() {
        const badge = createTemporaryObject(badgeComponent, testCase)
        settingsManager.setHotkeyForAction("toggleOverlay", "Ctrl+Win+P")
        compare(badge.shortcutLabel("toggleOverlay"), "Ctrl+Super+P")
        compare(badge.modeHint, "Ctrl+Super+P to pause")
    }

    function test_sizeFollowsPill() {
        const badge = createTemporaryObject(badgeComponent, testCase)
        const pill = findChild(badge, "pill")
        compare(badge.width, pill.width)
        compare(badge.height, AppTheme.px(32))
        compare(pill.width, findChild(badge, "badgeRow").implicitWidth + AppTheme.px(24))
    }

    function test_clickTogglesOverlay() {
        appController.currentTool = "pen"
        const badge = createTemporaryObject(badgeComponent, testCase)
        mouseClick(badge)
        verify(!appController.overlayEnabled)
        compare(findChild(badge, "modeText").text, "Quorvel · Paused")
        mouseClick(badge)
        verify(appController.overlayEnabled)
        compare(findChild(badge, "modeText").text, "Quorvel · Pen")
    }
}
