import QtQuick
import QtQuick.Shapes
import QtQuick.Window
import QuorvelApp

// Turns mouse input on one overlay window into strokes of the stroke model and previews the stroke in progress
// until it is committed. The right button opens the canvas menu; every accepted press can show a ripple.
Item {
    id: root

    readonly property string displayId: displayManager.displayIdForScreen(Screen.name)
    readonly property bool displayEnabled: {
        if (displayId === "")
            return true
        const displays = displayManager.displays
        for (let i = 0; i < displays.length; ++i) {
            if (displays[i].id === displayId)
                return displays[i].enabled
        }
        return true
    }
    property var activePoints: []
    readonly property int hotkeysRevision: settingsManager.hotkeysRevision

    property string activePenPath: ""
    property string activeHighlighterPath: ""
    property string activeArrowHeadPath: ""

    readonly property alias ripple: ripple
    readonly property alias canvasCtxMenu: canvasCtxMenu
    readonly property alias inputArea: inputArea

    function shortcutLabel(actionId) {
        void hotkeysRevision
        const sequence = settingsManager.hotkeyForAction(actionId)
        return AppTheme.isLinux ? sequence.replace("Win", "Super") : sequence
    }

    function filteredPoints(points, smoothing) {
        const n = points.length
        if (smoothing < 2 || n < 4)
            return points
        const radius = smoothing >= 3 ? 2 : 1
        const out = [points[0]]
        for (let i = 1; i < n - 1; ++i) {
            const from = Math.max(0, i - radius)
            const to = Math.min(n - 1, i + radius)
            let x = 0
            let y = 0
            for (let j = from; j <= to; ++j) {
                x += points[j].x
                y += points[j].y
            }
            const count = to - from + 1
            out.push(Qt.point(x / count, y / count))
        }
        out.push(points[n - 1])
        return out
    }

    function headLength() {
        return Math.max(15, 4 * settingsManager.brushSize)
    }

    function arrowWings(p1, p2, length) {
        const theta = Math.atan2(p2.y - p1.y, p2.x - p1.x)
        return [Qt.point(p2.x - length * Math.cos(theta - Math.PI / 6), p2.y - length * Math.sin(theta - Math.PI / 6)),
                Qt.point(p2.x - length * Math.cos(theta + Math.PI / 6), p2.y - length * Math.sin(theta + Math.PI / 6))]
    }

    // The smoothed point j of the points, as filteredPoints gives it, with averaging radius r.
    function smoothedPoint(points, j, r) {
        const n = points.length
        if (r === 0 || j === 0 || j === n - 1)
            return points[j]
        const from = Math.max(0, j - r)
        const to = Math.min(n - 1, j + r)
        let x = 0
        let y = 0
        for (let k = from; k <= to; ++k) {
            x += points[k].x
            y += points[k].y
        }
        const count = to - from + 1
        return Qt.point(x / count, y / count)
    }

    // The path text of the live stroke grows by a point per move; the part that later points can no longer
    // change is kept, so a move costs the same at 20 and at 2,000 points.
    property var _polylineCache: null

    function polylinePath(points, s) {
        const n = points.length
        const r = (s >= 2 && n >= 4) ? (s >= 3 ? 2 : 1) : 0
        const curved = s > 0 && n >= 3
        // Segment i (1-based) depends on smoothed points up to i + 1 (curved) or i (straight); smoothed point j
        // is final once its window no longer reaches the end: j <= n - 1 - r, and never for the last point.
        const stable = Math.max(0, curved ? n - 2 - r : (r === 0 ? n - 2 : n - 1 - r))
        let cache = _polylineCache
        if (!cache || cache.points !== points || cache.curved !== curved || cache.r !== r || cache.n > n) {
            cache = { points: points, curved: curved, r: r, n: 0, segments: 0,
                      text: "M " + points[0].x + " " + points[0].y }
        }
        const segment = (i) => {
            const p = smoothedPoint(points, i, r)
            if (!curved)
                return " L " + p.x + " " + p.y
            const q = smoothedPoint(points, i + 1, r)
            return " Q " + p.x + " " + p.y + " " + (p.x + q.x) / 2 + " " + (p.y + q.y) / 2
        }
        let text = cache.text
        for (let i = cache.segments + 1; i <= stable; ++i)
            text += segment(i)
        cache.text = text
        cache.segments = Math.max(cache.segments, stable)
        cache.n = n
        _polylineCache = cache
        const last = curved ? n - 2 : n - 1
        for (let i = cache.segments + 1; i <= last; ++i)
            text += segment(i)
        if (curved)
            text += " L " + points[n - 1].x + " " + points[n - 1].y
        return text
    }

    function buildStrokeSvgPath(points, tool) {
        const s = settingsManager.strokeSmoothing
        if (!points || points.length < 2)
            return ""
        // Smoothing never moves the end points, so the shapes need only the first and the last point.
        const p1 = points[0]
        const p2 = points[points.length - 1]
        if (tool === "rectangle")
            return "M " + p1.x + " " + p1.y + " L " + p2.x + " " + p1.y + " L " + p2.x + " " + p2.y
                    + " L " + p1.x + " " + p2.y + " Z"
        if (tool === "circle") {
            const cx = (p1.x + p2.x) / 2
            const cy = (p1.y + p2.y) / 2
            const rx = Math.abs(p2.x - p1.x) / 2
            const ry = Math.abs(p2.y - p1.y) / 2
            if (rx < 1 || ry < 1)
                return ""
            const k = 0.5523
            const kx = k * rx
            const ky = k * ry
            return "M " + (cx - rx) + " " + cy
                    + " C " + (cx - rx) + " " + (cy - ky) + " " + (cx - kx) + " " + (cy - ry) + " " + cx + " " + (cy - ry)
                    + " C " + (cx + kx) + " " + (cy - ry) + " " + (cx + rx) + " " + (cy - ky) + " " + (cx + rx) + " " + cy
                    + " C " + (cx + rx) + " " + (cy + ky) + " " + (cx + kx) + " " + (cy + ry) + " " + cx + " " + (cy + ry)
                    + " C " + (cx - kx) + " " + (cy + ry) + " " + (cx - rx) + " " + (cy + ky) + " " + (cx - rx) + " " + cy
                    + " Z"
        }
        if (tool === "arrow") {
            const wings = arrowWings(p1, p2, headLength())
            return "M " + p1.x + " " + p1.y + " L " + (wings[0].x + wings[1].x) / 2 + " " + (wings[0].y + wings[1].y) / 2
        }
        return polylinePath(points, s)
    }

    function unitVector(a, b) {
        const dx = b.x - a.x
        const dy = b.y - a.y
        const length = Math.sqrt(dx * dx + dy * dy)
        return length > 1e-6 ? Qt.point(dx / length, dy / length) : Qt.point(0, 0)
    }

    function buildArrowHeadPath(points) {
        if (!points || points.length < 2)
            return ""
        const p1 = points[0]
        const tip = points[points.length - 1]
        const length = headLength()
        const wings = arrowWings(p1, tip, length)
        const r = 0.25 * length
        const a = wings[0]
        const b = tip
        const c = wings[1]
        function along(from, to) {
            const u = unitVector(from, to)
            return (from.x + r * u.x) + " " + (from.y + r * u.y)
        }
        return "M " + along(a, c)
                + " Q " + a.x + " " + a.y + " " + along(a, b)
                + " L " + along(b, a)
                + " Q " + b.x + " " + b.y + " " + along(b, c)
                + " L " + along(c, b)
                + " Q " + c.x + " " + c.y + " " + along(c, a)
                + " Z"
    }

    function updateActiveStroke() {
        const tool = appController.currentTool
        if (tool === "eraser") {
            eraserCanvas.requestPaint()
        } else if (tool === "highlighter") {
            activeHighlighterPath = buildStrokeSvgPath(activePoints, "highlighter")
        } else {
            activePenPath = buildStrokeSvgPath(activePoints, tool)
            if (tool === "arrow")
                activeArrowHeadPath = buildArrowHeadPath(activePoints)
        }
    }

    function clearActiveStroke() {
        activePenPath = ""
        activeHighlighterPath = ""
        activeArrowHeadPath = ""
        eraserCanvas.requestPaint()
    }

    function rippleColor(button) {
        if (button === Qt.RightButton)
            return settingsManager.rightClickColor
        if (button === Qt.MiddleButton)
            return settingsManager.middleClickColor
        return settingsManager.leftClickColor
    }

    function rippleLabel(button) {
        if (button === Qt.RightButton)
            return "R"
        if (button === Qt.MiddleButton)
            return "M"
        return "L"
    }

    onDisplayEnabledChanged: {
        if (!displayEnabled && activePoints.length > 0) {
            drawingModel.cancelStroke()
            activePoints = []
            clearActiveStroke()
        }
    }

    Shape {
        id: penPreview
        objectName: "penPreview"
        anchors.fill: parent
        ShapePath {
            strokeColor: appController.currentPenColor
            strokeWidth: settingsManager.brushSize
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.activePenPath }
        }
    }

    Shape {
        id: highlighterPreview
        objectName: "highlighterPreview"
        anchors.fill: parent
        ShapePath {
            strokeColor: {
                const c = Qt.color(appController.currentPenColor)
                return Qt.rgba(c.r, c.g, c.b, 0.38)
            }
            strokeWidth: Math.max(5 * settingsManager.brushSize, 14)
            fillColor: "transparent"
            capStyle: ShapePath.SquareCap
            joinStyle: ShapePath.MiterJoin
            PathSvg { path: root.activeHighlighterPath }
        }
    }

    Canvas {
        id: eraserCanvas
        objectName: "activeEraserCanvas"
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.clearRect(0, 0, width, height)
            if (root.activePoints.length < 2)
                return
            const p = root.filteredPoints(root.activePoints, settingsManager.strokeSmoothing)
            ctx.globalCompositeOperation = "source-over"
            ctx.globalAlpha = 0.18
            ctx.strokeStyle = "#FFFFFF"
            ctx.lineWidth = settingsManager.brushSize
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.beginPath()
            ctx.moveTo(p[0].x, p[0].y)
            for (let i = 1; i < p.length; ++i)
                ctx.lineTo(p[i].x, p[i].y)
            ctx.stroke()
            ctx.globalAlpha = 1
        }
    }

    Shape {
        id: arrowHeadPreview
        objectName: "arrowHeadPreview"
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            strokeWidth: 0
            fillColor: appController.currentPenColor
            PathSvg { path: root.activeArrowHeadPath }
        }
    }

    ClickRipple {
        id: ripple
        objectName: "ripple"
    }

    CtxMenu {
        id: canvasCtxMenu
        objectName: "canvasCtxMenu"

        CtxItem {
            objectName: "undoRow"
            label: "Undo"
            shortcut: root.shortcutLabel("undo")
            disabled: !settingsManager.undoRedoEnabled || !drawingModel.canUndo
            onTriggered: { drawingModel.undoLastStroke(); canvasCtxMenu.close() }
        }
        CtxItem {
            objectName: "redoRow"
            label: "Redo"
            shortcut: root.shortcutLabel("redo")
            disabled: !settingsManager.undoRedoEnabled || !drawingModel.canRedo
            onTriggered: { drawingModel.redoLastStroke(); canvasCtxMenu.close() }
        }
        CtxItem {
            objectName: "clearRow"
            label: "Clear All"
            shortcut: root.shortcutLabel("clear")
            danger: true
            onTriggered: { drawingModel.clear(); canvasCtxMenu.close() }
        }
        Item {
            width: parent ? parent.width : 0
            height: 1
            Rectangle {
                anchors.centerIn: parent
                width: parent.width - 12
                height: 1
                color: "#14FFFFFF"
            }
        }
        CtxItem {
            objectName: "cursorRow"
            label: "Cursor Mode"
            shortcut: root.shortcutLabel("exitToCursor")
            onTriggered: { appController.setTool("cursor"); canvasCtxMenu.close() }
        }
        CtxItem {
            objectName: "pauseRow"
            label: "Pause Overlay"
            shortcut: root.shortcutLabel("toggleOverlay")
            onTriggered: { appController.toggleOverlay(); canvasCtxMenu.close() }
        }
        CtxItem {
            objectName: "settingsRow"
            label: "Settings..."
            shortcut: root.shortcutLabel("openSettings")
            onTriggered: { appController.showSettings(); canvasCtxMenu.close() }
        }
    }

    MouseArea {
        id: inputArea
        objectName: "inputArea"
        anchors.fill: parent
        enabled: root.displayEnabled && appController.currentTool !== "spotlight"
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
        cursorShape: Qt.CrossCursor

        onPressed: (mouse) => {
            const point = Qt.point(mouse.x, mouse.y)
            if (settingsManager.clickRippleEnabled)
                ripple.trigger(mouse.x, mouse.y, root.rippleColor(mouse.button), root.rippleLabel(mouse.button))
            if (mouse.button === Qt.RightButton) {
                if (root.activePoints.length > 0) {
                    drawingModel.endStroke()
                    root.activePoints = []
                    root.clearActiveStroke()
                }
                canvasCtxMenu.popup(mouse.x, mouse.y)
                return
            }
            if (mouse.button === Qt.MiddleButton)
                return
            root.activePoints = [point]
            root._polylineCache = null
            drawingModel.beginStroke(point, appController.currentTool, settingsManager.brushSize,
                                     appController.currentPenColor, root.displayId, settingsManager.strokeSmoothing)
        }

        onPositionChanged: (mouse) => {
            if (!pressed || !(mouse.buttons & Qt.LeftButton) || root.activePoints.length === 0)
                return
            const point = Qt.point(mouse.x, mouse.y)
            const points = root.activePoints
            points.push(point)
            root.activePoints = points
            drawingModel.appendPoint(point)
            root.updateActiveStroke()
        }

        onReleased: (mouse) => {
            if (mouse.button !== Qt.LeftButton)
                return
            drawingModel.endStroke()
            root.activePoints = []
            root.clearActiveStroke()
        }
    }
}
