// The heads-up window's help button, shortcut card, first-run card and quit confirmation, with the real settings
// store and a stand-in controller that records what the window tells it: pinning, peeking and closing the card,
// the published rectangles, the first run, and every way into and out of the quit dialog.
#include "settingsmanager.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include "hudhost.h"
#include "testsupport.h"

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

const QRect kWindowGeometry(100, 50, 1280, 800);

struct Host : HudHost {
    QRectF published(const char *name) const { return controller->property(name).toRectF(); }
    QVariantList modalReports() const { return controller->property("modalReports").toList(); }
    // The controller keeps one flag, set by the latest report.
    bool modalActive() const { return !modalReports().isEmpty() && modalReports().constLast().toBool(); }
    QVariantList quitAnswers() const { return controller->property("quitAnswers").toList(); }
    bool pinned() const { return window->property("shortcutPinned").toBool(); }
    // The dialog is built at the first request to quit, as the program asks: the controller's quitRequested().
    QQuickItem *requestQuit() const
    {
        QMetaObject::invokeMethod(controller, "quitRequested");
        return child("quitDialog");
    }
    QPoint centreOf(const char *name) const
    {
        QQuickItem *item = child(name);
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
};

std::unique_ptr<Host> makeHost()
{
    auto host = std::make_unique<Host>();
    if (!buildHudHost(*host, "linux"))
        return nullptr;
    host->window->setGeometry(kWindowGeometry);
    host->window->show();
    host->window->requestActivate();
    if (!QTest::qWaitForWindowActive(host->window.get()))
        return nullptr;
    return host;
}

QRectF globalRect(const Host &host, QQuickItem *item)
{
    return QRectF(item->mapToScene(QPointF(0, 0)) + QPointF(host.window->x(), host.window->y()),
                  QSizeF(item->width(), item->height()));
}

bool near(const QRectF &a, const QRectF &b)
{
    return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01 && qAbs(a.width() - b.width()) < 0.01
        && qAbs(a.height() - b.height()) < 0.01;
}

}

class TestHudCards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::setIdentity(); }

    void init()
    {
        TestSupport::clearStore();
        SettingsManager settings;
        settings.setFirstRunDone(true);
    }

    void startsPinnedWithBothRectanglesPublished()
    {
        auto host = makeHost();
        QVERIFY(host);
        QQuickItem *button = host->child("helpBtn");
        QQuickItem *card = host->child("shortcutCardBody");
        QVERIFY(button && card);
        QVERIFY(host->pinned());
        QVERIFY(card->isVisible());
        QCOMPARE(card->opacity(), 1.0);
        // With the first run done, the welcome card is not even built.
        QVERIFY(!host->child("onboardingCard"));
        QVERIFY(button->property("isOpen").toBool());
        QTRY_VERIFY(near(host->published("helpButtonRect"), globalRect(*host, button)));
        QTRY_VERIFY(near(host->published("shortcutCardRect"), globalRect(*host, card)));
        // The card rests above the button and does not cover it.
        QVERIFY(card->mapToScene(QPointF(0, card->height())).y() < button->mapToScene(QPointF(0, 0)).y());
        // The window moves: both rectangles follow.
        host->window->setPosition(300, 20);
        QTRY_COMPARE(host->window->x(), 300);
        QTRY_VERIFY(near(host->published("helpButtonRect"), globalRect(*host, button)));
        QTRY_VERIFY(near(host->published("shortcutCardRect"), globalRect(*host, card)));
    }

    // Taps pin and unpin, holds peek, the "×" unpins; the button's look follows the pin alone.
    void helpButtonGestures_data()
    {
        QTest::addColumn<bool>("pinnedBefore");
        QTest::addColumn<bool>("hold");
        QTest::addColumn<bool>("visibleWhileHeld");
        QTest::addColumn<bool>("pinnedAfter");
        QTest::newRow("tap while pinned") << true << false << true << false;
        QTest::newRow("tap while closed") << false << false << false << true;
        QTest::newRow("hold while closed") << false << true << true << false;
        QTest::newRow("hold while pinned") << true << true << true << true;
    }

    void helpButtonGestures()
    {
        QFETCH(bool, pinnedBefore);
        QFETCH(bool, hold);
        QFETCH(bool, visibleWhileHeld);
        QFETCH(bool, pinnedAfter);
        auto host = makeHost();
        QVERIFY(host);
        QQuickItem *card = host->child("shortcutCard");
        QQuickItem *button = host->child("helpBtn");
        host->window->setProperty("shortcutPinned", pinnedBefore);
        QCOMPARE(card->isVisible(), pinnedBefore);

        const QPoint at = host->centreOf("helpBtn");
        QTest::mousePress(host->window.get(), Qt::LeftButton, Qt::NoModifier, at);
        if (hold) {
            // The peek comes once the hold time has passed; the button's look stays with the pin throughout.
            QTRY_VERIFY_WITH_TIMEOUT(host->window->property("shortcutPeeking").toBool(), 5000);
            QCOMPARE(card->isVisible(), visibleWhileHeld);
            QCOMPARE(button->property("isOpen").toBool(), pinnedBefore);
        }
        QTest::mouseRelease(host->window.get(), Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!host->window->property("shortcutPeeking").toBool());
        QCOMPARE(host->pinned(), pinnedAfter);
        QCOMPARE(card->isVisible(), pinnedAfter);
        QCOMPARE(button->property("isOpen").toBool(), pinnedAfter);
        QTRY_COMPARE(host->published("shortcutCardRect").isEmpty(), !pinnedAfter);
    }

    void closeButtonUnpinsAndATapPinsAgain()
    {
        auto host = makeHost();
        QVERIFY(host);
        QQuickItem *card = host->child("shortcutCard");
        QTest::mouseClick(host->window.get(), Qt::LeftButton, Qt::NoModifier, host->centreOf("closeBtn"));
        QVERIFY(!host->pinned());
        QVERIFY(!card->isVisible());
        QTRY_VERIFY(host->published("shortcutCardRect").isEmpty());
        QVERIFY(!host->published("helpButtonRect").isEmpty());
        QTest::mouseClick(host->window.get(), Qt::LeftButton, Qt::NoModifier, host->centreOf("helpBtn"));
        QVERIFY(host->pinned());
        QVERIFY(card->isVisible());
        QTRY_VERIFY(!host->published("shortcutCardRect").isEmpty());
    }

    // A screenshot hides both at once and keeps the pin; hidden chrome fades them out, and both leave the
    // rectangles empty while they are away.
    void chromeAndCapturesHideBoth_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<bool>("stillVisible");
        QTest::newRow("capture") << QByteArray("captureInProgress") << false;
        QTest::newRow("region selection") << QByteArray("regionSelecting") << false;
        QTest::newRow("chrome hidden") << QByteArray() << true;
    }

    void chromeAndCapturesHideBoth()
    {
        QFETCH(QByteArray, property);
        QFETCH(bool, stillVisible);
        auto host = makeHost();
        QVERIFY(host);
        QQuickItem *card = host->child("shortcutCard");
        QQuickItem *button = host->child("helpBtn");
        QTRY_VERIFY(!host->published("shortcutCardRect").isEmpty());
        auto hide = [&](bool on) {
            if (property.isEmpty())
                host->settings->setOverlayControlsAlwaysVisible(!on);
            else
                host->controller->setProperty(property.constData(), on);
        };
        hide(true);
        QCOMPARE(card->isVisible(), stillVisible);
        QCOMPARE(button->isVisible(), stillVisible);
        QTRY_VERIFY(host->published("shortcutCardRect").isEmpty());
        QTRY_VERIFY(host->published("helpButtonRect").isEmpty());
        if (stillVisible) {
            QTRY_COMPARE_WITH_TIMEOUT(host->child("shortcutCardBody")->opacity(), 0.0, 5000);
            QTRY_COMPARE_WITH_TIMEOUT(button->opacity(), 0.0, 5000);
        }
        QVERIFY(host->pinned());
        hide(false);
        QVERIFY(card->isVisible());
        QTRY_VERIFY(!host->published("shortcutCardRect").isEmpty());
        QTRY_VERIFY(!host->published("helpButtonRect").isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(host->child("shortcutCardBody")->opacity(), 1.0, 5000);
    }

    void rebindingChangesTheCardAndDialogAtOnce()
    {
        auto host = makeHost();
        QVERIFY(host);
        QQuickItem *hint = host->child("quitHint");
        QVERIFY(!host->child("quitDialog"));
        host->requestQuit();
        QQuickItem *footer = host->child("quitFooter");
        QVERIFY(hint && footer);
        QVERIFY(hint->property("text").toString().contains(QStringLiteral("Ctrl ⇧ Q")));
        host->settings->setHotkeyForAction(QStringLiteral("quit"), QStringLiteral("Ctrl+Alt+Q"));
        QVERIFY(hint->property("text").toString().contains(QStringLiteral("Ctrl Alt Q")));
        QVERIFY(footer->property("text").toString().startsWith(QStringLiteral("triggered by Ctrl Alt Q")));
        host->settings->resetHotkeys();
        QVERIFY(hint->property("text").toString().contains(QStringLiteral("Ctrl ⇧ Q")));
    }

    // A quit hotkey cleared in the settings file: the card and the dialog name "the quit shortcut" instead.
    void emptyQuitHotkeyFallsBack()
    {
        QSettings().setValue(QStringLiteral("hotkeys/quit"), QString());
        auto host = makeHost();
        QVERIFY(host);
        QCOMPARE(host->settings->hotkeyForAction(QStringLiteral("quit")), QString());
        host->requestQuit();
        QCOMPARE(host->child("quitHint")->property("text").toString(),
                 QStringLiteral("Quit with the quit shortcut, the system tray menu, or long-press the pause button in "
                                "the toolbar."));
        QCOMPARE(host->child("quitFooter")->property("text").toString(),
                 QStringLiteral("triggered by quit shortcut · Esc to cancel · Enter to confirm"));
        QQuickItem *rows = host->child("shortcutRows");
        QVERIFY(rows);
        QCOMPARE(rows->property("count").toInt(), 7);
        QQuickItem *lastRow = nullptr;
        QMetaObject::invokeMethod(rows, "itemAt", Q_RETURN_ARG(QQuickItem *, lastRow), Q_ARG(int, 6));
        QVERIFY(lastRow);
        QCOMPARE(lastRow->findChild<QQuickItem *>(QStringLiteral("keyText"))->property("text").toString(), QString());
        QCOMPARE(lastRow->findChild<QQuickItem *>(QStringLiteral("labelText"))->property("text").toString(),
                 QStringLiteral("Quit Quorvel"));
    }

    void firstRunCardTakesClicksUntilDismissed()
    {
        TestSupport::clearStore();
        auto host = makeHost();
        QVERIFY(host);
        QQuickItem *onboarding = host->child("onboardingCard");
        QVERIFY(onboarding && onboarding->isVisible());
        // The "×" and the help button lie beneath the card's backdrop.
        QTest::mouseClick(host->window.get(), Qt::LeftButton, Qt::NoModifier, host->centreOf("helpBtn"));
        QTest::mouseClick(host->window.get(), Qt::LeftButton, Qt::NoModifier, host->centreOf("closeBtn"));
        QVERIFY(host->pinned());
        QTest::keyClick(host->window.get(), Qt::Key_Escape);
        QVERIFY(onboarding->isVisible());
        QTest::mouseClick(host->window.get(), Qt::LeftButton, Qt::NoModifier, host->centreOf("gotItBtn"));
        QVERIFY(!onboarding->isVisible());
        QVERIFY(host->settings->firstRunDone());
        QVERIFY(!host->modalActive());
        QSettings stored;
        QVERIFY(stored.value(QStringLiteral("general/firstRunDone")).toBool());
        // The card no longer covers the controls.
        QTest::mouseClick(host->window.get(), Qt::LeftButton, Qt::NoModifier, host->centreOf("closeBtn"));
        QVERIFY(!host->pinned());
    }

    void quitDialogKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QVariantList>("answers");
        QTest::newRow("escape") << int(Qt::Key_Escape) << true << QVariantList();
        QTest::newRow("return") << int(Qt::Key_Return) << false << QVariantList({ false });
        QTest::newRow("keypad enter, box ticked") << int(Qt::Key_Enter) << true << QVariantList({ true });
    }

    void quitDialogKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, tick);
        QFETCH(QVariantList, answers);
        auto host = makeHost();
        QVERIFY(host);
        // Nothing of the dialog exists until the first request to quit.
        QVERIFY(!host->child("quitDialog"));
        QVERIFY(!host->modalActive());
        QQuickItem *dialog = host->requestQuit();
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(host->modalActive());
        if (tick)
            QTest::mouseClick(host->window.get(), Qt::LeftButton, Qt::NoModifier, host->centreOf("checkRow"));
        QCOMPARE(dialog->property("dontAskAgain").toBool(), tick);
        QTest::keyClick(host->window.get(), Qt::Key(key));
        QCOMPARE(host->quitAnswers(), answers);
        // Accepted, it stays up until the program has ended.
        QCOMPARE(dialog->isVisible(), !answers.isEmpty());
        QCOMPARE(host->modalActive(), !answers.isEmpty());
    }

    void quitDialogOverTheControls()
    {
        auto host = makeHost();
        QVERIFY(host);
        QQuickItem *dialog = host->requestQuit();
        QVERIFY(dialog);
        QTest::mouseClick(host->window.get(), Qt::LeftButton, Qt::NoModifier, host->centreOf("checkRow"));
        const int reports = host->modalReports().size();
        // Asked again while shown: nothing changes in the dialog.
        QMetaObject::invokeMethod(host->controller, "quitRequested");
        QVERIFY(dialog->property("dontAskAgain").toBool());
        QCOMPARE(host->modalReports().size(), reports);
        // A click where the help button lies lands on the backdrop and cancels.
        QTest::mouseClick(host->window.get(), Qt::LeftButton, Qt::NoModifier, host->centreOf("helpBtn"));
        QVERIFY(!dialog->isVisible());
        QVERIFY(!host->modalActive());
        QVERIFY(host->pinned());
        QVERIFY(host->quitAnswers().isEmpty());
        QVERIFY(host->settings->confirmQuit());
    }

    // The pause menu's quit asks only while the confirmation is on; otherwise the engine is told to quit.
    void toolbarQuit_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmation on") << true;
        QTest::newRow("confirmation off") << false;
    }

    void toolbarQuit()
    {
        QFETCH(bool, confirm);
        auto host = makeHost();
        QVERIFY(host);
        host->settings->setConfirmQuit(confirm);
        QSignalSpy quit(host->engine.get(), &QQmlEngine::quit);
        QVERIFY(QMetaObject::invokeMethod(host->window.get(), "handleToolbarQuit"));
        QQuickItem *dialog = host->child("quitDialog");
        QCOMPARE(dialog && dialog->isVisible(), confirm);
        QCOMPARE(quit.count(), confirm ? 0 : 1);
    }
};

QTEST_MAIN(TestHudCards)
#include "tst_hudcards.moc"
