#pragma once

#include <QHash>
#include <QString>

// The focus decisions of the accessibility-bus listener, without the bus: which object of which application has
// the focus and whether it is a password field. Events of different applications may arrive out of order, so the
// state is kept per application and the application that gained the focus last decides.
class AtspiFocusTracker
{
public:
    // The accessible role of a password text field.
    static constexpr uint PasswordTextRole = 40;

    // An object gained the focus; returns the token its role reply must carry.
    quint64 focusGained(const QString &app, const QString &path);
    // The role of an object that gained the focus; replies for an object no longer focused are dropped.
    void roleKnown(const QString &app, const QString &path, quint64 token, uint role);
    void focusLost(const QString &app, const QString &path);
    // The application's window lost activation: whatever it had focused no longer gets keys.
    void appDeactivated(const QString &app);
    // The application left the bus (quit or killed): nothing of it has the focus any more.
    void appGone(const QString &app);

    // A window of the application was activated. A window that opens with the focus already in a field announces
    // no focus change, so the listener looks for the focused object itself; returns the stamp its answer carries.
    quint64 windowActivated(const QString &app);
    // The search started at activation `stamp` found `path` focused. Returns the token for its role query, or 0
    // when a focus event of the application came in between (which is newer) or another activation followed.
    quint64 focusFoundOnActivation(const QString &app, const QString &path, quint64 stamp);
    // Whether the search of activation `stamp` still counts (no focus event or later activation of the application).
    bool activationCurrent(const QString &app, quint64 stamp) const;
    void clear();

    bool passwordFocused() const;

private:
    struct AppFocus {
        QString path;
        quint64 token = 0;
        bool password = false;
    };

    QHash<QString, AppFocus> m_apps;
    QString m_current; // the application that gained the focus last
    QString m_passwordLostBy; // the application whose focused password field lost the focus last, until a gain
    QHash<QString, quint64> m_activations; // applications with a search for the focused object under way
    quint64 m_nextToken = 1;
};
