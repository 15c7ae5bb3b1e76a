#pragma once

#include <functional>

class QObject;
class QQuickWindow;

// Calls `visit` once for every Qt Quick window of the program while `context` lives: at once for those that exist,
// and for each later one as it is first exposed, before its first frame. One application-wide event filter serves
// every caller.
namespace QuickWindowWatch {
void forEachWindow(QObject *context, std::function<void(QQuickWindow *)> visit);
}
