// The display model on the virtual desktop: two RandR monitors LEFT and RIGHT, 1920x1080 each, side by side.
#include "displaymanager.h"
#include "settingsmanager.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString LeftId = QStringLiteral("nm_LEFT_0x0");
const QString RightId = QStringLiteral("nm_RIGHT_1920x0");

bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool addRightMonitor()
{
    return run(QStringLiteral("xrandr"),
               { QStringLiteral("--setmonitor"), QStringLiteral("RIGHT"), QStringLiteral("1920/508x1080/286+1920+0"),
                 QStringLiteral("none") });
}

// One run of the display model in a process of its own.
QJsonObject dumpDisplays(const QStringList &arguments = {})
{
    const QString tool = qEnvironmentVariable("QUORVEL_BUILD_DIR") + QStringLiteral("/tests/displaydump");
    QByteArray output;
    if (!run(tool, arguments, &output))
        return {};
    return QJsonDocument::fromJson(output).object();
}

QStringList ids(const QVariantList &records)
{
    QStringList out;
    for (const QVariant &record : records)
        out << record.toMap().value(QStringLiteral("id")).toString();
    return out;
}

}

class TestX11Displays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { TestSupport::clearStore(); }
    void cleanupTestCase();

    void recordsOfTheTwoMonitors();
    void idsAndSelectionSurviveARestart();
    void removedMonitorMovesTheControlDisplay();
};

void TestX11Displays::initTestCase()
{
    TestSupport::setIdentity();
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void TestX11Displays::cleanupTestCase()
{
    // Leave the desktop as the other tests expect it.
    if (QGuiApplication::screens().size() < 2)
        addRightMonitor();
}

void TestX11Displays::recordsOfTheTwoMonitors()
{
    SettingsManager settings;
    DisplayManager displays(&settings);
    const QVariantList records = displays.displays();
    QCOMPARE(ids(records), QStringList({ LeftId, RightId }));

    const QStringList keys { "id",        "displayName", "geometry",   "enabled",      "isPrimary",
                             "isControl", "canDisable",  "resolution", "scalePercent", "scaleFactor" };
    for (const QVariant &value : records) {
        const QVariantMap record = value.toMap();
        for (const QString &key : keys)
            QVERIFY2(record.contains(key), qPrintable(key));
        QCOMPARE(record.value("resolution").toString(), QStringLiteral("1920 × 1080"));
        QCOMPARE(record.value("scalePercent").toString(), QStringLiteral("100%"));
        QCOMPARE(record.value("scaleFactor").toDouble(), 1.0);
        QCOMPARE(record.value("enabled").toBool(), true);
        QCOMPARE(record.value("canDisable").toBool(), true);
    }
    const QVariantMap left = records.at(0).toMap();
    const QVariantMap right = records.at(1).toMap();
    QCOMPARE(left.value("displayName").toString(), QStringLiteral("LEFT"));
    QCOMPARE(left.value("isPrimary").toBool(), true);
    QCOMPARE(left.value("isControl").toBool(), true);
    QCOMPARE(right.value("isPrimary").toBool(), false);
    QCOMPARE(right.value("isControl").toBool(), false);
    const QVariantMap geometry = right.value("geometry").toMap();
    QCOMPARE(geometry.value("x").toInt(), 1920);
    QCOMPARE(geometry.value("y").toInt(), 0);
    QCOMPARE(geometry.value("width").toInt(), 1920);
    QCOMPARE(geometry.value("height").toInt(), 1080);
    QCOMPARE(displays.displayIdForScreen(QStringLiteral("RIGHT")), RightId);
}

void TestX11Displays::idsAndSelectionSurviveARestart()
{
    const QJsonObject first = dumpDisplays();
    QVERIFY(!first.isEmpty());
    QCOMPARE(first.value("controlDisplayId").toString(), LeftId);

    const QJsonObject second = dumpDisplays({ QStringLiteral("--control"), RightId });
    QCOMPARE(second.value("controlDisplayId").toString(), RightId);

    const QJsonObject third = dumpDisplays();
    QCOMPARE(ids(third.value("displays").toArray().toVariantList()),
             ids(first.value("displays").toArray().toVariantList()));
    QCOMPARE(third.value("controlDisplayId").toString(), RightId);
    QCOMPARE(third.value("enabledIds").toArray(), first.value("enabledIds").toArray());
}

void TestX11Displays::removedMonitorMovesTheControlDisplay()
{
    SettingsManager settings;
    DisplayManager displays(&settings);
    displays.setControlDisplay(RightId);
    QCOMPARE(displays.controlDisplayId(), RightId);

    QSignalSpy control(&displays, &DisplayManager::controlDisplayIdChanged);
    QVERIFY(run(QStringLiteral("xrandr"), { QStringLiteral("--delmonitor"), QStringLiteral("RIGHT") }));
    QTRY_COMPARE_WITH_TIMEOUT(displays.displays().size(), 1, 15000);
    QCOMPARE(ids(displays.displays()), QStringList({ LeftId }));
    QCOMPARE(displays.controlDisplayId(), LeftId);
    QVERIFY(control.count() >= 1);
    QCOMPARE(QSettings().value("displays/controlDisplayId").toString(), LeftId);
    // The gone display stays enabled, so it carries a window again when it returns.
    QVERIFY(displays.isDisplayEnabled(RightId));
    QVERIFY(!displays.canDisableDisplay(LeftId));

    QVERIFY(addRightMonitor());
    QTRY_COMPARE_WITH_TIMEOUT(displays.displays().size(), 2, 15000);
    QCOMPARE(ids(displays.displays()), QStringList({ LeftId, RightId }));
    QCOMPARE(displays.controlDisplayId(), LeftId);
    QVERIFY(displays.canDisableDisplay(LeftId));
}

QTEST_MAIN(TestX11Displays)
#include "tst_x11displays.moc"
