#include "settingsmanager.h"

#include "capturepaths.h"
#include "platform/launchatlogin.h"
#include "settingsfile.h"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace {

const QString GeneralPrefix = QStringLiteral("general/");
const QString VisualProfileKey = QStringLiteral("spotlight/visualProfile");
const QString KnownDisplaysKey = QStringLiteral("displays/knownIds");

template <typename T>
T fromStored(const QVariant &stored)
{
    if constexpr (std::is_same_v<T, int>)
        return stored.toInt();
    else if constexpr (std::is_same_v<T, double>)
        return stored.toDouble();
    else if constexpr (std::is_same_v<T, bool>)
        return stored.toBool();
    else if (stored.metaType().id() == QMetaType::QStringList)
        return stored.toStringList().join(QStringLiteral(", ")); // an unquoted comma in a hand-written text
    else
        return stored.toString();
}

bool isColour(const QString &text)
{
    return QColor::isValidColorName(text);
}

}

SettingsManager::SettingsManager(QObject *parent)
    : QObject(parent)
{
    for (const SettingEntry &entry : table())
        applyDefault(entry);
    m_writeCheck.setSingleShot(true);
    m_writeCheck.setInterval(0);
    connect(&m_writeCheck, &QTimer::timeout, this, &SettingsManager::checkWrites);
    // A store kept in a file needs its folder; a missing one would silently drop every write.
    const QFileInfo file(m_settings.fileName());
    if (!file.fileName().isEmpty())
        QDir().mkpath(file.absolutePath());
    checkReadBack();
    load();
}

SettingsManager::~SettingsManager() = default;

const SettingEntry &SettingsManager::entryFor(const SettingEntry::Member &member)
{
    for (const SettingEntry &entry : table()) {
        if (entry.member == member)
            return entry;
    }
    Q_UNREACHABLE();
}

void SettingsManager::applyDefault(const SettingEntry &entry)
{
    std::visit(
        [this, &entry](auto member) {
            using T = std::remove_reference_t<decltype(this->*member)>;
            this->*member = entry.defaultValue.value<T>();
        },
        entry.member);
}

template <typename T>
void SettingsManager::assign(T SettingsManager::*member, T value)
{
    const SettingEntry &entry = entryFor(member);
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
        if (entry.rule == SettingEntry::Rule::Bounded)
            value = qBound(T(entry.low), value, T(entry.high));
    }
    if constexpr (std::is_same_v<T, QString>) {
        switch (entry.rule) {
        case SettingEntry::Rule::DrawingTool: value = normalizeDrawingTool(value); break;
        case SettingEntry::Rule::ImageFormat: value = normalizeImageFormat(value); break;
        case SettingEntry::Rule::Trimmed: value = value.trimmed(); break;
        case SettingEntry::Rule::Colour:
            // Ink and ripples drawn in a colour QML cannot read are invisible: keep the colour in use.
            if (!isColour(value)) {
                qWarning().noquote() << "SettingsManager: ignored" << entry.name << QDebug::toString(value)
                                     << "because it is not a colour";
                return;
            }
            break;
        default: break;
        }
    }

    bool same = false;
    if constexpr (std::is_same_v<T, double>)
        same = fuzzyEqual(this->*member, value);
    else if constexpr (std::is_same_v<T, QString>)
        same = (this->*member).compare(value, entry.ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
    else
        same = this->*member == value;
    if (same)
        return;

    this->*member = value;
    storeValue(QLatin1String(entry.key), value);
    if constexpr (std::is_same_v<T, bool>) {
        if (entry.extra == SettingEntry::Extra::LaunchAtLogin)
            applyLaunchAtLogin(value);
    }
    if (entry.extra == SettingEntry::Extra::Sync)
        syncAfterWrite(entry.name);
    emit(this->*entry.changed)();
}

void SettingsManager::checkReadBack()
{
    // Qt's reader reports no error when a stray quote or a trailing backslash makes one value swallow every
    // later line; its next write would then delete those lines for good. Compare with a plain reading of the
    // lines, keep a copy of a file that did not read back cleanly, and take the swallowed keys from the lines.
    const QString path = m_settings.fileName();
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const SettingsFile::Scan scan = SettingsFile::scan(file.readAll());
    const QList<SettingsFile::Line> &lines = scan.lines;
    file.close();

    // Within one process Qt keeps what was written under "general" by that name, where a fresh read of
    // [%General] gives "General".
    const auto returned = [this](const QString &key) {
        return m_settings.contains(key)
            || (key.startsWith(QLatin1String("General/")) && m_settings.contains(GeneralPrefix + key.mid(8)));
    };
    QStringList lost;
    QMap<QString, QString> recovered;
    for (const SettingsFile::Line &line : lines) {
        if (returned(line.key))
            continue;
        if (!recovered.contains(line.key))
            lost.append(QStringLiteral("%1 (line %2)").arg(line.key).arg(line.lineNumber));
        recovered.insert(line.key, SettingsFile::plainValue(line.value));
    }
    // Qt's status is no help here: it reports a section's format error only once that section is read, and it
    // counts "#" comments as errors.
    if (lost.isEmpty() && scan.malformedLines.isEmpty() && scan.invalidUtf8Lines.isEmpty()
        && scan.duplicateLines.isEmpty())
        return;
    // The value that ran on (an odd quote, a trailing backslash) holds the lines after it: it gets back its own
    // line's text.
    for (const SettingsFile::Line &line : lines) {
        if (line.value.endsWith(QLatin1Char('\\')) || line.value.count(QLatin1Char('"')) % 2 == 1)
            recovered.insert(line.key, SettingsFile::plainValue(line.value));
    }

    QStringList reasons;
    if (!lost.isEmpty())
        reasons.append(QStringLiteral("a stray quote or a trailing backslash ran on over ")
                       + lost.join(QStringLiteral(", ")));
    const auto lineNumbers = [](const QList<int> &numbers) {
        QStringList texts;
        for (int number : numbers)
            texts.append(QString::number(number));
        return texts.join(QStringLiteral(", "));
    };
    if (!scan.malformedLines.isEmpty())
        reasons.append(QStringLiteral("lines that are neither a section, a key nor a comment: ")
                       + lineNumbers(scan.malformedLines));
    if (!scan.invalidUtf8Lines.isEmpty())
        reasons.append(QStringLiteral("lines that are not UTF-8 text: ") + lineNumbers(scan.invalidUtf8Lines));
    if (!scan.duplicateLines.isEmpty())
        reasons.append(QStringLiteral("keys or sections given a second time: ") + lineNumbers(scan.duplicateLines));
    const QString reason = reasons.join(QStringLiteral("; "));
    QString error;
    const QString copy = SettingsFile::keepCopy(path, &error);
    if (copy.isEmpty()) {
        qWarning().noquote() << QStringLiteral("SettingsManager: %1 did not read back cleanly (%2), and no copy "
                                               "could be kept (%3); its lost lines are not taken back")
                                    .arg(path, reason, error);
        return;
    }
    qWarning().noquote() << QStringLiteral("SettingsManager: %1 did not read back cleanly (%2); kept a copy as %3 "
                                           "before any write")
                                .arg(path, reason, copy);
    for (auto it = recovered.constBegin(); it != recovered.constEnd(); ++it)
        m_settings.setValue(it.key(), it.value());
}

QVariant SettingsManager::storedValue(const QString &key) const
{
    if (m_settings.contains(key))
        return m_settings.value(key);
    // Qt writes the group "general" as [%General] and reads that back as "General"; a section written
    // [general] or [General] by hand holds top-level keys.
    if (key.startsWith(GeneralPrefix)) {
        const QString name = key.mid(GeneralPrefix.size());
        for (const QString &spelling : { QStringLiteral("General/") + name, name }) {
            if (m_settings.contains(spelling))
                return m_settings.value(spelling);
        }
    }
    return QVariant();
}

void SettingsManager::moveGeneralGroup()
{
    // Only on the way to a write, which rewrites the whole file anyway: a start that changes nothing leaves the
    // file as the user wrote it. Keys written under "general" again read back through storedValue().
    m_generalMoved = true;
    for (const SettingEntry &entry : table()) {
        const QString key = QLatin1String(entry.key);
        if (!key.startsWith(GeneralPrefix))
            continue;
        const QString name = key.mid(GeneralPrefix.size());
        for (const QString &spelling : { QStringLiteral("General/") + name, name }) {
            if (!m_settings.contains(spelling))
                continue;
            if (!m_settings.contains(key))
                m_settings.setValue(key, m_settings.value(spelling));
            m_settings.remove(spelling);
        }
    }
}

bool SettingsManager::fuzzyEqual(double a, double b)
{
    if (a == 0.0 || b == 0.0)
        return a == b;
    return qFuzzyCompare(a, b);
}

QString SettingsManager::normalizeDrawingTool(const QString &tool)
{
    static const QStringList tools { QStringLiteral("pen"), QStringLiteral("arrow"), QStringLiteral("rectangle"),
                                     QStringLiteral("circle"), QStringLiteral("highlighter") };
    return tools.contains(tool) ? tool : QStringLiteral("pen");
}

QString SettingsManager::normalizeImageFormat(const QString &format)
{
    const QString upper = format.trimmed().toUpper();
    if (upper == QLatin1String("JPEG") || upper == QLatin1String("JPG"))
        return QStringLiteral("JPEG");
    if (upper == QLatin1String("WEBP"))
        return QStringLiteral("WebP");
    return QStringLiteral("PNG");
}

QString SettingsManager::defaultCaptureFolder()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return downloads.isEmpty() ? QDir::homePath() : downloads;
}

void SettingsManager::storeValue(const QString &key, const QVariant &value)
{
    if (!m_generalMoved)
        moveGeneralGroup();
    if (m_profileMarkPending) {
        m_profileMarkPending = false;
        m_settings.setValue(VisualProfileKey, 4);
    }
    m_settings.setValue(key, value);
    writeWhenIdle();
}

namespace {

// Which file is at the path and when it last changed; empty when there is none.
QByteArray fileStamp(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArray();
    return QByteArray::number(quint64(info.st_dev)) + ':' + QByteArray::number(quint64(info.st_ino)) + ':'
        + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(info.st_mtim.tv_nsec)) + ':'
        + QByteArray::number(qint64(info.st_size));
}

}

void SettingsManager::writeWhenIdle()
{
    if (m_writeCheck.isActive())
        return;
    // Whoever writes the burst's changes out (Qt's own deferred write or the check), the file changes when it
    // worked: Qt's status cannot tell, since it keeps the first error it met for good.
    m_stampBeforeWrite = fileStamp(m_settings.fileName());
    m_writeCheck.start();
}

// Qt writes the file on its own later and keeps quiet when that fails: every change made from then on would be
// shown, kept in memory and lost at exit. Writing once per turn of the event loop costs one small file per burst of
// changes (a slider drag), and tells at once when the file cannot be written.
void SettingsManager::checkWrites()
{
    m_settings.sync();
    const QString path = m_settings.fileName();
    // Qt's status says a write failed once; the file tells whether this one did (a burst with nothing new for the
    // file does not touch it, so the status has to agree).
    const QByteArray stamp = fileStamp(path);
    const bool failing = m_settings.status() == QSettings::AccessError
        && (stamp.isEmpty() || stamp == m_stampBeforeWrite);
    if (failing == m_writesFailing)
        return;
    m_writesFailing = failing;
    if (!failing) {
        qInfo().noquote()
            << QStringLiteral("SettingsManager: %1 can be written again; the changes are saved").arg(path);
        return;
    }
    QString problem = writeProblem();
    if (problem.isEmpty()) {
        const QStorageInfo storage(QFileInfo(path).absolutePath());
        problem = storage.isValid() && storage.bytesAvailable() == 0 ? qt_error_string(ENOSPC)
                                                                     : QStringLiteral("the file was not written");
    }
    qWarning().noquote() << QStringLiteral("SettingsManager: could not write %1 (%2); changes are kept only until "
                                           "Quorvel quits")
                                .arg(path, problem);
    emit storeWriteFailed(tr("Settings not saved"),
                          tr("Quorvel cannot write its settings file %1 (%2). Changes made now are lost when "
                             "Quorvel quits.")
                              .arg(QDir::toNativeSeparators(path), problem));
}

// Why the settings file cannot be written now, or the empty text when it can. Qt's status tells only that a write
// failed, and it keeps that status once set.
QString SettingsManager::writeProblem() const
{
    const QFileInfo file(m_settings.fileName());
    const QString problem = CapturePaths::folderProblem(file.absolutePath());
    if (problem.isEmpty())
        return QString();
    // Qt writes the file in place when its folder does not allow a new file beside it.
    if (file.exists() && ::access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) == 0)
        return QString();
    return problem;
}

void SettingsManager::syncAfterWrite(const char *settingName)
{
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        qWarning().noquote()
            << QStringLiteral("SettingsManager: sync failed (%1), status=").arg(QLatin1String(settingName))
            << m_settings.status() << "path=" << m_settings.fileName();
}

void SettingsManager::applyLaunchAtLogin(bool on)
{
    // The outcome is not reported to callers; a failure only leaves a line in the log.
    QString error;
    if (!LaunchAtLogin::apply(on, &error))
        qWarning().noquote() << "SettingsManager: could not update the start-at-login entry:" << error;
}

void SettingsManager::setSpotlightRadius(int value)
{
    assign(&SettingsManager::m_spotlightRadius, value);
}

void SettingsManager::setDarknessOpacity(double value)
{
    assign(&SettingsManager::m_darknessOpacity, value);
}

void SettingsManager::setEdgeBlur(int value)
{
    assign(&SettingsManager::m_edgeBlur, value);
}

void SettingsManager::setSpotlightSmoothTracking(bool value)
{
    assign(&SettingsManager::m_spotlightSmoothTracking, value);
}

void SettingsManager::setSpotlightSmoothingSeconds(double value)
{
    assign(&SettingsManager::m_spotlightSmoothingSeconds, value);
}

void SettingsManager::setHideSpotlightWhileTyping(bool value)
{
    assign(&SettingsManager::m_hideSpotlightWhileTyping, value);
}

void SettingsManager::setBrushSize(int value)
{
    assign(&SettingsManager::m_brushSize, value);
}

void SettingsManager::setStrokeSmoothing(int value)
{
    assign(&SettingsManager::m_strokeSmoothing, value);
}

void SettingsManager::setDefaultDrawingTool(const QString &value)
{
    assign(&SettingsManager::m_defaultDrawingTool, value);
}

void SettingsManager::setDefaultDrawingColor(const QString &value)
{
    assign(&SettingsManager::m_defaultDrawingColor, value);
}

void SettingsManager::setShowToolbarWhileDrawing(bool value)
{
    assign(&SettingsManager::m_showToolbarWhileDrawing, value);
}

void SettingsManager::setUndoRedoEnabled(bool value)
{
    assign(&SettingsManager::m_undoRedoEnabled, value);
}

void SettingsManager::setPressureSensitive(bool value)
{
    assign(&SettingsManager::m_pressureSensitive, value);
}

void SettingsManager::setClearOnPause(bool value)
{
    assign(&SettingsManager::m_clearOnPause, value);
}

void SettingsManager::setClickRippleEnabled(bool value)
{
    assign(&SettingsManager::m_clickRippleEnabled, value);
}

void SettingsManager::setRippleSize(int value)
{
    assign(&SettingsManager::m_rippleSize, value);
}

void SettingsManager::setRippleDuration(int value)
{
    assign(&SettingsManager::m_rippleDuration, value);
}

void SettingsManager::setLeftClickColor(const QString &value)
{
    assign(&SettingsManager::m_leftClickColor, value);
}

void SettingsManager::setRightClickColor(const QString &value)
{
    assign(&SettingsManager::m_rightClickColor, value);
}

void SettingsManager::setMiddleClickColor(const QString &value)
{
    assign(&SettingsManager::m_middleClickColor, value);
}

void SettingsManager::setShowClicksDuringRecording(bool value)
{
    assign(&SettingsManager::m_showClicksDuringRecording, value);
}

void SettingsManager::setKeystrokesEnabled(bool value)
{
    assign(&SettingsManager::m_keystrokesEnabled, value);
}

void SettingsManager::setShowModifierKeys(bool value)
{
    assign(&SettingsManager::m_showModifierKeys, value);
}

void SettingsManager::setShowFunctionKeys(bool value)
{
    assign(&SettingsManager::m_showFunctionKeys, value);
}

void SettingsManager::setShowNavigationKeys(bool value)
{
    assign(&SettingsManager::m_showNavigationKeys, value);
}

void SettingsManager::setShowAlphaNumericKeys(bool value)
{
    assign(&SettingsManager::m_showAlphaNumericKeys, value);
}

void SettingsManager::setMuteKeystrokesInPasswordFields(bool value)
{
    assign(&SettingsManager::m_muteKeystrokesInPasswordFields, value);
}

void SettingsManager::setKeystrokeFadeMs(int value)
{
    assign(&SettingsManager::m_keystrokeFadeMs, value);
}

void SettingsManager::setKeystrokePosition(int value)
{
    assign(&SettingsManager::m_keystrokePosition, value);
}

void SettingsManager::setLaunchAtLogin(bool value)
{
    assign(&SettingsManager::m_launchAtLogin, value);
}

void SettingsManager::setStartMinimized(bool value)
{
    assign(&SettingsManager::m_startMinimized, value);
}

void SettingsManager::setShowInTaskbar(bool value)
{
    assign(&SettingsManager::m_showInTaskbar, value);
}

void SettingsManager::setFirstRunDone(bool value)
{
    assign(&SettingsManager::m_firstRunDone, value);
}

void SettingsManager::setConfirmQuit(bool value)
{
    assign(&SettingsManager::m_confirmQuit, value);
}

void SettingsManager::setOverlayControlsAlwaysVisible(bool value)
{
    assign(&SettingsManager::m_overlayControlsAlwaysVisible, value);
}

void SettingsManager::setUiScale(double value)
{
    assign(&SettingsManager::m_uiScale, value);
}

void SettingsManager::setLanguage(const QString &value)
{
    assign(&SettingsManager::m_language, value);
}

void SettingsManager::setLinuxTheme(int value)
{
    assign(&SettingsManager::m_linuxTheme, value);
}

void SettingsManager::setWindowsTheme(int value)
{
    assign(&SettingsManager::m_windowsTheme, value);
}

void SettingsManager::setCaptureImageFormat(const QString &value)
{
    assign(&SettingsManager::m_captureImageFormat, value);
}

void SettingsManager::setCaptureImageQuality(int value)
{
    assign(&SettingsManager::m_captureImageQuality, value);
}

void SettingsManager::setCaptureSaveFolder(const QString &value)
{
    assign(&SettingsManager::m_captureSaveFolder, value);
}

void SettingsManager::setCaptureIncludeAnnotations(bool value)
{
    assign(&SettingsManager::m_captureIncludeAnnotations, value);
}

void SettingsManager::setCaptureCopyToClipboard(bool value)
{
    assign(&SettingsManager::m_captureCopyToClipboard, value);
}

void SettingsManager::setCaptureOpenEditor(bool value)
{
    assign(&SettingsManager::m_captureOpenEditor, value);
}

void SettingsManager::setCaptureShutterSound(bool value)
{
    assign(&SettingsManager::m_captureShutterSound, value);
}

void SettingsManager::setRecordOpenFolderAfterStop(bool value)
{
    assign(&SettingsManager::m_recordOpenFolderAfterStop, value);
}

void SettingsManager::setRecordQuality(int value)
{
    assign(&SettingsManager::m_recordQuality, value);
}

void SettingsManager::setMagnifierZoomFactor(double value)
{
    assign(&SettingsManager::m_magnifierZoomFactor, value);
}

void SettingsManager::setSingleDisplayMode(bool value)
{
    assign(&SettingsManager::m_singleDisplayMode, value);
}

void SettingsManager::setSpotlightActiveDisplayOnly(bool value)
{
    assign(&SettingsManager::m_spotlightActiveDisplayOnly, value);
}

void SettingsManager::setMirrorAnnotationsAcrossDisplays(bool value)
{
    assign(&SettingsManager::m_mirrorAnnotationsAcrossDisplays, value);
}

template <typename T>
void SettingsManager::loadEntry(const SettingEntry &entry, T SettingsManager::*member)
{
    QVariant stored = storedValue(QLatin1String(entry.key));
    if (!stored.isValid() && entry.fallbackKey)
        stored = storedValue(QLatin1String(entry.fallbackKey));
    if (!stored.isValid()) {
        if constexpr (std::is_same_v<T, QString>) {
            if (entry.defaultIsCaptureFolder)
                this->*member = defaultCaptureFolder();
        }
        return;
    }

    T value = fromStored<T>(stored);
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
        if (entry.rule == SettingEntry::Rule::Bounded)
            value = qBound(T(entry.low), value, T(entry.high));
    }
    if constexpr (std::is_same_v<T, QString>) {
        if (entry.rule == SettingEntry::Rule::DrawingTool) {
            value = normalizeDrawingTool(value);
        } else if (entry.rule == SettingEntry::Rule::Colour && !isColour(value)) {
            const QString fallback = entry.defaultValue.toString();
            qWarning().noquote() << "SettingsManager:" << entry.key << QDebug::toString(value)
                                 << "is not a colour; using the default" << fallback;
            value = fallback;
        }
    }
    this->*member = value;
}

void SettingsManager::load()
{
    // Numbers and flags convert as Qt's variants do (a text that is no number gives 0, then bounded); texts are
    // taken as stored, apart from the tool rule and colours that QML could not read. Nothing is written here
    // unless a legacy spotlight look or a non-canonical image format needs it.
    for (const SettingEntry &entry : table())
        std::visit([this, &entry](auto member) { loadEntry(entry, member); }, entry.member);

    migrateVisualProfile();

    // The stored text goes through the setter, so a non-canonical spelling is written back in canonical form.
    setCaptureImageFormat(QString(m_captureImageFormat));

    loadHotkeys();
}

void SettingsManager::migrateVisualProfile()
{
    const int profile = m_settings.value(VisualProfileKey, 1).toInt();
    if (profile > 3)
        return;
    // The marker goes out with the first write, so a start that changes nothing leaves the file alone.
    m_profileMarkPending = true;
    const bool lookA = profile <= 2 && m_spotlightRadius == 160 && fuzzyEqual(m_darknessOpacity, 0.78)
        && (m_edgeBlur == 50 || m_edgeBlur == 51);
    const bool lookB = m_spotlightRadius == 170 && fuzzyEqual(m_darknessOpacity, 0.82) && m_edgeBlur == 60;
    if (!lookA && !lookB)
        return;
    for (const SettingEntry::Member member : { SettingEntry::Member(&SettingsManager::m_spotlightRadius),
                                               SettingEntry::Member(&SettingsManager::m_darknessOpacity),
                                               SettingEntry::Member(&SettingsManager::m_edgeBlur) }) {
        const SettingEntry &entry = entryFor(member);
        applyDefault(entry);
        storeValue(QLatin1String(entry.key), entry.defaultValue);
    }
}

void SettingsManager::resetEntry(const SettingEntry &entry)
{
    std::visit(
        [this, &entry](auto member) {
            using T = std::remove_reference_t<decltype(this->*member)>;
            if constexpr (std::is_same_v<T, QString>) {
                if (entry.defaultIsCaptureFolder) {
                    assign(member, defaultCaptureFolder());
                    return;
                }
            }
            assign(member, entry.defaultValue.value<T>());
        },
        entry.member);
}

void SettingsManager::resetDefaults()
{
    const bool firstRunDone = m_firstRunDone;
    // Hand-written spellings of the general group go with it.
    moveGeneralGroup();
    m_profileMarkPending = false;
    // The displays seen so far are a record, not a preference: without it every display would count as new at the
    // next start, and one the user switched off would be on again.
    const QVariant knownDisplays = m_settings.value(KnownDisplaysKey);
    for (const char *group : { "spotlight", "drawing", "effects", "keystrokes", "general", "capture", "record",
                               "displays", "hotkeys", "magnifier" })
        m_settings.remove(QLatin1String(group));
    storeValue(QStringLiteral("general/firstRunDone"), firstRunDone);
    if (knownDisplays.isValid())
        m_settings.setValue(KnownDisplaysKey, knownDisplays);

    // Through the setters, so only values that change are written and signalled.
    for (const SettingEntry &entry : table()) {
        if (!entry.keptOnReset)
            resetEntry(entry);
    }

    resetHotkeys();
    m_settings.sync();
}

QVariantMap SettingsManager::languageEntry(const QString &code, const QString &nativeName, const QString &englishName,
                                           bool supported)
{
    return QVariantMap { { QStringLiteral("code"), code },
                         { QStringLiteral("nativeName"), nativeName },
                         { QStringLiteral("englishName"), englishName },
                         { QStringLiteral("supported"), supported } };
}

QVariantList SettingsManager::availableLanguages() const
{
    return {
        languageEntry(QStringLiteral("en"), QStringLiteral("English"), QStringLiteral("English"), true),
        languageEntry(QStringLiteral("zh-CN"), QStringLiteral("简体中文"), QStringLiteral("Chinese (Simplified)"),
                      true),
        languageEntry(QStringLiteral("ja"), QStringLiteral("日本語"), QStringLiteral("Japanese"), true),
        languageEntry(QStringLiteral("vi"), QStringLiteral("Tiếng Việt"), QStringLiteral("Vietnamese"), true),
        languageEntry(QStringLiteral("ko"), QStringLiteral("한국어"), QStringLiteral("Korean"), true),
        languageEntry(QStringLiteral("fr"), QStringLiteral("Français"), QStringLiteral("French"), true),
        languageEntry(QStringLiteral("es"), QStringLiteral("Español"), QStringLiteral("Spanish"), true),
        languageEntry(QStringLiteral("de"), QStringLiteral("Deutsch"), QStringLiteral("German"), true),
        languageEntry(QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)"),
                      QStringLiteral("Portuguese (Brazil)"), true),
        languageEntry(QStringLiteral("ru"), QStringLiteral("Русский"), QStringLiteral("Russian"), true),
        languageEntry(QStringLiteral("ar"), QStringLiteral("العربية"), QStringLiteral("Arabic"), false),
        languageEntry(QStringLiteral("it"), QStringLiteral("Italiano"), QStringLiteral("Italian"), false),
        languageEntry(QStringLiteral("tr"), QStringLiteral("Türkçe"), QStringLiteral("Turkish"), false),
        languageEntry(QStringLiteral("pl"), QStringLiteral("Polski"), QStringLiteral("Polish"), false),
        languageEntry(QStringLiteral("nl"), QStringLiteral("Nederlands"), QStringLiteral("Dutch"), false),
    };
}
