#include "hudhost.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>

namespace {

const char *kStandIns = R"(
import QtQuick
QtObject {
    property QtObject appController: QtObject {
        property bool magnifierEnabled: false
        property bool captureInProgress: false
        property bool regionSelecting: false
        property bool settingsVisible: false
        property bool overlayEnabled: true
        property bool toolbarDragging: false
        property bool toolbarMoving: false
        property bool toolbarVisible: true
        property bool toolbarDragTargetEnabled: true
        property string toolbarDragTargetDisplayId: ""
        property string currentTool: "cursor"
        property point mousePosition: Qt.point(300, 200)
        property rect toolbarRect: Qt.rect(0, 0, 0, 0)
        property rect helpButtonRect: Qt.rect(0, 0, 0, 0)
        property rect shortcutCardRect: Qt.rect(0, 0, 0, 0)
        property rect toastRect: Qt.rect(0, 0, 0, 0)
        property rect modalRect: Qt.rect(0, 0, 0, 0)
        property rect statusBarRect: Qt.rect(0, 0, 0, 0)
        property rect controlsRevealRect: Qt.rect(0, 0, 0, 0)
        property var committedRegion: null
        property int cancels: 0
        property var modalReports: []
        property var quitAnswers: []
        signal regionCaptureRequested()
        signal quitRequested()
        signal mouseClicked(point pos, int buttons)
        function setModalActive(active) { modalReports = modalReports.concat([active]) }
        function confirmAndQuit(dontAskAgain) { quitAnswers = quitAnswers.concat([dontAskAgain]) }
        function commitRegionCapture(x, y, w, h) { committedRegion = [x, y, w, h] }
        function cancelRegionCapture() { cancels++ }
        function toggleOverlay() {}
        function cursorPos() { return mousePosition }
    }
    property QtObject displayManager: QtObject {
        property string controlDisplayId: "LEFT"
        property var displays: []
        function displayIdForScreen(name) { return "LEFT" }
        function isDisplayEnabled(id) { return true }
    }
})";

}

bool buildHudHost(HudHost &host, const QByteArray &platform)
{
    qputenv("QUORVEL_UI_PLATFORM", platform);
    host.engine = std::make_unique<QQmlEngine>();
    host.engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    host.settings = std::make_unique<SettingsManager>();
    QQmlComponent standIns(host.engine.get());
    standIns.setData(kStandIns, QUrl());
    host.standIns.reset(standIns.create());
    if (!host.standIns)
        return false;
    host.controller = host.standIns->property("appController").value<QObject *>();
    QQmlContext *context = host.engine->rootContext();
    context->setContextProperty(QStringLiteral("settingsManager"), host.settings.get());
    context->setContextProperty(QStringLiteral("appController"), host.controller);
    context->setContextProperty(QStringLiteral("displayManager"),
                                host.standIns->property("displayManager").value<QObject *>());
    QQmlComponent component(host.engine.get(),
                            QUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/overlay/HudWindow.qml")));
    host.window.reset(qobject_cast<QQuickWindow *>(component.create()));
    if (!host.window)
        qWarning() << component.errorString();
    return bool(host.window);
}
