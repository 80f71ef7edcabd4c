#include "tests/support/bttestswarm.h"
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"

#include "core/base/ekutilities.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "mainwindow/mainwindow.h"
#include "tasks/ekbttaskpane.h"
#include "tasks/ektasktable.h"
#include "tests/mainwindow/formpart.h"
#include "tests/mainwindow/programready.h"
#include "widgets/ekspeedgui.h"
#include "widgets/eksliceprogressbar.h"

#include <algorithm>
#include <memory>
#include <numeric>

#include <libtorrent/peer_class.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <QAbstractItemModel>
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace lt = libtorrent;

// What the window says about real transfers, read where the user reads it: the window with its own
// supervisor and engine, a torrent from a loopback seeder that a loopback leecher then takes from
// the window, a download over five throttled connections, and downloads that cannot succeed.
class TestWindowFigures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void finishedTorrentShowsWhatMoved();
    void connectionRatesAddUp();
    void failedDownloadSaysWhy_data();
    void failedDownloadSaysWhy();

private:
    QTableWidget *table() const { return formPart<QTableWidget>(m_window.get(), "maindownloads_tableWidget"); }
    QString label(const char *name) const { return formPart<QLabel>(m_window.get(), name)->text(); }
    QWidget *currentPage() const
    {
        return formPart<QStackedWidget>(m_window.get(), "bottom_stackedWidget")->currentWidget();
    }
    bool pageShown(const char *page) const { return currentPage() == formPart<QWidget>(m_window.get(), page); }
    void storeTask(const QString &id, const QVariantMap &values);
    // Selects the row alone, as a click on it does.
    void selectRow(int row);

    std::unique_ptr<MainWindow> m_window;
    TestHttpServer m_http;
};

namespace {

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Dorvu/dorvu");
}

// Bytes (or bytes per second) of a size or rate text of the window ("3.25 MB", "0.00 KB/s",
// "0 B/s"); -1 for any other text.
double bytesOf(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]+(?:\\.[0-9]+)?) ([KMGT]?)B(?:/s)?$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return -1;
    double value = match.captured(1).toDouble();
    for (const QChar unit : QStringLiteral("KMGT")) {
        if (match.captured(2).isEmpty())
            break;
        value *= 1024;
        if (match.captured(2) == unit)
            break;
    }
    return value;
}

// The most a figure shown with two decimals may differ from the bytes it stands for.
double rounding(const QString &text)
{
    return std::max(bytesOf(text) * 0.01, 1024.0);
}

// The local peer class: peers on loopback, which the session-wide limits leave alone.
void limitLoopback(lt::session &session, int uploadLimit, int downloadLimit)
{
    lt::peer_class_info info = session.get_peer_class(lt::session::local_peer_class_id);
    info.upload_limit = uploadLimit;
    info.download_limit = downloadLimit;
    session.set_peer_class(lt::session::local_peer_class_id, info);
}

} // namespace

void TestWindowFigures::initTestCase()
{
    storeLoopbackSettings();
    {
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        // Seeding goes on for as long as the test needs the torrent.
        store.setValue(QStringLiteral("Config/Network/MaxSeedingTime"), -1);
        store.setValue(QStringLiteral("Config/General/MaxSplitNumRadioGroup"), 1);
        store.setValue(QStringLiteral("Config/General/MaxSplitNum"), 5);
    }
    qputenv("DORVU_TEST_BT_LISTEN_ADDRESS", "127.0.0.1");
    QVERIFY(m_http.start());
    m_window = std::make_unique<MainWindow>();
    m_window->setApplicationDir(TestUtil::binDir()); // the compiled translations lie beside the program
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestWindowFigures::cleanupTestCase()
{
    m_window.reset();
}

void TestWindowFigures::storeTask(const QString &id, const QVariantMap &values)
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(QStringLiteral("DownloadTasks/") + id + QLatin1Char('/') + it.key(), it.value());
    store.sync();
}

void TestWindowFigures::selectRow(int row)
{
    table()->clearSelection();
    table()->selectRow(row);
}

// A torrent downloads from a seeder while the user watches its peers, then a leecher takes it from
// the window. The poll that first sees it seeding shows no download any more in its row, and the
// status bar and the speed graph take that up; its piece bars are full, its statistics count the
// bytes it received, and the leecher is listed among its peers with what it took.
void TestWindowFigures::finishedTorrentShowsWhatMoved()
{
    const QString seedDir = TestSandbox::instance()->makeDir(QStringLiteral("seed"));
    constexpr qint64 kSize = 8 * 1024 * 1024 + 333;
    const BtTest::MadeTorrent torrent = BtTest::makeSingleFileTorrent(seedDir, QStringLiteral("figures.bin"), 71, kSize, 65536);
    QVERIFY(!torrent.bytes.isEmpty());
    BtTest::Seeder seeder;
    QVERIFY(seeder.seed(torrent, seedDir));
    // Slow enough for a few polls while it downloads, so that there is a rate to fall from.
    limitLoopback(seeder.session(), 1024 * 1024, 0);

    const QString id = QStringLiteral("1900000001");
    QDir().mkpath(btDownloadsDir(dataDir()));
    QVERIFY(saveFileAtomically(torrentCopyPath(dataDir(), id), torrent.bytes));
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("bt"));
    const QString savePath = QDir::toNativeSeparators(folder + QStringLiteral("/figures.bin"));
    storeTask(id, {{QStringLiteral("TaskType"), 0},
                   {QStringLiteral("TorrentInput"), torrentCopyPath(dataDir(), id)},
                   {QStringLiteral("SavePathName"), savePath},
                   {QStringLiteral("TorrentName"), QStringLiteral("figures.bin")},
                   {QStringLiteral("Size"), kSize},
                   {QStringLiteral("State"), 0}});
    QVERIFY(m_window->handOverNewTask(id));
    const int row = m_window->taskTable()->findRow(savePath);
    QVERIFY(row >= 0);
    auto *tabs = formPart<QTabWidget>(m_window.get(), "taskinfo_bt_tabWidget");
    tabs->setCurrentIndex(EkBtTaskPane::PeersTab);
    selectRow(row);

    // Each poll's row, with the status bar and the graph as they stand when it arrives: the
    // previous poll's totals, which the supervisor hands over after that poll's rows.
    struct Seen
    {
        int state;
        QString download;
        QString statusBar;
        qint64 graph;
    };
    QList<Seen> seen;
    const QMetaObject::Connection watch = connect(table()->model(), &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex &from, const QModelIndex &to) {
                // The elapsed time is the last column every poll rewrites, and it changes each time.
                const int column = EkTaskRowDoc::ElapsedColumn;
                if (row < from.row() || row > to.row() || column < from.column() || column > to.column())
                    return;
                const QList<qint64> &rates = formPart<EkSpeedGui>(m_window.get(), "speedGui")->downloadRates();
                seen.append({m_window->taskTable()->rowState(row), table()->item(row, EkTaskRowDoc::DownloadColumn)->text(),
                             formPart<QLabel>(m_window.get(), "downloadRateLabel")->text(), rates.isEmpty() ? -1 : rates.last()});
            });
    const auto unwatch = qScopeGuard([watch] { QObject::disconnect(watch); });

    QVERIFY(TestUtil::waitFor([&] { return m_window->downloadManager()->btListenPort() != 0; }, 60000));
    const lt::tcp::endpoint window(lt::make_address_v4("127.0.0.1"), m_window->downloadManager()->btListenPort());
    QTimer push;
    connect(&push, &QTimer::timeout, this, [&] {
        for (const lt::torrent_handle &handle : seeder.session().get_torrents())
            handle.connect_peer(window);
    });
    push.start(500);

    const auto firstSeeding = [&] {
        for (int i = 0; i < seen.size(); ++i)
            if (seen.at(i).state == EkTaskState::Seeding)
                return i;
        return -1;
    };
    QVERIFY2(TestUtil::waitFor([&] { return firstSeeding() >= 0 && seen.size() > firstSeeding() + 1; }, 180000),
             qPrintable(QStringLiteral("%1 polls seen").arg(seen.size())));
    push.stop();
    QVERIFY(TestUtil::fileMatchesGenerated(savePath, 71, kSize));
    const int k = firstSeeding();
    QString polls;
    for (const Seen &s : std::as_const(seen))
        polls += QStringLiteral("\n%1 %2, bar %3, graph %4").arg(s.state).arg(s.download, s.statusBar).arg(s.graph);
    QVERIFY2(k > 0 && seen.at(k - 1).state == EkTaskState::Downloading && bytesOf(seen.at(k - 1).download) > 0,
             qPrintable(QStringLiteral("no rate was shown while it downloaded:") + polls));
    // At most a poll (3 s) after the last byte, everything reads 0.
    QVERIFY2(bytesOf(seen.at(k).download) == 0, qPrintable(polls));
    QVERIFY2(bytesOf(seen.at(k + 1).statusBar) == 0, qPrintable(polls));
    QVERIFY2(seen.at(k + 1).graph == 0, qPrintable(polls));

    // The seeder leaves; a leecher comes to the window, slowly enough to be there a while.
    for (lt::torrent_handle handle : seeder.session().get_torrents())
        handle.pause();
    lt::session leecher(lt::session_params{});
    BtTest::applyLoopbackSettings(leecher);
    limitLoopback(leecher, 0, 64 * 1024);
    lt::add_torrent_params params;
    params.ti = std::make_shared<lt::torrent_info>(lt::span<const char>(torrent.bytes.constData(), torrent.bytes.size()),
                                                   lt::from_span);
    params.save_path = TestSandbox::instance()->makeDir(QStringLiteral("leech")).toStdString();
    params.flags &= ~lt::torrent_flags::auto_managed;
    params.flags &= ~lt::torrent_flags::paused;
    const lt::torrent_handle leech = leecher.add_torrent(params);
    leech.connect_peer(window);

    // The Peers tab the user kept open lists the leecher with what it took from the window.
    auto *peers = formPart<QTableWidget>(m_window.get(), "taskinfo_bt_peers_tableWidget");
    const auto leecherListed = [&] {
        for (int r = 0; r < peers->rowCount(); ++r) {
            if (peers->item(r, 0)->text().startsWith(QLatin1String("127.0.0.1:")) && bytesOf(peers->item(r, 9)->text()) > 0)
                return true;
        }
        return false;
    };
    QVERIFY2(TestUtil::waitFor([&] { return pageShown("taskinfo_bt_stackedPage") && leecherListed(); }, 60000),
             qPrintable(QStringLiteral("%1 rows; the leecher has %2 bytes").arg(peers->rowCount()).arg(leech.status().total_wanted_done)));
    QVERIFY(!leech.status().is_seeding);

    // The general tab, first shown now: both piece bars full.
    tabs->setCurrentIndex(EkBtTaskPane::GeneralTab);
    QVERIFY(TestUtil::waitFor([&] { return m_window->isPaneTabFilled(MainWindow::Pane::BitTorrent, EkBtTaskPane::GeneralTab); }, 30000));
    for (EkSliceProgressBar *bar : {formPart<EkSliceProgressBar>(m_window.get(), "btDownloadedBar"), formPart<EkSliceProgressBar>(m_window.get(), "btAvailabilityBar")}) {
        QVERIFY(bar->isFull());
        QVERIFY(bar->sliceCount() > 0); // else only the frame is drawn
        QCOMPARE(bar->text(), QStringLiteral("100%"));
    }

    // The statistics: what this torrent and the whole session received, the file and its
    // messages, at their first showing.
    tabs->setCurrentIndex(EkBtTaskPane::StatisticsTab);
    QVERIFY(TestUtil::waitFor([&] { return m_window->isPaneTabFilled(MainWindow::Pane::BitTorrent, EkBtTaskPane::StatisticsTab); }, 30000));
    QCOMPARE(label("taskinfo_bt_state_label"), QStringLiteral("Seeding"));
    QCOMPARE(bytesOf(label("taskinfo_bt_downloadrate_label")), 0.0);
    for (const char *name : {"taskinfo_bt_downloaded_label", "taskinfo_bt_globaldownloaded_label"}) {
        const QString shown = label(name);
        const double bytes = bytesOf(shown);
        QVERIFY2(bytes + rounding(shown) >= double(kSize) && bytes - rounding(shown) <= double(kSize) * 1.05,
                 qPrintable(QStringLiteral("%1: %2 for %3 bytes").arg(QLatin1String(name), shown).arg(kSize)));
    }
    QVERIFY(bytesOf(label("taskinfo_bt_uploaded_label")) > 0);
    tabs->setCurrentIndex(EkBtTaskPane::GeneralTab);
}

// Five connections each get a quarter MiB a second. A refresh the user asks for right after the
// pane's own (another click on the row) shows rates that still add up to the task's.
void TestWindowFigures::connectionRatesAddUp()
{
    TestHttpServer::Resource resource;
    resource.size = 40 * 1024 * 1024 + 7;
    resource.seed = 73;
    resource.throttleBytesPerSecond = 256 * 1024;
    m_http.setResource(QStringLiteral("/split.bin"), resource);
    const QString id = QStringLiteral("1900000050");
    const QString savePath = TestSandbox::instance()->makeDir(QStringLiteral("split")) + QStringLiteral("/split.bin");
    storeTask(id, {{QStringLiteral("TaskType"), 3},
                   {QStringLiteral("URL"), m_http.url(QStringLiteral("/split.bin")).toString()},
                   {QStringLiteral("SavePathName"), savePath},
                   {QStringLiteral("State"), 0},
                   {QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1")}});
    QVERIFY(m_window->handOverNewTask(id));
    const int row = m_window->taskTable()->findRow(savePath);
    QVERIFY(row >= 0);
    selectRow(row);

    auto *connections = formPart<QTableWidget>(m_window.get(), "taskinfo_httpftp_connections_tableWidget");
    const auto connectionRates = [&] {
        QList<double> rates;
        for (int r = 0; r < connections->rowCount(); ++r) {
            const QTableWidgetItem *item = connections->item(r, 3);
            rates << (item ? bytesOf(item->text()) : -1);
        }
        return rates;
    };
    // Five connections under way, each shown with a rate (its first showing has none).
    QVERIFY2(TestUtil::waitFor([&] {
        const QList<double> rates = connectionRates();
        return pageShown("taskinfo_httpftp_stackedPage") && rates.size() == 5
               && std::all_of(rates.cbegin(), rates.cend(), [](double rate) { return rate > 0; });
    }, 90000), qPrintable(QStringLiteral("%1 connections shown").arg(connections->rowCount())));

    // A refresh late in one second, and another one just after the next second began.
    QVERIFY(TestUtil::waitFor([] { return QDateTime::currentMSecsSinceEpoch() % 1000 >= 850; }, 5000));
    m_window->displayDownloadTaskInfo();
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    QVERIFY(TestUtil::waitFor([&] { return QDateTime::currentSecsSinceEpoch() > second; }, 5000));
    m_window->displayDownloadTaskInfo();

    const QList<double> rates = connectionRates();
    const double sum = std::accumulate(rates.cbegin(), rates.cend(), 0.0);
    const QString taskRate = table()->item(row, EkTaskRowDoc::DownloadColumn)->text();
    QVERIFY2(bytesOf(taskRate) > 0, qPrintable(taskRate));
    QVERIFY2(sum > bytesOf(taskRate) * 0.6 && sum < bytesOf(taskRate) * 1.6,
             qPrintable(QStringLiteral("connections %1 KB/s in all, the task %2").arg(sum / 1024).arg(taskRate)));
}

void TestWindowFigures::failedDownloadSaysWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language"); // the language action, empty for English
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << QStringLiteral("missing.bin") << QString() << QStringLiteral("404");
    QTest::newRow("closed port") << QStringLiteral("refused.bin") << QString() << QStringLiteral("Connection refused");
    QTest::newRow("missing file, in German") << QStringLiteral("fehlt.bin") << QStringLiteral("actionGerman")
                                             << QStringLiteral("Der Server antwortete mit dem Status 404.");
}

// A download that cannot succeed says why where the user looks at it: in the tool tip of its
// status and in its detail pane, in the user's language where the words are the program's.
void TestWindowFigures::failedDownloadSaysWhy()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, reason);
    if (!language.isEmpty()) {
        formPart<QAction>(m_window.get(), language.toLatin1().constData())->trigger();
        QCoreApplication::processEvents();
    }
    const auto backToEnglish = qScopeGuard([this] {
        formPart<QAction>(m_window.get(), "actionEnglish")->trigger();
        QCoreApplication::processEvents();
    });
    const TestUtil::RefusingPort refusing;
    QString url = m_http.url(QLatin1Char('/') + name).toString();
    if (reason == QLatin1String("Connection refused"))
        url = QStringLiteral("http://127.0.0.1:%1/%2").arg(refusing.port()).arg(name);
    static int n = 0;
    const QString id = QStringLiteral("19000001%1").arg(++n, 2, 10, QLatin1Char('0'));
    const QString savePath = TestSandbox::instance()->makeDir(QStringLiteral("failing")) + QLatin1Char('/') + name;
    storeTask(id, {{QStringLiteral("TaskType"), 3},
                   {QStringLiteral("URL"), url},
                   {QStringLiteral("SavePathName"), savePath},
                   {QStringLiteral("State"), 0},
                   {QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1")}});
    QVERIFY(m_window->handOverNewTask(id));
    const int row = m_window->taskTable()->findRow(savePath);
    QVERIFY(row >= 0);
    const QTableWidgetItem *status = table()->item(row, EkTaskRowDoc::StatusColumn);
    QVERIFY2(TestUtil::waitFor([&] { return status->toolTip().contains(reason); }, 60000), qPrintable(status->toolTip()));
    QCOMPARE(m_window->taskTable()->rowState(row), int(EkTaskState::Failed));

    selectRow(row);
    QVERIFY(TestUtil::waitFor([&] { return pageShown("taskinfo_httpftp_stackedPage") && label("taskinfo_httpftp_failure_label").contains(reason); },
                              60000));
    QVERIFY(formPart<QLabel>(m_window.get(), "taskinfo_httpftp_failure_label")->isVisible());
    QVERIFY(formPart<QLabel>(m_window.get(), "taskinfo_httpftp_failure_name_label")->isVisible());
}

DORVU_TEST_WIDGETS_MAIN(TestWindowFigures)
#include "tst_windowfigures.moc"
