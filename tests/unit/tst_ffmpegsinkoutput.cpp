// The encoder's output is a local file and nothing else: no network address, no symbolic link written through.
#include "platform/ffmpeg/ffmpegvideosink.h"
#include "platform/screenframeproducer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A listening socket on a free local port; pending() tells whether anyone connected.
class Listener
{
public:
    Listener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_fd, 4) != 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~Listener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int port() const { return m_port; }
    // A connection is complete in the kernel before the connecting call returns, so no wait is needed.
    bool pending() const
    {
        pollfd entry { m_fd, POLLIN, 0 };
        return ::poll(&entry, 1, 0) > 0;
    }

private:
    int m_fd = -1;
    int m_port = 0;
};

}

class TestFfmpegSinkOutput : public QObject
{
    Q_OBJECT

private slots:
    void outputIsALocalFileOnly_data()
    {
        QTest::addColumn<QString>("name"); // DIR and PORT are replaced
        QTest::addColumn<bool>("opens");
        QTest::newRow("network address") << "tcp://127.0.0.1:PORT/clip.mp4" << false;
        QTest::newRow("folder named like an address") << "DIR/tcp:/127.0.0.1:PORT/clip.mp4" << true;
        QTest::newRow("symbolic link") << "DIR/link.mp4" << false;
        QTest::newRow("plain file") << "DIR/clip.mp4" << true;
    }

    void outputIsALocalFileOnly()
    {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        Listener listener;
        QVERIFY(listener.port() > 0);
        QTemporaryDir dir;
        name.replace(QLatin1String("DIR"), dir.path()).replace(QLatin1String("PORT"), QString::number(listener.port()));
        const QString victim = dir.filePath(QStringLiteral("victim.txt"));
        {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        QVERIFY(QFile::link(victim, dir.filePath(QStringLiteral("link.mp4"))));
        if (QFileInfo(name).isAbsolute())
            QVERIFY(QDir().mkpath(QFileInfo(name).path()));

        FfmpegVideoSink sink;
        VideoSinkSettings settings;
        settings.path = name;
        settings.frameSize = QSize(64, 48);
        settings.bitrate = 500000;
        QString error;
        const bool began = sink.begin(settings, &error);
        QCOMPARE(began, opens);
        if (began) {
            ScreenFramePtr frame = ScreenFrameBuffer::allocate(settings.frameSize);
            std::fill(frame->bits, frame->bits + frame->bytesPerLine * 48, uchar(128));
            QVERIFY2(sink.writeFrame(frame, 0, 333333, &error), qPrintable(error));
            QVERIFY2(sink.finish(&error), qPrintable(error));
            QVERIFY(QFileInfo(name).size() > 0);
        } else {
            QVERIFY2(error.startsWith(QStringLiteral("avio_open failed")), qPrintable(error));
        }
        QVERIFY(!listener.pending());
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("tcp:"))));
    }
};

QTEST_GUILESS_MAIN(TestFfmpegSinkOutput)
#include "tst_ffmpegsinkoutput.moc"
