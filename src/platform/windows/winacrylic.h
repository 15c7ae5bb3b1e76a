#pragma once

#include <QObject>

// Window backdrops for QML windows: dark title bar, Mica and acrylic. No window manager offers these effects
// through a window attribute here, so the service reports that no backdrop is available and changes nothing.
class WinAcrylic : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool backdropAvailable READ backdropAvailable CONSTANT FINAL)

public:
    explicit WinAcrylic(QObject *parent = nullptr);

    bool backdropAvailable() const { return false; }

    Q_INVOKABLE void applyMica(QObject *window);
    Q_INVOKABLE void applyAcrylic(QObject *window);
    Q_INVOKABLE void applyDarkTitleBar(QObject *window);
};
