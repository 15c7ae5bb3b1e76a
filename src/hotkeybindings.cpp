// Hotkey bindings of the settings store: one key sequence text per action under "hotkeys/".
#include "settingsmanager.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

struct HotkeyDefault {
    const char *action;
    const char *sequence;
};

constexpr HotkeyDefault kHotkeyDefaults[] = {
    { "toggleOverlay", "F5" },
    { "openSettings", "F6" },
    { "cursor", "Alt+1" },
    { "spotlight", "Alt+2" },
    { "pen", "Alt+3" },
    { "arrow", "Alt+4" },
    { "rectangle", "Alt+5" },
    { "circle", "Alt+6" },
    { "highlighter", "Alt+7" },
    { "exitToCursor", "Esc" },
    { "undo", "Ctrl+Z" },
    { "redo", "Ctrl+Shift+Z" },
    { "clear", "Ctrl+Shift+K" },
    { "captureRegion", "Ctrl+Shift+A" },
    { "captureFullScreen", "Ctrl+Shift+S" },
    { "quit", "Ctrl+Shift+Q" },
};

// "Ctrl+Alt+Shift+Win+" and the longest key name a keyboard reports stay well inside this; a longer text is no
// combination anyone typed, and parsing it on every start costs seconds.
constexpr int MaxHotkeyTextLength = 64;

QString hotkeyKey(const QString &action)
{
    return QStringLiteral("hotkeys/") + action;
}

}

QStringList SettingsManager::hotkeyActions()
{
    QStringList actions;
    for (const auto &entry : kHotkeyDefaults)
        actions << QLatin1String(entry.action);
    return actions;
}

QVariantMap SettingsManager::defaultHotkeys()
{
    QVariantMap map;
    for (const auto &entry : kHotkeyDefaults)
        map.insert(QLatin1String(entry.action), QString::fromLatin1(entry.sequence));
    return map;
}

bool SettingsManager::isKnownHotkeyAction(const QString &action)
{
    for (const auto &entry : kHotkeyDefaults) {
        if (action == QLatin1String(entry.action))
            return true;
    }
    return false;
}

QString SettingsManager::normalizeHotkeySequence(const QString &sequence)
{
    static const QRegularExpression separators(QStringLiteral("[+\\s]+"));
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool win = false;
    QString key;
    const QStringList parts = sequence.split(separators, Qt::SkipEmptyParts);
    for (const QString &raw : parts) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        const QString lower = part.toLower();
        if (lower == QLatin1String("ctrl") || lower == QLatin1String("control"))
            ctrl = true;
        else if (lower == QLatin1String("shift"))
            shift = true;
        else if (lower == QLatin1String("alt") || lower == QLatin1String("option"))
            alt = true;
        else if (lower == QLatin1String("win") || lower == QLatin1String("meta") || lower == QLatin1String("super"))
            win = true;
        else if (lower == QLatin1String("esc") || lower == QLatin1String("escape"))
            key = QStringLiteral("Esc");
        else if (part.size() == 1)
            key = part.toUpper();
        else if (lower.startsWith(QLatin1Char('f')))
            key = part.toUpper();
        else
            key = part;
    }
    QStringList out;
    if (ctrl)
        out << QStringLiteral("Ctrl");
    if (alt)
        out << QStringLiteral("Alt");
    if (shift)
        out << QStringLiteral("Shift");
    if (win)
        out << QStringLiteral("Win");
    if (!key.isEmpty())
        out << key;
    return out.join(QLatin1Char('+'));
}

QString SettingsManager::hotkeyForAction(const QString &action) const
{
    const auto it = m_hotkeys.constFind(action);
    if (it != m_hotkeys.constEnd())
        return it->toString();
    return defaultHotkeys().value(action).toString();
}

QVariantMap SettingsManager::hotkeyMap() const
{
    QVariantMap map = defaultHotkeys();
    for (auto it = m_hotkeys.constBegin(); it != m_hotkeys.constEnd(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

void SettingsManager::setHotkeyForAction(const QString &action, const QString &sequence)
{
    if (!isKnownHotkeyAction(action))
        return;
    const QString normalized = normalizeHotkeySequence(sequence);
    if (normalized.isEmpty())
        return;
    if (m_hotkeys.value(action).toString() == normalized && m_hotkeys.contains(action))
        return;
    m_hotkeys.insert(action, normalized);
    storeValue(hotkeyKey(action), normalized);
    ++m_hotkeysRevision;
    emit hotkeysChanged();
}

void SettingsManager::resetHotkeys()
{
    for (const auto &entry : kHotkeyDefaults)
        m_settings.remove(hotkeyKey(QLatin1String(entry.action)));
    writeWhenIdle();
    m_hotkeys = defaultHotkeys();
    ++m_hotkeysRevision;
    emit hotkeysChanged();
}

void SettingsManager::loadHotkeys()
{
    m_hotkeys = defaultHotkeys();
    for (auto it = m_hotkeys.begin(); it != m_hotkeys.end(); ++it) {
        const QString stored = m_settings.value(hotkeyKey(it.key()), it.value()).toString();
        if (stored.size() > MaxHotkeyTextLength) {
            qWarning().noquote() << QStringLiteral("SettingsManager: ignored the stored hotkey of %1 (%2 characters, "
                                                   "longer than any key combination); using %3")
                                        .arg(it.key())
                                        .arg(stored.size())
                                        .arg(it.value().toString());
            continue;
        }
        it.value() = stored;
    }
}
