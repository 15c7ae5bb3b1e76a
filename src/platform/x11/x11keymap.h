#pragma once

#include <cstdint>

// Between X keysyms and the Windows virtual-key codes of the hotkey service.
namespace X11Keymap {

// The virtual-key code of a keysym as found in the first column of the keyboard mapping (so letters are lower
// case); 0 for a key that has none.
int virtualKeyFromKeysym(uint32_t keysym);

// The keysym that produces a virtual-key code in a hotkey (letters, digits, F1 to F24, Esc and the other named
// keys); 0 when there is none.
uint32_t keysymFromVirtualKey(int virtualKey);

}
