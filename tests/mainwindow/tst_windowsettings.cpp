/*
 * Opens the settings dialog through the window's own actions, changes options in it by clicking
 * its widgets, and then reads the running libtorrent session to see whether the change arrived.
 * One window, built in initTestCase, serves the whole run, with a local HTTP server as its stored
 * home address. runDialog wraps an entry's trigger with a timer that works in the open dialog, and
 * part finds the widgets the steps need. The BitTorrent session is made on the first call of
 * session() and then shared, so a test that alters it puts back what a later one depends on.
 */
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtsession.h"
#include "core/engine/ekdvumanager.h"
#include "dialogs/ekconfigdialog.h"
#include "mainwindow/mainwindow.h"
#include "tests/mainwindow/formpart.h"
#include "tests/support/bttestswarm.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/address.hpp>
#include <libtorrent/ip_filter.hpp>
#include <libtorrent/peer_info.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>

namespace lt = libtorrent;

// The settings dialog as the window runs it: its entries, and the running program following what
// the dialog saved.
class TestWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void entriesOpenTheDialog();
    void applyReachesRunningSession();
    void bannedRangeBlocksSeeder();

private:
    // Triggers the entry and, once the dialog shows, runs the steps in it; false when it never showed.
    bool runDialog(const char *entry, const std::function<void(EkConfigDialog *)> &steps);
    // Looks inside the dialog and not in the whole window, so a widget of the same name elsewhere
    // cannot be picked up. The result is null when no child has both this name and type T.
    template<typename T>
    T *part(const char *name)
    {
        return m_window->findChild<EkConfigDialog *>()->findChild<T *>(QString::fromLatin1(name));
    }
    lt::session *session();

    // Declared before the window, so the server is also destroyed after it and can still answer
    // while the window shuts down.
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<MainWindow> m_window;
};

void TestWindowSettings::initTestCase()
{
    // The port is known only once the server runs, and the window must find the address in its
    // settings: server first, then settings, then window.
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->start());
    m_server->setBody(QStringLiteral("/dvu/z_dvu_z/separate_scripts/dvuselfip.php"), QByteArray("@[dvu]@##@[dvu]@"));
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    settings.setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()));
    // A session that stays on this machine.
    for (const char *key : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
        settings.setValue(QStringLiteral("Config/Network/") + QLatin1String(key), 0);
    // Writes the values out before the window is built, so the home address and the four
    // switched-off network flags are already stored when it starts.
    settings.sync();
    m_window = std::make_unique<MainWindow>();
    // runDialog and part use the dialog without a null check. A failure here ends the run before a
    // test gets that far.
    QVERIFY(m_window->findChild<EkConfigDialog *>());
}

void TestWindowSettings::cleanupTestCase()
{
    m_window.reset();
}

// The listen address has to be set before createSession, so that the session comes up on loopback.
// A second call finds sessionCreated set and returns the same session, with whatever settings and
// filter the tests left in it.
lt::session *TestWindowSettings::session()
{
    EkDvuManager *manager = m_window->downloadManager();
    if (!manager->sessionCreated) {
        manager->btListenAddress = QStringLiteral("127.0.0.1");
        manager->createSession();
    }
    return manager->btSession()->session();
}

// The trigger is expected to return only after the dialog has closed, so the steps cannot simply
// follow it. The timer fires within the dialog's event loop and runs them there. Steps may read
// and write the caller's locals, since they run before this method returns.
bool TestWindowSettings::runDialog(const char *entry, const std::function<void(EkConfigDialog *)> &steps)
{
    bool ran = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        EkConfigDialog *dialog = m_window->findChild<EkConfigDialog *>();
        // The timer ticks every 20 ms, so the first ticks may come before the dialog is visible;
        // they just wait for the next one.
        if (ran || !dialog->isVisible())
            return;
        ran = true;
        // Stopped before the steps run: a step that processes events would otherwise let the timer
        // fire again in the middle of them.
        poll.stop();
        steps(dialog);
        // Steps that failed a check leave the dialog open: end the run all the same.
        if (dialog->isVisible())
            dialog->findChild<QPushButton *>(QStringLiteral("cancel_pushButton"))->click();
    });
    poll.start(20);
    QAction *action = formPart<QAction>(m_window.get(), entry);
    // Triggering a disabled action does nothing, so the false result is given here without waiting
    // for a dialog.
    if (!action->isEnabled())
        return false;
    action->trigger();
    return ran;
}

void TestWindowSettings::entriesOpenTheDialog()
{
    for (const char *entry : {"actionSettings", "actionSettings_menu"}) {
        // Noted inside the dialog and checked after it closed: a failing QVERIFY in the lambda
        // would leave just the lambda, not the test. The steps close nothing themselves, so
        // runDialog's cancel click ends the dialog.
        bool modal = false;
        QVERIFY2(runDialog(entry, [&](EkConfigDialog *dialog) { modal = dialog->isModal() && m_window->isModalDialogOpen(); }),
                 entry);
        QVERIFY(modal);
        QVERIFY(!m_window->isModalDialogOpen());
    }
    // No page has the index -1, so a value that was not read cannot pass for the security page.
    int page = -1;
    QVERIFY(runDialog("actionConfigure_IP_Filter", [&](EkConfigDialog *) {
        page = part<QStackedWidget>("config_stackedWidget")->currentIndex();
    }));
    QCOMPARE(page, int(EkConfigDialog::SecurityPage));
}

// The spin boxes count in units of 1024 bytes per second: 40 entered as the download limit must
// arrive as 40960, and 30 for upload as 30720. The connection limit of 50 is passed on as it
// stands.
void TestWindowSettings::applyReachesRunningSession()
{
    lt::session *s = session();
    QVERIFY(s);
    int rateDuringRun = 0;
    QVERIFY(runDialog("actionSettings", [&](EkConfigDialog *dialog) {
        dialog->setCurrentPage(EkConfigDialog::NetworkPage);
        part<QRadioButton>("network_bandwidthlimitcustom_radioButton")->click();
        part<QSpinBox>("network_bandwidthlimitupload_spinBox")->setValue(30);
        part<QSpinBox>("network_bandwidthlimitdownload_spinBox")->setValue(40);
        part<QSpinBox>("network_maxconnumforall_spinBox")->setValue(50);
        part<QPushButton>("apply_pushButton")->click();
        // Apply takes effect while the dialog stays open.
        rateDuringRun = s->get_settings().get_int(lt::settings_pack::download_rate_limit);
        dialog->setCurrentPage(EkConfigDialog::SecurityPage);
        // A click toggles the box, so this relies on encryption being off at the start. The second
        // run clicks it once more and thereby restores that state.
        part<QCheckBox>("security_encryptdatastream_checkBox")->click();
        part<QPushButton>("ok_pushButton")->click();
    }));
    QCOMPARE(rateDuringRun, 40 * 1024);
    const lt::settings_pack applied = s->get_settings();
    QCOMPARE(applied.get_int(lt::settings_pack::upload_rate_limit), 30 * 1024);
    QCOMPARE(applied.get_int(lt::settings_pack::connections_limit), 50);
    QCOMPARE(applied.get_int(lt::settings_pack::allowed_enc_level), int(lt::settings_pack::pe_rc4));
    QVERIFY(m_window->downloadManager()->engineSettings.encryption);

    // Switched off again, the running session follows too.
    QVERIFY(runDialog("actionSettings", [&](EkConfigDialog *) {
        part<QCheckBox>("security_encryptdatastream_checkBox")->click();
        part<QPushButton>("ok_pushButton")->click();
    }));
    QCOMPARE(s->get_settings().get_int(lt::settings_pack::allowed_enc_level), int(lt::settings_pack::pe_both));
    // Without the stored choice the custom limit no longer counts. applyOptions then takes the
    // download limit back to 0, which libtorrent treats as unlimited, so the transfer in the next
    // test is not throttled.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).remove(QStringLiteral("Config/Network/BandwidthLimitRadioGroup"));
    m_window->applyOptions({false, false, false, true});
    QCOMPARE(s->get_settings().get_int(lt::settings_pack::download_rate_limit), 0);
}

void TestWindowSettings::bannedRangeBlocksSeeder()
{
    lt::session *s = session();
    QVERIFY(s);
    const QString seedDir = TestSandbox::instance()->makeDir(QStringLiteral("seed"));
    const QString saveDir = TestSandbox::instance()->makeDir(QStringLiteral("save"));
    const BtTest::MadeTorrent made = BtTest::makeSingleFileTorrent(seedDir, QStringLiteral("blocked.bin"), 7, 300000);
    BtTest::Seeder seeder;
    QVERIFY(seeder.seed(made, seedDir));

    // Block this machine's addresses from the IP-filter entry.
    QVERIFY(runDialog("actionConfigure_IP_Filter", [&](EkConfigDialog *) {
        part<QCheckBox>("security_baniprange_checkBox")->click();
        part<QLineEdit>("security_ipfrom_lineEdit")->setText(QStringLiteral("127.0.0.1"));
        part<QLineEdit>("security_ipto_lineEdit")->setText(QStringLiteral("127.0.0.255"));
        part<QPushButton>("security_addiprange_pushButton")->click();
        part<QPushButton>("ok_pushButton")->click();
    }));
    QVERIFY(s->get_ip_filter().access(lt::make_address_v4("127.0.0.1")) & lt::ip_filter::blocked);

    lt::add_torrent_params params;
    lt::error_code error;
    // The overload with an error code reports bad torrent data through it instead of throwing, so
    // the check below can fail the test in the normal way.
    params.ti = std::make_shared<lt::torrent_info>(made.bytes.constData(), int(made.bytes.size()), error);
    QVERIFY(!error);
    params.save_path = saveDir.toStdString();
    const lt::torrent_handle handle = s->add_torrent(std::move(params));
    const lt::tcp::endpoint seederAddress(lt::make_address_v4("127.0.0.1"), seeder.port());
    handle.connect_peer(seederAddress);
    // Calls on a handle run in order: once the status is back, the peer was taken or refused.
    QCOMPARE(handle.status().list_peers, 0);
    std::vector<lt::peer_info> peers;
    handle.get_peer_info(peers);
    QVERIFY(peers.empty());

    // Removed again: the transfer goes on.
    QVERIFY(runDialog("actionConfigure_IP_Filter", [&](EkConfigDialog *) {
        auto *table = part<QTableWidget>("security_bannediplist_tableWidget");
        // Row 0 is the range added above, as the list held none before it.
        table->selectRow(0);
        part<QPushButton>("security_removeiprange_pushButton")->click();
        part<QPushButton>("ok_pushButton")->click();
    }));
    QVERIFY(!(s->get_ip_filter().access(lt::make_address_v4("127.0.0.1")) & lt::ip_filter::blocked));
    QVERIFY(TestUtil::waitFor(
        [&] {
            // Asked again on every round, because the request made under the ban was dropped and
            // is not kept for later. The 300000 bytes are complete once the torrent reports that
            // it is seeding.
            handle.connect_peer(seederAddress);
            return handle.status().is_seeding;
        },
        60000));
    // The session outlives this test, so the torrent is taken out of it. The downloaded file stays
    // in the save directory.
    s->remove_torrent(handle);
}

DORVU_TEST_WIDGETS_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
