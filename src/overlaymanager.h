#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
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

    // The value a registered window has now: its override, else the global value.
    bool effectiveClickThrough(const QString &id) const;
    bool hasOverride(const QString &id) const { return m_overrides.contains(id); }
    QWindow *window(const QString &id) const;
    WindowStyleBackend *backend() const { return m_backend.get(); }

signals:
    void clickThroughChanged();

private:
    void applyClickThrough(QWindow *window, bool enabled);
    bool anyWindowTakesInput() const;
    void followInputChange(bool tookInput);

    std::unique_ptr<WindowStyleBackend> m_backend;
    bool m_clickThrough = true;
    QMap<QString, QPointer<QWindow>> m_windows;
    QMap<QString, bool> m_overrides;
};
