#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// One annotation stroke. Copies are cheap: the texts and the point list are implicitly shared.
struct Stroke {
    QString tool;
    int width = 6;
    QString color;
    QString displayId; // empty: the stroke belongs to every display
    int smoothing = 2;
    QList<QPointF> points; // logical pixels of the overlay window it was drawn in
};

// Every annotation stroke since start-up, the stroke being drawn, and the undo and redo history.
class DrawingModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList strokes READ strokes NOTIFY strokesChanged FINAL)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY strokesChanged FINAL)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY strokesChanged FINAL)
    Q_PROPERTY(bool undoRedoEnabled READ undoRedoEnabled WRITE setUndoRedoEnabled NOTIFY undoRedoEnabledChanged FINAL)

public:
    explicit DrawingModel(QObject *parent = nullptr);
    ~DrawingModel() override;

    QVariantList strokes() const;
    bool canUndo() const { return m_undoRedoEnabled && !m_undo.isEmpty(); }
    bool canRedo() const { return m_undoRedoEnabled && !m_redo.isEmpty(); }
    bool undoRedoEnabled() const { return m_undoRedoEnabled; }
    void setUndoRedoEnabled(bool enabled);

    Q_INVOKABLE void beginStroke(const QPointF &point, const QString &tool, int width, const QString &color,
                                 const QString &displayId, int smoothing);
    Q_INVOKABLE void beginStroke(const QPointF &point, const QString &tool, int width, const QString &color,
                                 const QString &displayId);
    Q_INVOKABLE void beginStroke(const QPointF &point, const QString &tool, int width, const QString &color);
    Q_INVOKABLE void appendPoint(const QPointF &point);
    Q_INVOKABLE void endStroke();
    Q_INVOKABLE void cancelStroke();
    Q_INVOKABLE void undoLastStroke();
    Q_INVOKABLE void redoLastStroke();
    Q_INVOKABLE void clear();

    // The committed strokes, oldest first, for the painters.
    const QList<Stroke> &strokeList() const { return m_strokes; }
    bool isDrawing() const { return m_drawing; }

    // The strokes painted into an image of the given logical size for a capture of the given display.
    QImage renderToImage(const QSizeF &logicalSize, qreal devicePixelRatio, const QString &displayId) const;

    static QVariantMap strokeToVariant(const Stroke &stroke);

    // Number of history steps held (for tests and diagnostics).
    int undoDepth() const { return int(m_undo.size()); }
    int redoDepth() const { return int(m_redo.size()); }

signals:
    void strokesChanged();
    void undoRedoEnabledChanged();

private:
    // A history step keeps only what it changed, so the history grows with the strokes, not with their square:
    // a commit remembers its stroke (the list before it is the list without its last stroke), a clear remembers
    // the list it emptied (shared with the list itself until either changes).
    struct HistoryStep {
        enum Kind { Commit, Clear } kind = Commit;
        Stroke stroke;
        QList<Stroke> cleared;
    };

    void applyUndo(QList<HistoryStep> &from, QList<HistoryStep> &to);
    void applyRedo(QList<HistoryStep> &from, QList<HistoryStep> &to);
    void resetInProgress();

    QList<Stroke> m_strokes;
    QList<QPointF> m_points;
    QList<HistoryStep> m_undo;
    QList<HistoryStep> m_redo;
    Stroke m_inProgress;
    bool m_undoRedoEnabled = true;
    bool m_drawing = false;
};
