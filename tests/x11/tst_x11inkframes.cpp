// Ink as a real OpenGL window shows it: the live stroke is painted piece by piece onto a kept image and the window
// draws only the tiles that hold ink, so pieces and tiles must meet without a seam and without blending twice.
#include "drawingmodel.h"
#include "drawingrendereritem.h"
#include "strokepreviewitem.h"
#include "whitewindow.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {

const QSize kSurface(640, 400);

// How far apart two pictures are: the largest difference of a channel, where it is, and how many pixels differ
// by more than `shades`.
struct Difference {
    int worst = 0;
    QPoint at;
    int over = 0;
};

Difference compare(QImage a, QImage b, int shades)
{
    a = a.convertToFormat(QImage::Format_ARGB32);
    b = b.convertToFormat(QImage::Format_ARGB32);
    Difference d;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMin(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int diff = qMax(qMax(qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q))),
                                  qAbs(qBlue(p) - qBlue(q)));
            if (diff > d.worst) {
                d.worst = diff;
                d.at = QPoint(x, y);
            }
            d.over += diff > shades ? 1 : 0;
        }
    }
    return d;
}

QString describe(const Difference &d)
{
    return QStringLiteral("%1 pixels differ, worst by %2 at %3,%4")
        .arg(d.over)
        .arg(d.worst)
        .arg(d.at.x())
        .arg(d.at.y());
}

// A stroke a hand draws across the window and back over itself, through several bands of texture.
QList<QPointF> loopingStroke()
{
    QList<QPointF> points;
    for (int i = 0; i <= 240; ++i) {
        const qreal t = i / 240.0 * 2 * M_PI;
        points << QPointF(320 + 260 * std::sin(t), 200 + 150 * std::sin(2 * t) + 20 * std::cos(5 * t));
    }
    return points;
}

}

class TestX11InkFrames : public QObject
{
    Q_OBJECT

private slots:
    // The live stroke, grown move by move with a frame after every few moves, shows in the window as the same
    // stroke painted whole at once: no seam where two pieces or two tiles meet, and no darker pixel where pieces
    // overlap or the stroke crosses itself (the highlighter and translucent colours would show it at once).
    void liveStrokeMatchesStrokePaintedWhole_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("smoothing");
        QTest::addColumn<int>("movesPerFrame");
        QTest::newRow("highlighter, a frame per move") << "highlighter" << 4 << "#F4C24A" << 0 << 1;
        QTest::newRow("highlighter, smoothed, frames every 5 moves") << "highlighter" << 3 << "#2080FF" << 2 << 5;
        QTest::newRow("translucent pen, curved") << "pen" << 9 << "#80208040" << 3 << 1;
        QTest::newRow("pen, smoothed, frames every 3 moves") << "pen" << 6 << "#FF2040" << 2 << 3;
    }

    void liveStrokeMatchesStrokePaintedWhole()
    {
        QFETCH(QString, tool);
        QFETCH(int, width);
        QFETCH(QString, color);
        QFETCH(int, smoothing);
        QFETCH(int, movesPerFrame);
        QQuickWindow window;
        StrokePreviewItem live;
        QVERIFY(showInWhiteWindow(window, live, kSurface));
        QCOMPARE(window.effectiveDevicePixelRatio(), 1.0);
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        const QList<QPointF> points = loopingStroke();
        live.begin(points.first(), tool, width, color, smoothing);
        for (int i = 1; i < points.size(); ++i) {
            live.appendPoint(points.at(i));
            if (i % movesPerFrame == 0)
                QVERIFY(nextFrame(window, frames));
        }
        QVERIFY(nextFrame(window, frames));
        const QImage shown = window.grabWindow();

        StrokePreviewItem whole;
        whole.setSize(kSurface);
        whole.begin(points.first(), tool, width, color, smoothing);
        for (int i = 1; i < points.size(); ++i)
            whole.appendPoint(points.at(i));
        const QImage expected = overWhite(whole, kSurface);
        // Where the stroke crosses itself, the antialiased edges of two pieces may come out a little lighter than
        // from one path (a few pixels); a seam or a second blend differs along the whole stroke.
        const Difference d = compare(shown, expected, 8);
        QVERIFY2(d.over <= 40, qPrintable(describe(d)));
    }

    // The committed ink shows in the tiles that hold it, after commits and an undo, as a fresh paint gives it.
    void committedInkShowsWhole()
    {
        DrawingModel model;
        QQuickWindow window;
        DrawingRendererItem item;
        item.setDrawingModel(&model);
        QVERIFY(showInWhiteWindow(window, item, kSurface));
        QCOMPARE(window.effectiveDevicePixelRatio(), 1.0);
        QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
        auto check = [&](const char *step) {
            if (!nextFrame(window, frames))
                return QStringLiteral("%1: no frame").arg(QLatin1String(step));
            DrawingRendererItem fresh;
            fresh.setDrawingModel(&model);
            fresh.setSize(kSurface);
            const Difference d = compare(window.grabWindow(), overWhite(fresh, kSurface), 2);
            return d.over == 0 ? QString() : QLatin1String(step) + QStringLiteral(": ") + describe(d);
        };
        auto commit = [&](const QString &tool, const QList<QPointF> &points, int width, const QString &color) {
            model.beginStroke(points.first(), tool, width, color, QString(), 2);
            for (int i = 1; i < points.size(); ++i)
                model.appendPoint(points.at(i));
            model.endStroke();
        };
        commit(QStringLiteral("highlighter"), loopingStroke(), 4, QStringLiteral("#FF8000"));
        QCOMPARE(check("a highlighter stroke"), QString());
        commit(QStringLiteral("pen"), { QPointF(10, 127), QPointF(630, 129) }, 1, QStringLiteral("#000000"));
        QCOMPARE(check("a hairline along a band's border"), QString());
        commit(QStringLiteral("pen"), { QPointF(40, 390), QPointF(600, 20) }, 6, QStringLiteral("#C00000FF"));
        QCOMPARE(check("a diagonal"), QString());
        model.undoLastStroke();
        QCOMPARE(check("the diagonal undone"), QString());
    }
};

QTEST_MAIN(TestX11InkFrames)
#include "tst_x11inkframes.moc"
