// Another X client for the hotkey tests, driven through its arguments and standard output:
//   x11keyclient grab <keysym hex> <modifier mask>  grabs the combination on the root window (every lock variant)
//                                                     and prints "grabbed" or "refused", then "hotkey" per press
//   x11keyclient focus                                maps a window, gives it the input focus, prints "focused"
//                                                     and "at <x> <y> <width> <height>" (root coordinates), then
//                                                     "key <keycode>" for every key and "button <n>" for every
//                                                     mouse button pressed on it
// It runs until its standard input closes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace {

constexpr int kX = 600;
constexpr int kY = 400;
constexpr int kWidth = 300;
constexpr int kHeight = 200;

void say(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

int grab(xcb_connection_t *c, xcb_window_t root, xcb_keysym_t keysym, uint16_t mask)
{
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t *keycodes = xcb_key_symbols_get_keycode(symbols, keysym);
    if (!keycodes || keycodes[0] == XCB_NO_SYMBOL) {
        say("refused");
        return 1;
    }
    bool refused = false;
    const unsigned lockVariants[] = { 0u, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2 };
    for (unsigned extra : lockVariants) {
        xcb_generic_error_t *error = xcb_request_check(c,
                                                       xcb_grab_key_checked(c, 1, root, uint16_t(mask | extra),
                                                                            keycodes[0], XCB_GRAB_MODE_ASYNC,
                                                                            XCB_GRAB_MODE_ASYNC));
        refused = refused || error;
        std::free(error);
    }
    std::free(keycodes);
    xcb_key_symbols_free(symbols);
    say(refused ? "refused" : "grabbed");
    return 0;
}

xcb_window_t focusWindow(xcb_connection_t *c, xcb_screen_t *screen)
{
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY
        | XCB_EVENT_MASK_FOCUS_CHANGE;
    // Placed by us, not by the window manager, and at the bottom of the stack: an application window under
    // the overlay, with no frame of the window manager over it.
    const uint32_t values[] = { screen->white_pixel, 1, events };
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, kX, kY, kWidth, kHeight, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(c, window);
    const uint32_t below = XCB_STACK_MODE_BELOW;
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &below);
    xcb_flush(c);
    return window;
}

}

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 3;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const bool grabbing = std::strcmp(argv[1], "grab") == 0;
    xcb_window_t window = 0;
    if (grabbing) {
        if (argc < 4)
            return 2;
        if (grab(c, screen->root, xcb_keysym_t(std::strtoul(argv[2], nullptr, 16)),
                 uint16_t(std::strtoul(argv[3], nullptr, 0))))
            return 1;
    } else {
        window = focusWindow(c, screen);
    }

    pollfd fds[2] = { { xcb_get_file_descriptor(c), POLLIN, 0 }, { STDIN_FILENO, POLLIN, 0 } };
    bool focused = false;
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_KEY_PRESS) {
                if (grabbing) {
                    say("hotkey");
                } else {
                    char line[32];
                    const int keycode = reinterpret_cast<xcb_key_press_event_t *>(event)->detail;
                    std::snprintf(line, sizeof line, "key %d", keycode);
                    say(line);
                }
            } else if (type == XCB_MAP_NOTIFY && window) {
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
                xcb_flush(c);
            } else if (type == XCB_BUTTON_PRESS) {
                char line[32];
                const int button = reinterpret_cast<xcb_button_press_event_t *>(event)->detail;
                std::snprintf(line, sizeof line, "button %d", button);
                say(line);
            } else if (type == XCB_FOCUS_IN && !focused) {
                focused = true;
                say("focused");
                char line[64];
                std::snprintf(line, sizeof line, "at %d %d %d %d", kX, kY, kWidth, kHeight);
                say(line);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(c))
            return 4;
        if (poll(fds, 2, -1) < 0)
            return 5;
        if (fds[1].revents) {
            char buffer[64];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
                break;
        }
    }
    xcb_disconnect(c);
    return 0;
}
