// "Show in folder" on the X11 desktop: the controller hands the folder of a saved file to the desktop's file
// manager (xdg-open) as one local-file URL argument. A stand-in xdg-open on PATH records what it was given, so
// names with blanks, URL syntax or shell syntax must arrive as the folder itself and run nothing.
#include "appcontroller.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

class TestX11RevealFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        QVERIFY(m_bin.isValid());
        QVERIFY(m_work.isValid());
        // The stand-in file manager: one line per argument, then an end marker.
        const QString script = m_bin.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nfor a in \"$@\"; do printf 'ARG %s\\n' \"$a\"; done >> \"$QUORVEL_OPENED_LOG\"\n"
                   "echo END >> \"$QUORVEL_OPENED_LOG\"\n");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        qputenv("PATH", (m_bin.path() + QLatin1Char(':') + qEnvironmentVariable("PATH")).toLocal8Bit());
        // A plain session: the generic launcher, not a desktop's own tool or a portal.
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("KDE_FULL_SESSION");
        qunsetenv("DESKTOP_SESSION");
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void opensTheFolderAsOneArgument_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("blank") << "Screen recordings";
        QTest::newRow("URL syntax") << "take #1 %20 ?x=1";
        QTest::newRow("shell syntax") << "a; $(touch pwned) `touch pwned2` 'q' \"w\" & b";
    }

    void opensTheFolderAsOneArgument()
    {
        QFETCH(QString, folderName);
        const QString log = m_work.filePath(QStringLiteral("opened-%1.log").arg(QTest::currentDataTag()));
        qputenv("QUORVEL_OPENED_LOG", log.toLocal8Bit());
        const QString folder = m_work.filePath(folderName);
        QVERIFY(QDir().mkpath(folder));

        AppController controller(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        controller.revealInFolder(folder + QStringLiteral("/Quorvel-20260101-101010.mp4"));

        QStringList lines;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile file(log);
                if (!file.open(QIODevice::ReadOnly))
                    return false;
                lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                return lines.contains(QStringLiteral("END"));
            }(),
            20000);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("ARG ")));
        const QUrl url = QUrl::fromEncoded(lines.at(0).mid(4).toUtf8());
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), QFileInfo(folder).absoluteFilePath());
        // Nothing in the name ran.
        QVERIFY(!QFileInfo::exists(m_work.filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("pwned"))));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("pwned2"))));
    }

private:
    QTemporaryDir m_bin;
    QTemporaryDir m_work;
};

QTEST_MAIN(TestX11RevealFolder)

#include "tst_x11revealfolder.moc"
