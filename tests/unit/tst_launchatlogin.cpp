#include "platform/launchatlogin.h"
#include "settingsmanager.h"
#include "smalldisk.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads an Exec value the way a desktop launcher does: string-value escapes first, then quoted arguments with
// backslash escapes, %% as a literal percent sign.
QStringList parseExec(const QString &value)
{
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value.at(i) == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            unescaped += next == QLatin1Char('s') ? QLatin1Char(' ') : next;
        } else {
            unescaped += value.at(i);
        }
    }
    QStringList args;
    QString current;
    bool quoted = false;
    bool any = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped.at(i);
        if (c == QLatin1Char('%') && i + 1 < unescaped.size() && unescaped.at(i + 1) == QLatin1Char('%')) {
            // launchers expand field codes over the whole line, quoted or not
            current += c;
            ++i;
        } else if (quoted) {
            if (c == QLatin1Char('\\') && i + 1 < unescaped.size())
                current += unescaped.at(++i);
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                current += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(' ')) {
            if (any || !current.isEmpty())
                args << current;
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.isEmpty())
        args << current;
    return args;
}

}

class TestLaunchAtLogin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }

    void execLineSurvivesHardPaths_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("spaces") << "with spaces";
        QTest::newRow("quotes") << "it's \"quoted\"";
        QTest::newRow("shell characters") << "a $HOME `x` \\ 100%";
    }

    void execLineSurvivesHardPaths()
    {
        QFETCH(QString, folderName);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.path() + QLatin1Char('/') + folderName;
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/quorvel");
        const QString marker = dir.path() + QStringLiteral("/ran");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho ok > '%1'\n").arg(marker).toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        const QStringList args = parseExec(LaunchAtLogin::execLine(program));
        QCOMPARE(args, QStringList { program });
        QProcess process;
        process.start(args.first(), args.mid(1));
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(QFile::exists(marker));
    }

    void settingWritesAndRemovesTheEntry()
    {
        TestSupport::clearStore();
        QFile::remove(LaunchAtLogin::entryPath());
        QVERIFY(LaunchAtLogin::entryPath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/"));
        SettingsManager settings;
        settings.setLaunchAtLogin(true);
        QFile entry(LaunchAtLogin::entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        entry.close();
        QVERIFY(text.startsWith(QStringLiteral("[Desktop Entry]\n")));
        QVERIFY(text.contains(QStringLiteral("\nType=Application\n")));
        const QString exec = text.section(QStringLiteral("\nExec="), 1).section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(parseExec(exec), QStringList { QCoreApplication::applicationFilePath() });

        settings.setLaunchAtLogin(false);
        QVERIFY(!QFile::exists(LaunchAtLogin::entryPath()));

        settings.setLaunchAtLogin(true);
        settings.resetDefaults(); // reset turns it off and removes the entry
        QVERIFY(!QFile::exists(LaunchAtLogin::entryPath()));
    }

    // On a full disk the entry is not replaced by an empty or cut-off one: the previous entry stays, nothing
    // else is left in the folder, and the failure names the file and the reason.
    void fullDiskKeepsThePreviousEntry()
    {
        SmallDisk disk;
        QVERIFY2(disk.isMounted(), qPrintable(disk.whyNotMounted()));
        const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(disk.path()));
        auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", previousConfig); });
        const QString path = LaunchAtLogin::entryPath();
        QCOMPARE(path, disk.filePath(QStringLiteral("autostart/quorvel.desktop")));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const QByteArray previous = "[Desktop Entry]\nExec=/old/quorvel\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(previous);
        }
        QVERIFY(disk.fill());

        QString error;
        QVERIFY(!LaunchAtLogin::apply(true, &error));
        QCOMPARE(error, path + QStringLiteral(": ") + qt_error_string(ENOSPC));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), previous);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), QStringList { "quorvel.desktop" });

        disk.unfill();
        QVERIFY2(LaunchAtLogin::apply(true, &error), qPrintable(error));
        QVERIFY(QFileInfo(path).size() > previous.size());
    }
};

QTEST_GUILESS_MAIN(TestLaunchAtLogin)
#include "tst_launchatlogin.moc"
