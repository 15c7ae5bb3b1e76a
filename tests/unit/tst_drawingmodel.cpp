#include "drawingmodel.h"

#include <QSignalSpy>
#include <QTest>

#include <malloc.h>

namespace {

QList<QPointF> line(int n)
{
    QList<QPointF> points;
    for (int i = 0; i < n; ++i)
        points << QPointF(i, i * 2);
    return points;
}

void draw(DrawingModel &model, const QString &tool = QStringLiteral("pen"), int points = 3,
          const QString &display = QStringLiteral("D1"))
{
    const QList<QPointF> path = line(points);
    model.beginStroke(path.first(), tool, 4, QStringLiteral("#FF0000"), display, 1);
    for (int i = 1; i < path.size(); ++i)
        model.appendPoint(path.at(i));
    model.endStroke();
}

QStringList tools(const DrawingModel &model)
{
    QStringList out;
    for (const Stroke &s : model.strokeList())
        out << s.tool;
    return out;
}

}

class TestDrawingModel : public QObject
{
    Q_OBJECT

private slots:
    void commitKeepsEveryFieldAndMapForm()
    {
        DrawingModel model;
        QSignalSpy changed(&model, &DrawingModel::strokesChanged);
        model.beginStroke(QPointF(1, 2), QStringLiteral("arrow"), 0, QString(), QStringLiteral("disp"), 3);
        model.appendPoint(QPointF(3, 4));
        QCOMPARE(changed.count(), 0); // points never signal
        model.endStroke();
        QCOMPARE(changed.count(), 1);

        const QVariantList strokes = model.strokes();
        QCOMPARE(strokes.size(), 1);
        const QVariantMap map = strokes.first().toMap();
        QCOMPARE(map.keys(), (QStringList { "color", "displayId", "points", "smoothing", "tool", "width" }));
        QCOMPARE(map.value("tool").toString(), QStringLiteral("arrow"));
        QCOMPARE(map.value("width").toInt(), 0); // stored unchanged; painters apply fallbacks
        QCOMPARE(map.value("displayId").toString(), QStringLiteral("disp"));
        QCOMPARE(map.value("smoothing").toInt(), 3);
        const QVariantList points = map.value("points").toList();
        QCOMPARE(points.size(), 2);
        QCOMPARE(points.at(1).toMap().value("x").toDouble(), 3.0);
        QCOMPARE(points.at(1).toMap().value("y").toDouble(), 4.0);
    }

    void shortFormsDefaultDisplayAndSmoothing()
    {
        DrawingModel model;
        model.beginStroke(QPointF(0, 0), QStringLiteral("pen"), 6, QStringLiteral("red"));
        model.endStroke();
        model.beginStroke(QPointF(0, 0), QStringLiteral("pen"), 6, QStringLiteral("red"), QStringLiteral("X"));
        model.endStroke();
        QCOMPARE(model.strokeList().at(0).displayId, QString());
        QCOMPARE(model.strokeList().at(0).smoothing, 2);
        QCOMPARE(model.strokeList().at(1).displayId, QStringLiteral("X"));
        QCOMPARE(model.strokeList().at(1).smoothing, 2);
        // a press and release without movement is still one stroke and one undo step
        QCOMPARE(model.strokeList().at(0).points.size(), 1);
        QCOMPARE(model.undoDepth(), 2);
    }

    void callsOutOfStateAreIgnored()
    {
        DrawingModel model;
        QSignalSpy changed(&model, &DrawingModel::strokesChanged);
        model.appendPoint(QPointF(1, 1));
        model.endStroke();
        model.cancelStroke();
        model.undoLastStroke();
        model.redoLastStroke();
        model.clear();
        QCOMPARE(changed.count(), 0);
        QVERIFY(model.strokeList().isEmpty());
        QVERIFY(!model.canUndo());
    }

    void beginWhileDrawingDropsTheEarlierStroke()
    {
        DrawingModel model;
        draw(model, QStringLiteral("pen"));
        model.beginStroke(QPointF(0, 0), QStringLiteral("circle"), 2, QString());
        model.appendPoint(QPointF(5, 5));
        model.beginStroke(QPointF(9, 9), QStringLiteral("rectangle"), 2, QString());
        QCOMPARE(model.undoDepth(), 1);
        model.endStroke();
        QCOMPARE(tools(model), (QStringList { "pen", "rectangle" }));
        QCOMPARE(model.strokeList().last().points, (QList<QPointF> { QPointF(9, 9) }));
        model.beginStroke(QPointF(0, 0), QStringLiteral("pen"), 2, QString());
        model.cancelStroke();
        QCOMPARE(model.strokeList().size(), 2);
    }

    void undoRedoWalkTheHistory()
    {
        DrawingModel model;
        draw(model, "pen");
        draw(model, "arrow");
        model.clear();
        draw(model, "circle");
        QCOMPARE(tools(model), (QStringList { "circle" }));
        model.undoLastStroke();
        QCOMPARE(tools(model), QStringList());
        model.undoLastStroke();
        QCOMPARE(tools(model), (QStringList { "pen", "arrow" }));
        model.undoLastStroke();
        QCOMPARE(tools(model), (QStringList { "pen" }));
        QVERIFY(model.canRedo());
        model.redoLastStroke();
        model.redoLastStroke();
        QCOMPARE(tools(model), QStringList());
        model.redoLastStroke();
        QCOMPARE(tools(model), (QStringList { "circle" }));
        QVERIFY(!model.canRedo());
        // a new commit after an undo discards the redo history
        model.undoLastStroke();
        draw(model, "highlighter");
        QVERIFY(!model.canRedo());
        QCOMPARE(tools(model), (QStringList { "highlighter" }));
    }

    void clearWhileDrawingCommitsIntoTheEmptiedList()
    {
        DrawingModel model;
        draw(model, "pen");
        model.beginStroke(QPointF(0, 0), QStringLiteral("arrow"), 2, QString());
        model.clear();
        model.appendPoint(QPointF(4, 4));
        model.endStroke();
        QCOMPARE(tools(model), (QStringList { "arrow" }));
        model.undoLastStroke();
        QCOMPARE(tools(model), QStringList());
        model.undoLastStroke();
        QCOMPARE(tools(model), (QStringList { "pen" }));
    }

    void undoWhileDrawingRestoresAtOnce()
    {
        DrawingModel model;
        draw(model, "pen");
        draw(model, "arrow");
        model.beginStroke(QPointF(0, 0), QStringLiteral("circle"), 2, QString());
        model.undoLastStroke();
        QCOMPARE(tools(model), (QStringList { "pen" }));
        QVERIFY(model.canRedo());
        model.endStroke();
        QCOMPARE(tools(model), (QStringList { "pen", "circle" }));
        QVERIFY(!model.canRedo());
    }

    void undoSwitch()
    {
        DrawingModel model;
        draw(model);
        QSignalSpy order(&model, &DrawingModel::undoRedoEnabledChanged);
        QStringList signalsSeen;
        connect(&model, &DrawingModel::undoRedoEnabledChanged, this, [&] { signalsSeen << "enabled"; });
        connect(&model, &DrawingModel::strokesChanged, this, [&] { signalsSeen << "strokes"; });
        model.setUndoRedoEnabled(false);
        QCOMPARE(signalsSeen, (QStringList { "enabled", "strokes" }));
        QVERIFY(!model.canUndo());
        draw(model);
        model.clear();
        QCOMPARE(model.undoDepth(), 0);
        model.undoLastStroke();
        QVERIFY(model.strokeList().isEmpty());
        model.setUndoRedoEnabled(false); // unchanged: nothing
        QCOMPARE(order.count(), 1);
        model.setUndoRedoEnabled(true);
        QVERIFY(!model.canUndo());
        draw(model);
        QVERIFY(model.canUndo());
    }

    void historyGrowsLinearly()
    {
        // 5,000 strokes drawn one by one: the history must hold each stroke once, not 5,000 copies of the list.
        DrawingModel model;
        const size_t before = mallinfo2().uordblks;
        for (int i = 0; i < 5000; ++i)
            draw(model, QStringLiteral("pen"), 2);
        const size_t grown = mallinfo2().uordblks - before;
        // Whole-list snapshots would need about 5000 * 2500 stroke records (well over a gigabyte of headers);
        // one record per step stays in the low megabytes.
        QVERIFY2(grown < 32u * 1024 * 1024, qPrintable(QString::number(grown)));
        QCOMPARE(model.undoDepth(), 5000);
        for (int i = 0; i < 5000; ++i)
            model.undoLastStroke();
        QVERIFY(model.strokeList().isEmpty());
        for (int i = 0; i < 5000; ++i)
            model.redoLastStroke();
        QCOMPARE(model.strokeList().size(), 5000);
    }
};

QTEST_GUILESS_MAIN(TestDrawingModel)
#include "tst_drawingmodel.moc"
