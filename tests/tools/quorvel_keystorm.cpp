// Sends a storm of key combinations through XTEST, as a stuck or scripted keyboard would, for the tests of how the
// program copes with one. Usage: quorvel_keystorm COUNT PER_SECOND COMBO [COMBO...]
// Each COMBO is key names joined by "+" (for example "alt+1" or "ctrl+z": a letter, a digit, or one of the names
// below); the combinations are sent in turn, COUNT in all, paced to PER_SECOND. Prints "storm-done" when the server has
// taken the last one.
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xtest.h>

#include <X11/keysym.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// The keysym of a key name: a letter or digit stands for itself.
xcb_keysym_t keysymFor(const std::string &name)
{
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return xcb_keysym_t(std::tolower(static_cast<unsigned char>(name[0])));
    static const std::pair<const char *, xcb_keysym_t> named[] = {
        { "alt", XK_Alt_L },  { "ctrl", XK_Control_L }, { "shift", XK_Shift_L }, { "super", XK_Super_L },
        { "esc", XK_Escape }, { "f5", XK_F5 },          { "f6", XK_F6 },         { "return", XK_Return },
    };
    for (const auto &[text, keysym] : named) {
        if (name == text)
            return keysym;
    }
    return 0;
}

}

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: quorvel_keystorm COUNT PER_SECOND COMBO [COMBO...]\n");
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    const double perSecond = std::strtod(argv[2], nullptr);
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "quorvel_keystorm: cannot connect to the X server\n");
        return 1;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(c);

    std::vector<std::vector<xcb_keycode_t>> combos;
    for (int i = 3; i < argc; ++i) {
        std::vector<xcb_keycode_t> keys;
        for (const std::string &name : split(argv[i], '+')) {
            const xcb_keysym_t keysym = keysymFor(name);
            xcb_keycode_t *codes = keysym == 0 ? nullptr : xcb_key_symbols_get_keycode(symbols, keysym);
            if (!codes || !codes[0]) {
                std::fprintf(stderr, "quorvel_keystorm: no key for %s\n", name.c_str());
                return 2;
            }
            keys.push_back(codes[0]);
            free(codes);
        }
        combos.push_back(keys);
    }

    const auto start = std::chrono::steady_clock::now();
    const auto interval = std::chrono::duration<double>(1.0 / perSecond);
    for (long n = 0; n < count; ++n) {
        const auto &keys = combos[size_t(n) % combos.size()];
        for (xcb_keycode_t key : keys)
            xcb_test_fake_input(c, XCB_KEY_PRESS, key, XCB_CURRENT_TIME, root, 0, 0, 0);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            xcb_test_fake_input(c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, root, 0, 0, 0);
        xcb_flush(c);
        std::this_thread::sleep_until(
            start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval * double(n + 1)));
    }
    // A round trip: every fake event before it has been processed by the server.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("storm-done\n");
    std::fflush(stdout);
    xcb_key_symbols_free(symbols);
    xcb_disconnect(c);
    return 0;
}
