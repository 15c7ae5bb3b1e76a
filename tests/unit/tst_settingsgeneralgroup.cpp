// The "general/" settings survive a restart: Qt's ini files write that group as [%General] and read it back under
// another name, and a section written [general] by hand reads as top-level keys; the store must undo both.
#include "settingsmanager.h"
#include "testsupport.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsGeneralGroup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }

    // A fresh folder per case, so the file is read from disk as a new start would read it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
    }

    void loadsWhatAnEarlierRunWrote()
    {
        writeFile("[%General]\nfirstRunDone=true\nuiScale=1.5\nlanguage=de\n\n[drawing]\nbrushSize=9\n");
        SettingsManager settings;
        QCOMPARE(settings.firstRunDone(), true);
        QCOMPARE(settings.uiScale(), 1.5);
        QCOMPARE(settings.language(), QStringLiteral("de"));
        QCOMPARE(settings.brushSize(), 9);
    }

    void writesWhatTheNextRunReads()
    {
        writeFile("[%General]\nconfirmQuit=true\n");
        {
            SettingsManager settings;
            settings.setConfirmQuit(false);
            settings.setUiScale(1.4);
            settings.settings()->sync();
        }
        const QString text = readFile();
        QCOMPARE(text.count(QStringLiteral("[%General]")), 1);
        QVERIFY2(text.contains(QStringLiteral("confirmQuit=false")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("confirmQuit=true")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("uiScale=1.4")), qPrintable(text));
    }

    void readsAHandWrittenGeneralSection_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("lower case") << QByteArray("[general]");
        QTest::newRow("capitalised") << QByteArray("[General]");
    }

    void readsAHandWrittenGeneralSection()
    {
        QFETCH(QByteArray, header);
        writeFile("[drawing]\nbrushSize=9\n" + header + "\nlanguage=fr\nconfirmQuit=false\nuiScale=1.3\n");
        {
            SettingsManager settings;
            QCOMPARE(settings.language(), QStringLiteral("fr"));
            QVERIFY(!settings.confirmQuit());
            QCOMPARE(settings.uiScale(), 1.3);
            // A change moves the whole group under its own name, once.
            settings.setUiScale(1.1);
            settings.settings()->sync();
        }
        const QString text = readFile();
        QCOMPARE(text.count(QStringLiteral("[%General]")), 1);
        QVERIFY2(!text.contains(QStringLiteral("[General]")) && !text.contains(QStringLiteral("[general]")),
                 qPrintable(text));

        // Read back by a fresh reader, as at the next start.
        QTemporaryDir again;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, again.path());
        QDir().mkpath(again.filePath(QStringLiteral("OndrelStudio")));
        QVERIFY(QFile::copy(filePath(), again.filePath(QStringLiteral("OndrelStudio/Quorvel.conf"))));
        SettingsManager next;
        QCOMPARE(next.language(), QStringLiteral("fr"));
        QVERIFY(!next.confirmQuit());
        QCOMPARE(next.uiScale(), 1.1);
        QCOMPARE(next.brushSize(), 9);
    }

private:
    QString filePath() const { return m_dir->filePath(QStringLiteral("OndrelStudio/Quorvel.conf")); }

    void writeFile(const QByteArray &text)
    {
        QDir().mkpath(m_dir->filePath(QStringLiteral("OndrelStudio")));
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString readFile() const
    {
        QFile file(filePath());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestSettingsGeneralGroup)
#include "tst_settingsgeneralgroup.moc"
