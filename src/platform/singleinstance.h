#pragma once

#include <QString>

// One running copy per user. The lock belongs to the process: it is released when the process ends in any way,
// so a copy that crashed or was killed never blocks the next start.
class SingleInstanceLock
{
public:
    explicit SingleInstanceLock(const QString &key);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    // False when another copy holds the lock or the lock cannot be made.
    bool tryAcquire();
    void release();
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};
