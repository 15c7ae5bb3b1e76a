#include "capturemanager.h"

#include "platform/displaysettle.h"
#include "platform/windowstylebackend.h"
#include "settingsmanager.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("CaptureManager", text);
}

// Creates the folder with its missing parents. On failure the parents made here are removed again, so a failed
// capture leaves nothing behind.
bool createFolder(const QString &folder)
{
    QStringList missing;
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    while (!QFileInfo::exists(path)) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
        return true;
    for (auto it = missing.crbegin(); it != missing.crend(); ++it)
        QDir().rmdir(*it); // only empty folders go; anything another program put there stays
    return false;
}

}

CaptureManager::CaptureManager(SettingsManager *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_webpSupported(QImageWriter::supportedImageFormats().contains("webp"))
{
}

bool CaptureManager::captureScreen(QScreen *screen, const QImage *annotations, QString *savedPath, QString *error)
{
    if (!screen)
        return fail(trText("No active display found."), error);
    const QImage grab = grabWithoutExcludedWindows(screen);
    if (grab.isNull())
        return fail(trText("Screen capture failed."), error);
    return saveCapture(grab, annotations ? *annotations : QImage(), savedPath, error);
}

bool CaptureManager::captureScreenRegion(QScreen *screen, const QRect &regionDevicePx, const QImage *annotations,
                                         QString *savedPath, QString *error)
{
    if (!screen)
        return fail(trText("No active display found."), error);
    const QImage grab = grabWithoutExcludedWindows(screen);
    if (grab.isNull())
        return fail(trText("Screen capture failed."), error);

    // A rectangle without width or height selects nothing, whatever its corner.
    const QRect clipped = regionDevicePx.width() > 0 && regionDevicePx.height() > 0
        ? regionDevicePx.intersected(grab.rect())
        : QRect();
    if (clipped.isEmpty())
        return fail(trText("Selected region is empty."), error);

    QImage annotationPart;
    if (annotations && !annotations->isNull()) {
        // The annotations belong over the whole grab: one of another size is first stretched to it, so the cut
        // takes the strokes that lie over the selected pixels.
        QImage fitted = *annotations;
        fitted.setDevicePixelRatio(1);
        if (fitted.size() != grab.size())
            fitted = fitted.scaled(grab.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        annotationPart = fitted.copy(clipped);
    }
    return saveCapture(grab.copy(clipped), annotationPart, savedPath, error);
}

QImage CaptureManager::grabScreen(QScreen *screen)
{
    return screen->grabWindow(0).toImage();
}

QDateTime CaptureManager::currentDateTime() const
{
    return QDateTime::currentDateTime();
}

QImage CaptureManager::grabWithoutExcludedWindows(QScreen *screen)
{
    QList<QPointer<QWindow>> hidden;
    // X11 cannot leave a window out of a grab: the windows marked for it are hidden for the grab instead.
    const QList<QWindow *> excluded = windowsExcludedFromCapture();
    for (QWindow *window : excluded) {
        if (window && window->isVisible() && window->geometry().intersects(screen->geometry())) {
            window->hide();
            hidden.append(window);
        }
    }
    if (!hidden.isEmpty())
        DisplaySettle::waitForWindowChanges();

    QImage grab = grabScreen(screen);
    // From here on every coordinate is a device pixel.
    if (!grab.isNull())
        grab.setDevicePixelRatio(1);

    for (const QPointer<QWindow> &window : qAsConst(hidden)) {
        if (!window)
            continue;
        // Shown again without activation, so the presenter's application keeps the keyboard focus.
        const QVariant previous = window->property("_q_showWithoutActivating");
        window->setProperty("_q_showWithoutActivating", true);
        window->show();
        window->setProperty("_q_showWithoutActivating", previous);
    }
    return grab;
}

bool CaptureManager::saveCapture(QImage picture, const QImage &annotations, QString *savedPath, QString *error)
{
    if (!annotations.isNull()) {
        const QImage::Format pictureFormat = picture.format();
        QImage composed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage overlay = annotations;
        overlay.setDevicePixelRatio(1);
        QPainter painter(&composed);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (overlay.size() == composed.size())
            painter.drawImage(0, 0, overlay);
        else
            painter.drawImage(composed.rect(), overlay);
        painter.end();
        // An opaque grab stays opaque, so the file carries no alpha channel it does not need.
        picture = picture.hasAlphaChannel() ? composed : composed.convertToFormat(pictureFormat);
    }

    // A relative folder is taken from the current folder; callers get the full path.
    const QString folder = QDir::cleanPath(QFileInfo(captureFolder()).absoluteFilePath());
    if (!QFileInfo(folder).isDir() && !createFolder(folder))
        return fail(trText("Could not create capture folder."), error);

    const QString format = imageFormat();
    const QString path = uniqueCapturePath(folder, format);

    // Written under a temporary name and renamed when complete: a failed write never leaves a partial file.
    QSaveFile file(path);
    QImageWriter writer(&file, format.toLatin1());
    if (format == QLatin1String("jpg"))
        writer.setQuality(m_settings ? m_settings->captureImageQuality() : 92);
    QString writeError;
    if (!writer.write(picture)) {
        writeError = writer.errorString();
        if (file.isOpen()) {
            // The writer only says "Unknown error" when its device fails; the file knows why (disk full, too
            // large). A commit after a failed write removes the temporary file and reports that reason.
            if (file.commit())
                QFile::remove(path); // the encoder failed on a sound file: what it left is not an image
            else if (file.error() != QFileDevice::NoError)
                writeError = file.errorString();
        }
    } else if (!file.commit()) {
        writeError = file.errorString();
    }
    if (!writeError.isNull() || !QFileInfo::exists(path)) {
        if (writeError.trimmed().isEmpty())
            writeError = trText("Could not save capture.");
        return fail(writeError, error);
    }

    if (m_settings && m_settings->captureCopyToClipboard()) {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setImage(picture, QClipboard::Clipboard);
    }
    if (savedPath)
        *savedPath = path;
    emit captureCompleted(true, path, trText("Capture saved."));
    return true;
}

bool CaptureManager::fail(const QString &text, QString *error)
{
    qWarning().noquote() << "CaptureManager:" << text;
    if (error)
        *error = text;
    emit captureCompleted(false, QString(), text);
    return false;
}

QString CaptureManager::imageFormat() const
{
    if (!m_settings)
        return QStringLiteral("png");
    const QString format = m_settings->captureImageFormat().toLower().trimmed();
    if (format == QLatin1String("jpeg") || format == QLatin1String("jpg"))
        return QStringLiteral("jpg");
    if (format == QLatin1String("webp") && m_webpSupported)
        return QStringLiteral("webp");
    return QStringLiteral("png");
}

QString CaptureManager::captureFolder() const
{
    QString folder = m_settings ? m_settings->captureSaveFolder().trimmed() : QString();
    if (folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    if (folder.isEmpty()) {
        QString base = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (base.isEmpty())
            base = QDir::homePath();
        folder = base + QStringLiteral("/Quorvel");
    }
    return QDir::fromNativeSeparators(folder);
}

QString CaptureManager::uniqueCapturePath(const QString &folder, const QString &extension) const
{
    const QString stamp = currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir dir(folder);
    auto taken = [](const QString &path) {
        const QFileInfo info(path);
        return info.exists() || info.isSymLink();
    };
    QString path = dir.filePath(QStringLiteral("Quorvel-%1.%2").arg(stamp, extension));
    for (int counter = 2; taken(path); ++counter)
        path = dir.filePath(QStringLiteral("Quorvel-%1-%2.%3").arg(stamp).arg(counter).arg(extension));
    return path;
}
