#include "drawingmodel.h"
#include "settingsmanager.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QSettings>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Fusion"));
        QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
        QCoreApplication::setOrganizationName(QStringLiteral("OndrelStudio"));
    }

    // Every test file gets a fresh engine with a real settings store starting from the defaults; documents
    // that need the other application objects get small stand-ins declared in the test file itself.
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        QSettings().clear();
        auto *settings = new SettingsManager(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("settingsManager"), settings);
        engine->rootContext()->setContextProperty(QStringLiteral("drawingModel"), new DrawingModel(engine));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(quorvel_qml, Setup)

#include "tst_qml.moc"
