#include "platform/quitsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = { -1, -1 };
QSocketNotifier *g_notifier = nullptr;

void onSignal(int)
{
    // Only async-signal-safe work here: one byte down the pipe, read on the GUI thread. A full pipe already holds
    // a request, so a lost byte loses nothing.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[0], &byte, 1);
    errno = savedErrno;
}

}

namespace QuitSignals {

void install()
{
    if (g_signalPipe[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0) {
        g_signalPipe[0] = g_signalPipe[1] = -1;
        return;
    }
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : { SIGTERM, SIGINT, SIGHUP })
        ::sigaction(sig, &action, nullptr);
}

void attach(QCoreApplication *app)
{
    install();
    if (g_signalPipe[1] < 0 || g_notifier)
        return;
    // The notifier fires at once for bytes written before it existed, so an early signal quits as soon as the
    // event loop runs.
    g_notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, app);
    QObject::connect(g_notifier, &QSocketNotifier::activated, app, [app] {
        char buffer[16];
        while (::read(g_signalPipe[1], buffer, sizeof buffer) > 0) { }
        app->quit();
    });
    QObject::connect(g_notifier, &QObject::destroyed, [] { g_notifier = nullptr; });
}

}
