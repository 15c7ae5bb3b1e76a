import QtQuick
import QtTest
import QuorvelApp

// The macOS permission flows: the settings panel's Permissions page, the onboarding card on its own and the card as
// the heads-up window hosts it, each without the permission service (as on every build but macOS) and with a
// stand-in that has the service's members. Runs with the interface platform set to macOS (its own ctest entry).
TestCase {
    id: testCase
    name: "SettingsWindowMacPermissions"
    width: 1400
    height: 1000
    visible: true
    when: windowShown

    // Stands in for the controller: the members the panel and the heads-up window use, with the calls recorded.
    property QtObject appController: QtObject {
        property bool captureInProgress: false
        property bool regionSelecting: false
        property bool settingsVisible: false
        property bool toolbarDragging: false
        property bool toolbarMoving: false
        property bool toolbarVisible: true
        property bool magnifierEnabled: false
        property bool overlayEnabled: true
        property string currentTool: "cursor"
        property point mousePosition: Qt.point(0, 0)
        property string toolbarDragTargetDisplayId: ""
        property bool toolbarDragTargetEnabled: false
        property string captureStatus: ""
        property string captureLastPath: ""
        property rect toolbarRect
        property rect toastRect
        property rect statusBarRect
        property rect helpButtonRect
        property rect shortcutCardRect
        property rect controlsRevealRect
        property rect modalRect
        property var calls: []
        signal mouseClicked(point pos, int buttons)
        signal regionCaptureRequested()
        signal settingsPageRequested(string pageId)
        signal quitRequested()
        signal recordingSaved(string path)

        function cursorPos() { return Qt.point(-100, -100) }
        function hideSettings() { settingsVisible = false }
        function setModalActive(active) { calls = calls.concat([["setModalActive", active]]) }
        function refreshClickThroughState() { calls = calls.concat([["refreshClickThroughState"]]) }
        function updateToolbarDrag(p) {}
        function commitRegionCapture(x, y, w, h) {}
        function cancelRegionCapture() {}
        function toggleOverlay() {}
    }
    property QtObject displayManager: QtObject {
        property string controlDisplayId: "LEFT"
        property var displays: []
    }

    property var macPermissions: null
    property var log: []

    // The permission service's members. `refresh()` publishes what `nextStates` holds, as macOS would report it
    // once the user has changed something in System Settings.
    Component {
        id: fakeServiceComponent
        QtObject {
            property bool screenRecordingGranted: false
            property bool accessibilityGranted: false
            property bool inputMonitoringGranted: false
            readonly property bool allRequiredGranted: screenRecordingGranted && accessibilityGranted
            property var nextStates: null

            function record(name) { testCase.log = testCase.log.concat([name]) }
            function requestScreenRecording() { record("requestScreenRecording") }
            function requestAccessibility() { record("requestAccessibility") }
            function requestInputMonitoring() { record("requestInputMonitoring") }
            function openScreenRecordingSettings() { record("openScreenRecordingSettings") }
            function openAccessibilitySettings() { record("openAccessibilitySettings") }
            function openInputMonitoringSettings() { record("openInputMonitoringSettings") }
            function refresh() {
                record("refresh")
                if (!nextStates)
                    return
                screenRecordingGranted = nextStates.screen
                accessibilityGranted = nextStates.accessibility
                inputMonitoringGranted = nextStates.input
            }
        }
    }

    Component {
        id: panelComponent
        SettingsWindowMac {}
    }

    Component {
        id: cardComponent
        MacPermissionFlow {}
    }

    Component {
        id: hudComponent
        HudWindow {
            x: 1920
            y: 0
            width: 1280
            height: 800
            visible: true
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    readonly property rect empty: Qt.rect(0, 0, 0, 0)

    function init() {
        // Its ctest entry sets the interface platform (QUORVEL_UI_PLATFORM).
        verify(AppTheme.isMacOS, "the macOS panel's tests run with the interface platform set to macOS")
        macPermissions = null
        log = []
        // Past the first run: the welcome card would lie over the permission card.
        settingsManager.setFirstRunDone(true)
        appController.settingsVisible = false
        appController.calls = []
        appController.modalRect = empty
    }

    function cleanup() {
        macPermissions = null
    }

    function useService(screen, accessibility, input) {
        const service = createTemporaryObject(fakeServiceComponent, testCase, {
            screenRecordingGranted: screen, accessibilityGranted: accessibility, inputMonitoringGranted: input
        })
        verify(service)
        macPermissions = service
        return service
    }

    function child(within, name) {
        const found = findChild(within, name)
        verify(found, "no item named " + name)
        return found
    }

    function callsNamed(name) {
        return appController.calls.filter(c => c[0] === name)
    }

    // ---- Permissions page ----

    function permissionsPage() {
        const panel = createTemporaryObject(panelComponent, testCase, { x: 20, y: 20 })
        verify(panel)
        mouseClick(child(panel, "nav_permissions"))
        const page = child(panel, "pageHost").item
        compare(page.objectName, "permissionsPage")
        waitForRendering(panel)
        return page
    }

    function statusOf(page, name) {
        const status = child(page, name)
        return { granted: status.granted, text: child(status, "statusText").text }
    }

    // Without the service every permission reads as missing and nothing warns.
    function test_pageWithoutService() {
        failOnWarning(/./)
        const page = permissionsPage()
        for (const name of ["screenStatus", "accessibilityStatus", "inputStatus"]) {
            compare(statusOf(page, name), { granted: false, text: "Required" }, name)
            mouseClick(child(page, name), child(page, name).width - 10, 10)
        }
        mouseClick(child(page, "refreshButton"))
        compare(log, [])
    }

    function test_pageStates_data() {
        return [
            { tag: "none granted", states: [false, false, false] },
            { tag: "only the optional one missing", states: [true, true, false] },
            { tag: "only screen recording", states: [true, false, false] },
            { tag: "all granted", states: [true, true, true] }
        ]
    }

    // Each row follows its own flag at once, and its button opens that permission's pane.
    function test_pageStates(data) {
        useService(data.states[0], data.states[1], data.states[2])
        const page = permissionsPage()
        const rows = [["screenStatus", "openScreenRecordingSettings"],
                      ["accessibilityStatus", "openAccessibilitySettings"],
                      ["inputStatus", "openInputMonitoringSettings"]]
        for (let i = 0; i < rows.length; ++i) {
            const granted = data.states[i]
            compare(statusOf(page, rows[i][0]), { granted: granted, text: granted ? "Granted" : "Required" })
            const status = child(page, rows[i][0])
            log = []
            mouseClick(status, status.width - 10, status.height / 2)
            compare(log, [rows[i][1]], rows[i][0])
        }
    }

    function test_refreshAndLiveChanges() {
        const service = useService(false, false, false)
        const page = permissionsPage()
        // A change the service reports by itself shows without a refresh.
        service.accessibilityGranted = true
        compare(statusOf(page, "accessibilityStatus"), { granted: true, text: "Granted" })
        service.nextStates = { screen: true, accessibility: true, input: true }
        mouseClick(child(page, "refreshButton"))
        compare(log, ["refresh"])
        compare(statusOf(page, "screenStatus"), { granted: true, text: "Granted" })
        compare(statusOf(page, "inputStatus"), { granted: true, text: "Granted" })
        // Withdrawn again: the row goes back to missing.
        service.screenRecordingGranted = false
        compare(statusOf(page, "screenStatus"), { granted: false, text: "Required" })
    }

    // ---- The card on its own ----

    function createCard() {
        const card = createTemporaryObject(cardComponent, testCase, { x: 10, y: 10 })
        verify(card)
        waitForRendering(card)
        return card
    }

    function cardRow(card, kind) {
        const row = child(card, "permissionRow_" + kind)
        const button = findChild(row, "openSettingsButton")
        return {
            granted: row.granted,
            symbol: child(row, "badgeSymbol").text,
            grantedText: child(row, "grantedText").visible,
            button: !!button && button.visible
        }
    }

    function test_cardRowsFollowTheService_data() {
        return [
            { tag: "without the service", service: null,
              rows: { screen: false, accessibility: false, input: false } },
            { tag: "nothing granted", service: [false, false, false],
              rows: { screen: false, accessibility: false, input: false } },
            { tag: "required granted", service: [true, true, false],
              rows: { screen: true, accessibility: true, input: false } },
            { tag: "all granted", service: [true, true, true],
              rows: { screen: true, accessibility: true, input: true } }
        ]
    }

    function test_cardRowsFollowTheService(data) {
        if (data.service)
            useService(data.service[0], data.service[1], data.service[2])
        const card = createCard()
        for (const kind in data.rows) {
            const granted = data.rows[kind]
            compare(cardRow(card, kind), { granted: granted, symbol: granted ? "✓" : "!", grantedText: granted,
                                          button: !granted }, kind)
        }
    }

    function test_rowStateAndRequestKinds_data() {
        return [
            { tag: "screen", kind: "screen", request: "requestScreenRecording", grants: "screenRecordingGranted" },
            { tag: "accessibility", kind: "accessibility", request: "requestAccessibility",
              grants: "accessibilityGranted" },
            { tag: "input", kind: "input", request: "requestInputMonitoring", grants: "inputMonitoringGranted" },
            { tag: "any other text reads input", kind: "Screen", request: "requestInputMonitoring",
              grants: "inputMonitoringGranted" },
            { tag: "empty kind reads input", kind: "", request: "requestInputMonitoring",
              grants: "inputMonitoringGranted" }
        ]
    }

    // The setup signal comes first, exactly once, before the request reaches the service.
    function test_rowStateAndRequestKinds(data) {
        const service = useService(false, false, false)
        const card = createCard()
        const started = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "setupStarted" })
        card.setupStarted.connect(() => { log = log.concat(["setupStarted"]) })
        compare(card.rowState(data.kind), false)
        service[data.grants] = true
        compare(card.rowState(data.kind), true)
        card.requestPermission(data.kind)
        compare(started.count, 1)
        compare(log, ["setupStarted", data.request])
    }

    function test_openSettingsButton() {
        useService(true, false, false)
        const card = createCard()
        const started = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "setupStarted" })
        card.setupStarted.connect(() => { log = log.concat(["setupStarted"]) })
        verify(!findChild(child(card, "permissionRow_screen"), "openSettingsButton"))
        mouseClick(child(child(card, "permissionRow_accessibility"), "openSettingsButton"))
        compare(started.count, 1)
        compare(log, ["setupStarted", "requestAccessibility"])
    }

    function test_cardWithoutService() {
        failOnWarning(/./)
        const card = createCard()
        const started = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "setupStarted" })
        const skipped = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "skipped" })
        card.requestPermission("screen")
        mouseClick(child(child(card, "permissionRow_input"), "openSettingsButton"))
        mouseClick(child(card, "continueButton"))
        compare(started.count, 0)
        compare(skipped.count, 0)
        verify(!card.dismissed)
        // Skipping works the same without the service.
        mouseClick(child(card, "skipButton"))
        compare(skipped.count, 1)
        verify(card.dismissed)
    }

    function test_skipTwiceStaysDismissed() {
        useService(false, false, false)
        const card = createCard()
        const skipped = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "skipped" })
        mouseClick(child(card, "skipButton"))
        mouseClick(child(card, "skipButton"))
        compare(skipped.count, 2)
        verify(card.dismissed)
        compare(log, [])
    }

    // "Continue" only reads the states again: no signal, no dismissal, nothing visible while still missing.
    function test_continue_data() {
        return [
            { tag: "still missing", next: { screen: false, accessibility: false, input: false }, screen: false },
            { tag: "granted meanwhile", next: { screen: true, accessibility: true, input: false }, screen: true }
        ]
    }

    function test_continue(data) {
        const service = useService(false, false, false)
        service.nextStates = data.next
        const card = createCard()
        const started = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "setupStarted" })
        const skipped = createTemporaryObject(spyComponent, testCase, { target: card, signalName: "skipped" })
        mouseClick(child(card, "continueButton"))
        compare(log, ["refresh"])
        compare(started.count + skipped.count, 0)
        verify(!card.dismissed)
        compare(cardRow(card, "screen").granted, data.screen)
    }

    function test_buttonFills_data() {
        return [
            { tag: "skip", name: "skipButton", normal: "#ffffff", hovered: "#fafafc", pressed: "#e6e6ea" },
            { tag: "continue", name: "continueButton", normal: "#1d1d1f", hovered: "#2c2c2e", pressed: "#3a3a3c" }
        ]
    }

    // Pressed wins over hovered.
    function test_buttonFills(data) {
        const card = createCard()
        const button = child(card, data.name)
        mouseMove(card, 2, 2)
        tryCompare(button, "hovered", false, 5000)
        compare(String(button.color), data.normal)
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(button, "hovered", true, 5000)
        compare(String(button.color), data.hovered)
        mousePress(button, button.width / 2, button.height / 2)
        compare(String(button.color), data.pressed)
        mouseRelease(button, button.width / 2, button.height / 2)
    }

    // Long texts stay inside the row: the label on one line, the explanation on at most two, both before the status.
    function test_longTextsStayBounded() {
        const card = createCard()
        const row = child(card, "permissionRow_screen")
        row.label = "Screen Recording ".repeat(20)
        row.sub = "Needed to render and capture the overlay on top of all apps. ".repeat(10)
        const label = child(row, "rowLabel")
        const sub = child(row, "rowSub")
        verify(label.truncated)
        compare(label.lineCount, 1)
        verify(sub.lineCount <= 2)
        verify(sub.truncated)
        const status = child(row, "statusArea")
        verify(label.mapToItem(row, label.width, 0).x <= status.x - AppTheme.px(12))
    }

    // ---- The card as the heads-up window hosts it ----

    function createHud() {
        const hud = createTemporaryObject(hudComponent, testCase)
        verify(hud)
        // The card is centred in the content item, which takes the window's size once the window is shown.
        tryVerify(() => hud.contentItem.width === hud.width && hud.contentItem.height === hud.height, 5000)
        return hud
    }

    function test_hostShowsCardOnlyWhileRequiredMissing_data() {
        return [
            { tag: "without the service", service: null, settings: false, shown: false },
            { tag: "required missing", service: [false, true, true], settings: false, shown: true },
            { tag: "only the optional one missing", service: [true, true, false], settings: false, shown: false },
            { tag: "settings panel shown", service: [false, false, false], settings: true, shown: false }
        ]
    }

    function test_hostShowsCardOnlyWhileRequiredMissing(data) {
        failOnWarning(/MacPermissionFlow|SettingsWindowMac/)
        if (data.service)
            useService(data.service[0], data.service[1], data.service[2])
        appController.settingsVisible = data.settings
        const hud = createHud()
        const card = child(hud.contentItem, "permissionFlow")
        compare(hud.macPermissionFlowActive, data.shown)
        compare(card.visible, data.shown)
        compare(card.enabled, data.shown)
        tryVerify(() => appController.modalRect.width === (data.shown ? card.width : 0), 5000)
        // Only the permission card reports itself modal here (the welcome card reports its hiding).
        compare(callsNamed("setModalActive").filter(c => c[1]).length, data.shown ? 1 : 0)
    }

    // Granting hides the card, a withdrawal brings it back; the settings panel hides it while shown.
    function test_hostFollowsTheStates() {
        const service = useService(false, false, false)
        const hud = createHud()
        const card = child(hud.contentItem, "permissionFlow")
        verify(card.visible)
        service.nextStates = { screen: true, accessibility: true, input: false }
        mouseClick(child(card, "continueButton"))
        verify(!card.visible)
        compare(appController.modalRect, empty)
        compare(callsNamed("setModalActive").pop(), ["setModalActive", false])
        service.accessibilityGranted = false
        verify(card.visible)
        compare(callsNamed("setModalActive").pop(), ["setModalActive", true])
        appController.settingsVisible = true
        verify(!card.visible)
        appController.settingsVisible = false
        verify(card.visible)
        tryCompare(appController, "modalRect", Qt.rect(hud.x + card.x, hud.y + card.y, card.width, card.height), 5000)
    }

    // Skipping or starting the setup hides the card until the program starts again, whatever happens next.
    function test_hostDismissal_data() {
        return [
            { tag: "skip for now", press: ["skipButton"] },
            { tag: "open settings of a row", press: ["permissionRow_screen", "openSettingsButton"] }
        ]
    }

    function test_hostDismissal(data) {
        const service = useService(false, false, false)
        const hud = createHud()
        const card = child(hud.contentItem, "permissionFlow")
        verify(card.visible)
        let target = card
        for (const name of data.press)
            target = child(target, name)
        mouseClick(target)
        verify(hud.macPermissionFlowSkippedThisSession)
        verify(!card.visible)
        verify(!card.enabled)
        compare(appController.modalRect, empty)
        compare(callsNamed("setModalActive").pop(), ["setModalActive", false])
        tryVerify(() => callsNamed("refreshClickThroughState").length > 0, 5000)
        // Still missing, panel opened and closed, a grant and a withdrawal: the card stays away.
        appController.settingsVisible = true
        appController.settingsVisible = false
        service.screenRecordingGranted = true
        service.accessibilityGranted = true
        service.screenRecordingGranted = false
        verify(!card.visible)
        verify(!hud.macPermissionFlowActive)
    }
}
