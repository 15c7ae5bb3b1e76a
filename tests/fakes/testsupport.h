#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

// Shared helpers for the tests. Every test process runs with its own HOME and XDG folders (set by ctest).
namespace TestSupport {

// Removes everything the program stores for the user, so each case starts from an empty store.
inline void clearStore()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

// Makes the offscreen platform show two 1920x1080 screens side by side, LEFT and RIGHT, so moves between
// displays can be tested. Call before the application object exists; the folder must outlive it.
inline bool useTwoOffscreenScreens(const QTemporaryDir &dir)
{
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(R"({"screens": [
        {"name": "LEFT", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "RIGHT", "x": 1920, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    return true;
}

inline void setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setOrganizationName(QStringLiteral("OndrelStudio"));
}

}
