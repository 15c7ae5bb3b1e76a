#include "hotkeywiring.h"

#include "appcontroller.h"
#include "drawingmodel.h"
#include "keystrokemuting.h"
#include "platform/heaptrim.h"
#include "platform/windows/windowshotkey.h"
#include "settingsmanager.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace {

// Between the hotkey service and the controller: a tool change and a keystroke report take effect at the next turn
// of the event loop, and only the last of each made before it counts. Keys that come one at a time act at once;
// a storm of them (a stuck key, a macro pad) that arrives in one read costs one tool change and one key cap
// instead of one per key, so the program stays on time and builds no pile of short-lived views. What such a burst
// still allocated goes back to the system once the keys have been quiet for a moment.
class LatestRequests : public QObject
{
public:
    // Requests after which a quiet spell hands the heap's free pages back, and how long that spell is.
    static constexpr int BurstRequests = 500;
    static constexpr int QuietMs = 1000;

    LatestRequests(AppController *controller, QObject *parent)
        : QObject(parent)
        , m_controller(controller)
    {
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(QuietMs);
        connect(&m_quiet, &QTimer::timeout, this, [this] {
            m_requestsSinceTrim = 0;
            HeapTrim::releaseFreePages();
        });
    }

    void requestTool(const QString &tool)
    {
        m_tool = tool;
        m_toolPending = true;
        scheduleDelivery();
    }

    // Two toggles undo each other: only an odd number of them changes anything.
    void toggleOverlay()
    {
        m_overlayToggled = !m_overlayToggled;
        scheduleDelivery();
    }

    void reportKeystroke(const QString &combo)
    {
        m_keystroke = combo;
        m_keystrokePending = true;
        scheduleDelivery();
    }

private:
    void scheduleDelivery()
    {
        ++m_requestsSinceTrim;
        if (m_deliveryQueued)
            return;
        m_deliveryQueued = true;
        QMetaObject::invokeMethod(this, &LatestRequests::deliver, Qt::QueuedConnection);
    }

    void deliver()
    {
        m_deliveryQueued = false;
        if (m_requestsSinceTrim >= BurstRequests)
            m_quiet.start();
        if (!m_controller)
            return;
        // The order of a single hotkey: its keystroke first, then its action.
        if (std::exchange(m_keystrokePending, false))
            m_controller->reportKeystroke(std::exchange(m_keystroke, QString()));
        if (std::exchange(m_overlayToggled, false))
            m_controller->toggleOverlay();
        if (std::exchange(m_toolPending, false))
            m_controller->setTool(std::exchange(m_tool, QString()));
    }

    QPointer<AppController> m_controller;
    QTimer m_quiet;
    int m_requestsSinceTrim = 0;
    QString m_tool;
    QString m_keystroke;
    bool m_toolPending = false;
    bool m_keystrokePending = false;
    bool m_overlayToggled = false;
    bool m_deliveryQueued = false;
};

}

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

    QObject::connect(hotkeys, &WindowsHotkey::settingsRequested, controller, &AppController::showSettings);
    auto *latest = new LatestRequests(controller, context);
    QObject::connect(hotkeys, &WindowsHotkey::toggleOverlayRequested, latest, &LatestRequests::toggleOverlay);
    QObject::connect(hotkeys, &WindowsHotkey::toolRequested, latest, &LatestRequests::requestTool);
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
        QObject::connect(muting, &KeystrokeMuting::keystrokeAccepted, latest, &LatestRequests::reportKeystroke);
    } else {
        QObject::connect(hotkeys, &WindowsHotkey::keystrokeRequested, latest, &LatestRequests::reportKeystroke);
    }
    QObject::connect(hotkeys, &WindowsHotkey::typingKeyPressed, controller, &AppController::reportTypingKey);
}
