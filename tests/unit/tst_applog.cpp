#include "applog.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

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
        QTest::newRow("critical with source") << int(QtCriticalMsg) << QByteArray("main.cpp")
                                              << " [critical] hello (main.cpp:42)";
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
            QVERIFY2(text == QString(300, QLatin1Char('a')) || text == QString(300, QLatin1Char('b')), qPrintable(line));
        }
    }

    void deletedFolderIsMadeAgainAndUnwritableFileIsSilent()
    {
        const QString path = AppLog::logFilePath();
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
        QMessageLogContext context;
        AppLog::messageHandler(QtWarningMsg, context, QStringLiteral("after delete"));
        QCOMPARE(logLines().size(), 1);

        QFile(path).setPermissions(QFileDevice::ReadOwner);
        if (QFile(path).open(QIODevice::Append))
            QSKIP("running with rights that ignore file permissions");
        AppLog::messageHandler(QtWarningMsg, context, QStringLiteral("dropped"));
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(logLines().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestAppLog)
#include "tst_applog.moc"
