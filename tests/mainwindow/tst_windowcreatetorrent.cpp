/*
 * Takes a folder of generated files through the whole life of a created torrent: the window's
 * dialog makes the torrent, its results window adds it as a seeding task, and a second libtorrent
 * session in the same process downloads it from the window's session. The final check regenerates
 * the expected bytes from the same seeds, so it covers both the torrent's contents and the
 * transfer. Settings and the listen address have to be in place before the window is built.
 */
#include "tests/support/bttestswarm.h"
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ektaskstate.h"
#include "dialogs/ekcreatetorrentpage.h"
#include "dialogs/ektorrentgenresultsdialog.h"
#include "mainwindow/mainwindow.h"
#include "tasks/ektasktable.h"
#include "tests/mainwindow/formpart.h"

#include <libtorrent/address.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/socket.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>

#include <memory>

namespace lt = libtorrent;

// Torrent creation through the window: the page opened by the action, the generation window, and
// the created torrent seeded as a completed task to another session on loopback.
class TestWindowCreateTorrent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void createdTorrentSeedsToAnotherSession();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TestWindowCreateTorrent::initTestCase()
{
    // The window's session listens on loopback only and reaches for nothing beyond it.
    qputenv("DORVU_TEST_BT_LISTEN_ADDRESS", "127.0.0.1");
    // Written and synced before the window is constructed, so that its session starts with these
    // values.
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    TestUtil::keepStoreOnMachine(store);
    store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
    store.sync();
    m_window = std::make_unique<MainWindow>();
}

void TestWindowCreateTorrent::cleanupTestCase()
{
    // Ends the window and its session while the application object still exists.
    m_window.reset();
}

void TestWindowCreateTorrent::createdTorrentSeedsToAnotherSession()
{
    MainWindow *w = m_window.get();
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("made/album"));
    // The set covers a subfolder and a file of a single byte; together the files hold 370001
    // bytes.
    const QList<QPair<QString, qint64>> files = {
        {QStringLiteral("one.bin"), 300000}, {QStringLiteral("sub/two.bin"), 70000}, {QStringLiteral("three.bin"), 1}};
    // The files get seeds 40, 41 and 42 in list order; the check at the end counts from 40 again
    // and relies on the same order.
    quint32 seed = 40;
    for (const auto &file : files) {
        QDir().mkpath(QFileInfo(folder + QLatin1Char('/') + file.first).absolutePath());
        QVERIFY(TestUtil::writeGeneratedFile(folder + QLatin1Char('/') + file.first, seed++, file.second));
    }

    QAction *create = formPart<QAction>(w, "actionCreate_Torrent");
    QVERIFY(create->isEnabled());
    // Watches before the action is triggered, so that a generation that ends very quickly is still
    // recorded.
    QSignalSpy done(desktopWindow<EkTorrentGenResultsDialog>(), &EkTorrentGenResultsDialog::generationFinished);

    // The user picks the folder, drops the default public tracker and presses Generate.
    QTimer::singleShot(0, w, [w, folder] {
        QVERIFY(formPart<QDialog>(w, "createtorrent_dialog")->isVisible());
        auto *page = w->findChild<EkCreateTorrentPage *>();
        page->setSource(folder);
        formPart<QCheckBox>(page, "newtorrenttask_defaulttrackers_checkBox")->setChecked(false);
        formPart<QPushButton>(page, "newtorrenttask_generate_pushButton")->click();
    });
    // Returns only after the dialog has closed, which is why the timer that fills it in is set up
    // beforehand.
    create->trigger();
    QVERIFY(!formPart<QDialog>(w, "createtorrent_dialog")->isVisible());
    QVERIFY(!w->isModalDialogOpen());

    // While it is made, neither entry starts another one.
    if (done.isEmpty()) {
        // Holds only while the generation runs; if it had already ended, the entries would be
        // enabled again and the call below would open the dialog.
        QVERIFY(!create->isEnabled());
        QVERIFY(!formPart<QAction>(w, "actionCreate_Torrent_quickmenu")->isEnabled());
        // Called directly because a disabled action ignores trigger(), so the slot's own guard is
        // what gets tested here.
        w->on_actionCreate_Torrent_triggered();
        QVERIFY(!formPart<QDialog>(w, "createtorrent_dialog")->isVisible());
    }
    // wait() reports only a signal that arrives during the call; the second condition accepts one
    // recorded earlier.
    QVERIFY(done.wait(120000) || !done.isEmpty());
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QVERIFY(create->isEnabled());
    // The torrent is written beside the folder, not in it: made/album gives made/album.torrent.
    const QString torrentPath = QFileInfo(folder).absolutePath() + QStringLiteral("/album.torrent");
    QVERIFY(QFileInfo::exists(torrentPath));

    // Finish with the seeding box ticked: a completed task that seeds.
    QTableWidget *table = formPart<QTableWidget>(w, "maindownloads_tableWidget");
    const int rowsBefore = table->rowCount();
    formPart<QPushButton>(desktopWindow<EkTorrentGenResultsDialog>(), "finish_pushButton")->click();
    QCOMPARE(table->rowCount(), rowsBefore + 1);
    // The new task is appended, so its index equals the old row count: with 0 rows before, it is
    // row 0.
    const int row = rowsBefore;
    QTRY_COMPARE_WITH_TIMEOUT(w->taskTable()->rowState(row), int(EkTaskState::Seeding), 120000);
    // The leecher connects to this port, so 0 would leave it nothing to reach.
    QVERIFY(w->downloadManager()->btListenPort() != 0);

    // Another session on loopback downloads it from the window's session.
    lt::session_params params;
    // Port 0 lets the system pick a free one, which avoids a clash with the window's session.
    params.settings.set_str(lt::settings_pack::listen_interfaces, "127.0.0.1:0");
    params.settings.set_bool(lt::settings_pack::enable_dht, false);
    lt::session leecher(params);
    BtTest::applyLoopbackSettings(leecher);
    const QString target = TestSandbox::instance()->makeDir(QStringLiteral("leeched"));
    lt::add_torrent_params add;
    add.ti = std::make_shared<lt::torrent_info>(torrentPath.toStdString());
    add.save_path = target.toStdString();
    lt::torrent_handle handle = leecher.add_torrent(add);
    const quint16 port = w->downloadManager()->btListenPort();
    QVERIFY(TestUtil::waitFor(
        [&] {
            const lt::torrent_status status = handle.status();
            if (status.is_seeding)
                return true;
            // With DHT off and the default trackers left out, the leecher is given its peer by
            // hand. The attempt is repeated whenever no peer is connected, so one failed or
            // dropped connection does not end the test.
            if (status.num_peers == 0)
                handle.connect_peer(lt::tcp::endpoint(lt::make_address("127.0.0.1"), port));
            return false;
        },
        120000));
    // A piece counts once its hash passes, which may be before its write has reached the file.
    QVERIFY(TestUtil::waitFor(
        [&] {
            quint32 fileSeed = 40;
            for (const auto &file : files) {
                // The torrent keeps the folder's name as its root, so the files arrive under
                // album/ in the target.
                if (!TestUtil::fileMatchesGenerated(target + QStringLiteral("/album/") + file.first, fileSeed++, file.second))
                    return false;
            }
            return true;
        },
        60000));
    leecher.remove_torrent(handle);
}

DORVU_TEST_WIDGETS_MAIN(TestWindowCreateTorrent)
#include "tst_windowcreatetorrent.moc"
