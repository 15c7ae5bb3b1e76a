#include "translation.h"

#include "settingsmanager.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>

namespace Translation {

QString catalogueBase(const QString &language)
{
    return QStringLiteral(":/translations/quorvel_") + language;
}

void reload(QTranslator *translator, const SettingsManager *settings, QQmlEngine *engine)
{
    if (engine)
        QCoreApplication::removeTranslator(translator);
    const QString language = settings ? settings->language() : QString();
    if (!language.isEmpty() && language != QLatin1String("en")) {
        if (translator->load(catalogueBase(language)))
            QCoreApplication::installTranslator(translator);
    }
    if (engine)
        engine->retranslate();
}

}
