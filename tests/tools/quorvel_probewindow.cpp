// A plain window of one colour that reports every mouse press it receives, for tests that check what the
// overlay lets through and what stays above it.
//   quorvel_probewindow --rect X,Y,W,H [--color #RRGGBB]
// Prints "SHOWN <window id>" once the window is exposed, "PRESS <global x> <global y> <button>" per press and
// "KEY <text>" per key press that has a text.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>

class ProbeWindow : public QRasterWindow
{
public:
    explicit ProbeWindow(const QColor &color)
        : m_color(color)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), m_color);
    }

    void exposeEvent(QExposeEvent *event) override
    {
        QRasterWindow::exposeEvent(event);
        if (isExposed() && !m_announced) {
            m_announced = true;
            std::printf("SHOWN %llu\n", static_cast<unsigned long long>(winId()));
            std::fflush(stdout);
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        const QPoint global = event->globalPosition().toPoint();
        std::printf("PRESS %d %d %d\n", global.x(), global.y(), int(event->button()));
        std::fflush(stdout);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->text().isEmpty())
            return;
        std::printf("KEY %s\n", event->text().toUtf8().constData());
        std::fflush(stdout);
    }

private:
    QColor m_color;
    bool m_announced = false;
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption geometry(QStringLiteral("rect"),
                                      QStringLiteral("X,Y,W,H (not --geometry: Qt takes that one itself)"),
                                      QStringLiteral("rect"), QStringLiteral("100,100,400,300"));
    const QCommandLineOption color(QStringLiteral("color"), QStringLiteral("Fill colour."), QStringLiteral("color"),
                                   QStringLiteral("#20c040"));
    parser.addOption(geometry);
    parser.addOption(color);
    parser.process(app);

    const QStringList parts = parser.value(geometry).split(QLatin1Char(','));
    if (parts.size() != 4)
        return 2;
    ProbeWindow window { QColor(parser.value(color)) };
    window.setFlag(Qt::FramelessWindowHint);
    window.setGeometry(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
    window.show();
    window.raise();
    window.requestActivate();
    return app.exec();
}
