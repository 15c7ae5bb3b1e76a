// Figures for the stroke model: the cost of adding a point to a short and to a long live stroke, and of
// committing a stroke with 1,000 strokes already in the list.
#include "drawingmodel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

double nsPerAppend(int existingPoints)
{
    DrawingModel model;
    model.beginStroke(QPointF(0, 0), QStringLiteral("pen"), 4, QStringLiteral("red"));
    for (int i = 1; i < existingPoints; ++i)
        model.appendPoint(QPointF(i, i));
    const int rounds = 200000;
    // Measure appends while the stroke stays near the given length: cancel and refill between batches.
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
        if (existingPoints < 1000) {
            model.beginStroke(QPointF(0, 0), QStringLiteral("pen"), 4, QStringLiteral("red"));
            for (int i = 1; i < existingPoints; ++i)
                model.appendPoint(QPointF(i, i));
        }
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double shortStroke = nsPerAppend(10);
    const double longStroke = nsPerAppend(10000);
    std::printf("appendPoint, live stroke of 10 points:      %8.1f ns\n", shortStroke);
    std::printf("appendPoint, live stroke of 10,000 points:  %8.1f ns\n", longStroke);
    std::printf("ratio long/short:                           %8.2f (goal: at most 2)\n", longStroke / shortStroke);
    std::printf("endStroke with 1,000 strokes committed:     %8.2f us\n", usPerEndStroke(1000));
    return 0;
}
