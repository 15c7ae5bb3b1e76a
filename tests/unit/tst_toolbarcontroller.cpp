// The toolbar's capture button, record slot, their menus, the recording-saved toast and the drag ghost driven
// against the real controller and recording service (with fake screen and sink): every member the documents
// read or call exists under that name and acts, so a renamed member cannot silently read undefined.
#include "appcontroller.h"
#include "capturemanager.h"
#include "displaymanager.h"
#include "drawingmodel.h"
#include "fakerecordingbackends.h"
#include "fakewindowstyle.h"
#include "logcapture.h"
#include "overlaymanager.h"
#include "recordingmanager.h"
#include "settingsmanager.h"
#include "testsupport.h"
#include "traymanager.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

// The parts placed as the toolbar places them, in a toolbar whose labels come from the real settings store.
const char *kScene = R"(
import QtQuick
import QtQuick.Layouts
import QuorvelApp

Window {
    width: 900
    height: 360
    visible: true
    property int captureStarts: 0

    Connections {
        target: appController
        function onCaptureInProgressChanged() {
            if (appController.captureInProgress)
                captureStarts++
        }
    }

    Item {
        id: tb
        x: 20
        y: 10
        property int hotkeysRevision: settingsManager.hotkeysRevision
        function shortcutLabel(actionId) {
            hotkeysRevision
            return settingsManager.hotkeyForAction(actionId)
        }
        width: bg.width + AppTheme.px(20)
        height: bg.height + AppTheme.px(22) + AppTheme.px(142)

        Rectangle {
            id: bg
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: AppTheme.px(14)
            width: mainRow.implicitWidth + AppTheme.px(12)
            height: AppTheme.toolbarChromeHeight
            RowLayout {
                id: mainRow
                anchors.centerIn: parent
                spacing: AppTheme.px(4)
                CaptureButton { id: captureBtn; objectName: "captureBtn"; toolbar: tb; menu: captureMenu }
                RecordSlot { id: recordSlot; objectName: "recordSlot"; toolbar: tb; menu: recordMenu }
            }
        }
        CaptureMenu { id: captureMenu; objectName: "captureMenu"; anchors.fill: parent; z: 200; toolbar: tb; button: captureBtn }
        RecordMenu { id: recordMenu; objectName: "recordMenu"; anchors.fill: parent; z: 200; toolbar: tb; button: recordSlot }
        RecordingSavedToast { id: recSavedToast; objectName: "recSavedToast"; z: 300; toolbar: tb; pill: bg }
    }
})";

const char *kGhost = R"(
import QuorvelApp
ToolbarDragGhost {}
)";

struct Rig {
    Rig()
    {
        settings.setCaptureSaveFolder(dir.filePath(QStringLiteral("files")));
        fakes.screen->monitors = { { 1, QGuiApplication::primaryScreen()->geometry() } };
        fakes.screen->autoIntervalMs = 5;
        recording.setBackends(fakes.backends());
        controller = std::make_unique<AppController>(&settings, &overlay, &drawing, &capture, &tray, &displays,
                                                     &recording);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("appController"), controller.get());
        engine.rootContext()->setContextProperty(QStringLiteral("settingsManager"), &settings);
    }

    QTemporaryDir dir;
    SettingsManager settings;
    FakeWindowStyle style;
    OverlayManager overlay { style.backend() };
    DrawingModel drawing;
    CaptureManager capture { &settings };
    TrayManager tray;
    DisplayManager displays { &settings };
    RecordingManager recording { &settings };
    FakeRecordingBackends fakes;
    std::unique_ptr<AppController> controller;
    QQmlEngine engine;
};

// Warnings raised by our documents: a missing member shows up as an undefined assignment or a type error.
QStringList documentWarnings(const LogCapture &log)
{
    return log.matching(QStringLiteral("qrc:/qt/qml/QuorvelApp/"));
}

}

class TestToolbarController : public QObject
{
    Q_OBJECT

public slots:
    void openFileUrl(const QUrl &url) { m_opened << url.toLocalFile(); }

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        qRegisterMetaType<RecordingManager::State>();
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openFileUrl");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    void init()
    {
        TestSupport::clearStore();
        m_opened.clear();
        qputenv("QUORVEL_ENABLE_RECORDING", "1");
    }
    void cleanup() { qunsetenv("QUORVEL_ENABLE_RECORDING"); }

    void recordingFromTheSlotToTheSavedToast();
    void captureMenuStartsAScreenshot();
    void ghostFollowsTheMove();

private:
    QStringList m_opened;
};

namespace {

std::unique_ptr<QQuickWindow> loadScene(QQmlEngine &engine)
{
    QQmlComponent component(&engine);
    component.setData(kScene, QUrl(QStringLiteral("file:toolbarscene.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window)
        qWarning() << component.errorString();
    return window;
}

QQuickItem *item(QQuickWindow *window, const char *name)
{
    return window->findChild<QQuickItem *>(QLatin1String(name));
}

void click(QQuickWindow *window, QQuickItem *target, QPointF at = QPointF(-1, -1))
{
    if (at.x() < 0)
        at = QPointF(target->width() / 2, target->height() / 2);
    QTest::mouseClick(window, Qt::LeftButton, {}, target->mapToScene(at).toPoint());
}

}

void TestToolbarController::recordingFromTheSlotToTheSavedToast()
{
    LogCapture log;
    Rig rig;
    AppController &c = *rig.controller;
    auto window = loadScene(rig.engine);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QQuickItem *slot = item(window.get(), "recordSlot");
    QQuickItem *label = item(window.get(), "recLabel");
    QQuickItem *toast = item(window.get(), "recSavedToast");
    QVERIFY(slot && label && toast);
    QVERIFY(slot->isVisible());

    click(window.get(), slot);
    QVERIFY(item(window.get(), "recordMenu")->isVisible());
    click(window.get(), item(window.get(), "recordDisplayRow"));
    QVERIFY(!item(window.get(), "recordMenu")->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(c.recordingState(), int(RecordingManager::Recording), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(label->property("text").toString(), QStringLiteral("REC"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(item(window.get(), "elapsedLabel")->property("text").toString(), QStringLiteral("00:01"),
                              10000);

    // The body pauses and resumes; the square stops.
    QTRY_COMPARE_WITH_TIMEOUT(slot->width(), qreal(qRound(124 * rig.settings.uiScale())), 10000);
    click(window.get(), slot, QPointF(10, slot->height() / 2));
    QCOMPARE(c.recordingState(), int(RecordingManager::Paused));
    QCOMPARE(label->property("text").toString(), QStringLiteral("PAUSE"));
    click(window.get(), slot, QPointF(10, slot->height() / 2));
    QCOMPARE(c.recordingState(), int(RecordingManager::Recording));

    QSignalSpy saved(&c, &AppController::recordingSaved);
    click(window.get(), item(window.get(), "stopBtn"));
    QTRY_COMPARE_WITH_TIMEOUT(saved.count(), 1, 10000);
    QCOMPARE(c.recordingState(), int(RecordingManager::Idle));
    const QString path = saved.at(0).at(0).toString();
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(toast->property("savedPath").toString(), path);

    // "Show in folder" pauses the overlay and opens the file's folder.
    QTRY_VERIFY_WITH_TIMEOUT(toast->opacity() > 0.5, 10000);
    QVERIFY(c.overlayEnabled());
    click(window.get(), item(window.get(), "toastOpenLink"));
    QVERIFY(!c.overlayEnabled());
    QCOMPARE(m_opened, QStringList { QFileInfo(path).absolutePath() });
    QTRY_COMPARE_WITH_TIMEOUT(toast->opacity(), 0.0, 10000);

    QCOMPARE(documentWarnings(log), QStringList());
}

void TestToolbarController::captureMenuStartsAScreenshot()
{
    LogCapture log;
    Rig rig;
    AppController &c = *rig.controller;
    auto window = loadScene(rig.engine);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    click(window.get(), item(window.get(), "captureBtn"));
    QQuickItem *row = item(window.get(), "fullScreenRow");
    QCOMPARE(row->property("shortcut").toString(), rig.settings.hotkeyForAction(QStringLiteral("captureFullScreen")));
    QVERIFY(!row->property("shortcut").toString().isEmpty());
    QSignalSpy status(&c, &AppController::captureStatusChanged);
    click(window.get(), row);
    QVERIFY(!item(window.get(), "captureMenu")->isVisible());
    QCOMPARE(window->property("captureStarts").toInt(), 1);
    QVERIFY(status.wait(10000));
    QVERIFY(!c.captureInProgress());
    // The end of the capture clears the ring at once.
    QCOMPARE(item(window.get(), "captureProgressRing")->opacity(), 0.0);

    // "Rectangle snip" starts a region selection at the controller.
    click(window.get(), item(window.get(), "captureBtn"));
    click(window.get(), item(window.get(), "regionRow"));
    QVERIFY(c.regionSelecting());
    c.cancelRegionCapture();

    QCOMPARE(documentWarnings(log), QStringList());
}

void TestToolbarController::ghostFollowsTheMove()
{
    LogCapture log;
    Rig rig;
    AppController &c = *rig.controller;
    QQmlComponent component(&rig.engine);
    component.setData(kGhost, QUrl(QStringLiteral("file:ghost.qml")));
    std::unique_ptr<QQuickWindow> ghost(qobject_cast<QQuickWindow *>(component.create()));
    QVERIFY2(ghost, qPrintable(component.errorString()));
    QVERIFY(!ghost->isVisible());
    QVERIFY(ghost->flags().testFlag(Qt::WindowTransparentForInput));

    c.beginToolbarMove();
    c.updateToolbarMoveVisual(QPointF(300.4, 20.6), QSizeF(640, 80));
    QVERIFY(ghost->isVisible());
    QCOMPARE(ghost->geometry(), QRect(300, 21, 640, 80));
    c.endToolbarMove();
    QVERIFY(!ghost->isVisible());

    // Ignore the tool icons, drawn elsewhere; nothing else may warn.
    QStringList warnings = documentWarnings(log);
    warnings.removeIf([](const QString &line) { return line.contains(QLatin1String("/src/assets/icons/")); });
    QCOMPARE(warnings, QStringList());
}

QTEST_MAIN(TestToolbarController)

#include "tst_toolbarcontroller.moc"
