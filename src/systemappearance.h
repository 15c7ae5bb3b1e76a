#pragma once

#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the theme needs to know about the desktop it runs on: which platform's look to take and whether the
// desktop prefers a light or a dark colour scheme. Published to QML as the singleton SystemAppearance.
class SystemAppearance : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // "windows", "osx", "linux" or the kernel name of another system; QUORVEL_UI_PLATFORM overrides it.
    Q_PROPERTY(QString platformOs READ platformOs CONSTANT FINAL)
    // Qt's colour-scheme numbers: 0 unknown, 1 light, 2 dark.
    Q_PROPERTY(int colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged FINAL)
    // Counts the changes of the application's fonts, so bindings that pick a family are evaluated again.
    Q_PROPERTY(int fontsRevision READ fontsRevision NOTIFY fontsRevisionChanged FINAL)

public:
    enum ColorScheme { UnknownScheme = 0, LightScheme = 1, DarkScheme = 2 };
    Q_ENUM(ColorScheme)

    explicit SystemAppearance(QObject *parent = nullptr);

    QString platformOs() const { return m_platformOs; }
    int colorScheme() const { return m_colorScheme; }
    void setColorScheme(int scheme);
    int fontsRevision() const { return m_fontsRevision; }

    // The first family of a comma-separated preference list that the font database knows (Qt 6.4 takes such a
    // list as one family name); the list's last entry when it knows none of them.
    Q_INVOKABLE static QString firstAvailableFamily(const QString &familyList);

    // The platform name the flags follow: a known override wins, anything else falls back to the real system.
    static QString resolvePlatformOs(const QString &override, const QString &kernelType);
    // The desktop portal's "color-scheme" value (0 no preference, 1 dark, 2 light) as a Qt scheme; no
    // preference gives the scheme that the palette suggests.
    static int schemeFromPortalValue(uint portalValue, int paletteScheme);
    // Dark when the palette's window colour is dark, else light.
    static int schemeFromPalette();

signals:
    void colorSchemeChanged();
    void fontsRevisionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // Takes the whole message and reads its arguments itself: with Qt 6.4 a slot declared with a QDBusVariant
    // parameter cannot be connected to the bus signal at all, so the desktop's changes never arrived.
    void onPortalSettingChanged(const QDBusMessage &message);

private:
    void queryPortal();
    void applyPortalValue(const QVariant &value);

    QString m_platformOs;
    int m_colorScheme = UnknownScheme;
    int m_fontsRevision = 0;
    bool m_portalAnswered = false;
};
