// Start-up latency: how long the real program takes from its start to the first request of a
// stored HTTP task, and from the hand-over of a new task to a running program to that task's
// first request. The program runs with a settings store and data folder of its own.
//
//   bench_startup [runs]      (5 by default; the median counts)

#include "bench/benchprogram.h"
#include "core/engine/tasks/ektaskstore.h"
#include "tests/support/testhttpserver.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

namespace {

// Written as the new-task dialog writes it.
void storeTask(const QString &id, const QString &url, const QString &savePath)
{
    EkTaskStore store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    store.remove(id);
    EkNewHttpFtpTask task;
    task.url = url;
    task.savePathName = savePath;
    store.create(id, task);
}

// Milliseconds until the path's first request, -1 after the time limit.
double waitForRequest(const TestHttpServer &server, const QString &path, const QElapsedTimer &since, int limitMs)
{
    while (since.elapsed() < limitMs) {
        if (server.requestCount(path) > 0)
            return double(since.nsecsElapsed()) / 1e6;
        QThread::usleep(200);
    }
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    // A store and data folder of the benchmark's own, for this process and the program alike.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    BenchProgram::prepareEnvironment();
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/dorvu");
    if (!QFile::exists(program)) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(program));
        return 1;
    }

    TestHttpServer server;
    if (!server.start())
        return 1;
    TestHttpServer::Resource resource;
    resource.size = 64 * 1024 * 1024;
    resource.throttleBytesPerSecond = 1024 * 1024; // the run ends long before the file does
    const QString saveDir = home.path() + QStringLiteral("/save");
    QDir().mkpath(saveDir);

    std::vector<double> startup;
    std::vector<double> handOver;
    for (int run = 0; run < runs; ++run) {
        const QString first = QStringLiteral("/first%1.bin").arg(run);
        const QString second = QStringLiteral("/second%1.bin").arg(run);
        server.setResource(first, resource);
        server.setResource(second, resource);
        {
            QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
            BenchProgram::quietStore(store);
        }
        storeTask(QStringLiteral("1800000001"), server.url(first).toString(), saveDir + first);

        QProcess dorvu;
        QStringList command = BenchProgram::programCommand(dorvu, program);
        QElapsedTimer clock;
        clock.start();
        dorvu.start(command.takeFirst(), command);
        const double toFirst = waitForRequest(server, first, clock, 60000);
        startup.push_back(toFirst);

        // The program is up: a new task handed over as the new-task dialog does.
        QThread::msleep(3000);
        storeTask(QStringLiteral("1800000002"), server.url(second).toString(), saveDir + second);
        QElapsedTimer handed;
        handed.start();
        dorvu.write("add-stored 1800000002\n");
        // No event loop runs here: the line leaves only when asked to.
        dorvu.waitForBytesWritten(1000);
        const double toSecond = waitForRequest(server, second, handed, 30000);
        handOver.push_back(toSecond);
        std::printf("run %d: start to first request %.1f ms, hand-over to first request %.1f ms\n", run + 1, toFirst,
                    toSecond);
        std::fflush(stdout);

        dorvu.write("quit\n");
        dorvu.waitForBytesWritten(1000);
        if (!dorvu.waitForFinished(30000)) {
            dorvu.kill();
            dorvu.waitForFinished(5000);
        }
        for (const QString &name : {first, second})
            QFile::remove(saveDir + name);
    }
    std::printf("median of %d runs: start to first request %.1f ms (goal 300), hand-over to first request %.1f ms (goal 150)\n",
                runs, median(startup), median(handOver));
    return 0;
}
