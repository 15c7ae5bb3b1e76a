// The platform the theme follows, the desktop's colour scheme, and the mode badge in another language.
#include "settingsmanager.h"
#include "systemappearance.h"
#include "testsupport.h"
#include "translation.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTranslator>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

class TestAppearance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }

    void init()
    {
        TestSupport::clearStore();
        qunsetenv("QUORVEL_UI_PLATFORM");
    }

    void resolvesPlatform_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no override on linux") << QString() << "linux"
                                              << "linux";
        QTest::newRow("no override on windows") << QString() << "winnt"
                                                << "windows";
        QTest::newRow("no override on macos") << QString() << "darwin"
                                              << "osx";
        QTest::newRow("windows preview on linux") << "windows"
                                                  << "linux"
                                                  << "windows";
        QTest::newRow("macos preview on linux") << "macos"
                                                << "linux"
                                                << "osx";
        QTest::newRow("linux preview on windows") << "linux"
                                                  << "winnt"
                                                  << "linux";
        QTest::newRow("case and blanks are forgiven") << " Windows "
                                                      << "linux"
                                                      << "windows";
        QTest::newRow("unknown value is ignored") << "amiga"
                                                  << "linux"
                                                  << "linux";
        QTest::newRow("other system") << QString() << "freebsd"
                                      << "freebsd";
    }

    void resolvesPlatform()
    {
        QFETCH(QString, override);
        QFETCH(QString, kernel);
        QFETCH(QString, expected);
        if (override.trimmed() == QLatin1String("amiga"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^SystemAppearance: ignoring unknown"));
        QCOMPARE(SystemAppearance::resolvePlatformOs(override, kernel), expected);
    }

    void portalSchemes_data()
    {
        QTest::addColumn<uint>("portal");
        QTest::addColumn<int>("palette");
        QTest::addColumn<int>("expected");
        QTest::newRow("prefers dark on a light palette")
            << 1u << int(SystemAppearance::LightScheme) << int(SystemAppearance::DarkScheme);
        QTest::newRow("prefers light on a dark palette")
            << 2u << int(SystemAppearance::DarkScheme) << int(SystemAppearance::LightScheme);
        QTest::newRow("no preference takes the palette")
            << 0u << int(SystemAppearance::DarkScheme) << int(SystemAppearance::DarkScheme);
        QTest::newRow("unknown value takes the palette")
            << 7u << int(SystemAppearance::LightScheme) << int(SystemAppearance::LightScheme);
    }

    void portalSchemes()
    {
        QFETCH(uint, portal);
        QFETCH(int, palette);
        QFETCH(int, expected);
        QCOMPARE(SystemAppearance::schemeFromPortalValue(portal, palette), expected);
    }

    void colorSchemeSetterNormalises()
    {
        SystemAppearance appearance;
        QSignalSpy changed(&appearance, &SystemAppearance::colorSchemeChanged);
        appearance.setColorScheme(SystemAppearance::DarkScheme);
        appearance.setColorScheme(SystemAppearance::DarkScheme);
        QCOMPARE(appearance.colorScheme(), int(SystemAppearance::DarkScheme));
        appearance.setColorScheme(42);
        QCOMPARE(appearance.colorScheme(), int(SystemAppearance::UnknownScheme));
        QCOMPARE(changed.count(), 2);
    }

    // The override is read when the theme's engine starts, so each engine here is a fresh start.
    void themeFollowsPlatformOverride_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("fontFamily");
        QTest::addColumn<QString>("flags");
        QTest::newRow("windows") << "windows"
                                 << "#f4a65a"
                                 << "Geist, Segoe UI Variable, Inter, Noto Sans, sans-serif"
                                 << "W";
        QTest::newRow("macos") << "macos"
                               << "#f4a65a"
                               << "SF Pro Text, SF Pro Display, Geist, -apple-system"
                               << "M";
        QTest::newRow("linux") << "linux"
                               << "#e95420"
                               << "Geist, Segoe UI Variable, Inter, Noto Sans, sans-serif"
                               << "L";
    }

    void themeFollowsPlatformOverride()
    {
        QFETCH(QString, override);
        QFETCH(QString, accent);
        QFETCH(QString, fontFamily);
        QFETCH(QString, flags);
        qputenv("QUORVEL_UI_PLATFORM", override.toUtf8());

        SettingsManager settings;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("settingsManager"), &settings);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QuorvelApp\nQtObject {\n"
                          "  property color accent: AppTheme.accent\n"
                          "  property color accentColor: AppTheme.accentColor\n"
                          "  property string fontFamily: AppTheme.fontFamilyList\n"
                          "  property string flags: (AppTheme.isWindows ? 'W' : '') + (AppTheme.isMacOS ? 'M' : '')"
                          " + (AppTheme.isLinux ? 'L' : '')\n}",
                          QUrl());
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("accent").value<QColor>().name(), accent);
        QCOMPARE(probe->property("accentColor").value<QColor>().name(), accent);
        QCOMPARE(probe->property("fontFamily").toString(), fontFamily);
        QCOMPARE(probe->property("flags").toString(), flags);
    }

    // The badge's catalogue texts appear in German; "Cursor" and "%1 to cursor" have no entry.
    void modeBadgeInGerman()
    {
        SettingsManager settings;
        settings.setLanguage(QStringLiteral("de"));
        QCOMPARE(settings.language(), QStringLiteral("de"));

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QTranslator translator;
        Translation::reload(&translator, &settings, &engine);

        QQmlComponent controllerComponent(&engine);
        controllerComponent.setData("import QtQml\nQtObject { property bool overlayEnabled: false;"
                                    " property string currentTool: 'pen'; function toggleOverlay() {} }",
                                    QUrl());
        std::unique_ptr<QObject> controller(controllerComponent.create());
        QVERIFY(controller);
        engine.rootContext()->setContextProperty(QStringLiteral("appController"), controller.get());
        engine.rootContext()->setContextProperty(QStringLiteral("settingsManager"), &settings);

        QQmlComponent badgeComponent(&engine,
                                     QUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/widgets/ModeBadge.qml")));
        std::unique_ptr<QObject> badge(badgeComponent.create());
        QVERIFY2(badge, qPrintable(badgeComponent.errorString()));

        QCOMPARE(badge->property("modeLabel").toString(), QStringLiteral("Quorvel · Pausiert"));
        QCOMPARE(badge->property("modeHint").toString(), QStringLiteral("F5 zum Fortsetzen"));
        QCOMPARE(badge->property("tooltipText").toString(), QStringLiteral("Klicken zum Fortsetzen der Überlagerung"));

        controller->setProperty("overlayEnabled", true);
        QCOMPARE(badge->property("modeLabel").toString(), QStringLiteral("Quorvel · Stift"));
        QCOMPARE(badge->property("modeHint").toString(), QStringLiteral("Esc to cursor"));
        QCOMPARE(badge->property("tooltipText").toString(), QStringLiteral("Klicken zum Pausieren der Überlagerung"));

        controller->setProperty("currentTool", QStringLiteral("cursor"));
        QCOMPARE(badge->property("modeLabel").toString(), QStringLiteral("Quorvel · Cursor"));
        QCOMPARE(badge->property("modeHint").toString(), QStringLiteral("F5 zum Pausieren"));

        // switching back to English at run time re-evaluates the texts
        settings.setLanguage(QStringLiteral("en"));
        Translation::reload(&translator, &settings, &engine);
        QCOMPARE(badge->property("modeHint").toString(), QStringLiteral("F5 to pause"));
    }
};

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
