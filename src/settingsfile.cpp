#include "settingsfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace SettingsFile {

Scan scan(const QByteArray &text)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_.\\-/]+$"));
    Scan result;
    QList<Line> &lines = result.lines;
    QString section;
    bool sectionReadable = true;
    QSet<QString> sectionsSeen;
    QSet<QString> keysSeen;
    const QList<QByteArray> rawLines = text.split('\n');
    for (int i = 0; i < rawLines.size(); ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = QString(decoder.decode(rawLines.at(i))).trimmed();
        if (decoder.hasError())
            result.invalidUtf8Lines.append(i + 1);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            // Qt reads [General] in any letter case as the top level, and [%General] as the group "General".
            if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
                name.clear();
            else if (name == QLatin1String("%General"))
                name = QStringLiteral("General");
            if (close < 0 || close != line.size() - 1)
                result.malformedLines.append(i + 1);
            sectionReadable = close > 0 && (name.isEmpty() || plainName.match(name).hasMatch());
            if (sectionsSeen.contains(name))
                result.duplicateLines.append(i + 1);
            sectionsSeen.insert(name);
            section = name;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            result.malformedLines.append(i + 1);
            continue;
        }
        if (!sectionReadable)
            continue;
        const QString name = line.left(equals).trimmed();
        if (!plainName.match(name).hasMatch())
            continue;
        Line entry;
        entry.key = section.isEmpty() ? name : section + QLatin1Char('/') + name;
        entry.value = line.mid(equals + 1).trimmed();
        entry.lineNumber = i + 1;
        if (keysSeen.contains(entry.key))
            result.duplicateLines.append(i + 1);
        keysSeen.insert(entry.key);
        lines.append(entry);
    }
    return result;
}

QString plainValue(const QString &raw)
{
    QString value = raw.trimmed();
    if (value.endsWith(QLatin1Char('\\')))
        value.chop(1);
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'))
        && value.count(QLatin1Char('"')) == 2)
        return value.mid(1, value.size() - 2);
    value.remove(QLatin1Char('"'));
    return value.trimmed();
}

QString keepCopy(const QString &path, QString *error)
{
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly)) {
        if (error)
            *error = original.errorString();
        return QString();
    }
    const QByteArray bytes = original.readAll();
    original.close();

    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    const QString prefix = info.fileName() + QStringLiteral(".bak-");
    // A file that stays unreadable (the folder is writable, the file is not) must not leave a copy per start.
    const QStringList earlier = dir.entryList({ prefix + QLatin1Char('*') }, QDir::Files, QDir::Name);
    for (const QString &name : earlier) {
        QFile copy(dir.filePath(name));
        if (copy.size() == bytes.size() && copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes)
            return copy.fileName();
    }

    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copyPath = dir.filePath(prefix + stamp);
    for (int n = 2; QFileInfo::exists(copyPath); ++n)
        copyPath = dir.filePath(prefix + stamp + QLatin1Char('-') + QString::number(n));
    QFile source(path);
    if (!source.copy(copyPath)) {
        if (error)
            *error = source.errorString();
        return QString();
    }
    return copyPath;
}

}
