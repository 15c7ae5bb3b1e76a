#pragma once

#include "platform/atspi/atspifocustracker.h"
#include "platform/passwordfocus.h"

#include <QDBusConnection>
#include <QHash>
#include <QSet>
#include <QTimer>

class QDBusMessage;

// Follows the keyboard focus through the desktop's accessibility bus (AT-SPI over D-Bus): registers for the focus
// and window-activation events, asks each newly focused object (and the focused object of each activated window)
// for its role and reports whether it is a password field. An application that leaves the bus takes its focus
// with it. Covers the applications that expose accessibility (GTK always, Qt when accessibility is on, browsers
// when asked to); a terminal's password prompt is invisible to it.
class AtspiPasswordFocus : public PasswordFocusSource
{
    Q_OBJECT

public:
    explicit AtspiPasswordFocus(QObject *parent = nullptr);
    ~AtspiPasswordFocus() override;

    void start() override;
    void stop() override;
    bool isRunning() const override { return m_running; }
    bool passwordFocused() const override { return m_passwordFocused; }

    // How long a password field's loss of the focus must hold before keys are shown again: re-activating a
    // window briefly focuses its last field, and toolkits repeat their focus events.
    static constexpr int UnmuteSettleMs = 40;
    // An activated window whose focused object is not found yet is asked again, this many times in all, after
    // 1, 2, ... times this delay.
    static constexpr int FocusSearchAttempts = 4;
    static constexpr int FocusSearchRetryMs = 60;

private slots:
    void onStateChanged(const QDBusMessage &message);
    void onWindowActivated(const QDBusMessage &message);
    void onWindowDeactivated(const QDBusMessage &message);
    void onNameOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);
    void onBusDisconnected();

private:
    void connectToAddress(const QString &address);
    void registerEvents();
    void fail(const QString &reason);
    void closeBus();
    void searchFocusOfWindow(const QString &app, const QString &window, quint64 stamp, int attempt);
    void queryRole(const QString &app, const QString &path, quint64 token);
    void learnSenderProcess(const QString &app);
    void decisionMayHaveChanged();
    void setPasswordFocused(bool focused);

    AtspiFocusTracker m_tracker;
    QTimer m_unmuteSettle;
    QTimer m_reconnect;
    QString m_busName; // our connection's name in Qt, empty while not connected
    int m_generation = 0; // bumped on every start and stop, so replies of an earlier run are dropped
    int m_connections = 0;
    bool m_running = false;
    bool m_passwordFocused = false;
    QHash<QString, qint64> m_senderPids;
    QSet<QString> m_ownSenders;
};
