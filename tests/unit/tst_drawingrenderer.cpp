#include "drawingmodel.h"
#include "drawingrendereritem.h"
#include "strokepainting.h"
#include "strokepreviewitem.h"
#include "whitewindow.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>

namespace {

const QSize kSurface(400, 300);

void commit(DrawingModel &model, const QString &tool, const QList<QPointF> &points, int width = 4,
            const QString &color = QStringLiteral("#FF0000"), const QString &display = QString(), int smoothing = 0)
{
    model.beginStroke(points.first(), tool, width, color, display, smoothing);
    for (int i = 1; i < points.size(); ++i)
        model.appendPoint(points.at(i));
    model.endStroke();
}

QList<QPointF> hline(qreal y, qreal x0 = 20, qreal x1 = 200)
{
    QList<QPointF> points;
    for (qreal x = x0; x <= x1; x += 10)
        points << QPointF(x, y);
    return points;
}

QImage paintItem(DrawingRendererItem &item, QSize size = kSurface)
{
    item.setSize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    item.paint(&painter);
    return image;
}

int alphaAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

// Height of the painted band crossing column x.
int bandHeight(const QImage &image, int x)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += qAlpha(image.pixel(x, y)) > 127 ? 1 : 0;
    return count;
}

// Where a window's grab differs from the picture expected by more than a shade, or an empty string.
QString firstDifference(QImage shown, QImage expected)
{
    shown = shown.convertToFormat(QImage::Format_ARGB32);
    expected = expected.convertToFormat(QImage::Format_ARGB32);
    if (shown.size() != expected.size())
        return QStringLiteral("grabbed %1x%2").arg(shown.width()).arg(shown.height());
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 2 || qAbs(qGreen(a) - qGreen(b)) > 2 || qAbs(qBlue(a) - qBlue(b)) > 2)
                return QStringLiteral("pixel %1,%2 is %3, not %4").arg(x).arg(y).arg(a, 8, 16).arg(b, 8, 16);
        }
    }
    return QString();
}

}

class TestDrawingRenderer : public QObject
{
    Q_OBJECT

private slots:
    void smoothing_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<QList<QPointF>>("expected");
        const QList<QPointF> four { { 0, 0 }, { 3, 0 }, { 6, 6 }, { 9, 0 } };
        const QList<QPointF> five { { 0, 0 }, { 10, 0 }, { 20, 10 }, { 30, 0 }, { 40, 0 } };
        QTest::newRow("level 1 never averages") << 1 << four << four;
        QTest::newRow("three points never average") << 3 << four.mid(0, 3) << four.mid(0, 3);
        QTest::newRow("level 2 radius 1") << 2 << four << QList<QPointF> { { 0, 0 }, { 3, 2 }, { 6, 2 }, { 9, 0 } };
        QTest::newRow("level 3 radius 2, clipped at the ends")
            << 3 << five << QList<QPointF> { { 0, 0 }, { 15, 2.5 }, { 20, 2 }, { 25, 2.5 }, { 40, 0 } };
        QTest::newRow("levels above 3 act as 3")
            << 7 << five << QList<QPointF> { { 0, 0 }, { 15, 2.5 }, { 20, 2 }, { 25, 2.5 }, { 40, 0 } };
    }

    void smoothing()
    {
        QFETCH(int, level);
        QFETCH(QList<QPointF>, points);
        QFETCH(QList<QPointF>, expected);
        const QList<QPointF> result = StrokePainting::smoothPoints(points, level);
        QCOMPARE(result.size(), expected.size());
        for (int i = 0; i < result.size(); ++i) {
            QVERIFY2(qAbs(result.at(i).x() - expected.at(i).x()) < 1e-9
                         && qAbs(result.at(i).y() - expected.at(i).y()) < 1e-9,
                     qPrintable(QStringLiteral("point %1").arg(i)));
        }
    }

    void perDisplayAndMirrored_data()
    {
        QTest::addColumn<QString>("itemDisplay");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<bool>("showsOwn");
        QTest::addColumn<bool>("showsOther");
        QTest::addColumn<bool>("showsShared");
        QTest::newRow("own display") << "LEFT" << false << true << false << true;
        QTest::newRow("other display") << "RIGHT" << false << false << true << true;
        QTest::newRow("mirrored") << "RIGHT" << true << true << true << true;
        QTest::newRow("unknown screen paints only shared strokes") << "" << false << false << false << true;
    }

    // Strokes drawn on LEFT at y 50, on RIGHT at y 150 and without a display at y 250, all at the same x.
    void perDisplayAndMirrored()
    {
        QFETCH(QString, itemDisplay);
        QFETCH(bool, mirror);
        QFETCH(bool, showsOwn);
        QFETCH(bool, showsOther);
        QFETCH(bool, showsShared);
        DrawingModel model;
        commit(model, QStringLiteral("pen"), hline(50), 6, QStringLiteral("#FF0000"), QStringLiteral("LEFT"));
        commit(model, QStringLiteral("pen"), hline(150), 6, QStringLiteral("#FF0000"), QStringLiteral("RIGHT"));
        commit(model, QStringLiteral("pen"), hline(250), 6, QStringLiteral("#FF0000"), QString());
        DrawingRendererItem item;
        item.setDrawingModel(&model);
        item.setDisplayId(itemDisplay);
        item.setMirrorAnnotations(mirror);
        const QImage image = paintItem(item);
        QCOMPARE(alphaAt(image, 100, 50) > 200, showsOwn);
        QCOMPARE(alphaAt(image, 100, 150) > 200, showsOther);
        QCOMPARE(alphaAt(image, 100, 250) > 200, showsShared);
    }

    // Captures ignore mirroring: only the captured display's strokes and the shared ones; an empty id takes all.
    void captureChoosesStrokesByDisplay()
    {
        DrawingModel model;
        commit(model, QStringLiteral("pen"), hline(50), 6, QStringLiteral("#FF0000"), QStringLiteral("LEFT"));
        commit(model, QStringLiteral("pen"), hline(150), 6, QStringLiteral("#FF0000"), QStringLiteral("RIGHT"));
        commit(model, QStringLiteral("pen"), hline(250), 6, QStringLiteral("#FF0000"), QString());
        const QImage left = model.renderToImage(kSurface, 1.0, QStringLiteral("LEFT"));
        QVERIFY(alphaAt(left, 100, 50) > 200);
        QCOMPARE(alphaAt(left, 100, 150), 0);
        QVERIFY(alphaAt(left, 100, 250) > 200);
        const QImage all = model.renderToImage(kSurface, 1.0, QString());
        QVERIFY(alphaAt(all, 100, 50) > 200 && alphaAt(all, 100, 150) > 200 && alphaAt(all, 100, 250) > 200);
    }

    void captureScalesToDevicePixels()
    {
        DrawingModel model;
        commit(model, QStringLiteral("pen"), hline(50, 20, 100), 4);
        const QImage image = model.renderToImage(QSizeF(200.5, 100), 1.5, QString());
        QCOMPARE(image.size(), QSize(301, 150));
        QCOMPARE(image.devicePixelRatio(), 1.0);
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        QVERIFY(alphaAt(image, 90, 75) > 200); // logical (60, 50)
        QCOMPARE(alphaAt(image, 90, 50), 0); // logical (60, 33)
        QCOMPARE(bandHeight(image, 90), 6); // width 4 at 1.5
    }

    void fallbacks()
    {
        DrawingModel model;
        commit(model, QStringLiteral("pen"), hline(100), 0, QString());
        DrawingRendererItem item;
        item.setDrawingModel(&model);
        item.setDefaultColor(QColor(0, 0, 255));
        item.setDefaultWidth(10);
        QImage screen = paintItem(item);
        QCOMPARE(QColor(screen.pixel(100, 100)), QColor(0, 0, 255));
        QCOMPARE(bandHeight(screen, 100), 10);
        // Strokes without a colour follow the current pen colour.
        item.setDefaultColor(QColor(0, 255, 0));
        screen = paintItem(item);
        QCOMPARE(QColor(screen.pixel(100, 100)), QColor(0, 255, 0));

        const QImage capture = model.renderToImage(kSurface, 1.0, QString());
        QCOMPARE(QColor(capture.pixel(100, 100)), QColor(255, 0, 0));
        QCOMPARE(bandHeight(capture, 100), 6);
    }

    void highlighterWidthAndAlpha_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("onScreen");
        QTest::addColumn<int>("inCapture");
        QTest::newRow("2") << 2 << 14 << 14;
        QTest::newRow("4") << 4 << 20 << 14;
        QTest::newRow("6") << 6 << 30 << 18;
    }

    void highlighterWidthAndAlpha()
    {
        QFETCH(int, width);
        QFETCH(int, onScreen);
        QFETCH(int, inCapture);
        DrawingModel model;
        // The colour's own alpha is replaced by 0.38.
        commit(model, QStringLiteral("highlighter"), hline(100), width, QStringLiteral("#20FF0000"));
        DrawingRendererItem item;
        item.setDrawingModel(&model);
        const QImage screen = paintItem(item);
        const QImage capture = model.renderToImage(kSurface, 1.0, QString());
        auto band = [](const QImage &image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                count += qAlpha(image.pixel(100, y)) > 0 ? 1 : 0;
            return count;
        };
        QVERIFY(qAbs(band(screen) - onScreen) <= 1);
        QVERIFY(qAbs(band(capture) - inCapture) <= 1);
        QVERIFY(qAbs(alphaAt(screen, 100, 100) - 97) <= 1);
        QVERIFY(qAbs(alphaAt(capture, 100, 100) - 97) <= 1);
    }

    // A point beside the shaft inside an 8-wide arrow's head (length 32), outside a 3-wide one's (length 15);
    // captures keep 15-pixel open head strokes whatever the width.
    void arrowHead_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("screenHeadReaches");
        QTest::newRow("width 3: head 15") << 3 << false;
        QTest::newRow("width 8: head 32") << 8 << true;
    }

    void arrowHead()
    {
        QFETCH(int, width);
        QFETCH(bool, screenHeadReaches);
        DrawingModel model;
        commit(model, QStringLiteral("arrow"), { QPointF(20, 100), QPointF(100, 100), QPointF(200, 100) }, width);
        DrawingRendererItem item;
        item.setDrawingModel(&model);
        const QImage screen = paintItem(item);
        QCOMPARE(alphaAt(screen, 180, 108) > 127, screenHeadReaches);
        QVERIFY(alphaAt(screen, 194, 100) > 127); // the filled head, rounded at the tip
        QCOMPARE(alphaAt(screen, 202, 100), 0);
        QVERIFY(alphaAt(screen, 100, 100) > 127); // shaft
        const QImage capture = model.renderToImage(kSurface, 1.0, QString());
        QCOMPARE(alphaAt(capture, 180, 108), 0);
        QVERIFY(alphaAt(capture, 190, 105) > 127); // along the lower head stroke
    }

    void shapes()
    {
        DrawingModel down;
        commit(down, QStringLiteral("rectangle"), { QPointF(50, 40), QPointF(90, 90), QPointF(250, 200) }, 4);
        DrawingModel up;
        commit(up, QStringLiteral("rectangle"), { QPointF(250, 200), QPointF(90, 90), QPointF(50, 40) }, 4);
        DrawingRendererItem a;
        a.setDrawingModel(&down);
        DrawingRendererItem b;
        b.setDrawingModel(&up);
        const QImage image = paintItem(a);
        QCOMPARE(image, paintItem(b));
        QVERIFY(alphaAt(image, 150, 40) > 200 && alphaAt(image, 250, 120) > 200);
        QCOMPARE(alphaAt(image, 150, 120), 0);
        QCOMPARE(alphaAt(image, 90, 90), 0); // inner points play no part

        DrawingModel ellipse;
        commit(ellipse, QStringLiteral("circle"), { QPointF(250, 200), QPointF(50, 40) }, 4);
        const QImage oval = ellipse.renderToImage(kSurface, 1.0, QString());
        QVERIFY(alphaAt(oval, 50, 120) > 200 && alphaAt(oval, 150, 40) > 200 && alphaAt(oval, 250, 120) > 200);
        QCOMPARE(alphaAt(oval, 52, 42), 0); // the corner of the box stays empty
    }

    void onePointStrokePaintsNothing()
    {
        DrawingModel model;
        model.beginStroke(QPointF(100, 100), QStringLiteral("pen"), 20, QStringLiteral("#FF0000"));
        model.endStroke();
        DrawingRendererItem item;
        item.setDrawingModel(&model);
        QCOMPARE(alphaAt(paintItem(item), 100, 100), 0);
        QCOMPARE(alphaAt(model.renderToImage(kSurface, 1.0, QString()), 100, 100), 0);
    }

    void eraserRemovesOnlyEarlierStrokes()
    {
        DrawingModel model;
        commit(model, QStringLiteral("pen"), hline(100), 8);
        commit(model, QStringLiteral("eraser"), { QPointF(100, 60), QPointF(100, 140) }, 20);
        DrawingRendererItem item;
        item.setDrawingModel(&model);
        QImage screen = paintItem(item);
        QCOMPARE(alphaAt(screen, 100, 100), 0);
        QVERIFY(alphaAt(screen, 50, 100) > 200);
        QCOMPARE(alphaAt(model.renderToImage(kSurface, 1.0, QString()), 100, 100), 0);
        commit(model, QStringLiteral("pen"), hline(100), 8);
        screen = paintItem(item);
        QVERIFY(alphaAt(screen, 100, 100) > 200);
    }

    // The cached layer: after any sequence of commits, undos, redos, erasures and property changes, the item
    // paints exactly what a fresh item paints, and a commit paints only the new stroke.
    void cachedLayerMatchesFreshPaint()
    {
        DrawingModel model;
        DrawingRendererItem cached;
        cached.setDrawingModel(&model);
        auto check = [&](const char *step, int expectPainted) {
            DrawingRendererItem fresh;
            fresh.setDrawingModel(&model);
            fresh.setDisplayId(cached.displayId());
            fresh.setDefaultColor(cached.defaultColor());
            const QImage image = paintItem(cached);
            QVERIFY2(image == paintItem(fresh), step);
            // A frame draws only the part of the texture that can hold ink: all of the ink is in it.
            const QRect drawn = cached.inkBounds().toAlignedRect();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    QVERIFY2(qAlpha(image.pixel(x, y)) == 0 || drawn.contains(x, y), step);
            }
            if (expectPainted >= 0)
                QVERIFY2(cached.lastStrokesPainted() == expectPainted, step);
        };
        check("empty", 0);
        commit(model, QStringLiteral("pen"), hline(50), 6);
        check("first commit", 1);
        commit(model, QStringLiteral("highlighter"), hline(60), 4, QString());
        check("second commit", 1);
        check("repaint without change", 0);
        commit(model, QStringLiteral("eraser"), { QPointF(60, 20), QPointF(60, 100) }, 12);
        check("eraser", 1);
        commit(model, QStringLiteral("pen"), hline(70), 6, QStringLiteral("#00FF00"), QStringLiteral("OTHER"));
        check("stroke of another display", 0);
        model.undoLastStroke();
        model.undoLastStroke();
        check("undo", -1);
        model.redoLastStroke();
        check("redo", 1);
        cached.setDefaultColor(Qt::blue);
        check("pen colour change with a stroke that follows it", -1);
        model.clear();
        check("clear", 0);
    }

    // Consecutive undos cost what the removed stroke's area costs, however many undos came before: the pixels
    // kept under the last strokes come back, and past those (or without them) the area is repaired from the few
    // strokes that reach into it. Either way the result is what a fresh item paints.
    void consecutiveUndosRepaintOnlyTheirArea_data()
    {
        QTest::addColumn<qsizetype>("underlayBudget");
        QTest::addColumn<int>("maxPainted");
        QTest::newRow("pixels kept under the strokes") << DrawingRendererItem::DefaultUnderlayBudgetBytes << 0;
        QTest::newRow("a small budget") << qsizetype(200 * 1024) << 16;
        QTest::newRow("repairs only") << qsizetype(0) << 16;
    }

    void consecutiveUndosRepaintOnlyTheirArea()
    {
        QFETCH(qsizetype, underlayBudget);
        QFETCH(int, maxPainted);
        DrawingModel model;
        DrawingRendererItem cached;
        cached.setUnderlayBudgetBytes(underlayBudget);
        cached.setDrawingModel(&model);
        // Long strokes across the surface under a grid of short strokes, a few of them erasers crossing their
        // neighbours: a repair paints only the pieces of the long strokes near the removed stroke.
        const QStringList longTools { QStringLiteral("pen"), QStringLiteral("highlighter"), QStringLiteral("eraser") };
        for (int k = 0; k < longTools.size(); ++k) {
            QList<QPointF> wave;
            for (int x = 5; x < 395; x += 3)
                wave << QPointF(x, 60 + 90 * k + 40 * std::sin(x / (17.0 + k)));
            commit(model, longTools.at(k), wave, 3 + k, QStringLiteral("#C0008000"), QString(), 2 * k);
        }
        for (int i = 0; i < 120; ++i) {
            const QPointF at(12 + (i % 12) * 32, 12 + (i / 12) * 28);
            commit(model, i % 9 == 4 ? QStringLiteral("eraser") : QStringLiteral("pen"),
                   { at, at + QPointF(24, 6), at + QPointF(30, 20) }, i % 9 == 4 ? 10 : 4,
                   i % 2 ? QStringLiteral("#80FF0000") : QStringLiteral("#0000FF"), QString(), i % 3);
        }
        paintItem(cached);
        auto matchesFresh = [&] {
            DrawingRendererItem fresh;
            fresh.setDrawingModel(&model);
            return paintItem(cached) == paintItem(fresh);
        };
        for (int undo = 0; undo < 60; ++undo) {
            model.undoLastStroke();
            QVERIFY2(matchesFresh(), qPrintable(QStringLiteral("undo %1").arg(undo + 1)));
            QVERIFY2(cached.lastStrokesPainted() <= maxPainted,
                     qPrintable(QStringLiteral("undo %1 painted %2").arg(undo + 1).arg(cached.lastStrokesPainted())));
        }
        model.redoLastStroke();
        QVERIFY(matchesFresh());
        QCOMPARE(cached.lastStrokesPainted(), 1);
        // Strokes painted onto the shown layer keep the pixels under them: undoing them paints nothing.
        for (int redo = 0; redo < 30; ++redo) {
            model.redoLastStroke();
            paintItem(cached);
        }
        for (int undo = 0; undo < 31; ++undo) {
            model.undoLastStroke();
            QVERIFY2(matchesFresh(), qPrintable(QStringLiteral("undo after redo %1").arg(undo + 1)));
            QVERIFY(cached.lastStrokesPainted() <= qMax(maxPainted, underlayBudget > 0 ? 0 : 16));
        }
        model.clear();
        QVERIFY(matchesFresh());
        model.undoLastStroke();
        QVERIFY(matchesFresh());
        // A pen colour change repaints nothing when every stroke has its own colour.
        cached.setDefaultColor(Qt::cyan);
        QVERIFY(matchesFresh());
        QCOMPARE(cached.lastStrokesPainted(), 0);
    }

    // The cached layer is there only while the item shows a stroke.
    void layerOnlyWhileStrokesShow()
    {
        DrawingModel model;
        DrawingRendererItem item;
        item.setDrawingModel(&model);
        item.setDisplayId(QStringLiteral("A"));
        paintItem(item);
        QVERIFY(!item.hasLayer());
        commit(model, QStringLiteral("pen"), hline(50), 4, QStringLiteral("#FF0000"), QStringLiteral("B"));
        paintItem(item);
        QVERIFY(!item.hasLayer()); // another display's stroke
        commit(model, QStringLiteral("pen"), hline(80), 4, QStringLiteral("#FF0000"), QStringLiteral("A"));
        paintItem(item);
        QVERIFY(item.hasLayer());
        model.clear();
        paintItem(item);
        QVERIFY(!item.hasLayer());
        model.undoLastStroke();
        QVERIFY(alphaAt(paintItem(item), 100, 80) > 200);
    }

    // In a window: a stroke of another display schedules no paint of this item (and so no frame of its own);
    // a stroke of this display or of every display does.
    void onlyStrokesShownHereRepaint()
    {
        struct CountingItem : DrawingRendererItem {
            int paints = 0;
            QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override
            {
                ++paints;
                return DrawingRendererItem::updatePaintNode(oldNode, data);
            }
        };
        DrawingModel model;
        QQuickWindow window;
        window.resize(kSurface);
        CountingItem item;
        item.setParentItem(window.contentItem());
        item.setSize(kSurface);
        item.setDisplayId(QStringLiteral("A"));
        item.setDrawingModel(&model);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        auto nextFrame = [&] {
            const int before = frames.count();
            window.update();
            return QTest::qWaitFor([&] { return frames.count() > before; }, 10000);
        };
        commit(model, QStringLiteral("pen"), hline(50), 4, QStringLiteral("#FF0000"), QStringLiteral("A"));
        QVERIFY(nextFrame());
        QTRY_VERIFY_WITH_TIMEOUT(item.paints > 0, 10000);
        int paints = item.paints;
        commit(model, QStringLiteral("pen"), hline(90), 4, QStringLiteral("#FF0000"), QStringLiteral("B"));
        model.undoLastStroke();
        QVERIFY(nextFrame());
        QCOMPARE(item.paints, paints);
        commit(model, QStringLiteral("pen"), hline(120), 4, QStringLiteral("#FF0000"), QString());
        QVERIFY(nextFrame());
        QCOMPARE(item.paints, paints + 1);
        paints = item.paints;
        commit(model, QStringLiteral("pen"), hline(150), 4, QStringLiteral("#FF0000"), QStringLiteral("A"));
        QVERIFY(nextFrame());
        QCOMPARE(item.paints, paints + 1);
    }

    // In a window the layer is shown in bands of texture, and a change uploads only the bands it touches: after
    // every step the window shows what a fresh item paints, across the bands' borders too.
    void windowShowsTheLayerInBands()
    {
        DrawingModel model;
        QQuickWindow window;
        DrawingRendererItem item;
        item.setDrawingModel(&model);
        QVERIFY(showInWhiteWindow(window, item, kSurface));
        QVERIFY2(window.effectiveDevicePixelRatio() == 1.0, "the comparison below is made in logical pixels");
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        auto check = [&](const char *step) {
            if (!nextFrame(window, frames))
                return QStringLiteral("%1: no frame").arg(QLatin1String(step));
            DrawingRendererItem fresh;
            fresh.setDrawingModel(&model);
            fresh.setSize(kSurface);
            const QString difference = firstDifference(window.grabWindow(), overWhite(fresh, kSurface));
            return difference.isEmpty() ? difference : QLatin1String(step) + QStringLiteral(": ") + difference;
        };
        auto uploadsOf = [&](const std::function<void()> &change) {
            const int before = item.bandUploads();
            change();
            const QString failure = check("upload");
            return failure.isEmpty() ? item.bandUploads() - before : -1;
        };
        QCOMPARE(check("empty"), QString());
        // Across the first band's border, through all three bands, and within the last one.
        commit(model, QStringLiteral("pen"), hline(128, 20, 380), 6, QStringLiteral("#C00000FF"));
        commit(model, QStringLiteral("highlighter"), { QPointF(20, 20), QPointF(380, 280) }, 4, QStringLiteral("#FF8000"));
        commit(model, QStringLiteral("pen"), hline(270, 100, 300), 4);
        QCOMPARE(check("three strokes"), QString());
        QCOMPARE(uploadsOf([&] { model.undoLastStroke(); }), 1);
        QCOMPARE(uploadsOf([&] { commit(model, QStringLiteral("pen"), hline(40, 50, 350), 4); }), 1);
        QCOMPARE(uploadsOf([&] { model.undoLastStroke(); }), 1);
        model.undoLastStroke();
        QCOMPARE(check("the diagonal undone"), QString());
        model.redoLastStroke();
        QCOMPARE(check("the diagonal redone"), QString());
        model.clear();
        QCOMPARE(check("clear"), QString());
        model.undoLastStroke();
        QCOMPARE(check("clear undone"), QString());
    }

    // Mirroring switched while ink shows: the window at once shows the other display's strokes too, and drops them
    // again when it is switched off, as a fresh item with the same setting paints them.
    void mirroringSwitchedWhileInkShows()
    {
        DrawingModel model;
        commit(model, QStringLiteral("pen"), hline(60, 20, 380), 6, QStringLiteral("#FF0000"), QStringLiteral("LEFT"));
        commit(model, QStringLiteral("pen"), hline(200, 20, 380), 6, QStringLiteral("#0000FF"),
               QStringLiteral("RIGHT"));
        QQuickWindow window;
        DrawingRendererItem item;
        item.setDrawingModel(&model);
        item.setDisplayId(QStringLiteral("RIGHT"));
        QVERIFY(showInWhiteWindow(window, item, kSurface));
        QVERIFY2(window.effectiveDevicePixelRatio() == 1.0, "the comparison below is made in logical pixels");
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        auto check = [&](const char *step) {
            if (!nextFrame(window, frames))
                return QStringLiteral("%1: no frame").arg(QLatin1String(step));
            DrawingRendererItem fresh;
            fresh.setDrawingModel(&model);
            fresh.setDisplayId(item.displayId());
            fresh.setMirrorAnnotations(item.mirrorAnnotations());
            fresh.setSize(kSurface);
            const QImage expected = overWhite(fresh, kSurface);
            const QString difference = firstDifference(window.grabWindow(), expected);
            return difference.isEmpty() ? difference : QLatin1String(step) + QStringLiteral(": ") + difference;
        };
        QCOMPARE(check("own strokes only"), QString());
        QCOMPARE(window.grabWindow().pixelColor(100, 60), QColor(Qt::white));
        item.setMirrorAnnotations(true);
        QCOMPARE(check("mirroring on"), QString());
        QCOMPARE(window.grabWindow().pixelColor(100, 60), QColor(Qt::red));
        item.setMirrorAnnotations(false);
        QCOMPARE(check("mirroring off"), QString());
        QCOMPARE(window.grabWindow().pixelColor(100, 60), QColor(Qt::white));
    }

    // In a window the live stroke shows what its paint gives while it grows across the bands of texture, and a
    // stroke begun while another still shows replaces it.
    void previewInAWindow()
    {
        QQuickWindow window;
        StrokePreviewItem preview;
        QVERIFY(showInWhiteWindow(window, preview, kSurface));
        QVERIFY2(window.effectiveDevicePixelRatio() == 1.0, "the comparison below is made in logical pixels");
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        auto check = [&](const QString &step) {
            if (!nextFrame(window, frames))
                return step + QStringLiteral(": no frame");
            const QString difference = firstDifference(window.grabWindow(), overWhite(preview, kSurface));
            return difference.isEmpty() ? difference : step + QStringLiteral(": ") + difference;
        };
        QList<QPointF> points;
        for (int i = 0; i <= 80; ++i)
            points << QPointF(30 + i * 4, 160 + 120 * std::sin(i / 8.0));
        preview.begin(points.first(), QStringLiteral("pen"), 6, QStringLiteral("#C02080FF"), 2);
        for (int i = 1; i < points.size(); ++i) {
            preview.appendPoint(points.at(i));
            if (i % 8 == 0)
                QCOMPARE(check(QStringLiteral("move %1").arg(i)), QString());
        }
        QCOMPARE(check(QStringLiteral("the whole stroke")), QString());
        preview.begin(QPointF(300, 40), QStringLiteral("rectangle"), 4, QStringLiteral("#FF0000"), 2);
        preview.appendPoint(QPointF(360, 200));
        QCOMPARE(check(QStringLiteral("a rectangle in its place")), QString());
        preview.clear();
        QCOMPARE(check(QStringLiteral("cleared")), QString());
    }

    // The live preview paints a stroke as the committed ink will: antialiased, the same geometry, the same
    // translucency, whichever way its points arrived. Compared pixel by pixel with the committed paint.
    void previewMatchesCommittedStroke_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("smoothing");
        QTest::newRow("pen, straight") << "pen" << 6 << "#FF2040" << 0;
        QTest::newRow("pen, curved") << "pen" << 6 << "#FF2040" << 1;
        QTest::newRow("pen, smoothed") << "pen" << 5 << "#FF2040" << 2;
        QTest::newRow("pen, smoothed more, translucent") << "pen" << 9 << "#80208040" << 3;
        QTest::newRow("thin pen") << "pen" << 1 << "#000000" << 2;
        QTest::newRow("highlighter") << "highlighter" << 4 << "#F4C24A" << 0;
        QTest::newRow("highlighter, smoothed") << "highlighter" << 3 << "#2080FF" << 2;
        QTest::newRow("arrow") << "arrow" << 5 << "#FF2040" << 2;
        QTest::newRow("rectangle") << "rectangle" << 4 << "#FF2040" << 2;
        QTest::newRow("circle") << "circle" << 4 << "#FF2040" << 2;
    }

    void previewMatchesCommittedStroke()
    {
        QFETCH(QString, tool);
        QFETCH(int, width);
        QFETCH(QString, color);
        QFETCH(int, smoothing);
        // A wavy stroke with a sharp turn and points close together, as a hand draws it.
        QList<QPointF> points;
        for (int i = 0; i <= 90; ++i)
            points << QPointF(40 + i * 3.1, 120 + 50 * std::sin(i / 9.0) + (i > 60 ? (i - 60) * 4.0 : 0));
        points << QPointF(150, 260) << QPointF(152, 261) << QPointF(120, 270);

        StrokePreviewItem preview;
        preview.setSize(kSurface);
        QImage live(kSurface, QImage::Format_ARGB32_Premultiplied);
        preview.begin(points.first(), tool, width, color, smoothing);
        for (int i = 1; i < points.size(); ++i) {
            preview.appendPoint(points.at(i));
            // Frames come every few moves.
            if (i % 3 == 0 || i + 1 == points.size()) {
                live.fill(Qt::transparent);
                QPainter painter(&live);
                preview.paint(&painter);
            }
        }

        DrawingModel model;
        commit(model, tool, points, width, color, QString(), smoothing);
        DrawingRendererItem committed;
        committed.setDrawingModel(&model);
        const QImage ink = paintItem(committed);

        int inked = 0;
        int differing = 0;
        int worst = 0;
        // A frame draws only the part of the preview's texture the stroke has painted: all of the ink is in it.
        const QRect drawn = preview.paintedBounds().toAlignedRect();
        int outside = 0;
        for (int y = 0; y < ink.height(); ++y) {
            for (int x = 0; x < ink.width(); ++x) {
                const QRgb a = ink.pixel(x, y);
                const QRgb b = live.pixel(x, y);
                inked += qAlpha(a) > 0 ? 1 : 0;
                outside += qAlpha(a) > 0 && !drawn.contains(x, y) ? 1 : 0;
                const int diff = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                      qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
                worst = qMax(worst, diff);
                differing += diff > 24 ? 1 : 0;
            }
        }
        QVERIFY(inked > 100);
        QVERIFY2(outside == 0, qPrintable(QStringLiteral("%1 inked pixels outside the drawn part %2,%3 %4x%5")
                                              .arg(outside)
                                              .arg(drawn.x())
                                              .arg(drawn.y())
                                              .arg(drawn.width())
                                              .arg(drawn.height())));
        // Antialiased edges where pieces meet may differ by a shade; no edge may be hard, no overlap darker.
        QVERIFY2(
            differing * 200 <= inked,
            qPrintable(QStringLiteral("%1 of %2 pixels differ, worst by %3").arg(differing).arg(inked).arg(worst)));
        preview.clear();
        QVERIFY(!preview.isActive());
        QVERIFY(!preview.hasMask());
    }

    void fallbackStrokeList()
    {
        DrawingRendererItem item;
        QVariantMap pen { { QStringLiteral("points"),
                            QVariantList {
                                QVariantMap { { QStringLiteral("x"), 20 }, { QStringLiteral("y"), 100 } },
                                QVariantMap { { QStringLiteral("x"), 200 }, { QStringLiteral("y"), 100 } } } },
                          { QStringLiteral("width"), 6 } };
        QVariantMap noPoints { { QStringLiteral("tool"), QStringLiteral("pen") }, { QStringLiteral("width"), 40 } };
        item.setStrokes({ pen, noPoints });
        item.setDefaultColor(QColor(0, 0, 255));
        const Stroke stroke = item.strokeFromMap(pen);
        QCOMPARE(stroke.tool, QStringLiteral("pen"));
        QCOMPARE(stroke.color, QStringLiteral("#ff0000ff"));
        QCOMPARE(stroke.smoothing, 2);
        QCOMPARE(QColor(paintItem(item).pixel(100, 100)), QColor(0, 0, 255));

        // A model replaces the list; destroying it brings the list back.
        auto *model = new DrawingModel;
        item.setDrawingModel(model);
        QCOMPARE(alphaAt(paintItem(item), 100, 100), 0);
        QSignalSpy spy(&item, &DrawingRendererItem::drawingModelChanged);
        delete model;
        QCOMPARE(spy.count(), 1);
        QVERIFY(!item.drawingModel());
        QVERIFY(alphaAt(paintItem(item), 100, 100) > 200);
    }

    void settersSignalOnlyOnChange()
    {
        DrawingRendererItem item;
        QSignalSpy display(&item, &DrawingRendererItem::displayIdChanged);
        QSignalSpy mirror(&item, &DrawingRendererItem::mirrorAnnotationsChanged);
        item.setDisplayId(QStringLiteral("A"));
        item.setDisplayId(QStringLiteral("A"));
        item.setMirrorAnnotations(false);
        QCOMPARE(display.count(), 1);
        QCOMPARE(mirror.count(), 0);
    }

    // The surface may carry a device pixel ratio; the cached layer must land on the same pixels.
    void highDpiSurface()
    {
        DrawingModel model;
        commit(model, QStringLiteral("pen"), hline(50, 20, 100), 4);
        DrawingRendererItem item;
        item.setDrawingModel(&model);
        item.setSize(QSizeF(200, 100));
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2.0);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        item.paint(&painter);
        painter.end();
        QVERIFY(alphaAt(image, 120, 100) > 200);
        QCOMPARE(alphaAt(image, 120, 60), 0);
        QCOMPARE(bandHeight(image, 120), 8);
    }
};

QTEST_MAIN(TestDrawingRenderer)
#include "tst_drawingrenderer.moc"
