#pragma once

#include <QString>

// One running copy per user. The lock belongs to the process: it is released when the process ends in any way,
// so a copy that crashed or was killed never blocks the next start. It lives in the session's runtime folder, or
// without one in a private per-user folder of the temporary folder (mode 0700, owned by the user, checked).
class SingleInstanceLock
{
public:
    enum class Status { NotTried, Acquired, HeldByAnother, Unusable };

    explicit SingleInstanceLock(const QString &key);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    // False only when another copy holds the lock. A lock that cannot be used at all (a folder or another user's
    // file in its place, no private folder for it) is logged with its path and reason, and true is returned: the
    // program then runs without the guard, as refusing to start over a broken lock file would leave the presenter
    // without the program, while the guard only keeps a second tray icon away.
    bool tryAcquire();
    void release();
    Status status() const { return m_status; }
    QString errorString() const { return m_error; }
    QString lockPath() const { return m_path; }

private:
    bool unusable(const QString &reason);

    QString m_path;
    QString m_error;
    Status m_status = Status::NotTried;
    int m_fd = -1;
};
