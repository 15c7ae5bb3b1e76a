#pragma once

#include <QString>
#include <QtGlobal>

// The process-wide log: every message of the program, Qt and the QML engine goes to one file per user.
namespace AppLog {

// Full path of "quorvel.log"; creates the log folder (with its parents) on every call.
QString logFilePath();

// Works out the log file's path once, for the handler: from then on the handler asks no Qt service for it, so it
// stays safe while the process exits (a recording thread may still log then). Call right after installing the
// handler; an empty path means logFilePath(). The handler calls it itself when nobody did.
void init(const QString &path = QString());

// One log line as the handler writes it (without the line feed).
QString formatLine(QtMsgType type, const QMessageLogContext &context, const QString &text);

// Installed with qInstallMessageHandler; never passes the message on. A message the log file cannot take goes to
// standard error instead.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

}
