// Records a screen through the real recording session and backends, for the tests and the benchmark.
//   quorvel_record --folder DIR [--seconds S] [--quality Q] [--screen N] [--pause-at S --resume-at S]
//                  [--quit-at S] [--log]
// --quit-at quits the application while it records, as the tray's quit does; without it the recording is
// stopped after --seconds. All times count from the start of the recording. Prints "RESULT saved PATH" or
// "RESULT failed", one "STATE n" line per change, and "RESIDENT n" (kB in memory just before the recording
// starts, for the benchmark: what a recording adds to a program that is running anyway).
#include "applog.h"
#include "recordingmanager.h"
#include "settingsmanager.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

long long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

void quitOnSignal(int)
{
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel"));
    QCoreApplication::setOrganizationName(QStringLiteral("OndrelStudio"));

    QCommandLineParser parser;
    const QCommandLineOption folder(QStringLiteral("folder"), QStringLiteral("Recording folder."),
                                    QStringLiteral("dir"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Length."), QStringLiteral("s"),
                                     QStringLiteral("10"));
    const QCommandLineOption quality(QStringLiteral("quality"), QStringLiteral("Preset 0-2."), QStringLiteral("q"),
                                     QStringLiteral("1"));
    const QCommandLineOption screenIndex(QStringLiteral("screen"), QStringLiteral("Screen index."), QStringLiteral("n"),
                                         QStringLiteral("0"));
    const QCommandLineOption pauseAt(QStringLiteral("pause-at"), QStringLiteral("Pause."), QStringLiteral("s"));
    const QCommandLineOption resumeAt(QStringLiteral("resume-at"), QStringLiteral("Resume."), QStringLiteral("s"));
    const QCommandLineOption quitAt(QStringLiteral("quit-at"), QStringLiteral("Quit while recording."),
                                    QStringLiteral("s"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Write the application log file."));
    parser.addOptions({ folder, seconds, quality, screenIndex, pauseAt, resumeAt, quitAt, log });
    parser.addHelpOption();
    parser.process(app);
    if (parser.isSet(log))
        qInstallMessageHandler(AppLog::messageHandler);
    std::signal(SIGTERM, quitOnSignal);
    std::signal(SIGINT, quitOnSignal);

    SettingsManager settings;
    if (parser.isSet(folder))
        settings.setCaptureSaveFolder(parser.value(folder));
    settings.setRecordQuality(parser.value(quality).toInt());

    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *screen = screens.value(parser.value(screenIndex).toInt(), QGuiApplication::primaryScreen());

    int exitCode = 1;
    {
        RecordingManager recorder(&settings);
        QObject::connect(&recorder, &RecordingManager::stateChanged, &app, [](RecordingManager::State state) {
            std::printf("STATE %d\n", int(state));
            std::fflush(stdout);
        });
        QObject::connect(&recorder, &RecordingManager::finished, &app, [&](bool success, const QString &path) {
            std::printf("RESULT %s %s\n", success ? "saved" : "failed", qPrintable(path));
            std::fflush(stdout);
            exitCode = success ? 0 : 1;
            QCoreApplication::quit();
        });
        // Every time counts from the moment the worker reports that it records, so a slow start (a busy machine)
        // shifts them all alike. The pause and the resume print that time in ms: "PAUSE t", "RESUME t".
        QElapsedTimer recordingClock;
        const auto at = [&](const QCommandLineOption &option, auto action) {
            if (parser.isSet(option))
                QTimer::singleShot(int(parser.value(option).toDouble() * 1000), &app, action);
        };
        const auto toggle = [&](const char *label) {
            std::printf("%s %lld\n", label, static_cast<long long>(recordingClock.elapsed()));
            std::fflush(stdout);
            recorder.togglePause();
        };
        QObject::connect(&recorder, &RecordingManager::stateChanged, &app, [&](RecordingManager::State state) {
            if (state != RecordingManager::Recording || recordingClock.isValid())
                return;
            recordingClock.start();
            QTimer::singleShot(int(parser.value(seconds).toDouble() * 1000), &app, [&] { recorder.stop(); });
            at(pauseAt, [&] { toggle("PAUSE"); });
            at(resumeAt, [&] { toggle("RESUME"); });
            at(quitAt, [] { QCoreApplication::quit(); });
        });
        std::printf("RESIDENT %lld\n", residentKilobytes());
        std::fflush(stdout);
        recorder.start(screen);
        app.exec();
        if (recorder.state() == RecordingManager::Recording || recorder.state() == RecordingManager::Paused
            || recorder.state() == RecordingManager::Initializing) {
            // Quitting while recording: the session's shutdown finishes and saves the file.
            recorder.stop();
        }
    }
    return exitCode;
}
