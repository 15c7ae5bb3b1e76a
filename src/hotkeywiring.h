#pragma once

class AppController;
class DrawingModel;
class KeystrokeMuting;
class QObject;
class SettingsManager;
class WindowsHotkey;

// Hands the hotkey service the current keystroke filter, overlay-shortcut gate and bindings, keeps it following
// them, and sends each of its requests to the one action it names. Tool changes and keystroke reports reach the
// controller at the next turn of the event loop, the last of each only, so a burst of keys costs one of each. The
// following lives as long as `context`; each request as long as its receiver. Starting the service is left to the
// caller. With `muting`, keystroke reports reach the controller through it, so none is shown while a password field has
// the focus.
void wireHotkeys(WindowsHotkey *hotkeys, SettingsManager *settings, AppController *controller, DrawingModel *drawing,
                 QObject *context, KeystrokeMuting *muting = nullptr);
