#include "platform/x11/x11keymap.h"

#include <X11/keysym.h>

namespace {

struct KeyPair {
    uint32_t keysym;
    int virtualKey;
};

// Keys with a fixed virtual-key code. The first pair of a code is the keysym used to register it.
constexpr KeyPair kNamedKeys[] = {
    { XK_BackSpace, 8 },     { XK_Tab, 9 },
    { XK_ISO_Left_Tab, 9 },  { XK_Return, 13 },
    { XK_KP_Enter, 13 },     { XK_Pause, 19 },
    { XK_Caps_Lock, 20 },    { XK_Escape, 27 },
    { XK_space, 32 },        { XK_Prior, 33 },
    { XK_Next, 34 },         { XK_End, 35 },
    { XK_Home, 36 },         { XK_Left, 37 },
    { XK_Up, 38 },           { XK_Right, 39 },
    { XK_Down, 40 },         { XK_Print, 44 },
    { XK_Insert, 45 },       { XK_Delete, 46 },
    { XK_Super_L, 91 },      { XK_Super_R, 92 },
    { XK_Menu, 93 },         { XK_KP_0, 96 },
    { XK_KP_1, 97 },         { XK_KP_2, 98 },
    { XK_KP_3, 99 },         { XK_KP_4, 100 },
    { XK_KP_5, 101 },        { XK_KP_6, 102 },
    { XK_KP_7, 103 },        { XK_KP_8, 104 },
    { XK_KP_9, 105 },        { XK_KP_Insert, 96 },
    { XK_KP_End, 97 },       { XK_KP_Down, 98 },
    { XK_KP_Next, 99 },      { XK_KP_Left, 100 },
    { XK_KP_Begin, 101 },    { XK_KP_Right, 102 },
    { XK_KP_Home, 103 },     { XK_KP_Up, 104 },
    { XK_KP_Prior, 105 },    { XK_KP_Multiply, 106 },
    { XK_KP_Add, 107 },      { XK_KP_Subtract, 109 },
    { XK_KP_Decimal, 110 },  { XK_KP_Delete, 110 },
    { XK_KP_Divide, 111 },   { XK_Num_Lock, 144 },
    { XK_Scroll_Lock, 145 }, { XK_Shift_L, 160 },
    { XK_Shift_R, 161 },     { XK_Control_L, 162 },
    { XK_Control_R, 163 },   { XK_Alt_L, 164 },
    { XK_Alt_R, 165 },       { XK_ISO_Level3_Shift, 165 },
    { XK_Meta_L, 164 },      { XK_Meta_R, 165 },
    { XK_semicolon, 186 },   { XK_equal, 187 },
    { XK_comma, 188 },       { XK_minus, 189 },
    { XK_period, 190 },      { XK_slash, 191 },
    { XK_grave, 192 },       { XK_bracketleft, 219 },
    { XK_backslash, 220 },   { XK_bracketright, 221 },
    { XK_apostrophe, 222 },  { XK_less, 226 },
};

}

namespace X11Keymap {

int virtualKeyFromKeysym(uint32_t keysym)
{
    if (keysym >= XK_a && keysym <= XK_z)
        return int('A' + (keysym - XK_a));
    if (keysym >= XK_A && keysym <= XK_Z)
        return int('A' + (keysym - XK_A));
    if (keysym >= XK_0 && keysym <= XK_9)
        return int('0' + (keysym - XK_0));
    if (keysym >= XK_F1 && keysym <= XK_F24)
        return int(112 + (keysym - XK_F1));
    for (const KeyPair &pair : kNamedKeys) {
        if (pair.keysym == keysym)
            return pair.virtualKey;
    }
    return 0;
}

uint32_t keysymFromVirtualKey(int virtualKey)
{
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return XK_a + uint32_t(virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9')
        return XK_0 + uint32_t(virtualKey - '0');
    if (virtualKey >= 112 && virtualKey <= 135)
        return XK_F1 + uint32_t(virtualKey - 112);
    for (const KeyPair &pair : kNamedKeys) {
        if (pair.virtualKey == virtualKey)
            return pair.keysym;
    }
    return 0;
}

}
