#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// Where screenshots and recordings go and what they are called. One rule for both: the folder setting is
// resolved against the home folder, and a new file takes the first free "Quorvel-<stamp>[-<n>].<ext>" name.
namespace CapturePaths {

// "~" and "~/x" lie below the home folder, and so does a relative folder: never the working folder of whatever
// started the program, and never anything but a local path. An empty setting gives defaultFolder.
QString resolveFolder(const QString &setting, const QString &defaultFolder);

// "yyyyMMdd-HHmmss" of the local time.
QString stamp(const QDateTime &localTime);

// "Quorvel-<stamp>.<ext>" for number 1, "Quorvel-<stamp>-<number>.<ext>" from 2 on.
QString numberedName(const QString &stamp, int number, const QString &extension);

enum class Claim { Claimed, Taken, Failed };
using Claimer = std::function<Claim(const QString &path, QString *error)>;

// Offers folder/numberedName(stamp, 1, 2, ...) to claim until it takes one and returns that path. Empty when
// claim fails for another reason than a taken name, or when no number is free; error says why.
QString claimFreeName(const QString &folder, const QString &stamp, const QString &extension, const Claimer &claim,
                      QString *error = nullptr);

// Anything at the path, a dangling symbolic link included.
bool nameTaken(const QString &path);

// Why no new file can be made in the folder ("<path>: <reason>" for the part of the path at fault), or the empty
// text when it can. A missing folder is judged by the nearest part of its path that exists.
QString folderProblem(const QString &folder);

// Creates the folder with its missing parents; created gets the folders made here, outermost first. On failure
// error gets "<path>: <reason>" for the part of the path at fault.
bool createFolder(const QString &folder, QStringList *created, QString *error = nullptr);
// Removes the folders of createFolder again where they are empty, innermost first.
void removeCreatedFolders(const QStringList &created);

}
