// Settings files as a user edits them by hand: comments, a stray quote, a [general] section, a colour that is not
// a colour. The store must read them, leave them alone when nothing changes, and never lose lines it could not
// read without keeping a copy.
#include "logcapture.h"
#include "settingsmanager.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

const QByteArray Commented = "; Quorvel settings, edited by hand\n"
                             "[spotlight]\n"
                             "# a smaller spotlight for the demo room\n"
                             "radius=200\n"
                             "visualProfile=4\n"
                             "\n"
                             "[drawing]\n"
                             "brushSize=9   ; thicker for the projector\n"
                             "defaultColor=#00FF00\n"
                             "\n"
                             "[%General]\n"
                             "language=de\n"
                             "firstRunDone=true\n";

}

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }

    // A fresh folder per case, so every store reads its file from disk as a new start would.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
        m_log = std::make_unique<LogCapture>();
    }
    void cleanup() { m_log.reset(); }

    void aStartThatChangesNothingWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("language");
        QTest::newRow("comments") << Commented << "de";
        QTest::newRow("hand-written [general]")
            << QByteArray("[general]\nlanguage=fr\n; comment\nuiScale=1.3\n") << "fr";
        QTest::newRow("no visual profile marker") << QByteArray("# just one key\n[drawing]\nbrushSize=3\n") << "en";
        QTest::newRow("legacy look already marked")
            << QByteArray("[spotlight]\nradius=160\ndarknessOpacity=0.78\nedgeBlur=51\nvisualProfile=4\n") << "en";
    }

    void aStartThatChangesNothingWritesNothing()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, language);
        writeFile(text);
        {
            SettingsManager settings;
            QCOMPARE(settings.language(), language);
            settings.settings()->sync();
        }
        QCOMPARE(readFile(), text);
        QVERIFY2(backups().isEmpty(), qPrintable(m_log->messages().join(QLatin1Char('\n'))));
        QCOMPARE(m_log->count(QStringLiteral("SettingsManager:")), 0);
    }

    void handWrittenValuesAreRead()
    {
        writeFile(Commented + "[effects]\nleftClickColor=red\n");
        SettingsManager settings;
        QCOMPARE(settings.spotlightRadius(), 200);
        QCOMPARE(settings.brushSize(), 9); // the comment after the value is not part of it
        QCOMPARE(settings.defaultDrawingColor(), QStringLiteral("#00FF00"));
        QCOMPARE(settings.leftClickColor(), QStringLiteral("red"));
        QVERIFY(settings.firstRunDone());
    }

    void aChangeWritesOnlyThatValue()
    {
        writeFile(Commented);
        const QVariantMap before = readBack();
        {
            SettingsManager settings;
            settings.setBrushSize(12);
            settings.settings()->sync();
        }
        QVariantMap expected = before;
        expected.insert(QStringLiteral("drawing/brushSize"), QStringLiteral("12"));
        QCOMPARE(readBack(), expected);
        QCOMPARE(backups(), QStringList());
    }

    void linesSwallowedByQtAreKeptAndTakenBack_data()
    {
        QTest::addColumn<QByteArray>("brokenLine");
        QTest::addColumn<QString>("brokenValue"); // what the broken line itself loads as
        QTest::newRow("stray quote") << QByteArray("leftClickColor=\"#FF0000") << "#FF0000";
        QTest::newRow("stray quote inside") << QByteArray("leftClickColor=#FF\"0000") << "#FF0000";
        QTest::newRow("trailing backslash") << QByteArray("leftClickColor=#FF0000\\") << "#FF0000";
    }

    void linesSwallowedByQtAreKeptAndTakenBack()
    {
        QFETCH(QByteArray, brokenLine);
        QFETCH(QString, brokenValue);
        const QByteArray text = "; my colours\n[effects]\n" + brokenLine
            + "\nrightClickColor=#00FF00\n\n[drawing]\n# bigger\nbrushSize=9\n\n[%General]\nlanguage=de\n";
        writeFile(text);
        {
            SettingsManager settings;
            QCOMPARE(settings.leftClickColor(), brokenValue);
            QCOMPARE(settings.rightClickColor(), QStringLiteral("#00FF00"));
            QCOMPARE(settings.brushSize(), 9);
            QCOMPARE(settings.language(), QStringLiteral("de"));
            settings.settings()->sync();
        }
        // The file as the user wrote it is kept beside the store, and the log says why and where.
        const QStringList copies = backups();
        QCOMPARE(copies.size(), 1);
        QFile copy(QFileInfo(filePath()).dir().filePath(copies.first()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), text);
        const QStringList warnings = m_log->matching(QStringLiteral("SettingsManager:"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("effects/rightClickColor")), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains(copies.first()), qPrintable(warnings.first()));

        // The store wrote back what it took from the lines, so the next start reads cleanly and keeps no copy.
        m_log->clear();
        {
            SettingsManager again;
            QCOMPARE(again.leftClickColor(), brokenValue);
            QCOMPARE(again.brushSize(), 9);
            QCOMPARE(again.language(), QStringLiteral("de"));
        }
        QCOMPARE(backups().size(), 1);
        QCOMPARE(m_log->count(QStringLiteral("SettingsManager:")), 0);
    }

    // Qt reads these without a complaint but writes them back changed: the copy comes before the first write, and
    // the log names the lines.
    void filesQtWouldRewriteLossilyAreKept_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("lines");
        QTest::newRow("Latin-1 folder name") << QByteArray("[capture]\nsaveFolder=/home/ana/V\xed"
                                                           "deos\n")
                                             << "not UTF-8"
                                             << "2";
        QTest::newRow("key given twice") << QByteArray("[drawing]\nbrushSize=9\nbrushSize=12\n") << "second time"
                                         << "3";
        QTest::newRow("section given twice")
            << QByteArray("[drawing]\nbrushSize=9\n[effects]\nrippleSize=40\n[drawing]\nstrokeSmoothing=1\n")
            << "second time"
            << "5";
    }

    void filesQtWouldRewriteLossilyAreKept()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QFETCH(QString, lines);
        writeFile(text);
        {
            SettingsManager settings;
            settings.setSpotlightRadius(222); // a write rewrites the whole file
            settings.settings()->sync();
        }
        const QStringList copies = backups();
        QCOMPARE(copies.size(), 1);
        QFile copy(QFileInfo(filePath()).dir().filePath(copies.first()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), text);
        const QStringList warnings = m_log->matching(QStringLiteral("SettingsManager:"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("did not read back cleanly")), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains(why), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains(QStringLiteral(": ") + lines), qPrintable(warnings.first()));
    }

    // A folder that cannot be written (here a file stands where the folder was, which stops root too): the
    // change stays in memory and shows, the log says where and why, and the presenter is told once each time the
    // writes start failing.
    void aSettingsFileThatCannotBeWrittenIsReported()
    {
        SettingsManager settings;
        QSignalSpy failed(&settings, &SettingsManager::storeWriteFailed);
        const QString folder = QFileInfo(filePath()).absolutePath();
        const auto block = [&] {
            QVERIFY(QDir(folder).removeRecursively());
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        };
        block();
        settings.setBrushSize(11);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(settings.brushSize(), 11);
        QVERIFY(settings.writesFailing());
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("Settings not saved"));
        QVERIFY2(failed.first().at(1).toString().contains(folder), qPrintable(failed.first().at(1).toString()));
        const QStringList warnings = m_log->matching(QStringLiteral("SettingsManager: could not write"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(filePath()) && warnings.first().contains(qt_error_string(ENOTDIR)),
                 qPrintable(warnings.first()));

        // Told once while it keeps failing.
        settings.setBrushSize(12);
        settings.setSpotlightRadius(300);
        QTest::qWait(50);
        QCOMPARE(failed.count(), 1);

        // The folder is back: the next write saves every change made meanwhile.
        QVERIFY(QFile::remove(folder));
        settings.setEdgeBlur(40);
        QTRY_VERIFY(!settings.writesFailing());
        QCOMPARE(m_log->count(QStringLiteral("SettingsManager: ") + filePath() + QStringLiteral(" can be written")), 1);
        QCOMPARE(readBack().value(QStringLiteral("drawing/brushSize")).toString(), QStringLiteral("12"));
        QCOMPARE(readBack().value(QStringLiteral("spotlight/radius")).toString(), QStringLiteral("300"));

        // Failing again is told again.
        block();
        settings.setEdgeBlur(41);
        QTRY_COMPARE(failed.count(), 2);
        QVERIFY(QFile::remove(folder));
    }

    // A hotkey text longer than any key combination (a pasted page, a corrupted file) costs seconds at every
    // start; it is refused at load, with a log line, and the action keeps its default.
    void hotkeyTextsLongerThanAnyCombinationAreRefused_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<int>("warnings");
        QTest::newRow("every modifier") << QByteArray("Ctrl+Alt+Shift+Win+F12") << "Ctrl+Alt+Shift+Win+F12" << 0;
        QTest::newRow("long key name") << QByteArray("Ctrl+Shift+XF86AudioLowerVolume")
                                       << "Ctrl+Shift+XF86AudioLowerVolume" << 0;
        QTest::newRow("10 KB") << "Ctrl+" + QByteArray(10 * 1024, 'A') << "Ctrl+Z" << 1;
    }
    void hotkeyTextsLongerThanAnyCombinationAreRefused()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, loaded);
        QFETCH(int, warnings);
        writeFile("[hotkeys]\nundo=" + stored + "\n");
        SettingsManager settings;
        QCOMPARE(settings.hotkeyForAction(QStringLiteral("undo")), loaded);
        QCOMPARE(m_log->count(QStringLiteral("SettingsManager: ignored the stored hotkey of undo")), warnings);
    }

    void anUnreadableFileIsCopiedOnlyOnce()
    {
        // Qt reports a format error for the header; the file keeps its lines until something is written.
        const QByteArray text = "[drawing]\nbrushSize=9\n[[[broken header\n";
        writeFile(text);
        for (int start = 0; start < 2; ++start) {
            SettingsManager settings;
            QCOMPARE(settings.brushSize(), 9);
        }
        QCOMPARE(backups().size(), 1);
        QCOMPARE(readFile(), text);
    }

    void aColourThatIsNotAColourFallsBackToItsDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("defaultColour");
        QTest::newRow("ink") << "drawing/defaultColor"
                             << "defaultDrawingColor"
                             << "#F4C24A";
        QTest::newRow("left click") << "effects/leftClickColor"
                                    << "leftClickColor"
                                    << "#F4A65A";
        QTest::newRow("right click") << "effects/rightClickColor"
                                     << "rightClickColor"
                                     << "#5DA8F0";
        QTest::newRow("middle click") << "effects/middleClickColor"
                                      << "middleClickColor"
                                      << "#5EC27A";
    }

    void aColourThatIsNotAColourFallsBackToItsDefault()
    {
        QFETCH(QString, key);
        QFETCH(QString, property);
        QFETCH(QString, defaultColour);
        const int slash = key.indexOf(QLatin1Char('/'));
        writeFile(QStringLiteral("[%1]\n%2=not-a-colour\n").arg(key.left(slash), key.mid(slash + 1)).toUtf8());
        SettingsManager settings;
        QCOMPARE(settings.property(property.toLatin1()).toString(), defaultColour);
        QCOMPARE(m_log->matching(QStringLiteral("SettingsManager: ") + key).size(), 1);

        // A setter keeps the colour in use rather than take one nothing can draw with.
        QVERIFY(settings.setProperty(property.toLatin1(), QStringLiteral("#123456")));
        const QMetaProperty meta = settings.metaObject()->property(
            settings.metaObject()->indexOfProperty(property.toLatin1()));
        QSignalSpy changed(&settings, meta.notifySignal());
        for (const QString &bad : { QStringLiteral("not-a-colour"), QString(), QStringLiteral("#12345") })
            QVERIFY(settings.setProperty(property.toLatin1(), bad));
        QCOMPARE(settings.property(property.toLatin1()).toString(), QStringLiteral("#123456"));
        QCOMPARE(changed.count(), 0);
        settings.settings()->sync();
        QCOMPARE(QSettings().value(key).toString(), QStringLiteral("#123456"));
    }

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("OndrelStudio/Quorvel.conf")); }

    void writeFile(const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(filePath()).absolutePath());
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray readFile() const
    {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList backups() const
    {
        return QFileInfo(filePath()).dir().entryList({ QStringLiteral("Quorvel.conf.bak-*") }, QDir::Files);
    }

    // What a fresh reader takes from the file, key by key.
    QVariantMap readBack() const
    {
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("copy.conf"));
        QFile::copy(filePath(), copy);
        QSettings file(copy, QSettings::IniFormat);
        QVariantMap values;
        for (const QString &key : file.allKeys())
            values.insert(key, file.value(key));
        return values;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LogCapture> m_log;
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
