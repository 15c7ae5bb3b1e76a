// What the heads-up window draws, as the region its X shape is cut to: in each state it holds every pixel the window
// draws and nothing more than the items on show and a small margin, so a full-window item that draws nothing shows
// up here as a region the size of the window.
#include "paintedregion.h"
#include "settingsmanager.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "hudhost.h"
#include "testsupport.h"

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

const QRect kWindowGeometry(100, 50, 1280, 800);

// An item's scene rectangle together with everything its children draw.
QRect sceneExtent(const QQuickItem *item)
{
    QRectF extent = item->mapRectToScene(item->boundingRect());
    const auto children = item->childItems();
    for (const QQuickItem *child : children) {
        if (child->isVisible() && child->opacity() > 0)
            extent |= sceneExtent(child);
    }
    return extent.toAlignedRect();
}

QString describe(const QRegion &region)
{
    QStringList parts;
    for (const QRect &rect : region)
        parts << QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    return parts.join(QStringLiteral("; "));
}

}

class TestPaintedRegion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        // The program's render loop: frames are synchronised and swapped on the GUI thread.
        qputenv("QSG_RENDER_LOOP", "basic");
    }

    void init()
    {
        TestSupport::clearStore();
        SettingsManager settings;
        settings.setFirstRunDone(true);
        settings.setKeystrokesEnabled(true);
        settings.setOverlayControlsAlwaysVisible(true);
    }

    // The region of a frame reaches the platform before that frame is swapped, and holds what the frame shows: a
    // shape set after the swap would clip away the first frame of anything new.
    void regionGoesOutBeforeItsFrame()
    {
        HudHost host;
        QVERIFY(buildHudHost(host, "linux"));
        QQuickWindow *window = host.window.get();
        window->setGeometry(kWindowGeometry);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(host.child("toolbar")->isVisible() && host.child("toolbar")->opacity() == 1.0);

        int swaps = 0;
        connect(
            window, &QQuickWindow::frameSwapped, window, [&swaps] { ++swaps; }, Qt::DirectConnection);
        struct Applied {
            int swapsBefore;
            QRegion region;
            bool toastShown;
        };
        QList<Applied> applied;
        QQuickItem *toast = host.child("captureToast");
        new PaintedRegionFollower(window, [&](QWindow *target, const QRegion &region) {
            QCOMPARE(target, window);
            applied.append({ swaps, region, toast->isVisible() && toast->opacity() > 0 });
        });
        toast->setProperty("message", QStringLiteral("Saved shot.png"));
        QMetaObject::invokeMethod(toast, "play");
        QTRY_COMPARE(toast->opacity(), 1.0);
        QTRY_VERIFY(swaps >= applied.size() && !applied.isEmpty());
        const QRect pill = host.child("toastPill")
                               ->mapRectToScene(QRectF(QPointF(0, 0), host.child("toastPill")->size()))
                               .toAlignedRect();
        bool toastSeen = false;
        for (int i = 0; i < applied.size(); ++i) {
            // One hand-over per frame, each before its own swap.
            QCOMPARE(applied[i].swapsBefore, i);
            if (applied[i].toastShown) {
                toastSeen = true;
                QVERIFY2((QRegion(pill) - applied[i].region).isEmpty(), qPrintable(describe(applied[i].region)));
            }
        }
        QVERIFY(toastSeen);
    }

    void regionIsWhatShows_data()
    {
        QTest::addColumn<QString>("state");
        // The items that make up the picture; "whole" for the whole window, none for nothing at all.
        QTest::addColumn<QStringList>("shown");
        const QStringList chrome { "toolbar", "statusBadge", "helpBtn" };
        QTest::newRow("toolbar only") << "rest" << chrome;
        QTest::newRow("toolbar and the shortcut card") << "card" << (chrome + QStringList { "shortcutCard" });
        QTest::newRow("toolbar and a toast") << "toast" << (chrome + QStringList { "captureToast" });
        QTest::newRow("key caps") << "keys" << (chrome + QStringList { "keystrokeHud" });
        QTest::newRow("an open menu") << "menu" << (chrome + QStringList { "panel" });
        QTest::newRow("a tool tip") << "tooltip" << (chrome + QStringList { "testToolTip" });
        QTest::newRow("settings panel") << "settings" << QStringList { "whole" };
        QTest::newRow("region selection") << "selection" << QStringList { "whole" };
        QTest::newRow("nothing shown") << "capture" << QStringList {};
    }

    void regionIsWhatShows()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, shown);
        HudHost host;
        QVERIFY(buildHudHost(host, "linux"));
        QQuickWindow *window = host.window.get();
        window->setGeometry(kWindowGeometry);
        window->setProperty("shortcutPinned", state == QLatin1String("card"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(host.child("toolbar")->isVisible() && host.child("toolbar")->opacity() == 1.0);

        std::unique_ptr<QObject> toolTip;
        if (state == QLatin1String("toast")) {
            host.child("captureToast")->setProperty("message", QStringLiteral("Saved shot.png"));
            QMetaObject::invokeMethod(host.child("captureToast"), "play");
            QTRY_COMPARE(host.child("captureToast")->opacity(), 1.0);
        } else if (state == QLatin1String("keys")) {
            QMetaObject::invokeMethod(host.child("keystrokeHud"), "showKeystroke", Q_ARG(QVariant, "Ctrl+Shift+K"));
            QTRY_COMPARE(host.child("keystrokeHud")->opacity(), 1.0);
        } else if (state == QLatin1String("menu")) {
            QQuickItem *menu = host.child("swatchCtxMenu");
            QMetaObject::invokeMethod(menu, "popup", Q_ARG(QVariant, 40), Q_ARG(QVariant, 40));
            QTRY_COMPARE(menu->findChild<QQuickItem *>("panel")->opacity(), 1.0);
        } else if (state == QLatin1String("tooltip")) {
            // A popup of the controls' own kind: it lives in the window's popup layer.
            QQmlComponent component(host.engine.get());
            component.setData("import QtQuick.Controls\nToolTip { objectName: 'testToolTip'; x: 500; y: 400;"
                              " text: 'Move toolbar'; visible: true; delay: 0 }",
                              QUrl());
            toolTip.reset(component.beginCreate(qmlContext(window->contentItem())));
            QVERIFY2(toolTip, qPrintable(component.errorString()));
            toolTip->setParent(window->contentItem());
            toolTip->setProperty("parent", QVariant::fromValue(window->contentItem()));
            component.completeCreate();
            QTRY_VERIFY(toolTip->property("opened").toBool());
        } else if (state == QLatin1String("settings")) {
            host.controller->setProperty("settingsVisible", true);
        } else if (state == QLatin1String("selection")) {
            host.controller->setProperty("regionSelecting", true);
            QMetaObject::invokeMethod(host.controller, "regionCaptureRequested");
        } else if (state == QLatin1String("capture")) {
            host.controller->setProperty("captureInProgress", true);
            QTRY_VERIFY(!host.child("toolbar")->isVisible());
        }

        const QRect whole(QPoint(0, 0), window->size());
        if (shown == QStringList { "whole" }) {
            QTRY_COMPARE(paintedRegion(window->contentItem()) & whole, QRegion(whole));
            return;
        }
        // Every pixel the window draws is inside (the window's own picture, read back; a grab here has an opaque
        // background, the colour at the middle of the right edge, where nothing shows in these states).
        const QRegion region = paintedRegion(window->contentItem());
        const QImage picture = window->grabWindow().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(picture.size(), window->size() * window->devicePixelRatio());
        const QRgb background = picture.pixel(picture.width() - 1, picture.height() / 2);
        QRegion drawn;
        for (int y = 0; y < picture.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                if (line[x] == background)
                    continue;
                int end = x;
                while (end + 1 < picture.width() && line[end + 1] != background)
                    ++end;
                drawn += QRect(x, y, end - x + 1, 1);
                x = end;
            }
        }
        QVERIFY2((drawn - region).isEmpty(),
                 qPrintable(QStringLiteral("drawn outside: %1").arg(describe(drawn - region))));
        QCOMPARE(drawn.isEmpty(), shown.isEmpty());
        // Nothing else is in: only what the items on show span, and a small margin.
        QRegion allowed;
        for (const QString &name : shown) {
            QQuickItem *item = host.child(qPrintable(name));
            if (!item && toolTip)
                item = toolTip->property("contentItem").value<QQuickItem *>()->parentItem();
            QVERIFY2(item && item->isVisible(), qPrintable(name));
            allowed += sceneExtent(item).adjusted(-3, -3, 3, 3);
        }
        QVERIFY2((region - allowed).isEmpty(),
                 qPrintable(QStringLiteral("taken beyond what shows: %1").arg(describe(region - allowed))));
    }
};

QTEST_MAIN(TestPaintedRegion)
#include "tst_paintedregion.moc"
