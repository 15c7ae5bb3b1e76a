#include "fakeglobalkeyboard.h"

#include "platform/windows/windowshotkey.h"

using namespace WinKeys;

FakeGlobalKeyboard::FakeGlobalKeyboard(QObject *parent)
    : GlobalKeyboard(parent)
{
}

bool FakeGlobalKeyboard::registerHotkey(int id, unsigned modifiers, unsigned key)
{
    ++m_registerCalls;
    m_registered.remove(id);
    const Combination combination { modifiers & ~ModNoRepeat, key };
    if (m_blocked.contains(combination) || m_missingKeys.contains(key))
        return false;
    for (auto it = m_registered.constBegin(); it != m_registered.constEnd(); ++it) {
        if (it.value() == combination)
            return false;
    }
    m_registered.insert(id, combination);
    m_flags.insert(id, modifiers);
    return true;
}

void FakeGlobalKeyboard::unregisterHotkey(int id)
{
    m_registered.remove(id);
}

bool FakeGlobalKeyboard::installHook()
{
    m_hookInstalled = m_hookAvailable;
    return m_hookInstalled;
}

unsigned FakeGlobalKeyboard::heldModifiers() const
{
    unsigned modifiers = 0;
    if (m_down.contains(LeftControl) || m_down.contains(RightControl) || m_down.contains(Control))
        modifiers |= ModControl;
    if (m_down.contains(LeftMenu) || m_down.contains(RightMenu) || m_down.contains(Menu))
        modifiers |= ModAlt;
    if (m_down.contains(LeftShift) || m_down.contains(RightShift) || m_down.contains(Shift))
        modifiers |= ModShift;
    if (m_down.contains(LeftWin) || m_down.contains(RightWin))
        modifiers |= ModWin;
    return modifiers;
}

void FakeGlobalKeyboard::press(int virtualKey)
{
    const unsigned modifiers = heldModifiers();
    m_down.insert(virtualKey);
    if (m_hookInstalled)
        emit keyEvent(virtualKey, true);
    const Combination combination { modifiers, unsigned(virtualKey) };
    for (auto it = m_registered.constBegin(); it != m_registered.constEnd(); ++it) {
        if (it.value() == combination) {
            emit hotkeyPressed(it.key());
            break;
        }
    }
}

void FakeGlobalKeyboard::release(int virtualKey)
{
    m_down.remove(virtualKey);
    if (m_hookInstalled)
        emit keyEvent(virtualKey, false);
}

void FakeGlobalKeyboard::chord(const QList<int> &modifiers, int key)
{
    for (int modifier : modifiers)
        press(modifier);
    press(key);
    release(key);
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
        release(*it);
}
