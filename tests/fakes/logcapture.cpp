#include "logcapture.h"

namespace {
QMutex mutex;
QStringList captured;
}

LogCapture::LogCapture()
{
    clear();
    m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

void LogCapture::handler(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&mutex);
    captured.append(text);
}

QStringList LogCapture::messages() const
{
    QMutexLocker lock(&mutex);
    return captured;
}

int LogCapture::count(const QString &prefix) const
{
    return matching(prefix).size();
}

QStringList LogCapture::matching(const QString &prefix) const
{
    QStringList result;
    for (const QString &line : messages())
        if (line.startsWith(prefix))
            result.append(line);
    return result;
}

void LogCapture::clear()
{
    QMutexLocker lock(&mutex);
    captured.clear();
}
