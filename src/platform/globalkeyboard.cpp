// Chooses the global keyboard backend once, from the Qt platform the application runs on.
#include "platform/globalkeyboard.h"

#include "platform/x11/x11globalkeyboard.h"

#include <QDebug>
#include <QGuiApplication>

std::unique_ptr<GlobalKeyboard> createGlobalKeyboard()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
        auto keyboard = std::make_unique<X11GlobalKeyboard>();
        if (keyboard->isAvailable())
            return keyboard;
    }
    qWarning().noquote() << "GlobalKeyboard: global hotkeys and the keyboard hook are unavailable on the platform"
                         << (platform.isEmpty() ? QStringLiteral("(none)") : platform);
    return std::make_unique<NullGlobalKeyboard>();
}
