#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

class QScreen;
class SettingsManager;

// Screenshots of a screen or a region of it, saved in the capture folder and optionally copied to the clipboard.
// (Placeholder interface: the full service is built with the screenshot work.)
class CaptureManager : public QObject
{
    Q_OBJECT

public:
    explicit CaptureManager(SettingsManager *settings, QObject *parent = nullptr);

    bool captureScreen(QScreen *screen, const QImage *annotations = nullptr, QString *savedPath = nullptr,
                       QString *error = nullptr);
    bool captureScreenRegion(QScreen *screen, const QRect &regionDevicePx, const QImage *annotations = nullptr,
                             QString *savedPath = nullptr, QString *error = nullptr);
    bool webpSupported() const { return m_webpSupported; }

signals:
    void captureCompleted(bool success, const QString &path, const QString &error);

private:
    SettingsManager *m_settings = nullptr;
    bool m_webpSupported = false;
};
