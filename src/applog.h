#pragma once

#include <QString>
#include <QtGlobal>

// The process-wide log: every message of the program, Qt and the QML engine goes to one file per user.
namespace AppLog {

// Full path of "quorvel.log"; creates the log folder (with its parents) on every call.
QString logFilePath();

// One log line as the handler writes it (without the line feed).
QString formatLine(QtMsgType type, const QMessageLogContext &context, const QString &text);

// Installed with qInstallMessageHandler; never passes the message on.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

}
