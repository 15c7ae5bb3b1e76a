// The spotlight mask as drawn by the GPU path: the shader only runs on a real window (not offscreen).
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <cmath>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

// The mask's alpha at a distance from the centre, as the shader computes it.
double expectedAlpha(double distance, double radius, double edgeBlur, double darkness, bool active)
{
    const double feather = std::max(0.001, edgeBlur);
    const double inner = std::max(0.0, radius - feather);
    double e = std::clamp((distance - inner) / feather, 0.0, 1.0);
    e = std::pow(e, 1.12);
    return std::clamp(e * darkness * (active ? 1.0 : 0.0), 0.0, 1.0);
}

}

class TestSpotlightShader : public QObject
{
    Q_OBJECT

private slots:
    void mask_data()
    {
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("edgeBlur");
        QTest::addColumn<double>("darkness");
        QTest::addColumn<bool>("active");
        QTest::newRow("defaults") << 120.0 << 30.0 << 0.67 << true;
        QTest::newRow("hard edge") << 100.0 << 0.0 << 0.5 << true;
        QTest::newRow("blur beyond the radius: no clear core") << 60.0 << 80.0 << 0.9 << true;
        QTest::newRow("inactive draws nothing") << 120.0 << 30.0 << 0.67 << false;
    }

    // White below a mask centred at (200, 150): each sampled pixel is white darkened by the expected alpha.
    void mask()
    {
        QFETCH(double, radius);
        QFETCH(double, edgeBlur);
        QFETCH(double, darkness);
        QFETCH(bool, active);
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        view.setColor(Qt::white);
        QQmlComponent component(view.engine());
        component.setData(QStringLiteral("import QtQuick\nimport QuorvelApp\n"
                                         "SpotlightRenderer { width: 400; height: 300; centerX: 200; centerY: 150 }")
                              .toUtf8(),
                          QUrl());
        auto *mask = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(mask, qPrintable(component.errorString()));
        mask->setProperty("radius", radius);
        mask->setProperty("edgeBlur", edgeBlur);
        mask->setProperty("darkness", darkness);
        mask->setProperty("active", active);
        view.setContent(QUrl(), &component, mask);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QImage image;
        QTRY_VERIFY_WITH_TIMEOUT((image = view.grabWindow(), !image.isNull() && image.width() >= 400), 10000);
        const qreal dpr = image.devicePixelRatio();
        for (double distance : { 0.0, 20.0, 59.0, 75.0, 95.0, 100.0, 105.0, 115.0, 130.0, 145.0 }) {
            const QColor pixel = image.pixelColor(int((200 + distance) * dpr), int(150 * dpr));
            // Sample at the pixel's centre, as the shader does.
            const double alpha = expectedAlpha(distance + 0.5, radius, edgeBlur, darkness, active);
            const int expected = int(std::lround(255 * (1 - alpha)));
            QVERIFY2(std::abs(pixel.red() - expected) <= 4,
                     qPrintable(
                         QStringLiteral("distance %1: %2, expected %3").arg(distance).arg(pixel.red()).arg(expected)));
        }
    }
};

QTEST_MAIN(TestSpotlightShader)
#include "tst_spotlightshader.moc"
