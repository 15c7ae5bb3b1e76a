// Start-up figures: time from process start to the "Quorvel started." log line and resident memory right after,
// median of five runs, each with an empty home. Run it on a desktop (scripts/virtual-desktop.sh bench/startup).
//   startup [path-to-quorvel] [runs]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

template <typename T>
T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString program = args.size() > 1 ? args.at(1) : QCoreApplication::applicationDirPath() + "/../quorvel";
    const int runs = args.size() > 2 ? args.at(2).toInt() : 5;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "startup: needs a display; run it through scripts/virtual-desktop.sh\n");
        return 2;
    }

    std::vector<double> startMs;
    std::vector<long> rssKiB;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("XDG_CACHE_HOME", home.path() + "/cache");
        env.insert("XDG_RUNTIME_DIR", home.path());
        const QString log = home.path() + "/data/OndrelStudio/Quorvel/quorvel.log";

        QProcess process;
        process.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        process.start(program, {});
        if (!process.waitForStarted(5000)) {
            std::fprintf(stderr, "startup: could not start %s\n", qPrintable(program));
            return 1;
        }
        double elapsed = -1;
        while (timer.elapsed() < 20000) {
            QFile file(log);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("Quorvel started.")) {
                elapsed = timer.nsecsElapsed() / 1e6;
                break;
            }
            QThread::usleep(500);
        }
        QThread::msleep(300);
        const long rss = residentKiB(process.processId());
        process.terminate();
        process.waitForFinished(10000);
        if (elapsed < 0) {
            std::fprintf(stderr, "startup: run %d never logged \"Quorvel started.\"\n", run + 1);
            return 1;
        }
        std::printf("run %d: %.1f ms to \"Quorvel started.\", %.1f MiB resident\n", run + 1, elapsed, rss / 1024.0);
        startMs.push_back(elapsed);
        rssKiB.push_back(rss);
    }
    std::printf("median start-up: %.1f ms (goal: at most 600 ms on 2 cores)\n", median(startMs));
    std::printf("median resident memory: %.1f MiB (goal: at most 150 MB)\n", median(rssKiB) / 1024.0);
    return 0;
}
