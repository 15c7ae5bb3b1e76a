// Figures for stroke painting on a 1920x1080 item: building the cached layer from 1,000 committed strokes of
// 200 points, repainting them, committing one more stroke while they are shown, undoing, and the capture
// painter. With a QML engine it also times one live-preview update of a 2,000-point stroke.
#include "drawingmodel.h"
#include "drawingrendereritem.h"
#include "settingsmanager.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

const QSize kSize(1920, 1080);

void addStroke(DrawingModel &model, QRandomGenerator &random, int points)
{
    QPointF p(random.bounded(1920.0), random.bounded(1080.0));
    static const char *tools[] = { "pen", "pen", "pen", "highlighter", "arrow", "rectangle", "circle" };
    model.beginStroke(p, QString::fromLatin1(tools[random.bounded(7)]), 2 + random.bounded(6),
                      QStringLiteral("#E0%1").arg(random.bounded(0x1000000), 6, 16, QLatin1Char('0')), QString(), 2);
    for (int i = 1; i < points; ++i) {
        p += QPointF(random.bounded(9.0) - 4.0, random.bounded(9.0) - 4.0);
        model.appendPoint(p);
    }
    model.endStroke();
}

double paintMs(DrawingRendererItem &item, QImage &surface)
{
    surface.fill(Qt::transparent);
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&surface);
    item.paint(&painter);
    painter.end();
    return timer.nsecsElapsed() / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

void livePreview()
{
    // The drawing input layer needs the controller, the display model and the theme; stand-ins serve the first
    // two, the real settings store and stroke model the rest.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    SettingsManager settings;
    DrawingModel model;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent standIns(&engine);
    standIns.setData(R"(
        import QtQuick
        QtObject {
            property QtObject appController: QtObject {
                property string currentTool: "pen"
                property string currentPenColor: "#FF4040"
                function setTool(t) { currentTool = t }
                function toggleOverlay() {}
                function showSettings() {}
            }
            property QtObject displayManager: QtObject {
                property var displays: []
                function displayIdForScreen(name) { return "" }
            }
        })", QUrl());
    QObject *objects = standIns.create();
    if (!objects) {
        std::printf("live preview: stand-ins failed: %s\n", qPrintable(standIns.errorString()));
        return;
    }
    engine.rootContext()->setContextProperty(QStringLiteral("settingsManager"), &settings);
    engine.rootContext()->setContextProperty(QStringLiteral("drawingModel"), &model);
    engine.rootContext()->setContextProperty(QStringLiteral("appController"),
                                             objects->property("appController").value<QObject *>());
    engine.rootContext()->setContextProperty(QStringLiteral("displayManager"),
                                             objects->property("displayManager").value<QObject *>());
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/overlay/DrawingInputLayer.qml")));
    QQuickWindow window;
    window.resize(kSize);
    auto *layer = qobject_cast<QQuickItem *>(component.create());
    if (!layer) {
        std::printf("live preview: DrawingInputLayer failed to load: %s\n", qPrintable(component.errorString()));
        return;
    }
    layer->setParentItem(window.contentItem());
    layer->setSize(QSizeF(kSize));
    window.show();
    // Real pointer input: a press, then 2,000 moves; each of the last 100 moves is timed from event to return
    // (model append and preview path), and a frame is rendered at the end.
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 300));
    QList<double> moves;
    for (int i = 1; i < 2000; ++i) {
        const QPoint point(100 + int(i * 0.8), 300 + int(200 * std::sin(i / 40.0)));
        QMouseEvent move(QEvent::MouseMove, point, window.mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendEvent(&window, &move);
        if (i >= 1900)
            moves << timer.nsecsElapsed() / 1e6;
    }
    QList<double> frames;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        window.grabWindow();
        frames << timer.nsecsElapsed() / 1e6;
    }
    std::printf("live preview, one move at 2,000 points:            %8.2f ms (median of 100; goal 2)\n",
                median(moves));
    std::printf("live preview, frame rendered at 2,000 points:      %8.2f ms (software renderer, median of 5)\n",
                median(frames));
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(900, 300));
    delete layer;
}

}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QRandomGenerator random(42);
    DrawingModel model;
    for (int i = 0; i < 1000; ++i)
        addStroke(model, random, 200);

    DrawingRendererItem item;
    item.setSize(QSizeF(kSize));
    item.setDrawingModel(&model);
    QImage surface(kSize, QImage::Format_ARGB32_Premultiplied);

    const double build = paintMs(item, surface);
    QList<double> repaint;
    for (int i = 0; i < 20; ++i)
        repaint << paintMs(item, surface);
    QList<double> commit;
    for (int i = 0; i < 20; ++i) {
        addStroke(model, random, 200);
        commit << paintMs(item, surface);
    }
    QList<double> undo;
    for (int i = 0; i < 3; ++i) {
        model.undoLastStroke();
        undo << paintMs(item, surface);
    }
    QElapsedTimer timer;
    timer.start();
    const QImage capture = model.renderToImage(QSizeF(kSize), 1.0, QString());
    const double captureMs = timer.nsecsElapsed() / 1e6;

    std::printf("1,000 strokes x 200 points on a 1920x1080 item\n");
    std::printf("building the cached layer from every stroke:      %8.2f ms\n", build);
    std::printf("repaint of the committed strokes:                  %8.2f ms (median of 20; goal 16)\n", median(repaint));
    std::printf("committing one more stroke, paint:                 %8.2f ms (median of 20; goal 4)\n", median(commit));
    std::printf("undo, repainted from the nearest layer copy:      %8.2f ms (median of 3)\n", median(undo));
    std::printf("capture image of every stroke:                     %8.2f ms (%dx%d)\n", captureMs, capture.width(),
                capture.height());
    livePreview();
    return 0;
}
