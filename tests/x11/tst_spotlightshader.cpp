// The spotlight mask as drawn by the GPU path: the shader only runs on a real window (not offscreen).
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickGraphicsConfiguration>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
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
        QTest::addColumn<QPointF>("center");
        // Drawn over a white window, or through a transparent window's own background as the overlay windows do.
        QTest::addColumn<bool>("throughWindow");
        // A window without a depth buffer draws everything back to front in one blended pass, as the overlay
        // windows do.
        QTest::addColumn<bool>("depthBuffer");
        const QPointF middle(200, 150);
        for (bool depthBuffer : { true, false }) {
            for (bool throughWindow : { false, true }) {
                const QByteArray how = QByteArray(throughWindow ? "through the window" : "over white")
                    + (depthBuffer ? ": " : ", no depth buffer: ");
                auto row = [&](const char *name) -> QTestData & {
                    return QTest::addRow("%s%s", how.constData(), name);
                };
                row("defaults") << 120.0 << 30.0 << 0.67 << true << middle << throughWindow << depthBuffer;
                row("hard edge") << 100.0 << 0.0 << 0.5 << true << middle << throughWindow << depthBuffer;
                row("blur beyond the radius: no clear core")
                    << 60.0 << 80.0 << 0.9 << true << middle << throughWindow << depthBuffer;
                row("inactive draws nothing")
                    << 120.0 << 30.0 << 0.67 << false << middle << throughWindow << depthBuffer;
                row("between pixels, near a corner")
                    << 90.0 << 25.0 << 0.67 << true << QPointF(30.5, 262.25) << throughWindow << depthBuffer;
                row("partly off the item")
                    << 120.0 << 30.0 << 0.8 << true << QPointF(-50, 100) << throughWindow << depthBuffer;
                row("wholly off the item")
                    << 120.0 << 30.0 << 0.8 << true << QPointF(600, 100) << throughWindow << depthBuffer;
                // Far enough off the item that the renderer parks the centre: the picture stays the true centre's.
                row("parked off the item")
                    << 60.0 << 80.0 << 0.8 << true << QPointF(-81, 10) << throughWindow << depthBuffer;
            }
        }
    }

    // White below a mask: each sampled pixel is white darkened by the expected alpha, near the circle, across its
    // edge in every direction, and far from it where the mask is plain dark.
    void mask()
    {
        QFETCH(double, radius);
        QFETCH(double, edgeBlur);
        QFETCH(double, darkness);
        QFETCH(bool, active);
        QFETCH(QPointF, center);
        QFETCH(bool, throughWindow);
        QFETCH(bool, depthBuffer);
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QSurfaceFormat format = view.format();
        format.setAlphaBufferSize(8);
        if (!depthBuffer) {
            format.setDepthBufferSize(0);
            format.setStencilBufferSize(0);
            QQuickGraphicsConfiguration config = view.graphicsConfiguration();
            config.setDepthBufferFor2D(false);
            view.setGraphicsConfiguration(config);
        }
        view.setFormat(format);
        view.setColor(throughWindow ? QColor(Qt::transparent) : QColor(Qt::white));
        QQmlComponent component(view.engine());
        component.setData(QStringLiteral("import QtQuick\nimport QuorvelApp\n"
                                         "SpotlightRenderer { width: 400; height: 300 }")
                              .toUtf8(),
                          QUrl());
        auto *mask = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(mask, qPrintable(component.errorString()));
        mask->setProperty("radius", radius);
        mask->setProperty("edgeBlur", edgeBlur);
        mask->setProperty("darkness", darkness);
        mask->setProperty("active", active);
        mask->setProperty("centerX", center.x());
        mask->setProperty("centerY", center.y());
        mask->setProperty("darkenWindowBackground", throughWindow);
        view.setContent(QUrl(), &component, mask);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QImage image;
        QTRY_VERIFY_WITH_TIMEOUT((image = view.grabWindow(), !image.isNull() && image.width() >= 400), 10000);
        const qreal dpr = image.devicePixelRatio();
        QList<QPoint> samples;
        const double reach = std::max({ radius, edgeBlur, 0.001 });
        for (double distance : { 0.0, 20.0, 59.0, 75.0, 95.0, 100.0, 105.0, 115.0, 130.0, 145.0 }) {
            for (const QPointF direction : { QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1),
                                             QPointF(0.6, 0.8), QPointF(-0.8, -0.6) })
                samples.append((center + direction * distance).toPoint());
        }
        // Just inside and outside the shaded square round the circle, and the far corners.
        for (double offset : { -1.0, 0.0, 1.0 }) {
            samples.append(QPointF(center.x() + reach + offset, center.y()).toPoint());
            samples.append(QPointF(center.x() - reach + offset, center.y() + reach + offset).toPoint());
        }
        samples << QPoint(0, 0) << QPoint(399, 0) << QPoint(0, 299) << QPoint(399, 299);
        int checked = 0;
        for (const QPoint &at : std::as_const(samples)) {
            if (at.x() < 0 || at.y() < 0 || at.x() >= 400 || at.y() >= 300)
                continue;
            const QColor pixel = image.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
            // Sample at the pixel's centre, as the shader does.
            const double distance = std::hypot(at.x() + 0.5 - center.x(), at.y() + 0.5 - center.y());
            const double alpha = expectedAlpha(distance, radius, edgeBlur, darkness, active);
            // Over white the mask leaves white less its alpha; through a transparent window it is that alpha of black.
            const int expected = int(std::lround(255 * (throughWindow ? alpha : 1 - alpha)));
            const int got = throughWindow ? (pixel.red() == 0 ? pixel.alpha() : -1) : pixel.red();
            QVERIFY2(std::abs(got - expected) <= 4,
                     qPrintable(QStringLiteral("at %1,%2 (distance %3): %4, expected %5")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(distance)
                                    .arg(got)
                                    .arg(expected)));
            ++checked;
        }
        QVERIFY(checked >= 4);
    }
};

QTEST_MAIN(TestSpotlightShader)
#include "tst_spotlightshader.moc"
