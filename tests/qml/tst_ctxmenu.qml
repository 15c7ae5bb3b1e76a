import QtQuick
import QtTest
import QuorvelApp

TestCase {
    id: testCase
    name: "CtxMenu"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Component {
        id: sceneComponent
        Item {
            id: scene
            property alias menu: menu
            property alias below: below
            property alias first: first
            property alias disabledRow: disabledRow
            width: 600
            height: 400

            // What lies beneath the menu: it must see right presses and never the backdrop's left press.
            MouseArea {
                id: below
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                property int presses: 0
                property int lastButton: 0
                onPressed: mouse => { presses++; lastButton = mouse.button }
            }

            CtxMenu {
                id: menu
                CtxItem { id: first; label: "Undo"; shortcut: "Ctrl+Z" }
                CtxItem { id: disabledRow; label: "Redo"; shortcut: "Ctrl+Shift+Z"; disabled: true; danger: true }
            }
        }
    }

    Component {
        id: narrowComponent
        Item {
            property alias menu: menu
            width: 200
            height: 400
            CtxMenu {
                id: menu
                CtxItem { label: "Clear" }
            }
        }
    }

    // The toolbar's record menu on the toolbar's dark surface.
    Component {
        id: recordMenuComponent
        Item {
            property alias menu: menu
            width: 400
            height: 300
            Rectangle {
                anchors.fill: parent
                color: AppTheme.surface
            }
            RecordMenu {
                id: menu
                anchors.fill: parent
            }
        }
    }

    function panelOf(menu) {
        return findChild(menu, "panel")
    }

    function test_placement_data() {
        const w = AppTheme.px(220)
        // two rows plus the column's inset and the panel's padding
        const h = 2 * AppTheme.menuItemHeight + AppTheme.px(6) + AppTheme.px(12)
        return [
            { tag: "room on both sides", x: 10, y: 10, px: 10, py: 10 },
            { tag: "near the right edge opens leftwards", x: 500, y: 10, px: 500 - w, py: 10 },
            { tag: "near the bottom edge opens upwards", x: 10, y: 350, px: 10, py: 350 - h },
            { tag: "near the corner opens up and left", x: 500, y: 350, px: 500 - w, py: 350 - h },
            { tag: "ending exactly on the right edge fits", x: 600 - w, y: 10, px: 600 - w, py: 10 },
            { tag: "ending exactly on the bottom edge fits", x: 10, y: 400 - h, px: 10, py: 400 - h }
        ]
    }

    function test_placement(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.menu.popup(data.x, data.y)
        verify(scene.menu.visible)
        const panel = panelOf(scene.menu)
        compare(panel.x, data.px)
        compare(panel.y, data.py)
    }

    function test_narrowParentReachesPastLeftEdge() {
        const scene = createTemporaryObject(narrowComponent, testCase)
        scene.menu.popup(10, 10)
        compare(panelOf(scene.menu).x, 10 - AppTheme.px(220))
    }

    function test_secondPopupMovesOpenMenu() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.menu.popup(10, 10)
        const panel = panelOf(scene.menu)
        tryCompare(panel, "scale", 1.0)
        scene.menu.popup(100, 50)
        verify(scene.menu.visible)
        compare(panel.x, 100)
        compare(panel.y, 50)
        compare(panel.scale, 1.0)     // no second opening animation
        compare(scene.menu.atX, 100)
    }

    function test_leftPressOutsideClosesAndIsSwallowed() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.menu.popup(10, 10)
        mousePress(scene, 550, 350, Qt.LeftButton)
        mouseRelease(scene, 550, 350, Qt.LeftButton)
        verify(!scene.menu.visible)
        compare(scene.below.presses, 0)
        compare(scene.menu.atX, 10)   // the point is kept
    }

    function test_rightAndMiddlePressesPassThrough_data() {
        return [ { tag: "right", button: Qt.RightButton }, { tag: "middle", button: Qt.MiddleButton } ]
    }

    function test_rightAndMiddlePressesPassThrough(data) {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.menu.popup(10, 10)
        mousePress(scene, 550, 350, data.button)
        mouseRelease(scene, 550, 350, data.button)
        verify(scene.menu.visible)
        compare(scene.below.presses, 1)
        compare(scene.below.lastButton, data.button)
    }

    function test_rowsReportClicksAndLeaveTheMenuOpen() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        const triggered = createTemporaryObject(spyComponent, testCase, { target: scene.first })
        const disabledTriggered = createTemporaryObject(spyComponent, testCase, { target: scene.disabledRow })
        scene.menu.popup(10, 10)
        tryCompare(panelOf(scene.menu), "scale", 1.0)

        mouseClick(scene.first)
        compare(triggered.count, 1)
        verify(scene.menu.visible)

        // a disabled row takes no click, and its press is kept by the panel
        mouseClick(scene.disabledRow)
        compare(disabledTriggered.count, 0)
        verify(scene.menu.visible)
        compare(scene.below.presses, 0)
    }

    function test_disabledLookWinsOverDanger() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.menu.popup(10, 10)
        const label = findChild(scene.disabledRow, "label")
        const hint = findChild(scene.disabledRow, "hint")
        verify(Qt.colorEqual(label.color, "#40FFFFFF"))
        verify(Qt.colorEqual(hint.color, "#28FFFFFF"))
        mouseMove(scene.disabledRow)
        verify(Qt.colorEqual(findChild(scene.disabledRow, "hoverPlate").color, "transparent"))
        scene.disabledRow.disabled = false
        verify(Qt.colorEqual(label.color, "#FF6B6B"))
    }

    Component {
        id: rowComponent
        Item {
            width: 300
            property alias row: row
            CtxItem { id: row; label: "Save" }
        }
    }

    function test_rowLayout() {
        const holder = createTemporaryObject(rowComponent, testCase)
        const row = holder.row
        compare(row.width, 300)
        compare(row.height, AppTheme.menuItemHeight)
        compare(findChild(row, "label").x, AppTheme.px(12))
        verify(!findChild(row, "hint").visible)
        row.iconSource = "qrc:/qt/qml/QuorvelApp/src/assets/icons/none.svg"
        compare(findChild(row, "label").x, AppTheme.px(36))
        row.shortcut = "F5"
        verify(findChild(row, "hint").visible)
        // A label too long for the row elides before it reaches the hint.
        const label = findChild(row, "label")
        const hint = findChild(row, "hint")
        row.shortcut = "Ctrl+Shift+A"
        row.label = "A label far too long to share one row of a menu with its shortcut"
        verify(label.truncated)
        verify(label.x + label.contentWidth + AppTheme.px(12) <= hint.x)
        verify(row.implicitWidth > row.width)
    }

    function test_panelGrowsForItsWidestRow() {
        const scene = createTemporaryObject(sceneComponent, testCase)
        scene.menu.popup(10, 10)
        const panel = panelOf(scene.menu)
        compare(panel.width, AppTheme.px(220))
        scene.first.label = "Undo the last stroke drawn"
        verify(panel.width > AppTheme.px(220))
        verify(!findChild(scene.first, "label").truncated)
        scene.first.label = "Undo the last stroke drawn on this display, and then a good deal more"
        compare(panel.width, AppTheme.px(320))
        verify(findChild(scene.first, "label").truncated)
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "triggered" }
    }

    // The menu row tints its icon, but the record icons keep their red dot in every state of the row: dimmed with
    // a disabled row, red all the same.
    function test_recordIconsKeepTheirDot_data() {
        return [
            { tag: "rectangle recording (disabled)", row: "rectangleRecordingRow", hover: false },
            { tag: "window recording (disabled)", row: "windowRecordingRow", hover: false },
            { tag: "record display", row: "recordDisplayRow", hover: false },
            { tag: "record display, hovered", row: "recordDisplayRow", hover: true }
        ]
    }

    function test_recordIconsKeepTheirDot(data) {
        const scene = createTemporaryObject(recordMenuComponent, testCase)
        scene.menu.visible = true
        const panel = findChild(scene.menu, "recordMenuPanel")
        tryCompare(panel, "opacity", 1, 3000)
        tryCompare(panel, "scale", 1, 3000)
        const row = findChild(scene.menu, data.row)
        verify(row)
        if (data.hover) {
            mouseMove(row, row.width / 2, row.height / 2)
            tryVerify(() => row.hovered, 3000)
        }
        const icon = findChild(row, "icon")
        waitForRendering(scene)
        const image = grabImage(scene)
        const at = icon.mapToItem(scene, 0, 0)
        let red = { r: 0, g: 255, b: 255 }
        for (let y = Math.floor(at.y); y < at.y + icon.height; ++y) {
            for (let x = Math.floor(at.x); x < at.x + icon.width; ++x) {
                const c = { r: image.red(x, y), g: image.green(x, y), b: image.blue(x, y) }
                if (c.r - Math.max(c.g, c.b) > red.r - Math.max(red.g, red.b))
                    red = c
            }
        }
        const message = "reddest icon pixel " + JSON.stringify(red)
        verify(red.r > 2 * Math.max(red.g, red.b), message)
        verify(red.r - Math.max(red.g, red.b) > (row.disabled ? 25 : 120), message)
    }
}
