#pragma once

class QCoreApplication;

// Turns the session's termination signals into an ordinary application quit on the GUI thread.
namespace QuitSignals {
void install(QCoreApplication *app);
}
