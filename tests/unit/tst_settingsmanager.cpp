#include "settingsmanager.h"
#include "testsupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace {

// Writes the given keys into a fresh store, then loads a SettingsManager from it.
std::unique_ptr<SettingsManager> loadWith(const QVariantMap &keys)
{
    TestSupport::clearStore();
    {
        QSettings s;
        for (auto it = keys.constBegin(); it != keys.constEnd(); ++it)
            s.setValue(it.key(), it.value());
        s.sync();
    }
    return std::make_unique<SettingsManager>();
}

QVariant stored(const QString &key)
{
    QSettings s;
    return s.value(key);
}

}

class TestSettingsManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }
    void init() { TestSupport::clearStore(); }

    void emptyStoreLoadsDefaultsAndWritesNothing()
    {
        SettingsManager settings;
        settings.settings()->sync();
        QCOMPARE(settings.spotlightRadius(), 120);
        QCOMPARE(settings.darknessOpacity(), 0.67);
        QCOMPARE(settings.brushSize(), 5);
        QCOMPARE(settings.defaultDrawingTool(), QStringLiteral("pen"));
        QCOMPARE(settings.defaultDrawingColor(), QStringLiteral("#F4C24A"));
        QCOMPARE(settings.uiScale(), 1.2);
        QCOMPARE(settings.language(), QStringLiteral("en"));
        QCOMPARE(settings.captureImageFormat(), QStringLiteral("PNG"));
        QCOMPARE(settings.captureSaveFolder(), SettingsManager::defaultCaptureFolder());
        QVERIFY(settings.overlayControlsAlwaysVisible());
        QCOMPARE(settings.hotkeysRevision(), 0);
        QCOMPARE(QSettings().allKeys(), QStringList());

        // The visual profile marker goes out with the first write.
        settings.setBrushSize(7);
        settings.settings()->sync();
        QSettings s;
        QCOMPARE(s.allKeys(),
                 (QStringList { QStringLiteral("drawing/brushSize"), QStringLiteral("spotlight/visualProfile") }));
        QCOMPARE(s.value("spotlight/visualProfile").toInt(), 4);
    }

    void loadBoundsAndConverts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("radius above") << "spotlight/radius" << QVariant(1000) << "spotlightRadius" << QVariant(400);
        QTest::newRow("radius not a number")
            << "spotlight/radius" << QVariant("abc") << "spotlightRadius" << QVariant(60);
        QTest::newRow("darkness below") << "spotlight/darknessOpacity" << QVariant(0.01) << "darknessOpacity"
                                        << QVariant(0.2);
        QTest::newRow("smoothing seconds")
            << "spotlight/smoothingSeconds" << QVariant(9) << "spotlightSmoothingSeconds" << QVariant(0.5);
        QTest::newRow("brush") << "drawing/brushSize" << QVariant(-4) << "brushSize" << QVariant(1);
        QTest::newRow("stroke smoothing")
            << "drawing/strokeSmoothing" << QVariant(7) << "strokeSmoothing" << QVariant(3);
        QTest::newRow("tool") << "drawing/defaultTool" << QVariant("eraser") << "defaultDrawingTool" << QVariant("pen");
        QTest::newRow("ripple size") << "effects/rippleSize" << QVariant(5000) << "rippleSize" << QVariant(120);
        QTest::newRow("ripple duration") << "effects/rippleDuration" << QVariant(1) << "rippleDuration"
                                         << QVariant(200);
        QTest::newRow("fade") << "keystrokes/fadeMs" << QVariant(10) << "keystrokeFadeMs" << QVariant(500);
        QTest::newRow("position") << "keystrokes/position" << QVariant(7) << "keystrokePosition" << QVariant(2);
        QTest::newRow("ui scale") << "general/uiScale" << QVariant("x") << "uiScale" << QVariant(0.9);
        QTest::newRow("linux theme") << "general/linuxTheme" << QVariant(-1) << "linuxTheme" << QVariant(0);
        QTest::newRow("quality") << "capture/imageQuality" << QVariant(101) << "captureImageQuality" << QVariant(100);
        QTest::newRow("record quality") << "record/quality" << QVariant(3) << "recordQuality" << QVariant(2);
        QTest::newRow("zoom") << "magnifier/zoomFactor" << QVariant(9.5) << "magnifierZoomFactor" << QVariant(4.0);
        QTest::newRow("language kept") << "general/language" << QVariant("xx") << "language" << QVariant("xx");
        QTest::newRow("folder untrimmed")
            << "capture/saveFolder" << QVariant(" /tmp/x ") << "captureSaveFolder" << QVariant(" /tmp/x ");
    }

    void loadBoundsAndConverts()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        auto settings = loadWith({ { key, value } });
        QCOMPARE(settings->property(property.toLatin1()), expected);
    }

    void formatIsNormalisedAndWrittenBack()
    {
        auto settings = loadWith({ { "capture/imageFormat", "jpeg" } });
        QCOMPARE(settings->captureImageFormat(), QStringLiteral("JPEG"));
        settings->settings()->sync();
        QCOMPARE(stored("capture/imageFormat").toString(), QStringLiteral("JPEG"));
    }

    void visualProfileMigration_data()
    {
        QTest::addColumn<int>("profile"); // 0: absent
        QTest::addColumn<int>("radius");
        QTest::addColumn<double>("darkness");
        QTest::addColumn<int>("blur");
        QTest::addColumn<bool>("migrated");
        QTest::newRow("look A, no profile") << 0 << 160 << 0.78 << 51 << true;
        QTest::newRow("look A blur 50, profile 2") << 2 << 160 << 0.78 << 50 << true;
        QTest::newRow("look A, profile 3") << 3 << 160 << 0.78 << 50 << false;
        QTest::newRow("look B, profile 3") << 3 << 170 << 0.82 << 60 << true;
        QTest::newRow("look B, profile 4") << 4 << 170 << 0.82 << 60 << false;
        QTest::newRow("other look") << 0 << 161 << 0.78 << 51 << false;
    }

    void visualProfileMigration()
    {
        QFETCH(int, profile);
        QFETCH(int, radius);
        QFETCH(double, darkness);
        QFETCH(int, blur);
        QFETCH(bool, migrated);
        QVariantMap keys { { "spotlight/radius", radius },
                           { "spotlight/darknessOpacity", darkness },
                           { "spotlight/edgeBlur", blur } };
        if (profile)
            keys.insert("spotlight/visualProfile", profile);
        auto settings = loadWith(keys);
        QCOMPARE(settings->spotlightRadius(), migrated ? 120 : radius);
        QCOMPARE(settings->edgeBlur(), migrated ? 30 : blur);
        QVERIFY(SettingsManager::fuzzyEqual(settings->darknessOpacity(), migrated ? 0.67 : darkness));
        settings->settings()->sync();
        // A migration writes the marker with its values; otherwise the marker waits for the first write.
        QCOMPARE(stored("spotlight/visualProfile").toInt(), migrated ? 4 : profile);
        QCOMPARE(stored("spotlight/radius").toInt(), migrated ? 120 : radius);
        settings->setBrushSize(9);
        settings->settings()->sync();
        QCOMPARE(stored("spotlight/visualProfile").toInt(), qMax(profile, 4));
        // the next start changes nothing
        settings.reset();
        SettingsManager again;
        QCOMPARE(again.spotlightRadius(), migrated ? 120 : radius);
    }

    void setterRules()
    {
        SettingsManager settings;
        QSignalSpy radius(&settings, &SettingsManager::spotlightRadiusChanged);
        settings.setSpotlightRadius(1000);
        QCOMPARE(settings.spotlightRadius(), 400);
        settings.setSpotlightRadius(500);
        QCOMPARE(radius.count(), 1);

        QSignalSpy darkness(&settings, &SettingsManager::darknessOpacityChanged);
        settings.setDarknessOpacity(0.67 + 1e-14);
        QCOMPARE(darkness.count(), 0);
        settings.setDarknessOpacity(0.5);
        QCOMPARE(darkness.count(), 1);

        settings.setDefaultDrawingTool(QStringLiteral("Arrow"));
        QCOMPARE(settings.defaultDrawingTool(), QStringLiteral("pen"));
        settings.setDefaultDrawingTool(QStringLiteral("circle"));
        QCOMPARE(settings.defaultDrawingTool(), QStringLiteral("circle"));

        QSignalSpy color(&settings, &SettingsManager::defaultDrawingColorChanged);
        settings.setDefaultDrawingColor(QStringLiteral("#f4c24a"));
        QCOMPARE(color.count(), 0);
        settings.setDefaultDrawingColor(QStringLiteral("#aabbcc"));
        QCOMPARE(settings.defaultDrawingColor(), QStringLiteral("#aabbcc"));

        const QList<QPair<QString, QString>> formats {
            { " jpg ", "JPEG" }, { "webp", "WebP" }, { "GIF", "PNG" }, { "", "PNG" }
        };
        for (const auto &f : formats) {
            settings.setCaptureImageFormat(f.first);
            QCOMPARE(settings.captureImageFormat(), f.second);
        }
        settings.setCaptureSaveFolder(QStringLiteral("  /a b/c  "));
        QCOMPARE(settings.captureSaveFolder(), QStringLiteral("/a b/c"));
        settings.setCaptureSaveFolder(QString());
        QCOMPARE(settings.captureSaveFolder(), QString());
        settings.settings()->sync();
        QCOMPARE(stored("drawing/defaultColor").toString(), QStringLiteral("#aabbcc"));
        QCOMPARE(stored("spotlight/radius").toInt(), 400);
    }

    void fuzzyEquality()
    {
        QVERIFY(SettingsManager::fuzzyEqual(0.0, 0.0));
        QVERIFY(!SettingsManager::fuzzyEqual(0.0, 1e-300));
        QVERIFY(SettingsManager::fuzzyEqual(2.0, 2.0 + 1e-13));
        QVERIFY(!SettingsManager::fuzzyEqual(2.0, 2.0001));
    }

    void spotlightActiveOnlyFallsBackToSingleDisplay()
    {
        auto settings = loadWith({ { "displays/singleDisplay", true } });
        QVERIFY(settings->singleDisplayMode());
        QVERIFY(settings->spotlightActiveDisplayOnly());
        settings->setSpotlightActiveDisplayOnly(false);
        settings->settings()->sync();
        settings.reset();
        SettingsManager again;
        QVERIFY(again.singleDisplayMode());
        QVERIFY(!again.spotlightActiveDisplayOnly());
    }

    void resetKeepsFirstRunAndRemovesEverythingElse()
    {
        SettingsManager settings;
        settings.setFirstRunDone(true);
        settings.setOverlayControlsAlwaysVisible(false);
        settings.setBrushSize(20);
        settings.setHotkeyForAction(QStringLiteral("undo"), QStringLiteral("ctrl+u"));
        settings.settings()->setValue("displays/controlDisplayId", "X");
        QSignalSpy hotkeys(&settings, &SettingsManager::hotkeysChanged);
        QSignalSpy brush(&settings, &SettingsManager::brushSizeChanged);
        QSignalSpy radius(&settings, &SettingsManager::spotlightRadiusChanged);
        const int revision = settings.hotkeysRevision();
        settings.resetDefaults();
        QVERIFY(settings.firstRunDone());
        QVERIFY(settings.overlayControlsAlwaysVisible());
        QCOMPARE(settings.brushSize(), 5);
        QCOMPARE(brush.count(), 1);
        QCOMPARE(radius.count(), 0); // unchanged values are neither written nor signalled
        QCOMPARE(hotkeys.count(), 1);
        QCOMPARE(settings.hotkeysRevision(), revision + 1);
        QCOMPARE(settings.hotkeyForAction(QStringLiteral("undo")), QStringLiteral("Ctrl+Z"));
        QSettings s;
        QVERIFY(!s.contains("displays/controlDisplayId"));
        QVERIFY(!s.contains("hotkeys/undo"));
        QVERIFY(!s.contains("spotlight/visualProfile"));
        QCOMPARE(s.value("general/firstRunDone").toBool(), true);
    }

    void normalizeHotkeySequence_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("words") << "control + shift + p"
                               << "Ctrl+Shift+P";
        QTest::newRow("order") << "shift+ctrl+f12"
                               << "Ctrl+Shift+F12";
        QTest::newRow("meta") << "meta+alt+1"
                              << "Alt+Win+1";
        QTest::newRow("super") << "SUPER+Space"
                               << "Win+Space";
        QTest::newRow("escape") << "escape"
                                << "Esc";
        QTest::newRow("twice") << "Ctrl+Ctrl+A"
                               << "Ctrl+A";
        QTest::newRow("last key wins") << "A+B"
                                       << "B";
        QTest::newRow("modifier only") << "Ctrl+"
                                       << "Ctrl";
        QTest::newRow("option") << "option+x"
                                << "Alt+X";
        QTest::newRow("f word") << "foo"
                                << "FOO";
        QTest::newRow("other word kept") << "ctrl+PageUp"
                                         << "Ctrl+PageUp";
        QTest::newRow("blank") << " + +  "
                               << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void normalizeHotkeySequence()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(SettingsManager::normalizeHotkeySequence(typed), expected);
    }

    void hotkeyBindings()
    {
        auto settings = loadWith({ { "hotkeys/undo", "ctrl+z" }, { "hotkeys/redo", "" } });
        QCOMPARE(settings->hotkeyForAction(QStringLiteral("undo")), QStringLiteral("ctrl+z"));
        QCOMPARE(settings->hotkeyForAction(QStringLiteral("redo")), QString());
        QCOMPARE(settings->hotkeyForAction(QStringLiteral("Undo")), QString());
        QCOMPARE(settings->hotkeyMap().size(), 16);
        QCOMPARE(settings->hotkeyForAction(QStringLiteral("quit")), QStringLiteral("Ctrl+Shift+Q"));

        QSignalSpy changed(settings.get(), &SettingsManager::hotkeysChanged);
        settings->setHotkeyForAction(QStringLiteral("pen"), QStringLiteral("control + shift + p"));
        QCOMPARE(settings->hotkeyForAction(QStringLiteral("pen")), QStringLiteral("Ctrl+Shift+P"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(settings->hotkeysRevision(), 1);
        settings->setHotkeyForAction(QStringLiteral("pen"), QStringLiteral("ctrl+shift+p")); // same text
        settings->setHotkeyForAction(QStringLiteral("pen"), QStringLiteral(" + ")); // empty
        settings->setHotkeyForAction(QStringLiteral("Pen"), QStringLiteral("F9")); // not an action
        QCOMPARE(changed.count(), 1);
        settings->settings()->sync();
        QCOMPARE(stored("hotkeys/pen").toString(), QStringLiteral("Ctrl+Shift+P"));

        settings->resetHotkeys();
        QCOMPARE(changed.count(), 2);
        settings->resetHotkeys(); // always counts, even with nothing to change
        QCOMPARE(changed.count(), 3);
        QCOMPARE(settings->hotkeysRevision(), 3);
        QCOMPARE(settings->hotkeyForAction(QStringLiteral("pen")), QStringLiteral("Alt+3"));
        settings->settings()->sync();
        QVERIFY(!QSettings().contains("hotkeys/pen"));
        QVERIFY(!QSettings().contains("hotkeys/undo"));
    }

    void generalSettingsSurviveARestart()
    {
        // The file as the store itself writes it: the "general" group comes out as "[%General]".
        {
            SettingsManager settings;
            settings.setLanguage(QStringLiteral("de"));
            settings.setFirstRunDone(true);
            settings.setUiScale(1.4);
            settings.settings()->sync();
        }
        QFile file(QSettings().fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        QVERIFY2(text.contains("[%General]"), text.constData());
        // Written again from outside, so the next store reads the text, not what this process holds in memory.
        TestSupport::clearStore();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        {
            SettingsManager again;
            QCOMPARE(again.language(), QStringLiteral("de"));
            QVERIFY(again.firstRunDone());
            QCOMPARE(again.uiScale(), 1.4);
        }
        // Nothing changed, so nothing was written back.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
    }

    void languagesList()
    {
        SettingsManager settings;
        const QVariantList languages = settings.availableLanguages();
        QCOMPARE(languages.size(), 15);
        int supported = 0;
        for (const QVariant &entry : languages)
            supported += entry.toMap().value("supported").toBool() ? 1 : 0;
        QCOMPARE(supported, 10);
        QCOMPARE(languages.at(8).toMap().value("code").toString(), QStringLiteral("pt-BR"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsManager)
#include "tst_settingsmanager.moc"
