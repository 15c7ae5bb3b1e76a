#pragma once

#include <QString>

// Keeps the desktop's start-at-login entry for the program in step with the setting.
namespace LaunchAtLogin {

// On: writes the entry that starts `executable` at login; off: removes it.
bool apply(bool on, QString *error = nullptr);

// The path of the entry (for tests and diagnostics).
QString entryPath();

// The value of an "Exec=" key that starts `program` with no arguments.
QString execLine(const QString &program);

}
