// Every text of the heads-up window fits the place it is laid out in, in every language and at two interface
// scales: the cards, the quit dialog, the toolbar with its menus, tooltips and toasts, and every page of the
// settings panel of the interface platform this run is started with (QUORVEL_UI_PLATFORM, one ctest entry each).
//
// The check walks the item tree, so a text added later is covered without naming it here. A shown text fails when
// its painted text runs out of its own box (a set width or height that it neither elides nor wraps into), out of
// a painted box it lies in (a filled or bordered rectangle, a clipping item), out of the window, or into a text
// beside it under the same parent.
//
// With QUORVEL_TEXTFIT_GRABS set to a folder, every checked scene is also saved there as a PNG.

#include "settingsmanager.h"
#include "testsupport.h"
#include "translation.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTranslator>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>

#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

// Stand-ins for the application objects the heads-up window reads besides the settings store. Their values are
// the ones that show the most text: recording available, two displays, a permission missing on macOS.
const char *kStandIns = R"(
import QtQuick
QtObject {
    property QtObject appController: QtObject {
        property bool magnifierEnabled: false
        property bool captureInProgress: false
        property bool regionSelecting: false
        property bool settingsVisible: false
        property bool overlayEnabled: true
        property bool recordingAvailable: true
        property int recordingState: 0
        property int recordingElapsed: 0
        property bool toolbarDragging: false
        property bool toolbarMoving: false
        property bool toolbarVisible: true
        property bool toolbarDragTargetEnabled: true
        property string toolbarDragTargetDisplayId: ""
        property rect toolbarMoveVisualRect: Qt.rect(0, 0, 0, 0)
        property string currentTool: "cursor"
        property string currentPenColor: "#F4C24A"
        property string activeDisplayId: "LEFT"
        property string captureStatus: "Capture saved"
        property string captureLastPath: "/home/presenter/Pictures/Quorvel/Quorvel-20260115-093012.png"
        property string lastKeystroke: ""
        property bool spotlightHiddenForTyping: false
        property point mousePosition: Qt.point(300, 200)
        property rect toolbarRect: Qt.rect(0, 0, 0, 0)
        property rect helpButtonRect: Qt.rect(0, 0, 0, 0)
        property rect shortcutCardRect: Qt.rect(0, 0, 0, 0)
        property rect toastRect: Qt.rect(0, 0, 0, 0)
        property rect modalRect: Qt.rect(0, 0, 0, 0)
        property rect statusBarRect: Qt.rect(0, 0, 0, 0)
        property rect controlsRevealRect: Qt.rect(0, 0, 0, 0)
        readonly property string linuxSessionType: "x11"
        readonly property string linuxWindowingBackend: "xcb"
        readonly property bool linuxUsesX11Backend: true
        readonly property bool linuxHotkeysAvailable: true
        readonly property bool linuxClickThroughAvailable: true
        readonly property bool linuxInputVisualizationAvailable: true
        readonly property bool linuxPortalRequired: false
        readonly property string linuxCapabilitySummary: "X11 session: global hotkeys, click-through and input display available."
        signal regionCaptureRequested()
        signal recordingSaved(string path)
        signal quitRequested()
        signal settingsPageRequested(string pageId)
        signal mouseClicked(point pos, int buttons)
        function setModalActive(active) {}
        function confirmAndQuit(dontAskAgain) {}
        function commitRegionCapture(x, y, w, h) {}
        function cancelRegionCapture() {}
        function refreshClickThroughState() {}
        function toggleOverlay() {}
        function setOverlayEnabled(on) {}
        function setTool(tool) {}
        function setCurrentPenColor(color) {}
        function showSettings() { settingsVisible = true }
        function hideSettings() { settingsVisible = false }
        function cursorPos() { return mousePosition }
        function clearDrawing() {}
        function chooseSaveFolder() {}
        function openColorDialog() {}
        function revealInFolder(path) {}
        function startRecording() {}
        function stopRecording() {}
        function pauseResumeRecording() {}
        function toggleMagnifier() {}
        function setMagnifierEnabled(on) {}
        function captureRegion() {}
        function captureFullScreen() {}
        function requestQuit() {}
        function beginToolbarMove() {}
        function updateToolbarDrag() {}
        function endToolbarMove() {}
        function reportKeystroke() {}
    }
    property QtObject displayManager: QtObject {
        property string controlDisplayId: "LEFT"
        property var displays: [
            { id: "LEFT", displayName: "DELL U2720Q", geometry: Qt.rect(0, 0, 1920, 1080), enabled: true,
              isPrimary: true, isControl: true, canDisable: false, resolution: "3840 × 2160", scalePercent: 200 },
            { id: "RIGHT", displayName: "LG HDR 4K Ultra Wide", geometry: Qt.rect(1920, 0, 2560, 1080),
              enabled: true, isPrimary: false, isControl: false, canDisable: true, resolution: "2560 × 1080",
              scalePercent: 100 }
        ]
        function displayIdForScreen(name) { return "LEFT" }
        function isDisplayEnabled(id) { return true }
        function setControlDisplay(id) {}
        function setDisplayEnabled(id, on) {}
        function resetDisplayDefaults() {}
    }
    property QtObject drawingModel: QtObject {
        property bool canUndo: true
        property bool canRedo: false
        function undoLastStroke() {}
        function redoLastStroke() {}
        function clear() {}
    }
    property QtObject hotkeyManager: QtObject {
        property int hotkeyConflictRevision: 0
        function hotkeyHasConflict(action) { return false }
        function setHotkeysSuspended(on) {}
    }
    property QtObject winAcrylic: QtObject {
        function applyDarkTitleBar(window, dark) { return false }
    }
    property QtObject macPermissions: QtObject {
        property bool accessibilityGranted: false
        property bool inputMonitoringGranted: false
        property bool screenRecordingGranted: true
        readonly property bool allRequiredGranted: false
        function refresh() {}
        function requestAccessibility() {}
        function requestInputMonitoring() {}
        function requestScreenRecording() {}
        function openAccessibilitySettings() {}
        function openInputMonitoringSettings() {}
        function openScreenRecordingSettings() {}
    }
})";

const char *const kLanguages[] = { "en", "de", "es", "fr", "ja", "ko", "pt-BR", "ru", "vi", "zh-CN" };

// Sub-pixel placement and antialiasing: a text may touch its box by this much.
constexpr qreal kTolerance = 1.0;

bool isText(const QQuickItem *item)
{
    return item->inherits("QQuickText");
}

QString textOf(const QQuickItem *item)
{
    QString text = item->property("text").toString().simplified();
    if (text.size() > 48)
        text = text.left(47) + QChar(0x2026);
    return text;
}

// The item's place, by the object names of it and its ancestors (types where they have none).
QString pathOf(const QQuickItem *item)
{
    QStringList parts;
    for (const QQuickItem *it = item; it && it->parentItem(); it = it->parentItem()) {
        if (!it->objectName().isEmpty())
            parts.prepend(it->objectName());
        if (parts.size() >= 4)
            break;
    }
    if (parts.isEmpty() || parts.constLast() != item->objectName())
        parts.append(QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0));
    return parts.join(QLatin1Char('/'));
}

QString rectText(const QRectF &r)
{
    return QStringLiteral("(%1,%2 %3×%4)")
        .arg(qRound(r.x()))
        .arg(qRound(r.y()))
        .arg(qRound(r.width()))
        .arg(qRound(r.height()));
}

// A rectangle that the user sees as a box: filled or bordered, and not empty.
bool paintsBox(const QQuickItem *item)
{
    if (!item->inherits("QQuickRectangle") || item->width() < 1 || item->height() < 1)
        return false;
    if (item->property("color").value<QColor>().alpha() > 0)
        return true;
    const QObject *border = item->property("border").value<QObject *>();
    return border && border->property("width").toReal() > 0 && border->property("color").value<QColor>().alpha() > 0;
}

bool scrollsHorizontally(const QQuickItem *flickable)
{
    return flickable->property("contentWidth").toReal() > flickable->width() + kTolerance;
}

bool outside(const QRectF &inner, const QRectF &outer, bool horizontalOnly = false)
{
    if (inner.left() < outer.left() - kTolerance || inner.right() > outer.right() + kTolerance)
        return true;
    return !horizontalOnly && (inner.top() < outer.top() - kTolerance || inner.bottom() > outer.bottom() + kTolerance);
}

class FitCheck
{
public:
    explicit FitCheck(QQuickWindow *window)
        : m_window(window)
    {
    }

    // Checks every shown text under `root`.
    void checkTree(QQuickItem *root)
    {
        QList<QQuickItem *> texts;
        collect(root, texts);
        for (QQuickItem *text : texts)
            checkText(text);
        checkSiblings(texts);
        m_texts += texts;
    }

    // Whether every checked text is fully opaque, its ancestors' opacity included.
    bool allOpaque() const
    {
        for (const QQuickItem *text : m_texts) {
            for (const QQuickItem *it = text; it; it = it->parentItem()) {
                if (it->opacity() < 1.0)
                    return false;
            }
        }
        return true;
    }

    QStringList faults;
    // Texts shortened with an ellipsis: allowed, and listed so a translation that needs it can be shortened.
    QStringList elided;

private:
    void collect(QQuickItem *item, QList<QQuickItem *> &texts)
    {
        if (!item->isVisible())
            return;
        if (isText(item) && !item->property("text").toString().trimmed().isEmpty())
            texts.append(item);
        const QList<QQuickItem *> children = item->childItems();
        for (QQuickItem *child : children)
            collect(child, texts);
    }

    QRectF painted(QQuickItem *text) const { return text->mapRectToScene(text->boundingRect()); }

    void fault(QQuickItem *text, const QString &what)
    {
        faults.append(QStringLiteral("%1 \"%2\": %3").arg(pathOf(text), textOf(text), what));
    }

    void checkText(QQuickItem *text)
    {
        const QRectF own = text->boundingRect();
        if (own.isEmpty())
            return;
        if (text->property("truncated").toBool())
            elided.append(QStringLiteral("%1 \"%2\"").arg(pathOf(text), text->property("text").toString()));
        // Its own box: a set width or height the text neither elides nor wraps into.
        if (outside(own, QRectF(0, 0, text->width(), text->height())))
            fault(text,
                  QStringLiteral("painted %1 exceeds its own box %2 (elide %3, wrap %4)")
                      .arg(rectText(own), rectText(QRectF(0, 0, text->width(), text->height())))
                      .arg(text->property("elide").toInt())
                      .arg(text->property("wrapMode").toInt()));

        const QRectF scene = painted(text);
        // Every box the text lies in and every item that clips it. A list that scrolls may cut its rows at the top
        // and bottom, never at the sides.
        bool scrolled = false;
        for (QQuickItem *ancestor = text->parentItem(); ancestor && ancestor->parentItem();
             ancestor = ancestor->parentItem()) {
            const bool flickable = ancestor->inherits("QQuickFlickable");
            if (flickable && scrollsHorizontally(ancestor))
                continue;
            // Beyond a vertical list, the text's own place may lie above or below what the list shows.
            scrolled = scrolled || flickable;
            if (!(ancestor->clip() || flickable || paintsBox(ancestor)))
                continue;
            const QRectF box = ancestor->mapRectToScene(QRectF(0, 0, ancestor->width(), ancestor->height()));
            if (outside(scene, box, scrolled)) {
                fault(text,
                      QStringLiteral("painted %1 runs out of %2 %3")
                          .arg(rectText(scene), pathOf(ancestor), rectText(box)));
                return;
            }
        }
        const QRectF windowRect(0, 0, m_window->width(), m_window->height());
        if (outside(scene, windowRect, scrolled))
            fault(text, QStringLiteral("painted %1 runs out of the window").arg(rectText(scene)));
    }

    void checkSiblings(const QList<QQuickItem *> &texts)
    {
        for (int i = 0; i < texts.size(); ++i) {
            for (int j = i + 1; j < texts.size(); ++j) {
                if (texts[i]->parentItem() != texts[j]->parentItem())
                    continue;
                const QRectF overlap = painted(texts[i]).intersected(painted(texts[j]));
                if (overlap.width() > kTolerance && overlap.height() > kTolerance)
                    fault(
                        texts[i],
                        QStringLiteral("overlaps \"%1\" by %2 px").arg(textOf(texts[j])).arg(qRound(overlap.width())));
            }
        }
    }

    QQuickWindow *m_window;
    QList<QQuickItem *> m_texts;
};

QObject *attachedToolTip(QQuickItem *item)
{
    const QObjectList children = item->children();
    for (QObject *child : children) {
        if (qstrcmp(child->metaObject()->className(), "QQuickToolTipAttached") == 0)
            return child;
    }
    return nullptr;
}

void findToolTips(QQuickItem *item, QList<QObject *> &tips)
{
    if (!item->isVisible())
        return;
    if (QObject *tip = attachedToolTip(item); tip && !tip->property("text").toString().isEmpty())
        tips.append(tip);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        findToolTips(child, tips);
}

}

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        TestSupport::clearStore();
        for (const char *font : { ":/fonts/Geist-Regular.ttf", ":/fonts/Geist-Medium.ttf", ":/fonts/Geist-SemiBold.ttf",
                                  ":/fonts/Geist-Bold.ttf", ":/fonts/JetBrainsMono-Regular.ttf" })
            QVERIFY(QFontDatabase::addApplicationFont(QLatin1String(font)) >= 0);

        m_platform = qEnvironmentVariable("QUORVEL_UI_PLATFORM", QStringLiteral("linux"));
        m_grabs = qEnvironmentVariable("QUORVEL_TEXTFIT_GRABS");
        if (!m_grabs.isEmpty())
            QVERIFY(QDir().mkpath(m_grabs));

        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_settings = std::make_unique<SettingsManager>();
        QQmlComponent standIns(m_engine.get());
        standIns.setData(kStandIns, QUrl());
        m_standIns.reset(standIns.create());
        QVERIFY2(m_standIns, qPrintable(standIns.errorString()));
        m_controller = standIn("appController");
        QQmlContext *context = m_engine->rootContext();
        context->setContextProperty(QStringLiteral("settingsManager"), m_settings.get());
        for (const char *name : { "appController", "displayManager", "drawingModel", "hotkeyManager", "winAcrylic" })
            context->setContextProperty(QLatin1String(name), standIn(name));
        context->setContextProperty(QStringLiteral("macPermissions"),
                                    m_platform == QLatin1String("macos") ? standIn("macPermissions") : nullptr);

        QQmlComponent component(m_engine.get(),
                                QUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/overlay/HudWindow.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        m_window->setGeometry(0, 0, 1920, 1080);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_standIns.reset();
        QCoreApplication::removeTranslator(&m_translator);
        m_engine.reset();
        m_settings.reset();
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("scale");
        for (const char *language : kLanguages) {
            QTest::addRow("%s-100", language) << QString::fromLatin1(language) << 1.0;
            QTest::addRow("%s-120", language) << QString::fromLatin1(language) << 1.2;
        }
    }

    void everyTextFits()
    {
        QFETCH(QString, language);
        QFETCH(double, scale);
        m_settings->setLanguage(language);
        Translation::reload(&m_translator, m_settings.get(), m_engine.get());
        m_settings->setUiScale(scale);
        m_tag = QStringLiteral("%1-%2-%3").arg(m_platform, language).arg(qRound(scale * 100));

        QStringList faults;
        faults += checkChrome();
        faults += checkToolTips();
        faults += checkSettingsPages();
        if (!faults.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 texts do not fit:\n  ").arg(faults.size())
                             + faults.join(QStringLiteral("\n  "))));
    }

private:
    QObject *standIn(const char *name) const { return m_standIns->property(name).value<QObject *>(); }
    QQuickItem *child(const char *name) const { return m_window->findChild<QQuickItem *>(QLatin1String(name)); }

    // Lets bindings, positioners and layouts settle, then checks the window and, when asked, keeps a picture.
    QStringList check(const QString &scene, QQuickItem *root = nullptr)
    {
        QCoreApplication::processEvents();
        QQuickTest::qWaitForPolish(m_window.get());
        FitCheck fit(m_window.get());
        fit.checkTree(root ? root : m_window->contentItem());
        if (!m_grabs.isEmpty()) {
            // The picture waits for the fades and zooms of what was just opened; the check above did not need to.
            if (!QTest::qWaitFor([&] { return fit.allOpaque(); }, 3000))
                qInfo().noquote() << m_tag << scene << "still fading when grabbed";
            m_window->grabWindow().save(QDir(m_grabs).filePath(m_tag + QLatin1Char('-') + scene + ".png"));
        }
        for (QString &fault : fit.faults)
            fault.prepend(scene + QStringLiteral(": "));
        for (const QString &text : std::as_const(fit.elided))
            qInfo().noquote() << m_tag << scene << "elides" << text;
        return fit.faults;
    }

    bool waitShown(const char *name)
    {
        return QTest::qWaitFor([&] {
            QQuickItem *item = child(name);
            return item && item->isVisible();
        });
    }

    void setMenusOpen(const QStringList &open)
    {
        for (const char *menu : { "pauseMenu", "captureMenu", "recordMenu", "swatchCtxMenu" }) {
            if (QQuickItem *item = child(menu))
                item->setVisible(open.contains(QLatin1String(menu)));
        }
    }

    // The cards, the dialog, the toasts and the toolbar's menus, in four scenes where nothing covers what is
    // checked, so each picture shows them whole.
    QStringList checkChrome()
    {
        QStringList faults;
        auto expectShown = [&](const char *name) {
            if (!waitShown(name))
                faults.append(QStringLiteral("%1 is not shown").arg(QLatin1String(name)));
        };
        m_controller->setProperty("settingsVisible", false);
        m_window->setProperty("shortcutPinned", true);

        // The first-run card, the shortcut card and both toasts (and the permission card on macOS).
        m_settings->setFirstRunDone(false);
        // The toast follows every change of the status.
        m_controller->setProperty("captureStatus", QString());
        m_controller->setProperty("captureStatus", QStringLiteral("Capture saved"));
        QMetaObject::invokeMethod(m_controller, "recordingSaved",
                                  Q_ARG(QString, QStringLiteral("/home/presenter/Videos/Quorvel-20260115-093012.mp4")));
        if (QQuickItem *keystrokes = child("keystrokeHud"))
            QMetaObject::invokeMethod(keystrokes, "showKeystroke", Q_ARG(QVariant, QStringLiteral("Ctrl+Shift+Z")));
        for (const char *name : { "onboardingCard", "shortcutCard", "captureToast", "recSavedToast" })
            expectShown(name);
        if (m_platform == QLatin1String("macos"))
            expectShown("permissionFlow");
        faults += check(QStringLiteral("cards"));
        m_settings->setFirstRunDone(true);

        QMetaObject::invokeMethod(m_controller, "quitRequested");
        expectShown("quitDialog");
        faults += check(QStringLiteral("quit"));
        if (QQuickItem *dialog = child("quitDialog"))
            dialog->setVisible(false);

        // The capture and record menus hang at the same place, as do the pause and colour menus.
        setMenusOpen({ QStringLiteral("pauseMenu"), QStringLiteral("captureMenu") });
        faults += check(QStringLiteral("menus1"));
        setMenusOpen({ QStringLiteral("swatchCtxMenu"), QStringLiteral("recordMenu") });
        faults += check(QStringLiteral("menus2"));
        setMenusOpen({});

        // The highlight a toolbar move shows on the control display.
        m_controller->setProperty("toolbarDragTargetDisplayId", QStringLiteral("LEFT"));
        m_controller->setProperty("toolbarMoving", true);
        expectShown("dropHighlight");
        faults += check(QStringLiteral("move"));
        m_controller->setProperty("toolbarMoving", false);
        m_controller->setProperty("toolbarDragTargetDisplayId", QString());
        return faults;
    }

    // Every tooltip of the toolbar, shown one at a time.
    QStringList checkToolTips()
    {
        QStringList faults;
        QQuickItem *toolbar = child("toolbar");
        if (!toolbar)
            return { QStringLiteral("tooltips: no toolbar") };
        QList<QObject *> tips;
        findToolTips(toolbar, tips);
        if (tips.isEmpty())
            return { QStringLiteral("tooltips: the toolbar has none") };
        for (QObject *tip : std::as_const(tips)) {
            tip->setProperty("delay", 0);
            tip->setProperty("visible", true);
            QObject *popup = tip->property("toolTip").value<QObject *>();
            QQuickItem *content = popup ? popup->property("contentItem").value<QQuickItem *>() : nullptr;
            if (!content || !QTest::qWaitFor([&] { return content->isVisible(); })) {
                faults.append(QStringLiteral("tooltip \"%1\" does not show").arg(tip->property("text").toString()));
            } else {
                faults += check(QStringLiteral("tooltip"), content->parentItem());
            }
            tip->setProperty("visible", false);
        }
        return faults;
    }

    // Every page of the platform's settings panel.
    QStringList checkSettingsPages()
    {
        const char *panelName = m_platform == QLatin1String("windows") ? "winSettings"
            : m_platform == QLatin1String("macos")                     ? "macSettings"
                                                                       : "linuxSettings";
        m_controller->setProperty("settingsVisible", true);
        if (!waitShown(panelName))
            return { QStringLiteral("settings: %1 is not shown").arg(QLatin1String(panelName)) };
        QQuickItem *panel = child(panelName);
        const bool tabs = m_platform != QLatin1String("windows") && m_platform != QLatin1String("macos");
        const char *pageProperty = tabs ? "currentTab" : "currentPage";
        const int pages = panel->property(tabs ? "tabLabels" : "sections").toList().size();
        QStringList faults;
        if (pages == 0)
            faults.append(QStringLiteral("settings: the panel has no pages"));
        for (int page = 0; page < pages; ++page) {
            panel->setProperty(pageProperty, page);
            faults += check(QStringLiteral("page%1").arg(page), panel);
        }
        panel->setProperty(pageProperty, 0);

        // The panel's own overlays: capturing a hotkey, and on Windows the reset confirmation and the language list.
        if (panel->metaObject()->indexOfMethod("startHotkeyCapture(QVariant,QVariant)") >= 0) {
            const char *context = tabs ? "SettingsWindowLinux" : "SettingsWindow";
            QMetaObject::invokeMethod(panel, "startHotkeyCapture", Q_ARG(QVariant, QStringLiteral("captureFullScreen")),
                                      Q_ARG(QVariant, QCoreApplication::translate(context, "Capture screen")));
            faults += check(QStringLiteral("hotkeyCapture"), panel);
            panel->setProperty("hotkeyCaptureAction", QString());
        }
        if (panel->setProperty("resetConfirmVisible", true)) {
            faults += check(QStringLiteral("resetConfirm"), panel);
            panel->setProperty("resetConfirmVisible", false);
        }
        if (QObject *picker = panel->findChild<QObject *>(QStringLiteral("langPickerPopup"))) {
            QMetaObject::invokeMethod(picker, "open");
            if (!QTest::qWaitFor([&] { return picker->property("opened").toBool(); }))
                faults.append(QStringLiteral("the language list does not open"));
            faults += check(QStringLiteral("languages"));
            QMetaObject::invokeMethod(picker, "close");
            if (!QTest::qWaitFor([&] { return !picker->property("visible").toBool(); }))
                faults.append(QStringLiteral("the language list does not close"));
        }
        m_controller->setProperty("settingsVisible", false);
        return faults;
    }

    QString m_platform;
    QString m_grabs;
    QString m_tag;
    QTranslator m_translator;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<SettingsManager> m_settings;
    std::unique_ptr<QObject> m_standIns;
    std::unique_ptr<QQuickWindow> m_window;
    QObject *m_controller = nullptr;
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
