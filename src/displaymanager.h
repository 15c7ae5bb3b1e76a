#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class QScreen;
class SettingsManager;

// The displays: which are connected, which carry overlay windows (enabled), every display ever seen (known) and the
// control display that hosts the control window, the floating toolbar and the heads-up window. Each display has an
// id that names the same physical display from run to run; the sets live in the settings store under "displays/".
class DisplayManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList displays READ displays NOTIFY displaysChanged FINAL)
    Q_PROPERTY(QString controlDisplayId READ controlDisplayId NOTIFY controlDisplayIdChanged FINAL)

public:
    // What the display model needs to know of one connected screen.
    struct ScreenInfo {
        QString id;
        QString displayName;
        QString systemName;
        bool isPrimary = false;
        QRect geometry; // logical pixels
        qreal devicePixelRatio = 1.0;
    };
    using ScreenSource = std::function<QList<ScreenInfo>()>;
    // How many displays the known and the enabled lists remember at most.
    static constexpr int MaxRememberedDisplays = 32;

    explicit DisplayManager(SettingsManager *settings, QObject *parent = nullptr);
    // Same, with the connected screens taken from the given source instead of the application (tests).
    DisplayManager(SettingsManager *settings, ScreenSource source, QObject *parent = nullptr);
    ~DisplayManager() override;

    QVariantList displays() const { return m_displays; }
    QString controlDisplayId() const { return m_controlDisplayId; }
    QStringList enabledDisplayIds() const { return m_enabledIds; }
    QStringList knownDisplayIds() const { return m_knownIds; }

    Q_INVOKABLE void setDisplayEnabled(const QString &displayId, bool enabled);
    Q_INVOKABLE void setControlDisplay(const QString &displayId);
    Q_INVOKABLE bool canDisableDisplay(const QString &displayId) const;
    Q_INVOKABLE bool isDisplayEnabled(const QString &displayId) const;
    Q_INVOKABLE void resetDisplayDefaults();
    Q_INVOKABLE QString displayIdForScreen(const QString &screenName) const;

    static QString displayIdFor(QScreen *screen);
    static QString displayNameFor(QScreen *screen);
    // The two rules over the screen's reported texts and position.
    static QString displayIdFrom(const QString &serialNumber, const QString &manufacturer, const QString &model,
                                 const QString &systemName, const QPoint &position);
    static QString displayNameFrom(const QString &manufacturer, const QString &model, const QString &systemName);
    static ScreenInfo screenInfoFor(QScreen *screen);

    QString primaryDisplayId() const;
    QStringList connectedDisplayIds() const;
    QString fallbackControlDisplay(const QString &excludeId) const;
    bool ensureValidSelection();
    void refreshDisplays();
    void watchScreen(QScreen *screen);
    void saveEnabledIds();
    void saveControlDisplayId();

signals:
    void displaysChanged();
    void controlDisplayIdChanged();

private:
    QList<ScreenInfo> connectedScreens() const;
    void writeKey(const QString &key, const QVariant &value);
    bool rememberRecent(const QStringList &connected);
    static QVariantMap recordFor(const ScreenInfo &screen, bool isControl, bool enabled, bool canDisable);

    QPointer<SettingsManager> m_settings;
    ScreenSource m_source;
    QVariantList m_displays;
    QStringList m_enabledIds;
    QStringList m_knownIds;
    QString m_controlDisplayId;
};
