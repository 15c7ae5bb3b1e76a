#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QString>

#include <memory>

class QWindow;
class WindowStyleBackend;

// The click-through service: one global value for all overlay windows plus per-window overrides, keyed by window id
// (the display id of the display a window covers, or "hud" for the heads-up window).
class OverlayManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool clickThrough READ clickThrough NOTIFY clickThroughChanged FINAL)

public:
    explicit OverlayManager(QObject *parent = nullptr);
    // Same, with the window-style backend given (tests pass a fake).
    explicit OverlayManager(std::unique_ptr<WindowStyleBackend> backend, QObject *parent = nullptr);
    ~OverlayManager() override;

    bool clickThrough() const { return m_clickThrough; }

    Q_INVOKABLE void setClickThrough(bool enabled);
    Q_INVOKABLE void setWindowClickThrough(const QString &displayId, bool enabled);
    Q_INVOKABLE void raiseWindow(const QString &displayId);

    void registerWindow(const QString &id, QWindow *window);
    void unregisterWindow(const QString &id);
    void applyClickThroughToAll(bool enabled);
    // Where a click-through window still takes the mouse (global logical desktop coordinates; empty: nowhere). The
    // platform routes presses by it at once; a window that is not click-through takes the mouse everywhere.
    void setWindowInputRegion(const QString &id, const QRegion &region);
    QRegion windowInputRegion(const QString &id) const { return m_inputRegions.value(id); }
    // Whether a window's controls have the pointer (it is over the window's input region, or a press begun there is
    // held): the window then counts as taking input, for the keyboard's return to the presenter's application.
    void setWindowHoldsPointer(const QString &id, bool held);
    // Whether the platform routes clicks by input region.
    bool shapesInput() const;

    // The value a registered window has now: its override, else the global value.
    bool effectiveClickThrough(const QString &id) const;
    bool hasOverride(const QString &id) const { return m_overrides.contains(id); }
    QWindow *window(const QString &id) const;
    WindowStyleBackend *backend() const { return m_backend.get(); }

signals:
    void clickThroughChanged();

private:
    void applyClickThrough(QWindow *window, bool enabled);
    void applyInputRegion(const QString &id);
    bool anyWindowTakesInput() const;
    void followInputChange(bool tookInput);

    std::unique_ptr<WindowStyleBackend> m_backend;
    bool m_clickThrough = true;
    QMap<QString, QPointer<QWindow>> m_windows;
    QMap<QString, bool> m_overrides;
    QMap<QString, QRegion> m_inputRegions; // global
    QMap<QString, QRegion> m_appliedRegions; // as last handed to the backend, in the window's coordinates
    QMap<QString, bool> m_pointerHeld;
};
