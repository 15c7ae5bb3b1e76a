#pragma once

#include <QObject>
#include <QString>

// Fixed facts about the render backend, published to QML as renderBackendManager.
class RenderBackendManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString activeBackendName READ activeBackendName CONSTANT FINAL)
    Q_PROPERTY(bool qtQuickGpuAvailable READ qtQuickGpuAvailable CONSTANT FINAL)
    Q_PROPERTY(bool nativeBackendAvailable READ nativeBackendAvailable CONSTANT FINAL)

public:
    explicit RenderBackendManager(QObject *parent = nullptr);

    QString activeBackendName() const { return QStringLiteral("QtQuickGpu"); }
    bool qtQuickGpuAvailable() const { return true; }
    bool nativeBackendAvailable() const { return false; }
};

// Asks the system for per-monitor DPI awareness. Qt scales per screen on its own here, so there is nothing to do.
void enablePerMonitorDpiAwareness();
