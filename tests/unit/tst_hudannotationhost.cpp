// The heads-up window as host of the magnifier lens and the region selection layer: the lens shows only where the
// interface platform is Windows (QUORVEL_UI_PLATFORM overrides it), and the layer's outcome reaches the controller.
#include "settingsmanager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "testsupport.h"

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

// Just what the heads-up window and its lens read of the controller and the display model.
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
        property var committedRegion: null
        property int cancels: 0
        signal regionCaptureRequested()
        function commitRegionCapture(x, y, w, h) { committedRegion = [x, y, w, h] }
        function cancelRegionCapture() { cancels++ }
        function toggleOverlay() {}
    }
    property QtObject displayManager: QtObject {
        property string controlDisplayId: "LEFT"
        property var displays: []
        function displayIdForScreen(name) { return "LEFT" }
        function isDisplayEnabled(id) { return true }
    }
})";

struct Host {
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<SettingsManager> settings;
    std::unique_ptr<QObject> standIns;
    std::unique_ptr<QQuickWindow> window;
    QObject *controller = nullptr;

    QQuickItem *child(const char *name) const { return window->findChild<QQuickItem *>(name); }
};

std::unique_ptr<Host> makeHost(const QByteArray &platform)
{
    qputenv("QUORVEL_UI_PLATFORM", platform);
    auto host = std::make_unique<Host>();
    host->engine = std::make_unique<QQmlEngine>();
    host->engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    host->settings = std::make_unique<SettingsManager>();
    QQmlComponent standIns(host->engine.get());
    standIns.setData(kStandIns, QUrl());
    host->standIns.reset(standIns.create());
    if (!host->standIns)
        return nullptr;
    host->controller = host->standIns->property("appController").value<QObject *>();
    QQmlContext *context = host->engine->rootContext();
    context->setContextProperty(QStringLiteral("settingsManager"), host->settings.get());
    context->setContextProperty(QStringLiteral("appController"), host->controller);
    context->setContextProperty(QStringLiteral("displayManager"),
                                host->standIns->property("displayManager").value<QObject *>());
    QQmlComponent component(host->engine.get(),
                            QUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/overlay/HudWindow.qml")));
    host->window.reset(qobject_cast<QQuickWindow *>(component.create()));
    if (!host->window)
        qWarning() << component.errorString();
    return host->window ? std::move(host) : nullptr;
}

}

class TestHudAnnotationHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        TestSupport::clearStore();
    }

    void init() { TestSupport::clearStore(); }

    void lensFollowsPlatformAndState_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<bool>("shownWhenEnabled");
        QTest::newRow("windows") << QByteArray("windows") << true;
        QTest::newRow("linux") << QByteArray("linux") << false;
        QTest::newRow("macos") << QByteArray("macos") << false;
    }

    void lensFollowsPlatformAndState()
    {
        QFETCH(QByteArray, platform);
        QFETCH(bool, shownWhenEnabled);
        auto host = makeHost(platform);
        QVERIFY(host);
        QQuickItem *lens = host->child("magnifierLens");
        QVERIFY(lens);
        QCOMPARE(lens->property("active").toBool(), false);
        host->controller->setProperty("magnifierEnabled", true);
        QCOMPARE(lens->property("active").toBool(), shownWhenEnabled);
        host->settings->setMagnifierZoomFactor(3.0);
        QCOMPARE(lens->property("zoomFactor").toDouble(), 3.0);
        // No lens while a region is selected or a capture is taken.
        host->controller->setProperty("regionSelecting", true);
        QCOMPARE(lens->property("active").toBool(), false);
        host->controller->setProperty("regionSelecting", false);
        host->controller->setProperty("captureInProgress", true);
        QCOMPARE(lens->property("active").toBool(), false);
    }

    void lensWritesZoomBack()
    {
        auto host = makeHost("windows");
        QVERIFY(host);
        QQuickItem *lens = host->child("magnifierLens");
        QVERIFY(QMetaObject::invokeMethod(lens, "stepZoom", Q_ARG(QVariant, 120)));
        QCOMPARE(host->settings->magnifierZoomFactor(), 2.25);
    }

    void regionSelectionReachesTheController()
    {
        auto host = makeHost("linux");
        QVERIFY(host);
        QQuickItem *region = host->child("regionOverlay");
        QVERIFY(region);
        QVERIFY(!region->isVisible());
        QMetaObject::invokeMethod(host->controller, "regionCaptureRequested");
        QVERIFY(region->isVisible());
        QVERIFY(region->hasFocus());
        QMetaObject::invokeMethod(region, "committed", Q_ARG(double, 10.5), Q_ARG(double, 20), Q_ARG(double, 300),
                                  Q_ARG(double, 200.25));
        QVERIFY(!region->isVisible());
        QCOMPARE(host->controller->property("committedRegion").toList(), QVariantList({ 10.5, 20.0, 300.0, 200.25 }));
        QMetaObject::invokeMethod(host->controller, "regionCaptureRequested");
        QMetaObject::invokeMethod(region, "cancelled");
        QVERIFY(!region->isVisible());
        QCOMPARE(host->controller->property("cancels").toInt(), 1);
    }
};

QTEST_MAIN(TestHudAnnotationHost)
#include "tst_hudannotationhost.moc"
