#pragma once

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <memory>

class QScreen;
class ScreenGrabber;
class SettingsManager;

// Screenshots of a screen or a region of it, with the caller's rendered annotations laid over them, saved under a
// unique name in the capture folder and optionally copied to the clipboard. Synchronous, GUI thread only; the
// capture settings are read afresh on every call.
class CaptureManager : public QObject
{
    Q_OBJECT

public:
    explicit CaptureManager(SettingsManager *settings, QObject *parent = nullptr);
    ~CaptureManager() override;

    // Gets the next grab of this screen ready while the caller waits for its windows to disappear; the capture
    // that follows is then quicker. Optional: a capture without it works the same.
    void prepareGrab(QScreen *screen);
    // Notes the area of the screen (device pixels from its top-left corner) where controls that are about to be
    // hidden for the next capture are shown now. That capture then waits, beyond the caller's delay, until the
    // compositing manager has painted the area anew, for at most ControlsRepaintBoundMs. An empty area forgets it.
    // Steady is for controls that were still changing (a selection being dragged): the screen may show their
    // earlier frames, and a later one must not pass for the repaint, so the new picture must also hold for a look.
    enum class Repaint { Changed, Steady };
    void noteShownControls(QScreen *screen, const QRect &areaDevicePx, Repaint repaint = Repaint::Changed);

    static constexpr int ControlsRepaintBoundMs = 1000;
    static constexpr int ControlsResampleMs = 12;

    // The screen's whole area. Annotations may be null or a null image (nothing laid over the picture).
    bool captureScreen(QScreen *screen, const QImage *annotations = nullptr, QString *savedPath = nullptr,
                       QString *error = nullptr);
    // The part of the screen inside regionDevicePx (device pixels from the screen's top-left corner).
    bool captureScreenRegion(QScreen *screen, const QRect &regionDevicePx, const QImage *annotations = nullptr,
                             QString *savedPath = nullptr, QString *error = nullptr);
    bool webpSupported() const { return m_webpSupported; }

signals:
    void captureCompleted(bool success, const QString &path, const QString &message);

protected:
    // Seams for tests: the screen grab (device pixels) and the clock of the file names.
    virtual QImage grabScreen(QScreen *screen);
    // Seam for tests: a small area of the screen as the compositing manager painted it; null without one.
    virtual QImage sampleScreenArea(QScreen *screen, const QRect &areaDevicePx);
    virtual QDateTime currentDateTime() const;

private:
    QImage grabWithoutExcludedWindows(QScreen *screen);
    void waitForControlsRepaint(QScreen *screen);
    bool saveCapture(QImage picture, const QImage &annotations, QString *savedPath, QString *error);
    bool fail(const QString &text, QString *error);
    QString imageFormat() const;
    QString captureFolder() const;
    // Writes the picture under the first free name of the folder and returns that path; empty with the reason on
    // failure.
    QString uniqueCapturePath(const QString &folder, const QString &extension, const QImage &picture,
                              QString *error) const;

    SettingsManager *m_settings = nullptr;
    bool m_webpSupported = false;
    std::unique_ptr<ScreenGrabber> m_grabber;
    QRect m_controlsArea;
    QImage m_controlsShown;
    Repaint m_controlsRepaint = Repaint::Changed;
};
