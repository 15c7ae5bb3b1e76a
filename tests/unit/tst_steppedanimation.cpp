// The stepped animation: each step shows the curve's value at the end of that step, the first one at once; a fade
// takes a handful of changes, not one per refresh; starting again starts from the current value.
#include "steppedanimation.h"

#include <QEasingCurve>
#include <QSignalSpy>
#include <QtTest>

class TestSteppedAnimation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal level MEMBER m_level NOTIFY levelChanged)

signals:
    void levelChanged();

private slots:
    void valueAt_data()
    {
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("to");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("easing");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<qreal>("expected");
        QTest::newRow("first step of a linear fade shows one step on")
            << 0.0 << 1.0 << 240 << int(QEasingCurve::Linear) << 0 << 0.25;
        QTest::newRow("second step") << 0.0 << 1.0 << 240 << int(QEasingCurve::Linear) << 60 << 0.5;
        QTest::newRow("the last step shows the target") << 0.0 << 1.0 << 240 << int(QEasingCurve::Linear) << 180 << 1.0;
        QTest::newRow("past the end") << 0.0 << 1.0 << 240 << int(QEasingCurve::Linear) << 900 << 1.0;
        QTest::newRow("out-quad fade-in is well visible at once")
            << 0.0 << 1.0 << 140 << int(QEasingCurve::OutQuad) << 0 << 1.0 - (1.0 - 60.0 / 140) * (1.0 - 60.0 / 140);
        QTest::newRow("in-quad fade-out from the middle")
            << 1.0 << 0.0 << 300 << int(QEasingCurve::InQuad) << 90 << 1.0 - 0.25;
        QTest::newRow("shorter than a step: the target at once")
            << 0.0 << 0.55 << 50 << int(QEasingCurve::OutQuad) << 0 << 0.55;
    }

    void valueAt()
    {
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        QFETCH(int, duration);
        QFETCH(int, easing);
        QFETCH(int, elapsed);
        QFETCH(qreal, expected);
        QCOMPARE(SteppedAnimation::valueAt(from, to, duration, easing, 60, elapsed), expected);
    }

    void fadeTakesAFewChangesAndEndsOnTheTarget()
    {
        m_level = 0.0;
        SteppedAnimation fade;
        fade.setTarget(this);
        fade.setPropertyName(QStringLiteral("level"));
        fade.setTo(1.0);
        fade.setDuration(220);
        fade.setEasingType(QEasingCurve::InQuad);
        QSignalSpy changes(this, &TestSteppedAnimation::levelChanged);
        QSignalSpy finished(&fade, &SteppedAnimation::finished);
        fade.start();
        // The first step is shown at once, not at the start value.
        QCOMPARE(changes.count(), 1);
        QVERIFY(m_level > 0.0);
        QVERIFY(fade.isRunning());
        QVERIFY(finished.wait(5000));
        QCOMPARE(m_level, 1.0);
        QVERIFY(!fade.isRunning());
        // 220 ms in steps of 60: four values, however late the timer fires on a busy machine.
        QVERIFY2(changes.count() <= 4, qPrintable(QString::number(changes.count())));
    }

    void startAgainGoesOnFromTheCurrentValue()
    {
        m_level = 0.0;
        SteppedAnimation fade;
        fade.setTarget(this);
        fade.setPropertyName(QStringLiteral("level"));
        fade.setTo(1.0);
        fade.setDuration(1000);
        fade.start();
        const qreal shown = m_level;
        QVERIFY(shown > 0.0 && shown < 1.0);
        fade.setTo(0.0);
        fade.start();
        // Down from where it was, the first step already on the way.
        QVERIFY(m_level < shown);
        QVERIFY(m_level > 0.0);
        fade.stop();
        QVERIFY(!fade.isRunning());
    }

private:
    qreal m_level = 0.0;
};

QTEST_MAIN(TestSteppedAnimation)
#include "tst_steppedanimation.moc"
