// Figures for stroke painting on a 1920x1080 item, each the min/median/max of at least three runs, beside the
// goal: building the cached layer from 1,000 committed strokes of 200 points, repainting them, committing one
// more stroke, 100 consecutive undos from 1,000 strokes, and the capture painter; then real frames of a window
// (from the change to the frame's swap, as the scene graph renders it): a commit and the undos in a window
// showing the 1,000 strokes, and the moves of a 2,000-point live stroke on the drawing input layer.
// Last, what a live stroke costs as it grows: CPU per frame (program and X server) over the first and the last
// tenth of a 2,000-point stroke, with and without 1,000 committed strokes under it, beside a frame with nothing
// changed. The windows use the program's window settings (basic render loop, no depth buffers).
// It needs a display; run it on two cores of the virtual desktop for the goals:
//   taskset -c 0,1 scripts/virtual-desktop.sh build/bench/render [live]
#include "appservices.h"
#include "benchprocess.h"
#include "drawingmodel.h"
#include "drawingrendereritem.h"
#include "settingsmanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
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
#include <QThread>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

const QSize kSize(1920, 1080);
constexpr int kRuns = 3;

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

void fill(DrawingModel &model, int strokes)
{
    QRandomGenerator random(42);
    for (int i = 0; i < strokes; ++i)
        addStroke(model, random, 200);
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

// Prints min / median / max; with a goal in ms, also how many samples missed it.
void printSpread(const char *label, QList<double> values, const char *goal, double goalMs = 0)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty()) {
        std::printf("%-52s no samples\n", label);
        return;
    }
    const auto over = std::count_if(values.begin(), values.end(), [goalMs](double v) { return v > goalMs; });
    std::printf("%-52s %8.2f /%8.2f /%8.2f ms  (%lld samples; %s", label, values.first(), values.at(values.size() / 2),
                values.last(), static_cast<long long>(values.size()), goal);
    if (goalMs > 0)
        std::printf("; %lld over", static_cast<long long>(over));
    std::printf(")\n");
}

double processCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// utime + stime of a process, in milliseconds; 0 without the process (the X server's share is then left out).
double processCpuMs(qint64 pid)
{
    return cpuTicks(pid, 0) * 1000.0 / sysconf(_SC_CLK_TCK);
}

// CPU per frame over a span of changes, each waited for in the event loop (no polling) until its frame is swapped.
class CpuPerFrame
{
public:
    CpuPerFrame(QQuickWindow *window, qint64 xServer)
        : m_window(window)
        , m_xServer(xServer)
    {
    }

    void begin()
    {
        m_frames = 0;
        m_cpu = processCpuMs();
        m_xCpu = processCpuMs(m_xServer);
    }

    // Makes the change and returns once a frame was swapped after it.
    void frame(const std::function<void()> &change)
    {
        QEventLoop loop;
        bool swapped = false;
        QObject::connect(m_window, &QQuickWindow::frameSwapped, &loop, [&] {
            swapped = true;
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        change();
        if (!swapped)
            loop.exec();
        m_frames += swapped ? 1 : 0;
    }

    // Program and X server milliseconds per frame since begin().
    double programMs() const { return m_frames ? (processCpuMs() - m_cpu) / m_frames : -1; }
    double xServerMs() const { return m_frames ? (processCpuMs(m_xServer) - m_xCpu) / m_frames : -1; }

private:
    QQuickWindow *m_window;
    qint64 m_xServer;
    int m_frames = 0;
    double m_cpu = 0;
    double m_xCpu = 0;
};

// Times real frames: from a change made on the GUI thread to the swap of the frame that shows it.
class FrameTimer
{
public:
    explicit FrameTimer(QQuickWindow *window)
        : m_window(window)
    {
        m_clock.start();
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                m_lastSwapNs.store(m_clock.nsecsElapsed());
                m_swaps.fetch_add(1);
            },
            Qt::DirectConnection);
    }

    // Milliseconds from the change to the next swapped frame; negative when no frame came within 10 s.
    double time(const std::function<void()> &change)
    {
        settle();
        const int before = m_swaps.load();
        const qint64 start = m_clock.nsecsElapsed();
        change();
        QElapsedTimer deadline;
        deadline.start();
        while (m_swaps.load() == before && deadline.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::usleep(200);
        }
        return m_swaps.load() == before ? -1 : (m_lastSwapNs.load() - start) / 1e6;
    }

    // Lets a frame in flight finish, so the next change starts from an idle window.
    void settle()
    {
        int swaps = m_swaps.load();
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 30) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QThread::usleep(500);
            if (m_swaps.load() != swaps) {
                swaps = m_swaps.load();
                quiet.restart();
            }
        }
    }

private:
    QQuickWindow *m_window;
    QElapsedTimer m_clock;
    std::atomic<qint64> m_lastSwapNs { 0 };
    std::atomic<int> m_swaps { 0 };
};

void paintFigures()
{
    DrawingModel model;
    fill(model, 1000);
    QImage surface(kSize, QImage::Format_ARGB32_Premultiplied);
    QList<double> build;
    QList<double> repaint;
    QList<double> commit;
    QList<double> undo;
    QList<double> undoRepairOnly;
    for (int run = 0; run < 2 * kRuns; ++run) {
        // Every other run without the pixels kept under the last strokes: each undo repairs by painting.
        const bool repairOnly = run % 2 == 1;
        DrawingRendererItem item;
        item.setSize(QSizeF(kSize));
        item.setUnderlayBudgetBytes(repairOnly ? 0 : DrawingRendererItem::DefaultUnderlayBudgetBytes);
        item.setDrawingModel(&model);
        build << paintMs(item, surface);
        for (int i = 0; i < 10; ++i)
            repaint << paintMs(item, surface);
        QRandomGenerator random(7 + run);
        for (int i = 0; i < 10; ++i) {
            addStroke(model, random, 200);
            commit << paintMs(item, surface);
        }
        for (int i = 0; i < 10; ++i)
            model.undoLastStroke();
        paintMs(item, surface);
        // 100 consecutive undos from 1,000 strokes, each painted; redone afterwards for the next run.
        for (int i = 0; i < 100; ++i) {
            model.undoLastStroke();
            (repairOnly ? undoRepairOnly : undo) << paintMs(item, surface);
        }
        for (int i = 0; i < 100; ++i)
            model.redoLastStroke();
    }
    QList<double> capture;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QImage image = model.renderToImage(QSizeF(kSize), 1.0, QString());
        capture << timer.nsecsElapsed() / 1e6;
    }
    std::printf("1,000 strokes x 200 points on a 1920x1080 item, paint() into an image (min / median / max)\n");
    printSpread("building the cached layer from every stroke:", build, "once per window");
    printSpread("repaint of the committed strokes:", repaint, "goal 16", 16);
    printSpread("committing one more stroke, paint:", commit, "goal 4", 4);
    printSpread("each of 100 consecutive undos from 1,000, paint:", undo, "goal 16 each", 16);
    printSpread("the same, repairing by painting only:", undoRepairOnly, "peer");
    printSpread("capture image of every stroke:", capture, "peer: building the layer");
}

void frameFigures()
{
    DrawingModel model;
    fill(model, 1000);
    QQuickWindow window;
    window.setColor(Qt::transparent); // as the overlay windows are
    window.resize(kSize);
    DrawingRendererItem item(window.contentItem());
    item.setSize(QSizeF(kSize));
    item.setDrawingModel(&model);
    FrameTimer frames(&window);
    QList<double> first;
    first << frames.time([&] { window.show(); });
    QList<double> commit;
    QList<double> undo;
    QList<double> idleFrame;
    for (int run = 0; run < kRuns; ++run) {
        for (int i = 0; i < 10; ++i) {
            idleFrame << frames.time([&] {
                window.contentItem()->update();
                window.update();
            });
        }
        QRandomGenerator random(11 + run);
        for (int i = 0; i < 10; ++i)
            commit << frames.time([&] { addStroke(model, random, 200); });
        for (int i = 0; i < 10; ++i)
            model.undoLastStroke();
        frames.time([&] { window.update(); });
        for (int i = 0; i < 100; ++i)
            undo << frames.time([&] { model.undoLastStroke(); });
        for (int i = 0; i < 100; ++i)
            model.redoLastStroke();
        frames.time([&] { window.update(); });
    }
    std::printf("real frames of a %s window showing 1,000 strokes (change to swap; min / median / max)\n",
                qPrintable(QGuiApplication::platformName()));
    printSpread("first frame (the layer built):", first, "once per window");
    printSpread("a frame with nothing changed (the peer):", idleFrame, "peer");
    printSpread("a frame after a commit:", commit, "goal 16", 16);
    printSpread("a frame after each of 100 consecutive undos:", undo, "goal 16 each", 16);
    window.hide();
}

// Presses and moves through 2,000 points, a frame for each move of the first and the last tenth, and prints the
// CPU per frame of both tenths beside the frames of a window.update() with the stroke still held.
void liveStrokeCpu(QQuickWindow &window, const char *label)
{
    CpuPerFrame cpu(&window, findProcess("Xvfb", qgetenv("DISPLAY")));
    QList<double> first, last, idle, xFirst, xLast, xIdle, ratio;
    for (int run = 0; run < kRuns; ++run) {
        auto moveTo = [&](int i) {
            const QPoint point(100 + int(i * 0.8), 300 + int(200 * std::sin(i / 40.0)) + run * 100);
            QMouseEvent event(QEvent::MouseMove, point, window.mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&window, &event);
        };
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 300 + run * 100));
        cpu.begin();
        for (int i = 1; i < 200; ++i)
            cpu.frame([&] { moveTo(i); });
        first << cpu.programMs();
        xFirst << cpu.xServerMs();
        // The middle of the stroke at a few moves per frame, as a fast hand gives them.
        for (int i = 200; i < 1800; ++i) {
            if (i % 4 == 0)
                cpu.frame([&] { moveTo(i); });
            else
                moveTo(i);
        }
        cpu.begin();
        for (int i = 1800; i < 2000; ++i)
            cpu.frame([&] { moveTo(i); });
        last << cpu.programMs();
        xLast << cpu.xServerMs();
        ratio << last.last() / first.last();
        cpu.begin();
        for (int i = 0; i < 200; ++i)
            cpu.frame([&] { window.update(); });
        idle << cpu.programMs();
        xIdle << cpu.xServerMs();
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(1700, 300));
        cpu.frame([] {});
    }
    std::printf("CPU per frame of a 2,000-point live stroke, %s (min / median / max of %d strokes)\n", label, kRuns);
    printSpread("program, a frame of a move in the first tenth:", first, "peer");
    printSpread("program, a frame of a move in the last tenth:", last, "goal 1.2 x first tenth");
    printSpread("program, a frame with nothing changed:", idle, "peer");
    printSpread("X server, a frame in the first tenth:", xFirst, "peer");
    printSpread("X server, a frame in the last tenth:", xLast, "peer");
    printSpread("X server, a frame with nothing changed:", xIdle, "peer");
    std::sort(ratio.begin(), ratio.end());
    std::printf("%-52s %8.2f /%8.2f /%8.2f    (goal at most 1.20; %s)\n",
                "program, last tenth / first tenth:", ratio.first(), ratio.at(ratio.size() / 2), ratio.last(),
                ratio.last() <= 1.2 ? "met" : "NOT met");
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
        })",
                     QUrl());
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
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/overlay/DrawingInputLayer.qml")));
    QQuickWindow window;
    window.setColor(Qt::transparent); // as the overlay windows are
    window.resize(kSize);
    auto *layer = qobject_cast<QQuickItem *>(component.create());
    if (!layer) {
        std::printf("live preview: DrawingInputLayer failed to load: %s\n", qPrintable(component.errorString()));
        return;
    }
    layer->setParentItem(window.contentItem());
    layer->setSize(QSizeF(kSize));
    FrameTimer frames(&window);
    frames.time([&] { window.show(); });
    // Real pointer input: a press, then 2,000 moves. Moves are timed from event to return (model append and
    // preview); at 20 and at 2,000 points some moves are timed from the event to the swap of their frame.
    QList<double> moves;
    QList<double> earlyFrames;
    QList<double> lateFrames;
    QList<double> idleFrames;
    for (int run = 0; run < kRuns; ++run) {
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, QPoint(100, 300));
        for (int i = 1; i < 2000; ++i) {
            const QPoint point(100 + int(i * 0.8), 300 + int(200 * std::sin(i / 40.0)) + run * 100);
            auto move = [&] {
                QMouseEvent event(QEvent::MouseMove, point, window.mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                                  Qt::NoModifier);
                QCoreApplication::sendEvent(&window, &event);
            };
            if ((i >= 10 && i < 20) || i >= 1990) {
                (i < 1990 ? earlyFrames : lateFrames) << frames.time(move);
                continue;
            }
            QElapsedTimer timer;
            timer.start();
            move();
            if (i >= 1900)
                moves << timer.nsecsElapsed() / 1e6;
        }
        idleFrames << frames.time([&] { window.update(); });
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, QPoint(900, 300));
        frames.settle();
    }
    std::printf("live stroke on the drawing input layer (%s window; min / median / max)\n",
                qPrintable(QGuiApplication::platformName()));
    printSpread("one move at 1,900-2,000 points, event to return:", moves, "goal 2", 2);
    printSpread("frame of a move at 10-20 points (the peer):", earlyFrames, "peer");
    printSpread("frame of a move at 2,000 points:", lateFrames, "goal 16", 16);
    printSpread("a frame with nothing changed:", idleFrames, "peer");

    // CPU per frame as the stroke grows: alone, then over 1,000 committed strokes shown by the committed layer's
    // renderer, as the overlay window stacks them.
    model.clear();
    liveStrokeCpu(window, "no committed ink");
    fill(model, 1000);
    DrawingRendererItem committed(window.contentItem());
    committed.setSize(QSizeF(kSize));
    committed.setZ(-1);
    committed.setDrawingModel(&model);
    frames.time([&] { window.update(); });
    liveStrokeCpu(window, "over 1,000 committed strokes");
    delete layer;
}

}

int main(int argc, char **argv)
{
    // The program's window settings: the basic render loop (each window drawn on the GUI thread), no depth or
    // stencil buffers, the small atlas.
    AppServices::chooseRenderLoop();
    QGuiApplication app(argc, argv);
    // "live" runs the live stroke's figures alone.
    if (!app.arguments().contains(QStringLiteral("live"))) {
        paintFigures();
        frameFigures();
    }
    livePreview();
    return 0;
}
