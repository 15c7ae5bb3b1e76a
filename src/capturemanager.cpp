#include "capturemanager.h"

#include "atomicfile.h"
#include "capturepaths.h"
#include "platform/displaysettle.h"
#include "platform/heaptrim.h"
#include "platform/screengrab.h"
#include "platform/windowstylebackend.h"
#include "settingsmanager.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWindow>

namespace {

QString trText(const char *text)
{
    return QCoreApplication::translate("CaptureManager", text);
}

}

CaptureManager::CaptureManager(SettingsManager *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_webpSupported(QImageWriter::supportedImageFormats().contains("webp"))
    , m_grabber(std::make_unique<ScreenGrabber>())
{
}

CaptureManager::~CaptureManager() = default;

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

void CaptureManager::prepareGrab(QScreen *screen)
{
    m_grabber->prepare(screen);
}

void CaptureManager::noteShownControls(QScreen *screen, const QRect &areaDevicePx, Repaint repaint)
{
    m_controlsRepaint = repaint;
    m_controlsArea = QRect();
    m_controlsShown = QImage();
    if (!screen)
        return;
    const QRect screenArea(QPoint(0, 0), screen->geometry().size() * screen->devicePixelRatio());
    const QRect area = areaDevicePx.intersected(screenArea);
    // Controls under another window were never on the screen: nothing would repaint there.
    if (area.isEmpty() || !m_grabber->excludedWindowOnTop(screen, area))
        return;
    m_controlsShown = sampleScreenArea(screen, area);
    if (!m_controlsShown.isNull())
        m_controlsArea = area;
}

QImage CaptureManager::grabScreen(QScreen *screen)
{
    return m_grabber->grab(screen);
}

QImage CaptureManager::sampleScreenArea(QScreen *screen, const QRect &areaDevicePx)
{
    return m_grabber->sampleComposited(screen, areaDevicePx);
}

// The compositing manager repaints the place of a hidden window on its own schedule, which on a loaded machine can
// come after the caller's delay: a grab before it would still show the controls. While the controls' area is just
// as it was with them shown, it has not been repainted yet. Where the controls were still changing when they were
// read, the screen may lag behind them: a first change can be one of their own later frames, so the area must then
// also have come to rest.
void CaptureManager::waitForControlsRepaint(QScreen *screen)
{
    const QRect area = std::exchange(m_controlsArea, QRect());
    const QImage shown = std::exchange(m_controlsShown, QImage());
    const bool untilSteady = std::exchange(m_controlsRepaint, Repaint::Changed) == Repaint::Steady;
    if (area.isEmpty() || shown.isNull())
        return;
    QElapsedTimer waited;
    waited.start();
    bool extended = false;
    QImage previous;
    for (;;) {
        const QImage now = sampleScreenArea(screen, area);
        // Unreadable now (the compositing manager went away): nothing more to wait for.
        if (now.isNull() || (now != shown && (!untilSteady || now == previous))) {
            if (extended)
                qInfo().noquote() << QStringLiteral("CaptureManager: the controls' area was repainted after %1 ms more")
                                         .arg(waited.elapsed());
            return;
        }
        if (waited.elapsed() >= ControlsRepaintBoundMs) {
            qWarning().noquote() << QStringLiteral("CaptureManager: the controls' area was not repainted within %1 ms; "
                                                   "capturing anyway")
                                        .arg(ControlsRepaintBoundMs);
            return;
        }
        if (!extended && now == shown) {
            extended = true;
            qInfo("CaptureManager: the controls' area is not repainted yet; waiting for it");
        }
        previous = now;
        QThread::msleep(ControlsResampleMs);
    }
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
    waitForControlsRepaint(screen);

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

    const QString folder = captureFolder();
    QStringList createdFolders;
    QString folderError;
    if (!QFileInfo(folder).isDir() && !CapturePaths::createFolder(folder, &createdFolders, &folderError)) {
        // The sentence, then which folder and why: "Permission denied" and "Not a directory" need different fixes.
        return fail(trText("Could not create capture folder.") + QLatin1Char(' ') + folderError, error);
    }

    const QString format = imageFormat();
    // Written under a hidden temporary name and renamed to the first free name only when every byte is on disk:
    // a full disk or an encoder failure leaves no partial file, and nothing already in the folder (a symbolic
    // link planted there) is replaced or written through.
    QString writeError;
    const QString path = uniqueCapturePath(folder, format, picture, &writeError);
    if (path.isEmpty()) {
        CapturePaths::removeCreatedFolders(createdFolders);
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
    // The grab and its copies are freed when the caller returns; their pages then go back to the system.
    QTimer::singleShot(0, this, [] { HeapTrim::releaseFreePages(); });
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
    QString base = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return CapturePaths::resolveFolder(m_settings ? m_settings->captureSaveFolder() : QString(),
                                       base + QStringLiteral("/Quorvel"));
}

QString CaptureManager::uniqueCapturePath(const QString &folder, const QString &extension, const QImage &picture,
                                          QString *error) const
{
    const auto writeImage = [&](QIODevice *device, QString *reason) {
        QImageWriter writer(device, extension.toLatin1());
        if (extension == QLatin1String("jpg"))
            writer.setQuality(m_settings ? m_settings->captureImageQuality() : 92);
        if (writer.write(picture))
            return true;
        *reason = writer.errorString();
        return false;
    };
    return CapturePaths::claimFreeName(
        folder, CapturePaths::stamp(currentDateTime()), extension,
        [&](const QString &path, QString *reason) {
            switch (AtomicFile::writeNew(path, writeImage, reason)) {
            case AtomicFile::NewFileResult::Written: return CapturePaths::Claim::Claimed;
            case AtomicFile::NewFileResult::Taken: return CapturePaths::Claim::Taken;
            case AtomicFile::NewFileResult::Failed: break;
            }
            return CapturePaths::Claim::Failed;
        },
        error);
}
