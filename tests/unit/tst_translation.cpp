#include "settingsmanager.h"
#include "testsupport.h"
#include "translation.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTest>
#include <QTranslator>

namespace {

QString badgeHint()
{
    return QCoreApplication::translate("ModeBadge", "%1 to pause");
}

}

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        TestSupport::clearStore();
    }

    void everyLanguageHasItsCatalogue_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : { "de", "es", "fr", "ja", "ko", "pt-BR", "ru", "vi", "zh-CN" })
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void everyLanguageHasItsCatalogue()
    {
        QFETCH(QString, code);
        QTranslator translator;
        QVERIFY2(translator.load(Translation::catalogueBase(code)), qPrintable(code));
        QVERIFY(!translator.isEmpty());
        QVERIFY(!translator.translate("ModeBadge", "%1 to pause").isEmpty());
    }

    void followsTheLanguageSetting()
    {
        SettingsManager settings;
        QTranslator translator;
        QQmlEngine engine;

        settings.setLanguage(QStringLiteral("de"));
        Translation::reload(&translator, &settings, &engine);
        QCOMPARE(badgeHint(), QStringLiteral("%1 zum Pausieren"));

        // A language without a catalogue shows the source texts and keeps the setting.
        settings.setLanguage(QStringLiteral("xx"));
        Translation::reload(&translator, &settings, &engine);
        QCOMPARE(badgeHint(), QStringLiteral("%1 to pause"));
        QCOMPARE(settings.language(), QStringLiteral("xx"));

        settings.setLanguage(QStringLiteral("fr"));
        Translation::reload(&translator, &settings, &engine);
        QVERIFY(badgeHint() != QStringLiteral("%1 to pause"));
        settings.setLanguage(QStringLiteral("en"));
        Translation::reload(&translator, &settings, &engine);
        QCOMPARE(badgeHint(), QStringLiteral("%1 to pause"));
    }
};

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
