#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

// Shared helpers for the tests. Every test process runs with its own HOME and XDG folders (set by ctest).
namespace TestSupport {

// Removes everything the program stores for the user, so each case starts from an empty store.
inline void clearStore()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

inline void setIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setOrganizationName(QStringLiteral("OndrelStudio"));
}

}
