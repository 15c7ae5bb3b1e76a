import QtQuick
import QtTest
import QuorvelApp

// The feature pages of the Windows settings panel (Spotlight, Drawing, Click Effects, Keystrokes, Capture) against
// the real settings store, inside the real panel. Runs with the interface platform set to Windows.
TestCase {
    id: testCase
    name: "SettingsWindowWindowsPages"
    width: 1600
    height: 1100
    visible: true
    when: windowShown

    property QtObject appController: QtObject {
        property bool settingsVisible: true
        property bool recordingAvailable: true
        property string tool: "cursor"
        property string currentPenColor: ""
        property var toolCalls: []
        property int folderRequests: 0
        signal settingsPageRequested(string pageId)
        function hideSettings() {}
        function setTool(value) { toolCalls.push(value); tool = value }
        function setCurrentPenColor(value) { currentPenColor = value }
        function chooseSaveFolder() { folderRequests += 1 }
    }

    property QtObject hotkeyManager: QtObject {
        property int hotkeyConflictRevision: 0
        function setHotkeysSuspended(value) {}
        function hotkeyHasConflict(action) { return false }
    }

    property Item panel: null

    Component {
        id: panelComponent
        SettingsWindow {}
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        // Its ctest entry sets the interface platform (QUORVEL_UI_PLATFORM).
        verify(AppTheme.isWindows, "the Windows panel's tests run with the interface platform set to Windows")
        settingsManager.resetDefaults()
        settingsManager.resetHotkeys()
        appController.recordingAvailable = true
        appController.tool = "cursor"
        appController.currentPenColor = ""
        appController.toolCalls = []
        appController.folderRequests = 0
        panel = createTemporaryObject(panelComponent, testCase, { x: 20, y: 20 })
        verify(panel)
    }

    function cleanup() {
        panel = null
        settingsManager.resetDefaults()
        settingsManager.resetHotkeys()
    }

    function child(name, parent) {
        const found = findChild(parent || panel, name)
        verify(found, "no item " + name)
        return found
    }

    readonly property var pageNames: ["", "spotlightPage", "drawingPage", "clickEffectsPage", "keystrokesPage",
                                      "capturePage"]

    // Shows the page and scrolls the item into view, after the positioners have placed it.
    function show(pageIndex, name) {
        panel.currentPage = pageIndex
        const page = child(pageNames[pageIndex])
        const item = child(name, page)
        tryVerify(() => item.width > 0 && item.height > 0, 5000)
        // A frame runs the positioners' pending layout, so the item and the content height are final.
        waitForRendering(page)
        const at = item.mapToItem(page.contentItem, 0, 0)
        page.contentY = Math.max(0, Math.min(at.y - 20, page.contentHeight - page.height))
        waitForRendering(page)
        return item
    }

    function readout(slider) {
        return child("readout", slider).text
    }

    function pressTrack(slider, fraction, dragPast) {
        const track = child("track", slider)
        const x = fraction >= 1 ? track.width - 1 : fraction * track.width
        mousePress(track, x, track.height / 2)
        if (dragPast !== 0) {
            mouseMove(track, x + dragPast / 2, track.height / 2)
            mouseMove(track, x + dragPast, track.height / 2)
        }
        mouseRelease(track, x + dragPast, track.height / 2)
    }

    // ---- Sliders

    function test_sliderDefaults_data() {
        return [
            { tag: "radius", page: 1, name: "radiusSlider", readout: "120 px", frac: 60 / 340 },
            { tag: "darkness", page: 1, name: "darknessSlider", readout: "67 %", frac: 47 / 70 },
            { tag: "edge blur", page: 1, name: "edgeBlurSlider", readout: "30 px", frac: 30 / 80 },
            { tag: "smoothing", page: 1, name: "smoothingSlider", readout: "0.06 s", frac: 0.12 },
            { tag: "brush size", page: 2, name: "brushSizeSlider", readout: "5 px", frac: 4 / 31 },
            { tag: "ripple size", page: 3, name: "rippleSizeSlider", readout: "48 px", frac: 0.28 },
            { tag: "ripple duration", page: 3, name: "rippleDurationSlider", readout: "550 ms", frac: 350 / 1300 },
            { tag: "fade", page: 4, name: "fadeSlider", readout: "2000 ms", frac: 3 / 7 }
        ]
    }

    function test_sliderDefaults(data) {
        const slider = show(data.page, data.name)
        compare(readout(slider), data.readout)
        fuzzyCompare(slider.frac, data.frac, 1e-9)
        const fill = child("sliderFill", slider)
        fuzzyCompare(fill.width, data.frac * child("track", slider).width, 0.5)
    }

    // The value a slider reports, as the page hands it to the store, and what the readout then shows.
    function test_sliderMapping_data() {
        return [
            { tag: "radius rounds halves up", page: 1, name: "radiusSlider", v: 230.5, prop: "spotlightRadius",
              stored: 231, readout: "231 px" },
            { tag: "darkness halfway", page: 1, name: "darknessSlider", v: 55, prop: "darknessOpacity",
              stored: 0.55, readout: "55 %" },
            { tag: "darkness is stored unrounded", page: 1, name: "darknessSlider", v: 45.9,
              prop: "darknessOpacity", stored: 0.459, readout: "46 %" },
            { tag: "edge blur", page: 1, name: "edgeBlurSlider", v: 12.49, prop: "edgeBlur", stored: 12,
              readout: "12 px" },
            { tag: "smoothing to hundredths, halves up", page: 1, name: "smoothingSlider", v: 0.125,
              prop: "spotlightSmoothingSeconds", stored: 0.13, readout: "0.13 s" },
            { tag: "brush size", page: 2, name: "brushSizeSlider", v: 16.5, prop: "brushSize", stored: 17,
              readout: "17 px" },
            { tag: "ripple size", page: 3, name: "rippleSizeSlider", v: 70.4, prop: "rippleSize", stored: 70,
              readout: "70 px" },
            { tag: "ripple duration", page: 3, name: "rippleDurationSlider", v: 850.5, prop: "rippleDuration",
              stored: 851, readout: "851 ms" },
            { tag: "fade", page: 4, name: "fadeSlider", v: 1234.5, prop: "keystrokeFadeMs", stored: 1235,
              readout: "1235 ms" },
            { tag: "jpeg quality", page: 5, name: "qualitySlider", v: 77.5, prop: "captureImageQuality",
              stored: 78, readout: "78 %", jpeg: true }
        ]
    }

    function test_sliderMapping(data) {
        if (data.jpeg)
            settingsManager.setCaptureImageFormat("JPEG")
        const slider = show(data.page, data.name)
        slider.moved(data.v)
        fuzzyCompare(settingsManager[data.prop], data.stored, 1e-9)
        compare(readout(slider), data.readout)
    }

    // Presses at the ends of a track, and drags past them, store the ends of the range.
    function test_sliderEnds_data() {
        const rows = [
            { tag: "radius", page: 1, name: "radiusSlider", prop: "spotlightRadius", low: 60, high: 400 },
            { tag: "darkness", page: 1, name: "darknessSlider", prop: "darknessOpacity", low: 0.2, high: 0.9 },
            { tag: "edge blur", page: 1, name: "edgeBlurSlider", prop: "edgeBlur", low: 0, high: 80 },
            { tag: "smoothing", page: 1, name: "smoothingSlider", prop: "spotlightSmoothingSeconds", low: 0,
              high: 0.5 },
            { tag: "brush size", page: 2, name: "brushSizeSlider", prop: "brushSize", low: 1, high: 32 },
            { tag: "ripple size", page: 3, name: "rippleSizeSlider", prop: "rippleSize", low: 20, high: 120 },
            { tag: "ripple duration", page: 3, name: "rippleDurationSlider", prop: "rippleDuration", low: 200,
              high: 1500 },
            { tag: "fade", page: 4, name: "fadeSlider", prop: "keystrokeFadeMs", low: 500, high: 4000 },
            { tag: "jpeg quality", page: 5, name: "qualitySlider", prop: "captureImageQuality", low: 50, high: 100,
              jpeg: true }
        ]
        return rows
    }

    function test_sliderEnds(data) {
        if (data.jpeg)
            settingsManager.setCaptureImageFormat("JPEG")
        const slider = show(data.page, data.name)
        pressTrack(slider, 0, 0)
        fuzzyCompare(settingsManager[data.prop], data.low, 1e-9)
        pressTrack(slider, 0.5, 1000)
        fuzzyCompare(settingsManager[data.prop], data.high, 1e-9)
        pressTrack(slider, 0.5, -1000)
        fuzzyCompare(settingsManager[data.prop], data.low, 1e-9)
        fuzzyCompare(slider.frac, 0, 1e-9)
    }

    // ---- Switches: each shows the stored value, before and after a click and after a change made elsewhere.

    function test_switches_data() {
        return [
            { tag: "smooth tracking", page: 1, name: "smoothTrackingSwitch", prop: "spotlightSmoothTracking" },
            { tag: "hide while typing", page: 1, name: "hideWhileTypingSwitch", prop: "hideSpotlightWhileTyping" },
            { tag: "active display only", page: 1, name: "activeDisplayOnlySwitch",
              prop: "spotlightActiveDisplayOnly" },
            { tag: "toolbar while drawing", page: 2, name: "showToolbarSwitch", prop: "showToolbarWhileDrawing" },
            { tag: "undo/redo", page: 2, name: "undoRedoSwitch", prop: "undoRedoEnabled" },
            { tag: "pressure", page: 2, name: "pressureSwitch", prop: "pressureSensitive" },
            { tag: "clear on pause", page: 2, name: "clearOnPauseSwitch", prop: "clearOnPause" },
            { tag: "ripples", page: 3, name: "rippleEnabledSwitch", prop: "clickRippleEnabled" },
            { tag: "clicks while recording", page: 3, name: "showDuringRecordingSwitch",
              prop: "showClicksDuringRecording" },
            { tag: "keystrokes", page: 4, name: "keystrokesEnabledSwitch", prop: "keystrokesEnabled" },
            { tag: "modifiers", page: 4, name: "showModifierSwitch", prop: "showModifierKeys" },
            { tag: "function keys", page: 4, name: "showFunctionSwitch", prop: "showFunctionKeys" },
            { tag: "navigation", page: 4, name: "showNavigationSwitch", prop: "showNavigationKeys" },
            { tag: "letters and numbers", page: 4, name: "showAlphaNumericSwitch", prop: "showAlphaNumericKeys" },
            { tag: "password mute", page: 4, name: "mutePasswordSwitch", prop: "muteKeystrokesInPasswordFields" },
            { tag: "annotations", page: 5, name: "includeAnnotationsSwitch", prop: "captureIncludeAnnotations" },
            { tag: "clipboard", page: 5, name: "copyToClipboardSwitch", prop: "captureCopyToClipboard" },
            { tag: "shutter", page: 5, name: "shutterSoundSwitch", prop: "captureShutterSound" },
            { tag: "open folder", page: 5, name: "openFolderAfterStopSwitch", prop: "recordOpenFolderAfterStop" }
        ]
    }

    function test_switches(data) {
        const sw = show(data.page, data.name)
        const setter = "set" + data.prop.charAt(0).toUpperCase() + data.prop.slice(1)
        const stored = settingsManager[data.prop]
        compare(sw.checked, stored)

        mouseClick(sw)
        compare(settingsManager[data.prop], !stored)
        compare(sw.checked, !stored)

        // Changed elsewhere after the click (tray, toolbar, another page): the switch still shows the store.
        settingsManager[setter](stored)
        compare(sw.checked, stored)
        settingsManager[setter](!stored)
        settingsManager.resetDefaults()
        compare(settingsManager[data.prop], stored)
        compare(sw.checked, stored)
    }

    // ---- Chips: a click stores the chip's value, and exactly the chip of the stored value is highlighted.

    function test_chips_data() {
        return [
            { tag: "tool arrow", page: 2, prefix: "toolChip_", keys: ["pen", "arrow", "rectangle", "circle",
              "highlighter"], click: "arrow", prop: "defaultDrawingTool", stored: "arrow" },
            { tag: "tool ellipse", page: 2, prefix: "toolChip_", keys: ["pen", "arrow", "rectangle", "circle",
              "highlighter"], click: "circle", prop: "defaultDrawingTool", stored: "circle" },
            { tag: "smoothing none", page: 2, prefix: "smoothingChip_", keys: [0, 1, 2, 3], click: 0,
              prop: "strokeSmoothing", stored: 0 },
            { tag: "smoothing high", page: 2, prefix: "smoothingChip_", keys: [0, 1, 2, 3], click: 3,
              prop: "strokeSmoothing", stored: 3 },
            { tag: "position left", page: 4, prefix: "positionChip_", keys: [0, 1, 2], click: 0,
              prop: "keystrokePosition", stored: 0 },
            { tag: "position right", page: 4, prefix: "positionChip_", keys: [0, 1, 2], click: 2,
              prop: "keystrokePosition", stored: 2 },
            { tag: "format jpeg", page: 5, prefix: "formatChip_", keys: ["PNG", "JPEG", "WebP"], click: "JPEG",
              prop: "captureImageFormat", stored: "JPEG" },
            { tag: "record small", page: 5, prefix: "recordQualityChip_", keys: [0, 1, 2], click: 0,
              prop: "recordQuality", stored: 0 },
            { tag: "record high", page: 5, prefix: "recordQualityChip_", keys: [0, 1, 2], click: 2,
              prop: "recordQuality", stored: 2 }
        ]
    }

    function test_chips(data) {
        const chip = show(data.page, data.prefix + data.click)
        mouseClick(chip)
        compare(settingsManager[data.prop], data.stored)
        for (const key of data.keys)
            compare(child(data.prefix + key).active, key === data.click, data.prefix + key)
        compare(chip.color, AppTheme.accent)
    }

    function test_chipDefaultsAndActiveClick_data() {
        return [
            { tag: "tool", page: 2, name: "toolChip_pen", prop: "defaultDrawingTool", signal: "defaultDrawingToolChanged" },
            { tag: "smoothing", page: 2, name: "smoothingChip_2", prop: "strokeSmoothing",
              signal: "strokeSmoothingChanged" },
            { tag: "position", page: 4, name: "positionChip_1", prop: "keystrokePosition",
              signal: "keystrokePositionChanged" },
            { tag: "format", page: 5, name: "formatChip_PNG", prop: "captureImageFormat",
              signal: "captureImageFormatChanged" },
            { tag: "video quality", page: 5, name: "recordQualityChip_1", prop: "recordQuality",
              signal: "recordQualityChanged" }
        ]
    }

    // The fresh store's choice is highlighted; a click on it stores nothing new.
    function test_chipDefaultsAndActiveClick(data) {
        const chip = show(data.page, data.name)
        verify(chip.active)
        const before = settingsManager[data.prop]
        const spy = createTemporaryObject(spyComponent, testCase, { target: settingsManager,
                                                                    signalName: data.signal })
        mouseClick(chip)
        compare(spy.count, 0)
        compare(settingsManager[data.prop], before)
        verify(chip.active)
    }

    // The tool chip also makes its tool current, whatever was current, even when the default did not change.
    function test_toolChipSetsCurrentTool_data() {
        return [
            { tag: "already the default", current: "cursor", click: "pen" },
            { tag: "from the spotlight", current: "spotlight", click: "highlighter" },
            { tag: "from another tool", current: "arrow", click: "rectangle" }
        ]
    }

    function test_toolChipSetsCurrentTool(data) {
        appController.tool = data.current
        mouseClick(show(2, "toolChip_" + data.click))
        compare(appController.tool, data.click)
        compare(appController.toolCalls[appController.toolCalls.length - 1], data.click)
        compare(settingsManager.defaultDrawingTool, data.click)
    }

    function test_webpChipIsNeverChosen() {
        const webp = show(5, "formatChip_WebP")
        compare(webp.opacity, 0.45)
        verify(!child("chipArea", webp).enabled)
        mouseClick(webp)
        compare(settingsManager.captureImageFormat, "PNG")
        verify(!webp.active)

        // A stored WebP (never written here) highlights nothing and hides the quality row.
        settingsManager.setCaptureImageFormat("webp")
        compare(settingsManager.captureImageFormat, "WebP")
        verify(!child("formatChip_PNG").active)
        verify(!child("formatChip_JPEG").active)
        verify(!webp.active)
        verify(!child("qualityRow").visible)
        mouseClick(child("formatChip_PNG"))
        compare(settingsManager.captureImageFormat, "PNG")
        verify(child("formatChip_PNG").active)
    }

    function test_qualityRowFollowsFormat() {
        const card = show(5, "screenshotCard")
        const row = child("qualityRow")
        verify(!row.visible)
        const collapsed = card.height
        mouseClick(child("formatChip_JPEG"))
        verify(row.visible)
        tryCompare(card, "height", collapsed + row.height, 5000)
        // Directly below the format row.
        const format = child("formatRow")
        compare(row.y, format.y + format.height)
        mouseClick(child("formatChip_PNG"))
        verify(!row.visible)
        tryCompare(card, "height", collapsed, 5000)
    }

    // ---- Swatches

    function test_drawingSwatches_data() {
        return [
            { tag: "default selects yellow", stored: "#F4C24A", ringed: 1 },
            { tag: "letter case is ignored", stored: "#f4c24a", ringed: 1 },
            { tag: "alpha form selects none", stored: "#FFF4C24A", ringed: -1 },
            { tag: "colour name selects none", stored: "red", ringed: -1 },
            { tag: "another colour selects none", stored: "#123456", ringed: -1 },
            { tag: "blue", stored: "#5DA8F0", ringed: 3 }
        ]
    }

    function test_drawingSwatches(data) {
        settingsManager.setDefaultDrawingColor(data.stored)
        show(2, "colorSwatch_0")
        for (let i = 0; i < 6; ++i) {
            const swatch = child("colorSwatch_" + i)
            compare(swatch.selected, i === data.ringed, "swatch " + i)
            verify(Qt.colorEqual(swatch.border.color, i === data.ringed ? "#FFFFFFFF" : AppTheme.winItemHover))
        }
    }

    function test_drawingSwatchClick_data() {
        return [
            { tag: "green", index: 2, text: "#5ec27a", stores: true },
            { tag: "the panel's text colour", index: 5, text: "#eceef2", stores: true },
            // The stored default already names yellow: nothing stored, but the pen still takes it.
            { tag: "already selected", index: 1, text: "#f4c24a", stores: false }
        ]
    }

    function test_drawingSwatchClick(data) {
        settingsManager.setWindowsTheme(0)
        appController.currentPenColor = "#123456"
        const spy = createTemporaryObject(spyComponent, testCase, { target: settingsManager,
                                                                    signalName: "defaultDrawingColorChanged" })
        mouseClick(show(2, "colorSwatch_" + data.index))
        compare(appController.currentPenColor, data.text)
        compare(spy.count, data.stores ? 1 : 0)
        compare(settingsManager.defaultDrawingColor, data.stores ? data.text : "#F4C24A")
        verify(child("colorSwatch_" + data.index).selected)
    }

    function test_sixthSwatchFollowsTheme() {
        settingsManager.setWindowsTheme(0)
        mouseClick(show(2, "colorSwatch_5"))
        compare(settingsManager.defaultDrawingColor, "#eceef2")
        settingsManager.setWindowsTheme(1)
        tryCompare(child("colorSwatch_5"), "colorText", "#1c1c1c", 5000)
        for (let i = 0; i < 6; ++i)
            verify(!child("colorSwatch_" + i).selected, "swatch " + i)
    }

    function test_clickColorRows_data() {
        return [
            { tag: "left default", row: "leftColorRow", prop: "leftClickColor", stored: "", selected: 0 },
            { tag: "right default", row: "rightColorRow", prop: "rightClickColor", stored: "", selected: 4 },
            { tag: "middle default", row: "middleColorRow", prop: "middleClickColor", stored: "", selected: 3 },
            { tag: "lower case selects", row: "rightColorRow", prop: "rightClickColor", stored: "#5da8f0",
              selected: 4 },
            { tag: "unknown colour selects none", row: "leftColorRow", prop: "leftClickColor", stored: "#010203",
              selected: -1 },
            { tag: "alpha form selects none", row: "middleColorRow", prop: "middleClickColor",
              stored: "#FF5EC27A", selected: -1 }
        ]
    }

    function test_clickColorRows(data) {
        const setter = "set" + data.prop.charAt(0).toUpperCase() + data.prop.slice(1)
        if (data.stored !== "")
            settingsManager[setter](data.stored)
        const row = show(3, data.row)
        for (let i = 0; i < 7; ++i) {
            const swatch = child("swatch_" + i, row)
            compare(swatch.selected, i === data.selected, "swatch " + i)
            compare(swatch.border.width, i === data.selected ? 2 : 1)
        }
    }

    function test_clickColorPick_data() {
        return [
            { tag: "identical text stores nothing", stored: "#5DA8F0", index: 4, signals: 0 },
            { tag: "lower-case stored text takes the upper-case swatch", stored: "#5da8f0", index: 4, signals: 1 },
            { tag: "another swatch", stored: "#5DA8F0", index: 6, signals: 1 }
        ]
    }

    function test_clickColorPick(data) {
        settingsManager.setRightClickColor(data.stored)
        const row = show(3, "rightColorRow")
        const spy = createTemporaryObject(spyComponent, testCase, { target: settingsManager,
                                                                    signalName: "rightClickColorChanged" })
        mouseClick(child("swatch_" + data.index, row))
        compare(spy.count, data.signals)
        compare(settingsManager.rightClickColor, row.swatches[data.index])
        verify(child("swatch_" + data.index, row).selected)
    }

    // ---- Previews, by their pixels

    // The whole scene, read through the item's own coordinates.
    function grab(item) {
        return { image: grabImage(testCase), item: item }
    }

    function channels(grabbed, x, y) {
        const at = grabbed.item.mapToItem(testCase, x, y)
        const c = grabbed.image.pixel(Math.round(at.x), Math.round(at.y))
        return [c.r * 255, c.g * 255, c.b * 255]
    }

    // The background at x, as the fixed horizontal gradient paints it.
    function background(x, width) {
        const t = x / width
        return [0x2A + (0x1A - 0x2A) * t, 0x4F + (0x2E - 0x4F) * t, 0x8A + (0x54 - 0x8A) * t]
    }

    function compareShade(actual, expected, tolerance, what) {
        for (let i = 0; i < 3; ++i)
            verify(Math.abs(actual[i] - expected[i]) <= tolerance,
                   what + ": channel " + i + " is " + actual[i] + ", expected " + expected[i])
    }

    function test_spotlightPreview_data() {
        return [
            { tag: "defaults", radius: 120, blur: 30, dark: 0.67 },
            { tag: "light mask", radius: 120, blur: 30, dark: 0.2 },
            { tag: "largest radius, no blur", radius: 400, blur: 0, dark: 0.9 },
            { tag: "smallest radius, full blur", radius: 60, blur: 80, dark: 0.5 }
        ]
    }

    function test_spotlightPreview(data) {
        settingsManager.setSpotlightRadius(data.radius)
        settingsManager.setEdgeBlur(data.blur)
        settingsManager.setDarknessOpacity(data.dark)
        const preview = show(1, "spotlightPreview")
        const w = preview.width, h = preview.height
        compare(preview.cursorX, 0.6 * w)
        compare(preview.cursorY, 0.5 * h)

        const t = (data.radius - 60) / 340
        const r = AppTheme.px(28) + t * AppTheme.px(50)
        const f = Math.max(0, Math.min(0.99, 1 - data.blur / data.radius))
        const cx = 0.6 * w, cy = 0.5 * h
        let image = null
        tryVerify(() => {
            image = grab(preview)
            const far = channels(image, 8, cy)
            const bg = background(8, w)
            return Math.abs(far[2] - bg[2] * (1 - data.dark)) <= 6
        }, 5000, "the preview paints the mask at the stored darkness")

        // Far out: the background under black at the full darkness.
        compareShade(channels(image, 8, cy), background(8, w).map(c => c * (1 - data.dark)), 6, "outside")
        // Inside the clear core, left of the arrow: the background unchanged.
        if (f > 0.3) {
            const x = cx - f * r * 0.6
            compareShade(channels(image, x, cy), background(x, w), 6, "core")
        }
        // Halfway along the ramp: the third stop, where the ramp is wide enough to sample.
        if ((1 - f) * r >= 6) {
            const mid = cx - (f + (1 - f) * 0.5) * r
            compareShade(channels(image, mid, cy), background(mid, w).map(c => c * (1 - data.dark * 0.46)), 10,
                         "ramp")
        }
        // The mock cursor's arrow is white.
        compareShade(channels(image, cx + 5, cy + 12), [255, 255, 255], 10, "arrow")
    }

    function test_spotlightPreviewFollowsPointer() {
        const preview = show(1, "spotlightPreview")
        const area = child("spotlightPreviewArea", preview)
        mouseMove(area, 30, 30)
        compare(preview.cursorX, 0.6 * preview.width)
        mousePress(area, 40, 20)
        compare(preview.cursorX, 40)
        compare(preview.cursorY, 20)
        // A drag leaving the preview holds the mock cursor on its edge.
        mouseMove(area, -200, preview.height + 200)
        compare(preview.cursorX, 0)
        compare(preview.cursorY, preview.height)
        mouseMove(area, 60, 30)
        mouseRelease(area, 60, 30)
        compare(preview.cursorX, 60)
        tryVerify(() => {
            const image = grab(preview)
            const arrow = channels(image, 65, 42)
            return arrow[0] > 240 && arrow[1] > 240 && arrow[2] > 240
        }, 5000, "the arrow is drawn where the pointer left it")

        // A new interface scale puts the cursor back at its resting place.
        settingsManager.setUiScale(1.0)
        tryCompare(preview, "cursorX", 0.6 * preview.width, 5000)
        tryCompare(preview, "cursorY", 0.5 * preview.height, 5000)
    }

    function test_spotlightPreviewRepaintsOnRadius() {
        settingsManager.setSpotlightRadius(60)
        settingsManager.setEdgeBlur(0)
        const preview = show(1, "spotlightPreview")
        const cx = preview.cursorX, cy = preview.cursorY
        const x = cx - (AppTheme.px(28) + AppTheme.px(40))
        tryVerify(() => channels(grab(preview), x, cy)[2] < background(x, preview.width)[2] * 0.5, 5000,
                  "dark beyond the small radius")
        // A change made elsewhere (the toolbar's radius control) repaints with the larger circle.
        settingsManager.setSpotlightRadius(400)
        compare(child("radiusSlider").value, 400)
        tryVerify(() => {
            const shade = channels(grab(preview), x, cy)
            return Math.abs(shade[2] - background(x, preview.width)[2]) <= 6
        }, 5000, "clear inside the large radius")
    }

    function test_clickPreview_data() {
        return [
            { tag: "defaults", left: "#F4A65A", right: "#5DA8F0", middle: "#5EC27A" },
            { tag: "changed colours", left: "#C57BE0", right: "#F05D5D", middle: "#ECEEF2" }
        ]
    }

    function test_clickPreview(data) {
        settingsManager.setLeftClickColor(data.left)
        settingsManager.setRightClickColor(data.right)
        settingsManager.setMiddleClickColor(data.middle)
        const preview = show(3, "clickPreview")
        // The right-button figure stands in the middle, the middle-button figure on the right.
        const spots = [ { ratio: 0.2, color: data.left }, { ratio: 0.5, color: data.right },
                        { ratio: 0.8, color: data.middle } ]
        tryVerify(() => {
            const image = grab(preview)
            for (const spot of spots) {
                const c = Qt.darker(spot.color, 1.0)
                const shade = channels(image, preview.width * spot.ratio, preview.height / 2)
                if (Math.abs(shade[0] - c.r * 255) > 3 || Math.abs(shade[1] - c.g * 255) > 3
                        || Math.abs(shade[2] - c.b * 255) > 3)
                    return false
            }
            return true
        }, 5000, "each figure's dot shows its button's colour")
    }

    // ---- Capture page texts

    function test_snipTexts_data() {
        return [
            { tag: "defaults", full: "", region: "", fullText: "Ctrl+Shift+S", regionText: "Ctrl+Shift+A" },
            { tag: "rebound region", full: "", region: "Ctrl+Alt+R", fullText: "Ctrl+Shift+S",
              regionText: "Ctrl+Alt+R" },
            { tag: "Win stays Win off Linux", full: "Ctrl+Win+F", region: "", fullText: "Ctrl+Win+F",
              regionText: "Ctrl+Shift+A" }
        ]
    }

    function test_snipTexts(data) {
        const full = show(5, "fullScreenSnipText")
        const region = child("regionSnipText")
        if (data.full !== "")
            settingsManager.setHotkeyForAction("captureFullScreen", data.full)
        if (data.region !== "")
            settingsManager.setHotkeyForAction("captureRegion", data.region)
        compare(full.text, data.fullText)
        compare(region.text, data.regionText)
        settingsManager.resetHotkeys()
        compare(full.text, "Ctrl+Shift+S")
        compare(region.text, "Ctrl+Shift+A")
    }

    function test_recordingRows_data() {
        return [
            { tag: "recording offered", available: true,
              subtitle: "Screenshot and recording settings. Screenshots and recordings share the same save folder.",
              saveSub: "Screenshots and recordings are saved here." },
            { tag: "recording not offered", available: false,
              subtitle: "Screenshot settings. Screen recording is planned for a later release.",
              saveSub: "Screenshots are saved here." }
        ]
    }

    function test_recordingRows(data) {
        appController.recordingAvailable = data.available
        const card = show(5, "snipCard")
        compare(child("captureSubtitle").text, data.subtitle)
        const saveRow = child("saveFolderBtn").parent.parent
        compare(saveRow.sub, data.saveSub)
        const recording = child("recordingCard")
        compare(recording.visible, data.available)
        if (data.available) {
            compare(child("recordFormatText").text, "MP4 / H.264")
        } else {
            // The snip card is the last one, and the page ends after it.
            const col = child("captureCol")
            tryCompare(col, "implicitHeight", card.y + card.height, 5000)
        }
    }

    function test_saveFolderButton() {
        const button = show(5, "saveFolderBtn")
        const text = child("saveFolderText", button)
        settingsManager.setCaptureSaveFolder("  /tmp/shots  ")
        compare(text.text, "/tmp/shots")
        mouseClick(button)
        compare(appController.folderRequests, 1)

        // A long path keeps its beginning and end.
        const longPath = "/home/presenter/" + "very-long-folder-name/".repeat(12) + "final"
        settingsManager.setCaptureSaveFolder(longPath)
        tryVerify(() => text.truncated, 5000)
        compare(text.elide, Text.ElideMiddle)

        // An empty folder leaves the button blank but clickable.
        settingsManager.setCaptureSaveFolder("")
        compare(text.text, "")
        mouseClick(button)
        compare(appController.folderRequests, 2)
    }

    function test_openInEditorIsComingSoon() {
        const pill = show(5, "soonPill")
        verify(pill.visible)
        const row = child("openEditorRow")
        compare(findChild(row, "openEditorSwitch"), null)
    }

    // Every page is a child of the stack at its sidebar entry's index and fills it.
    function test_pagesInTheStack_data() {
        return [
            { tag: "spotlight", id: "spotlight", name: "spotlightPage" },
            { tag: "drawing", id: "drawing", name: "drawingPage" },
            { tag: "effects", id: "effects", name: "clickEffectsPage" },
            { tag: "keys", id: "keys", name: "keystrokesPage" },
            { tag: "capture", id: "capture", name: "capturePage" }
        ]
    }

    function test_pagesInTheStack(data) {
        appController.settingsPageRequested(data.id)
        const page = child(data.name)
        const stack = child("pageStack")
        compare(stack.children[panel.currentPage].item, page)
        tryCompare(page, "visible", true, 5000)
        compare(page.width, stack.width)
        compare(page.height, stack.height)
    }
}
