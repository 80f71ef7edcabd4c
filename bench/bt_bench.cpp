// BitTorrent benchmark pieces; bt_bench.sh runs them against other clients on loopback.
//   make <dir> <MiB> <tracker>   payload.bin and payload.torrent (v1, 1 MiB pieces)
//   seed <dir> <count>           <count> seeders on 127.0.0.10.. announcing to the torrent's tracker
//   dorvu <torrent> <save dir>   downloads with Dorvu's engine; prints the seconds it took
//   idle <dir> <count>           <count> paused torrent tasks in Dorvu's engine; prints resident kB,
//                                the tasks set up, the seconds until all were, and the CPU used in
//                                a quiet 20 s afterwards (percent of one core)
//   many <dir> <count>           <count> small torrents (for another client's idle test)
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/bt/ekbtsupervisor.h"
#include "core/engine/ekdvumanager.h"
#include "core/base/ekinitdoc.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/base/ekutilities.h"

#include <cstdio>
#include <iterator>
#include <vector>

#include <libtorrent/announce_entry.hpp>
#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>

namespace lt = libtorrent;

namespace {

// libtorrent writes through an output iterator, so the bytes gather in a vector first; QByteArray
// then copies them and does not depend on it.
QByteArray bencoded(const lt::entry &e)
{
    std::vector<char> bytes;
    lt::bencode(std::back_inserter(bytes), e);
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// Describes the file, reads it from disk to hash its pieces, then encodes the result. The file
// must be fully written before this is called. An empty tracker leaves the torrent without an
// announce address.
QByteArray makeTorrent(const QString &file, int pieceSize, const QString &tracker)
{
    lt::file_storage files;
    lt::add_files(files, file.toStdString());
    lt::create_torrent creator(files, pieceSize, lt::create_torrent::v1_only);
    if (!tracker.isEmpty())
        creator.add_tracker(tracker.toStdString());
    // The file list holds names relative to the parent folder, so that folder is the base for
    // reading the data.
    lt::set_piece_hashes(creator, QFileInfo(file).absolutePath().toStdString());
    return bencoded(creator.generate());
}

// Fills the file from a generator that depends on the seed alone: the same seed and size give the
// same bytes, and so the same piece hashes, on each run.
bool writePayload(const QString &path, qint64 size, quint32 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray block(1 << 20, Qt::Uninitialized);
    // The + 1 makes seed 0 start from 1. A xorshift state of 0 would stay 0 and fill the file with
    // zeros.
    quint32 x = seed * 2654435761u + 1;
    for (qint64 done = 0; done < size;) {
        for (qsizetype i = 0; i < block.size(); i += 4) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            memcpy(block.data() + i, &x, 4);
        }
        // The last write is cut to the rest, so a 40000-byte file is one short write from the 1
        // MiB block.
        const qint64 n = std::min<qint64>(block.size(), size - done);
        if (file.write(block.constData(), n) != n)
            return false;
        done += n;
    }
    return true;
}

// With DHT and local discovery off, seeders are announced through the tracker, and with port
// mapping off no router is asked to open ports.
void quietSettings(lt::settings_pack &pack)
{
    pack.set_bool(lt::settings_pack::enable_dht, false);
    pack.set_bool(lt::settings_pack::enable_lsd, false);
    pack.set_bool(lt::settings_pack::enable_upnp, false);
    pack.set_bool(lt::settings_pack::enable_natpmp, false);
}

// Dorvu's engine without its window, for the dorvu and idle modes. The order of the members
// matters: the manager gets a pointer to initDoc and the supervisor one to the manager, and
// members are destroyed in reverse, so each outlives its user.
struct Engine
{
    EkUtilities::DorvuDocs::EkInitDoc initDoc;
    std::unique_ptr<EkDvuManager> manager;
    std::unique_ptr<EkBtSupervisor> supervisor;

    Engine()
    {
        EkUtilities::fillInitDoc(&initDoc);
        QSettings store(initDoc.organizationName, initDoc.shortName);
        // Stored before the manager is built, so the settings are in place when it and its session
        // start. They remain in the store after the run.
        for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            store.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
        store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
        store.sync();
        manager = std::make_unique<EkDvuManager>(nullptr, &initDoc);
        // Set before createSession, as the address has to be known when the session is made.
        manager->btListenAddress = QStringLiteral("127.0.0.20");
        manager->createSession();
        supervisor = std::make_unique<EkBtSupervisor>(manager.get());
    }

    // Saves the torrent under the data folder, gives the manager a record that points at that
    // copy, and returns the task's thread. The storedState argument decides whether the task is to
    // download or to stay paused.
    EkTaskThreadPtr start(const QString &taskId, const QByteArray &torrent, const QString &savePath, int storedState)
    {
        // The folder must exist before the copy can be saved into it.
        QDir().mkpath(btDownloadsDir(initDoc.dataDir));
        const QString copy = torrentCopyPath(initDoc.dataDir, taskId);
        saveFileAtomically(copy, torrent);
        EkDownloadTaskDoc r;
        r.taskKind = EkTaskType::KindBitTorrent;
        r.taskId = taskId;
        r.torrentSource = EkTaskType::SourceTorrentFile;
        r.torrentInput = copy;
        r.savePath = QDir::toNativeSeparators(savePath);
        r.size = 1;
        r.storedState = storedState;
        manager->startTask(r, true);
        // The thread is looked up by save path, in the same native form the record holds, so each
        // task needs a save path of its own.
        return manager->taskThread(r.savePath);
    }
};

// Reads the kernel's status text: "VmRSS:   51200 kB" gives 51200. The result is -1 when the file
// cannot be read or has no such line.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// User and system time of this process so far.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // RUSAGE_SELF covers the threads of the process together, so the engine's background threads
    // count as well as the main one.
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

// Writes pairs f0.bin and t0.torrent, f1.bin and t1.torrent and so on. The idle mode opens the
// same names, so it needs a folder made here with at least as many torrents as it is asked for.
int makeMany(const QString &dir, int count)
{
    QDir().mkpath(dir);
    for (int i = 0; i < count; ++i) {
        const QString file = QDir(dir).absoluteFilePath(QStringLiteral("f%1.bin").arg(i));
        // A different seed for each file gives different piece hashes, so a client sees separate
        // torrents instead of one added many times.
        if (!writePayload(file, 40000, quint32(i + 1)))
            return 1;
        QFile out(QDir(dir).absoluteFilePath(QStringLiteral("t%1.torrent").arg(i)));
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        // With 16 KiB pieces, 40000 bytes make three: two full ones and a last one of 7232 bytes.
        // No tracker is named, so these torrents announce to none.
        out.write(makeTorrent(file, 16384, QString()));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    EkDvuManager::preferLightThreads(); // as the program does
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // value gives an empty string when there is no argument, which matches no mode and ends at the
    // usage text. So does a known mode with the wrong number of arguments.
    const QString mode = args.value(1);

    if (mode == QLatin1String("make") && args.size() == 5) {
        const QString dir = args.at(2);
        QDir().mkpath(dir);
        const QString file = QDir(dir).absoluteFilePath(QStringLiteral("payload.bin"));
        // The fixed seed makes the payload depend on its size alone. toLongLong keeps the byte
        // count in 64 bits for payloads of 2 GiB and more.
        if (!writePayload(file, args.at(3).toLongLong() * 1024 * 1024, 7))
            return 1;
        QFile out(QDir(dir).absoluteFilePath(QStringLiteral("payload.torrent")));
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray torrent = makeTorrent(file, 1 << 20, args.at(4));
        out.write(torrent);
        // The tracker serves listed torrents only.
        const lt::torrent_info info(lt::span<const char>(torrent.constData(), torrent.size()), lt::from_span);
        // The hash is read back from the finished torrent. Its 20 raw bytes print as 40 hex
        // digits.
        std::printf("%s\n", QByteArray(info.info_hashes().v1.data(), 20).toHex().constData());
        return 0;
    }

    if (mode == QLatin1String("many") && args.size() == 4)
        return makeMany(args.at(2), args.at(3).toInt());

    if (mode == QLatin1String("seed") && args.size() == 4) {
        const QString dir = args.at(2);
        QFile in(QDir(dir).absoluteFilePath(QStringLiteral("payload.torrent")));
        if (!in.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = in.readAll();
        // The sessions are owned here, outside the loop, because destroying one would stop its
        // seeder; they live until the event loop ends.
        std::vector<std::unique_ptr<lt::session>> sessions;
        for (int i = 0; i < args.at(3).toInt(); ++i) {
            const std::string address = "127.0.0." + std::to_string(10 + i);
            lt::settings_pack pack;
            quietSettings(pack);
            // Port 0 lets the system choose a free one. Binding outgoing connections to the same
            // address below makes each session appear as a peer of its own.
            pack.set_str(lt::settings_pack::listen_interfaces, address + ":0");
            pack.set_str(lt::settings_pack::outgoing_interfaces, address);
            auto session = std::make_unique<lt::session>(lt::session_params(pack));
            lt::add_torrent_params params;
            params.ti = std::make_shared<lt::torrent_info>(lt::span<const char>(bytes.constData(), bytes.size()), lt::from_span);
            params.save_path = QDir(dir).absolutePath().toStdString();
            // Seed mode takes the data as complete and skips the full check at the start, so
            // payload.bin must already lie beside the torrent.
            params.flags |= lt::torrent_flags::seed_mode;
            // Both flags are set by default in add_torrent_params. Left in place, the torrent
            // would start paused and wait for the session's queue to start it.
            params.flags &= ~lt::torrent_flags::auto_managed;
            params.flags &= ~lt::torrent_flags::paused;
            session->add_torrent(std::move(params));
            sessions.push_back(std::move(session));
        }
        std::printf("seeding\n");
        // Output to a pipe is buffered, so without the flush a waiting script would not see the
        // line while the event loop runs.
        std::fflush(stdout);
        QTimer drain;
        // The alerts are fetched just to empty each session's queue, which would otherwise fill up
        // during a long run.
        QObject::connect(&drain, &QTimer::timeout, [&] {
            for (auto &session : sessions) {
                std::vector<lt::alert *> alerts;
                session->pop_alerts(&alerts);
            }
        });
        drain.start(500);
        return app.exec(); // ended by the script's SIGTERM
    }

    if (mode == QLatin1String("dorvu") && args.size() == 4) {
        QFile in(args.at(2));
        if (!in.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = in.readAll();
        // Started before the engine is built, so creating the session counts in the printed time.
        QElapsedTimer clock;
        clock.start();
        Engine engine;
        const lt::torrent_info info(lt::span<const char>(bytes.constData(), bytes.size()), lt::from_span);
        const EkTaskThreadPtr thread = engine.start(QStringLiteral("1800000000"), bytes,
                                                    QDir(args.at(3)).absoluteFilePath(QString::fromStdString(info.name())),
                                                    EkTaskState::Downloading);
        const bool verbose = qEnvironmentVariableIsSet("DORVU_BENCH_VERBOSE");
        int ticks = 0;
        QTimer tick;
        // Drives the supervisor from this thread's event loop ten times a second and ends the loop
        // once the task is seeding or has failed.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            engine.supervisor->drainAlerts();
            engine.supervisor->poll(*thread);
            // At one tick per 100 ms, the tenth makes this one report a second. Without verbose
            // the counter does not move.
            if (verbose && ++ticks % 10 == 0) {
                const lt::torrent_handle h = thread->btHandle->get();
                // The handle is not valid until the torrent is in the session, or when adding it
                // failed; the run state and failure text are printed instead.
                if (h.is_valid()) {
                    const lt::torrent_status st = h.status();
                    std::fprintf(stderr, "state %d peers %d/%d done %lld rate %d\n", int(st.state), st.num_peers,
                                 st.list_peers, static_cast<long long>(st.total_wanted_done), st.download_rate);
                    for (const lt::announce_entry &t : h.trackers())
                        for (const auto &ep : t.endpoints)
                            for (const auto &ih : ep.info_hashes)
                                if (ih.last_error)
                                    std::fprintf(stderr, "tracker %s: %s\n", t.url.c_str(), ih.last_error.message().c_str());
                } else {
                    std::fprintf(stderr, "run state %d: %s\n", int(thread->record.runState),
                                 qPrintable(thread->record.failureText.get()));
                }
            }
            if (thread->record.runState == EkTaskState::Seeding || thread->record.runState == EkTaskState::Failed)
                app.quit();
        });
        tick.start(100);
        app.exec();
        // Printed after a failure too, so the exit code tells whether the time is that of a full
        // download. The end is seen up to about 100 ms late.
        std::printf("%.2f\n", clock.elapsed() / 1000.0);
        return thread->record.runState == EkTaskState::Seeding ? 0 : 1;
    }

    if (mode == QLatin1String("idle") && args.size() == 4) {
        const QString dir = args.at(2);
        const int count = args.at(3).toInt();
        QElapsedTimer clock;
        clock.start();
        Engine engine;
        std::vector<EkTaskThreadPtr> threads;
        for (int i = 0; i < count; ++i) {
            QFile in(QDir(dir).absoluteFilePath(QStringLiteral("t%1.torrent").arg(i)));
            if (!in.open(QIODevice::ReadOnly))
                return 1;
            // Consecutive ids and separate file names keep the tasks apart. Ids start at
            // 1800000000, which leaves room below the int limit for about 347 million.
            threads.push_back(engine.start(QString::number(1800000000 + i), in.readAll(),
                                           QDir(dir).absoluteFilePath(QStringLiteral("f%1.bin").arg(i)), EkTaskState::Paused));
        }
        const auto added = [&] {
            int n = 0;
            for (const EkTaskThreadPtr &thread : threads)
                n += thread->record.torrentAdded ? 1 : 0;
            return n;
        };
        // As the supervisor does: alerts drained every 100 ms tick, every task polled every 30th.
        int ticks = 0;
        // One step of the hand-driven loop. No app.exec runs in this mode, so processEvents
        // delivers what is queued for this thread. The sleep sets the pace: 30 steps make a task's
        // poll come about every 3 s.
        const auto tick = [&] {
            engine.supervisor->drainAlerts();
            if (++ticks % 30 == 0)
                for (const EkTaskThreadPtr &thread : threads)
                    engine.supervisor->poll(*thread);
            QCoreApplication::processEvents();
            QThread::msleep(100);
        };
        // Gives up after 120 s. The run then goes on with the tasks it has, and the second printed
        // number is lower than count.
        while (added() < count && clock.elapsed() < 120000)
            tick();
        // Includes building the engine and reading the torrent files, as the clock began before
        // both.
        const double loadSeconds = clock.elapsed() / 1000.0;
        // Settle, then a quiet window for the CPU figure.
        for (QElapsedTimer settle; !settle.isValid() || settle.elapsed() < 10000;) {
            // A new QElapsedTimer is not valid, which lets the first pass in; it is started there,
            // and the loop then runs for 10 s.
            if (!settle.isValid())
                settle.start();
            tick();
        }
        // Taken after loading and settling, so neither counts in the CPU figure.
        const double cpuBefore = cpuSeconds();
        QElapsedTimer window;
        window.start();
        while (window.elapsed() < 20000)
            tick();
        // Divides by the real length of the window, since the last step can run past 20 s. 0.3 s
        // of CPU time in 20 s gives 1.5 percent. The cost of the ticks themselves is included.
        const double cpuPercent = 100.0 * (cpuSeconds() - cpuBefore) / (window.elapsed() / 1000.0);
        std::printf("%ld %d %.1f %.2f\n", residentKb(), added(), loadSeconds, cpuPercent);
        return 0;
    }

    std::fprintf(stderr, "usage: bench_bt make|seed|dorvu|idle|many ...\n");
    return 2;
}
