import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QuorvelApp

// The heads-up window: one transparent tool window over the whole control display that carries the
// presenter's controls. The window manager gives it its screen, geometry and visibility; it takes the mouse
// only where the controller lets it (over the rectangles published here).
Window {
    id: root
    objectName: "hudWindow"

    color: "transparent"

    // Until its first frame is on screen, a newly mapped window shows whatever the compositor has for it, often
    // opaque white: it stays fully transparent until then, and again each time it is hidden.
    opacity: 0
    onVisibleChanged: if (!visible) opacity = 0
    onFrameSwapped: if (opacity < 1) opacity = 1
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.Tool
    // Shown without taking the keyboard from the presenter's application (Qt reads this property at every show).
    readonly property bool _q_showWithoutActivating: true
    // Set by the window manager: false while no compositing manager runs, and the window then stays unmapped.
    property bool compositorRunning: true

    readonly property bool uiVisible: !appController.captureInProgress && !appController.regionSelecting
    property bool shortcutPinned: true
    property bool shortcutPeeking: false
    property bool controlsRevealByHover: false
    readonly property int controlsRevealTriggerHeight: AppTheme.px(28)
    readonly property int controlsSlideDuration: 420
    readonly property int controlsFadeDuration: 260
    readonly property bool controlsRevealed: settingsManager.overlayControlsAlwaysVisible || controlsRevealByHover
                                             || appController.settingsVisible || appController.toolbarDragging
                                             || appController.toolbarMoving
    readonly property bool controlsChromeVisible: uiVisible && controlsRevealed
    property bool macPermissionFlowSkippedThisSession: false
    // macPermissions is null wherever the permission service is not built; the platform flag is tested first.
    readonly property bool macPermissionFlowActive: AppTheme.isMacOS && !!macPermissions
                                                    && !macPermissions.allRequiredGranted
                                                    && !appController.settingsVisible
                                                    && !macPermissionFlowSkippedThisSession
    readonly property real windowGlobalX: x
    readonly property real windowGlobalY: y
    // The control display's work area (less a top panel, docks and the like) in the window's coordinates; the
    // window itself covers the whole display.
    readonly property rect workArea: {
        const area = appController.controlWorkArea
        if (!area || area.width <= 0 || area.height <= 0)
            return Qt.rect(0, 0, width, height)
        const left = Math.max(0, area.x - windowGlobalX)
        const top = Math.max(0, area.y - windowGlobalY)
        const right = Math.min(width, area.x + area.width - windowGlobalX)
        const bottom = Math.min(height, area.y + area.height - windowGlobalY)
        return right > left && bottom > top ? Qt.rect(left, top, right - left, bottom - top)
                                            : Qt.rect(0, 0, width, height)
    }

    function clamp(value, minValue, maxValue) {
        return Math.max(minValue, Math.min(maxValue, value))
    }

    // Edges count as inside; an empty rectangle holds no point, not even its own corner.
    function pointInRect(point, rect) {
        return !!rect && rect.width > 0 && rect.height > 0 && point.x >= rect.x && point.x <= rect.x + rect.width
               && point.y >= rect.y && point.y <= rect.y + rect.height
    }

    function cursorInControls() {
        const cursor = appController.cursorPos()
        return pointInRect(cursor, appController.controlsRevealRect) || pointInRect(cursor, appController.toolbarRect)
               || pointInRect(cursor, appController.statusBarRect) || pointInRect(cursor, appController.helpButtonRect)
               || pointInRect(cursor, appController.shortcutCardRect) || pointInRect(cursor, appController.toastRect)
    }

    function pointInControlChrome(point) {
        return pointInRect(point, appController.toolbarRect) || pointInRect(point, appController.statusBarRect)
               || pointInRect(point, appController.helpButtonRect)
               || pointInRect(point, appController.shortcutCardRect) || pointInRect(point, appController.toastRect)
               || pointInRect(point, appController.modalRect)
    }

    function hideControls() {
        controlsRevealByHover = false
        Qt.callLater(syncInteractiveRects)
    }

    function revealControls() {
        controlsRevealByHover = true
        controlsHideTimer.restart()
        Qt.callLater(syncInteractiveRects)
    }

    function scheduleControlsHide() {
        controlsHideTimer.restart()
    }

    // The settings panel is built at its first opening and kept from then on; before that there is none (null).
    property bool settingsPanelWanted: false

    function activeSettingsPanel() {
        if (AppTheme.isLinux)
            return linuxSettingsLoader.item
        if (AppTheme.isMacOS)
            return macSettingsLoader.item
        return winSettingsLoader.item
    }

    // The top centre of the work area, below a top panel.
    function defaultToolbarX() {
        return Math.round(workArea.x + (workArea.width - toolbar.width) / 2)
    }

    function defaultToolbarY() {
        return workArea.y + AppTheme.px(14)
    }

    // Keeps px(12) from every edge; a window too small for that keeps it from the left and top edges.
    function clampToolbar() {
        if (!toolbar || toolbar.width <= 0 || toolbar.height <= 0)
            return
        const margin = AppTheme.px(12)
        toolbar.x = clamp(toolbar.x, margin, Math.max(margin, width - toolbar.width - margin))
        toolbar.y = clamp(toolbar.y, margin, Math.max(margin, height - toolbar.height - margin))
    }

    function centreInWindow(panel) {
        panel.x = Math.round((width - panel.width) / 2)
        panel.y = Math.round((height - panel.height) / 2)
    }

    // Puts the controls back where they belong after the window moved or changed size. The toolbar gets plain
    // values here: it keeps this place when its own width changes until the next drag ends.
    function resetControlLayout() {
        toolbar.x = defaultToolbarX()
        toolbar.y = defaultToolbarY()
        clampToolbar()
        const panel = activeSettingsPanel()
        if (panel && panel.visible)
            centreInWindow(panel)
        Qt.callLater(syncInteractiveRects)
    }

    // The strip runs from the display's top edge to the trigger height below the work area's top, so both a
    // pointer thrown at the edge (over a top panel) and one just below the panel reveal the controls.
    function syncControlsRevealRect() {
        appController.controlsRevealRect = uiVisible
            ? Qt.rect(windowGlobalX, windowGlobalY, width, workArea.y + controlsRevealTriggerHeight)
            : Qt.rect(0, 0, 0, 0)
    }

    // Publishes the desktop rectangles of the interactive parts to the controller, which lets the mouse through
    // everywhere else.
    function syncInteractiveRects() {
        syncControlsRevealRect()
        toolbar.syncRect()
        toolbar.syncToastRect()
        statusBadge.syncRect()
        syncCardRects()
        if (permissionFlowLoader.item)
            permissionFlowLoader.item.syncRect()
    }

    onXChanged: Qt.callLater(syncInteractiveRects)
    onYChanged: Qt.callLater(syncInteractiveRects)
    onWidthChanged: Qt.callLater(syncInteractiveRects)
    onHeightChanged: Qt.callLater(syncInteractiveRects)
    onUiVisibleChanged: Qt.callLater(syncInteractiveRects)
    onControlsChromeVisibleChanged: Qt.callLater(syncInteractiveRects)
    onWorkAreaChanged: Qt.callLater(syncInteractiveRects)
    Component.onCompleted: {
        if (appController.settingsVisible)
            settingsPanelWanted = true
        Qt.callLater(syncInteractiveRects)
    }

    // Hover-revealed chrome stays while the cursor is over the strip or any control, and goes at the first
    // timeout after it has left them all.
    Timer {
        id: controlsHideTimer
        objectName: "controlsHideTimer"
        interval: 520
        onTriggered: {
            if (root.controlsRevealByHover && root.cursorInControls())
                restart()
            else
                root.hideControls()
        }
    }

    // A display change may move the window twice in quick succession; lay out again after both.
    Timer {
        id: layoutResetTimer
        objectName: "layoutResetTimer"
        interval: 20
        onTriggered: root.resetControlLayout()
    }
    Timer {
        id: postMoveLayoutResetTimer
        objectName: "postMoveLayoutResetTimer"
        interval: 90
        onTriggered: root.resetControlLayout()
    }
    Connections {
        target: displayManager
        function onDisplaysChanged() { layoutResetTimer.restart(); postMoveLayoutResetTimer.restart() }
        function onControlDisplayIdChanged() { layoutResetTimer.restart(); postMoveLayoutResetTimer.restart() }
    }

    FloatingToolbar {
        id: toolbar
        objectName: "toolbar"
        onQuitRequested: root.handleToolbarQuit()
        // Kept invisible once faded out, so hidden chrome neither renders nor runs its animations.
        visible: appController.toolbarVisible && root.uiVisible && (root.controlsChromeVisible || opacity > 0)
        x: root.defaultToolbarX()
        y: root.defaultToolbarY()
        opacity: root.controlsChromeVisible ? 1.0 : 0.0
        Behavior on opacity {
            NumberAnimation { duration: root.controlsFadeDuration; easing.type: Easing.OutCubic }
        }
        transform: Translate {
            id: toolbarSlide
            objectName: "toolbarSlide"
            y: root.controlsChromeVisible ? 0 : -toolbar.height - root.defaultToolbarY() - AppTheme.px(10)
            Behavior on y {
                NumberAnimation { duration: root.controlsSlideDuration; easing.type: Easing.OutCubic }
            }
        }

        function syncRect() {
            if (!visible || !root.controlsChromeVisible) {
                appController.toolbarRect = Qt.rect(0, 0, 0, 0)
                return
            }
            const r = toolbarRect
            appController.toolbarRect = Qt.rect(root.windowGlobalX + r.x, root.windowGlobalY + r.y, r.width, r.height)
        }

        function syncToastRect() {
            if (!visible || !root.controlsChromeVisible) {
                appController.toastRect = Qt.rect(0, 0, 0, 0)
                return
            }
            const r = toastRect
            appController.toastRect = r.width > 0
                ? Qt.rect(root.windowGlobalX + r.x, root.windowGlobalY + r.y, r.width, r.height)
                : Qt.rect(0, 0, 0, 0)
        }

        onXChanged: syncRect()
        onYChanged: syncRect()
        onWidthChanged: syncRect()
        onHeightChanged: syncRect()
        onToolbarRectChanged: syncRect()
        onToastRectChanged: syncToastRect()
        onVisibleChanged: { syncRect(); syncToastRect() }
        Component.onCompleted: { syncRect(); syncToastRect() }

        // Follows the cursor unclamped while the toolbar is moved to another display.
        onDragMoveTo: (toolbarWindowX, toolbarWindowY, globalCursorX, globalCursorY) => {
            toolbar.x = toolbarWindowX
            toolbar.y = toolbarWindowY
            appController.updateToolbarDrag(Qt.point(globalCursorX, globalCursorY))
        }
        onDragFinished: {
            toolbar.x = Qt.binding(function() { return root.defaultToolbarX() })
            toolbar.y = Qt.binding(function() { return root.defaultToolbarY() })
        }
    }

    // While a recording runs, the record slot's blinking "REC" and running time are drawn by a small window of their
    // own over the slot, so that their changes do not repaint this whole window. Only while the slot stands still at
    // full opacity and nothing else of this window is drawn over it: otherwise the slot draws them itself.
    readonly property point recordSlotOrigin: Qt.point(toolbar.x + toolbar.recordSlotPos.x,
                                                       toolbar.y + toolbar.recordSlotPos.y)
    readonly property bool recordLabelsApart: {
        const slot = toolbar.recordSlot
        if (appController.recordingState !== 1 || !root.visible || root.opacity < 1 || !root.compositorRunning)
            return false
        if (!toolbar.visible || toolbar.opacity < 1 || toolbarSlide.y !== 0 || !root.controlsChromeVisible
                || appController.toolbarDragging || appController.toolbarMoving || layoutResetTimer.running
                || postMoveLayoutResetTimer.running)
            return false
        if (!slot.visible || slot.width !== slot.wideWidth)
            return false
        return !coveredByOthers(Qt.rect(recordSlotOrigin.x, recordSlotOrigin.y, slot.width, slot.height))
    }

    function rectsOverlap(a, b) {
        return a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.x < b.x + b.width
               && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
    }

    // Whether anything of this window besides the toolbar's row is drawn over the rectangle (window coordinates):
    // popups such as tool tips, the toolbar's menus and toast, cards, panels, toasts, key caps, the selection and
    // the dialogs.
    function coveredByOthers(area) {
        if (appController.settingsVisible || appController.regionSelecting || captureFlash.visible
                || toolbar.panelOpen)
            return true
        for (const loader of [quitDialogLoader, onboardingLoader, permissionFlowLoader, regionOverlayLoader]) {
            if (loader.item && loader.item.visible)
                return true
        }
        for (const item of [captureToast, keystrokeHud, statusBadge, helpBtn, dropHighlight]) {
            if (item.visible && item.opacity > 0 && rectsOverlap(Qt.rect(item.x, item.y, item.width, item.height),
                                                                   area))
                return true
        }
        if (shortcutCard.visible && rectsOverlap(shortcutCard.cardRect, area))
            return true
        const overlay = root.Overlay.overlay
        const popups = overlay ? overlay.children : []
        for (let i = 0; i < popups.length; ++i) {
            const p = popups[i]
            if (p.visible && p.opacity > 0 && rectsOverlap(Qt.rect(p.x, p.y, p.width, p.height), area))
                return true
        }
        return false
    }

    RecordLabelsHandover {
        id: recordLabels
        objectName: "recordLabels"
        slot: toolbar.recordSlot
        host: root
        slotOrigin: Qt.point(root.windowGlobalX + root.recordSlotOrigin.x, root.windowGlobalY + root.recordSlotOrigin.y)
        wanted: root.recordLabelsApart
    }

    // The reveal strip along the top edge takes no input at all: the windows below it (title bars, tabs, a top
    // panel) keep every click. The controller follows the pointer into the strip's published rectangle.
    Connections {
        target: appController
        function onCursorInRevealStripChanged() {
            if (appController.cursorInRevealStrip && root.uiVisible)
                root.revealControls()
            else
                root.scheduleControlsHide()
        }
    }

    KeystrokeDisplay {
        id: keystrokeHud
        objectName: "keystrokeHud"
        // The shortcut card lies above the display's layer: while the card is shown, the caps stand above it
        // instead of beneath it.
        keepClearRect: shortcutCard.visible && root.controlsChromeVisible ? shortcutCard.cardRect
                                                                          : Qt.rect(0, 0, 0, 0)
    }

    ModeBadge {
        id: statusBadge
        objectName: "statusBadge"
        x: AppTheme.px(20)
        y: AppTheme.px(20)
        z: 50
        // Kept invisible once faded out, so hidden chrome neither renders nor runs its animations.
        visible: root.uiVisible && (root.controlsChromeVisible || opacity > 0)
        opacity: root.controlsChromeVisible ? 1.0 : 0.0
        Behavior on opacity {
            NumberAnimation { duration: root.controlsFadeDuration; easing.type: Easing.OutCubic }
        }
        transform: Translate {
            x: root.controlsChromeVisible ? 0 : -(statusBadge.width + statusBadge.x + AppTheme.px(10))
            Behavior on x {
                NumberAnimation { duration: root.controlsSlideDuration; easing.type: Easing.OutCubic }
            }
        }

        function syncRect() {
            appController.statusBarRect = (visible && root.controlsChromeVisible)
                ? Qt.rect(root.windowGlobalX + x, root.windowGlobalY + y, width, height)
                : Qt.rect(0, 0, 0, 0)
        }

        onXChanged: syncRect()
        onYChanged: syncRect()
        onWidthChanged: syncRect()
        onHeightChanged: syncRect()
        onVisibleChanged: syncRect()
        Component.onCompleted: syncRect()
    }

    MagnifierLens {
        id: magnifierLens
        objectName: "magnifierLens"
        active: AppTheme.isWindows && appController.magnifierEnabled && root.uiVisible
                && !appController.regionSelecting
        windowGlobalX: root.windowGlobalX
        windowGlobalY: root.windowGlobalY
        zoomFactor: settingsManager.magnifierZoomFactor
        onZoomChanged: (newZoom) => settingsManager.setMagnifierZoomFactor(newZoom)
    }

    ControlDisplayDropHighlight {
        id: dropHighlight
        objectName: "dropHighlight"
        displayId: displayManager.controlDisplayId
    }

    // The permission card exists on macOS only. The loader covers the window, so the card's place in it is its
    // place in the window.
    Loader {
        id: permissionFlowLoader
        anchors.fill: parent
        z: 97
        active: AppTheme.isMacOS
        sourceComponent: Component {
            MacPermissionFlow {
                id: permissionFlow
                objectName: "permissionFlow"
                anchors.centerIn: parent
                visible: root.macPermissionFlowActive
                enabled: visible

                function syncRect() {
                    appController.modalRect = visible
                        ? Qt.rect(root.windowGlobalX + x, root.windowGlobalY + y, width, height)
                        : Qt.rect(0, 0, 0, 0)
                }

                function dismiss() {
                    root.macPermissionFlowSkippedThisSession = true
                    appController.modalRect = Qt.rect(0, 0, 0, 0)
                    appController.setModalActive(false)
                    Qt.callLater(appController.refreshClickThroughState)
                }

                onXChanged: syncRect()
                onYChanged: syncRect()
                onWidthChanged: syncRect()
                onHeightChanged: syncRect()
                // The modal flag is shared with the other cards: the card's first visibility, settled while the
                // window is created, is not a change to report.
                property bool created: false
                onVisibleChanged: {
                    syncRect()
                    if (!created)
                        return
                    appController.setModalActive(visible)
                    if (visible)
                        Qt.callLater(appController.refreshClickThroughState)
                }
                onSkipped: dismiss()
                onSetupStarted: dismiss()
                Component.onCompleted: {
                    created = true
                    syncRect()
                    if (visible) {
                        appController.setModalActive(true)
                        Qt.callLater(appController.refreshClickThroughState)
                    }
                }
            }
        }
    }

    // A panel just built: shown while the settings are, centred now and each time it is shown again.
    function settlePanel(panel, name, hostsDrag) {
        panel.objectName = name
        if (hostsDrag)
            panel.dragArea = root.contentItem
        panel.visible = Qt.binding(() => appController.settingsVisible)
        panel.visibleChanged.connect(() => {
            if (panel.visible)
                root.centreInWindow(panel)
        })
        root.centreInWindow(panel)
    }

    // Dims the window behind the settings panel; a click outside the panel closes the settings.
    MouseArea {
        id: settingsBackdrop
        objectName: "settingsBackdrop"
        anchors.fill: parent
        z: 99
        visible: appController.settingsVisible
        // A panel whose spot under the click takes no press lets it fall through to here: that is not a click
        // outside the panel.
        onClicked: (mouse) => {
            const panel = root.activeSettingsPanel()
            if (panel && panel.visible && mouse.x >= panel.x && mouse.x < panel.x + panel.width && mouse.y >= panel.y
                    && mouse.y < panel.y + panel.height)
                return
            appController.hideSettings()
        }

        Rectangle {
            anchors.fill: parent
            color: "#50000000"
        }
    }

    // Only the panel of the platform in use is built, and only at the first opening of the settings: most runs
    // never open them, and the panel's thousands of objects would hold several MiB from the start. Once built it
    // stays, so later openings find it ready and its state survives hiding. The loaders name their documents by
    // address rather than by type, so no panel's document is even read before then, and the other platforms'
    // never are.
    Connections {
        target: appController
        function onSettingsVisibleChanged() {
            if (appController.settingsVisible)
                root.settingsPanelWanted = true
        }
    }

    Loader {
        id: winSettingsLoader
        z: 100
        active: !AppTheme.isLinux && !AppTheme.isMacOS && root.settingsPanelWanted
        source: "../settings/SettingsWindow.qml"
        onLoaded: root.settlePanel(item, "winSettings", true)
    }

    Loader {
        id: macSettingsLoader
        z: 100
        active: AppTheme.isMacOS && root.settingsPanelWanted
        source: "../settings/SettingsWindowMac.qml"
        onLoaded: root.settlePanel(item, "macSettings", false)
    }

    Loader {
        id: linuxSettingsLoader
        z: 100
        active: AppTheme.isLinux && root.settingsPanelWanted
        source: "../settings/SettingsWindowLinux.qml"
        onLoaded: root.settlePanel(item, "linuxSettings", true)
    }

    // Built at the first region request and kept. The loader is a focus scope: it takes the focus with the layer,
    // so Esc reaches the layer.
    Loader {
        id: regionOverlayLoader
        anchors.fill: parent
        z: 150
        active: false
        sourceComponent: Component {
            RegionCaptureOverlay {
                id: regionOverlay
                objectName: "regionOverlay"
                visible: false
                onCommitted: (selX, selY, selW, selH) => {
                    visible = false
                    appController.commitRegionCapture(selX, selY, selW, selH)
                }
                onCancelled: {
                    visible = false
                    appController.cancelRegionCapture()
                }
            }
        }

        function open() {
            active = true
            focus = true
            item.visible = true
            item.focus = true
        }
    }

    Rectangle {
        id: captureFlash
        objectName: "captureFlash"
        anchors.fill: parent
        z: 200
        color: "white"
        opacity: 0
        visible: opacity > 0

        // Played in a few steps rather than at every refresh: the flash covers the whole window, so every
        // change is a full frame. Each play starts from the current opacity.
        function play() {
            flashDown.stop()
            flashUp.start()
        }
        SteppedAnimation {
            id: flashUp
            objectName: "flashUp"
            target: captureFlash
            property: "opacity"
            to: 0.55
            duration: 60
            easingType: Easing.OutQuad
            onFinished: flashDown.start()
        }
        SteppedAnimation {
            id: flashDown
            objectName: "flashDown"
            target: captureFlash
            property: "opacity"
            to: 0
            duration: 220
            easingType: Easing.InQuad
        }
    }

    // Names the saved file, or shows the error text of a failed screenshot. Takes no input.
    Item {
        id: captureToast
        objectName: "captureToast"
        property string message: ""
        property bool isError: false

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: AppTheme.px(80)
        width: toastPill.width
        height: toastPill.height
        z: 201
        opacity: 0
        visible: opacity > 0

        // Fades in, holds and fades out, the fades in a few steps (each is a frame of the whole window). Each play
        // starts the sequence again from the current opacity: a toast already up stays up.
        function play() {
            toastHold.stop()
            toastOut.stop()
            toastIn.start()
        }
        SteppedAnimation {
            id: toastIn
            objectName: "toastIn"
            target: captureToast
            property: "opacity"
            to: 1.0
            duration: 160
            easingType: Easing.OutQuad
            onFinished: toastHold.start()
        }
        Timer {
            id: toastHold
            objectName: "toastHold"
            interval: 2800
            onTriggered: toastOut.start()
        }
        SteppedAnimation {
            id: toastOut
            objectName: "toastOut"
            target: captureToast
            property: "opacity"
            to: 0
            duration: 300
            easingType: Easing.InQuad
        }

        Rectangle {
            id: toastPill
            objectName: "toastPill"
            implicitWidth: toastRow.implicitWidth
            implicitHeight: toastRow.implicitHeight
            width: implicitWidth
            height: implicitHeight
            color: "#E8141820"
            border.color: AppTheme.borderHi
            border.width: 1
            radius: AppTheme.px(20)

            Row {
                id: toastRow
                anchors.centerIn: parent
                spacing: AppTheme.px(8)
                leftPadding: AppTheme.px(14)
                rightPadding: AppTheme.px(14)
                topPadding: AppTheme.px(10)
                bottomPadding: AppTheme.px(10)

                Rectangle {
                    objectName: "toastDot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: AppTheme.px(7)
                    height: AppTheme.px(7)
                    radius: width / 2
                    color: captureToast.isError ? "#F06060" : "#4ADE80"
                }

                Text {
                    id: toastText
                    objectName: "toastText"
                    anchors.verticalCenter: parent.verticalCenter
                    // A long error text or file name is shortened in the middle rather than run off the display.
                    width: Math.min(implicitWidth, Math.max(AppTheme.px(120), root.width - AppTheme.px(160)))
                    text: captureToast.message
                    color: AppTheme.text
                    font.pixelSize: AppTheme.fontSizeBody
                    font.family: AppTheme.fontFamily
                    maximumLineCount: 1
                    elide: Text.ElideMiddle
                }
            }
        }
    }

    Connections {
        target: appController
        function onToolbarMovingChanged() {
            if (!appController.toolbarMoving)
                postMoveLayoutResetTimer.restart()
        }
        // The controller reports presses anywhere on the desktop (with the spotlight tool only).
        function onMouseClicked(pos, buttons) {
            if (root.controlsRevealByHover && !root.pointInControlChrome(pos))
                root.hideControls()
        }
        function onRegionCaptureRequested() {
            regionOverlayLoader.open()
        }
        function onCaptureStatusChanged() {
            const status = appController.captureStatus
            const failed = status !== "Capture saved"
            if (failed) {
                captureToast.message = status
            } else {
                const path = appController.captureLastPath
                captureToast.message = path.length > 0 ? qsTr("Capture saved") + "  \u00B7  " + root.fileNameOf(path)
                                                       : qsTr("Capture saved")
            }
            captureToast.isError = failed
            if (!failed)
                captureFlash.play()
            captureToast.play()
        }
    }

    // The last component of a path written with either separator.
    function fileNameOf(path) {
        const afterSlash = path.substring(path.lastIndexOf("/") + 1)
        return afterSlash.substring(afterSlash.lastIndexOf("\\") + 1)
    }

    // Help button, shortcut reference card, first-run welcome and quit confirmation.

    // The pause menu's quit item: asks first while the confirmation is on.
    function handleToolbarQuit() {
        if (!settingsManager.confirmQuit) {
            Qt.quit()
            return
        }
        quitDialogLoader.open()
    }

    // Both rectangles also follow the window's place and the chrome, which their items do not see themselves.
    function syncCardRects() {
        helpBtn.syncHelpRect()
        shortcutCard.syncShortcutCardRect()
    }

    HelpButton {
        id: helpBtn
        objectName: "helpBtn"
        anchors.left: parent.left
        anchors.leftMargin: AppTheme.px(20)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: AppTheme.px(24)
        z: 60
        visible: root.uiVisible
        isOpen: root.shortcutPinned
        opacity: root.controlsChromeVisible ? 1.0 : 0.0
        Behavior on opacity {
            NumberAnimation { duration: root.controlsFadeDuration; easing.type: Easing.OutCubic }
        }
        transform: Translate {
            y: root.controlsChromeVisible ? 0 : helpBtn.height + AppTheme.px(76)
            Behavior on y {
                NumberAnimation { duration: root.controlsSlideDuration; easing.type: Easing.OutCubic }
            }
        }
        onToggled: root.shortcutPinned = !root.shortcutPinned
        onPeekStarted: root.shortcutPeeking = true
        onPeekEnded: root.shortcutPeeking = false

        function syncHelpRect() {
            appController.helpButtonRect = (visible && root.controlsChromeVisible)
                ? Qt.rect(root.windowGlobalX + x, root.windowGlobalY + y, width, height)
                : Qt.rect(0, 0, 0, 0)
        }
        onXChanged: syncHelpRect()
        onYChanged: syncHelpRect()
        onWidthChanged: syncHelpRect()
        onHeightChanged: syncHelpRect()
        Component.onCompleted: syncHelpRect()
    }

    ShortcutReferenceCard {
        id: shortcutCard
        objectName: "shortcutCard"
        visible: (root.shortcutPinned || root.shortcutPeeking) && root.uiVisible
        controlsVisible: root.controlsChromeVisible
        onCloseRequested: {
            root.shortcutPinned = false
            root.shortcutPeeking = false
        }

        function syncShortcutCardRect() {
            appController.shortcutCardRect = (visible && root.controlsChromeVisible)
                ? Qt.rect(root.windowGlobalX + cardRect.x, root.windowGlobalY + cardRect.y, cardRect.width,
                          cardRect.height)
                : Qt.rect(0, 0, 0, 0)
        }
        onVisibleChanged: syncShortcutCardRect()
        onCardRectChanged: syncShortcutCardRect()
        Component.onCompleted: syncShortcutCardRect()
    }

    // The welcome card is built only while the first run is not done; once built it stays, hidden by its own
    // binding when dismissed.
    Loader {
        id: onboardingLoader
        anchors.fill: parent
        z: 150
        active: false
        sourceComponent: Component {
            OnboardingCard {
                objectName: "onboardingCard"
                onVisibleChanged: appController.setModalActive(visible)
            }
        }
        Component.onCompleted: if (!settingsManager.firstRunDone) active = true
    }

    // Built at the first request to quit and kept.
    Loader {
        id: quitDialogLoader
        anchors.fill: parent
        z: 300
        active: false
        sourceComponent: Component {
            QuitDialog {
                id: quitDialog
                objectName: "quitDialog"
                onVisibleChanged: appController.setModalActive(visible)
                onAccepted: appController.confirmAndQuit(quitDialog.dontAskAgain)
                onRejected: quitDialog.visible = false
            }
        }

        function open() {
            active = true
            item.visible = true
        }
    }

    Connections {
        target: appController
        function onQuitRequested() {
            quitDialogLoader.open()
            root.raise()
            root.requestActivate()
        }
    }
    Connections {
        target: settingsManager
        function onFirstRunDoneChanged() {
            if (!settingsManager.firstRunDone)
                onboardingLoader.active = true
        }
    }
}
