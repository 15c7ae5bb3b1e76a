// Time from the settings hotkey to the first painted frame that shows the Linux settings panel, for the first
// opening after start (which builds the panel) and for later ones, beside the same figures for a bare rectangle of the
// panel's size shown in the same heads-up window (the floor of showing anything there). Goal: at most 150 ms.
//
// The rectangle is shown in processes of its own, so its first showing is as cold as the panel's: the first change
// the heads-up window draws after start-up pays for buffers the GL driver sets up then, whatever the change is, and
// a rectangle shown after the panel would hide that from the floor. A third kind of process has the window redraw
// itself unchanged a few times before the first opening (same pixels), which leaves the panel's own share of it.
//
// The program's objects are built and wired by the start-up code the program itself runs (AppServices), with a
// keyboard whose hotkey press the benchmark makes itself; each run is a fresh process on a fresh profile, so "first"
// is a real first opening. QSG_RENDER_TIMING=1 splits each frame into polish, sync, render and swap.
// Run it on a desktop: scripts/virtual-desktop.sh build/bench/settings [runs]
#include "appservices.h"
#include "benchprocess.h"
#include "overlaywindowmanager.h"
#include "platform/globalkeyboard.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

Q_IMPORT_QML_PLUGIN(QuorvelAppPlugin)

namespace {

constexpr int OpeningsPerRun = 8;
constexpr int PrimingRedraws = 4;
constexpr int OpenSettingsHotkeyId = 1002;
constexpr qint64 FrameDeadlineMs = 10000;

// Registers everything and lets the benchmark press a registered hotkey, as the X server would report it.
class BenchKeyboard : public GlobalKeyboard
{
public:
    bool isAvailable() const override { return true; }
    bool registerHotkey(int, unsigned, unsigned) override { return true; }
    void unregisterHotkey(int) override { }
    bool installHook() override { return true; }
    void removeHook() override { }
    bool isHookInstalled() const override { return true; }
    bool isKeyDown(int) const override { return false; }
    void press(int id) { emit hotkeyPressed(id); }
};

// Notes the time of the first frame swapped after a scene synchronisation that saw `target` in the wanted state.
// Synchronisation and swap run on the render thread; the GUI thread waits for them through the flags.
class FrameWatch
{
public:
    explicit FrameWatch(QQuickWindow *window)
        : m_window(window)
    {
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window,
            [this] {
                if (m_armed.load())
                    m_synced.store(true);
            },
            Qt::DirectConnection);
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [this] {
                if (m_synced.load() && m_doneNs.load() < 0)
                    m_doneNs.store(m_timer.nsecsElapsed());
            },
            Qt::DirectConnection);
    }

    // Runs `change` (which makes the scene show or hide something) and returns the milliseconds until the first
    // frame that holds the change was swapped, or -1 when none came in time.
    template <typename Change>
    double measure(Change change)
    {
        m_synced.store(false);
        m_doneNs.store(-1);
        m_armed.store(false);
        m_timer.start();
        change();
        // Only a synchronisation that starts after the change carries it into the scene graph.
        m_armed.store(true);
        m_window->update();
        while (m_doneNs.load() < 0 && m_timer.elapsed() < FrameDeadlineMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_armed.store(false);
        const qint64 ns = m_doneNs.load();
        return ns < 0 ? -1.0 : double(ns) / 1e6;
    }

private:
    QQuickWindow *m_window;
    QElapsedTimer m_timer;
    std::atomic<bool> m_armed { false };
    std::atomic<bool> m_synced { false };
    std::atomic<qint64> m_doneNs { -1 };
};

QQuickItem *findLinuxPanel(QQuickItem *item)
{
    if (!item)
        return nullptr;
    if (QByteArray(item->metaObject()->className()).startsWith("SettingsWindowLinux"))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findLinuxPanel(child))
            return found;
    }
    return nullptr;
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// One process: the program's objects, then the openings of the panel ("panel" mode), of the panel after a few
// unchanged redraws ("primed" mode) or of the bare rectangle ("floor" mode), never two of them, so each first showing
// is the first change the window draws after start-up. Prints "<mode> <first> <later...>".
int runChild(int argc, char **argv, const QByteArray &mode)
{
    AppServices::chooseRenderLoop();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setOrganizationName(QStringLiteral("OndrelStudio"));
    QQuickStyle::setStyle(QStringLiteral("Fusion"));

    auto ownedKeyboard = std::make_unique<BenchKeyboard>();
    BenchKeyboard *keyboard = ownedKeyboard.get();
    AppServices services(&app, std::move(ownedKeyboard));
    services.settingsManager.setFirstRunDone(true);
    AppController &appController = services.appController;

    QQmlApplicationEngine engine;
    if (!services.loadRootDocument(&engine)) {
        std::fprintf(stderr, "settings: the root document did not load\n");
        return 1;
    }
    OverlayWindowManager windows(&services.displayManager, &services.overlayManager, &appController, &engine,
                                 qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()));
    QQuickWindow *hud = windows.hudWindow();
    if (!hud) {
        std::fprintf(stderr, "settings: no heads-up window (is a compositing manager running?)\n");
        return 1;
    }
    // The panel is built at the first opening. The floor's process takes its size from one built apart, with no
    // window (never drawn, so it warms nothing the rectangle's first showing pays for); the panel's processes do not,
    // so their first opening loads and builds the panel as the program's does.
    QSizeF panelSize;
    if (mode == "floor") {
        QQmlComponent panelComponent(
            &engine, QUrl(QStringLiteral("qrc:/qt/qml/QuorvelApp/src/qml/settings/SettingsWindowLinux.qml")));
        std::unique_ptr<QObject> apart(panelComponent.create());
        auto *apartItem = qobject_cast<QQuickItem *>(apart.get());
        if (!apartItem) {
            std::fprintf(stderr, "settings: the Linux settings panel did not build: %s\n",
                         qPrintable(panelComponent.errorString()));
            return 2;
        }
        panelSize = apartItem->size();
    }

    // The floor: a bare rectangle of the panel's size at the panel's place in the same window.
    QQmlComponent component(&engine);
    component.setData("import QtQuick; Rectangle { color: \"#242424\"; radius: 14; visible: false }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    auto *floorItem = qobject_cast<QQuickItem *>(object.get());
    if (!floorItem) {
        std::fprintf(stderr, "settings: the bare rectangle did not build\n");
        return 1;
    }
    floorItem->setParentItem(hud->contentItem());
    floorItem->setSize(panelSize);
    floorItem->setPosition(
        QPointF(qRound((hud->width() - panelSize.width()) / 2), qRound((hud->height() - panelSize.height()) / 2)));
    floorItem->setZ(100);

    // Let start-up finish painting before the first opening.
    settle(1500);

    FrameWatch watch(hud);
    if (mode == "primed") {
        for (int i = 0; i < PrimingRedraws; ++i) {
            if (watch.measure([] { }) < 0) {
                std::fprintf(stderr, "settings: the window did not redraw\n");
                return 1;
            }
        }
    }
    std::vector<double> opened;
    for (int i = 0; i < OpeningsPerRun; ++i) {
        if (mode != "floor") {
            opened.push_back(watch.measure([&] { keyboard->press(OpenSettingsHotkeyId); }));
            const QQuickItem *panel = findLinuxPanel(hud->contentItem());
            if (!panel || !panel->isVisible()) {
                std::fprintf(stderr, "settings: the hotkey did not show the panel\n");
                return 1;
            }
            watch.measure([&] { appController.hideSettings(); });
        } else {
            opened.push_back(watch.measure([&] { floorItem->setVisible(true); }));
            watch.measure([&] { floorItem->setVisible(false); });
        }
        settle(100);
    }

    std::printf("%s", mode.constData());
    for (double v : opened)
        std::printf(" %.3f", v);
    std::printf("\n");
    std::fflush(stdout);
    return 0;
}

void printRange(const char *what, std::vector<double> values, const char *beside)
{
    if (values.empty()) {
        std::printf("%-38s no figures\n", what);
        return;
    }
    std::sort(values.begin(), values.end());
    std::printf("%-38s min %7.1f  median %7.1f  max %7.1f ms  %s\n", what, values.front(), values[values.size() / 2],
                values.back(), beside);
}

}

int main(int argc, char **argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--one-run") == 0)
        return runChild(argc, argv, argv[2]);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, QByteArray(argv[1]).toInt()) : 5;
    std::vector<double> panelFirst, panelLater, primedFirst, floorFirst, floorLater;
    for (int run = 0; run < runs; ++run) {
        for (const char *mode : { "panel", "primed", "floor" }) {
            // A fresh profile each run, so nothing of an earlier run (settings, caches) makes the first opening
            // cheap.
            QTemporaryDir home;
            const QProcessEnvironment env = homeEnvironment(home.path());
            QProcess child;
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--one-run"), QLatin1String(mode) });
            if (!child.waitForFinished(120000) || child.exitCode() != 0) {
                std::fprintf(stderr, "settings: run %d (%s) failed (exit code %d)\n", run + 1, mode, child.exitCode());
                return 1;
            }
            for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
                QList<QByteArray> fields = line.split(' ');
                if (fields.size() < 3)
                    continue;
                const QByteArray name = fields.takeFirst();
                std::vector<double> &first = name == "panel" ? panelFirst : name == "primed" ? primedFirst : floorFirst;
                // Later openings of the panel are alike whether the window was primed or not.
                std::vector<double> &later = name == "floor" ? floorLater : panelLater;
                for (int i = 0; i < fields.size(); ++i) {
                    const double ms = fields.at(i).toDouble();
                    if (ms < 0) {
                        std::fprintf(stderr, "settings: run %d: no frame within %lld ms\n", run + 1,
                                     static_cast<long long>(FrameDeadlineMs));
                        return 1;
                    }
                    (i == 0 ? first : later).push_back(ms);
                }
            }
        }
    }
    std::printf("settings: %d runs, %d openings each, hotkey to first painted frame\n", runs, OpeningsPerRun);
    printRange("settings: panel, first", panelFirst, "(goal <= 150 ms)");
    printRange("settings: panel after redraws, first", primedFirst, "(the panel's own share)");
    printRange("settings: bare rectangle, first", floorFirst, "(floor)");
    printRange("settings: panel, later", panelLater, "(goal <= 150 ms)");
    printRange("settings: bare rectangle, later", floorLater, "(floor)");
    return 0;
}
