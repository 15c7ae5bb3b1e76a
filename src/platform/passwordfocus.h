#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Tells whether the control that has the keyboard focus on the desktop is a password field, so that the keystroke
// display can stay silent while a password is typed. Following the focus costs every accessible application a
// little per key press, so it runs only between start() and stop().
class PasswordFocusSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~PasswordFocusSource() override = default;

    // Begins following the focus; returns at once. Without a way to follow it, emits unavailable() (later, from the
    // event loop), and passwordFocused() stays false.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    virtual bool passwordFocused() const = 0;

signals:
    void passwordFocusedChanged(bool focused);
    // The focus cannot be followed (no accessibility bus, or it went away); `reason` says why, for the log.
    void unavailable(const QString &reason);
};

// The source for the platform the application runs on: the desktop's accessibility bus (AT-SPI) where there is a
// session bus, otherwise one that reports itself unavailable.
std::unique_ptr<PasswordFocusSource> createPasswordFocusSource();

// A source that can never follow the focus.
class NullPasswordFocusSource : public PasswordFocusSource
{
    Q_OBJECT

public:
    explicit NullPasswordFocusSource(const QString &reason, QObject *parent = nullptr);

    void start() override;
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }
    bool passwordFocused() const override { return false; }

private:
    QString m_reason;
    bool m_running = false;
};
