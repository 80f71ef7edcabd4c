// Runs one BitTorrent task the way the program does, in its own process, so that a test can kill
// it mid-download. Arguments: task id, torrent copy, save path, seeder port. Prints the completed
// size every 100 ms and "done" once the task seeds. A line "save" on standard input saves the
// resume data of what changed, as the supervisor does now and then.
#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/bt/ekbtsession.h"
#include "tests/support/bttestswarm.h"
#include "core/engine/bt/ekbtsupervisor.h"
#include "core/engine/ekdvumanager.h"
#include "core/base/ekinitdoc.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/base/ekutilities.h"

#include <cstdio>

#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>

#include <unistd.h>

namespace lt = libtorrent;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    EkUtilities::DorvuDocs::EkInitDoc initDoc;
    EkUtilities::fillInitDoc(&initDoc);
    {
        // Nothing that reaches beyond the machine, from the session's first moment.
        QSettings store(initDoc.organizationName, initDoc.shortName);
        for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            store.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
        store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
    }
    EkDvuManager manager(nullptr, &initDoc);
    manager.btListenAddress = QStringLiteral("127.0.0.1");
    manager.createSession();
    BtTest::applyLoopbackSettings(*manager.btSession()->session());
    EkBtSupervisor supervisor(&manager);

    EkDownloadTaskDoc record;
    record.taskKind = EkTaskType::KindBitTorrent;
    record.taskId = args.at(1);
    record.torrentSource = EkTaskType::SourceTorrentFile;
    record.torrentInput = args.at(2);
    record.savePath = QDir::toNativeSeparators(args.at(3));
    record.size = 1;
    record.storedState = EkTaskState::Downloading;
    manager.startTask(record, true);
    const EkTaskThreadPtr thread = manager.taskThread(record.savePath);
    const quint16 port = quint16(args.at(4).toUInt());

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        supervisor.drainAlerts();
        supervisor.poll(*thread);
        const lt::torrent_handle h = thread->btHandle->get();
        if (ticks++ % 10 == 0 && h.is_valid())
            h.connect_peer(lt::tcp::endpoint(lt::make_address_v4("127.0.0.1"), port));
        std::printf("progress %lld %d\n", static_cast<long long>(thread->record.completedSize.load()),
                    thread->record.runState.load());
        if (thread->record.runState == EkTaskState::Seeding) {
            std::printf("done\n");
            std::fflush(stdout);
            app.quit();
        }
        std::fflush(stdout);
    });
    timer.start(100);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64];
        const ssize_t got = ::read(STDIN_FILENO, line, sizeof line);
        if (got <= 0)
            input.setEnabled(false);
        else if (QByteArray(line, got).contains("save"))
            supervisor.saveChangedResumeData();
    });
    return app.exec();
}
