// Global hotkeys and the keyboard hook: the bindings, their registration and conflicts, hook hotkeys and the
// keystroke combo texts, over the platform's global keyboard.
#include "platform/windows/windowshotkey.h"

#include "platform/globalkeyboard.h"
#include "settingsmanager.h"

#include <QDebug>
#include <QRegularExpression>

using namespace WinKeys;

bool parseHotkeySequence(const QString &sequence, unsigned &modifiers, unsigned &key)
{
    static const QRegularExpression separators(QStringLiteral("[+\\s]+"));
    modifiers = 0;
    key = 0;
    const QStringList parts = sequence.split(separators, Qt::SkipEmptyParts);
    for (const QString &raw : parts) {
        const QString part = raw.trimmed().toLower();
        if (part == QLatin1String("ctrl") || part == QLatin1String("control")) {
            modifiers |= ModControl;
        } else if (part == QLatin1String("shift")) {
            modifiers |= ModShift;
        } else if (part == QLatin1String("alt") || part == QLatin1String("option")) {
            modifiers |= ModAlt;
        } else if (part == QLatin1String("win") || part == QLatin1String("meta") || part == QLatin1String("super")) {
            modifiers |= ModWin;
        } else if (part == QLatin1String("esc") || part == QLatin1String("escape")) {
            key = Escape;
        } else if (part.size() == 1) {
            const QChar c = part.at(0);
            // Only ASCII letters and digits have virtual-key codes equal to their upper-case character.
            if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
                key = c.toUpper().unicode();
        } else if (part.startsWith(QLatin1Char('f'))) {
            bool ok = false;
            const QStringView digits = QStringView(part).mid(1);
            const bool allDigits = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
            const int number = allDigits ? digits.toInt(&ok) : 0;
            if (ok && number >= 1 && number <= 24)
                key = F1 - 1 + number;
        }
    }
    return key != 0;
}

bool isFunctionKey(int key)
{
    return key >= F1 && key <= F24;
}

bool isNavigationKey(int key)
{
    switch (key) {
    case Backspace:
    case Tab:
    case Enter:
    case Escape:
    case PageUp:
    case PageDown:
    case End:
    case Home:
    case Left:
    case Up:
    case Right:
    case Down:
    case Insert:
    case Delete: return true;
    default: return false;
    }
}

bool isModifierKey(int key)
{
    switch (key) {
    case Shift:
    case Control:
    case Menu:
    case LeftWin:
    case RightWin:
    case LeftShift:
    case RightShift:
    case LeftControl:
    case RightControl:
    case LeftMenu:
    case RightMenu: return true;
    default: return false;
    }
}

bool isAlphaNumericKey(int key)
{
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
}

bool isTypingKey(int key)
{
    // 96 to 111: the numeric keypad; 186 to 192, 219 to 223 and 226: the punctuation keys of the main block.
    return isAlphaNumericKey(key) || key == Space || key == Enter || key == Backspace || key == Delete
        || (key >= 96 && key <= 111) || (key >= 186 && key <= 192) || (key >= 219 && key <= 223) || key == 226;
}

bool needsGlobalRegistration(unsigned modifiers, unsigned key)
{
    return (modifiers & (ModAlt | ModControl | ModShift | ModWin)) != 0 || isFunctionKey(int(key));
}

QString keyDisplayName(int key)
{
    if (isFunctionKey(key))
        return QStringLiteral("F%1").arg(key - 111);
    if (isAlphaNumericKey(key))
        return QString(QChar(key));
    switch (key) {
    case Backspace: return QStringLiteral("Backspace");
    case Tab: return QStringLiteral("Tab");
    case Enter: return QStringLiteral("Enter");
    case Shift:
    case LeftShift:
    case RightShift: return QStringLiteral("Shift");
    case Control:
    case LeftControl:
    case RightControl: return QStringLiteral("Ctrl");
    case Menu:
    case LeftMenu:
    case RightMenu: return QStringLiteral("Alt");
    case Escape: return QStringLiteral("Esc");
    case Space: return QStringLiteral("Space");
    case PageUp: return QStringLiteral("PageUp");
    case PageDown: return QStringLiteral("PageDown");
    case End: return QStringLiteral("End");
    case Home: return QStringLiteral("Home");
    case Left: return QStringLiteral("Left");
    case Up: return QStringLiteral("Up");
    case Right: return QStringLiteral("Right");
    case Down: return QStringLiteral("Down");
    case Insert: return QStringLiteral("Insert");
    case Delete: return QStringLiteral("Delete");
    case LeftWin:
    case RightWin: return QStringLiteral("Win");
    default: return QString();
    }
}

const QList<QPair<QString, int>> &WindowsHotkey::hotkeyIds()
{
    static const QList<QPair<QString, int>> ids = {
        { QStringLiteral("toggleOverlay"), 1001 },
        { QStringLiteral("openSettings"), 1002 },
        { QStringLiteral("cursor"), 1003 },
        { QStringLiteral("spotlight"), 1004 },
        { QStringLiteral("pen"), 1005 },
        { QStringLiteral("arrow"), 1006 },
        { QStringLiteral("rectangle"), 1007 },
        { QStringLiteral("circle"), 1008 },
        { QStringLiteral("highlighter"), 1009 },
        { QStringLiteral("exitToCursor"), 1010 },
        { QStringLiteral("undo"), 1011 },
        { QStringLiteral("redo"), 1012 },
        { QStringLiteral("clear"), 1013 },
        { QStringLiteral("captureRegion"), 1014 },
        { QStringLiteral("captureFullScreen"), 1015 },
        { QStringLiteral("quit"), 1016 },
    };
    return ids;
}

WindowsHotkey::WindowsHotkey(QObject *parent)
    : WindowsHotkey(createGlobalKeyboard(), parent)
{
}

WindowsHotkey::WindowsHotkey(std::unique_ptr<GlobalKeyboard> keyboard, QObject *parent)
    : QObject(parent)
    , m_keyboard(keyboard ? std::move(keyboard) : std::make_unique<NullGlobalKeyboard>())
{
    connect(m_keyboard.get(), &GlobalKeyboard::hotkeyPressed, this, &WindowsHotkey::onHotkeyPressed);
    connect(m_keyboard.get(), &GlobalKeyboard::keyEvent, this, &WindowsHotkey::onKeyEvent);
}

WindowsHotkey::~WindowsHotkey()
{
    removeKeyboardHook();
    unregisterAll();
}

bool WindowsHotkey::hotkeyHasConflict(const QString &action) const
{
    return m_conflicts.value(action, false);
}

void WindowsHotkey::setHotkeysSuspended(bool suspended)
{
    if (m_hotkeysSuspended == suspended)
        return;
    m_hotkeysSuspended = suspended;
    if (suspended)
        unregisterAll();
    else
        setHotkeys(m_bindings);
    emit hotkeysSuspendedChanged();
}

bool WindowsHotkey::start()
{
    if (m_bindings.isEmpty())
        m_bindings = SettingsManager::defaultHotkeys();
    setHotkeys(m_bindings);
    const bool hooked = installKeyboardHook();
    if (!hooked)
        qWarning("WindowsHotkey: keyboard hook unavailable; keystroke display and hook hotkeys are off");
    return hooked;
}

void WindowsHotkey::setKeystrokeFilter(bool keystrokesEnabled, bool showModifierKeys, bool showFunctionKeys,
                                       bool showNavigationKeys, bool showAlphaNumericKeys)
{
    m_keystrokesEnabled = keystrokesEnabled;
    m_showModifierKeys = showModifierKeys;
    m_showFunctionKeys = showFunctionKeys;
    m_showNavigationKeys = showNavigationKeys;
    m_showAlphaNumericKeys = showAlphaNumericKeys;
}

void WindowsHotkey::setOverlayShortcutsActive(bool active)
{
    m_overlayShortcutsActive = active;
}

void WindowsHotkey::setHotkeys(const QVariantMap &bindings)
{
    m_bindings = bindings;
    m_parsedBindings.clear();
    for (auto it = m_bindings.constBegin(); it != m_bindings.constEnd(); ++it) {
        ParsedBinding parsed { it.key(), it.value().toString() };
        if (parseHotkeySequence(parsed.sequence, parsed.modifiers, parsed.key))
            m_parsedBindings << parsed;
    }
    // Registration waits for the end of a hotkey capture, so the captured combination is not taken away.
    if (m_hotkeysSuspended)
        return;
    unregisterAll();
    m_idToAction.clear();
    m_conflicts.clear();
    int conflicts = 0;
    for (const auto &[action, id] : hotkeyIds()) {
        registerAction(action, id, m_bindings.value(action).toString());
        if (m_conflicts.value(action, false))
            ++conflicts;
    }
    qDebug("WindowsHotkey: %d hotkeys registered, %d conflicts", int(m_registeredIds.size()), conflicts);
    ++m_hotkeyConflictRevision;
    emit hotkeyConflictsChanged();
}

bool WindowsHotkey::registerAction(const QString &action, int id, const QString &sequence)
{
    unsigned modifiers = 0;
    unsigned key = 0;
    if (!parseHotkeySequence(sequence, modifiers, key)) {
        // Most likely a hand-edited settings file: say so, or the action just stops answering.
        qWarning().noquote() << "WindowsHotkey: cannot read the hotkey" << ('"' + sequence + '"') << "of" << action
                             << "(no letter, digit, F1 to F24 or Esc); the action has no hotkey";
        return false;
    }
    if (!needsGlobalRegistration(modifiers, key)) {
        m_conflicts.insert(action, false);
        return true;
    }
    const bool ok = registerHotkey(id, modifiers, key);
    // Without any global keyboard (Wayland, offscreen) nothing is held by anyone else: no conflict to mark.
    const bool available = m_keyboard->isAvailable();
    m_conflicts.insert(action, !ok && available);
    if (ok)
        m_idToAction.insert(id, action);
    else if (available)
        qWarning().noquote() << "WindowsHotkey: could not register" << sequence << "for" << action
                             << "(held by another program or another action, or not on the keyboard)";
    return ok;
}

bool WindowsHotkey::registerHotkey(int id, unsigned modifiers, unsigned key)
{
    m_keyboard->unregisterHotkey(id);
    m_registeredIds.remove(id);
    const bool ok = m_keyboard->registerHotkey(id, modifiers | ModNoRepeat, key);
    if (ok)
        m_registeredIds.insert(id);
    return ok;
}

void WindowsHotkey::unregisterAll()
{
    for (int id : std::as_const(m_registeredIds))
        m_keyboard->unregisterHotkey(id);
    m_registeredIds.clear();
}

bool WindowsHotkey::onHotkeyPressed(int id)
{
    // Hotkeys registered with the system work whatever the overlay-shortcut gate says.
    const QString action = m_registeredIds.contains(id) ? m_idToAction.value(id) : QString();
    if (action.isEmpty())
        return false;
    dispatchAction(action, m_bindings.value(action).toString());
    return true;
}

void WindowsHotkey::dispatchAction(const QString &action, const QString &combo)
{
    if (m_keystrokesEnabled)
        emit keystrokeRequested(combo);

    if (action == QLatin1String("toggleOverlay"))
        emit toggleOverlayRequested();
    else if (action == QLatin1String("openSettings"))
        emit settingsRequested();
    else if (action == QLatin1String("cursor") || action == QLatin1String("spotlight") || action == QLatin1String("pen")
             || action == QLatin1String("arrow") || action == QLatin1String("rectangle")
             || action == QLatin1String("circle") || action == QLatin1String("highlighter"))
        emit toolRequested(action);
    else if (action == QLatin1String("exitToCursor"))
        emit toolRequested(QStringLiteral("cursor"));
    else if (action == QLatin1String("undo"))
        emit undoRequested();
    else if (action == QLatin1String("redo"))
        emit redoRequested();
    else if (action == QLatin1String("clear"))
        emit clearRequested();
    else if (action == QLatin1String("captureFullScreen"))
        emit captureFullScreenRequested();
    else if (action == QLatin1String("captureRegion"))
        emit captureRegionRequested();
    else if (action == QLatin1String("quit"))
        emit quitRequested();
}

bool WindowsHotkey::matchesHookHotkey(const QString &action, int key, bool ctrl, bool alt, bool shift, bool win) const
{
    unsigned modifiers = 0;
    unsigned parsedKey = 0;
    if (!parseHotkeySequence(m_bindings.value(action).toString(), modifiers, parsedKey))
        return false;
    if (needsGlobalRegistration(modifiers, parsedKey))
        return false;
    return key == int(parsedKey) && ctrl == bool(modifiers & ModControl) && alt == bool(modifiers & ModAlt)
        && shift == bool(modifiers & ModShift) && win == bool(modifiers & ModWin);
}

void WindowsHotkey::onKeyEvent(int key, bool keyDown)
{
    if (!keyDown)
        return;

    const GlobalKeyboard &kb = *m_keyboard;
    const bool ctrl = kb.isKeyDown(Control) || kb.isKeyDown(LeftControl) || kb.isKeyDown(RightControl);
    const bool alt = kb.isKeyDown(Menu) || kb.isKeyDown(LeftMenu) || kb.isKeyDown(RightMenu);
    const bool shift = kb.isKeyDown(Shift) || kb.isKeyDown(LeftShift) || kb.isKeyDown(RightShift);
    const bool win = kb.isKeyDown(LeftWin) || kb.isKeyDown(RightWin);
    const bool anyModifier = ctrl || alt || shift || win;

    if (!ctrl && !alt && !win && isTypingKey(key))
        emit typingKeyPressed();

    if (m_overlayShortcutsActive && !m_hotkeysSuspended) {
        // The same test as matchesHookHotkey, on the bindings parsed in ascending order of the action name.
        for (const ParsedBinding &binding : std::as_const(m_parsedBindings)) {
            if (!needsGlobalRegistration(binding.modifiers, binding.key)
                && sameCombination(binding, key, ctrl, alt, shift, win)) {
                // Copies: a receiver may apply new bindings while the signals are emitted.
                const QString action = binding.action;
                const QString sequence = binding.sequence;
                dispatchAction(action, sequence);
                return;
            }
        }
    }

    // A press of a registered combination is reported once, by the hotkey with its sequence text.
    if (!m_keystrokesEnabled || isRegisteredCombination(key, ctrl, alt, shift, win))
        return;
    const QString name = keyDisplayName(key);
    if (name.isEmpty())
        return;
    const bool modifierKey = isModifierKey(key);
    const bool shown = (m_showModifierKeys && modifierKey) || (m_showFunctionKeys && isFunctionKey(key))
        || (m_showNavigationKeys && isNavigationKey(key)) || (m_showAlphaNumericKeys && isAlphaNumericKey(key))
        || (m_showModifierKeys && anyModifier);
    if (!shown)
        return;
    QStringList parts;
    if (!modifierKey) {
        if (win)
            parts << QStringLiteral("Win");
        if (ctrl)
            parts << QStringLiteral("Ctrl");
        if (alt)
            parts << QStringLiteral("Alt");
        if (shift)
            parts << QStringLiteral("Shift");
    }
    parts << name;
    emit keystrokeRequested(parts.join(QLatin1Char('+')));
}

bool WindowsHotkey::sameCombination(const ParsedBinding &binding, int key, bool ctrl, bool alt, bool shift, bool win)
{
    return key == int(binding.key) && ctrl == bool(binding.modifiers & ModControl)
        && alt == bool(binding.modifiers & ModAlt) && shift == bool(binding.modifiers & ModShift)
        && win == bool(binding.modifiers & ModWin);
}

bool WindowsHotkey::isRegisteredCombination(int key, bool ctrl, bool alt, bool shift, bool win) const
{
    if (m_registeredIds.isEmpty())
        return false;
    for (const ParsedBinding &binding : m_parsedBindings) {
        if (sameCombination(binding, key, ctrl, alt, shift, win)
            && needsGlobalRegistration(binding.modifiers, binding.key) && !m_conflicts.value(binding.action, true))
            return true;
    }
    return false;
}

bool WindowsHotkey::installKeyboardHook()
{
    if (m_keyboard->isHookInstalled())
        return true;
    return m_keyboard->installHook();
}

void WindowsHotkey::removeKeyboardHook()
{
    if (m_keyboard->isHookInstalled())
        m_keyboard->removeHook();
}

bool WindowsHotkey::isKeyboardHookInstalled() const
{
    return m_keyboard->isHookInstalled();
}
