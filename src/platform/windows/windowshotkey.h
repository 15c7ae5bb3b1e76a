#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <memory>

class GlobalKeyboard;

// Windows virtual-key codes and RegisterHotKey flags: the key language of the hotkey service on every platform.
namespace WinKeys {
constexpr unsigned ModAlt = 0x0001;
constexpr unsigned ModControl = 0x0002;
constexpr unsigned ModShift = 0x0004;
constexpr unsigned ModWin = 0x0008;
constexpr unsigned ModNoRepeat = 0x4000;

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18; // Alt
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int LeftWin = 91;
constexpr int RightWin = 92;
constexpr int F1 = 112;
constexpr int F24 = 135;
constexpr int LeftShift = 160;
constexpr int RightShift = 161;
constexpr int LeftControl = 162;
constexpr int RightControl = 163;
constexpr int LeftMenu = 164;
constexpr int RightMenu = 165;
}

bool parseHotkeySequence(const QString &sequence, unsigned &modifiers, unsigned &key);
bool needsGlobalRegistration(unsigned modifiers, unsigned key);
QString keyDisplayName(int key);
bool isFunctionKey(int key);
bool isNavigationKey(int key);
bool isModifierKey(int key);
bool isAlphaNumericKey(int key);
// Keys that put text into a field: letters, digits, Space, punctuation, the numeric keypad, Enter, Backspace and
// Delete. Function, navigation and modifier keys are not.
bool isTypingKey(int key);

// Makes the hotkey bindings work while other programs have the focus and feeds the keystroke display.
// Bindings with a modifier or a function key are registered as global hotkeys; the others ("Esc") are matched by
// the keyboard hook while overlay shortcuts are active. The hook also turns key presses into combo texts.
class WindowsHotkey : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int hotkeyConflictRevision READ hotkeyConflictRevision NOTIFY hotkeyConflictsChanged FINAL)
    Q_PROPERTY(
        bool hotkeysSuspended READ hotkeysSuspended WRITE setHotkeysSuspended NOTIFY hotkeysSuspendedChanged FINAL)

public:
    // Uses the global keyboard of the platform the application runs on.
    explicit WindowsHotkey(QObject *parent = nullptr);
    // Uses the given keyboard (tests); takes ownership.
    explicit WindowsHotkey(std::unique_ptr<GlobalKeyboard> keyboard, QObject *parent = nullptr);
    ~WindowsHotkey() override;

    int hotkeyConflictRevision() const { return m_hotkeyConflictRevision; }
    Q_INVOKABLE bool hotkeyHasConflict(const QString &action) const;

    // While a hotkey is being captured in the settings, every global registration is released (so the
    // combination reaches the capture field) and hook hotkeys do not fire; resuming registers the bindings again.
    bool hotkeysSuspended() const { return m_hotkeysSuspended; }
    Q_INVOKABLE void setHotkeysSuspended(bool suspended);

    bool start();
    void setKeystrokeFilter(bool keystrokesEnabled, bool showModifierKeys, bool showFunctionKeys,
                            bool showNavigationKeys, bool showAlphaNumericKeys);
    void setOverlayShortcutsActive(bool active);
    void setHotkeys(const QVariantMap &bindings);

    bool registerAction(const QString &action, int id, const QString &sequence);
    bool registerHotkey(int id, unsigned modifiers, unsigned key);
    void unregisterAll();
    void dispatchAction(const QString &action, const QString &combo);
    bool matchesHookHotkey(const QString &action, int key, bool ctrl, bool alt, bool shift, bool win) const;
    void onKeyEvent(int key, bool keyDown);
    // A registered hotkey was pressed; true when the id is one of ours (the event is then consumed).
    bool onHotkeyPressed(int id);
    bool installKeyboardHook();
    void removeKeyboardHook();

    QVariantMap bindings() const { return m_bindings; }
    bool overlayShortcutsActive() const { return m_overlayShortcutsActive; }
    bool isKeyboardHookInstalled() const;
    GlobalKeyboard *keyboard() const { return m_keyboard.get(); }

    // The hotkey id of each action, in the order the actions are registered.
    static const QList<QPair<QString, int>> &hotkeyIds();

signals:
    void toggleOverlayRequested();
    void settingsRequested();
    void toolRequested(const QString &tool);
    void undoRequested();
    void redoRequested();
    void clearRequested();
    void captureFullScreenRequested();
    void captureRegionRequested();
    void quitRequested();
    void keystrokeRequested(const QString &combo);
    // A typing key was pressed with no Ctrl, Alt or Win held (Shift only makes capitals), whatever the keystroke
    // flags and the hotkeys say.
    void typingKeyPressed();
    void hotkeyConflictsChanged();
    void hotkeysSuspendedChanged();

private:
    // A binding as parsed once per application, so a key event does not parse every binding again.
    struct ParsedBinding {
        QString action;
        QString sequence;
        unsigned modifiers = 0;
        unsigned key = 0;
    };

    static bool sameCombination(const ParsedBinding &binding, int key, bool ctrl, bool alt, bool shift, bool win);
    bool isRegisteredCombination(int key, bool ctrl, bool alt, bool shift, bool win) const;

    std::unique_ptr<GlobalKeyboard> m_keyboard;
    QVariantMap m_bindings;
    QList<ParsedBinding> m_parsedBindings; // the readable bindings, in ascending order of the action name
    QSet<int> m_registeredIds;
    QHash<int, QString> m_idToAction;
    QHash<QString, bool> m_conflicts;
    int m_hotkeyConflictRevision = 0;
    bool m_keystrokesEnabled = true;
    bool m_showModifierKeys = true;
    bool m_showFunctionKeys = true;
    bool m_showNavigationKeys = true;
    bool m_showAlphaNumericKeys = false;
    bool m_overlayShortcutsActive = true;
    bool m_hotkeysSuspended = false;
};
