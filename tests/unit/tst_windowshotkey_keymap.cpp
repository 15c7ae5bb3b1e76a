// Keysyms of the X keyboard to and from the virtual-key codes of the hotkey service.
#include "platform/windows/windowshotkey.h"
#include "platform/x11/x11keymap.h"

#include <QtTest>
#include <X11/keysym.h>

class TestWindowsHotkeyKeymap : public QObject
{
    Q_OBJECT

private slots:
    void keysymToVirtualKey_data()
    {
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<QString>("name"); // what the keystroke display makes of it

        QTest::newRow("a") << uint(XK_a) << 65 << "A";
        QTest::newRow("Z upper") << uint(XK_Z) << 90 << "Z";
        QTest::newRow("0") << uint(XK_0) << 48 << "0";
        QTest::newRow("9") << uint(XK_9) << 57 << "9";
        QTest::newRow("F1") << uint(XK_F1) << 112 << "F1";
        QTest::newRow("F24") << uint(XK_F24) << 135 << "F24";
        QTest::newRow("F25 none") << uint(XK_F25) << 0 << "";
        QTest::newRow("Escape") << uint(XK_Escape) << 27 << "Esc";
        QTest::newRow("Return") << uint(XK_Return) << 13 << "Enter";
        QTest::newRow("BackSpace") << uint(XK_BackSpace) << 8 << "Backspace";
        QTest::newRow("Tab") << uint(XK_Tab) << 9 << "Tab";
        QTest::newRow("space") << uint(XK_space) << 32 << "Space";
        QTest::newRow("Prior") << uint(XK_Prior) << 33 << "PageUp";
        QTest::newRow("Next") << uint(XK_Next) << 34 << "PageDown";
        QTest::newRow("Home") << uint(XK_Home) << 36 << "Home";
        QTest::newRow("End") << uint(XK_End) << 35 << "End";
        QTest::newRow("Left") << uint(XK_Left) << 37 << "Left";
        QTest::newRow("Down") << uint(XK_Down) << 40 << "Down";
        QTest::newRow("Insert") << uint(XK_Insert) << 45 << "Insert";
        QTest::newRow("Delete") << uint(XK_Delete) << 46 << "Delete";
        QTest::newRow("Shift_L") << uint(XK_Shift_L) << 160 << "Shift";
        QTest::newRow("Shift_R") << uint(XK_Shift_R) << 161 << "Shift";
        QTest::newRow("Control_L") << uint(XK_Control_L) << 162 << "Ctrl";
        QTest::newRow("Control_R") << uint(XK_Control_R) << 163 << "Ctrl";
        QTest::newRow("Alt_L") << uint(XK_Alt_L) << 164 << "Alt";
        QTest::newRow("AltGr") << uint(XK_ISO_Level3_Shift) << 165 << "Alt";
        QTest::newRow("Super_L") << uint(XK_Super_L) << 91 << "Win";
        QTest::newRow("Super_R") << uint(XK_Super_R) << 92 << "Win";
        QTest::newRow("keypad 1") << uint(XK_KP_1) << 97 << "";
        QTest::newRow("keypad Home") << uint(XK_KP_Home) << 103 << "";
        QTest::newRow("semicolon") << uint(XK_semicolon) << 186 << "";
        QTest::newRow("e acute none") << uint(XK_eacute) << 0 << "";
        QTest::newRow("NoSymbol") << 0u << 0 << "";
    }
    void keysymToVirtualKey()
    {
        QFETCH(uint, keysym);
        QFETCH(int, virtualKey);
        QFETCH(QString, name);
        QCOMPARE(X11Keymap::virtualKeyFromKeysym(keysym), virtualKey);
        QCOMPARE(keyDisplayName(virtualKey), name);
    }

    // Every key a hotkey can name has a keysym to grab, and it reads back as the same key.
    void everyHotkeyKeyHasAKeysym()
    {
        QList<int> keys { 27 };
        for (int k = 'A'; k <= 'Z'; ++k)
            keys << k;
        for (int k = '0'; k <= '9'; ++k)
            keys << k;
        for (int k = 112; k <= 135; ++k)
            keys << k;
        for (int key : keys) {
            const uint32_t keysym = X11Keymap::keysymFromVirtualKey(key);
            QVERIFY2(keysym != 0, qPrintable(QString::number(key)));
            QCOMPARE(X11Keymap::virtualKeyFromKeysym(keysym), key);
        }
        QCOMPARE(X11Keymap::keysymFromVirtualKey(65), uint32_t(XK_a)); // the unshifted column
        QCOMPARE(X11Keymap::keysymFromVirtualKey(0), 0u);
        QCOMPARE(X11Keymap::keysymFromVirtualKey(255), 0u);
    }
};

QTEST_MAIN(TestWindowsHotkeyKeymap)
#include "tst_windowshotkey_keymap.moc"
