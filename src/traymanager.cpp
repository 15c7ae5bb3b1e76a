#include "traymanager.h"

#include "appcontroller.h"
#include "displaymanager.h"
#include "platform/trayhost.h"
#include "settingsmanager.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QEnterEvent>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>
#include <QWidgetAction>

namespace {

const QColor BackgroundColor(0x14, 0x17, 0x1C);
const QColor LabelColor(0xEC, 0xEE, 0xF2);
const QColor GlyphColor(0xA4, 0xAB, 0xB8);
const QColor MutedColor(0x6B, 0x72, 0x80);
const QColor TrackOnColor(0xF4, 0xA6, 0x5A);
const QColor TrackOffColor(0x3A, 0x42, 0x4F);
const QColor HoverColor(255, 255, 255, 18);
const QColor OverlayOnDotColor(0x5E, 0xC2, 0x7A);

const char ProductName[] = "Quorvel";
const char IconResource[] = ":/qt/qml/QuorvelApp/src/assets/icons/spotlight.svg";

struct RowItem
{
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

QFont sizedFont(QFont font, qreal points, bool bold = false)
{
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}

// ---- TrayRow

TrayRow::TrayRow(const QString &label, const QString &shortcut, bool toggle, int glyph, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
    , m_shortcut(shortcut)
    , m_toggle(toggle)
    , m_glyph(glyph)
{
    setFixedHeight(38);
    setMinimumWidth(300);
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
}

void TrayRow::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    update();
}

void TrayRow::setMuted(bool muted)
{
    if (m_muted == muted)
        return;
    m_muted = muted;
    update();
}

void TrayRow::mousePressEvent(QMouseEvent *event)
{
    // Any button acts; the press stays here so the menu does not close.
    event->accept();
    emit clicked();
}

void TrayRow::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void TrayRow::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void TrayRow::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void TrayRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), BackgroundColor);

    if (m_hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(HoverColor);
        painter.drawRoundedRect(QRectF(rect().adjusted(4, 2, -4, -2)), 7, 7);
    }

    const int c = h / 2;
    const int x0 = m_glyph != NoGlyph ? 34 : 14;
    if (m_glyph != NoGlyph)
        drawTrayGlyph(&painter, m_glyph, QRectF(14, (h - 14) / 2.0, 14, 14), m_muted ? MutedColor : GlyphColor);

    const int switchWidth = m_toggle ? 38 : 0;
    const int shortcutWidth = m_shortcut.isEmpty() ? 0 : 52;

    painter.setFont(sizedFont(font(), 10.5));
    painter.setPen(m_muted ? MutedColor : LabelColor);
    painter.drawText(QRect(x0, 0, w - x0 - switchWidth - shortcutWidth - 14, h), Qt::AlignLeft | Qt::AlignVCenter,
                     m_label);

    if (!m_shortcut.isEmpty()) {
        painter.setFont(sizedFont(font(), 9));
        painter.setPen(MutedColor);
        painter.drawText(QRect(w - switchWidth - shortcutWidth - 14, 0, shortcutWidth - 4, h),
                         Qt::AlignRight | Qt::AlignVCenter, m_shortcut);
    }

    if (m_toggle) {
        const QRectF track(w - 48, c - 9, 34, 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_checked ? TrackOnColor : TrackOffColor);
        painter.drawRoundedRect(track, 9, 9);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(m_checked ? track.x() + 18 : track.x() + 2, c - 7, 14, 14));
    }
}

void drawTrayGlyph(QPainter *painter, int glyph, const QRectF &square, const QColor &color)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal cx = square.center().x();
    const qreal cy = square.center().y();
    auto pen = [&](qreal width, Qt::PenCapStyle cap) {
        QPen p(color, width, Qt::SolidLine, cap);
        painter->setPen(p);
        painter->setBrush(Qt::NoBrush);
    };
    auto fill = [&] {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
    };

    switch (glyph) {
    case TrayRow::PauseGlyph:
        fill();
        painter->drawRoundedRect(QRectF(cx - 4.5, cy - 5, 3, 10), 1.5, 1.5);
        painter->drawRoundedRect(QRectF(cx + 1.5, cy - 5, 3, 10), 1.5, 1.5);
        break;
    case TrayRow::SlidersGlyph:
        pen(1.5, Qt::RoundCap);
        for (qreal dy : { -4.0, 0.0, 4.0 })
            painter->drawLine(QPointF(cx - 5, cy + dy), QPointF(cx + 5, cy + dy));
        fill();
        painter->drawEllipse(QPointF(cx + 2, cy - 4), 2.2, 2.2);
        painter->drawEllipse(QPointF(cx - 2, cy), 2.2, 2.2);
        painter->drawEllipse(QPointF(cx + 3, cy + 4), 2.2, 2.2);
        break;
    case TrayRow::DisplayGlyph:
        pen(1.5, Qt::SquareCap);
        painter->drawRoundedRect(QRectF(cx - 6, cy - 4.5, 12, 8), 1.5, 1.5);
        pen(1.5, Qt::RoundCap);
        painter->drawLine(QPointF(cx, cy + 3.5), QPointF(cx, cy + 5.5));
        painter->drawLine(QPointF(cx - 3, cy + 5.5), QPointF(cx + 3, cy + 5.5));
        break;
    case TrayRow::PowerGlyph:
        pen(1.8, Qt::RoundCap);
        painter->drawArc(QRectF(cx - 5, cy - 5, 10, 10), 120 * 16, 300 * 16);
        painter->drawLine(QPointF(cx, cy - 1), QPointF(cx, cy - 3.5));
        break;
    default:
        break;
    }
    painter->restore();
}

// ---- TrayHeaderWidget

TrayHeaderWidget::TrayHeaderWidget(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(56);
    setMinimumWidth(300);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrayHeaderWidget::setState(bool overlayOn, int displayCount)
{
    m_overlayOn = overlayOn;
    m_displayCount = displayCount;
    update();
}

QString TrayHeaderWidget::statusText(bool overlayOn, int displayCount)
{
    if (!overlayOn)
        return QStringLiteral("Overlay paused");
    return QStringLiteral("Overlay on \u00b7 %1 display%2")
        .arg(displayCount)
        .arg(displayCount == 1 ? QString() : QStringLiteral("s"));
}

void TrayHeaderWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), BackgroundColor);

    const QString product = QString::fromLatin1(ProductName);
    const QRectF badge(14, (h - 28) / 2, 28, 28);
    painter.setPen(Qt::NoPen);
    painter.setBrush(TrackOnColor);
    painter.drawRoundedRect(badge, 7, 7);
    painter.setFont(sizedFont(font(), 12, true));
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, product.left(1));

    painter.setFont(sizedFont(font(), 10.5, true));
    painter.setPen(LabelColor);
    painter.drawText(QRect(52, 0, w - 82, h / 2 + 4), Qt::AlignLeft | Qt::AlignBottom, product);

    painter.setFont(sizedFont(font(), 9, false));
    painter.setPen(GlyphColor);
    painter.drawText(QRect(52, h / 2, w - 82, h / 2), Qt::AlignLeft | Qt::AlignTop,
                     statusText(m_overlayOn, m_displayCount));

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_overlayOn ? OverlayOnDotColor : MutedColor);
    painter.drawEllipse(QRectF(w - 22, (h - 8) / 2, 8, 8));
}

// ---- TrayManager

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
    buildMenu();
    m_trayIcon->setContextMenu(m_menu);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        qWarning("TrayManager: no system tray is available; the icon and its menu appear once a tray does.");
    m_trayIcon->show();
}

TrayManager::~TrayManager()
{
    delete m_menu;
}

void TrayManager::buildMenu()
{
    m_menu->setMinimumWidth(300);
    if (m_painted)
        buildPaintedMenu();
    else
        buildPlainMenu();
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
    for (int i = 0; i < SwitchCount; ++i)
        m_switchRows[i] = addRow(SwitchItems[i]);
    m_menu->addSeparator();
    connect(addRow(PauseItem), &TrayRow::clicked, this, &TrayManager::toggleOverlayRequested);
    connect(addRow(SettingsItem), &TrayRow::clicked, this, &TrayManager::settingsRequested);
    connect(addRow(DisplaysItem), &TrayRow::clicked, this, &TrayManager::chooseDisplaysRequested);
    m_menu->addSeparator();
    connect(addRow(QuitItem), &TrayRow::clicked, this, &TrayManager::quitRequested);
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
    for (int i = 0; i < SwitchCount; ++i)
        m_switchActions[i] = addEntry(SwitchItems[i]);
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
    }
    if (displays)
        connect(displays, &DisplayManager::displaysChanged, this, &TrayManager::syncRows);

    syncRows();

    for (int i = 0; i < SwitchCount; ++i) {
        if (m_switchRows[i])
            connect(m_switchRows[i], &TrayRow::clicked, this, [this, i] { toggleSwitch(i); });
        if (m_switchActions[i]) {
            // The entry follows the state, not its own click: put it back and let the sync decide.
            connect(m_switchActions[i], &QAction::triggered, this, [this, i] {
                toggleSwitch(i);
                syncRows();
            });
        }
    }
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
    case ClickEffectsSwitch:
        m_settings->setClickRippleEnabled(!m_settings->clickRippleEnabled());
        break;
    case KeystrokesSwitch:
        m_settings->setKeystrokesEnabled(!m_settings->keystrokesEnabled());
        break;
    case ControlsSwitch:
        m_settings->setOverlayControlsAlwaysVisible(!m_settings->overlayControlsAlwaysVisible());
        break;
    default:
        break;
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
