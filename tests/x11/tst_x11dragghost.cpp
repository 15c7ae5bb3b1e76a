// The toolbar's drag ghost on the virtual desktop (openbox, picom): shown by a toolbar move over another
// application's window, it leaves that application the keyboard and lets its clicks through.
#include "appcontroller.h"
#include "settingsmanager.h"
#include "testsupport.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t activeWindow()
{
    xcb_connection_t *c = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char *name = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name),
                                                          nullptr);
    if (!atom)
        return XCB_NONE;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    std::free(atom);
    xcb_window_t result = XCB_NONE;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= int(sizeof(xcb_window_t)))
        result = *static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
    std::free(reply);
    return result;
}

// Another application's window that has the keyboard and reports the presses it gets.
struct Application {
    Application()
    {
        const QString tool = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvel_probewindow");
        process.start(tool, { QStringLiteral("--rect"), QStringLiteral("300,300,600,300") });
        if (!process.waitForStarted(30000) || !QTest::qWaitFor([this] { return process.canReadLine(); }, 30000))
            return;
        const QList<QByteArray> words = process.readLine().trimmed().split(' ');
        if (words.value(0) == "SHOWN")
            window = xcb_window_t(words.value(1).toULongLong());
    }
    ~Application()
    {
        process.terminate();
        process.waitForFinished(10000);
    }
    bool waitForLine(const QByteArray &line)
    {
        return QTest::qWaitFor(
            [&] {
                while (process.canReadLine()) {
                    if (process.readLine().trimmed() == line)
                        return true;
                }
                return false;
            },
            20000);
    }
    QProcess process;
    xcb_window_t window = XCB_NONE;
};

bool xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(30000) && process.exitCode() == 0;
}

}

class TestX11DragGhost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        TestSupport::clearStore();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    void leavesTheKeyboardAndTheClicksToTheApplicationBelow()
    {
        Application application;
        QVERIFY(application.window != XCB_NONE);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindow(), application.window, 10000);

        SettingsManager settings;
        AppController controller(&settings, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("appController"), &controller);
        engine.rootContext()->setContextProperty(QStringLiteral("settingsManager"), &settings);
        QQmlComponent component(&engine);
        component.setData("import QuorvelApp\nToolbarDragGhost {}\n", QUrl(QStringLiteral("file:ghost.qml")));
        std::unique_ptr<QQuickWindow> ghost(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(ghost, qPrintable(component.errorString()));

        // The application takes clicks where no ghost lies.
        QVERIFY(xdotool({ QStringLiteral("mousemove"), QStringLiteral("850"), QStringLiteral("550"),
                          QStringLiteral("click"), QStringLiteral("1") }));
        QVERIFY(application.waitForLine("PRESS 850 550 1"));

        // Shown over the application twice, as two moves would.
        for (int round = 0; round < 2; ++round) {
            controller.beginToolbarMove();
            controller.updateToolbarMoveVisual(QPointF(350, 320), QSizeF(500, 120));
            QVERIFY(QTest::qWaitForWindowExposed(ghost.get()));
            QTRY_COMPARE_WITH_TIMEOUT(ghost->geometry(), QRect(350, 320, 500, 120), 10000);
            QCOMPARE(activeWindow(), application.window);

            // A click where the ghost lies reaches the application.
            const QPoint at(400 + 50 * round, 350);
            QVERIFY(xdotool({ QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                              QStringLiteral("click"), QStringLiteral("1") }));
            QVERIFY2(application.waitForLine(QStringLiteral("PRESS %1 %2 1").arg(at.x()).arg(at.y()).toLatin1()),
                     "the click did not reach the application below the ghost");
            QCOMPARE(activeWindow(), application.window);

            controller.endToolbarMove();
            QTRY_VERIFY_WITH_TIMEOUT(!ghost->isExposed(), 10000);
        }
    }
};

QTEST_MAIN(TestX11DragGhost)

#include "tst_x11dragghost.moc"
