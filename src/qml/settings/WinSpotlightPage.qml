import QtQuick
import QtQuick.Controls
import QuorvelApp

// Spotlight page of the Windows settings panel: radius, darkness, edge blur and follow delay, three switches, and a
// preview that paints the mask around a mock cursor from the stored values.
Flickable {
    id: spotPage
    objectName: "spotlightPage"

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentHeight: spotCol.implicitHeight + 40
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: spotCol
        objectName: "spotCol"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: AppTheme.px(28)
        spacing: AppTheme.px(14)

        Text {
            text: qsTranslate("SettingsWindow", "Spotlight")
            color: AppTheme.winText
            font.pixelSize: AppTheme.fontSizeHeader
            font.bold: true
            font.family: AppTheme.fontFamily
        }
        Text {
            text: qsTranslate("SettingsWindow", "A soft circular highlight that follows your cursor.")
            color: AppTheme.winTextDim
            font.pixelSize: AppTheme.fontSizeBody
            font.family: AppTheme.fontFamily
            bottomPadding: AppTheme.px(6)
        }

        SettingsWindow.SettingCard {
            width: parent.width
            height: spotSliderCol.implicitHeight
            Column {
                id: spotSliderCol
                objectName: "spotSliderCol"
                width: parent.width
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Radius")
                    sub: qsTranslate("SettingsWindow", "Size of the spotlight circle")
                    SettingsWindow.SmSlider {
                        objectName: "radiusSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        from: 60
                        to: 400
                        suffix: " px"
                        value: settingsManager.spotlightRadius
                        onMoved: v => settingsManager.setSpotlightRadius(Math.round(v))
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Darkness")
                    sub: qsTranslate("SettingsWindow", "Opacity of the surrounding mask")
                    SettingsWindow.SmSlider {
                        objectName: "darknessSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        from: 20
                        to: 90
                        suffix: " %"
                        value: Math.round(settingsManager.darknessOpacity * 100)
                        // Sent unrounded: the store keeps the exact fraction.
                        onMoved: v => settingsManager.setDarknessOpacity(v / 100)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Edge blur")
                    sub: qsTranslate("SettingsWindow", "Feathering of the spotlight edge")
                    SettingsWindow.SmSlider {
                        objectName: "edgeBlurSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        from: 0
                        to: 80
                        suffix: " px"
                        value: settingsManager.edgeBlur
                        onMoved: v => settingsManager.setEdgeBlur(Math.round(v))
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Smoothing")
                    sub: qsTranslate("SettingsWindow", "Cursor follow delay")
                    last: true
                    SettingsWindow.SmSlider {
                        objectName: "smoothingSlider"
                        anchors.verticalCenter: parent.verticalCenter
                        from: 0
                        to: 0.5
                        decimals: 2
                        suffix: " s"
                        value: settingsManager.spotlightSmoothingSeconds
                        onMoved: v => settingsManager.setSpotlightSmoothingSeconds(Math.round(v * 100) / 100)
                    }
                }
            }
        }

        SettingsWindow.SettingCard {
            width: parent.width
            height: spotToggleCol.implicitHeight
            Column {
                id: spotToggleCol
                objectName: "spotToggleCol"
                width: parent.width
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Smooth cursor tracking")
                    sub: qsTranslate("SettingsWindow", "Spring-based interpolation")
                    SettingsWindow.SmSwitch {
                        objectName: "smoothTrackingSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.spotlightSmoothTracking
                        onToggled: value => settingsManager.setSpotlightSmoothTracking(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Hide while typing")
                    sub: qsTranslate("SettingsWindow", "Prevents flicker during navigation")
                    SettingsWindow.SmSwitch {
                        objectName: "hideWhileTypingSwitch"
                        anchors.right: parent.right
                        checked: settingsManager.hideSpotlightWhileTyping
                        onToggled: value => settingsManager.setHideSpotlightWhileTyping(value)
                    }
                }
                SettingsWindow.SettingRow {
                    label: qsTranslate("SettingsWindow", "Dim secondary displays")
                    sub: qsTranslate("SettingsWindow", "Spotlight only on the active display")
                    last: true
                    SettingsWindow.SmSwitch {
                        objectName: "activeDisplayOnlySwitch"
                        anchors.right: parent.right
                        checked: settingsManager.spotlightActiveDisplayOnly
                        onToggled: value => settingsManager.setSpotlightActiveDisplayOnly(value)
                    }
                }
            }
        }

        Text {
            text: qsTranslate("SettingsWindow", "PREVIEW")
            color: AppTheme.winTextMute
            font.pixelSize: AppTheme.px(10)
            font.weight: Font.DemiBold
            font.family: AppTheme.monoFamily
            font.letterSpacing: 1.5
        }

        // Fixed colours: the preview stands for a desktop, not for the panel's theme.
        Rectangle {
            id: spotlightPreview
            objectName: "spotlightPreview"
            width: parent.width
            height: AppTheme.px(110)
            radius: AppTheme.px(10)
            border.width: 1
            border.color: "#08FFFFFF"
            clip: true
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#2A4F8A" }
                GradientStop { position: 1.0; color: "#1A2E54" }
            }

            property real cursorX: width * 0.6
            property real cursorY: height * 0.5

            // A new size puts the mock cursor back at its resting place; only the changed axis moves.
            onWidthChanged: {
                cursorX = width * 0.6
                spotlightPreviewCanvas.requestPaint()
            }
            onHeightChanged: {
                cursorY = height * 0.5
                spotlightPreviewCanvas.requestPaint()
            }

            Canvas {
                id: spotlightPreviewCanvas
                objectName: "spotlightPreviewCanvas"
                anchors.fill: parent

                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const cx = spotlightPreview.cursorX
                    const cy = spotlightPreview.cursorY
                    const radius = settingsManager.spotlightRadius
                    const blur = settingsManager.edgeBlur
                    const dark = settingsManager.darknessOpacity
                    const t = Math.max(0, Math.min(1, (radius - 60) / (400 - 60)))
                    const r = AppTheme.px(28) + t * AppTheme.px(50)
                    // The real blur-to-radius ratio, so the preview feathers like the spotlight it stands for.
                    const f = Math.max(0, Math.min(0.99, 1 - blur / radius))

                    const grad = ctx.createRadialGradient(cx, cy, 0, cx, cy, r)
                    grad.addColorStop(0, "rgba(0,0,0,0)")
                    grad.addColorStop(f, "rgba(0,0,0,0)")
                    grad.addColorStop(f + (1 - f) * 0.5, Qt.rgba(0, 0, 0, dark * 0.46))
                    grad.addColorStop(1, Qt.rgba(0, 0, 0, dark))
                    ctx.fillStyle = grad
                    ctx.fillRect(0, 0, width, height)

                    ctx.beginPath()
                    ctx.moveTo(cx + 2, cy + 2)
                    ctx.lineTo(cx + 2, cy + 20)
                    ctx.lineTo(cx + 7, cy + 15)
                    ctx.lineTo(cx + 11, cy + 24)
                    ctx.lineTo(cx + 14, cy + 23)
                    ctx.lineTo(cx + 10, cy + 14)
                    ctx.lineTo(cx + 17, cy + 14)
                    ctx.closePath()
                    ctx.fillStyle = "#FFFFFF"
                    ctx.fill()
                    ctx.strokeStyle = "rgba(0,0,0,0.75)"
                    ctx.lineWidth = 1
                    ctx.stroke()
                }

                Connections {
                    target: settingsManager
                    function onSpotlightRadiusChanged() { spotlightPreviewCanvas.requestPaint() }
                    function onDarknessOpacityChanged() { spotlightPreviewCanvas.requestPaint() }
                    function onEdgeBlurChanged() { spotlightPreviewCanvas.requestPaint() }
                }
            }

            MouseArea {
                objectName: "spotlightPreviewArea"
                anchors.fill: parent
                cursorShape: Qt.CrossCursor
                onPressed: mouse => {
                    spotlightPreview.cursorX = mouse.x
                    spotlightPreview.cursorY = mouse.y
                    spotlightPreviewCanvas.requestPaint()
                }
                onPositionChanged: mouse => {
                    if (!pressed)
                        return
                    spotlightPreview.cursorX = Math.max(0, Math.min(spotlightPreview.width, mouse.x))
                    spotlightPreview.cursorY = Math.max(0, Math.min(spotlightPreview.height, mouse.y))
                    spotlightPreviewCanvas.requestPaint()
                }
            }
        }
    }
}
