#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <memory>

class QQuickWindow;

// Counts the frames each Qt Quick window swaps and logs the running totals at most once a second while frames are
// swapped (the line comes within a second of a frame; with none swapped nothing wakes), and at exit. The first frame
// of all is logged as it is swapped ("FrameStats: first frame swapped"), and so is the moment every window shown at
// start has swapped one ("FrameStats: every shown window drawn"). Off unless QUORVEL_FRAME_STATS=1: the benchmarks
// read it to tell how often a still picture was redrawn, and when the program first showed something.
class FrameStats : public QObject
{
    Q_OBJECT
public:
    explicit FrameStats(QObject *parent = nullptr);
    ~FrameStats() override;

    // A counter parented to the application when the variable asks for one, else nothing.
    static void installIfRequested();
    // Logs "FrameStats: every shown window drawn" when counting; the program calls it once every window shown at
    // start has swapped its first frame.
    static void noteEveryWindowDrawn();

    // The totals as one log line's text, windows in the order they were first seen.
    QString summary() const;
private:
    void follow(QQuickWindow *window);
    void armLog();
    void logIfChanged();
    void onFirstFrame();

    struct Counter {
        QPointer<QQuickWindow> window;
        QString name;
        std::shared_ptr<std::atomic<qint64>> frames;
    };
    QList<Counter> m_counters;
    QTimer m_timer;
    QString m_lastLogged;
    std::shared_ptr<std::atomic<bool>> m_firstFrameSeen = std::make_shared<std::atomic<bool>>(false);
    // Set from the first frame swapped after the last log until that log: later frames need not arm the timer.
    std::shared_ptr<std::atomic<bool>> m_logPending = std::make_shared<std::atomic<bool>>(false);
};
