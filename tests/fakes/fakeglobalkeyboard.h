#pragma once

#include "platform/globalkeyboard.h"

#include <QHash>
#include <QPair>
#include <QSet>

// A global keyboard in memory. Like the system, it refuses a combination held by another id or by "another
// program" (blockCombination), and it can refuse keys the keyboard does not have (removeKey).
class FakeGlobalKeyboard : public GlobalKeyboard
{
    Q_OBJECT

public:
    using Combination = QPair<unsigned, unsigned>; // modifiers without MOD_NOREPEAT, key

    explicit FakeGlobalKeyboard(QObject *parent = nullptr);

    bool isAvailable() const override { return true; }
    bool registerHotkey(int id, unsigned modifiers, unsigned key) override;
    void unregisterHotkey(int id) override;
    bool installHook() override;
    void removeHook() override { m_hookInstalled = false; }
    bool isHookInstalled() const override { return m_hookInstalled; }
    bool isKeyDown(int virtualKey) const override { return m_down.contains(virtualKey); }

    void blockCombination(unsigned modifiers, unsigned key) { m_blocked.insert({ modifiers, key }); }
    void removeKey(unsigned key) { m_missingKeys.insert(key); }
    void setHookAvailable(bool available) { m_hookAvailable = available; }

    // Presses and releases keys as the hook would see them; a press of a registered combination also fires its
    // hotkey after the hook, as the system does.
    void press(int virtualKey);
    void release(int virtualKey);
    // Presses the modifiers, taps the key and lets everything go again.
    void chord(const QList<int> &modifiers, int key);

    QHash<int, Combination> registered() const { return m_registered; }
    unsigned lastFlags(int id) const { return m_flags.value(id); }
    int registerCalls() const { return m_registerCalls; }

private:
    unsigned heldModifiers() const;

    QHash<int, Combination> m_registered;
    QHash<int, unsigned> m_flags;
    QSet<Combination> m_blocked;
    QSet<unsigned> m_missingKeys;
    QSet<int> m_down;
    bool m_hookInstalled = false;
    bool m_hookAvailable = true;
    int m_registerCalls = 0;
};
