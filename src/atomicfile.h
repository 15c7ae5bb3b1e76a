#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Files written as a whole or not at all. The content goes to a temporary file beside the target and is renamed
// over it only when every byte reached the disk: a full disk never leaves a cut-off file, and the previous file
// stays as it was.
namespace AtomicFile {

// What fill returns: false with a reason when it failed on its own (an encoder error); the device's errors are
// checked here.
using Filler = std::function<bool(QIODevice *device, QString *reason)>;

// Replaces the file at path. On failure the previous file, if any, stays as it was, and error gets
// "<path>: <reason>" with the system's reason.
bool write(const QString &path, const Filler &fill, QString *error = nullptr);
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);

enum class NewFileResult { Written, Taken, Failed };
// Writes a new file that appears complete at path, and only where nothing is: an existing name (a symbolic link
// included) is never replaced nor written through, and gives Taken. The content goes to a hidden temporary file in
// the same folder first. On failure nothing is left.
NewFileResult writeNew(const QString &path, const Filler &fill, QString *error = nullptr);

enum class CreateResult { Created, Taken, Failed };
// Creates an empty file (mode 0644 less the umask) only where nothing exists, not even a dangling symbolic link.
CreateResult createExclusive(const QString &path, QString *error = nullptr);

// "<path>: <reason>"; the reason of errno when Qt's own text has nothing better than "Unknown error".
QString failureText(const QString &path, const QString &qtReason, int systemError);

}
