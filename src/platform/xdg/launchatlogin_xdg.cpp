// Start at login through the XDG autostart folder ($XDG_CONFIG_HOME/autostart/quorvel.desktop).
#include "platform/launchatlogin.h"

#include "atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace LaunchAtLogin {

QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/quorvel.desktop");
}

QString execLine(const QString &program)
{
    // Desktop Entry quoting: the argument goes in double quotes with ", `, $ and \ escaped by a backslash;
    // the value is then a string value, whose own escape rule doubles every backslash again. A literal
    // percent sign is written as %% because field codes start with %.
    QString quoted;
    quoted.reserve(program.size() + 8);
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return quoted;
}

bool apply(bool on, QString *error)
{
    const QString path = entryPath();
    if (!on) {
        if (!QFile::exists(path) || QFile::remove(path))
            return true;
        if (error)
            *error = QStringLiteral("Could not remove %1").arg(path);
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString program = QCoreApplication::applicationFilePath();
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=Quorvel\n");
    text += QStringLiteral("Comment=Presentation overlay\n");
    text += QStringLiteral("Exec=") + execLine(program) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    // Replaced as a whole: on a full disk the previous entry stays and the failure is reported.
    return AtomicFile::write(path, text.toUtf8(), error);
}

}
