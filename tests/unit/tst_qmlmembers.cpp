// Every member the documents read, call or connect on the application objects must exist on the real class:
// QML reads a renamed property as undefined and a removed signal's handler simply never runs, so nothing else
// would notice.
#include "appcontroller.h"
#include "displaymanager.h"
#include "drawingmodel.h"
#include "platform/windows/windowshotkey.h"
#include "settingsmanager.h"

#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTest>

namespace {

struct Use {
    int line = 0;
    QString object;
    QString member;
    bool handler = false; // an on<Signal> handler of a Connections on the object
};

const QHash<QString, const QMetaObject *> &contextObjects()
{
    static const QHash<QString, const QMetaObject *> objects {
        { QStringLiteral("appController"), &AppController::staticMetaObject },
        { QStringLiteral("settingsManager"), &SettingsManager::staticMetaObject },
        { QStringLiteral("displayManager"), &DisplayManager::staticMetaObject },
        { QStringLiteral("drawingModel"), &DrawingModel::staticMetaObject },
        { QStringLiteral("hotkeyManager"), &WindowsHotkey::staticMetaObject },
    };
    return objects;
}

// Drops string literals and line comments: only code reaches the scanner.
QString codeOnly(const QString &line)
{
    static const QRegularExpression strings(QStringLiteral("\"(?:[^\"\\\\]|\\\\.)*\"|'(?:[^'\\\\]|\\\\.)*'"));
    static const QRegularExpression comment(QStringLiteral("//.*$"));
    QString out = line;
    out.replace(strings, QStringLiteral("\"\""));
    out.remove(comment);
    return out;
}

QList<Use> scanDocument(const QString &text)
{
    static const QRegularExpression memberUse(
        QStringLiteral("\\b(appController|settingsManager|displayManager|drawingModel|hotkeyManager)\\s*\\.\\s*"
                       "([A-Za-z_][A-Za-z0-9_]*)"));
    static const QRegularExpression connectionsStart(QStringLiteral("\\bConnections\\s*\\{"));
    static const QRegularExpression targetInline(QStringLiteral("\\btarget\\s*:\\s*([A-Za-z_][A-Za-z0-9_]*)"));
    static const QRegularExpression handler(
        QStringLiteral("(?:\\bfunction\\s+|^\\s*|[;{]\\s*)on([A-Z][A-Za-z0-9_]*)\\s*(?:\\(|:)"));

    QList<Use> uses;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Connections blocks in progress: brace depth at which each opened and the object it targets.
    struct Block {
        int depth;
        QString target;
    };
    QList<Block> blocks;
    int depth = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = codeOnly(lines.at(i));

        auto it = memberUse.globalMatch(line);
        while (it.hasNext()) {
            const auto m = it.next();
            uses.append({ i + 1, m.captured(1), m.captured(2), false });
        }

        const bool opensConnections = connectionsStart.match(line).hasMatch();
        if (opensConnections)
            blocks.append({ depth + 1, QString() });
        if (!blocks.isEmpty()) {
            const auto t = targetInline.match(line);
            if (t.hasMatch() && (depth + (opensConnections ? 1 : 0)) == blocks.last().depth)
                blocks.last().target = t.captured(1);
            if (contextObjects().contains(blocks.last().target)) {
                auto h = handler.globalMatch(line);
                while (h.hasNext()) {
                    const auto m = h.next();
                    QString signal = m.captured(1);
                    signal[0] = signal.at(0).toLower();
                    uses.append({ i + 1, blocks.last().target, signal, true });
                }
            }
        }

        for (const QChar c : line) {
            if (c == QLatin1Char('{')) {
                ++depth;
            } else if (c == QLatin1Char('}')) {
                while (!blocks.isEmpty() && blocks.last().depth == depth)
                    blocks.removeLast();
                --depth;
            }
        }
    }
    return uses;
}

bool hasMember(const QMetaObject *meta, const QString &name)
{
    if (meta->indexOfProperty(name.toUtf8().constData()) >= 0)
        return true;
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (QString::fromLatin1(meta->method(i).name()) == name)
            return true;
    }
    return false;
}

// A Connections handler names a signal, or `on<Property>Changed` for any property with a notify signal.
bool hasSignal(const QMetaObject *meta, const QString &name)
{
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && QString::fromLatin1(method.name()) == name)
            return true;
    }
    if (name.endsWith(QLatin1String("Changed"))) {
        const QString property = name.chopped(int(qstrlen("Changed")));
        const int index = meta->indexOfProperty(property.toUtf8().constData());
        return index >= 0 && meta->property(index).hasNotifySignal();
    }
    return false;
}

QStringList unknownUses(const QString &fileName, const QString &text)
{
    QStringList unknown;
    for (const Use &use : scanDocument(text)) {
        const QMetaObject *meta = contextObjects().value(use.object);
        const bool known = use.handler ? hasSignal(meta, use.member) : hasMember(meta, use.member);
        if (!known) {
            unknown.append(QStringLiteral("%1:%2: %3 %4.%5")
                               .arg(fileName)
                               .arg(use.line)
                               .arg(use.handler ? QStringLiteral("no signal") : QStringLiteral("no member"), use.object,
                                    use.member));
        }
    }
    return unknown;
}

QString qmlSourceDir()
{
    const QString fromEnvironment = qEnvironmentVariable("QUORVEL_SOURCE_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment + QStringLiteral("/src/qml");
    return QFINDTESTDATA("../../src/qml");
}

}

class TestQmlMembers : public QObject
{
    Q_OBJECT

private slots:
    // The scanner itself: a fault it misses would let the real check pass silently.
    void scanner_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("unknown");

        QTest::newRow("known property, method and nested read")
            << "x: appController.currentTool\nonClicked: appController.setTool(\"pen\")\n"
               "w: appController.toolbarRect.width + settingsManager.brushSize"
            << QStringList();
        QTest::newRow("renamed property") << "a: 1\nactive: appController.currentToolName === \"pen\""
                                          << QStringList { "doc.qml:2: no member appController.currentToolName" };
        QTest::newRow("every context object is checked")
            << "a: displayManager.nope\nb: drawingModel.nope\nc: hotkeyManager.nope\nd: settingsManager.nope"
            << QStringList { "doc.qml:1: no member displayManager.nope", "doc.qml:2: no member drawingModel.nope",
                             "doc.qml:3: no member hotkeyManager.nope", "doc.qml:4: no member settingsManager.nope" };
        QTest::newRow("strings and comments are not code")
            << "// appController.oldName was renamed\nx: 1 // settingsManager.gone\n"
               "u: \"appController.x\" + 'drawingModel.y' + appController.nope"
            << QStringList { "doc.qml:3: no member appController.nope" };
        QTest::newRow("Connections handlers map to signals")
            << "Connections {\n    target: appController\n    function onCurrentToolChanged() {}\n"
               "    function onRecordingSaved(path) {}\n    function onNoSuchSignal() {}\n}"
            << QStringList { "doc.qml:5: no signal appController.noSuchSignal" };
        QTest::newRow("a property's change handler needs a notifying property")
            << "Connections {\n    target: appController\n    function onLastKeystrokeChanged() {}\n"
               "    function onLinuxSessionTypeChanged() {}\n}"
            << QStringList { "doc.qml:4: no signal appController.linuxSessionTypeChanged" };
        QTest::newRow("inline target and old handler syntax")
            << "Connections { target: settingsManager; onHotkeysChanged: x(); onGoneChanged: y() }"
            << QStringList { "doc.qml:1: no signal settingsManager.goneChanged" };
        QTest::newRow("handlers of other targets and outside Connections are not checked")
            << "Connections {\n    target: someItem\n    function onWhatever() {}\n}\n"
               "MouseArea { onClicked: appController.toggleOverlay() }"
            << QStringList();
        QTest::newRow("a nested item inside Connections keeps the outer target")
            << "Connections {\n    target: drawingModel\n    function onStrokesChanged() { if (x) { y() } }\n"
               "    function onNope() {}\n}\nItem { function onNope() {} }"
            << QStringList { "doc.qml:4: no signal drawingModel.nope" };
    }

    void scanner()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, unknown);
        QCOMPARE(unknownUses(QStringLiteral("doc.qml"), text), unknown);
    }

    void everyDocumentUsesRealMembers()
    {
        const QString dir = qmlSourceDir();
        QVERIFY2(!dir.isEmpty() && QFileInfo(dir).isDir(), "the QML sources were not found");
        QStringList unknown;
        int documents = 0;
        int uses = 0;
        QDirIterator it(dir, { QStringLiteral("*.qml") }, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
            ++documents;
            const QString text = QString::fromUtf8(file.readAll());
            uses += int(scanDocument(text).size());
            unknown += unknownUses(QDir(dir).relativeFilePath(path), text);
        }
        QVERIFY2(documents > 0 && uses > 0, "no QML documents or no uses of the application objects found");
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("\n") + unknown.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestQmlMembers)

#include "tst_qmlmembers.moc"
