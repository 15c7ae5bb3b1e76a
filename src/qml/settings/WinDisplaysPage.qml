import QtQuick
import QtQuick.Controls
import QuorvelApp

// Displays page of the Windows settings panel: a scaled map of the connected displays (a click on an enabled one
// makes it the control display), the list of displays with their switches and "Set Main Control", the two
// multi-display switches and the reset of the display selection. The page decides nothing: what may be switched or
// chosen is the display model's rule, and every change comes back through its new records.
Flickable {
    id: dispPage
    objectName: "displaysPage"

    readonly property var displayList: typeof displayManager !== "undefined" && displayManager
                                       && displayManager.displays ? displayManager.displays : []

    // ---- Arrangement geometry, kept in plain functions so the maths can be checked on its own.

    // The rectangle holding every display, enabled or not; the full-HD fallback for an empty list.
    function arrangementBounds(list) {
        if (!list || list.length === 0)
            return { x: 0, y: 0, w: 1920, h: 1080 }
        const first = list[0].geometry
        let left = first.x
        let top = first.y
        let right = first.x + first.width
        let bottom = first.y + first.height
        for (let i = 1; i < list.length; ++i) {
            const g = list[i].geometry
            left = Math.min(left, g.x)
            top = Math.min(top, g.y)
            right = Math.max(right, g.x + g.width)
            bottom = Math.max(bottom, g.y + g.height)
        }
        return { x: left, y: top, w: right - left, h: bottom - top }
    }

    // Area pixels per desktop pixel, leaving 8 unscaled pixels on each side of the limiting axis.
    function arrangementScale(bounds, areaWidth, areaHeight) {
        if (bounds.w > 0 && bounds.h > 0)
            return Math.min((areaWidth - 16) / bounds.w, (areaHeight - 16) / bounds.h)
        return 1
    }

    // A display's box in the area; a box too small to see or hit grows right and down to 8 pixels.
    function arrangementBox(geometry, bounds, scale, offX, offY) {
        return {
            x: offX + (geometry.x - bounds.x) * scale,
            y: offY + (geometry.y - bounds.y) * scale,
            width: Math.max(8, geometry.width * scale),
            height: Math.max(8, geometry.height * scale)
        }
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentHeight: dispCol.implicitHeight + 40
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: dispCol
        objectName: "dispCol"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: AppTheme.px(28)
        spacing: AppTheme.px(14)

        Text {
            text: qsTranslate("SettingsWindow", "Displays")
            color: AppTheme.winText
            font.pixelSize: AppTheme.fontSizeHeader
            font.bold: true
            font.family: AppTheme.fontFamily
        }
        Text {
            width: parent.width
            text: qsTranslate("SettingsWindow", "Choose which monitors get the overlay and which enabled monitor controls Quorvel.")
            color: AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeBody
            font.family: AppTheme.fontFamily
            wrapMode: Text.WordWrap
            bottomPadding: AppTheme.px(6)
        }

        // ---- Arrangement

        SettingsWindow.SettingCard {
            objectName: "arrangeCard"
            width: parent.width
            height: arrangeInner.implicitHeight + AppTheme.px(36)

            Column {
                id: arrangeInner
                objectName: "arrangeInner"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: AppTheme.px(18)
                topPadding: AppTheme.px(4)
                spacing: AppTheme.px(12)

                Text {
                    text: qsTranslate("SettingsWindow", "ARRANGEMENT")
                    color: AppTheme.winTextDim
                    font.pixelSize: AppTheme.px(10)
                    font.letterSpacing: 1.2
                    font.bold: true
                    font.family: AppTheme.monoFamily
                }

                Item {
                    id: arrangePrev
                    objectName: "arrangePrev"
                    width: parent.width
                    height: AppTheme.px(108)

                    readonly property var allDisplays: dispPage.displayList
                    readonly property var vBounds: dispPage.arrangementBounds(allDisplays)
                    readonly property real vScale: dispPage.arrangementScale(vBounds, width, height)
                    readonly property real vOffX: (width - vBounds.w * vScale) / 2
                    readonly property real vOffY: (height - vBounds.h * vScale) / 2

                    Repeater {
                        model: arrangePrev.allDisplays
                        delegate: Item {
                            id: dispBox
                            required property var modelData
                            required property int index
                            readonly property var box: dispPage.arrangementBox(modelData.geometry, arrangePrev.vBounds,
                                                                               arrangePrev.vScale, arrangePrev.vOffX,
                                                                               arrangePrev.vOffY)
                            objectName: "dispBox_" + (index + 1)
                            x: box.x
                            y: box.y
                            width: box.width
                            height: box.height

                            Rectangle {
                                objectName: "boxFill"
                                anchors.fill: parent
                                radius: AppTheme.px(4)
                                color: dispBox.modelData.enabled ? AppTheme.accent : AppTheme.winTrack
                                opacity: dispBox.modelData.enabled ? 1.0 : 0.35
                                border.width: dispBox.modelData.isControl || dispBox.modelData.isPrimary ? 2 : 0
                                border.color: dispBox.modelData.isControl ? "#F4C95D" : AppTheme.winText
                            }

                            Text {
                                objectName: "boxNumber"
                                anchors.centerIn: parent
                                text: String(dispBox.index + 1)
                                color: dispBox.modelData.enabled ? "#1A1208" : AppTheme.winTextDim
                                font.pixelSize: AppTheme.px(10)
                                font.bold: true
                                font.family: AppTheme.monoFamily
                            }

                            Rectangle {
                                objectName: "primaryBadge"
                                visible: dispBox.modelData.isPrimary === true && dispBox.width > 32
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: -AppTheme.px(10)
                                width: primaryBadgeText.implicitWidth + AppTheme.px(8)
                                height: AppTheme.px(14)
                                radius: AppTheme.px(3)
                                color: AppTheme.winText
                                Text {
                                    id: primaryBadgeText
                                    anchors.centerIn: parent
                                    text: qsTranslate("SettingsWindow", "primary")
                                    color: AppTheme.bg
                                    font.pixelSize: AppTheme.px(8)
                                    font.bold: true
                                    font.family: AppTheme.monoFamily
                                }
                            }

                            Rectangle {
                                objectName: "controlBadge"
                                visible: dispBox.modelData.isControl === true && dispBox.width > 42
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: parent.height + AppTheme.px(4)
                                width: controlBadgeText.implicitWidth + AppTheme.px(10)
                                height: AppTheme.px(16)
                                radius: AppTheme.px(4)
                                color: "#22F4C95D"
                                border.width: 1
                                border.color: "#55F4C95D"
                                Text {
                                    id: controlBadgeText
                                    anchors.centerIn: parent
                                    text: qsTranslate("SettingsWindow", "Main Control")
                                    color: "#F4C95D"
                                    font.pixelSize: AppTheme.px(8)
                                    font.bold: true
                                    font.family: AppTheme.monoFamily
                                }
                            }

                            MouseArea {
                                objectName: "boxMA"
                                anchors.fill: parent
                                enabled: dispBox.modelData.enabled === true
                                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: displayManager.setControlDisplay(dispBox.modelData.id)
                            }
                        }
                    }
                }
            }
        }

        // ---- Display list

        SettingsWindow.SettingCard {
            objectName: "dispListCard"
            width: parent.width
            height: dispListCol.implicitHeight

            Column {
                id: dispListCol
                objectName: "dispListCol"
                width: parent.width

                Repeater {
                    model: dispPage.displayList
                    delegate: Item {
                        id: dispRow
                        required property var modelData
                        required property int index
                        readonly property bool isEnabled: modelData.enabled === true
                        readonly property bool isControl: modelData.isControl === true
                        objectName: "dispRow_" + (index + 1)
                        width: parent ? parent.width : 0
                        height: AppTheme.px(64)

                        Rectangle {
                            objectName: "rowDivider"
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: AppTheme.winLine
                            visible: dispRow.index < dispPage.displayList.length - 1
                        }

                        Rectangle {
                            id: dispIdxBadge
                            objectName: "dispIdxBadge"
                            x: AppTheme.px(18)
                            anchors.verticalCenter: parent.verticalCenter
                            width: AppTheme.px(30)
                            height: AppTheme.px(22)
                            radius: AppTheme.px(4)
                            color: dispRow.isEnabled ? AppTheme.accent : AppTheme.winTrack
                            Text {
                                objectName: "dispIdxText"
                                anchors.centerIn: parent
                                text: String(dispRow.index + 1)
                                color: dispRow.isEnabled ? "#1A1208" : AppTheme.winTextDim
                                font.pixelSize: AppTheme.fontSizeCaption
                                font.bold: true
                                font.family: AppTheme.monoFamily
                            }
                        }

                        Column {
                            objectName: "dispText"
                            anchors.left: dispIdxBadge.right
                            anchors.leftMargin: AppTheme.px(12)
                            anchors.right: dispControlAction.left
                            anchors.rightMargin: AppTheme.px(12)
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: AppTheme.px(2)

                            Row {
                                spacing: AppTheme.px(6)
                                Text {
                                    id: dispNameText
                                    objectName: "dispName"
                                    text: dispRow.modelData.displayName || ""
                                    color: AppTheme.winText
                                    font.pixelSize: AppTheme.fontSizeBody
                                    font.family: AppTheme.fontFamily
                                }
                                Rectangle {
                                    objectName: "primaryPill"
                                    visible: dispRow.modelData.isPrimary === true
                                    anchors.verticalCenter: dispNameText.verticalCenter
                                    width: primaryPillText.implicitWidth + AppTheme.px(8)
                                    height: AppTheme.px(16)
                                    radius: AppTheme.px(3)
                                    color: AppTheme.accentSoft
                                    Text {
                                        id: primaryPillText
                                        anchors.centerIn: parent
                                        text: qsTranslate("SettingsWindow", "Primary")
                                        color: AppTheme.accent
                                        font.pixelSize: AppTheme.px(10)
                                        font.bold: true
                                        font.family: AppTheme.monoFamily
                                    }
                                }
                            }
                            Text {
                                objectName: "dispDetails"
                                text: (dispRow.modelData.resolution || "") + " · " + (dispRow.modelData.scalePercent || "")
                                color: AppTheme.winTextDim
                                font.pixelSize: AppTheme.fontSizeCaption
                                font.family: AppTheme.monoFamily
                            }
                        }

                        Rectangle {
                            id: dispControlAction
                            objectName: "dispControlAction"
                            readonly property bool actionable: dispRow.isEnabled && !dispRow.isControl
                            anchors.right: dispRowSwitch.left
                            anchors.rightMargin: AppTheme.px(14)
                            anchors.verticalCenter: parent.verticalCenter
                            width: AppTheme.px(128)
                            height: AppTheme.px(24)
                            radius: AppTheme.px(6)
                            color: dispRow.isControl ? "#22F4C95D"
                                                     : actionable && dispActionMA.containsMouse ? AppTheme.winItemBg
                                                                                                : "transparent"
                            border.width: dispRow.isControl ? 1 : 0
                            border.color: "#55F4C95D"

                            Text {
                                objectName: "dispActionText"
                                anchors.centerIn: parent
                                text: dispRow.isControl ? qsTranslate("SettingsWindow", "Main Control")
                                                        : dispRow.isEnabled ? qsTranslate("SettingsWindow", "Set Main Control")
                                                                            : qsTranslate("SettingsWindow", "Enable first")
                                color: dispRow.isControl ? "#F4C95D"
                                                         : dispRow.isEnabled ? AppTheme.winTextDim : AppTheme.winTextMute
                                font.pixelSize: AppTheme.px(10)
                                font.bold: dispRow.isControl
                                font.family: AppTheme.monoFamily
                            }

                            MouseArea {
                                id: dispActionMA
                                objectName: "dispActionMA"
                                anchors.fill: parent
                                hoverEnabled: true
                                enabled: dispControlAction.actionable
                                cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: displayManager.setControlDisplay(dispRow.modelData.id)
                            }
                        }

                        // A disabled display can always be switched on; an enabled one only while another stays on.
                        SettingsWindow.SmSwitch {
                            id: dispRowSwitch
                            objectName: "dispRowSwitch"
                            anchors.right: parent.right
                            anchors.rightMargin: AppTheme.px(18)
                            anchors.verticalCenter: parent.verticalCenter
                            checked: dispRow.isEnabled
                            enabled: !dispRow.isEnabled || dispRow.modelData.canDisable === true
                            opacity: enabled ? 1.0 : 0.45
                            onToggled: value => displayManager.setDisplayEnabled(dispRow.modelData.id, value)
                        }
                    }
                }
            }
        }

        // ---- Behaviour

        SettingsWindow.SettingCard {
            objectName: "dispBehavCard"
            width: parent.width
            height: dispBehavCol.implicitHeight

            Column {
                id: dispBehavCol
                objectName: "dispBehavCol"
                width: parent.width

                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Spotlight on active display only")
                    sub: qsTranslate("SettingsWindow", "Only the display containing the cursor receives the dark mask.")
                    SettingsWindow.SmSwitch {
                        objectName: "activeDisplayOnlySwitch"
                        anchors.right: parent.right
                        checked: settingsManager.spotlightActiveDisplayOnly
                        onToggled: value => settingsManager.setSpotlightActiveDisplayOnly(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Mirror annotations across displays")
                    sub: qsTranslate("SettingsWindow", "Strokes drawn on one display appear on all enabled displays.")
                    last: true
                    SettingsWindow.SmSwitch {
                        objectName: "mirrorAnnotationsSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.mirrorAnnotationsAcrossDisplays
                        onToggled: value => settingsManager.setMirrorAnnotationsAcrossDisplays(value)
                    }
                }
            }
        }

        // ---- Reset

        Rectangle {
            objectName: "resetDisplayBtn"
            width: resetDisplayText.implicitWidth + 28
            height: AppTheme.px(34)
            radius: AppTheme.cornerSmall
            color: resetDisplayMA.containsMouse ? AppTheme.winItemBg : "transparent"
            border.width: 1
            border.color: "#16FFFFFF"

            Text {
                id: resetDisplayText
                objectName: "resetDisplayText"
                anchors.centerIn: parent
                text: qsTranslate("SettingsWindow", "Reset display defaults")
                color: AppTheme.winTextDim
                font.pixelSize: AppTheme.fontSizeCaption
                font.family: AppTheme.fontFamily
            }

            MouseArea {
                id: resetDisplayMA
                objectName: "resetDisplayMA"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: displayManager.resetDisplayDefaults()
            }
        }
    }
}
