#include "platform/windows/winacrylic.h"
#include "renderbackendmanager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// The QML reads these services by property and method name only, so that is what is checked here.
class TestWindowServices : public QObject
{
    Q_OBJECT

private slots:
    void renderBackendFacts();
    void backdropsChangeNothing();
};

void TestWindowServices::renderBackendFacts()
{
    RenderBackendManager manager;
    QCOMPARE(manager.property("activeBackendName").toString(), QStringLiteral("QtQuickGpu"));
    QCOMPARE(manager.property("qtQuickGpuAvailable").toBool(), true);
    QCOMPARE(manager.property("nativeBackendAvailable").toBool(), false);
    for (const char *name : { "activeBackendName", "qtQuickGpuAvailable", "nativeBackendAvailable" }) {
        const QMetaProperty property = manager.metaObject()->property(manager.metaObject()->indexOfProperty(name));
        QVERIFY2(property.isConstant(), name);
    }
}

void TestWindowServices::backdropsChangeNothing()
{
    WinAcrylic backdrop;
    QCOMPARE(backdrop.property("backdropAvailable").toBool(), false);

    QQuickWindow window;
    window.setColor(Qt::transparent);
    const Qt::WindowFlags flags = window.flags();
    QQuickItem item;
    for (QObject *target :
         { static_cast<QObject *>(&window), static_cast<QObject *>(&item), static_cast<QObject *>(nullptr) }) {
        for (const char *method : { "applyMica", "applyAcrylic", "applyDarkTitleBar" })
            QVERIFY(QMetaObject::invokeMethod(&backdrop, method, Q_ARG(QObject *, target)));
    }
    QCOMPARE(window.flags(), flags);
    QCOMPARE(window.color(), QColor(Qt::transparent));
}

QTEST_MAIN(TestWindowServices)
#include "tst_windowservices.moc"
