#include "applog.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

class TestAppLog : public QObject
{
    Q_OBJECT

private:
    QStringList logLines()
    {
        QFile file(AppLog::logFilePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        QFile::remove(AppLog::logFilePath());
    }

    void pathIsInTheUserDataFolder()
    {
        const QString path = AppLog::logFilePath();
        QVERIFY2(path.endsWith(QStringLiteral("/OndrelStudio/Quorvel/quorvel.log")), qPrintable(path));
        QVERIFY(path.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
    }

    void lineFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("tail");
        QTest::newRow("debug") << int(QtDebugMsg) << QByteArray() << " [debug] hello";
        QTest::newRow("info") << int(QtInfoMsg) << QByteArray() << " [info] hello";
        QTest::newRow("warning") << int(QtWarningMsg) << QByteArray() << " [warning] hello";
        QTest::newRow("critical with source")
            << int(QtCriticalMsg) << QByteArray("main.cpp") << " [critical] hello (main.cpp:42)";
        QTest::newRow("fatal") << int(QtFatalMsg) << QByteArray() << " [fatal] hello";
        QTest::newRow("unknown type") << 77 << QByteArray() << " [debug] hello";
    }

    void lineFormat()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, file);
        QFETCH(QString, tail);
        QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), 42, nullptr, nullptr);
        const QString line = AppLog::formatLine(QtMsgType(type), context, QStringLiteral("hello"));
        static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d{3}$"));
        QVERIFY2(line.endsWith(tail), qPrintable(line));
        QVERIFY2(stamp.match(line.left(line.size() - tail.size())).hasMatch(), qPrintable(line));
    }

    void twoThreadsWriteWholeLines()
    {
        QFile::remove(AppLog::logFilePath());
        const int perThread = 400;
        auto writer = [](QChar letter) {
            return QThread::create([letter] {
                const QString text = QString(300, letter);
                QMessageLogContext context;
                for (int i = 0; i < perThread; ++i)
                    AppLog::messageHandler(QtDebugMsg, context, text);
            });
        };
        std::unique_ptr<QThread> a(writer(QLatin1Char('a')));
        std::unique_ptr<QThread> b(writer(QLatin1Char('b')));
        a->start();
        b->start();
        QVERIFY(a->wait(30000));
        QVERIFY(b->wait(30000));
        const QStringList lines = logLines();
        QCOMPARE(lines.size(), 2 * perThread);
        for (const QString &line : lines) {
            const QString text = line.section(QStringLiteral("] "), 1);
            QVERIFY2(text == QString(300, QLatin1Char('a')) || text == QString(300, QLatin1Char('b')),
                     qPrintable(line));
        }
    }

    void deletedFolderIsMadeAgain()
    {
        const QString path = AppLog::logFilePath();
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        QMessageLogContext context;
        AppLog::messageHandler(QtWarningMsg, context, QStringLiteral("after delete"));
        QCOMPARE(logLines().size(), 1);
    }

    // A log that cannot be written sends every message to standard error instead of dropping it. The cases hold
    // for root too, which file permissions do not stop.
    void unwritableLogGoesToStandardError_data()
    {
        // Below a temporary folder that holds a file "afile" and a folder "afolder".
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("parent is a file") << "afile/quorvel.log";
        QTest::newRow("log is a folder") << "afolder";
        QTest::newRow("name too long") << QString(300, QLatin1Char('x'));
    }

    void unwritableLogGoesToStandardError()
    {
        QFETCH(QString, relativePath);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("afile")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("afolder")));
        AppLog::init(dir.filePath(relativePath));
        auto restoreLog = qScopeGuard([] { AppLog::init(); });

        // Standard error goes to a file for the call.
        const QString errPath = dir.filePath(QStringLiteral("stderr.txt"));
        const int errFd = ::open(QFile::encodeName(errPath).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(errFd >= 0);
        const int savedErr = ::dup(STDERR_FILENO);
        ::dup2(errFd, STDERR_FILENO);
        QMessageLogContext context;
        AppLog::messageHandler(QtWarningMsg, context, QStringLiteral("Tester: not lost"));
        ::dup2(savedErr, STDERR_FILENO);
        ::close(savedErr);
        ::close(errFd);

        QFile err(errPath);
        QVERIFY(err.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(err.readAll());
        QVERIFY2(written.endsWith(QStringLiteral(" [warning] Tester: not lost\n")), qPrintable(written));
        QCOMPARE(written.count(QLatin1Char('\n')), 1);
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("afile"))).size(), 0);
    }

    void initFixesThePathForTheHandler()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fixed.log"));
        AppLog::init(path);
        auto restoreLog = qScopeGuard([] { AppLog::init(); });
        QMessageLogContext context;
        AppLog::messageHandler(QtInfoMsg, context, QStringLiteral("fixed"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().endsWith(" [info] fixed\n"));
    }
};

QTEST_GUILESS_MAIN(TestAppLog)
#include "tst_applog.moc"
