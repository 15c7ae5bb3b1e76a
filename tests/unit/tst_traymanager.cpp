// The tray menu against the real controller and settings store: its rows, their states, what each click does,
// the plain entries for trays that draw the menu themselves, and the painting of rows and header.
#include "appcontroller.h"
#include "settingsmanager.h"
#include "testsupport.h"
#include "trayheaderwidget.h"
#include "traymanager.h"
#include "trayrow.h"

#include <QAction>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidgetAction>

#include <memory>

Q_DECLARE_METATYPE(TrayManager::MenuStyle)

namespace {

QList<TrayRow *> rowsOf(QMenu *menu)
{
    QList<TrayRow *> rows;
    for (QAction *action : menu->actions()) {
        if (auto *widgetAction = qobject_cast<QWidgetAction *>(action))
            if (auto *row = qobject_cast<TrayRow *>(widgetAction->defaultWidget()))
                rows << row;
    }
    return rows;
}

TrayRow *rowNamed(QMenu *menu, const QString &label)
{
    for (TrayRow *row : rowsOf(menu))
        if (row->label() == label)
            return row;
    return nullptr;
}

QAction *entryNamed(QMenu *menu, const QString &label)
{
    for (QAction *action : menu->actions())
        if (!qobject_cast<QWidgetAction *>(action) && action->text() == label)
            return action;
    return nullptr;
}

TrayHeaderWidget *headerOf(QMenu *menu)
{
    auto *action = qobject_cast<QWidgetAction *>(menu->actions().value(0));
    return action ? dynamic_cast<TrayHeaderWidget *>(action->defaultWidget()) : nullptr;
}

// One item of the menu, whatever its style, as "label|shortcut|switch|glyph|muted" or "-" for a separator.
QStringList describe(QMenu *menu)
{
    QStringList items;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            items << QStringLiteral("-");
        } else if (auto *widgetAction = qobject_cast<QWidgetAction *>(action)) {
            if (auto *row = qobject_cast<TrayRow *>(widgetAction->defaultWidget()))
                items << QStringLiteral("%1|%2|%3|%4|%5")
                             .arg(row->label(), row->shortcut())
                             .arg(row->hasToggle())
                             .arg(row->glyph())
                             .arg(row->isMuted());
            else
                items << QStringLiteral("header");
        } else {
            items << QStringLiteral("%1|%2|%3|%4")
                         .arg(action->text(), action->shortcut().toString())
                         .arg(action->isCheckable())
                         .arg(action->isEnabled());
        }
    }
    return items;
}

const QStringList SwitchLabels = { "Spotlight", "Drawing Mode", "Click Effects", "Keystroke Display",
                                   "Always show controls" };

}

class TestTrayManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SettingsManager> m_settings;
    std::unique_ptr<TrayManager> m_tray;
    std::unique_ptr<AppController> m_controller;

    // What the menu goes through at each opening, before it takes its size.
    static QMenu *opened(TrayManager &tray)
    {
        emit tray.menu()->aboutToShow();
        return tray.menu();
    }

    // A tray attached as the program attaches it, its menu opened once unless told otherwise.
    void make(TrayManager::MenuStyle style, bool open = true)
    {
        m_controller.reset();
        m_tray = std::make_unique<TrayManager>(style);
        m_controller = std::make_unique<AppController>(m_settings.get(), nullptr, nullptr, nullptr, m_tray.get(),
                                                       nullptr, nullptr);
        m_tray->attach(m_controller.get(), m_settings.get(), nullptr);
        if (open)
            opened(*m_tray);
    }

    // The checked state of the five switches as the menu shows them.
    QList<bool> switchStates() const
    {
        QList<bool> states;
        for (const QString &label : SwitchLabels) {
            if (m_tray->paintedMenu())
                states << rowNamed(m_tray->menu(), label)->isChecked();
            else
                states << entryNamed(m_tray->menu(), label)->isChecked();
        }
        return states;
    }

    QString statusShown() const
    {
        if (m_tray->paintedMenu()) {
            TrayHeaderWidget *header = headerOf(m_tray->menu());
            return TrayHeaderWidget::statusText(header->overlayOn(), header->displayCount());
        }
        return m_tray->menu()->actions().value(1)->text();
    }

    // A click as the user makes it: a press on the painted row (any button), or the plain entry's trigger.
    void click(const QString &label, Qt::MouseButton button = Qt::LeftButton)
    {
        if (m_tray->paintedMenu()) {
            TrayRow *row = rowNamed(m_tray->menu(), label);
            QVERIFY(row);
            QTest::mousePress(row, button, {}, QPoint(100, 19));
            QTest::mouseRelease(row, button, {}, QPoint(100, 19));
        } else {
            QAction *entry = entryNamed(m_tray->menu(), label);
            QVERIFY(entry);
            entry->trigger();
        }
    }

    static void addStyles() { QTest::addColumn<TrayManager::MenuStyle>("style"); }

private slots:
    void initTestCase()
    {
        TestSupport::setIdentity();
        // As the program does at start; the desktop's own widget font is something else (DejaVu here).
        for (const char *font : { ":/fonts/Geist-Regular.ttf", ":/fonts/Geist-Bold.ttf" })
            QVERIFY(QFontDatabase::addApplicationFont(QLatin1String(font)) >= 0);
    }

    void init()
    {
        TestSupport::clearStore();
        m_settings = std::make_unique<SettingsManager>();
        m_settings->setConfirmQuit(true); // a quit row must reach the dialog, never end the test
    }

    void cleanup()
    {
        m_controller.reset();
        m_tray.reset();
        m_settings.reset();
    }

    void menuHasTheHeaderAndRowsInOrder()
    {
        TrayManager painted(TrayManager::MenuStyle::Painted);
        const QStringList paintedItems(
            { "header", "-", "Spotlight||1|0|0", "Drawing Mode||1|0|0", "Click Effects||1|0|0",
              "Keystroke Display||1|0|0", "Always show controls||1|0|0", "-", "Pause overlay|F5|0|1|0",
              "Settings\u2026|F6|0|2|0", "Choose displays\u2026||0|3|0", "-", "Quit Quorvel||0|4|1" });
        QCOMPARE(describe(opened(painted)), paintedItems);
        // Later openings find the same rows.
        QCOMPARE(describe(opened(painted)), paintedItems);
        QVERIFY(painted.menu()->minimumWidth() >= 300);
        QVERIFY(painted.menu()->parent() == nullptr);
        QCOMPARE(painted.trayIcon()->toolTip(), QStringLiteral("Quorvel"));
        QVERIFY(!painted.trayIcon()->icon().isNull());

        TrayManager plain(TrayManager::MenuStyle::Plain);
        QCOMPARE(describe(plain.menu()),
                 QStringList({ "Quorvel||0|0", "Overlay on \u00b7 1 display||0|0", "-", "Spotlight||1|1",
                               "Drawing Mode||1|1", "Click Effects||1|1", "Keystroke Display||1|1",
                               "Always show controls||1|1", "-", "Pause overlay|F5|0|1", "Settings\u2026|F6|0|1",
                               "Choose displays\u2026||0|1", "-", "Quit Quorvel||0|1" }));
    }

    void beforeAttachEverySwitchIsOff()
    {
        m_settings->setClickRippleEnabled(true);
        TrayManager tray(TrayManager::MenuStyle::Painted);
        for (const QString &label : SwitchLabels)
            QVERIFY2(!rowNamed(opened(tray), label)->isChecked(), qPrintable(label));
        QCOMPARE(headerOf(tray.menu())->overlayOn(), true);
        QCOMPARE(headerOf(tray.menu())->displayCount(), 1);
    }

    // The painted rows are built at the first opening: they show the state as it is then, are laid out in the
    // menu's size from that first popup on, and take clicks like rows built at start.
    void paintedRowsAreBuiltAtTheFirstOpening()
    {
        make(TrayManager::MenuStyle::Painted, false);
        QMenu *menu = m_tray->menu();
        QVERIFY(menu->actions().isEmpty());
        m_controller->setTool(QStringLiteral("spotlight"));
        m_settings->setClickRippleEnabled(true);
        m_settings->setKeystrokesEnabled(false);
        m_settings->setOverlayControlsAlwaysVisible(true);

        menu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(switchStates(), QList<bool>({ true, false, true, false, true }));
        QCOMPARE(statusShown(), QStringLiteral("Overlay on \u00b7 1 display"));
        QVERIFY(menu->width() >= 300);
        for (QAction *action : menu->actions()) {
            auto *widgetAction = qobject_cast<QWidgetAction *>(action);
            if (!widgetAction)
                continue;
            const QRect place = menu->actionGeometry(action);
            QVERIFY(menu->rect().contains(place));
            QVERIFY(place.height() > 0);
            QCOMPARE(widgetAction->defaultWidget()->geometry(), place);
        }
        click(QStringLiteral("Keystroke Display"));
        QCOMPARE(m_settings->keystrokesEnabled(), true);
        QCOMPARE(switchStates(), QList<bool>({ true, false, true, true, true }));
        menu->hide();
    }

    void switchesFollowTheState_data()
    {
        addStyles();
        QTest::addColumn<bool>("overlayOn");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("settingsOn");
        QTest::addColumn<QList<bool>>("expected");
        QTest::addColumn<QString>("status");

        for (auto style : { TrayManager::MenuStyle::Painted, TrayManager::MenuStyle::Plain }) {
            const char *name = style == TrayManager::MenuStyle::Painted ? "painted" : "plain";
            QTest::addRow("%s: on, spotlight", name)
                << style << true << "spotlight" << true << QList<bool> { true, false, true, true, true }
                << "Overlay on \u00b7 1 display";
            QTest::addRow("%s: on, cursor", name)
                << style << true << "cursor" << false << QList<bool> { false, true, false, false, false }
                << "Overlay on \u00b7 1 display";
            QTest::addRow("%s: on, pen", name)
                << style << true << "pen" << true << QList<bool> { false, true, true, true, true }
                << "Overlay on \u00b7 1 display";
            QTest::addRow("%s: paused, spotlight", name)
                << style << false << "spotlight" << true << QList<bool> { false, false, true, true, true }
                << "Overlay paused";
            QTest::addRow("%s: paused, pen", name)
                << style << false << "pen" << false << QList<bool> { false, false, false, false, false }
                << "Overlay paused";
        }
    }

    void switchesFollowTheState()
    {
        QFETCH(TrayManager::MenuStyle, style);
        QFETCH(bool, overlayOn);
        QFETCH(QString, tool);
        QFETCH(bool, settingsOn);
        QFETCH(QList<bool>, expected);
        QFETCH(QString, status);

        make(style);
        // Changes made elsewhere (hotkeys, settings panel) reach the menu through the change signals.
        m_controller->setTool(tool);
        m_controller->setOverlayEnabled(overlayOn);
        m_settings->setClickRippleEnabled(settingsOn);
        m_settings->setKeystrokesEnabled(settingsOn);
        m_settings->setOverlayControlsAlwaysVisible(settingsOn);
        QCOMPARE(switchStates(), expected);
        QCOMPARE(statusShown(), status);
    }

    void toolRowsSwitchBetweenSpotlightAndDrawing_data()
    {
        addStyles();
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("toolBefore");
        QTest::addColumn<bool>("overlayOn");
        QTest::addColumn<QString>("toolAfter");

        for (auto style : { TrayManager::MenuStyle::Painted, TrayManager::MenuStyle::Plain }) {
            const char *name = style == TrayManager::MenuStyle::Painted ? "painted" : "plain";
            QTest::addRow("%s: spotlight row from spotlight", name) << style << "Spotlight"
                                                                    << "spotlight" << true << "pen";
            QTest::addRow("%s: spotlight row from cursor", name) << style << "Spotlight"
                                                                 << "cursor" << true << "spotlight";
            QTest::addRow("%s: drawing row from cursor", name) << style << "Drawing Mode"
                                                               << "cursor" << true << "spotlight";
            QTest::addRow("%s: drawing row from spotlight", name) << style << "Drawing Mode"
                                                                  << "spotlight" << true << "pen";
            QTest::addRow("%s: drawing row while paused", name) << style << "Drawing Mode"
                                                                << "arrow" << false << "spotlight";
        }
    }

    void toolRowsSwitchBetweenSpotlightAndDrawing()
    {
        QFETCH(TrayManager::MenuStyle, style);
        QFETCH(QString, row);
        QFETCH(QString, toolBefore);
        QFETCH(bool, overlayOn);
        QFETCH(QString, toolAfter);

        make(style);
        m_controller->setTool(toolBefore);
        m_controller->setOverlayEnabled(overlayOn);
        click(row);
        QCOMPARE(m_controller->currentTool(), toolAfter);
        QCOMPARE(m_controller->overlayEnabled(), overlayOn); // a tool row never pauses or resumes
        const bool spotlight = toolAfter == QLatin1String("spotlight");
        QCOMPARE(switchStates().mid(0, 2), QList<bool>({ overlayOn && spotlight, overlayOn && !spotlight }));
    }

    void settingRowsToggleTheirSetting_data()
    {
        addStyles();
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("index");
        for (auto style : { TrayManager::MenuStyle::Painted, TrayManager::MenuStyle::Plain }) {
            const char *name = style == TrayManager::MenuStyle::Painted ? "painted" : "plain";
            QTest::addRow("%s: click effects", name) << style << "Click Effects" << 2;
            QTest::addRow("%s: keystrokes", name) << style << "Keystroke Display" << 3;
            QTest::addRow("%s: controls", name) << style << "Always show controls" << 4;
        }
    }

    void settingRowsToggleTheirSetting()
    {
        QFETCH(TrayManager::MenuStyle, style);
        QFETCH(QString, row);
        QFETCH(int, index);

        make(style);
        auto value = [&] {
            switch (index) {
            case 2: return m_settings->clickRippleEnabled();
            case 3: return m_settings->keystrokesEnabled();
            default: return m_settings->overlayControlsAlwaysVisible();
            }
        };
        const bool before = value();
        QCOMPARE(switchStates().at(index), before);
        click(row);
        QCOMPARE(value(), !before);
        QCOMPARE(switchStates().at(index), !before);
        click(row, Qt::RightButton); // any button acts
        QCOMPARE(value(), before);
        QCOMPARE(switchStates().at(index), before);
    }

    void commandRowsReachTheController_data()
    {
        addStyles();
        QTest::newRow("painted") << TrayManager::MenuStyle::Painted;
        QTest::newRow("plain") << TrayManager::MenuStyle::Plain;
    }

    void commandRowsReachTheController()
    {
        QFETCH(TrayManager::MenuStyle, style);
        make(style);
        QSignalSpy displays(m_tray.get(), &TrayManager::chooseDisplaysRequested);
        QSignalSpy quit(m_controller.get(), &AppController::quitRequested);
        m_controller->setTool(QStringLiteral("spotlight"));

        click(QStringLiteral("Pause overlay"));
        QCOMPARE(m_controller->overlayEnabled(), false);
        QCOMPARE(statusShown(), QStringLiteral("Overlay paused"));
        QCOMPARE(switchStates().mid(0, 2), QList<bool>({ false, false }));
        click(QStringLiteral("Pause overlay"), Qt::MiddleButton);
        QCOMPARE(m_controller->overlayEnabled(), true);

        click(QStringLiteral("Settings\u2026"));
        QCOMPARE(m_controller->settingsVisible(), true);

        click(QStringLiteral("Choose displays\u2026"));
        QCOMPARE(displays.count(), 1);

        click(QStringLiteral("Quit Quorvel"));
        QCOMPARE(quit.count(), 1); // confirmation asked by the heads-up window
    }

    void menuStaysOpenAfterARowIsUsed()
    {
        make(TrayManager::MenuStyle::Painted);
        QMenu *menu = m_tray->menu();
        menu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        TrayRow *pause = rowNamed(menu, QStringLiteral("Pause overlay"));
        QTest::mouseClick(pause, Qt::LeftButton, {}, QPoint(100, 19));
        QTest::mouseClick(rowNamed(menu, QStringLiteral("Click Effects")), Qt::LeftButton, {}, QPoint(100, 19));
        QVERIFY(menu->isVisible());
        QCOMPARE(m_controller->overlayEnabled(), false);
        menu->hide();
    }

    void rebindingTheHotkeyKeepsTheShortcutText()
    {
        make(TrayManager::MenuStyle::Painted);
        m_settings->setHotkeyForAction(QStringLiteral("toggleOverlay"), QStringLiteral("Ctrl+Alt+P"));
        QCOMPARE(rowNamed(m_tray->menu(), QStringLiteral("Pause overlay"))->shortcut(), QStringLiteral("F5"));
    }

    void enabledDisplayCount_data()
    {
        QTest::addColumn<QVariantList>("displays");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("status");
        auto record = [](QVariant enabled) {
            QVariantMap map { { "id", "x" } };
            if (enabled.isValid())
                map.insert(QStringLiteral("enabled"), enabled);
            return QVariant(map);
        };
        QTest::newRow("no displays") << QVariantList() << 1 << "Overlay on \u00b7 1 display";
        QTest::newRow("none enabled") << QVariantList { record(false), record(false) } << 1
                                      << "Overlay on \u00b7 1 display";
        QTest::newRow("one enabled") << QVariantList { record(true), record(false) } << 1
                                     << "Overlay on \u00b7 1 display";
        QTest::newRow("two, one without the key")
            << QVariantList { record(true), record(QVariant()), record(false) } << 2 << "Overlay on \u00b7 2 displays";
    }

    void enabledDisplayCount()
    {
        QFETCH(QVariantList, displays);
        QFETCH(int, count);
        QFETCH(QString, status);
        QCOMPARE(TrayManager::enabledDisplayCount(displays), count);
        QCOMPARE(TrayHeaderWidget::statusText(true, count), status);
    }

    void rowPaintsSwitchHoverAndMutedState()
    {
        TrayRow row(QStringLiteral("Spotlight"), QString(), true, TrayRow::NoGlyph);
        row.resize(300, 38);
        const int trackX = 300 - 48;
        auto shot = [&] { return row.grab().toImage(); };

        QImage off = shot();
        QCOMPARE(off.pixelColor(trackX + 9, 19), Qt::white); // knob on the left
        QCOMPARE(off.pixelColor(trackX + 26, 19), QColor(0x3A, 0x42, 0x4F));
        QCOMPARE(off.pixelColor(8, 8), QColor(0x14, 0x17, 0x1C));

        row.setChecked(true);
        QImage on = shot();
        QCOMPARE(on.pixelColor(trackX + 25, 19), Qt::white); // knob on the right
        QCOMPARE(on.pixelColor(trackX + 8, 19), QColor(0xF4, 0xA6, 0x5A));

        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(&row, &enter);
        QVERIFY(row.isHovered());
        const QColor hovered = shot().pixelColor(8, 8);
        QVERIFY(hovered != QColor(0x14, 0x17, 0x1C));
        QVERIFY(hovered.red() > 0x14 && hovered.red() < 0x30);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&row, &leave);
        QCOMPARE(shot().pixelColor(8, 8), QColor(0x14, 0x17, 0x1C));

        // A muted row draws its glyph in the muted colour.
        TrayRow quit(QStringLiteral("Quit Quorvel"), QString(), false, TrayRow::PowerGlyph);
        quit.resize(300, 38);
        auto glyphColours = [&] {
            QSet<QRgb> colours;
            const QImage image = quit.grab().toImage();
            for (int y = 12; y < 26; ++y)
                for (int x = 14; x < 28; ++x)
                    colours.insert(image.pixel(x, y) | 0xff000000u);
            return colours;
        };
        QVERIFY(glyphColours().contains(QColor(0xA4, 0xAB, 0xB8).rgb()));
        quit.setMuted(true);
        const QSet<QRgb> muted = glyphColours();
        QVERIFY(muted.contains(QColor(0x6B, 0x72, 0x80).rgb()));
        QVERIFY(!muted.contains(QColor(0xA4, 0xAB, 0xB8).rgb()));
    }

    void menuPaintsInTheChromeFont()
    {
        for (const QFont &font : { TrayRow::labelFont(), TrayRow::shortcutFont(), TrayHeaderWidget::titleFont(),
                                   TrayHeaderWidget::statusFont() })
            QCOMPARE(QFontInfo(font).family(), QStringLiteral("Geist"));
        QVERIFY(QFontInfo(TrayHeaderWidget::titleFont()).bold());
    }

    void headerLinesDoNotOverlap_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("overlayOn");
        QTest::addColumn<int>("displays");
        QTest::newRow("on, one display") << 300 << true << 1;
        QTest::newRow("on, twelve displays") << 300 << true << 12;
        QTest::newRow("paused") << 300 << false << 2;
        QTest::newRow("wide menu") << 520 << true << 2;
    }

    // The two lines' boxes are disjoint, and every pixel of text the header paints lies in one of them: the boxes
    // are where the text really goes in the font really used.
    void headerLinesDoNotOverlap()
    {
        QFETCH(int, width);
        QFETCH(bool, overlayOn);
        QFETCH(int, displays);

        TrayHeaderWidget header;
        header.resize(width, 56);
        header.setState(overlayOn, displays);
        const QRectF title = header.titleRect();
        const QRectF status = header.statusRect();
        auto text = [](const QRectF &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QVERIFY2(!title.intersects(status), qPrintable(text(title) + QStringLiteral(" / ") + text(status)));
        QVERIFY(QRectF(header.rect()).contains(title) && QRectF(header.rect()).contains(status));

        const QImage image = header.grab().toImage();
        int titleInk = 0;
        int statusInk = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 48; x < width - 30; ++x) { // right of the badge, left of the status dot
                if (image.pixelColor(x, y) == QColor(0x14, 0x17, 0x1C))
                    continue;
                const QPointF centre(x + 0.5, y + 0.5);
                // A pixel of text outside both boxes: an anti-aliased edge may spill by one pixel.
                const bool inALine = title.adjusted(-1, -1, 1, 1).contains(centre)
                    || status.adjusted(-1, -1, 1, 1).contains(centre);
                QVERIFY2(inALine, qPrintable(QStringLiteral("text at %1,%2 outside both lines").arg(x).arg(y)));
                titleInk += title.contains(centre);
                statusInk += status.contains(centre);
            }
        }
        QVERIFY(titleInk > 0 && statusInk > 0);
    }

    void hoverIsClearedWhenTheMenuCloses()
    {
        make(TrayManager::MenuStyle::Painted);
        QMenu *menu = m_tray->menu();
        menu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        // The pointer crosses three rows; the menu then closes with no leave event for the last one.
        const QList<TrayRow *> rows = rowsOf(menu).mid(0, 3);
        for (TrayRow *row : rows) {
            QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
            QCoreApplication::sendEvent(row, &enter);
        }
        QVERIFY(rows.last()->isHovered());
        menu->hide();
        QTRY_VERIFY(!menu->isVisible());

        menu->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        for (TrayRow *row : rows) {
            QVERIFY2(!row->isHovered(), qPrintable(row->label()));
            QCOMPARE(row->grab().toImage().pixelColor(8, 8), QColor(0x14, 0x17, 0x1C));
        }
        menu->hide();
    }

    void headerDotShowsTheOverlayState()
    {
        TrayHeaderWidget header;
        header.resize(300, 56);
        QCOMPARE(header.grab().toImage().pixelColor(300 - 18, 28), QColor(0x5E, 0xC2, 0x7A));
        header.setState(false, 2);
        QCOMPARE(header.grab().toImage().pixelColor(300 - 18, 28), QColor(0x6B, 0x72, 0x80));
        QCOMPARE(header.grab().toImage().pixelColor(28, 16), QColor(0xF4, 0xA6, 0x5A)); // badge corner area
    }
};

QTEST_MAIN(TestTrayManager)
#include "tst_traymanager.moc"
