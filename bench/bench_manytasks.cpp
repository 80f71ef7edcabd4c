// Many tasks at once: the memory each running HTTP task adds to the real program, against
// aria2c fetching the same files in one process. N files of 1 MiB each from a local nginx, throttled
// per connection so that all N downloads run at the same time.
//
//   dorvu:  N stored tasks, the program started on them until it has stored every one as completed
//           with its file's hash; its peak resident memory (VmHWM) less its peak when started with
//           no task, divided by N; beside it, the peak less that of the program holding the same N
//           tasks stored as stopped (their rows and records without a transfer), divided by N; the
//           times from its start until the server had sent every file, until every task was stored
//           as completed and until every hash was stored
//   aria2c: `aria2c -j N -x5 -s5` on the same N addresses; its peak divided by N (and, beside it,
//           the peak less that of a single download, divided by N - 1)
//
//   bench_manytasks [N ...]      (200 and 1000 by default; run after a build of `dorvu`)
//   DORVU_BENCH_RATE             bytes per second per connection (65536: 16 s per file)
//   DORVU_BENCH_WRAP             a command line that runs the program (a profiler: "perf record -g --")

#include "bench/benchprogram.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testsandbox.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QVariantMap>

#include <unistd.h>

namespace {

constexpr qint64 kFileBytes = 1024 * 1024;
constexpr double MiB = 1024.0 * 1024.0;

struct Peak
{
    bool ok = false;
    double seconds = 0;
    double sentSeconds = -1;     // the server had sent every file
    double completeSeconds = -1; // the program had stored every task as completed
    double hashedSeconds = -1;   // ... and every finished file's hash
    int completed = 0;           // tasks stored as completed at the end
    int hashed = 0;              // ... with their file's hash
    double hwmMiB = 0;  // the process's own high-water mark
    int threads = 0;    // most threads seen at once
    int done = 0;       // downloads that completed
};

// A line "Name: value kB" of /proc/<pid>/status, as a number.
double statusValue(const QByteArray &status, const char *name)
{
    for (const QByteArray &line : status.split('\n'))
        if (line.startsWith(name))
            return line.mid(qsizetype(strlen(name))).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// Runs the process until `finished` says so (or it ends, or the limit passes), sampling its memory.
Peak watch(QProcess &process, const std::function<bool(int *done)> &finished, int limitMs)
{
    Peak peak;
    QElapsedTimer clock;
    clock.start();
    const QString statusPath = QStringLiteral("/proc/%1/status").arg(process.processId());
    QElapsedTimer lastCheck;
    lastCheck.start();
    while (clock.elapsed() < limitMs) {
        QFile proc(statusPath);
        if (proc.open(QIODevice::ReadOnly)) {
            const QByteArray status = proc.readAll();
            peak.hwmMiB = std::max(peak.hwmMiB, statusValue(status, "VmHWM:") / 1024.0);
            peak.threads = std::max(peak.threads, int(statusValue(status, "Threads:")));
        }
        if (lastCheck.elapsed() >= 500 || process.state() == QProcess::NotRunning) {
            lastCheck.restart();
            if (finished(&peak.done)) {
                peak.ok = true;
                break;
            }
        }
        if (process.state() == QProcess::NotRunning)
            break;
        process.waitForFinished(50);
    }
    peak.seconds = clock.nsecsElapsed() / 1e9;
    return peak;
}

void resetStore(const QString &saveDir)
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    BenchProgram::quietStore(store);
    // The completion pop-up and sound of a thousand tasks would measure the pop-ups.
    store.setValue(QStringLiteral("Config/General/ShowCompletionPopupFlag"), 0);
    store.setValue(QStringLiteral("Config/General/PlaySoundFlag"), 0);
    store.sync();
    QDir(saveDir).removeRecursively();
    QDir().mkpath(saveDir);
}

struct Bench
{
    QString program;
    QString saveDir;
    NginxServer *server = nullptr;

    // N stored HTTP tasks through the task store, as the new-task dialog stores them; their
    // creation times go in one rewrite (without them the program's start would write them first).
    bool storeTasks(EkTaskStore &store, int count, bool stopped)
    {
        EkTaskStore::Batch times;
        for (int i = 0; i < count; ++i) {
            const QString id = QString::number(1800000000 + i);
            EkNewHttpFtpTask task;
            task.url = server->url(QStringLiteral("/f%1.bin").arg(i)).toString();
            task.savePathName = QDir::toNativeSeparators(saveDir + QStringLiteral("/f%1.bin").arg(i));
            if (!store.create(id, task))
                return false;
            times.writeCreationTime(id, QStringLiteral("Thu Dec 17 12:00:00 2026"));
            if (stopped)
                times.writeState(id, EkTaskState::Stopped);
        }
        return (times.isEmpty() || store.write(times).size() == count) && store.taskIds().size() == count;
    }

    // Responses the server sent whole so far.
    qint64 fullResponses() const
    {
        QFile log(server->accessLogPath());
        if (!log.open(QIODevice::ReadOnly))
            return 0;
        return log.readAll().count(" 200 " + QByteArray::number(kFileBytes) + ' ');
    }

    // The program with `count` stored tasks until it has stored every task as completed with its
    // file's hash; or, with `idleMs`, for that long with the tasks stored as stopped (none running).
    Peak dorvu(int count, int idleMs)
    {
        resetStore(saveDir);
        EkTaskStore store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        if (!storeTasks(store, count, idleMs > 0))
            return {};
        const qint64 before = fullResponses();
        QProcess process;
        QStringList command = BenchProgram::programCommand(process, program);
        QElapsedTimer clock;
        clock.start();
        process.start(command.takeFirst(), command);
        if (!process.waitForStarted(10000))
            return {};
        double sent = -1;
        double complete = -1;
        double hashed = -1;
        int lastCompleted = 0;
        int lastHashed = 0;
        Peak peak = watch(
            process,
            [&](int *done) {
                if (idleMs > 0)
                    return clock.elapsed() >= idleMs;
                const double now = clock.nsecsElapsed() / 1e9;
                *done = int(fullResponses() - before);
                if (sent < 0 && *done >= count)
                    sent = now;
                // Done: every task stored as completed, with the hash of its file.
                int completed = 0;
                int withHash = 0;
                for (const EkStoredTask &task : store.readAll()) {
                    completed += task.state == EkTaskState::Completed ? 1 : 0;
                    withHash += task.state == EkTaskState::Completed && !task.fileHash.isEmpty() ? 1 : 0;
                }
                lastCompleted = completed;
                lastHashed = withHash;
                if (complete < 0 && completed >= count)
                    complete = now;
                if (hashed < 0 && withHash >= count)
                    hashed = now;
                return hashed >= 0;
            },
            900000);
        peak.completed = lastCompleted;
        peak.hashed = lastHashed;
        peak.sentSeconds = sent;
        peak.completeSeconds = complete;
        peak.hashedSeconds = hashed;
        process.write("quit\n");
        process.waitForBytesWritten(1000);
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished(5000);
        }
        return peak;
    }

    Peak aria(int count)
    {
        QDir(saveDir).removeRecursively();
        QDir().mkpath(saveDir);
        const QString list = saveDir + QStringLiteral("/../aria-input.txt");
        QFile input(list);
        if (!input.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        for (int i = 0; i < count; ++i)
            input.write(server->url(QStringLiteral("/f%1.bin").arg(i)).toEncoded() + '\n');
        input.close();
        const QString n = QString::number(count);
        QProcess process;
        process.setStandardErrorFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(QStringLiteral("aria2c"), {QStringLiteral("-q"), QStringLiteral("-j") + n, QStringLiteral("-x5"),
                                                 QStringLiteral("-s5"), QStringLiteral("--allow-overwrite=true"),
                                                 QStringLiteral("--auto-file-renaming=false"), QStringLiteral("-d"),
                                                 saveDir, QStringLiteral("-i"), list});
        if (!process.waitForStarted(10000))
            return {};
        Peak peak = watch(process, [&](int *) { return process.state() == QProcess::NotRunning; }, 600000);
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
        peak.ok = peak.ok && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        for (int i = 0; i < count; ++i)
            peak.done += QFileInfo(saveDir + QStringLiteral("/f%1.bin").arg(i)).size() == kFileBytes ? 1 : 0;
        return peak;
    }
};

bool writeSource(const QString &www, int count)
{
    const QString first = www + QStringLiteral("/f0.bin");
    QFile file(first);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray block(kFileBytes, Qt::Uninitialized);
    quint32 x = 2463534242u;
    for (qsizetype i = 0; i + 4 <= block.size(); i += 4) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        memcpy(block.data() + i, &x, 4);
    }
    if (file.write(block) != block.size())
        return false;
    file.close();
    QFile::setPermissions(first, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                     | QFileDevice::ReadOther);
    // The same bytes under every name: links cost no disk.
    for (int i = 1; i < count; ++i) {
        const QByteArray name = QFile::encodeName(www + QStringLiteral("/f%1.bin").arg(i));
        if (::link(QFile::encodeName(first).constData(), name.constData()) != 0)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    TestSandbox sandbox;
    BenchProgram::prepareEnvironment();
    QCoreApplication app(argc, argv);
    QList<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.append(std::max(1, atoi(argv[i])));
    if (counts.isEmpty())
        counts = {200, 1000};
    const qint64 rate = qEnvironmentVariableIsSet("DORVU_BENCH_RATE") ? qEnvironmentVariableIntValue("DORVU_BENCH_RATE")
                                                                       : 65536;
    Bench bench;
    bench.program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/dorvu");
    if (!QFile::exists(bench.program)) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(bench.program));
        return 1;
    }
    const bool haveAria = !QStandardPaths::findExecutable(QStringLiteral("aria2c")).isEmpty();
    const QString www = sandbox.makeDir(QStringLiteral("www"));
    if (!writeSource(www, *std::max_element(counts.begin(), counts.end()))) {
        std::fprintf(stderr, "cannot write the files\n");
        return 1;
    }
    NginxServer server;
    if (!server.start(www, rate, 4096)) {
        std::fprintf(stderr, "cannot start nginx\n");
        return 1;
    }
    bench.server = &server;
    bench.saveDir = sandbox.root() + QStringLiteral("/save");

    std::printf("Many tasks: 1 MiB files from nginx at %lld B/s per connection, %d cores\n", (long long)rate,
                QThread::idealThreadCount());
    const Peak idle = bench.dorvu(0, 15000);
    std::printf("  dorvu, no task (15 s)        peak %7.1f MiB, %d threads\n", idle.hwmMiB, idle.threads);
    Peak ariaOne;
    if (haveAria) {
        ariaOne = bench.aria(1);
        std::printf("  aria2c, one download         peak %7.1f MiB\n", ariaOne.hwmMiB);
    }
    std::fflush(stdout);
    for (int n : std::as_const(counts)) {
        // The same tasks stored as stopped: their rows and records, without a transfer.
        const Peak held = bench.dorvu(n, 15000);
        std::printf("  dorvu, %4d tasks stopped     peak %7.1f MiB, %d threads\n", n, held.hwmMiB, held.threads);
        const Peak d = bench.dorvu(n, 0);
        const double perTask = (d.hwmMiB - idle.hwmMiB) / n;
        const double perRunning = (d.hwmMiB - held.hwmMiB) / n;
        std::printf("  dorvu, %4d tasks             peak %7.1f MiB, %d threads, %d/%d sent: %.3f MiB per task"
                    " (%.3f above the same tasks stopped)\n",
                    n, d.hwmMiB, d.threads, d.done, n, perTask, perRunning);
        std::printf("    from the program's start: all sent %.1f s, all stored complete %.1f s, all hashes %.1f s\n",
                    d.sentSeconds, d.completeSeconds, d.hashedSeconds);
        if (!d.ok)
            std::printf("    not finished after %.0f s: %d stored complete, %d with hashes\n", d.seconds, d.completed,
                        d.hashed);
        std::fflush(stdout);
        if (!haveAria)
            continue;
        const Peak a = bench.aria(n);
        const double perDownload = a.hwmMiB / n;
        std::printf("  aria2c -j%-4d -x5            peak %7.1f MiB, %d/%d done in %.1f s: %.3f MiB per download"
                    " (%.3f above one download)\n",
                    n, a.hwmMiB, a.done, n, a.seconds, perDownload, (a.hwmMiB - ariaOne.hwmMiB) / std::max(n - 1, 1));
        std::printf("    dorvu per task / aria2c per download: %.2f (goal <= 1.5); above the tasks stopped: %.2f\n",
                    perTask / perDownload, perRunning / perDownload);
        std::fflush(stdout);
    }
    QDir(bench.saveDir).removeRecursively();
    return 0;
}
