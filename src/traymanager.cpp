#include "traymanager.h"

#include "appcontroller.h"
#include "displaymanager.h"
#include "platform/trayhost.h"
#include "settingsmanager.h"
#include "trayheaderwidget.h"
#include "trayrow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidgetAction>

namespace {

const char ProductName[] = "Quorvel";
const char IconResource[] = ":/qt/qml/QuorvelApp/src/assets/icons/tray.svg";

struct RowItem {
    const char *label;
    const char *shortcut;
    bool toggle;
    int glyph;
    bool muted;
};

const RowItem SwitchItems[] = {
    { "Spotlight", "", true, TrayRow::NoGlyph, false },
    { "Drawing Mode", "", true, TrayRow::NoGlyph, false },
    { "Click Effects", "", true, TrayRow::NoGlyph, false },
    { "Keystroke Display", "", true, TrayRow::NoGlyph, false },
    { "Always show controls", "", true, TrayRow::NoGlyph, false },
};
const RowItem PauseItem = { "Pause overlay", "F5", false, TrayRow::PauseGlyph, false };
const RowItem SettingsItem = { "Settings\u2026", "F6", false, TrayRow::SlidersGlyph, false };
const RowItem DisplaysItem = { "Choose displays\u2026", "", false, TrayRow::DisplayGlyph, false };
const RowItem QuitItem = { "Quit Quorvel", "", false, TrayRow::PowerGlyph, true };

}

TrayManager::TrayManager(QObject *parent)
    : TrayManager(MenuStyle::Automatic, parent)
{
}

TrayManager::TrayManager(MenuStyle style, QObject *parent)
    : QObject(parent)
{
    m_painted = style == MenuStyle::Painted || (style == MenuStyle::Automatic && !TrayHost::menuGoesOverDBus());
    m_trayIcon = new QSystemTrayIcon(this);
    m_menu = new QMenu();
    m_trayIcon->setIcon(QIcon(QString::fromLatin1(IconResource)));
    m_trayIcon->setToolTip(QString::fromLatin1(ProductName));
    m_menu->setMinimumWidth(300);
    if (m_painted) {
        // Most runs never open the menu, and its widgets, style sheet and fonts would be held from the start: the
        // rows are built when it first opens, before it takes its size, and kept.
        connect(m_menu, &QMenu::aboutToShow, this, &TrayManager::buildPaintedMenu, Qt::SingleShotConnection);
    } else {
        // The desktop's tray reads a plain menu's entries over D-Bus before it shows them.
        buildPlainMenu();
    }
    m_trayIcon->setContextMenu(m_menu);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qWarning("TrayManager: no system tray is available; the icon and its menu appear once a tray does.");
    m_trayIcon->show();
}

TrayManager::~TrayManager()
{
    delete m_menu;
}

void TrayManager::buildPaintedMenu()
{
    // The frame and the separators match the dark rows instead of the desktop's light menu colours.
    m_menu->setStyleSheet(QStringLiteral("QMenu { background-color: #14171C; border: 1px solid #2A313C; }"
                                         "QMenu::separator { height: 1px; background: #2A313C; margin: 3px 10px; }"));
    auto addWidget = [this](QWidget *widget) {
        auto *action = new QWidgetAction(m_menu);
        action->setDefaultWidget(widget);
        m_menu->addAction(action);
    };
    auto addRow = [&](const RowItem &item) {
        auto *row = new TrayRow(QString::fromUtf8(item.label), QString::fromLatin1(item.shortcut), item.toggle,
                                item.glyph, m_menu);
        row->setMuted(item.muted);
        addWidget(row);
        return row;
    };

    m_header = new TrayHeaderWidget(m_menu);
    addWidget(m_header);
    m_menu->addSeparator();
    for (int i = 0; i < SwitchCount; ++i) {
        m_switchRows[i] = addRow(SwitchItems[i]);
        connect(m_switchRows[i], &TrayRow::clicked, this, [this, i] { toggleSwitch(i); });
    }
    m_menu->addSeparator();
    connect(addRow(PauseItem), &TrayRow::clicked, this, &TrayManager::toggleOverlayRequested);
    connect(addRow(SettingsItem), &TrayRow::clicked, this, &TrayManager::settingsRequested);
    connect(addRow(DisplaysItem), &TrayRow::clicked, this, &TrayManager::chooseDisplaysRequested);
    m_menu->addSeparator();
    connect(addRow(QuitItem), &TrayRow::clicked, this, &TrayManager::quitRequested);
    syncRows();
}

void TrayManager::buildPlainMenu()
{
    // A tray that draws the menu itself gets entries it can show: the header as two inert lines, the switches as
    // check entries, the shortcut texts as the entries' shortcuts.
    auto addEntry = [this](const RowItem &item) {
        auto *action = m_menu->addAction(QString::fromUtf8(item.label));
        if (item.toggle)
            action->setCheckable(true);
        if (*item.shortcut) {
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            action->setShortcutContext(Qt::WidgetShortcut); // shown only; the global hotkeys do the work
        }
        return action;
    };

    m_titleAction = m_menu->addAction(QString::fromLatin1(ProductName));
    m_titleAction->setEnabled(false);
    m_statusAction = m_menu->addAction(TrayHeaderWidget::statusText(true, 1));
    m_statusAction->setEnabled(false);
    m_menu->addSeparator();
    for (int i = 0; i < SwitchCount; ++i) {
        m_switchActions[i] = addEntry(SwitchItems[i]);
        // The entry follows the state, not its own click: put it back and let the sync decide.
        connect(m_switchActions[i], &QAction::triggered, this, [this, i] {
            toggleSwitch(i);
            syncRows();
        });
    }
    m_menu->addSeparator();
    connect(addEntry(PauseItem), &QAction::triggered, this, &TrayManager::toggleOverlayRequested);
    connect(addEntry(SettingsItem), &QAction::triggered, this, &TrayManager::settingsRequested);
    connect(addEntry(DisplaysItem), &QAction::triggered, this, &TrayManager::chooseDisplaysRequested);
    m_menu->addSeparator();
    connect(addEntry(QuitItem), &QAction::triggered, this, &TrayManager::quitRequested);
}

void TrayManager::attach(AppController *controller, SettingsManager *settings, DisplayManager *displays)
{
    m_controller = controller;
    m_settings = settings;
    m_displays = displays;

    if (controller) {
        connect(controller, &AppController::overlayEnabledChanged, this, &TrayManager::syncRows);
        connect(controller, &AppController::currentToolChanged, this, &TrayManager::syncRows);
    }
    if (settings) {
        connect(settings, &SettingsManager::clickRippleEnabledChanged, this, &TrayManager::syncRows);
        connect(settings, &SettingsManager::keystrokesEnabledChanged, this, &TrayManager::syncRows);
        connect(settings, &SettingsManager::overlayControlsAlwaysVisibleChanged, this, &TrayManager::syncRows);
        connect(settings, &SettingsManager::storeWriteFailed, this, &TrayManager::showMessage);
    }
    if (displays)
        connect(displays, &DisplayManager::displaysChanged, this, &TrayManager::syncRows);

    syncRows();
}

void TrayManager::toggleSwitch(int which)
{
    if (!m_controller || !m_settings)
        return;
    switch (which) {
    case SpotlightSwitch:
    case DrawingSwitch:
        // The two tool rows are the two faces of one choice between the spotlight and drawing.
        m_controller->setTool(m_controller->currentTool() == QLatin1String("spotlight") ? QStringLiteral("pen")
                                                                                        : QStringLiteral("spotlight"));
        break;
    case ClickEffectsSwitch: m_settings->setClickRippleEnabled(!m_settings->clickRippleEnabled()); break;
    case KeystrokesSwitch: m_settings->setKeystrokesEnabled(!m_settings->keystrokesEnabled()); break;
    case ControlsSwitch:
        m_settings->setOverlayControlsAlwaysVisible(!m_settings->overlayControlsAlwaysVisible());
        break;
    default: break;
    }
}

void TrayManager::syncRows()
{
    if (!m_controller || !m_settings)
        return;
    const bool overlayOn = m_controller->overlayEnabled();
    const bool spotlight = m_controller->currentTool() == QLatin1String("spotlight");
    const int displayCount = enabledDisplayCount();
    const bool checked[SwitchCount] = {
        overlayOn && spotlight,
        overlayOn && !spotlight,
        m_settings->clickRippleEnabled(),
        m_settings->keystrokesEnabled(),
        m_settings->overlayControlsAlwaysVisible(),
    };

    if (m_header)
        m_header->setState(overlayOn, displayCount);
    if (m_statusAction)
        m_statusAction->setText(TrayHeaderWidget::statusText(overlayOn, displayCount));
    for (int i = 0; i < SwitchCount; ++i) {
        if (m_switchRows[i])
            m_switchRows[i]->setChecked(checked[i]);
        if (m_switchActions[i])
            m_switchActions[i]->setChecked(checked[i]);
    }
}

int TrayManager::enabledDisplayCount() const
{
    return m_displays ? enabledDisplayCount(m_displays->displays()) : 1;
}

int TrayManager::enabledDisplayCount(const QVariantList &displays)
{
    int count = 0;
    for (const QVariant &record : displays) {
        const QVariantMap map = record.toMap();
        if (!map.contains(QStringLiteral("enabled")) || map.value(QStringLiteral("enabled")).toBool())
            ++count;
    }
    return qMax(1, count);
}

void TrayManager::showMessage(const QString &title, const QString &message)
{
    qInfo().noquote() << "TrayManager: message:" << title << "-" << message;
    if (m_trayIcon && QSystemTrayIcon::isSystemTrayAvailable())
        m_trayIcon->showMessage(title, message, QSystemTrayIcon::Warning);
}
