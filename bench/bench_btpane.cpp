// The BitTorrent pane's refresh for a torrent of many files (10,000 unless DORVU_BENCH_FILES says
// otherwise): the time of one supervisor tick on each tab (General updated in place, Statistics,
// Peers), of a rebuild (a new selection), and of a page turn, against one plain status read of the
// same torrent as the yardstick. A throttled loopback seeder keeps the torrent downloading, so
// every tick has pieces, file bars and a peer to update.
//
//   bench_btpane [ticks]      (30 by default; the median counts; offscreen is enough)

#include "bench/benchprogram.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/bt/ekbtsession.h"
#include "core/engine/bt/ekbttorrentview.h"
#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ekstoredtask.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/supervisor/ekpolicingthread.h"
#include "core/supervisor/ekstoredtaskreader.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "mainwindow/mainwindow.h"
#include "tasks/ekbttaskpane.h"
#include "tests/support/bttestswarm.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <unistd.h>

namespace lt = libtorrent;

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Median milliseconds of `ticks` runs of `work`; with `settle`, the events it left (layout and
// painting of what changed) are handled inside the timed span.
double timed(int ticks, const std::function<void()> &work, bool settle)
{
    std::vector<double> ms;
    for (int i = 0; i < ticks; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        if (settle)
            QCoreApplication::processEvents();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (!settle)
            QCoreApplication::processEvents();
    }
    return median(ms);
}

} // namespace

int main(int argc, char *argv[])
{
    TestSandbox sandbox;
    BenchProgram::prepareEnvironment();
    qputenv("QT_LOGGING_RULES", "qt.webenginecontext.info=false");
    QApplication app(argc, argv);
    const int fileCount =
        qEnvironmentVariableIsSet("DORVU_BENCH_FILES") ? qEnvironmentVariableIntValue("DORVU_BENCH_FILES") : 10000;
    const int ticks = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    {
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
        for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            store.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
        store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
    }
    qputenv("DORVU_TEST_BT_LISTEN_ADDRESS", "127.0.0.1");

    // Files of 1 to 4 KB in folders of 500, 16 KiB pieces: about 1,500 pieces, most of them
    // shared by several files.
    const QString content = sandbox.makeDir(QStringLiteral("seed"));
    QList<BtTest::GeneratedFile> files;
    for (int i = 0; i < fileCount; ++i)
        files.append({QStringLiteral("d%1/f%2.bin").arg(i / 500).arg(i), quint32(i + 1), qint64(1000 + (i * 7919) % 3000)});
    std::fprintf(stderr, "making a torrent of %d files...\n", fileCount);
    const BtTest::MadeTorrent torrent = BtTest::makeMultiFileTorrent(content, QStringLiteral("many"), files, 16384);
    if (torrent.bytes.isEmpty()) {
        std::fprintf(stderr, "cannot make the torrent\n");
        return 1;
    }
    BtTest::Seeder seeder;
    if (!seeder.seed(torrent, content)) {
        std::fprintf(stderr, "cannot seed the torrent\n");
        return 1;
    }
    // Slow enough that the download goes on for the whole run. The session's limits leave
    // loopback peers alone; a torrent's own limit does not.
    for (const lt::torrent_handle &seeding : seeder.session().get_torrents())
        seeding.set_upload_limit(64 * 1024);

    MainWindow window;
    // The window's own supervisor goes: the benchmark runs each refresh as the supervisor would.
    window.supervisor()->stopAndWait(20000);
    EkPolicingThread standIn;
    delete window.replaceSupervisor(&standIn);
    window.downloadManager()->createSession();
    BtTest::applyLoopbackSettings(*window.downloadManager()->btSession()->session());
    window.downloadManager()->loadGeoLocation();
    window.show();
    window.activateWindow();
    if (!TestUtil::waitFor([&] { return window.isActiveWindow(); }, 5000)) {
        std::fprintf(stderr, "the window never became active\n");
        return 1;
    }

    const QString taskId = QStringLiteral("1800000900");
    const EkUtilities::DorvuDocs::EkInitDoc &doc = window.programRecord();
    QDir().mkpath(btDownloadsDir(doc.dataDir));
    const QString copy = torrentCopyPath(doc.dataDir, taskId);
    saveFileAtomically(copy, torrent.bytes);
    const QString savePath = QDir::toNativeSeparators(sandbox.makeDir(QStringLiteral("task")) + QStringLiteral("/many"));
    EkTaskStore store(doc.organizationName, doc.shortName);
    EkNewTorrentFileTask stored;
    stored.size = torrent.size;
    stored.torrentCopyPath = copy;
    stored.savePathName = savePath;
    stored.torrentName = QStringLiteral("many");
    const std::optional<EkStoredTask> task = store.create(taskId, stored) ? store.read(taskId) : std::nullopt;
    if (!task) {
        std::fprintf(stderr, "cannot store the task\n");
        return 1;
    }
    const EkStoredTaskReader::Start start = EkStoredTaskReader::read(*task, -1);
    window.downloadManager()->startTask(start.record, true);
    const EkTaskThreadPtr thread = window.downloadManager()->taskThread(savePath);
    if (!thread || !TestUtil::waitFor([&] { return bool(thread->record.torrentAdded); }, 60000)) {
        std::fprintf(stderr, "the torrent was not added\n");
        return 1;
    }
    // Downloading, with the seeder as its one peer.
    const lt::torrent_handle handle = thread->btHandle->get();
    handle.resume();
    handle.connect_peer(lt::tcp::endpoint(lt::make_address_v4("127.0.0.1"), seeder.port()));
    if (!TestUtil::waitFor([&] { return EkBtTorrentView(*thread->btHandle).status().totalWantedDone > 0; }, 60000)) {
        std::fprintf(stderr, "nothing arrived from the seeder\n");
        return 1;
    }

    EkTaskRowDoc row;
    row.name = QStringLiteral("many");
    row.savePath = savePath;
    row.typeText = QStringLiteral("BT");
    row.taskId = taskId;
    row.state = EkTaskState::Downloading;
    window.findChild<QTableWidget *>(QStringLiteral("maindownloads_tableWidget"))->selectRow(window.addTaskRow(row));
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("taskinfo_bt_tabWidget"));
    EkPolicingWindow *policing = &window;
    const auto tick = [policing] { policing->displayDownloadTaskInfo(); };
    const auto onTab = [&](int tab) {
        tabs->setCurrentIndex(tab);
        tick();
        QCoreApplication::processEvents();
    };

    const double yardstick = timed(ticks, [&] { (void)EkBtTorrentView(*thread->btHandle).status(); }, false);
    onTab(EkBtTaskPane::GeneralTab);
    const double general = timed(ticks, tick, false);
    const double generalPainted = timed(ticks, tick, true);
    const double rebuild = timed(ticks, [&] { window.btPane()->forgetShown(); tick(); }, false);
    auto *next = window.findChild<QToolButton *>(QStringLiteral("taskinfo_bt_pagenav_next_toolButton"));
    auto *first = window.findChild<QToolButton *>(QStringLiteral("taskinfo_bt_pagenav_first_toolButton"));
    const double pageTurn = timed(ticks, [&] { window.btPane()->pageIndex() == 0 ? next->click() : first->click(); }, false);
    onTab(EkBtTaskPane::StatisticsTab);
    const double statistics = timed(ticks, tick, false);
    onTab(EkBtTaskPane::PeersTab);
    const double peers = timed(ticks, tick, false);
    const EkBtStatusView status = EkBtTorrentView(*thread->btHandle).status();
    std::fprintf(stderr, "state %d, %d connections, %d peers, %d B/s, %lld of %lld bytes\n", status.state,
                 status.connections, status.peers, status.downloadRate, (long long)status.totalWantedDone,
                 (long long)status.totalWanted);

    const auto line = [yardstick](const char *what, double ms, const char *goal) {
        std::printf("  %-40s %8.3f ms  (%6.1f x yardstick)%s\n", what, ms, ms / std::max(yardstick, 1e-6), goal);
    };
    std::printf("BitTorrent pane, torrent of %d files in %d pieces, %d peer(s), median of %d ticks\n", fileCount,
                status.pieces.count, status.connections, ticks);
    std::printf("  %-40s %8.3f ms\n", "yardstick: one status read", yardstick);
    line("General tab, update (each tick)", general, "  goal < 20 ms");
    line("General tab, update and repaint", generalPainted, "  goal < 20 ms");
    line("General tab, rebuild (new selection)", rebuild, "");
    line("General tab, page turn", pageTurn, "");
    line("Statistics tab, update", statistics, "");
    line("Peers tab, update", peers, "");
    window.replaceSupervisor(nullptr);
    return 0;
}
