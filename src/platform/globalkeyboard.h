#pragma once

#include <QObject>

#include <memory>

// The system-wide keyboard as the hotkey service sees it: combinations registered as global hotkeys, and a hook
// that observes every key press and release without taking it away from the focused program.
//
// Keys are Windows virtual-key codes and modifiers are the RegisterHotKey flags (Alt 0x1, Ctrl 0x2, Shift 0x4,
// Win 0x8), so the hotkey logic is the same on every platform; each backend translates to its own key names.
class GlobalKeyboard : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~GlobalKeyboard() override = default;

    // False when the platform offers no global keyboard at all (offscreen, Wayland): every registration is then
    // refused and no hook can be installed.
    virtual bool isAvailable() const = 0;

    // Registers `key` with `modifiers` under `id`, replacing what `id` held before. False when the combination
    // cannot be had: held by another program or by another id of ours, or a key the keyboard cannot produce.
    virtual bool registerHotkey(int id, unsigned modifiers, unsigned key) = 0;
    virtual void unregisterHotkey(int id) = 0;

    virtual bool installHook() = 0;
    virtual void removeHook() = 0;
    virtual bool isHookInstalled() const = 0;

    // Whether the key is held down at the moment of the key event being delivered.
    virtual bool isKeyDown(int virtualKey) const = 0;

signals:
    // A registered combination was pressed; held keys do not repeat it.
    void hotkeyPressed(int id);
    // One key event seen by the hook; an auto-repeated press is not a new press and is not delivered.
    void keyEvent(int virtualKey, bool keyDown);
};

// The backend for the platform the application runs on ("xcb" gets the X11 one, everything else the null one).
// Needs a QGuiApplication.
std::unique_ptr<GlobalKeyboard> createGlobalKeyboard();

// A keyboard without any global service: every registration refused, no hook.
class NullGlobalKeyboard : public GlobalKeyboard
{
    Q_OBJECT

public:
    using GlobalKeyboard::GlobalKeyboard;

    bool isAvailable() const override { return false; }
    bool registerHotkey(int, unsigned, unsigned) override { return false; }
    void unregisterHotkey(int) override { }
    bool installHook() override { return false; }
    void removeHook() override { }
    bool isHookInstalled() const override { return false; }
    bool isKeyDown(int) const override { return false; }
};
