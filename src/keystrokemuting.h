#pragma once

#include <QObject>
#include <QString>

#include <memory>

class PasswordFocusSource;
class SettingsManager;

// Keeps the keystroke display silent while a password field has the keyboard focus and the user asked for that
// ("Mute in password fields"): every keystroke report passes through here on its way to the controller. The
// focus is followed only while both the keystroke display and the muting are on, because following it makes
// every accessible application report its key presses. Where the focus cannot be followed, keys are shown as
// before and the log says so once.
class KeystrokeMuting : public QObject
{
    Q_OBJECT

public:
    KeystrokeMuting(SettingsManager *settings, std::unique_ptr<PasswordFocusSource> source, QObject *parent = nullptr);
    ~KeystrokeMuting() override;

    bool muted() const;
    bool followingFocus() const;
    PasswordFocusSource *source() const { return m_source.get(); }

public slots:
    // Passes the combo on as keystrokeAccepted, unless it is muted.
    void filterKeystroke(const QString &combo);

signals:
    void keystrokeAccepted(const QString &combo);

private:
    void updateFollowing();
    void onPasswordFocusedChanged(bool focused);
    void onUnavailable(const QString &reason);

    SettingsManager *m_settings;
    std::unique_ptr<PasswordFocusSource> m_source;
    bool m_reportedUnavailable = false;
};
