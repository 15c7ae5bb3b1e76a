// Every stored setting, with the key, default and bounds its users rely on, written through its setter, read back
// from the store and loaded again. The rows are written out here on purpose, not taken from the store's own table,
// so a setting saved under another key, a setter that no longer bounds or a load that no longer bounds fails.
#include "settingsmanager.h"
#include "testsupport.h"

#include <QSettings>
#include <QtTest>

namespace {

bool sameValue(const QVariant &actual, const QVariant &expected)
{
    if (expected.metaType().id() == QMetaType::Double)
        return SettingsManager::fuzzyEqual(actual.toDouble(), expected.toDouble());
    if (expected.metaType().id() == QMetaType::Int)
        return actual.toInt() == expected.toInt() && actual.canConvert<int>();
    if (expected.metaType().id() == QMetaType::Bool)
        return actual.toBool() == expected.toBool();
    return actual.toString() == expected.toString();
}

QByteArray describe(const QVariant &actual, const QVariant &expected)
{
    return QByteArray("got ") + actual.toString().toUtf8() + " (" + actual.typeName() + "), expected "
        + expected.toString().toUtf8();
}

void writeStore(const QString &key, const QVariant &value)
{
    TestSupport::clearStore();
    QSettings store;
    store.setValue(key, value);
    store.sync();
}

}

class TestSettingsTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }

    void everySettingIsWrittenReloadedAndBounded_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("low"); // invalid: not bounded
        QTest::addColumn<QVariant>("high");
        QTest::addColumn<QVariant>("other"); // a valid value that is not the default

        const QVariant none;
        auto row = [](const char *property, const char *key, const QVariant &defaultValue, const QVariant &low,
                      const QVariant &high, const QVariant &other) {
            QTest::newRow(property) << QString::fromLatin1(property) << QString::fromLatin1(key) << defaultValue << low
                                    << high << other;
        };
        row("spotlightRadius", "spotlight/radius", 120, 60, 400, 250);
        row("darknessOpacity", "spotlight/darknessOpacity", 0.67, 0.2, 0.9, 0.45);
        row("edgeBlur", "spotlight/edgeBlur", 30, 0, 80, 55);
        row("spotlightSmoothTracking", "spotlight/smoothTracking", false, none, none, true);
        row("spotlightSmoothingSeconds", "spotlight/smoothingSeconds", 0.06, 0.0, 0.5, 0.25);
        row("hideSpotlightWhileTyping", "spotlight/hideWhileTyping", false, none, none, true);
        row("brushSize", "drawing/brushSize", 5, 1, 32, 17);
        row("strokeSmoothing", "drawing/strokeSmoothing", 2, 0, 3, 1);
        row("defaultDrawingTool", "drawing/defaultTool", "pen", none, none, "highlighter");
        row("defaultDrawingColor", "drawing/defaultColor", "#F4C24A", none, none, "#123456");
        row("showToolbarWhileDrawing", "drawing/showToolbarWhileDrawing", true, none, none, false);
        row("undoRedoEnabled", "drawing/undoRedoEnabled", true, none, none, false);
        row("pressureSensitive", "drawing/pressureSensitive", false, none, none, true);
        row("clearOnPause", "drawing/clearOnPause", false, none, none, true);
        row("clickRippleEnabled", "effects/rippleEnabled", true, none, none, false);
        row("rippleSize", "effects/rippleSize", 48, 20, 120, 77);
        row("rippleDuration", "effects/rippleDuration", 550, 200, 1500, 900);
        row("leftClickColor", "effects/leftClickColor", "#F4A65A", none, none, "#101010");
        row("rightClickColor", "effects/rightClickColor", "#5DA8F0", none, none, "#202020");
        row("middleClickColor", "effects/middleClickColor", "#5EC27A", none, none, "#303030");
        row("showClicksDuringRecording", "effects/showDuringRecording", true, none, none, false);
        row("keystrokesEnabled", "keystrokes/enabled", true, none, none, false);
        row("showModifierKeys", "keystrokes/showModifier", true, none, none, false);
        row("showFunctionKeys", "keystrokes/showFunction", true, none, none, false);
        row("showNavigationKeys", "keystrokes/showNavigation", true, none, none, false);
        row("showAlphaNumericKeys", "keystrokes/showAlphaNumeric", false, none, none, true);
        row("muteKeystrokesInPasswordFields", "keystrokes/muteInPasswordFields", true, none, none, false);
        row("keystrokeFadeMs", "keystrokes/fadeMs", 2000, 500, 4000, 3100);
        row("keystrokePosition", "keystrokes/position", 1, 0, 2, 2);
        row("launchAtLogin", "general/launchAtLogin", false, none, none, true);
        row("startMinimized", "general/startMinimized", false, none, none, true);
        row("showInTaskbar", "general/showInTaskbar", false, none, none, true);
        row("firstRunDone", "general/firstRunDone", false, none, none, true);
        row("confirmQuit", "general/confirmQuit", true, none, none, false);
        row("overlayControlsAlwaysVisible", "general/overlayControlsAlwaysVisible", true, none, none, false);
        row("uiScale", "general/uiScale", 1.2, 0.9, 1.5, 1.05);
        row("language", "general/language", "en", none, none, "ja");
        row("linuxTheme", "general/linuxTheme", 2, 0, 2, 1);
        row("windowsTheme", "general/windowsTheme", 2, 0, 2, 0);
        row("captureImageFormat", "capture/imageFormat", "PNG", none, none, "WebP");
        row("captureImageQuality", "capture/imageQuality", 92, 50, 100, 64);
        row("captureSaveFolder", "capture/saveFolder", SettingsManager::defaultCaptureFolder(), none, none,
            "/tmp/quorvel captures");
        row("captureIncludeAnnotations", "capture/includeAnnotations", true, none, none, false);
        row("captureCopyToClipboard", "capture/copyToClipboard", true, none, none, false);
        row("captureOpenEditor", "capture/openEditor", false, none, none, true);
        row("captureShutterSound", "capture/shutterSound", false, none, none, true);
        row("recordOpenFolderAfterStop", "record/openFolderAfterStop", false, none, none, true);
        row("recordQuality", "record/quality", 1, 0, 2, 2);
        row("magnifierZoomFactor", "magnifier/zoomFactor", 2.0, 1.25, 4.0, 3.5);
        row("singleDisplayMode", "displays/singleDisplay", false, none, none, true);
        row("spotlightActiveDisplayOnly", "displays/spotlightActiveOnly", false, none, none, true);
        row("mirrorAnnotationsAcrossDisplays", "displays/mirrorAnnotations", false, none, none, true);
    }

    void everySettingIsWrittenReloadedAndBounded()
    {
        QFETCH(QString, property);
        QFETCH(QString, key);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, low);
        QFETCH(QVariant, high);
        QFETCH(QVariant, other);
        const QByteArray name = property.toLatin1();
        const bool bounded = low.isValid();

        TestSupport::clearStore();
        {
            SettingsManager settings;
            QVERIFY2(sameValue(settings.property(name), defaultValue), describe(settings.property(name), defaultValue));

            if (bounded) {
                // Far outside the range, in the property's own type.
                const QVariant below = low.metaType().id() == QMetaType::Double ? QVariant(low.toDouble() - 1.0)
                                                                                : QVariant(low.toInt() - 1000);
                const QVariant above = high.metaType().id() == QMetaType::Double ? QVariant(high.toDouble() + 1.0)
                                                                                 : QVariant(high.toInt() + 1000);
                QVERIFY(settings.setProperty(name, below));
                QVERIFY2(sameValue(settings.property(name), low),
                         "setter, below: " + describe(settings.property(name), low));
                QVERIFY(settings.setProperty(name, above));
                QVERIFY2(sameValue(settings.property(name), high),
                         "setter, above: " + describe(settings.property(name), high));
            }

            QVERIFY(settings.setProperty(name, other));
            QVERIFY2(sameValue(settings.property(name), other), describe(settings.property(name), other));
            settings.settings()->sync();
            const QVariant stored = QSettings().value(key);
            QVERIFY2(stored.isValid(), qPrintable(key + QStringLiteral(" was not written")));
            QVERIFY2(sameValue(stored, other), "stored: " + describe(stored, other));
        }
        {
            SettingsManager reloaded;
            QVERIFY2(sameValue(reloaded.property(name), other),
                     "reloaded: " + describe(reloaded.property(name), other));
        }

        if (bounded) {
            const bool isDouble = low.metaType().id() == QMetaType::Double;
            writeStore(key, isDouble ? QVariant(high.toDouble() * 10 + 1) : QVariant(high.toInt() * 10 + 1));
            QVERIFY2(sameValue(SettingsManager().property(name), high), "load, above");
            writeStore(key, isDouble ? QVariant(low.toDouble() - 5) : QVariant(low.toInt() - 500));
            QVERIFY2(sameValue(SettingsManager().property(name), low), "load, below");
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsTable)
#include "tst_settingstable.moc"
