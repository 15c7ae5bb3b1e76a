// The naming and folder rule shared by screenshots, recordings and promotion.
#include "capturepaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestCapturePaths : public QObject
{
    Q_OBJECT

private slots:
    void numberedName_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first") << 1 << "png"
                               << "Quorvel-20260102-030405.png";
        QTest::newRow("second") << 2 << "mp4"
                                << "Quorvel-20260102-030405-2.mp4";
        QTest::newRow("many") << 1234 << "jpg"
                              << "Quorvel-20260102-030405-1234.jpg";
    }

    void numberedName()
    {
        QFETCH(int, number);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        const QString stamp = CapturePaths::stamp(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        QCOMPARE(CapturePaths::numberedName(stamp, number, extension), expected);
    }

    void resolveFolder_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected"); // "HOME" is replaced
        QTest::newRow("empty: the default") << "  "
                                            << "/default/Quorvel";
        QTest::newRow("absolute") << " /srv/shots/ "
                                  << "/srv/shots";
        QTest::newRow("lone tilde") << "~"
                                    << "HOME";
        QTest::newRow("tilde slash") << "~/clips"
                                     << "HOME/clips";
        QTest::newRow("other user's tilde: a name below home") << "~bob/x"
                                                               << "HOME/~bob/x";
        QTest::newRow("relative") << "clips"
                                  << "HOME/clips";
        QTest::newRow("address") << "tcp://127.0.0.1:9"
                                 << "HOME/tcp:/127.0.0.1:9";
        QTest::newRow("file address") << "file:///etc"
                                      << "HOME/file:/etc";
        QTest::newRow("dot dot") << "/srv/a/../b"
                                 << "/srv/b";
    }

    void resolveFolder()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        expected.replace(QLatin1String("HOME"), QDir::homePath());
        QCOMPARE(CapturePaths::resolveFolder(setting, QStringLiteral("/default/Quorvel")), expected);
    }

    // The first number whose name the claimer takes; a taken name is skipped, a failure ends the search.
    void claimFreeName_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("failAt");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first free") << QStringList() << ""
                                    << "Quorvel-S.png";
        QTest::newRow("skips taken names") << QStringList { "Quorvel-S.png", "Quorvel-S-2.png" } << ""
                                           << "Quorvel-S-3.png";
        QTest::newRow("failure is not skipped") << QStringList { "Quorvel-S.png" } << "Quorvel-S-2.png"
                                                << "";
    }

    void claimFreeName()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, failAt);
        QFETCH(QString, expected);
        QStringList offered;
        QString error;
        const QString path = CapturePaths::claimFreeName(
            QStringLiteral("/f"), QStringLiteral("S"), QStringLiteral("png"),
            [&](const QString &candidate, QString *reason) {
                const QString name = candidate.section(QLatin1Char('/'), -1);
                offered.append(name);
                if (taken.contains(name))
                    return CapturePaths::Claim::Taken;
                if (name == failAt) {
                    *reason = QStringLiteral("refused");
                    return CapturePaths::Claim::Failed;
                }
                return CapturePaths::Claim::Claimed;
            },
            &error);
        QCOMPARE(path, expected.isEmpty() ? QString() : QStringLiteral("/f/") + expected);
        QCOMPARE(error, failAt.isEmpty() ? QString() : QStringLiteral("refused"));
        QCOMPARE(offered.size(), taken.size() + 1);
    }

    void nameTakenSeesDanglingLinks()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(!CapturePaths::nameTaken(link));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), link));
        QVERIFY(!QFileInfo::exists(link));
        QVERIFY(CapturePaths::nameTaken(link));
    }

    void failedFolderCreationRemovesWhatItMade()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("a/b/file")));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a/b"))));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        QStringList created;
        QVERIFY(CapturePaths::createFolder(dir.filePath(QStringLiteral("a/new/deeper")), &created));
        QCOMPARE(created,
                 (QStringList { dir.filePath(QStringLiteral("a/new")), dir.filePath(QStringLiteral("a/new/deeper")) }));
        CapturePaths::removeCreatedFolders(created);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("a/new"))));

        created.clear();
        QVERIFY(!CapturePaths::createFolder(dir.filePath(QStringLiteral("a/b/file/x")), &created));
        QVERIFY(created.isEmpty());
        QCOMPARE(QDir(dir.filePath(QStringLiteral("a/b"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList { "file" });
    }
};

QTEST_GUILESS_MAIN(TestCapturePaths)
#include "tst_capturepaths.moc"
