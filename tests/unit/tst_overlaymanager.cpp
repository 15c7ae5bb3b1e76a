#include "fakewindowstyle.h"
#include "overlaymanager.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class TestOverlayManager : public QObject
{
    Q_OBJECT

private slots:
    void registeredWindowGetsItsEffectiveValueAtOnce();
    void globalValueDropsEveryOverrideAndReachesAllWindows();
    void overrideEqualToGlobalValueIsNeverStored();
    void unknownIdsAreIgnored();
    void unregisteringForgetsWindowAndOverride();
    void reRegisteringAppliesTheValueAgain();
    void destroyedWindowIsSkipped();
    void keyboardGoesBackWhenEveryWindowLetsInputThrough_data();
    void keyboardGoesBackWhenEveryWindowLetsInputThrough();
    void inputRegionReachesTheWindowInItsOwnCoordinates();
};

void TestOverlayManager::registeredWindowGetsItsEffectiveValueAtOnce()
{
    FakeWindowStyle style;
    OverlayManager manager(style.backend());
    QWindow control;
    QWindow hud;
    QWindow hudReplacement;

    // The global value starts click-through.
    manager.registerWindow(QStringLiteral("D1"), &control);
    QCOMPARE(style.calls(), QList<FakeWindowStyle::Call>({ { &control, true } }));

    manager.setClickThrough(false);
    manager.registerWindow(QStringLiteral("hud"), &hud);
    QCOMPARE(style.clickThrough(&hud), false);

    // An override survives the window behind its id being replaced.
    manager.setWindowClickThrough(QStringLiteral("hud"), true);
    manager.registerWindow(QStringLiteral("hud"), &hudReplacement);
    QCOMPARE(style.clickThrough(&hudReplacement), true);
    QCOMPARE(manager.effectiveClickThrough(QStringLiteral("hud")), true);

    manager.registerWindow(QStringLiteral("null"), nullptr);
    QVERIFY(!manager.window(QStringLiteral("null")));
}

void TestOverlayManager::globalValueDropsEveryOverrideAndReachesAllWindows()
{
    FakeWindowStyle style;
    OverlayManager manager(style.backend());
    QWindow a, b, hud;
    manager.registerWindow(QStringLiteral("B"), &b);
    manager.registerWindow(QStringLiteral("A"), &a);
    manager.registerWindow(QStringLiteral("hud"), &hud);
    manager.setWindowClickThrough(QStringLiteral("hud"), false);
    QVERIFY(manager.hasOverride(QStringLiteral("hud")));
    style.clearCalls();

    QSignalSpy changed(&manager, &OverlayManager::clickThroughChanged);
    manager.setClickThrough(false);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!manager.hasOverride(QStringLiteral("hud")));
    // Applied in id order, the former override included.
    QCOMPARE(style.calls(), QList<FakeWindowStyle::Call>({ { &a, false }, { &b, false }, { &hud, false } }));

    style.clearCalls();
    manager.setClickThrough(false);
    QCOMPARE(changed.count(), 1);
    QVERIFY(style.calls().isEmpty());
}

void TestOverlayManager::overrideEqualToGlobalValueIsNeverStored()
{
    FakeWindowStyle style;
    OverlayManager manager(style.backend());
    QWindow hud;
    manager.registerWindow(QStringLiteral("hud"), &hud);
    style.clearCalls();

    manager.setWindowClickThrough(QStringLiteral("hud"), true); // equals the global value: nothing to do
    QVERIFY(!manager.hasOverride(QStringLiteral("hud")));
    QVERIFY(style.calls().isEmpty());

    manager.setWindowClickThrough(QStringLiteral("hud"), false);
    QVERIFY(manager.hasOverride(QStringLiteral("hud")));
    manager.setWindowClickThrough(QStringLiteral("hud"), false); // already so: nothing written
    QCOMPARE(style.calls().size(), 1);

    manager.setWindowClickThrough(QStringLiteral("hud"), true); // back to the global value removes the override
    QVERIFY(!manager.hasOverride(QStringLiteral("hud")));
    QCOMPARE(style.calls().last(), FakeWindowStyle::Call(&hud, true));
    QCOMPARE(style.calls().size(), 2);
}

void TestOverlayManager::unknownIdsAreIgnored()
{
    FakeWindowStyle style;
    OverlayManager manager(style.backend());
    manager.setWindowClickThrough(QStringLiteral("nope"), false);
    manager.raiseWindow(QStringLiteral("nope"));
    QVERIFY(!manager.hasOverride(QStringLiteral("nope")));
    QVERIFY(style.calls().isEmpty());
    QVERIFY(style.raises().isEmpty());

    QWindow hud;
    manager.registerWindow(QStringLiteral("hud"), &hud);
    manager.raiseWindow(QStringLiteral("hud"));
    QCOMPARE(style.raises(), QList<const QWindow *>({ &hud }));
}

void TestOverlayManager::unregisteringForgetsWindowAndOverride()
{
    FakeWindowStyle style;
    OverlayManager manager(style.backend());
    QWindow hud;
    manager.registerWindow(QStringLiteral("hud"), &hud);
    manager.setWindowClickThrough(QStringLiteral("hud"), false);
    style.clearCalls();

    manager.unregisterWindow(QStringLiteral("hud"));
    QVERIFY(!manager.window(QStringLiteral("hud")));
    QVERIFY(!manager.hasOverride(QStringLiteral("hud")));
    QVERIFY(style.calls().isEmpty()); // the style is left as it was

    manager.setClickThrough(false);
    QVERIFY(style.calls().isEmpty());
}

void TestOverlayManager::reRegisteringAppliesTheValueAgain()
{
    FakeWindowStyle style;
    OverlayManager manager(style.backend());
    QWindow window;
    manager.registerWindow(QStringLiteral("D1"), &window);
    manager.registerWindow(QStringLiteral("D1"), &window);
    QCOMPARE(style.calls(), QList<FakeWindowStyle::Call>({ { &window, true }, { &window, true } }));
}

void TestOverlayManager::destroyedWindowIsSkipped()
{
    FakeWindowStyle style;
    OverlayManager manager(style.backend());
    QWindow kept;
    manager.registerWindow(QStringLiteral("A"), &kept);
    {
        QWindow gone;
        manager.registerWindow(QStringLiteral("B"), &gone);
    }
    style.clearCalls();
    manager.setClickThrough(false);
    QCOMPARE(style.calls(), QList<FakeWindowStyle::Call>({ { &kept, false } }));
    manager.raiseWindow(QStringLiteral("B"));
}

QTEST_MAIN(TestOverlayManager)
#include "tst_overlaymanager.moc"

void TestOverlayManager::keyboardGoesBackWhenEveryWindowLetsInputThrough_data()
{
    // Steps: "all:0" sets the global value to false, "A:1" gives window A the value true, and so on; "hud:h" says the
    // pointer is held by the controls of a window that is click-through outside its input region, "hud:f" frees it.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("drawing tool, then the cursor")
        << QStringList { "all:0", "all:1" } << QStringList { "remember", "return" };
    QTest::newRow("pointer over the controls and off")
        << QStringList { "hud:0", "hud:1" } << QStringList { "remember", "return" };
    // While a drawing tool is out the control window keeps the keyboard for its shortcuts ("[", "]", "C").
    QTest::newRow("controls left while drawing")
        << QStringList { "all:0", "hud:1", "hud:0" } << QStringList { "remember" };
    QTest::newRow("one of two windows lets go") << QStringList { "A:0", "hud:0", "A:1" } << QStringList { "remember" };
    QTest::newRow("both let go") << QStringList { "A:0", "hud:0", "A:1", "hud:1" }
                                 << QStringList { "remember", "return" };
    QTest::newRow("controls taken, then the drawing tool put away")
        << QStringList { "hud:0", "all:0", "all:1" } << QStringList { "remember", "return" };
    QTest::newRow("no change asks nothing") << QStringList { "all:1", "hud:1", "A:1" } << QStringList {};
    QTest::newRow("pointer over the input region and off")
        << QStringList { "hud:h", "hud:h", "hud:f" } << QStringList { "remember", "return" };
    QTest::newRow("input region held while drawing")
        << QStringList { "all:0", "hud:h", "hud:f" } << QStringList { "remember" };
    QTest::newRow("input region left while the whole window takes input")
        << QStringList { "hud:0", "hud:h", "hud:f", "hud:1" } << QStringList { "remember", "return" };
}

void TestOverlayManager::keyboardGoesBackWhenEveryWindowLetsInputThrough()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    FakeWindowStyle style;
    OverlayManager manager(style.backend());
    QWindow a, hud;
    manager.registerWindow(QStringLiteral("A"), &a);
    manager.registerWindow(QStringLiteral("hud"), &hud);
    for (const QString &step : std::as_const(steps)) {
        const QStringList parts = step.split(QLatin1Char(':'));
        const bool enabled = parts.at(1) == QLatin1String("1");
        if (parts.at(1) == QLatin1String("h") || parts.at(1) == QLatin1String("f"))
            manager.setWindowHoldsPointer(parts.at(0), parts.at(1) == QLatin1String("h"));
        else if (parts.at(0) == QLatin1String("all"))
            manager.setClickThrough(enabled);
        else
            manager.setWindowClickThrough(parts.at(0), enabled);
    }
    QCOMPARE(style.keyboardCalls(), expected);
}

// Regions come in desktop coordinates and reach the backend in the window's own, again when the window has moved;
// an unchanged region is not handed over twice.
void TestOverlayManager::inputRegionReachesTheWindowInItsOwnCoordinates()
{
    FakeWindowStyle style;
    OverlayManager manager(style.backend());
    QWindow hud;
    hud.setGeometry(1920, 0, 1920, 1080);
    const QRegion controls = QRegion(2600, 14, 500, 60) + QRect(1940, 1000, 40, 40);
    manager.setWindowInputRegion(QStringLiteral("hud"), controls); // before the window is known
    QCOMPARE(style.inputRegionCount(&hud), 0);
    manager.registerWindow(QStringLiteral("hud"), &hud);
    QCOMPARE(style.inputRegion(&hud), controls.translated(-1920, 0));
    manager.setWindowInputRegion(QStringLiteral("hud"), controls);
    QCOMPARE(style.inputRegionCount(&hud), 1);

    hud.setPosition(0, 0);
    manager.setWindowInputRegion(QStringLiteral("hud"), controls);
    QCOMPARE(style.inputRegion(&hud), controls);
    QCOMPARE(style.inputRegionCount(&hud), 2);
    manager.setWindowInputRegion(QStringLiteral("hud"), QRegion());
    QCOMPARE(style.inputRegion(&hud), QRegion());
    QCOMPARE(manager.windowInputRegion(QStringLiteral("hud")), QRegion());
}
