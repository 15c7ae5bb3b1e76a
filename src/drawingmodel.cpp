#include "drawingmodel.h"

#include "platform/heaptrim.h"

#include <QTimer>

namespace {
// A clear lets the painters drop the pictures of the strokes at their next frame; the heap is trimmed after that.
constexpr int TrimAfterClearMs = 2000;
}

DrawingModel::DrawingModel(QObject *parent)
    : QObject(parent)
{
}

DrawingModel::~DrawingModel() = default;

QVariantMap DrawingModel::strokeToVariant(const Stroke &stroke)
{
    QVariantList points;
    points.reserve(stroke.points.size());
    for (const QPointF &p : stroke.points)
        points.append(QVariantMap { { QStringLiteral("x"), p.x() }, { QStringLiteral("y"), p.y() } });
    return QVariantMap {
        { QStringLiteral("tool"), stroke.tool },           { QStringLiteral("width"), stroke.width },
        { QStringLiteral("color"), stroke.color },         { QStringLiteral("displayId"), stroke.displayId },
        { QStringLiteral("smoothing"), stroke.smoothing }, { QStringLiteral("points"), points }
    };
}

QVariantList DrawingModel::strokes() const
{
    QVariantList list;
    list.reserve(m_strokes.size());
    for (const Stroke &stroke : m_strokes)
        list.append(strokeToVariant(stroke));
    return list;
}

void DrawingModel::setUndoRedoEnabled(bool enabled)
{
    if (m_undoRedoEnabled == enabled)
        return;
    m_undoRedoEnabled = enabled;
    if (!enabled) {
        m_undo.clear();
        m_redo.clear();
    }
    emit undoRedoEnabledChanged();
    emit strokesChanged();
}

void DrawingModel::resetInProgress()
{
    m_points.clear();
    m_inProgress = Stroke();
    m_drawing = false;
}

void DrawingModel::beginStroke(const QPointF &point, const QString &tool, int width, const QString &color,
                               const QString &displayId, int smoothing)
{
    m_points.clear();
    m_inProgress = Stroke();
    m_inProgress.tool = tool;
    m_inProgress.width = width;
    m_inProgress.color = color;
    m_inProgress.displayId = displayId;
    m_inProgress.smoothing = smoothing;
    m_drawing = true;
    appendPoint(point);
}

void DrawingModel::beginStroke(const QPointF &point, const QString &tool, int width, const QString &color,
                               const QString &displayId)
{
    beginStroke(point, tool, width, color, displayId, 2);
}

void DrawingModel::beginStroke(const QPointF &point, const QString &tool, int width, const QString &color)
{
    beginStroke(point, tool, width, color, QString(), 2);
}

void DrawingModel::appendPoint(const QPointF &point)
{
    if (m_drawing)
        m_points.append(point);
}

void DrawingModel::endStroke()
{
    if (!m_drawing)
        return;
    Stroke stroke = m_inProgress;
    stroke.points = m_points;
    if (m_undoRedoEnabled) {
        HistoryStep step;
        step.kind = HistoryStep::Commit;
        step.stroke = stroke;
        m_undo.append(step);
        m_redo.clear();
    }
    m_strokes.append(stroke);
    resetInProgress();
    emit strokesChanged();
}

void DrawingModel::cancelStroke()
{
    if (m_drawing)
        resetInProgress();
}

void DrawingModel::applyUndo(QList<HistoryStep> &from, QList<HistoryStep> &to)
{
    HistoryStep step = from.takeLast();
    if (step.kind == HistoryStep::Commit) {
        // The committed list is the list of that step with its stroke last: everything after it was undone first.
        if (!m_strokes.isEmpty())
            m_strokes.removeLast();
    } else {
        m_strokes = step.cleared;
    }
    to.append(step);
}

void DrawingModel::applyRedo(QList<HistoryStep> &from, QList<HistoryStep> &to)
{
    HistoryStep step = from.takeLast();
    if (step.kind == HistoryStep::Commit) {
        m_strokes.append(step.stroke);
    } else {
        step.cleared = m_strokes;
        m_strokes.clear();
    }
    to.append(step);
}

void DrawingModel::undoLastStroke()
{
    if (!m_undoRedoEnabled || m_undo.isEmpty())
        return;
    applyUndo(m_undo, m_redo);
    emit strokesChanged();
}

void DrawingModel::redoLastStroke()
{
    if (!m_undoRedoEnabled || m_redo.isEmpty())
        return;
    applyRedo(m_redo, m_undo);
    emit strokesChanged();
}

void DrawingModel::clear()
{
    if (m_strokes.isEmpty())
        return;
    if (m_undoRedoEnabled) {
        HistoryStep step;
        step.kind = HistoryStep::Clear;
        step.cleared = m_strokes;
        m_undo.append(step);
        m_redo.clear();
    }
    m_strokes.clear();
    emit strokesChanged();
    // Thousands of strokes leave their pictures' memory in the heap's free lists, where the allocator keeps it for
    // the life of the process: it goes back to the system once the painters have let go of it.
    QTimer::singleShot(TrimAfterClearMs, this, [] { HeapTrim::releaseFreePages(); });
}
