#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

// Collects the messages of the process while it exists (all threads), so tests can look for log lines.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList messages() const;
    int count(const QString &prefix) const;
    QStringList matching(const QString &prefix) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);
    QtMessageHandler m_previous = nullptr;
};
