// One large file as the user meets it: the real program, from its start to the file complete on
// disk, against curl and aria2c fetching the same file from the same local nginx in the same run.
//
//   dorvu, stored task:  the program started with one stored HTTP task, default settings (five
//                        connections); timed from its start until every byte of the file is in it
//   dorvu, new task:     the program already running (with no task); a task handed over as the
//                        new-task dialog hands it (record written, command 9), timed from the
//                        hand-over until every byte is in the file
//   curl -o, aria2c -x5 -s5: from their start until they exit
//
// The program lays its file out at full size before the bytes arrive (a sparse file), so "every
// byte is in it" is watched as the file having no hole left (SEEK_HOLE), and then checked against
// the source byte for byte. The transfer phase runs from the file laid out (the first reply's
// header) to the last byte. The program's CPU time covers the same phase; with
// DORVU_BENCH_THREADS=1 it is split by thread.
//
//   bench_program [runs]       (3 by default; each run measures every downloader once, in turns)
//   DORVU_BENCH_MIB            file size (1024)
//   DORVU_BENCH_LOG            a file for the program's messages
//   DORVU_BENCH_THREADS=1      the program's CPU time by thread
//   DORVU_BENCH_WRAP           a command line that runs the program (a profiler: "perf record -g --")
//   DORVU_BENCH_WARM=0         no scratch file before each download (see warmMemory)
//   DORVU_BENCH_BESIDE=ms      a second copy of the program (own store and folders) starts this
//                              long before each hand-over, so that its web engine starts while the
//                              handed-over task runs: what the stored task meets in its own process

#include "bench/benchfiles.h"
#include "bench/benchprogram.h"
#include "core/engine/tasks/ektaskstore.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testsandbox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>


namespace {

// A thread's time on a CPU and waiting for one (runnable), from schedstat, in nanoseconds.
struct Sched
{
    qint64 running = 0;
    qint64 waiting = 0;
    qint64 faults = 0; // minor page faults
};

struct Result
{
    bool ok = false;
    double seconds = 0;        // to the file complete (or the tool's exit)
    double transferSeconds = 0; // from the file laid out to complete (the program only)
    double cpuSeconds = 0;     // the program's CPU time during the transfer phase
    std::map<std::string, double> threadCpu; // the same, by thread name
    std::map<std::string, Sched> threadSched; // time on a CPU and runnable without one, by thread name
};

double ticksToSeconds(qint64 ticks)
{
    static const long perSecond = sysconf(_SC_CLK_TCK);
    return double(ticks) / double(perSecond);
}

// The fields of /proc/<pid>[/task/<tid>]/stat from the third on (the list's index 0 is field 3);
// the name between the brackets. Empty when the file cannot be read.
QList<QByteArray> statFields(const QString &statPath, QByteArray *name = nullptr)
{
    QFile file(statPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    const qsizetype open = text.indexOf('(');
    const qsizetype close = text.lastIndexOf(')');
    if (open < 0 || close < open)
        return {};
    if (name)
        *name = text.mid(open + 1, close - open - 1);
    return text.mid(close + 2).split(' ');
}

// utime + stime (fields 14 and 15), in clock ticks.
qint64 cpuTicks(const QList<QByteArray> &fields)
{
    return fields.size() > 12 ? fields.at(11).toLongLong() + fields.at(12).toLongLong() : 0;
}

qint64 cpuTicks(const QString &statPath)
{
    return cpuTicks(statFields(statPath));
}

struct ThreadTimes
{
    std::map<std::string, qint64> ticks; // by thread name
    std::map<std::string, Sched> sched;
};

ThreadTimes threadTimes(qint64 pid)
{
    ThreadTimes times;
    const QString dir = QStringLiteral("/proc/%1/task").arg(pid);
    const QStringList tids = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &tid : tids) {
        QByteArray name;
        const QList<QByteArray> stat = statFields(dir + QLatin1Char('/') + tid + QStringLiteral("/stat"), &name);
        times.ticks[name.toStdString()] += cpuTicks(stat);
        times.sched[name.toStdString()].faults += stat.value(7).toLongLong(); // minflt, field 10
        QFile schedstat(dir + QLatin1Char('/') + tid + QStringLiteral("/schedstat"));
        if (schedstat.open(QIODevice::ReadOnly)) {
            const QList<QByteArray> fields = schedstat.readAll().trimmed().split(' ');
            Sched &s = times.sched[name.toStdString()];
            s.running += fields.value(0).toLongLong();
            s.waiting += fields.value(1).toLongLong();
        }
    }
    return times;
}

// Wall time of a tool from its start to its exit.
Result runTool(const std::vector<std::string> &args)
{
    Result r;
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = BenchProgram::spawnSilenced(args);
    if (pid < 0)
        return r;
    int status = 0;
    waitpid(pid, &status, 0);
    r.seconds = clock.nsecsElapsed() / 1e9;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

enum class FileState { Missing, LaidOut, Complete };

// The program's file: missing (or not yet at its size), laid out with holes, or without a hole.
FileState fileState(const QByteArray &path, qint64 size)
{
    struct stat st{};
    if (::stat(path.constData(), &st) != 0 || st.st_size != size)
        return FileState::Missing;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return FileState::Missing;
    const off_t hole = ::lseek(fd, 0, SEEK_HOLE);
    ::close(fd);
    return hole >= size ? FileState::Complete : FileState::LaidOut;
}

// Writes and removes a scratch file of `size` bytes in `dir`. The memory a guest system frees
// goes back to its host within seconds, and the first touch of such memory is many times slower
// than that of memory freed a moment ago: writing 1 GiB into the page cache took from 0.13 s to
// 5 s on the same machine. Each download starts right after this, so that all of them find the
// memory alike.
void warmMemory(const QString &dir, qint64 size)
{
    const QString path = dir + QStringLiteral("/warm.bin");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const QByteArray block(1 << 20, 'w');
    for (qint64 done = 0; done < size; done += block.size())
        file.write(block);
    file.close();
    QFile::remove(path);
}

struct Bench
{
    QString program;
    QString engine; // bench_segmented, whose --fetch runs the engine alone; empty when not built
    QString source;
    QString outDir;
    QString url;
    qint64 size = 0;
    bool byThread = false;
    bool warm = true;
    int besideMs = -1; // DORVU_BENCH_BESIDE
    QString besideRoot; // the second copy's home

    void warmUp() const
    {
        if (warm)
            warmMemory(outDir, size + size / 4);
    }

    QString out() const { return outDir + QStringLiteral("/out.bin"); }

    void resetStore() const
    {
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        BenchProgram::quietStore(store);
        store.sync();
    }

    // Written as the new-task dialog writes it.
    void storeTask(const QString &id) const
    {
        EkTaskStore store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        EkNewHttpFtpTask task;
        task.url = url;
        task.savePathName = out();
        store.create(id, task);
    }

    Result tool(const QString &name)
    {
        QFile::remove(out());
        warmUp();
        Result r;
        if (name == QLatin1String("engine")) {
            // The program's engine alone, as bench_segmented runs it, with the program's default width.
            r = runTool({engine.toStdString(), "--fetch", url.toStdString(), out().toStdString(), "5"});
        } else if (name == QLatin1String("curl")) {
            r = runTool({"curl", "-s", "-o", out().toStdString(), url.toStdString()});
        } else {
            r = runTool({"aria2c", "-q", "-x5", "-s5", "--allow-overwrite=true", "--auto-file-renaming=false", "-d",
                         outDir.toStdString(), "-o", "out.bin", url.toStdString()});
        }
        r.ok = r.ok && BenchFiles::sameContent(source, out());
        QFile::remove(out());
        return r;
    }

    // The program: with handOver false the task is stored before the start and the clock runs from
    // the start; else the program starts without tasks and the clock runs from the hand-over.
    Result dorvu(bool handOver)
    {
        QFile::remove(out());
        resetStore();
        const QString id = QStringLiteral("1800000001");
        if (!handOver)
            storeTask(id);
        QProcess process;
        QProcess beside;
        QStringList command = BenchProgram::programCommand(process, program);
        if (!handOver)
            warmUp();
        QElapsedTimer clock;
        clock.start();
        process.start(command.takeFirst(), command);
        Result r;
        if (!process.waitForStarted(10000))
            return r;
        const qint64 pid = process.processId();
        if (handOver) {
            // The program is up and settled, as when the user opens the new-task dialog.
            QThread::msleep(3000);
            storeTask(id);
            warmUp();
            if (besideMs >= 0) {
                startBeside(beside);
                QThread::msleep(besideMs);
            }
            clock.restart();
            process.write("add-stored " + id.toLatin1() + '\n');
            process.waitForBytesWritten(1000);
        }
        const QByteArray path = QFile::encodeName(out());
        const QString statPath = QStringLiteral("/proc/%1/stat").arg(pid);
        double laidOut = -1;
        qint64 cpuAtLayout = 0;
        ThreadTimes threadsAtLayout;
        while (clock.elapsed() < 300000 && process.state() == QProcess::Running) {
            const FileState state = fileState(path, size);
            if (state != FileState::Missing && laidOut < 0) {
                laidOut = clock.nsecsElapsed() / 1e9;
                cpuAtLayout = cpuTicks(statPath);
                if (byThread)
                    threadsAtLayout = threadTimes(pid);
            }
            if (state == FileState::Complete) {
                r.seconds = clock.nsecsElapsed() / 1e9;
                r.transferSeconds = r.seconds - laidOut;
                r.cpuSeconds = ticksToSeconds(cpuTicks(statPath) - cpuAtLayout);
                if (byThread) {
                    const ThreadTimes now = threadTimes(pid);
                    for (const auto &[name, ticks] : now.ticks)
                        r.threadCpu[name] = ticksToSeconds(ticks - threadsAtLayout.ticks[name]);
                    for (const auto &[name, sched] : now.sched) {
                        const Sched &before = threadsAtLayout.sched[name];
                        r.threadSched[name] = {sched.running - before.running, sched.waiting - before.waiting,
                                               sched.faults - before.faults};
                    }
                }
                // No hole is every page touched; the bytes themselves must be the source's.
                r.ok = BenchFiles::sameContent(source, out());
                if (r.ok)
                    break;
            }
            QThread::usleep(500);
        }
        process.write("quit\n");
        process.waitForBytesWritten(1000);
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished(5000);
        }
        if (beside.state() != QProcess::NotRunning) {
            beside.kill();
            beside.waitForFinished(5000);
        }
        QFile::remove(out());
        return r;
    }

    // The program once more, in folders of its own (so it is not the single instance's second
    // start), with no task.
    void startBeside(QProcess &beside) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), besideRoot);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), besideRoot + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), besideRoot + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), besideRoot + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), besideRoot + QStringLiteral("/runtime"));
        beside.setProcessEnvironment(env);
        {
            // Its store keeps it off the network, as the measured program's does.
            QSettings store(besideRoot + QStringLiteral("/config/Dorvu/dorvu.conf"), QSettings::IniFormat);
            BenchProgram::quietStore(store);
        }
        beside.setStandardOutputFile(QProcess::nullDevice());
        beside.setStandardErrorFile(QProcess::nullDevice());
        beside.start(program, {});
        beside.waitForStarted(10000);
    }
};

struct Series
{
    const char *label;
    std::vector<Result> results;

    std::vector<double> values(double Result::*field) const
    {
        std::vector<double> v;
        for (const Result &r : results)
            v.push_back(r.*field);
        std::sort(v.begin(), v.end());
        return v;
    }
    double median(double Result::*field = &Result::seconds) const
    {
        const std::vector<double> v = values(field);
        return v.empty() ? 0 : v[v.size() / 2];
    }
    bool ok() const
    {
        return std::all_of(results.begin(), results.end(), [](const Result &r) { return r.ok; });
    }
};

} // namespace

int main(int argc, char *argv[])
{
    TestSandbox sandbox;
    BenchProgram::prepareEnvironment();
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const qint64 mib = qEnvironmentVariableIsSet("DORVU_BENCH_MIB") ? qEnvironmentVariableIntValue("DORVU_BENCH_MIB") : 1024;

    Bench bench;
    bench.program = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/dorvu");
    if (!QFile::exists(bench.program)) {
        std::fprintf(stderr, "no program at %s\n", qPrintable(bench.program));
        return 1;
    }
    const bool haveAria = !QStandardPaths::findExecutable(QStringLiteral("aria2c")).isEmpty();
    const QString engineBench = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_segmented");
    if (QFile::exists(engineBench))
        bench.engine = engineBench;
    const bool haveEngine = !bench.engine.isEmpty();
    bench.size = mib * 1024 * 1024;
    bench.byThread = qEnvironmentVariableIntValue("DORVU_BENCH_THREADS") == 1;
    bench.warm = !(qEnvironmentVariableIsSet("DORVU_BENCH_WARM") && qEnvironmentVariableIntValue("DORVU_BENCH_WARM") == 0);
    if (qEnvironmentVariableIsSet("DORVU_BENCH_BESIDE")) {
        bench.besideMs = std::max(0, qEnvironmentVariableIntValue("DORVU_BENCH_BESIDE"));
        bench.besideRoot = sandbox.makeDir(QStringLiteral("beside"));
        QDir(bench.besideRoot).mkpath(QStringLiteral("runtime"));
        QFile::setPermissions(bench.besideRoot + QStringLiteral("/runtime"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString www = sandbox.makeDir(QStringLiteral("www"));
    bench.outDir = sandbox.makeDir(QStringLiteral("out"));
    bench.source = www + QStringLiteral("/big.bin");
    if (!BenchFiles::writeRandomFile(bench.source, bench.size)) {
        std::fprintf(stderr, "cannot write the source file\n");
        return 1;
    }
    NginxServer server;
    if (!server.start(www)) {
        std::fprintf(stderr, "cannot start nginx\n");
        return 1;
    }
    bench.url = server.url(QStringLiteral("/big.bin")).toString();

    double load[3] = {};
    getloadavg(load, 3);
    std::printf("The program as the user meets it: %lld MiB from a local nginx, %d cores, load %.1f, %d runs\n",
                (long long)mib, QThread::idealThreadCount(), load[0], runs);
    Series curl{"curl -o", {}}, aria{"aria2c -x5 -s5", {}}, engine{"engine alone, 5 conn", {}},
        stored{"dorvu, stored task", {}}, handed{"dorvu, new task", {}};
    for (int run = 0; run < runs; ++run) {
        curl.results.push_back(bench.tool(QStringLiteral("curl")));
        if (haveAria)
            aria.results.push_back(bench.tool(QStringLiteral("aria2")));
        if (haveEngine)
            engine.results.push_back(bench.tool(QStringLiteral("engine")));
        stored.results.push_back(bench.dorvu(false));
        handed.results.push_back(bench.dorvu(true));
        const Result &c = curl.results.back();
        if (haveEngine)
            std::printf("run %d: engine alone %.2f s\n", run + 1, engine.results.back().seconds);
        std::printf("run %d: curl %.2f s%s, dorvu stored %.2f s (transfer %.2f s, %.0f MB/s, cpu %.2f s)%s, "
                    "new task %.2f s (transfer %.2f s)%s\n",
                    run + 1, c.seconds,
                    haveAria ? qPrintable(QStringLiteral(", aria2c %1 s").arg(aria.results.back().seconds, 0, 'f', 2)) : "",
                    stored.results.back().seconds, stored.results.back().transferSeconds,
                    bench.size / 1e6 / stored.results.back().transferSeconds, stored.results.back().cpuSeconds,
                    stored.results.back().ok ? "" : " FAIL", handed.results.back().seconds,
                    handed.results.back().transferSeconds, handed.results.back().ok ? "" : " FAIL");
        if (bench.byThread) {
            for (const Result *r : {&stored.results.back(), &handed.results.back()}) {
                std::printf("  %s, cpu by thread during the transfer:", r == &stored.results.back() ? "stored" : "new task");
                for (const auto &[name, seconds] : r->threadCpu)
                    if (seconds > 0)
                        std::printf(" %s %.2f s;", name.c_str(), seconds);
                std::printf("\n");
                // The task thread's time running, runnable without a CPU, and asleep (waiting for
                // data or for the disk).
                for (const auto &[name, sched] : r->threadSched) {
                    if (!QByteArray::fromStdString(name).startsWith("EkDvuDownload"))
                        continue;
                    std::printf("    task thread: running %.2f s, waiting for a CPU %.2f s, asleep %.2f s, %lld page faults\n",
                                sched.running / 1e9, sched.waiting / 1e9,
                                r->transferSeconds - (sched.running + sched.waiting) / 1e9, (long long)sched.faults);
                }
            }
        }
        std::fflush(stdout);
    }

    const auto line = [&](const Series &s, bool program) {
        const std::vector<double> v = s.values(&Result::seconds);
        if (v.empty())
            return;
        std::printf("  %-20s %s median %6.2f s (%.2f-%.2f)", s.label, s.ok() ? "ok  " : "FAIL", s.median(), v.front(),
                    v.back());
        if (program) {
            const double transfer = s.median(&Result::transferSeconds);
            std::printf(", transfer %.2f s = %.0f MB/s, %.2f x curl's time", transfer, bench.size / 1e6 / transfer,
                        s.median() / curl.median());
            if (haveAria)
                std::printf(", %.2f x aria2c's", s.median() / aria.median());
            if (haveEngine)
                std::printf(", %.2f x the engine's", s.median() / engine.median());
        } else {
            std::printf(" = %.0f MB/s", bench.size / 1e6 / s.median());
        }
        std::printf("\n");
    };
    std::printf("median of %d runs (min-max):\n", runs);
    line(curl, false);
    if (haveAria)
        line(aria, false);
    if (haveEngine)
        line(engine, false);
    line(stored, true);
    line(handed, true);
    // Each run's ratio, so that the spread is that of the ratio measured side by side.
    std::vector<double> ratios;
    for (int run = 0; run < runs; ++run)
        ratios.push_back(stored.results[size_t(run)].seconds / curl.results[size_t(run)].seconds);
    std::sort(ratios.begin(), ratios.end());
    std::printf("  dorvu (stored) / curl per run: median %.2f (%.2f-%.2f), goal <= 0.6\n", ratios[ratios.size() / 2],
                ratios.front(), ratios.back());
    return stored.ok() && handed.ok() ? 0 : 1;
}
