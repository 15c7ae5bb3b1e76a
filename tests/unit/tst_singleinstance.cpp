// The single-instance lock: a lock held by another copy is told apart from one that cannot be used at all, and
// without a runtime folder the lock lives in a private per-user folder.
#include "logcapture.h"
#include "platform/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Key = QStringLiteral("Quorvel_SingleInstance_Lock");
constexpr uid_t OtherUser = 65534; // nobody

// Sets or clears an environment variable for the life of the object.
class EnvOverride
{
public:
    EnvOverride(const char *name, const QByteArray &value, bool set = true)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_previous(qgetenv(name))
    {
        if (set)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~EnvOverride()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_previous;
};

}

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void heldLockKeepsTheSecondCopyOut()
    {
        QTemporaryDir runtime;
        EnvOverride env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        SingleInstanceLock first(Key);
        QCOMPARE(first.lockPath(), runtime.filePath(Key + QStringLiteral(".lock")));
        QVERIFY(first.tryAcquire());
        QCOMPARE(first.status(), SingleInstanceLock::Status::Acquired);

        SingleInstanceLock second(Key);
        QVERIFY(!second.tryAcquire());
        QCOMPARE(second.status(), SingleInstanceLock::Status::HeldByAnother);

        first.release();
        QVERIFY(second.tryAcquire());
        QCOMPARE(second.status(), SingleInstanceLock::Status::Acquired);
    }

    // A lock path that cannot be used is not "another instance": the reason and the path are logged and the
    // start goes on without the guard.
    void unusableLockIsToldApart_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "folder" << qt_error_string(EISDIR);
        QTest::newRow("symbolic link") << "link"
                                       << "a symbolic link is in its place";
        QTest::newRow("another user's file") << "foreign"
                                             << "";
    }

    void unusableLockIsToldApart()
    {
        QFETCH(QString, planted);
        QFETCH(QString, reason);
        QTemporaryDir runtime;
        EnvOverride env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        const QString path = runtime.filePath(Key + QStringLiteral(".lock"));
        const QString target = runtime.filePath(QStringLiteral("target"));
        if (planted == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (planted == QLatin1String("link")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(QFile::link(target, path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            if (geteuid() == 0) {
                QCOMPARE(::chown(QFile::encodeName(path).constData(), OtherUser, OtherUser), 0);
                reason = QStringLiteral("owned by another user (uid %1)").arg(OtherUser);
            } else {
                // Another user's file is one this user may not open for writing.
                QVERIFY(QFile::setPermissions(path, QFile::ReadOther | QFile::ReadOwner));
                reason = qt_error_string(EACCES);
            }
        }
        LogCapture log;
        SingleInstanceLock lock(Key);
        QVERIFY(lock.tryAcquire());
        QCOMPARE(lock.status(), SingleInstanceLock::Status::Unusable);
        QCOMPARE(lock.errorString(), reason);
        const QStringList warnings = log.matching(QStringLiteral("SingleInstanceLock: cannot use the lock ") + path);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
        QCOMPARE(log.count(QStringLiteral("Another instance")), 0);
        if (planted == QLatin1String("link"))
            QCOMPARE(QFileInfo(target).size(), 0);
    }

    // Without a runtime folder the lock goes into a folder of the user's own in the temporary folder, closed to
    // other users; a folder there that is not the user's own makes the lock unusable, never a blocked start.
    void privateFolderWithoutRuntimeFolder_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("usable");
        QTest::newRow("made fresh") << "nothing" << true;
        QTest::newRow("own folder open to others: closed") << "open" << true;
        QTest::newRow("a file in its place") << "file" << false;
        QTest::newRow("another user's folder") << "foreign" << false;
    }

    void privateFolderWithoutRuntimeFolder()
    {
        QFETCH(QString, before);
        QFETCH(bool, usable);
        QTemporaryDir tmp;
        EnvOverride noRuntime("XDG_RUNTIME_DIR", QByteArray(), false);
        EnvOverride tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
        const QString folder = tmp.filePath(QStringLiteral("quorvel-%1").arg(getuid()));
        const QByteArray name = QFile::encodeName(folder);
        if (before == QLatin1String("open")) {
            QCOMPARE(::mkdir(name.constData(), 0777), 0);
            QCOMPARE(::chmod(name.constData(), 0777), 0);
        } else if (before == QLatin1String("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (before == QLatin1String("foreign")) {
            QVERIFY2(geteuid() == 0, "making another user's folder needs root; run the tests as root");
            QCOMPARE(::mkdir(name.constData(), 0777), 0);
            QCOMPARE(::chown(name.constData(), OtherUser, OtherUser), 0);
        }

        LogCapture log;
        SingleInstanceLock lock(Key);
        QVERIFY(lock.tryAcquire());
        QCOMPARE(lock.status(), usable ? SingleInstanceLock::Status::Acquired : SingleInstanceLock::Status::Unusable);
        if (usable) {
            QCOMPARE(lock.lockPath(), folder + QLatin1Char('/') + Key + QStringLiteral(".lock"));
            struct stat info;
            QCOMPARE(::lstat(name.constData(), &info), 0);
            QVERIFY(S_ISDIR(info.st_mode));
            QCOMPARE(info.st_uid, getuid());
            QCOMPARE(info.st_mode & 0777, mode_t(0700));
            QCOMPARE(log.count(QStringLiteral("SingleInstanceLock:")), 0);
        } else {
            QVERIFY(lock.errorString().startsWith(folder + QStringLiteral(": ")));
            QCOMPARE(log.count(QStringLiteral("SingleInstanceLock: cannot use the lock")), 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
