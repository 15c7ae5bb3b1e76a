#pragma once

#include <QString>

class QTranslator;
class QQmlEngine;
class SettingsManager;

// The one translator of the user interface follows the language setting.
namespace Translation {

// Removes the translator, then installs it again with the catalogue of the stored language when there is one.
// "en" and the empty text leave no translator installed; a language without a catalogue shows the source texts.
// With an engine, every translated binding is evaluated again afterwards.
void reload(QTranslator *translator, const SettingsManager *settings, QQmlEngine *engine = nullptr);

QString catalogueBase(const QString &language);

}
