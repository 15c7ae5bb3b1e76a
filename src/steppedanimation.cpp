#include "steppedanimation.h"

#include <QVariant>

#include <algorithm>

SteppedAnimation::SteppedAnimation(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_stepMs);
    connect(&m_timer, &QTimer::timeout, this, &SteppedAnimation::step);
}

void SteppedAnimation::setTarget(QObject *target)
{
    if (target == m_target)
        return;
    m_target = target;
    emit targetChanged();
}

void SteppedAnimation::setPropertyName(const QString &property)
{
    if (property == m_property)
        return;
    m_property = property;
    emit propertyChanged();
}

void SteppedAnimation::setTo(qreal to)
{
    if (qFuzzyCompare(to + 1.0, m_to + 1.0))
        return;
    m_to = to;
    emit toChanged();
}

void SteppedAnimation::setDuration(int durationMs)
{
    durationMs = std::max(0, durationMs);
    if (durationMs == m_durationMs)
        return;
    m_durationMs = durationMs;
    emit durationChanged();
}

void SteppedAnimation::setEasingType(int type)
{
    if (type < QEasingCurve::Linear || type >= QEasingCurve::Custom)
        type = QEasingCurve::Linear;
    if (type == m_easing)
        return;
    m_easing = type;
    emit easingTypeChanged();
}

void SteppedAnimation::setStepMs(int stepMs)
{
    stepMs = std::max(1, stepMs);
    if (stepMs == m_stepMs)
        return;
    m_stepMs = stepMs;
    m_timer.setInterval(stepMs);
    emit stepMsChanged();
}

qreal SteppedAnimation::valueAt(qreal from, qreal to, int durationMs, int easingType, int stepMs, qint64 elapsedMs)
{
    const qint64 at = std::max<qint64>(0, elapsedMs) + std::max(1, stepMs);
    if (durationMs <= 0 || at >= durationMs)
        return to;
    const QEasingCurve curve(static_cast<QEasingCurve::Type>(easingType));
    return from + (to - from) * curve.valueForProgress(qreal(at) / durationMs);
}

void SteppedAnimation::start()
{
    if (!m_target || m_property.isEmpty())
        return;
    const bool wasRunning = m_timer.isActive();
    m_from = m_target->property(m_property.toUtf8().constData()).toReal();
    m_clock.start();
    write(valueAt(m_from, m_to, m_durationMs, m_easing, m_stepMs, 0));
    m_timer.start();
    if (!wasRunning)
        emit runningChanged();
}

void SteppedAnimation::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    emit runningChanged();
}

void SteppedAnimation::step()
{
    const qint64 elapsed = m_clock.elapsed();
    if (elapsed + m_stepMs / 2 >= m_durationMs || !m_target) {
        // The time is up (a timer that fires a little early counts): the target has been showing since the last
        // step; make sure of it, and end.
        write(m_to);
        m_timer.stop();
        emit runningChanged();
        emit finished();
        return;
    }
    write(valueAt(m_from, m_to, m_durationMs, m_easing, m_stepMs, elapsed));
}

void SteppedAnimation::write(qreal value)
{
    if (m_target)
        m_target->setProperty(m_property.toUtf8().constData(), value);
}
