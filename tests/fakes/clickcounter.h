#pragma once

#include <QColor>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QStringList>
#include <QTest>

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

// Shows the window below where the click-through tests expect it; true once it is exposed.
inline bool showBelow(ClickCounter &below)
{
    below.setGeometry(200, 200, 800, 600);
    below.show();
    return QTest::qWaitForWindowExposed(&below);
}

// Makes a window an overlay over the middle of the window below (frameless, on top, a tool window); not shown yet.
inline void placeOverlay(ClickCounter &overlay)
{
    overlay.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    overlay.setGeometry(400, 350, 300, 200);
}

// Runs xdotool (XTEST input, as a user's) with the arguments; true when it ran and succeeded.
inline bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
