// A window of moving content for recording tests and the benchmark: scrolling bars and a moving block, or
// scrolling noise (--noise) that makes the encoder spend its whole bitrate, or the bars and block with a moving
// patch of noise (--detail), which a recording codes at about the bitrate a real screen takes.
//   quorvel_movingcontent [--geometry X,Y,W,H] [--noise | --detail] [--still]
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QRasterWindow>
#include <QTimer>

#include <csignal>

class MovingContent : public QRasterWindow
{
public:
    MovingContent(bool noise, bool detail, bool still)
        : m_noise(noise)
        , m_detail(detail)
    {
        if (noise || detail) {
            m_noiseImage = noise ? QImage(2048, 1280, QImage::Format_RGB32) : QImage(960, 540, QImage::Format_RGB32);
            QRandomGenerator random(42);
            for (int y = 0; y < m_noiseImage.height(); ++y) {
                auto *line = reinterpret_cast<quint32 *>(m_noiseImage.scanLine(y));
                for (int x = 0; x < m_noiseImage.width(); ++x)
                    line[x] = 0xff000000u | (random.generate() & 0xffffffu);
            }
        }
        if (!still) {
            connect(&m_timer, &QTimer::timeout, this, [this] {
                ++m_frame;
                update();
            });
            m_timer.start(33);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (m_noise) {
            painter.drawImage(QPoint(-(m_frame * 7 % 128), -(m_frame * 3 % 200)), m_noiseImage);
            return;
        }
        const int barWidth = 60;
        for (int x = -barWidth * 2; x < width() + barWidth; x += barWidth) {
            const int shifted = x + (m_frame * 4) % (barWidth * 2);
            painter.fillRect(shifted, 0, barWidth, height(),
                             QColor::fromHsv((x / barWidth * 23 + 360) % 360, 120, 200));
        }
        const int block = 200;
        const int bx = (m_frame * 9) % qMax(1, width() - block);
        const int by = (m_frame * 5) % qMax(1, height() - block);
        painter.fillRect(bx, by, block, block, Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(bx + 20, by + 100, QString::number(m_frame));
        if (m_detail) {
            const int px = width() - 80 - m_noiseImage.width() - (m_frame * 6) % qMax(1, width() / 2);
            const int py = height() / 2 - m_noiseImage.height() / 2 + (m_frame * 2) % 80;
            painter.drawImage(QPoint(px, py), m_noiseImage);
        }
    }

private:
    bool m_noise = false;
    bool m_detail = false;
    QImage m_noiseImage;
    QTimer m_timer;
    int m_frame = 0;
};

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption geometry(QStringLiteral("geometry"), QStringLiteral("X,Y,W,H"), QStringLiteral("rect"),
                                      QStringLiteral("0,0,1920,1080"));
    const QCommandLineOption noise(QStringLiteral("noise"), QStringLiteral("Scrolling noise."));
    const QCommandLineOption detail(QStringLiteral("detail"), QStringLiteral("A moving patch of noise."));
    const QCommandLineOption still(QStringLiteral("still"), QStringLiteral("Do not move."));
    parser.addOptions({ geometry, noise, detail, still });
    parser.process(app);
    std::signal(SIGTERM, [](int) { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); });
    const QStringList parts = parser.value(geometry).split(QLatin1Char(','));
    MovingContent window(parser.isSet(noise), parser.isSet(detail), parser.isSet(still));
    window.setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    window.setGeometry(parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt(), parts.value(3).toInt());
    window.show();
    return app.exec();
}
