// Prints what the display model sees as one JSON object: the display records, the control display and the enabled
// and known sets. With "--control ID" it first makes ID the control display. The X11 tests run it as separate
// processes to check that ids and the selection survive a restart.
#include "displaymanager.h"
#include "settingsmanager.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setOrganizationName(QStringLiteral("OndrelStudio"));

    QCommandLineParser parser;
    const QCommandLineOption control(QStringLiteral("control"), QStringLiteral("Make ID the control display."),
                                     QStringLiteral("ID"));
    parser.addOption(control);
    parser.process(app);

    SettingsManager settings;
    DisplayManager displays(&settings);
    if (parser.isSet(control))
        displays.setControlDisplay(parser.value(control));

    QJsonObject out;
    out.insert(QStringLiteral("displays"), QJsonArray::fromVariantList(displays.displays()));
    out.insert(QStringLiteral("controlDisplayId"), displays.controlDisplayId());
    out.insert(QStringLiteral("enabledIds"), QJsonArray::fromStringList(displays.enabledDisplayIds()));
    out.insert(QStringLiteral("knownIds"), QJsonArray::fromStringList(displays.knownDisplayIds()));
    settings.settings()->sync();
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
