// Screenshots from a fixture grab: failures, file names, formats, the capture folder, composition of the
// annotations, region cuts, the clipboard and atomic writing.
#include "capturemanager.h"
#include "logcapture.h"
#include "settingsmanager.h"
#include "smalldisk.h"
#include "testsupport.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each pixel carries its own coordinates (red = x, green = y), so a cut shows where it came from.
QImage coordinateImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 200));
    return image;
}

QImage noiseImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

class FixtureCaptureManager : public CaptureManager
{
public:
    using CaptureManager::CaptureManager;
    QImage grabImage = coordinateImage(40, 30);
    QDateTime now = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    int grabs = 0;

protected:
    QImage grabScreen(QScreen *) override
    {
        ++grabs;
        return grabImage;
    }
    QDateTime currentDateTime() const override { return now; }
};

QImage filled(QRgb colour)
{
    QImage image(30, 8, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The controls' area as the compositing manager shows it: the first sample is the picture with the controls, the
// later ones follow `later` (its last one repeats). Records every sampled area and how many samples came before the
// grab.
class SamplingCaptureManager : public FixtureCaptureManager
{
public:
    using FixtureCaptureManager::FixtureCaptureManager;
    QImage shown = filled(qRgb(20, 20, 20));
    QList<QImage> later;
    QList<QRect> sampledAreas;
    qsizetype samplesBeforeGrab = -1;

protected:
    QImage sampleScreenArea(QScreen *, const QRect &area) override
    {
        sampledAreas << area;
        if (sampledAreas.size() == 1 || later.isEmpty())
            return shown;
        return later.value(std::min(sampledAreas.size() - 2, later.size() - 1));
    }
    QImage grabScreen(QScreen *screen) override
    {
        samplesBeforeGrab = sampledAreas.size();
        return FixtureCaptureManager::grabScreen(screen);
    }
};

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

}

class TestCaptureManager : public QObject
{
    Q_OBJECT

private:
    QScreen *screen() const { return QGuiApplication::primaryScreen(); }
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsManager> m_settings;
    QString m_folder;

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        QVERIFY(screen());
    }

    void init()
    {
        TestSupport::clearStore();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_folder = m_dir->filePath(QStringLiteral("shots"));
        m_settings = std::make_unique<SettingsManager>();
        m_settings->setCaptureSaveFolder(m_folder);
        m_settings->setCaptureCopyToClipboard(false);
        m_settings->setCaptureImageFormat(QStringLiteral("PNG"));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void cleanup()
    {
        m_settings.reset();
        m_dir.reset();
    }

    void failuresReportTheirTextAndWriteNothing_data()
    {
        QTest::addColumn<bool>("withScreen");
        QTest::addColumn<bool>("nullGrab");
        QTest::addColumn<bool>("region");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no screen, whole") << false << false << false << QRect() << "No active display found.";
        QTest::newRow("no screen, region") << false << false << true << QRect(0, 0, 5, 5) << "No active display found.";
        QTest::newRow("null grab, whole") << true << true << false << QRect() << "Screen capture failed.";
        QTest::newRow("null grab, region") << true << true << true << QRect(0, 0, 5, 5) << "Screen capture failed.";
        QTest::newRow("region right of the grab")
            << true << false << true << QRect(40, 0, 10, 10) << "Selected region is empty.";
        QTest::newRow("region above the grab")
            << true << false << true << QRect(5, -20, 10, 20) << "Selected region is empty.";
        QTest::newRow("zero width") << true << false << true << QRect(5, 5, 0, 10) << "Selected region is empty.";
        QTest::newRow("zero height") << true << false << true << QRect(5, 5, 10, 0) << "Selected region is empty.";
        QTest::newRow("negative width") << true << false << true << QRect(20, 5, -10, 10)
                                        << "Selected region is empty.";
    }

    void failuresReportTheirTextAndWriteNothing()
    {
        QFETCH(bool, withScreen);
        QFETCH(bool, nullGrab);
        QFETCH(bool, region);
        QFETCH(QRect, rect);
        QFETCH(QString, expected);

        m_settings->setCaptureCopyToClipboard(true);
        FixtureCaptureManager manager(m_settings.get());
        if (nullGrab)
            manager.grabImage = QImage();
        QSignalSpy completed(&manager, &CaptureManager::captureCompleted);
        QString savedPath = QStringLiteral("untouched");
        QString error;
        QScreen *target = withScreen ? screen() : nullptr;
        const bool ok = region ? manager.captureScreenRegion(target, rect, nullptr, &savedPath, &error)
                               : manager.captureScreen(target, nullptr, &savedPath, &error);

        QVERIFY(!ok);
        QCOMPARE(error, expected);
        QCOMPARE(savedPath, QStringLiteral("untouched"));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.at(0).at(0).toBool(), false);
        QCOMPARE(completed.at(0).at(1).toString(), QString());
        QCOMPARE(completed.at(0).at(2).toString(), expected);
        QVERIFY(!QFileInfo::exists(m_folder));
        QCOMPARE(clipboardText(), QStringLiteral("before"));
    }

    void outParametersAreOptional()
    {
        FixtureCaptureManager manager(m_settings.get());
        QSignalSpy completed(&manager, &CaptureManager::captureCompleted);
        QVERIFY(manager.captureScreen(screen()));
        QVERIFY(!manager.captureScreen(nullptr));
        QCOMPARE(completed.count(), 2);
        QCOMPARE(completed.at(0).at(0).toBool(), true);
        QCOMPARE(completed.at(0).at(2).toString(), QStringLiteral("Capture saved."));
        QCOMPARE(filesIn(m_folder), QStringList { "Quorvel-20260102-030405.png" });
        QCOMPARE(completed.at(0).at(1).toString(), m_folder + QStringLiteral("/Quorvel-20260102-030405.png"));
    }

    void capturesInOneSecondGetCounters()
    {
        FixtureCaptureManager manager(m_settings.get());
        // Something already lying at the third name (even a dangling link) is never replaced.
        QVERIFY(QDir().mkpath(m_folder));
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("missing")),
                            m_folder + QStringLiteral("/Quorvel-20260102-030405-3.png")));

        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            QString path;
            QVERIFY(manager.captureScreen(screen(), nullptr, &path));
            paths << QFileInfo(path).fileName();
            QCOMPARE(QFileInfo(path).absolutePath(), m_folder);
        }
        QCOMPARE(paths,
                 QStringList({ "Quorvel-20260102-030405.png", "Quorvel-20260102-030405-2.png",
                               "Quorvel-20260102-030405-4.png" }));
        QVERIFY(QFileInfo(m_folder + QStringLiteral("/Quorvel-20260102-030405-3.png")).isSymLink());

        manager.now = manager.now.addSecs(1);
        QString next;
        QVERIFY(manager.captureScreen(screen(), nullptr, &next));
        QCOMPARE(QFileInfo(next).fileName(), QStringLiteral("Quorvel-20260102-030406.png"));
    }

    void formatDecidesFileTypeAndExtension_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("readerFormat");

        const bool webp = QImageWriter::supportedImageFormats().contains("webp");
        QTest::newRow("JPEG") << "JPEG"
                              << "jpg" << QByteArray("jpeg");
        QTest::newRow("jpg with blanks") << "  jpg "
                                         << "jpg" << QByteArray("jpeg");
        QTest::newRow("WebP") << "WebP" << (webp ? "webp" : "png") << QByteArray(webp ? "webp" : "png");
        QTest::newRow("PNG") << "PNG"
                             << "png" << QByteArray("png");
        QTest::newRow("unknown") << "gif"
                                 << "png" << QByteArray("png");
    }

    void formatDecidesFileTypeAndExtension()
    {
        QFETCH(QString, setting);
        QFETCH(QString, extension);
        QFETCH(QByteArray, readerFormat);

        m_settings->setCaptureImageFormat(setting);
        FixtureCaptureManager manager(m_settings.get());
        QString path;
        QVERIFY(manager.captureScreen(screen(), nullptr, &path));
        QCOMPARE(QFileInfo(path).suffix(), extension);
        // The content decides the type, not the name.
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), readerFormat);
        QCOMPARE(reader.read().size(), QSize(40, 30));
    }

    void webpSupportFollowsTheImageWriter()
    {
        CaptureManager manager(m_settings.get());
        QCOMPARE(manager.webpSupported(), QImageWriter::supportedImageFormats().contains("webp"));
    }

    void jpegQualityChangesTheFile()
    {
        m_settings->setCaptureImageFormat(QStringLiteral("JPEG"));
        FixtureCaptureManager manager(m_settings.get());
        manager.grabImage = noiseImage(320, 240);
        QMap<int, qint64> sizes;
        for (int quality : { 50, 100 }) {
            m_settings->setCaptureImageQuality(quality);
            QString path;
            QVERIFY(manager.captureScreen(screen(), nullptr, &path));
            sizes[quality] = QFileInfo(path).size();
        }
        QVERIFY2(sizes[50] * 2 < sizes[100], qPrintable(QStringLiteral("%1 vs %2").arg(sizes[50]).arg(sizes[100])));
    }

    void captureFolderRules_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expectedFolder"); // "HOME" and "PICTURES" are replaced

        // Never the working folder of whatever started the program (the test moves it to a temporary folder).
        QTest::newRow("empty: pictures subfolder") << ""
                                                   << "PICTURES/Quorvel";
        QTest::newRow("tilde slash: below home") << "~/Shots/Today"
                                                 << "HOME/Shots/Today";
        QTest::newRow("lone tilde: home") << "~"
                                          << "HOME";
        QTest::newRow("tilde backslash: a name below home") << "~\\Shots"
                                                            << "HOME/~\\Shots";
        QTest::newRow("relative: below home") << "rel/shots"
                                              << "HOME/rel/shots";
        QTest::newRow("address: a local folder below home") << "tcp://127.0.0.1:9"
                                                            << "HOME/tcp:/127.0.0.1:9";
        QTest::newRow("dot dot: resolved") << "/tmp/../tmp/QuorvelShots"
                                           << "/tmp/QuorvelShots";
    }

    void captureFolderRules()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expectedFolder);

        QTemporaryDir cwd;
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(cwd.path()));
        auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        expectedFolder.replace(QLatin1String("PICTURES"), pictures).replace(QLatin1String("HOME"), QDir::homePath());
        QString path;
        auto cleanHome = qScopeGuard([&] {
            for (const char *made : { "/Shots", "/rel", "/~\\Shots", "/tcp:" })
                QDir(QDir::homePath() + QLatin1String(made)).removeRecursively();
            QDir(pictures + QStringLiteral("/Quorvel")).removeRecursively();
            QDir(QStringLiteral("/tmp/QuorvelShots")).removeRecursively();
            if (!path.isEmpty())
                QFile::remove(path);
        });

        m_settings->setCaptureSaveFolder(setting);
        QCOMPARE(m_settings->captureSaveFolder(), setting);
        FixtureCaptureManager manager(m_settings.get());
        QVERIFY(manager.captureScreen(screen(), nullptr, &path));
        QCOMPARE(QFileInfo(path).absolutePath(), expectedFolder);
        QVERIFY(QDir(cwd.path()).isEmpty());
        QVERIFY(QFileInfo(path).isAbsolute());
        QVERIFY(QFileInfo(path).isFile());
    }

    void withoutSettingsStoreFallbacksApply()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
            + QStringLiteral("/Quorvel");
        auto clean = qScopeGuard([&] { QDir(folder).removeRecursively(); });
        FixtureCaptureManager manager(nullptr);
        QString path;
        QVERIFY(manager.captureScreen(screen(), nullptr, &path));
        QCOMPARE(path, folder + QStringLiteral("/Quorvel-20260102-030405.png"));
        QCOMPARE(clipboardText(), QStringLiteral("before"));
    }

    void annotationsAreLaidOverThePicture_data()
    {
        QTest::addColumn<QSize>("annotationSize");
        QTest::addColumn<QRect>("redInAnnotation");
        QTest::addColumn<QRect>("redInPicture");

        QTest::newRow("same size: at the origin") << QSize(40, 30) << QRect(4, 6, 10, 8) << QRect(4, 6, 10, 8);
        QTest::newRow("other size: stretched") << QSize(20, 15) << QRect(0, 0, 10, 6) << QRect(0, 0, 20, 12);
    }

    void annotationsAreLaidOverThePicture()
    {
        QFETCH(QSize, annotationSize);
        QFETCH(QRect, redInAnnotation);
        QFETCH(QRect, redInPicture);

        QImage annotations(annotationSize, QImage::Format_ARGB32_Premultiplied);
        annotations.fill(Qt::transparent);
        annotations.setDevicePixelRatio(2); // the caller's ratio never moves the strokes
        QPainter(&annotations).fillRect(QRectF(redInAnnotation.topLeft() / 2.0, redInAnnotation.size() / 2.0), Qt::red);

        m_settings->setCaptureCopyToClipboard(true);
        FixtureCaptureManager manager(m_settings.get());
        QString path;
        QVERIFY(manager.captureScreen(screen(), &annotations, &path));
        const QImage saved(path);
        QCOMPARE(saved.size(), QSize(40, 30));
        QVERIFY(!saved.hasAlphaChannel());
        const QImage grab = coordinateImage(40, 30);
        // Sample inside and outside, away from the edges a smooth stretch may blend.
        const QRect inner = redInPicture.adjusted(1, 1, -1, -1);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (inner.contains(x, y))
                    QCOMPARE(saved.pixel(x, y), qRgb(255, 0, 0));
                else if (!redInPicture.adjusted(-1, -1, 1, 1).contains(x, y))
                    QVERIFY2(saved.pixel(x, y) == grab.pixel(x, y),
                             qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            }
        }
        // The clipboard gets the composed picture, not the bare grab.
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), saved.convertToFormat(QImage::Format_RGB32));
    }

    void nullAnnotationsKeepThePlainGrab()
    {
        FixtureCaptureManager manager(m_settings.get());
        const QImage none;
        QString path;
        QVERIFY(manager.captureScreen(screen(), &none, &path));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), coordinateImage(40, 30));
    }

    void regionIsClippedToTheGrab_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<QRect>("expected");

        QTest::newRow("inside") << QRect(5, 6, 10, 7) << QRect(5, 6, 10, 7);
        QTest::newRow("past the bottom right") << QRect(30, 20, 50, 50) << QRect(30, 20, 10, 10);
        QTest::newRow("past the top left") << QRect(-10, -5, 15, 10) << QRect(0, 0, 5, 5);
        QTest::newRow("larger than the grab") << QRect(-1, -1, 100, 100) << QRect(0, 0, 40, 30);
    }

    void regionIsClippedToTheGrab()
    {
        QFETCH(QRect, region);
        QFETCH(QRect, expected);

        FixtureCaptureManager manager(m_settings.get());
        QString path;
        QVERIFY(manager.captureScreenRegion(screen(), region, nullptr, &path));
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), coordinateImage(40, 30).copy(expected));
    }

    void regionCutsTheAnnotationsAlike_data()
    {
        QTest::addColumn<QSize>("annotationSize");
        QTest::newRow("same size") << QSize(40, 30);
        QTest::newRow("half size") << QSize(20, 15);
    }

    void regionCutsTheAnnotationsAlike()
    {
        QFETCH(QSize, annotationSize);
        // A red block over the picture's (20,10)-(40,30) quarter, in the annotation image's own scale.
        QImage annotations(annotationSize, QImage::Format_ARGB32_Premultiplied);
        annotations.fill(Qt::transparent);
        const double scale = annotationSize.width() / 40.0;
        QPainter(&annotations).fillRect(QRectF(20 * scale, 10 * scale, 20 * scale, 20 * scale), Qt::red);

        FixtureCaptureManager manager(m_settings.get());
        QString path;
        QVERIFY(manager.captureScreenRegion(screen(), QRect(10, 5, 20, 20), &annotations, &path));
        const QImage saved(path);
        QCOMPARE(saved.size(), QSize(20, 20));
        QCOMPARE(saved.pixel(15, 15), qRgb(255, 0, 0)); // picture (25,20): under the block
        QCOMPARE(saved.pixel(2, 2), coordinateImage(40, 30).pixel(12, 7)); // picture (12,7): bare grab
    }

    void clipboardFollowsTheSetting()
    {
        FixtureCaptureManager manager(m_settings.get());
        QVERIFY(manager.captureScreen(screen()));
        QCOMPARE(clipboardText(), QStringLiteral("before"));

        m_settings->setCaptureCopyToClipboard(true);
        QVERIFY(manager.captureScreen(screen()));
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), coordinateImage(40, 30));
    }

    void uncreatableFolderFailsAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("folder"); // below the temporary folder
        QTest::addColumn<QString>("atFault"); // the part of the path the error names
        QTest::addColumn<int>("reason");
        QTest::newRow("below a file") << "afile/shots"
                                      << "afile/shots" << int(ENOTDIR);
        const QString tooLong = QStringLiteral("new1/new2/") + QString(300, QLatin1Char('x'));
        QTest::newRow("name too long") << tooLong << tooLong << int(ENAMETOOLONG);
    }

    void uncreatableFolderFailsAndLeavesNothing()
    {
        QFETCH(QString, folder);
        QFETCH(QString, atFault);
        QFETCH(int, reason);
        QFile file(m_dir->filePath(QStringLiteral("afile")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        m_settings->setCaptureSaveFolder(m_dir->filePath(folder));
        m_settings->setCaptureCopyToClipboard(true);
        FixtureCaptureManager manager(m_settings.get());
        QSignalSpy completed(&manager, &CaptureManager::captureCompleted);
        QString error;
        QVERIFY(!manager.captureScreen(screen(), nullptr, nullptr, &error));
        // Which folder and why: here a file stands where a folder is needed.
        QCOMPARE(error,
                 QStringLiteral("Could not create capture folder. %1: %2")
                     .arg(m_dir->filePath(atFault), qt_error_string(reason)));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(clipboardText(), QStringLiteral("before"));
        // Parents made on the way are gone again.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList { "afile" });
    }

    void unwritableFolderFailsAndLeavesNothing()
    {
        // Root may write anywhere in a folder with no write permission, but not into /proc.
        const QString folder = geteuid() == 0 ? QStringLiteral("/proc") : m_dir->filePath(QStringLiteral("locked"));
        if (geteuid() != 0) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        const QStringList before = filesIn(folder);
        m_settings->setCaptureSaveFolder(folder);
        m_settings->setCaptureCopyToClipboard(true);
        FixtureCaptureManager manager(m_settings.get());
        QSignalSpy completed(&manager, &CaptureManager::captureCompleted);
        QString error;
        QString savedPath = QStringLiteral("untouched");
        QVERIFY(!manager.captureScreen(screen(), nullptr, &savedPath, &error));
        QVERIFY(!error.trimmed().isEmpty());
        QVERIFY(error != QStringLiteral("Capture saved."));
        QCOMPARE(savedPath, QStringLiteral("untouched"));
        QCOMPARE(completed.at(0).at(2).toString(), error);
        QCOMPARE(filesIn(folder), before);
        QCOMPARE(clipboardText(), QStringLiteral("before"));
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QVERIFY(!QFileInfo::exists(pictures + QStringLiteral("/Quorvel")));
    }

    void interruptedWriteLeavesNoPartialFile()
    {
        // A file size limit makes the write fail half-way, as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit small = previous;
        small.rlim_cur = 16 * 1024;

        m_settings->setCaptureCopyToClipboard(true);
        QVERIFY(QDir().mkpath(m_folder));
        FixtureCaptureManager manager(m_settings.get());
        manager.grabImage = noiseImage(400, 300); // about 360 KB as PNG
        QString error;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool ok = manager.captureScreen(screen(), nullptr, nullptr, &error);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &previous), 0);

        QVERIFY(!ok);
        QCOMPARE(error, m_folder + QStringLiteral("/Quorvel-20260102-030405.png: ") + qt_error_string(EFBIG));
        QCOMPARE(filesIn(m_folder), QStringList());
        QCOMPARE(clipboardText(), QStringLiteral("before"));
    }

    // A full disk: a small image fits in the file's buffer, so its failure shows only when the buffer is flushed;
    // a large one fails on an early write. Neither is reported as saved nor touches the clipboard.
    void fullDiskFailsAndLeavesNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small image, fails at the flush") << QSize(8, 8);
        QTest::newRow("large image, fails while writing") << QSize(400, 300);
    }

    void fullDiskFailsAndLeavesNothing()
    {
        QFETCH(QSize, size);
        SmallDisk disk;
        QVERIFY2(disk.isMounted(), qPrintable(disk.whyNotMounted()));
        const QString folder = disk.filePath(QStringLiteral("shots"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(disk.fill());

        m_settings->setCaptureSaveFolder(folder);
        m_settings->setCaptureCopyToClipboard(true);
        FixtureCaptureManager manager(m_settings.get());
        manager.grabImage = noiseImage(size.width(), size.height());
        QSignalSpy completed(&manager, &CaptureManager::captureCompleted);
        QString error;
        QString savedPath = QStringLiteral("untouched");
        QVERIFY(!manager.captureScreen(screen(), nullptr, &savedPath, &error));
        QCOMPARE(error, folder + QStringLiteral("/Quorvel-20260102-030405.png: ") + qt_error_string(ENOSPC));
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.first().at(0).toBool(), false);
        QCOMPARE(completed.first().at(2).toString(), error);
        QCOMPARE(savedPath, QStringLiteral("untouched"));
        QCOMPARE(filesIn(folder), QStringList());
        QCOMPARE(clipboardText(), QStringLiteral("before"));

        // With room again the same capture is saved under the name it could not have before.
        disk.unfill();
        QVERIFY(manager.captureScreen(screen(), nullptr, &savedPath, &error));
        QCOMPARE(savedPath, folder + QStringLiteral("/Quorvel-20260102-030405.png"));
        QCOMPARE(QImage(savedPath).size(), size);
    }

    // Names planted in the capture folder are skipped, never written through: the picture takes the next free
    // name and the planted link and its target stay as they were.
    void plantedNamesAreSkipped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("symbolic link to a file") << "link";
        QTest::newRow("dangling symbolic link") << "dangling";
        QTest::newRow("folder") << "folder";
    }

    void plantedNamesAreSkipped()
    {
        QFETCH(QString, kind);
        QVERIFY(QDir().mkpath(m_folder));
        const QString victim = m_dir->filePath(QStringLiteral("victim.txt"));
        {
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        const QString planted = m_folder + QStringLiteral("/Quorvel-20260102-030405.png");
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(victim, planted));
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("not-there.png")), planted));
        else
            QVERIFY(QDir().mkdir(planted));

        FixtureCaptureManager manager(m_settings.get());
        QString path;
        QVERIFY(manager.captureScreen(screen(), nullptr, &path));
        QCOMPARE(path, m_folder + QStringLiteral("/Quorvel-20260102-030405-2.png"));
        QCOMPARE(QImage(path).size(), QSize(40, 30));
        // Readable as the user's umask allows, like any file the user makes, not private to the temporary file.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat info;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0666 & ~mask);
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("not-there.png"))));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep me"));
        QVERIFY(kind == QLatin1String("folder") ? QFileInfo(planted).isDir() : QFileInfo(planted).isSymLink());
    }

    // A grab before the compositing manager has repainted the controls' place would still show them: it waits while
    // that area is as it was with the controls shown, and runs at the first sample that differs; for controls noted
    // as still changing, at the first changed sample that the next one confirms. `looks` lists the samples after the
    // delay (0: as with the controls shown, else a grey level); the last one repeats.
    void grabWaitsUntilTheControlsAreaIsRepainted_data()
    {
        QTest::addColumn<bool>("region");
        QTest::addColumn<bool>("steady");
        QTest::addColumn<QList<int>>("looks");
        QTest::addColumn<int>("samplesBeforeGrab");
        QTest::addColumn<bool>("waitLogged");

        QTest::newRow("whole, repainted within the delay") << false << false << QList<int>({ 250, 0 }) << 2 << false;
        QTest::newRow("whole, repainted three looks later")
            << false << false << QList<int>({ 0, 0, 0, 250, 0 }) << 5 << true;
        QTest::newRow("region, repainted within the delay") << true << false << QList<int>({ 250, 0 }) << 2 << false;
        QTest::newRow("region, repainted three looks later")
            << true << false << QList<int>({ 0, 0, 0, 250, 0 }) << 5 << true;
        QTest::newRow("steady, a late frame of the controls first")
            << true << true << QList<int>({ 90, 250, 250, 0 }) << 4 << false;
        QTest::newRow("steady, three looks later, then settled")
            << true << true << QList<int>({ 0, 0, 0, 250, 250, 0 }) << 6 << true;
    }

    void grabWaitsUntilTheControlsAreaIsRepainted()
    {
        QFETCH(bool, region);
        QFETCH(bool, steady);
        QFETCH(QList<int>, looks);
        QFETCH(int, samplesBeforeGrab);
        QFETCH(bool, waitLogged);
        LogCapture log;
        SamplingCaptureManager manager(m_settings.get());
        for (int grey : looks)
            manager.later << (grey ? filled(qRgb(grey, grey, grey)) : manager.shown);
        const QRect controls(5, 4, 30, 8);
        manager.noteShownControls(screen(), controls,
                                  steady ? CaptureManager::Repaint::Steady : CaptureManager::Repaint::Changed);
        QCOMPARE(manager.sampledAreas, QList<QRect>({ controls }));

        QElapsedTimer waited;
        waited.start();
        QString path;
        QVERIFY(region ? manager.captureScreenRegion(screen(), QRect(0, 0, 20, 10), nullptr, &path)
                       : manager.captureScreen(screen(), nullptr, &path));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(manager.grabs, 1);
        QCOMPARE(manager.samplesBeforeGrab, samplesBeforeGrab);
        QCOMPARE(manager.sampledAreas, QList<QRect>(samplesBeforeGrab, controls));
        QVERIFY(waited.elapsed() >= (samplesBeforeGrab - 2) * CaptureManager::ControlsResampleMs);
        QCOMPARE(log.count(QStringLiteral("CaptureManager: the controls' area is not repainted yet")), waitLogged);
        QCOMPARE(log.count(QStringLiteral("CaptureManager: the controls' area was repainted after")), waitLogged);

        // The note serves one capture: the next one does not wait on it.
        QVERIFY(manager.captureScreen(screen()));
        QCOMPARE(manager.sampledAreas.size(), samplesBeforeGrab);
    }

    void grabRunsAtTheBoundWhenTheAreaNeverChanges_data()
    {
        QTest::addColumn<bool>("region");
        QTest::newRow("whole") << false;
        QTest::newRow("region") << true;
    }

    void grabRunsAtTheBoundWhenTheAreaNeverChanges()
    {
        QFETCH(bool, region);
        LogCapture log;
        SamplingCaptureManager manager(m_settings.get());
        manager.noteShownControls(screen(), QRect(0, 0, 30, 8));
        QElapsedTimer waited;
        waited.start();
        QVERIFY(region ? manager.captureScreenRegion(screen(), QRect(0, 0, 20, 10)) : manager.captureScreen(screen()));
        QVERIFY(waited.elapsed() >= CaptureManager::ControlsRepaintBoundMs);
        QCOMPARE(manager.grabs, 1);
        QVERIFY(manager.samplesBeforeGrab > 2);
        QCOMPARE(log.count(QStringLiteral("CaptureManager: the controls' area was not repainted within 1000 ms")), 1);
        QCOMPARE(log.count(QStringLiteral("CaptureManager: the controls' area was repainted after")), 0);
    }

    // Nothing shown, nothing readable (no compositing manager), or nothing noted: the grab runs at once, as before.
    void grabDoesNotWaitWithoutShownControls_data()
    {
        QTest::addColumn<QList<QRect>>("notes");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("samples");

        const QRect controls(0, 0, 30, 8);
        QTest::newRow("nothing noted") << QList<QRect>() << true << 0;
        QTest::newRow("no controls shown") << QList<QRect>({ QRect() }) << true << 0;
        QTest::newRow("controls off the screen") << QList<QRect>({ QRect(-100, -100, 50, 50) }) << true << 0;
        QTest::newRow("no compositing manager") << QList<QRect>({ controls }) << false << 1;
        QTest::newRow("earlier note forgotten") << QList<QRect>({ controls, QRect() }) << true << 1;
    }

    void grabDoesNotWaitWithoutShownControls()
    {
        QFETCH(QList<QRect>, notes);
        QFETCH(bool, readable);
        QFETCH(int, samples);
        LogCapture log;
        SamplingCaptureManager manager(m_settings.get());
        if (!readable)
            manager.shown = QImage();
        for (const QRect &area : notes)
            manager.noteShownControls(screen(), area);
        QVERIFY(manager.captureScreen(screen()));
        QCOMPARE(manager.samplesBeforeGrab, samples);
        QCOMPARE(manager.sampledAreas.size(), samples);
        QCOMPARE(log.count(QStringLiteral("CaptureManager: the controls' area")), 0);
    }
};

QTEST_MAIN(TestCaptureManager)
#include "tst_capturemanager.moc"
