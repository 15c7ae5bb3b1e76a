#include "applog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>

namespace AppLog {

namespace {

QMutex &logMutex()
{
    // Created on first use and kept until the process ends, so late messages from other threads still find it.
    static QMutex *mutex = new QMutex;
    return *mutex;
}

const char *levelWord(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "debug";
}

}

QString logFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath() + QStringLiteral("/Quorvel");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/quorvel.log");
}

QString formatLine(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QString line = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    line += QStringLiteral(" [") + QLatin1String(levelWord(type)) + QStringLiteral("] ") + text;
    if (context.file && *context.file)
        line += QStringLiteral(" (") + QString::fromUtf8(context.file) + QLatin1Char(':')
            + QString::number(context.line) + QLatin1Char(')');
    return line;
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QMutexLocker lock(&logMutex());
    QFile file(logFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QByteArray line = formatLine(type, context, text).toUtf8() + '\n';
    file.write(line);
    file.close();
}

}
