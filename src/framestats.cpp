#include "framestats.h"

#include "quickwindowwatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>


FrameStats::FrameStats(QObject *parent)
    : QObject(parent)
{
    // Armed by a swapped frame rather than running for ever: a still picture costs no wake-up at all.
    m_timer.setInterval(1000);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_logPending->store(false);
        logIfChanged();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &FrameStats::logIfChanged);
    // Windows are followed from their first exposure, so their first frame counts too.
    QuickWindowWatch::forEachWindow(this, [this](QQuickWindow *window) { follow(window); });
}

void FrameStats::onFirstFrame()
{
    qInfo("FrameStats: first frame swapped");
}

FrameStats::~FrameStats() = default;

namespace {
bool counting = false;
}

void FrameStats::noteEveryWindowDrawn()
{
    // Tests wait for this line before they judge pixels.
    if (counting)
        qInfo("FrameStats: every shown window drawn");
}

void FrameStats::installIfRequested()
{
    if (qEnvironmentVariableIntValue("QUORVEL_FRAME_STATS") == 1 && qApp) {
        new FrameStats(qApp);
        counting = true;
    }
}

void FrameStats::follow(QQuickWindow *quickWindow)
{
    Counter counter;
    counter.window = quickWindow;
    counter.name = quickWindow->objectName().isEmpty() ? QStringLiteral("window") : quickWindow->objectName();
    const QVariant displayId = quickWindow->property("displayId");
    if (displayId.isValid() && !displayId.toString().isEmpty())
        counter.name += QLatin1Char('(') + displayId.toString() + QLatin1Char(')');
    counter.frames = std::make_shared<std::atomic<qint64>>(0);
    // Swapped on the render thread with the threaded loop: count without crossing threads.
    auto frames = counter.frames;
    auto firstSeen = m_firstFrameSeen;
    auto logPending = m_logPending;
    connect(
        quickWindow, &QQuickWindow::frameSwapped, this,
        [this, frames, firstSeen, logPending] {
            ++*frames;
            if (!firstSeen->exchange(true))
                QMetaObject::invokeMethod(this, &FrameStats::onFirstFrame, Qt::QueuedConnection);
            // The first frame after a quiet spell arms the timer; those following it are logged with it.
            if (!logPending->exchange(true))
                QMetaObject::invokeMethod(this, &FrameStats::armLog, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    m_counters.append(counter);
}

QString FrameStats::summary() const
{
    qint64 total = 0;
    QStringList parts;
    for (const Counter &counter : m_counters) {
        const qint64 frames = counter.frames->load();
        total += frames;
        parts << QStringLiteral("%1 %2").arg(counter.name).arg(frames);
    }
    parts.prepend(QStringLiteral("total %1").arg(total));
    return parts.join(QStringLiteral("; "));
}

void FrameStats::armLog()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void FrameStats::logIfChanged()
{
    const QString text = summary();
    if (text == m_lastLogged)
        return;
    m_lastLogged = text;
    qInfo("FrameStats: frames swapped: %s", qPrintable(text));
}
