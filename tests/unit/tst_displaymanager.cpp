#include "displaymanager.h"
#include "settingsmanager.h"
#include "testsupport.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

using ScreenInfo = DisplayManager::ScreenInfo;

ScreenInfo screen(const QString &id, bool primary, const QRect &geometry = QRect(0, 0, 1920, 1080), qreal ratio = 1.0)
{
    ScreenInfo info;
    info.id = id;
    info.displayName = id;
    info.systemName = QStringLiteral("sys-") + id;
    info.isPrimary = primary;
    info.geometry = geometry;
    info.devicePixelRatio = ratio;
    return info;
}

// The connected screens as the test sets them; the display model reads them at every refresh.
struct Desk {
    QList<ScreenInfo> screens;
    DisplayManager::ScreenSource source()
    {
        return [this] { return screens; };
    }
};

QStringList storedList(const char *key)
{
    QSettings settings;
    return settings.value(QLatin1String(key)).toStringList();
}

QString storedText(const char *key)
{
    QSettings settings;
    return settings.value(QLatin1String(key)).toString();
}

QStringList recordIds(const DisplayManager &manager)
{
    QStringList ids;
    for (const QVariant &record : manager.displays())
        ids << record.toMap().value(QStringLiteral("id")).toString();
    return ids;
}

}

class TestDisplayManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }
    void init() { TestSupport::clearStore(); }

    void displayId_data();
    void displayId();
    void displayName_data();
    void displayName();
    void recordCarriesEveryField();
    void firstRunEnablesEveryDisplayAndPicksThePrimary();
    void selectionSurvivesARestart();
    void movedDisplayIsANewDisplay();
    void disabledKnownDisplayStaysDisabledWhenItReturns();
    void disablingRules();
    void disablingTheControlDisplayHandsItOn_data();
    void disablingTheControlDisplayHandsItOn();
    void storedControlDisplayThatIsGoneIsReplacedAtStart();
    void enablingAnUnconnectedDisplay();
    void setControlDisplayIgnoresInvalidIds();
    void duplicateIdsAreCountedTwice();
    void resetAlwaysAnnouncesTheControlDisplay();
    void noScreenThenAScreenReturns();
    void displayIdForScreenMatchesTheSystemNameExactly();
    void rememberedDisplaysAreBounded();
    void switchedOffDisplayStaysOffAfterAResetOfAllSettings();
};

void TestDisplayManager::displayId_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QString>("expected");

    QTest::newRow("serial wins, trimmed") << " ABC123 "
                                          << "Dell"
                                          << "U2720Q"
                                          << "DP-1" << QPoint(5, 6) << "sn_ABC123";
    QTest::newRow("blank serial falls to model") << "   "
                                                 << " Dell "
                                                 << " U2720Q "
                                                 << "DP-1" << QPoint(0, 0) << "mdl_Dell_U2720Q_0x0";
    QTest::newRow("model without maker") << ""
                                         << ""
                                         << "M"
                                         << "DP-1" << QPoint(1920, -1080) << "mdl__M_1920x-1080";
    QTest::newRow("percent signs stay literal") << ""
                                                << "A%2"
                                                << "B%1"
                                                << "X" << QPoint(3, 4) << "mdl_A%2_B%1_3x4";
    QTest::newRow("name kept untrimmed") << ""
                                         << "Maker"
                                         << "  "
                                         << " DP-2 " << QPoint(1920, 0) << "nm_ DP-2 _1920x0";
    QTest::newRow("windows style name") << ""
                                        << ""
                                        << ""
                                        << "\\\\.\\DISPLAY3" << QPoint(0, 0) << "nm_\\\\.\\DISPLAY3_0x0";
}

void TestDisplayManager::displayId()
{
    QFETCH(QString, serial);
    QFETCH(QString, maker);
    QFETCH(QString, model);
    QFETCH(QString, name);
    QFETCH(QPoint, pos);
    QFETCH(QString, expected);
    QCOMPARE(DisplayManager::displayIdFrom(serial, maker, model, name, pos), expected);
}

void TestDisplayManager::displayName_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("maker and model") << " Dell "
                                     << " U2720Q "
                                     << "DP-1"
                                     << "Dell U2720Q";
    QTest::newRow("model alone") << ""
                                 << "U2720Q"
                                 << "DP-1"
                                 << "U2720Q";
    QTest::newRow("windows display name") << ""
                                          << ""
                                          << "\\\\.\\DISPLAY2"
                                          << "Display 2";
    QTest::newRow("display in any case") << ""
                                         << ""
                                         << "//./display 7"
                                         << "Display 7";
    QTest::newRow("display without number") << ""
                                            << ""
                                            << "DISPLAY"
                                            << "Display ?";
    QTest::newRow("only separators") << ""
                                     << ""
                                     << "\\./"
                                     << "\\./";
    QTest::newRow("runs of white space") << ""
                                         << ""
                                         << "  HDMI\t\t1 "
                                         << "HDMI 1";
    QTest::newRow("x11 output name") << ""
                                     << ""
                                     << "LEFT"
                                     << "LEFT";
}

void TestDisplayManager::displayName()
{
    QFETCH(QString, maker);
    QFETCH(QString, model);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(DisplayManager::displayNameFrom(maker, model, name), expected);
}

void TestDisplayManager::recordCarriesEveryField()
{
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true),
                     screen(QStringLiteral("B"), false, QRect(1920, 0, 1280, 720), 1.5) };
    DisplayManager manager(&settings, desk.source());

    QCOMPARE(manager.displays().size(), 2);
    const QVariantMap b = manager.displays().at(1).toMap();
    QCOMPARE(b.value("id").toString(), QStringLiteral("B"));
    QCOMPARE(b.value("displayName").toString(), QStringLiteral("B"));
    QCOMPARE(b.value("isPrimary").toBool(), false);
    QCOMPARE(b.value("isControl").toBool(), false);
    QCOMPARE(b.value("enabled").toBool(), true);
    QCOMPARE(b.value("canDisable").toBool(), true);
    const QVariantMap geometry = b.value("geometry").toMap();
    QCOMPARE(geometry.value("x").toInt(), 1920);
    QCOMPARE(geometry.value("y").toInt(), 0);
    QCOMPARE(geometry.value("width").toInt(), 1280);
    QCOMPARE(geometry.value("height").toInt(), 720);
    QCOMPARE(b.value("scaleFactor").toDouble(), 1.5);
    QCOMPARE(b.value("resolution").toString(), QStringLiteral("1920 × 1080"));
    QCOMPARE(b.value("scalePercent").toString(), QStringLiteral("150%"));
    QCOMPARE(manager.displays().at(0).toMap().value("isControl").toBool(), true);
}

void TestDisplayManager::firstRunEnablesEveryDisplayAndPicksThePrimary()
{
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), false), screen(QStringLiteral("B"), true) };
    DisplayManager manager(&settings, desk.source());

    QCOMPARE(manager.knownDisplayIds(), QStringList({ "A", "B" }));
    QCOMPARE(manager.enabledDisplayIds(), QStringList({ "A", "B" }));
    QCOMPARE(manager.controlDisplayId(), QStringLiteral("B"));
    QCOMPARE(storedList("displays/knownIds"), QStringList({ "A", "B" }));
    QCOMPARE(storedList("displays/enabledIds"), QStringList({ "A", "B" }));
    QCOMPARE(storedText("displays/controlDisplayId"), QStringLiteral("B"));
}

void TestDisplayManager::selectionSurvivesARestart()
{
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true), screen(QStringLiteral("B"), false),
                     screen(QStringLiteral("C"), false) };
    {
        SettingsManager settings;
        DisplayManager manager(&settings, desk.source());
        manager.setControlDisplay(QStringLiteral("B"));
        manager.setDisplayEnabled(QStringLiteral("C"), false);
    }
    SettingsManager settings;
    DisplayManager manager(&settings, desk.source());
    QCOMPARE(manager.controlDisplayId(), QStringLiteral("B"));
    QCOMPARE(manager.enabledDisplayIds(), QStringList({ "A", "B" }));
    QCOMPARE(manager.knownDisplayIds(), QStringList({ "A", "B", "C" }));
}

void TestDisplayManager::movedDisplayIsANewDisplay()
{
    SettingsManager settings;
    const QString before = DisplayManager::displayIdFrom(QString(), QString(), QString(), "DP-2", QPoint(1920, 0));
    const QString after = DisplayManager::displayIdFrom(QString(), QString(), QString(), "DP-2", QPoint(0, 1080));
    QVERIFY(before != after);

    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true), screen(before, false, QRect(1920, 0, 1920, 1080)) };
    DisplayManager manager(&settings, desk.source());
    desk.screens[1] = screen(after, false, QRect(0, 1080, 1920, 1080));
    manager.refreshDisplays();

    QCOMPARE(manager.knownDisplayIds(), QStringList({ before, "A", after })); // in the order last seen
    QCOMPARE(manager.enabledDisplayIds(), QStringList({ "A", before, after }));
    QCOMPARE(recordIds(manager), QStringList({ "A", after }));
}

void TestDisplayManager::disabledKnownDisplayStaysDisabledWhenItReturns()
{
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true), screen(QStringLiteral("B"), false) };
    DisplayManager manager(&settings, desk.source());
    manager.setDisplayEnabled(QStringLiteral("B"), false);

    desk.screens.removeLast();
    manager.refreshDisplays();
    desk.screens.append(screen(QStringLiteral("B"), false));
    manager.refreshDisplays();

    QVERIFY(!manager.isDisplayEnabled(QStringLiteral("B")));
    QCOMPARE(manager.displays().at(1).toMap().value("enabled").toBool(), false);
}

void TestDisplayManager::disablingRules()
{
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true) };
    DisplayManager manager(&settings, desk.source());
    QSignalSpy displays(&manager, &DisplayManager::displaysChanged);

    // The only enabled display cannot be disabled, and a refused call refreshes nothing.
    QVERIFY(!manager.canDisableDisplay(QStringLiteral("A")));
    manager.setDisplayEnabled(QStringLiteral("A"), false);
    QVERIFY(manager.isDisplayEnabled(QStringLiteral("A")));
    QCOMPARE(displays.count(), 0);

    // Neither can an id that is not enabled; enabling an enabled id changes nothing either.
    QVERIFY(!manager.canDisableDisplay(QStringLiteral("Z")));
    manager.setDisplayEnabled(QStringLiteral("Z"), false);
    manager.setDisplayEnabled(QStringLiteral("A"), true);
    QCOMPARE(displays.count(), 0);

    desk.screens.append(screen(QStringLiteral("B"), false));
    manager.refreshDisplays();
    QVERIFY(manager.canDisableDisplay(QStringLiteral("A")));
    QVERIFY(manager.canDisableDisplay(QStringLiteral("B")));
}

void TestDisplayManager::disablingTheControlDisplayHandsItOn_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    // Screens A (primary), B, C; enabled in the stored order C, B, A.
    QTest::newRow("to the primary display") << "B"
                                            << "A";
    QTest::newRow("primary disabled: first other enabled in stored order") << "A"
                                                                           << "C";
}

void TestDisplayManager::disablingTheControlDisplayHandsItOn()
{
    QFETCH(QString, control);
    QFETCH(QString, expected);
    {
        QSettings store;
        store.setValue("displays/knownIds", QStringList({ "A", "B", "C" }));
        store.setValue("displays/enabledIds", QStringList({ "C", "B", "A" }));
        store.setValue("displays/controlDisplayId", control);
    }
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true), screen(QStringLiteral("B"), false),
                     screen(QStringLiteral("C"), false) };
    DisplayManager manager(&settings, desk.source());
    QCOMPARE(manager.controlDisplayId(), control);

    QStringList order;
    connect(&manager, &DisplayManager::controlDisplayIdChanged, this, [&] { order << "control"; });
    connect(&manager, &DisplayManager::displaysChanged, this, [&] { order << "displays"; });
    manager.setDisplayEnabled(control, false);

    QCOMPARE(manager.controlDisplayId(), expected);
    QCOMPARE(storedText("displays/controlDisplayId"), expected);
    QVERIFY(!storedList("displays/enabledIds").contains(control));
    QCOMPARE(order, QStringList({ "control", "displays" }));
}

void TestDisplayManager::storedControlDisplayThatIsGoneIsReplacedAtStart()
{
    {
        QSettings store;
        store.setValue("displays/knownIds", QStringList({ "A", "GONE" }));
        store.setValue("displays/enabledIds", QStringList({ "GONE", "A" }));
        store.setValue("displays/controlDisplayId", "GONE");
    }
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("B"), true), screen(QStringLiteral("A"), false) };
    DisplayManager manager(&settings, desk.source());
    // B is new and so enabled; the primary display takes over.
    QCOMPARE(manager.controlDisplayId(), QStringLiteral("B"));
    QCOMPARE(storedText("displays/controlDisplayId"), QStringLiteral("B"));
    QCOMPARE(manager.enabledDisplayIds(), QStringList({ "GONE", "A", "B" }));
}

void TestDisplayManager::enablingAnUnconnectedDisplay()
{
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true) };
    DisplayManager manager(&settings, desk.source());
    QSignalSpy control(&manager, &DisplayManager::controlDisplayIdChanged);
    QSignalSpy displays(&manager, &DisplayManager::displaysChanged);
    manager.setDisplayEnabled(QStringLiteral("LATER"), true);
    QVERIFY(manager.isDisplayEnabled(QStringLiteral("LATER")));
    QCOMPARE(manager.controlDisplayId(), QStringLiteral("A"));
    QCOMPARE(control.count(), 0);
    QCOMPARE(displays.count(), 1);
    // Not connected, so it does not count towards what may be disabled.
    QVERIFY(!manager.canDisableDisplay(QStringLiteral("A")));
}

void TestDisplayManager::setControlDisplayIgnoresInvalidIds()
{
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true), screen(QStringLiteral("B"), false) };
    DisplayManager manager(&settings, desk.source());
    manager.setDisplayEnabled(QStringLiteral("LATER"), true);
    QSignalSpy control(&manager, &DisplayManager::controlDisplayIdChanged);

    for (const QString &id : { QString(), QStringLiteral("A"), QStringLiteral("nope"), QStringLiteral("LATER") })
        manager.setControlDisplay(id);
    QCOMPARE(control.count(), 0);
    QCOMPARE(manager.controlDisplayId(), QStringLiteral("A"));

    manager.setDisplayEnabled(QStringLiteral("B"), false);
    manager.setControlDisplay(QStringLiteral("B"));
    QCOMPARE(manager.controlDisplayId(), QStringLiteral("A"));
    manager.setDisplayEnabled(QStringLiteral("B"), true);
    manager.setControlDisplay(QStringLiteral("B"));
    QCOMPARE(manager.controlDisplayId(), QStringLiteral("B"));
    QCOMPARE(control.count(), 1);
}

void TestDisplayManager::duplicateIdsAreCountedTwice()
{
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("SAME"), true), screen(QStringLiteral("SAME"), false) };
    DisplayManager manager(&settings, desk.source());
    QCOMPARE(recordIds(manager), QStringList({ "SAME", "SAME" }));
    QCOMPARE(manager.enabledDisplayIds(), QStringList({ "SAME" }));
    QVERIFY(manager.canDisableDisplay(QStringLiteral("SAME")));
}

void TestDisplayManager::resetAlwaysAnnouncesTheControlDisplay()
{
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true), screen(QStringLiteral("B"), false) };
    DisplayManager manager(&settings, desk.source());
    manager.setDisplayEnabled(QStringLiteral("LATER"), true);
    manager.setDisplayEnabled(QStringLiteral("B"), false);

    QSignalSpy control(&manager, &DisplayManager::controlDisplayIdChanged);
    manager.resetDisplayDefaults();
    QCOMPARE(control.count(), 1);
    QCOMPARE(manager.controlDisplayId(), QStringLiteral("A"));
    QCOMPARE(manager.enabledDisplayIds(), QStringList({ "A", "B" }));
    QCOMPARE(storedList("displays/enabledIds"), QStringList({ "A", "B" }));
    QCOMPARE(manager.knownDisplayIds(), QStringList({ "A", "B" })); // unchanged by the reset
}

void TestDisplayManager::noScreenThenAScreenReturns()
{
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true), screen(QStringLiteral("B"), false) };
    DisplayManager manager(&settings, desk.source());
    manager.setControlDisplay(QStringLiteral("B"));

    desk.screens.clear();
    QSignalSpy control(&manager, &DisplayManager::controlDisplayIdChanged);
    manager.refreshDisplays();
    QVERIFY(manager.displays().isEmpty());
    QCOMPARE(manager.controlDisplayId(), QString());
    QCOMPARE(storedText("displays/controlDisplayId"), QString());
    QCOMPARE(control.count(), 1);

    desk.screens = { screen(QStringLiteral("B"), true) };
    manager.refreshDisplays();
    QCOMPARE(manager.controlDisplayId(), QStringLiteral("B"));
    QCOMPARE(control.count(), 2);
}

void TestDisplayManager::displayIdForScreenMatchesTheSystemNameExactly()
{
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true), screen(QStringLiteral("B"), false) };
    DisplayManager manager(&settings, desk.source());
    QCOMPARE(manager.displayIdForScreen(QStringLiteral("sys-B")), QStringLiteral("B"));
    QCOMPARE(manager.displayIdForScreen(QStringLiteral("SYS-B")), QString());
    QCOMPARE(manager.displayIdForScreen(QString()), QString());
}

void TestDisplayManager::rememberedDisplaysAreBounded()
{
    // A presenter plugs a different projector in at every talk; each one without a serial number gets a new id.
    const int max = DisplayManager::MaxRememberedDisplays;
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("LAPTOP"), true) };
    DisplayManager manager(&settings, desk.source());
    manager.setDisplayEnabled(QStringLiteral("LAPTOP"), true);
    for (int i = 0; i < 60; ++i) {
        desk.screens = { screen(QStringLiteral("LAPTOP"), true),
                         screen(QStringLiteral("P%1").arg(i), false, QRect(1920, 0, 1280, 720)) };
        manager.refreshDisplays();
        if (i == 20)
            manager.setDisplayEnabled(QStringLiteral("P20"), false); // switched off at that talk
    }
    // The laptop was first seen long ago but is connected: it stays, with the last projector.
    QCOMPARE(manager.knownDisplayIds().size(), max);
    QVERIFY(manager.knownDisplayIds().contains(QStringLiteral("LAPTOP")));
    QVERIFY(manager.knownDisplayIds().contains(QStringLiteral("P59")));
    QVERIFY(!manager.knownDisplayIds().contains(QStringLiteral("P0")));
    QVERIFY(manager.knownDisplayIds().contains(QStringLiteral("P%1").arg(60 - max + 1)));
    QVERIFY(manager.enabledDisplayIds().size() <= max);
    QVERIFY(manager.enabledDisplayIds().contains(QStringLiteral("LAPTOP")));
    QVERIFY(manager.enabledDisplayIds().contains(QStringLiteral("P59")));
    QCOMPARE(manager.controlDisplayId(), QStringLiteral("LAPTOP"));
    QCOMPARE(storedList("displays/knownIds"), manager.knownDisplayIds());
    QCOMPARE(storedList("displays/enabledIds"), manager.enabledDisplayIds());

    // A store grown before the bound shrinks at the next start, keeping what is connected.
    settings.settings()->setValue("displays/knownIds", [] {
        QStringList ids;
        for (int i = 0; i < 63; ++i)
            ids << QStringLiteral("OLD%1").arg(i);
        return ids;
    }());
    settings.settings()->setValue("displays/enabledIds", storedList("displays/knownIds"));
    desk.screens = { screen(QStringLiteral("OLD0"), true), screen(QStringLiteral("OLD1"), false) };
    DisplayManager restarted(&settings, desk.source());
    QCOMPARE(restarted.knownDisplayIds().size(), max);
    QCOMPARE(restarted.enabledDisplayIds().size(), max);
    for (const QString &id : { QStringLiteral("OLD0"), QStringLiteral("OLD1"), QStringLiteral("OLD62") }) {
        QVERIFY2(restarted.knownDisplayIds().contains(id), qPrintable(id));
        QVERIFY2(restarted.enabledDisplayIds().contains(id), qPrintable(id));
    }
    QCOMPARE(storedList("displays/knownIds").size(), max);
}

void TestDisplayManager::switchedOffDisplayStaysOffAfterAResetOfAllSettings()
{
    // The settings panel's "Reset all settings": the store first, then the display model.
    {
        SettingsManager settings;
        Desk desk;
        desk.screens = { screen(QStringLiteral("A"), true), screen(QStringLiteral("B"), false) };
        DisplayManager manager(&settings, desk.source());
        manager.setDisplayEnabled(QStringLiteral("B"), false);
        desk.screens.removeLast(); // the projector is unplugged before the reset
        manager.refreshDisplays();
        settings.resetDefaults();
        manager.resetDisplayDefaults();
        settings.settings()->sync();
    }
    QCOMPARE(storedList("displays/knownIds"), QStringList({ "B", "A" }));
    SettingsManager settings;
    Desk desk;
    desk.screens = { screen(QStringLiteral("A"), true), screen(QStringLiteral("B"), false) };
    DisplayManager manager(&settings, desk.source());
    QVERIFY(!manager.isDisplayEnabled(QStringLiteral("B")));

    // The store's reset alone keeps the record too.
    settings.resetDefaults();
    settings.settings()->sync();
    QCOMPARE(storedList("displays/knownIds"), QStringList({ "A", "B" }));
}

QTEST_MAIN(TestDisplayManager)
#include "tst_displaymanager.moc"
