#pragma once

class QCoreApplication;

// Turns the session's termination signals (SIGTERM, SIGINT, SIGHUP) into an ordinary application quit on the GUI
// thread.
namespace QuitSignals {
// Catches the signals from here on, so one that comes during start-up no longer ends the process by the default
// action; it waits until attach(). Call first thing in main(), before any Qt object exists.
void install();
// Quits `app` for every signal caught, the early ones included, once its event loop runs. Call right before
// exec(): a quit asked for before the loop runs would be lost.
void attach(QCoreApplication *app);
}
