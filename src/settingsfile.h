#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A line-by-line reading of an INI settings file, kept apart from Qt's reader so the store can tell whether Qt
// returned every key the file holds. Qt's reader lets one stray quote or a trailing backslash run on over every
// later line and still reports no error; the keys it swallowed are missing from what it returns.
namespace SettingsFile {

struct Line {
    QString key; // as Qt names it: "group/name"; a [General] or [general] section holds top-level keys
    QString value; // the text after "=", trimmed, without the quotes or backslash that ran it on
    int lineNumber = 0;
};

struct Scan {
    // Keys whose names Qt reads literally (no %-escapes); others are left out rather than guessed at.
    QList<Line> lines;
    // Line numbers of text that is no section, no key and no comment, which Qt's next write would drop.
    QList<int> malformedLines;
    // Line numbers of text that is not UTF-8 (a folder name in Latin-1): Qt reads it as replacement characters
    // and writes those back, so the original bytes are lost.
    QList<int> invalidUtf8Lines;
    // Line numbers of a key or a section met a second time: Qt keeps one and drops the rest when it writes.
    QList<int> duplicateLines;
};

Scan scan(const QByteArray &text);

// The text with surrounding quotes, an unmatched quote or a trailing backslash taken away.
QString plainValue(const QString &raw);

// Copies the file to "<file>.bak-<stamp>" beside it, unless an earlier copy holds the same bytes; returns the
// copy's path (the earlier one when there is one), or an empty text with *error filled.
QString keepCopy(const QString &path, QString *error = nullptr);

}
