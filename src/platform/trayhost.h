#pragma once

// What kind of tray the desktop offers for the notification-area icon.
namespace TrayHost {

// True when the icon is shown through a tray reached over D-Bus (a status-notifier host), which draws the menu
// itself from plain entries and cannot show painted rows.
bool menuGoesOverDBus();

}
