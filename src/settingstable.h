#pragma once

#include <QString>
#include <QVariant>

#include <variant>

class SettingsManager;

// One stored setting: its key, its default and the rules that its setter, the load, the reset and the write
// apply. The store keeps one row per property (SettingsManager::table()), so each of these is written once.
struct SettingEntry {
    enum class Rule {
        None,
        Bounded, // numbers brought into [low, high] by the setter and by the load
        DrawingTool, // "pen", "arrow", "rectangle", "circle", "highlighter", else "pen"
        ImageFormat, // "PNG", "JPEG" or "WebP"; the load passes the stored text through the setter
        Trimmed, // the setter trims; the load takes the text as stored
        Colour, // a colour name QML can read; anything else keeps the current colour (load: the default)
    };
    enum class Extra {
        None,
        LaunchAtLogin, // the setter also updates the start-at-login entry
        Sync, // the setter syncs the store at once and reports a failed sync
    };
    using Member = std::variant<int SettingsManager::*, double SettingsManager::*, bool SettingsManager::*,
                                QString SettingsManager::*>;

    const char *name; // the property
    const char *key;
    Member member;
    void (SettingsManager::*changed)();
    QVariant defaultValue;
    Rule rule = Rule::None;
    double low = 0;
    double high = 0;
    Extra extra = Extra::None;
    bool ignoreCase = false; // texts equal regardless of letter case need no write
    bool defaultIsCaptureFolder = false; // loads and resets to the downloads folder instead of the default
    bool keptOnReset = false;
    const char *fallbackKey = nullptr; // read when the key itself is absent
};
