// Segmented download benchmark: Dorvu's engine against curl and aria2c on a local nginx.
// Each downloader runs as a child process; wall time, CPU time and peak memory come from wait4.

#include "bench/benchfiles.h"
#include "bench/benchprogram.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ektasktype.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testsandbox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>


namespace {

constexpr double MiB = 1024.0 * 1024.0;

// The engine alone, as the child process of one measurement.
int fetch(int argc, char **argv)
{
    // Five entries are needed: program, --fetch, URL, output path and connection count. A wrong
    // call exits with 2, a failed download with 1.
    if (argc < 5)
        return 2;
    EkDvuManager::preferLightThreads(); // as the program does
    QCoreApplication app(argc, argv);
    EkDownloadEngineDoc engine;
    engine.setUserAgent(QStringLiteral("Dorvu/1.3.8"));
    // The engine wants the connections beyond the first, so 16 becomes 15. atoi gives 0 for text
    // that is no number, and the max keeps that from turning into -1.
    engine.extraConnections = std::max(0, atoi(argv[4]) - 1);
    EkDvuDownloadTaskThread thread;
    EkDownloadTaskDoc &r = thread.record;
    // The record is filled before startRun, because the thread works from it once it runs.
    r.taskKind = EkTaskType::KindHttp;
    r.engine = &engine;
    r.ownerThread = &thread;
    r.url = QString::fromUtf8(argv[2]);
    r.savePath = QString::fromUtf8(argv[3]);
    r.sourceCount = 1;
    int result = 1;
    QTimer poll;
    // The timer runs on this thread's event loop and watches the record. result stays 1 unless the
    // completed branch is reached, so a failure needs no assignment.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Without the size check, a task whose size is still 0 would match its 0 completed bytes
        // and end as a success.
        if (r.size > 0 && r.completedSize == r.size) {
            result = 0;
            app.quit();
        } else if (r.failureCount >= r.sourceCount) {
            app.quit();
        }
    });
    thread.startRun();
    // The end of the download is noticed up to about 5 ms late, and that delay is part of the wall
    // time the parent measures.
    poll.start(5);
    app.exec();
    thread.stopRun();
    return result;
}

// The defaults describe a run that could not start: not ok, with zero for each figure. main also
// takes seconds == 0 in its best result to mean that no good run has been seen yet.
struct Measure
{
    bool ok = false;
    double seconds = 0;
    double cpuSeconds = 0;
    double peakRssMiB = 0;
};

// Spawns the command, then alternates between a non-blocking wait4 and a look at the child's /proc
// status until the child has ended. The peak has to be collected on the way, since the entry is
// gone once wait4 has reaped the child.
Measure runChild(const std::vector<std::string> &args)
{
    QElapsedTimer clock;
    // Started before the spawn, so each tool's process start counts in its wall time.
    clock.start();
    Measure m;
    const pid_t pid = BenchProgram::spawnSilenced(args);
    if (pid < 0)
        return m;
    // The child's own high-water mark: wait4's ru_maxrss would also count the parent's memory,
    // which a spawned child shares until it has exec'd.
    int status = 0;
    rusage usage{};
    const QString statusPath = QStringLiteral("/proc/%1/status").arg(pid);
    double hwmKiB = 0;
    // wait4 returns 0 while the child runs, its pid once it is reaped and -1 on an error; the last
    // two end the loop. usage is filled in by the call that reaps.
    while (wait4(pid, &status, WNOHANG, &usage) == 0) {
        QFile proc(statusPath);
        if (proc.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : proc.readAll().split('\n')) {
                // A line "VmHWM:    5120 kB" loses its label and padding and yields 5120, later
                // printed as 5.0 MiB. The max keeps the last good value when a read of an ending
                // process has no such line.
                if (line.startsWith("VmHWM:"))
                    hwmKiB = std::max(hwmKiB, line.mid(6).trimmed().split(' ').value(0).toDouble());
            }
        }
        // A longer sleep would make the wall time coarser, as the child's end is seen only after
        // it; a shorter one would take more CPU from the child.
        usleep(10000);
    }
    m.seconds = clock.nsecsElapsed() / 1e9;
    // A child ended by a signal has no exit status and counts as failed.
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // User plus kernel time: 2.5 s and 0.25 s give 2.75 s.
    m.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
    m.peakRssMiB = hwmKiB / 1024.0;
    return m;
}

// main fills this once and later swaps just the url for the second server. Each run writes the
// same out.bin in outDir, so runs must follow one another and never overlap.
struct Runner
{
    QString self;
    QString url;
    QString source;
    QString outDir;
    qint64 size = 0;
    int runs = 3;

    // A tool name other than dorvu or curl runs aria2c. curl ignores the connection count.
    Measure once(const QString &tool, int connections)
    {
        const QString out = outDir + QStringLiteral("/out.bin");
        // A file left by an earlier run could otherwise be compared in place of this run's output.
        QFile::remove(out);
        std::vector<std::string> args;
        if (tool == QLatin1String("dorvu")) {
            args = {self.toStdString(), "--fetch", url.toStdString(), out.toStdString(), std::to_string(connections)};
        } else if (tool == QLatin1String("curl")) {
            args = {"curl", "-s", "-o", out.toStdString(), url.toStdString()};
        } else {
            const std::string n = std::to_string(connections);
            // Overwriting without renaming keeps the output at out.bin, the path that is compared
            // and removed below.
            args = {"aria2c", "-q", "-x" + n, "-s" + n, "--allow-overwrite=true", "--auto-file-renaming=false",
                    "-d", outDir.toStdString(), "-o", "out.bin", url.toStdString()};
        }
        Measure m = runChild(args);
        // The comparison runs after the clock has been read, so it does not count in the time, and
        // it is skipped for a child that failed.
        m.ok = m.ok && BenchFiles::sameContent(source, out);
        QFile::remove(out);
        return m;
    }

    // Sorts by wall time and takes the element at size / 2: the second of 3 runs, or the slower of
    // the middle two of 4. count has to be at least 1.
    Measure median(const QString &tool, int connections, int count)
    {
        std::vector<Measure> all;
        for (int i = 0; i < count; ++i)
            all.push_back(once(tool, connections));
        std::sort(all.begin(), all.end(), [](const Measure &a, const Measure &b) { return a.seconds < b.seconds; });
        Measure m = all[all.size() / 2];
        // One failed run fails the whole result, and the peak is the highest of the runs. Wall and
        // CPU time stay those of the median run.
        for (const Measure &each : all) {
            m.ok = m.ok && each.ok;
            m.peakRssMiB = std::max(m.peakRssMiB, each.peakRssMiB);
        }
        return m;
    }

    void print(const char *label, const Measure &m) const
    {
        // The CPU figure is scaled to 1 GiB, so 3 s for a 512 MiB file prints as 6 s/GiB. The
        // speed uses decimal megabytes: 1 GiB in 2 s is 536.9 MB/s.
        const double gib = size / (1024.0 * MiB);
        std::printf("  %-22s %s %8.2f s %9.1f MB/s  cpu %6.2f s/GiB  peak RSS %7.1f MiB\n", label,
                    m.ok ? "ok  " : "FAIL", m.seconds, size / 1e6 / m.seconds, m.cpuSeconds / gib, m.peakRssMiB);
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Checked first because fetch creates its own application object, and a process may hold only
    // one.
    if (argc > 1 && std::strcmp(argv[1], "--fetch") == 0)
        return fetch(argc, argv);

    TestSandbox sandbox;
    QCoreApplication app(argc, argv);
    const qint64 mib = qEnvironmentVariableIsSet("DORVU_BENCH_MIB") ? qEnvironmentVariableIntValue("DORVU_BENCH_MIB") : 1024;
    const int runs = qEnvironmentVariableIsSet("DORVU_BENCH_RUNS") ? qEnvironmentVariableIntValue("DORVU_BENCH_RUNS") : 3;
    const bool haveAria = !QStandardPaths::findExecutable(QStringLiteral("aria2c")).isEmpty();

    Runner r;
    r.self = QCoreApplication::applicationFilePath();
    // mib is 64 bits wide, so 4096 gives 4294967296 instead of overflowing an int.
    r.size = mib * 1024 * 1024;
    r.runs = runs;
    const QString www = sandbox.makeDir(QStringLiteral("www"));
    r.outDir = sandbox.makeDir(QStringLiteral("out"));
    r.source = www + QStringLiteral("/big.bin");
    std::printf("Segmented download benchmark: %lld MiB file, %d cores, %d runs (median)\n", (long long)mib,
                QThread::idealThreadCount(), runs);
    if (!BenchFiles::writeRandomFile(r.source, r.size)) {
        std::printf("cannot write the source file\n");
        return 1;
    }

    NginxServer plain;
    if (!plain.start(www)) {
        std::printf("cannot start nginx\n");
        return 1;
    }
    r.url = plain.url(QStringLiteral("/big.bin")).toString();
    std::printf("\nUnthrottled nginx on 127.0.0.1\n");
    const Measure curl = r.median(QStringLiteral("curl"), 1, runs);
    r.print("curl -o", curl);
    Measure aria;
    if (haveAria) {
        aria = r.median(QStringLiteral("aria2c"), 16, runs);
        r.print("aria2c -x16 -s16", aria);
    }
    Measure best;
    double peakRss = 0;
    for (int n : {1, 4, 16}) {
        const Measure m = r.median(QStringLiteral("dorvu"), n, runs);
        r.print(qPrintable(QStringLiteral("dorvu %1 conn").arg(n)), m);
        // A failed run cannot become the best, but its peak memory still counts below.
        if (m.ok && (best.seconds == 0 || m.seconds < best.seconds))
            best = m;
        peakRss = std::max(peakRss, m.peakRssMiB);
        // Speed divides curl's time by Dorvu's: 2.0 s against 1.6 s is 1.25x, and above 1 is
        // faster. The CPU ratio is the other way round, so below 1 is cheaper.
        std::printf("    speed vs curl %.2fx%s, cpu vs curl %.2fx\n", curl.seconds / m.seconds,
                    haveAria ? qPrintable(QStringLiteral(", vs aria2c %1x").arg(aria.seconds / m.seconds, 0, 'f', 2)) : "",
                    m.cpuSeconds / curl.cpuSeconds);
    }
    std::printf("  best dorvu vs curl: %.2fx speed (goal >= 1)%s\n", curl.seconds / best.seconds,
                haveAria ? qPrintable(QStringLiteral(", vs aria2c %1x (goal > 1)").arg(aria.seconds / best.seconds, 0, 'f', 2))
                         : "");
    std::printf("  dorvu peak RSS %.1f MiB (goal < 64), cpu per GiB vs curl %.2fx (goal <= 1.5)\n", peakRss,
                best.cpuSeconds / curl.cpuSeconds);
    plain.stop();

    if (qEnvironmentVariableIntValue("DORVU_BENCH_SKIP_THROTTLED") == 1)
        return 0;
    // Bytes per second for one connection, so the total possible rate grows with the number of
    // connections.
    const qint64 rate = 20000000;
    NginxServer throttled;
    if (!throttled.start(www, rate)) {
        std::printf("cannot start the throttled nginx\n");
        return 1;
    }
    r.url = throttled.url(QStringLiteral("/big.bin")).toString();
    std::printf("\nnginx throttled to 20 MB/s per connection\n");
    for (int n : {1, 4, 8, 16}) {
        // Measured once, whatever the run count: 1 GiB over one connection at this rate already
        // takes about 54 s.
        const Measure d = r.once(QStringLiteral("dorvu"), n);
        // With 4 connections the ideal is 80 MB/s; 1 GiB in 14 s is 76.7 MB/s, printed as 96%.
        const double ideal = double(n) * rate;
        const double speed = r.size / d.seconds;
        r.print(qPrintable(QStringLiteral("dorvu %1 conn").arg(n)), d);
        if (haveAria) {
            const Measure a = r.once(QStringLiteral("aria2c"), n);
            r.print(qPrintable(QStringLiteral("aria2c -x%1 -s%1").arg(n)), a);
            std::printf("    dorvu %.0f%% of N x 20 MB/s, %.2fx aria2c\n", 100.0 * speed / ideal, a.seconds / d.seconds);
        } else {
            std::printf("    dorvu %.0f%% of N x 20 MB/s\n", 100.0 * speed / ideal);
        }
    }
    // A failed measurement shows as FAIL in its printed line, not in the exit code.
    return 0;
}
