#include "systemappearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <QSysInfo>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorSchemeKey = QStringLiteral("color-scheme");

// The portal wraps the value in one or two variants depending on its version.
QVariant unwrap(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

}

SystemAppearance::SystemAppearance(QObject *parent)
    : QObject(parent)
    , m_platformOs(resolvePlatformOs(qEnvironmentVariable("QUORVEL_UI_PLATFORM"), QSysInfo::kernelType()))
    , m_colorScheme(schemeFromPalette())
{
    if (qGuiApp) {
        qGuiApp->installEventFilter(this);
        connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] {
            ++m_fontsRevision;
            emit fontsRevisionChanged();
        });
    }
    queryPortal();
}

QString SystemAppearance::firstAvailableFamily(const QString &familyList)
{
    const QStringList wanted = familyList.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList known = QFontDatabase::families();
    for (const QString &entry : wanted) {
        const QString family = entry.trimmed();
        for (const QString &candidate : known) {
            if (candidate.compare(family, Qt::CaseInsensitive) == 0)
                return candidate;
        }
    }
    return wanted.isEmpty() ? QString() : wanted.constLast().trimmed();
}

QString SystemAppearance::resolvePlatformOs(const QString &override, const QString &kernelType)
{
    const QString wanted = override.trimmed().toLower();
    if (wanted == QLatin1String("windows"))
        return QStringLiteral("windows");
    if (wanted == QLatin1String("macos") || wanted == QLatin1String("osx"))
        return QStringLiteral("osx");
    if (wanted == QLatin1String("linux"))
        return QStringLiteral("linux");
    if (!wanted.isEmpty())
        qWarning().noquote() << "SystemAppearance: ignoring unknown QUORVEL_UI_PLATFORM value" << override;

    const QString kernel = kernelType.toLower();
    if (kernel == QLatin1String("winnt"))
        return QStringLiteral("windows");
    if (kernel == QLatin1String("darwin"))
        return QStringLiteral("osx");
    return kernel;
}

int SystemAppearance::schemeFromPortalValue(uint portalValue, int paletteScheme)
{
    switch (portalValue) {
    case 1: return DarkScheme;
    case 2: return LightScheme;
    default: return paletteScheme;
    }
}

int SystemAppearance::schemeFromPalette()
{
    if (!qGuiApp)
        return UnknownScheme;
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    return window.lightness() < 128 ? DarkScheme : LightScheme;
}

void SystemAppearance::setColorScheme(int scheme)
{
    const int bounded = (scheme == LightScheme || scheme == DarkScheme) ? scheme : UnknownScheme;
    if (bounded == m_colorScheme)
        return;
    m_colorScheme = bounded;
    emit colorSchemeChanged();
}

bool SystemAppearance::eventFilter(QObject *watched, QEvent *event)
{
    // Without a portal answer the palette is the only hint; follow it when the desktop changes it.
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange && !m_portalAnswered)
        setColorScheme(schemeFromPalette());
    return QObject::eventFilter(watched, event);
}

void SystemAppearance::queryPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;

    if (!bus.connect(kPortalService, kPortalPath, kPortalSettings, QStringLiteral("SettingChanged"), this,
                     SLOT(onPortalSettingChanged(QDBusMessage))))
        qWarning("SystemAppearance: cannot follow the desktop's colour scheme as it changes");

    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalSettings,
                                                       QStringLiteral("Read"));
    call << kAppearanceGroup << kColorSchemeKey;
    // Asynchronous and bounded: a missing or slow portal must never hold up start-up.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        QDBusPendingReply<QVariant> reply = *w;
        if (!reply.isError())
            applyPortalValue(reply.value());
        w->deleteLater();
    });
}

void SystemAppearance::applyPortalValue(const QVariant &value)
{
    bool ok = false;
    const uint portalValue = unwrap(value).toUInt(&ok);
    if (!ok)
        return;
    m_portalAnswered = portalValue != 0;
    setColorScheme(schemeFromPortalValue(portalValue, schemeFromPalette()));
}

void SystemAppearance::onPortalSettingChanged(const QDBusMessage &message)
{
    const QList<QVariant> args = message.arguments();
    if (args.size() == 3 && args[0].toString() == kAppearanceGroup && args[1].toString() == kColorSchemeKey)
        applyPortalValue(args[2]);
}
