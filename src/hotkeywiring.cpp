#include "hotkeywiring.h"

#include "appcontroller.h"
#include "drawingmodel.h"
#include "keystrokemuting.h"
#include "platform/windows/windowshotkey.h"
#include "settingsmanager.h"

void wireHotkeys(WindowsHotkey *hotkeys, SettingsManager *settings, AppController *controller, DrawingModel *drawing,
                 QObject *context, KeystrokeMuting *muting)
{
    // All five keystroke settings go together, whichever one changed.
    auto applyKeystrokeFilter = [hotkeys, settings] {
        hotkeys->setKeystrokeFilter(settings->keystrokesEnabled(), settings->showModifierKeys(),
                                    settings->showFunctionKeys(), settings->showNavigationKeys(),
                                    settings->showAlphaNumericKeys());
    };
    // Keys only the hook sees ("Esc") act while the overlay is on and the settings panel is closed.
    auto applyShortcutGate = [hotkeys, controller] {
        hotkeys->setOverlayShortcutsActive(controller->overlayEnabled() && !controller->settingsVisible());
    };
    applyKeystrokeFilter();
    applyShortcutGate();
    hotkeys->setHotkeys(settings->hotkeyMap());

    for (auto changed : { &SettingsManager::showModifierKeysChanged, &SettingsManager::showFunctionKeysChanged,
                          &SettingsManager::showNavigationKeysChanged, &SettingsManager::keystrokesEnabledChanged,
                          &SettingsManager::showAlphaNumericKeysChanged })
        QObject::connect(settings, changed, context, applyKeystrokeFilter);
    QObject::connect(settings, &SettingsManager::hotkeysChanged, context,
                     [hotkeys, settings] { hotkeys->setHotkeys(settings->hotkeyMap()); });
    QObject::connect(controller, &AppController::overlayEnabledChanged, context, applyShortcutGate);
    QObject::connect(controller, &AppController::settingsVisibleChanged, context, applyShortcutGate);

    QObject::connect(hotkeys, &WindowsHotkey::toggleOverlayRequested, controller, &AppController::toggleOverlay);
    QObject::connect(hotkeys, &WindowsHotkey::settingsRequested, controller, &AppController::showSettings);
    QObject::connect(hotkeys, &WindowsHotkey::toolRequested, controller, &AppController::setTool);
    // Undo and redo by hotkey do nothing while the setting is off.
    QObject::connect(hotkeys, &WindowsHotkey::undoRequested, drawing, [settings, drawing] {
        if (settings->undoRedoEnabled())
            drawing->undoLastStroke();
    });
    QObject::connect(hotkeys, &WindowsHotkey::redoRequested, drawing, [settings, drawing] {
        if (settings->undoRedoEnabled())
            drawing->redoLastStroke();
    });
    QObject::connect(hotkeys, &WindowsHotkey::clearRequested, controller, &AppController::clearDrawing);
    QObject::connect(hotkeys, &WindowsHotkey::captureFullScreenRequested, controller,
                     &AppController::captureFullScreen);
    QObject::connect(hotkeys, &WindowsHotkey::captureRegionRequested, controller, &AppController::captureRegion);
    QObject::connect(hotkeys, &WindowsHotkey::quitRequested, controller, &AppController::requestQuit);
    if (muting) {
        QObject::connect(hotkeys, &WindowsHotkey::keystrokeRequested, muting, &KeystrokeMuting::filterKeystroke);
        QObject::connect(muting, &KeystrokeMuting::keystrokeAccepted, controller, &AppController::reportKeystroke);
    } else {
        QObject::connect(hotkeys, &WindowsHotkey::keystrokeRequested, controller, &AppController::reportKeystroke);
    }
    QObject::connect(hotkeys, &WindowsHotkey::typingKeyPressed, controller, &AppController::reportTypingKey);
}
