#include "displaymanager.h"

#include "settingsmanager.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QVariantMap>

#include <algorithm>

namespace {

const QString EnabledIdsKey = QStringLiteral("displays/enabledIds");
const QString KnownIdsKey = QStringLiteral("displays/knownIds");
const QString ControlDisplayIdKey = QStringLiteral("displays/controlDisplayId");

QList<DisplayManager::ScreenInfo> applicationScreens()
{
    QList<DisplayManager::ScreenInfo> result;
    const auto screens = QGuiApplication::screens();
    for (QScreen *screen : screens)
        result.append(DisplayManager::screenInfoFor(screen));
    return result;
}

}

DisplayManager::DisplayManager(SettingsManager *settings, QObject *parent)
    : DisplayManager(settings, ScreenSource(), parent)
{
}

DisplayManager::DisplayManager(SettingsManager *settings, ScreenSource source, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_source(std::move(source))
{
    if (m_settings) {
        QSettings *store = m_settings->settings();
        if (store->contains(EnabledIdsKey))
            m_enabledIds = store->value(EnabledIdsKey).toStringList();
        if (store->contains(KnownIdsKey))
            m_knownIds = store->value(KnownIdsKey).toStringList();
        if (store->contains(ControlDisplayIdKey))
            m_controlDisplayId = store->value(ControlDisplayIdKey).toString();
    }

    if (!m_source && qGuiApp) {
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
            watchScreen(screen);
            refreshDisplays();
        });
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, &DisplayManager::refreshDisplays);
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &DisplayManager::refreshDisplays);
        const auto screens = QGuiApplication::screens();
        for (QScreen *screen : screens)
            watchScreen(screen);
    }

    refreshDisplays();
}

DisplayManager::~DisplayManager() = default;

QString DisplayManager::displayIdFrom(const QString &serialNumber, const QString &manufacturer, const QString &model,
                                      const QString &systemName, const QPoint &position)
{
    const QString position_ = QString::number(position.x()) + QLatin1Char('x') + QString::number(position.y());
    const QString serial = serialNumber.trimmed();
    if (!serial.isEmpty())
        return QStringLiteral("sn_") + serial;
    // Built by concatenation so that a '%' in a reported name can never be taken for a placeholder.
    const QString trimmedModel = model.trimmed();
    if (!trimmedModel.isEmpty()) {
        return QStringLiteral("mdl_") + manufacturer.trimmed() + QLatin1Char('_') + trimmedModel + QLatin1Char('_')
            + position_;
    }
    return QStringLiteral("nm_") + systemName + QLatin1Char('_') + position_;
}

QString DisplayManager::displayNameFrom(const QString &manufacturer, const QString &model, const QString &systemName)
{
    const QString trimmedModel = model.trimmed();
    if (!trimmedModel.isEmpty()) {
        const QString maker = manufacturer.trimmed();
        return maker.isEmpty() ? trimmedModel : maker + QLatin1Char(' ') + trimmedModel;
    }
    static const QRegularExpression separators(QStringLiteral("[\\\\./]+"));
    QString result = systemName;
    result.replace(separators, QStringLiteral(" "));
    result = result.simplified();
    if (result.startsWith(QLatin1String("DISPLAY"), Qt::CaseInsensitive)) {
        const QString rest = result.mid(7).trimmed();
        return QStringLiteral("Display ") + (rest.isEmpty() ? QStringLiteral("?") : rest);
    }
    if (result.isEmpty())
        return systemName;
    return result;
}

QString DisplayManager::displayIdFor(QScreen *screen)
{
    if (!screen)
        return QString();
    return displayIdFrom(screen->serialNumber(), screen->manufacturer(), screen->model(), screen->name(),
                         screen->geometry().topLeft());
}

QString DisplayManager::displayNameFor(QScreen *screen)
{
    if (!screen)
        return QString();
    return displayNameFrom(screen->manufacturer(), screen->model(), screen->name());
}

DisplayManager::ScreenInfo DisplayManager::screenInfoFor(QScreen *screen)
{
    ScreenInfo info;
    if (!screen)
        return info;
    info.id = displayIdFor(screen);
    info.displayName = displayNameFor(screen);
    info.systemName = screen->name();
    info.isPrimary = screen == QGuiApplication::primaryScreen();
    info.geometry = screen->geometry();
    info.devicePixelRatio = screen->devicePixelRatio();
    return info;
}

QList<DisplayManager::ScreenInfo> DisplayManager::connectedScreens() const
{
    return m_source ? m_source() : applicationScreens();
}

QString DisplayManager::primaryDisplayId() const
{
    const auto screens = connectedScreens();
    for (const ScreenInfo &screen : screens) {
        if (screen.isPrimary)
            return screen.id;
    }
    return QString();
}

QStringList DisplayManager::connectedDisplayIds() const
{
    QStringList ids;
    const auto screens = connectedScreens();
    for (const ScreenInfo &screen : screens)
        ids.append(screen.id);
    return ids;
}

QString DisplayManager::displayIdForScreen(const QString &screenName) const
{
    const auto screens = connectedScreens();
    for (const ScreenInfo &screen : screens) {
        if (screen.systemName == screenName)
            return screen.id;
    }
    return QString();
}

bool DisplayManager::isDisplayEnabled(const QString &displayId) const
{
    return m_enabledIds.contains(displayId);
}

bool DisplayManager::canDisableDisplay(const QString &displayId) const
{
    if (!m_enabledIds.contains(displayId))
        return false;
    int enabledConnected = 0;
    const QStringList connected = connectedDisplayIds();
    for (const QString &id : connected) {
        if (m_enabledIds.contains(id))
            ++enabledConnected;
    }
    return enabledConnected > 1;
}

QString DisplayManager::fallbackControlDisplay(const QString &excludeId) const
{
    const QString primary = primaryDisplayId();
    if (!primary.isEmpty() && primary != excludeId && m_enabledIds.contains(primary))
        return primary;
    const QStringList connected = connectedDisplayIds();
    for (const QString &id : m_enabledIds) {
        if (id != excludeId && connected.contains(id))
            return id;
    }
    for (const QString &id : connected) {
        if (id != excludeId)
            return id;
    }
    return QString();
}

bool DisplayManager::ensureValidSelection()
{
    bool changed = false;
    const QStringList connected = connectedDisplayIds();

    if (m_enabledIds.isEmpty()) {
        QString candidate = primaryDisplayId();
        if (candidate.isEmpty() && !connected.isEmpty())
            candidate = connected.first();
        if (!candidate.isEmpty()) {
            if (!m_enabledIds.contains(candidate))
                m_enabledIds.append(candidate);
            saveEnabledIds();
            changed = true;
        }
    }

    if (m_controlDisplayId.isEmpty() || !m_enabledIds.contains(m_controlDisplayId)
        || !connected.contains(m_controlDisplayId)) {
        const QString fallback = fallbackControlDisplay(QString());
        if (fallback != m_controlDisplayId) {
            m_controlDisplayId = fallback;
            saveControlDisplayId();
            changed = true;
        }
    }

    if (!m_controlDisplayId.isEmpty() && !m_enabledIds.contains(m_controlDisplayId)) {
        m_enabledIds.append(m_controlDisplayId);
        saveEnabledIds();
        changed = true;
    }
    return changed;
}

void DisplayManager::refreshDisplays()
{
    const QList<ScreenInfo> screens = connectedScreens();

    bool appended = false;
    QStringList connected;
    for (const ScreenInfo &screen : screens) {
        connected.append(screen.id);
        if (m_knownIds.contains(screen.id))
            continue;
        m_knownIds.append(screen.id);
        if (!m_enabledIds.contains(screen.id))
            m_enabledIds.append(screen.id);
        appended = true;
    }
    const QStringList knownBefore = m_knownIds;
    const bool enabledTrimmed = rememberRecent(connected);
    if (appended || m_knownIds != knownBefore)
        writeKey(KnownIdsKey, m_knownIds);
    if (appended || enabledTrimmed)
        saveEnabledIds();

    const bool repaired = ensureValidSelection();

    QVariantList records;
    for (const ScreenInfo &screen : screens) {
        records.append(recordFor(screen, screen.id == m_controlDisplayId, isDisplayEnabled(screen.id),
                                 canDisableDisplay(screen.id)));
    }
    m_displays = records;

    emit displaysChanged();
    if (repaired)
        emit controlDisplayIdChanged();
}

// Every monitor ever plugged in would stay in the store for good, and a display without a serial number gets a new
// id wherever it is placed. The known list is kept in the order last seen, and both lists keep the most recently
// seen displays; a connected display (and the control display) is never dropped.
bool DisplayManager::rememberRecent(const QStringList &connected)
{
    QStringList recent;
    for (const QString &id : m_knownIds) {
        if (!connected.contains(id))
            recent.append(id);
    }
    for (const QString &id : connected) {
        if (!recent.contains(id))
            recent.append(id);
    }
    while (recent.size() > MaxRememberedDisplays) {
        const auto oldest = std::find_if(recent.begin(), recent.end(),
                                         [&connected](const QString &id) { return !connected.contains(id); });
        if (oldest == recent.end())
            break;
        recent.erase(oldest);
    }
    m_knownIds = recent;

    if (m_enabledIds.size() <= MaxRememberedDisplays)
        return false;
    const auto keep = [&](const QString &id) { return connected.contains(id) || id == m_controlDisplayId; };
    // Ids no longer known go first, then the least recently seen; the order of those kept is left as it is,
    // since the fallback for the control display follows it.
    QStringList dropOrder;
    for (const QString &id : std::as_const(m_enabledIds)) {
        if (!m_knownIds.contains(id) && !keep(id) && !dropOrder.contains(id))
            dropOrder.append(id);
    }
    for (const QString &id : std::as_const(m_knownIds)) {
        if (m_enabledIds.contains(id) && !keep(id) && !dropOrder.contains(id))
            dropOrder.append(id);
    }
    for (const QString &id : std::as_const(dropOrder)) {
        if (m_enabledIds.size() <= MaxRememberedDisplays)
            break;
        m_enabledIds.removeAll(id);
    }
    return true;
}

QVariantMap DisplayManager::recordFor(const ScreenInfo &screen, bool isControl, bool enabled, bool canDisable)
{
    const qreal ratio = screen.devicePixelRatio;
    QVariantMap geometry;
    geometry.insert(QStringLiteral("x"), screen.geometry.x());
    geometry.insert(QStringLiteral("y"), screen.geometry.y());
    geometry.insert(QStringLiteral("width"), screen.geometry.width());
    geometry.insert(QStringLiteral("height"), screen.geometry.height());

    QVariantMap record;
    record.insert(QStringLiteral("id"), screen.id);
    record.insert(QStringLiteral("displayName"), screen.displayName);
    record.insert(QStringLiteral("isPrimary"), screen.isPrimary);
    record.insert(QStringLiteral("isControl"), isControl);
    record.insert(QStringLiteral("enabled"), enabled);
    record.insert(QStringLiteral("canDisable"), canDisable);
    record.insert(QStringLiteral("geometry"), geometry);
    record.insert(QStringLiteral("scaleFactor"), double(ratio));
    record.insert(QStringLiteral("resolution"),
                  QStringLiteral("%1 × %2")
                      .arg(qRound(screen.geometry.width() * ratio))
                      .arg(qRound(screen.geometry.height() * ratio)));
    record.insert(QStringLiteral("scalePercent"), QStringLiteral("%1%").arg(qRound(ratio * 100)));
    return record;
}

void DisplayManager::watchScreen(QScreen *screen)
{
    if (!screen)
        return;
    connect(screen, &QScreen::geometryChanged, this, &DisplayManager::refreshDisplays);
    connect(screen, &QScreen::availableGeometryChanged, this, &DisplayManager::refreshDisplays);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &DisplayManager::refreshDisplays);
}

void DisplayManager::setDisplayEnabled(const QString &displayId, bool enabled)
{
    if (enabled) {
        if (m_enabledIds.contains(displayId))
            return;
        m_enabledIds.append(displayId);
        bool controlSet = false;
        if (m_controlDisplayId.isEmpty()) {
            m_controlDisplayId = displayId;
            controlSet = true;
        }
        saveControlDisplayId();
        if (controlSet)
            emit controlDisplayIdChanged();
        saveEnabledIds();
        refreshDisplays();
        return;
    }

    if (!m_enabledIds.contains(displayId) || !canDisableDisplay(displayId))
        return;
    if (displayId == m_controlDisplayId) {
        m_controlDisplayId = fallbackControlDisplay(displayId);
        saveControlDisplayId();
        emit controlDisplayIdChanged();
    }
    m_enabledIds.removeAll(displayId);
    saveEnabledIds();
    refreshDisplays();
}

void DisplayManager::setControlDisplay(const QString &displayId)
{
    if (displayId.isEmpty() || !m_enabledIds.contains(displayId) || displayId == m_controlDisplayId
        || !connectedDisplayIds().contains(displayId))
        return;
    m_controlDisplayId = displayId;
    saveControlDisplayId();
    emit controlDisplayIdChanged();
    refreshDisplays();
}

void DisplayManager::resetDisplayDefaults()
{
    QStringList enabled;
    const QStringList connected = connectedDisplayIds();
    for (const QString &id : connected) {
        if (!id.isEmpty() && !enabled.contains(id))
            enabled.append(id);
    }
    m_enabledIds = enabled;
    const QString primary = primaryDisplayId();
    if (!primary.isEmpty() && m_enabledIds.contains(primary))
        m_controlDisplayId = primary;
    else
        m_controlDisplayId = m_enabledIds.isEmpty() ? QString() : m_enabledIds.first();
    saveEnabledIds();
    saveControlDisplayId();
    // Written back too: a reset of every setting removes the whole group, and the displays seen before must not
    // count as new at the next start.
    writeKey(KnownIdsKey, m_knownIds);
    emit controlDisplayIdChanged();
    refreshDisplays();
}

void DisplayManager::saveEnabledIds()
{
    writeKey(EnabledIdsKey, m_enabledIds);
}

void DisplayManager::saveControlDisplayId()
{
    writeKey(ControlDisplayIdKey, m_controlDisplayId);
}

void DisplayManager::writeKey(const QString &key, const QVariant &value)
{
    if (!m_settings)
        return;
    m_settings->settings()->setValue(key, value);
    m_settings->writeWhenIdle();
}
