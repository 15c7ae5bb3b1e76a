#include "keystrokemuting.h"

#include "platform/passwordfocus.h"
#include "settingsmanager.h"

#include <QDebug>

KeystrokeMuting::KeystrokeMuting(SettingsManager *settings, std::unique_ptr<PasswordFocusSource> source,
                                 QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_source(std::move(source))
{
    connect(m_source.get(), &PasswordFocusSource::passwordFocusedChanged, this,
            &KeystrokeMuting::onPasswordFocusedChanged);
    connect(m_source.get(), &PasswordFocusSource::unavailable, this, &KeystrokeMuting::onUnavailable);
    connect(m_settings, &SettingsManager::keystrokesEnabledChanged, this, &KeystrokeMuting::updateFollowing);
    connect(m_settings, &SettingsManager::muteKeystrokesInPasswordFieldsChanged, this,
            &KeystrokeMuting::updateFollowing);
    updateFollowing();
}

KeystrokeMuting::~KeystrokeMuting()
{
    m_source->stop();
}

bool KeystrokeMuting::muted() const
{
    return m_settings->muteKeystrokesInPasswordFields() && m_source->isRunning() && m_source->passwordFocused();
}

bool KeystrokeMuting::followingFocus() const
{
    return m_source->isRunning();
}

void KeystrokeMuting::filterKeystroke(const QString &combo)
{
    if (muted())
        return;
    emit keystrokeAccepted(combo);
}

void KeystrokeMuting::updateFollowing()
{
    if (m_settings->keystrokesEnabled() && m_settings->muteKeystrokesInPasswordFields())
        m_source->start();
    else
        m_source->stop();
}

void KeystrokeMuting::onPasswordFocusedChanged(bool focused)
{
    // The log tells when the display went quiet and why.
    if (focused)
        qDebug("KeystrokeMuting: a password field has the focus; keystrokes are not shown");
    else
        qDebug("KeystrokeMuting: the password field lost the focus; keystrokes are shown again");
}

void KeystrokeMuting::onUnavailable(const QString &reason)
{
    if (m_reportedUnavailable)
        return;
    m_reportedUnavailable = true;
    // A desktop without an accessibility bus is common and not a fault of ours: say so once, as information.
    qInfo().noquote() << "KeystrokeMuting: cannot follow the keyboard focus (" + reason
            + "); keystrokes are shown in password fields too";
}
