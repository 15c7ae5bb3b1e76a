// Cost of one key event in the hotkey service: every key press and release on the desktop passes through it on
// the GUI thread. Prints nanoseconds per event for typing, modifier chords and hook-hotkey presses.
#include "platform/globalkeyboard.h"
#include "platform/windows/windowshotkey.h"
#include "settingsmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <cstdio>

namespace {

class BenchKeyboard : public GlobalKeyboard
{
public:
    bool isAvailable() const override { return true; }
    bool registerHotkey(int, unsigned, unsigned) override { return true; }
    void unregisterHotkey(int) override { }
    bool installHook() override { return m_hook = true; }
    void removeHook() override { m_hook = false; }
    bool isHookInstalled() const override { return m_hook; }
    bool isKeyDown(int key) const override { return m_down.contains(key); }
    void send(int key, bool down)
    {
        if (down)
            m_down.insert(key);
        else
            m_down.remove(key);
        emit keyEvent(key, down);
    }

private:
    QSet<int> m_down;
    bool m_hook = false;
};

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    auto owned = std::make_unique<BenchKeyboard>();
    BenchKeyboard *keyboard = owned.get();
    WindowsHotkey hotkey(std::move(owned));
    hotkey.start();
    hotkey.setKeystrokeFilter(true, true, true, true, true);
    int reports = 0;
    QObject::connect(&hotkey, &WindowsHotkey::keystrokeRequested, &app, [&] { ++reports; });

    struct Case {
        const char *name;
        QList<int> held;
        int key;
    };
    const Case cases[] = {
        { "plain letter", {}, 'K' },
        { "Ctrl+Shift+K", { 162, 160 }, 'K' },
        { "Esc (hook hotkey)", {}, 27 },
        { "punctuation", {}, 186 },
    };
    constexpr int rounds = 200000;
    for (const Case &c : cases) {
        for (int key : c.held)
            keyboard->send(key, true);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rounds; ++i) {
            keyboard->send(c.key, true);
            keyboard->send(c.key, false);
        }
        const double ns = double(timer.nsecsElapsed()) / (2.0 * rounds);
        for (int key : c.held)
            keyboard->send(key, false);
        std::printf("hotkeys: %-20s %8.0f ns per key event\n", c.name, ns);
    }
    std::printf("hotkeys: %d reports\n", reports);
    return 0;
}
