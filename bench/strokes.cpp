// Figures for the stroke model: the cost of adding a point to a short and to a long live stroke, and of
// committing a stroke with 1,000 strokes already in the list. Each figure is min/median/max of three runs.
#include "drawingmodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double nsPerAppend(int existingPoints)
{
    DrawingModel model;
    model.beginStroke(QPointF(0, 0), QStringLiteral("pen"), 4, QStringLiteral("red"));
    for (int i = 1; i < existingPoints; ++i)
        model.appendPoint(QPointF(i, i));
    const int rounds = 200000;
    // Measure appends while the stroke stays at the given length: start it again and refill between batches
    // (untimed), so the long case stays at 10,000 points instead of growing by every timed append.
    QElapsedTimer timer;
    qint64 total = 0;
    int done = 0;
    while (done < rounds) {
        const int batch = 100;
        timer.start();
        for (int i = 0; i < batch; ++i)
            model.appendPoint(QPointF(i, -i));
        total += timer.nsecsElapsed();
        done += batch;
        model.beginStroke(QPointF(0, 0), QStringLiteral("pen"), 4, QStringLiteral("red"));
        for (int i = 1; i < existingPoints; ++i)
            model.appendPoint(QPointF(i, i));
    }
    return double(total) / rounds;
}

double usPerEndStroke(int committed)
{
    DrawingModel model;
    auto drawOne = [&model] {
        model.beginStroke(QPointF(0, 0), QStringLiteral("pen"), 4, QStringLiteral("red"));
        for (int i = 1; i < 200; ++i)
            model.appendPoint(QPointF(i, i));
    };
    for (int i = 0; i < committed; ++i) {
        drawOne();
        model.endStroke();
    }
    const int rounds = 200;
    qint64 total = 0;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        drawOne();
        timer.start();
        model.endStroke();
        total += timer.nsecsElapsed();
        model.undoLastStroke();
    }
    return double(total) / rounds / 1000.0;
}

}

struct Spread {
    double min = 0;
    double median = 0;
    double max = 0;
};

Spread threeRuns(const std::function<double()> &run)
{
    QList<double> values;
    for (int i = 0; i < 3; ++i)
        values << run();
    std::sort(values.begin(), values.end());
    return { values.first(), values.at(1), values.last() };
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const Spread shortStroke = threeRuns([] { return nsPerAppend(10); });
    const Spread longStroke = threeRuns([] { return nsPerAppend(10000); });
    const Spread endStroke = threeRuns([] { return usPerEndStroke(1000); });
    std::printf("min/median/max of 3 runs\n");
    std::printf("appendPoint, live stroke of 10 points:      %8.1f /%8.1f /%8.1f ns (peer)\n", shortStroke.min,
                shortStroke.median, shortStroke.max);
    std::printf("appendPoint, live stroke of 10,000 points:  %8.1f /%8.1f /%8.1f ns\n", longStroke.min,
                longStroke.median, longStroke.max);
    std::printf("ratio long/short (medians):                 %8.2f (goal: at most 2)\n",
                longStroke.median / shortStroke.median);
    std::printf("endStroke with 1,000 strokes committed:     %8.2f /%8.2f /%8.2f us\n", endStroke.min, endStroke.median,
                endStroke.max);
    return 0;
}
