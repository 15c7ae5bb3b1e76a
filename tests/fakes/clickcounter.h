#pragma once

#include <QColor>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QStringList>

// An ordinary window of one colour that counts the mouse presses it receives: the window "below" in the
// click-through tests.
class ClickCounter : public QRasterWindow
{
public:
    explicit ClickCounter(const QColor &colour)
        : m_colour(colour)
    {
    }

    int presses = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), m_colour);
    }
    void mousePressEvent(QMouseEvent *) override { ++presses; }

private:
    QColor m_colour;
};

// Runs xdotool (XTEST input, as a user's) with the arguments; true when it ran and succeeded.
inline bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
