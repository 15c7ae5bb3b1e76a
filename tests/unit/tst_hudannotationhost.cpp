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

#include "hudhost.h"
#include "testsupport.h"

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

using Host = HudHost;

std::unique_ptr<Host> makeHost(const QByteArray &platform)
{
    auto host = std::make_unique<Host>();
    return buildHudHost(*host, platform) ? std::move(host) : nullptr;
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
        // The selection layer is built at the first request.
        QVERIFY(!host->child("regionOverlay"));
        QMetaObject::invokeMethod(host->controller, "regionCaptureRequested");
        QQuickItem *region = host->child("regionOverlay");
        QVERIFY(region);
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
