#pragma once

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// Animates one property along an easing curve in a few even steps rather than at every refresh. A small item of
// the heads-up window (a key cap, a toast, the capture flash) changes in a window the size of the display, and
// every frame of that window costs a full repaint: a fade of 200 ms thus costs three or four frames, not twelve.
// Each step shows the value the curve reaches at the end of that step, so the first frame already moves towards
// the target (a fade-in is visible in its very first frame) and the target is shown one step before the
// animation's time is up; `finished` comes when the time is up. Starting again starts from the current value.
class SteppedAnimation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(QString property READ propertyName WRITE setPropertyName NOTIFY propertyChanged FINAL)
    Q_PROPERTY(qreal to READ to WRITE setTo NOTIFY toChanged FINAL)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged FINAL)
    // A QEasingCurve::Type; QML passes Easing.OutQuad and the like.
    Q_PROPERTY(int easingType READ easingType WRITE setEasingType NOTIFY easingTypeChanged FINAL)
    Q_PROPERTY(int stepMs READ stepMs WRITE setStepMs NOTIFY stepMsChanged FINAL)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged FINAL)

public:
    static constexpr int DefaultStepMs = 60;

    explicit SteppedAnimation(QObject *parent = nullptr);

    QObject *target() const { return m_target; }
    void setTarget(QObject *target);
    QString propertyName() const { return m_property; }
    void setPropertyName(const QString &property);
    qreal to() const { return m_to; }
    void setTo(qreal to);
    int duration() const { return m_durationMs; }
    void setDuration(int durationMs);
    int easingType() const { return m_easing; }
    void setEasingType(int type);
    int stepMs() const { return m_stepMs; }
    void setStepMs(int stepMs);
    bool isRunning() const { return m_timer.isActive(); }

    // From the property's current value to `to`; a running animation starts again from where it is.
    Q_INVOKABLE void start();
    // Leaves the property where it is.
    Q_INVOKABLE void stop();

    // The value shown from `elapsedMs` after the start until the next step: the curve's value one step later.
    static qreal valueAt(qreal from, qreal to, int durationMs, int easingType, int stepMs, qint64 elapsedMs);

signals:
    void targetChanged();
    void propertyChanged();
    void toChanged();
    void durationChanged();
    void easingTypeChanged();
    void stepMsChanged();
    void runningChanged();
    void finished();

private:
    void step();
    void write(qreal value);

    QPointer<QObject> m_target;
    QString m_property;
    qreal m_to = 0.0;
    int m_durationMs = 250;
    int m_easing = QEasingCurve::Linear;
    int m_stepMs = DefaultStepMs;
    qreal m_from = 0.0;
    QTimer m_timer;
    QElapsedTimer m_clock;
};
