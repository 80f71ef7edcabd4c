#include "tests/support/bttestswarm.h"
#include "tests/support/dorvutest.h"

#include "core/base/ekutilities.h"
#include "tests/mainwindow/programready.h"
#include "tests/mainwindow/screendriver.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

#include <libtorrent/peer_class.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>

// Journeys of a user that leave the main program for one of its companions: the location viewer
// from a peer of a torrent, the crash reporter after a crash. The real programs run on a virtual
// screen, driven through the X server; every server and peer is on 127.0.0.1.
class TestCompanionJourneys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void peerLookUpOpensLocator();
    void crashReporterRestartBringsTasksBack();

private:
    bool startProgram();
    void act(const QByteArray &action) { m_program->write(action + '\n'); }
    // Everything every program of the case printed: the main program, the companions it starts
    // and the main program a companion starts again all write to one file.
    QString output() const;
    bool learnBtPort();
    // The last row the task table showed whose key ends with `name`, printed after `from`:
    // state and percent, {-1, -1} before any; the key itself in `key`.
    QPair<int, int> row(const QString &name, qsizetype from = 0, QString *key = nullptr) const;
    void storeTask(const QString &id, const QVariantMap &values);

    QProcess *m_program = nullptr;
    QString m_outputPath;
    std::unique_ptr<BtTest::Seeder> m_seeder;
    QTimer m_pushTimer;
    quint16 m_btPort = 0;
    TestHttpServer m_http;
};

namespace {

// Places inside the windows as they open on the test's screen (1280x1024).
const QPoint kTaskRow(350, 95);
const QPoint kPeersTab(286, 781);
const QPoint kPeerRow(400, 348);
// The first entry of a context menu, from where the menu was asked for.
const QPoint kLookUpEntry(20, 12);

} // namespace

void TestCompanionJourneys::initTestCase()
{
    DORVU_REQUIRE_FIXTURE(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool");
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "the journeys need a (virtual) screen");
    QVERIFY(m_http.start());
}

void TestCompanionJourneys::cleanup()
{
    m_pushTimer.stop();
    // The programs of the case, ended by their ids: what the first program started outlives it.
    for (const char *name : {"dorvu", "lomby", "kelpa"})
        for (const qint64 pid : ourProcesses(QLatin1String(name)).keys())
            ::kill(pid_t(pid), SIGKILL);
    if (m_program) {
        m_program->waitForFinished(10000);
        delete m_program;
        m_program = nullptr;
    }
    m_seeder.reset();
    m_btPort = 0;
}

bool TestCompanionJourneys::startProgram()
{
    static int n = 0;
    m_outputPath = TestSandbox::instance()->root() + QStringLiteral("/output%1.txt").arg(++n);
    m_program = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_WINDOW_ACTION"), QStringLiteral("stdin"));
    env.insert(QStringLiteral("DORVU_TEST_PRINT_COMPLETIONS"), QStringLiteral("1"));
    env.insert(QStringLiteral("DORVU_TEST_PRINT_ROWS"), QStringLiteral("1"));
    env.insert(QStringLiteral("DORVU_TEST_BT_LISTEN_ADDRESS"), QStringLiteral("127.0.0.1"));
    m_program->setProcessEnvironment(env);
    m_program->setStandardOutputFile(m_outputPath);
    m_program->setStandardErrorFile(QProcess::nullDevice());
    const QString program = TestUtil::binDir() + QStringLiteral("/dorvu");
    m_program->start(program, {});
    return waitUntilProgramAccepts(program, 60000);
}

QString TestCompanionJourneys::output() const
{
    QFile file(m_outputPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool TestCompanionJourneys::learnBtPort()
{
    static const QRegularExpression line(QStringLiteral("bt-port: (\\d+)"));
    // The session starts with the first torrent, which a loaded machine may take a while to add.
    return TestUtil::waitFor([&] {
        QRegularExpressionMatchIterator it = line.globalMatch(output());
        m_btPort = 0;
        while (it.hasNext())
            m_btPort = quint16(it.next().captured(1).toUInt());
        if (m_btPort != 0)
            return true;
        act("bt-port");
        TestUtil::waitFor([] { return false; }, 200);
        return false;
    }, 120000);
}

QPair<int, int> TestCompanionJourneys::row(const QString &name, qsizetype from, QString *key) const
{
    QPair<int, int> last(-1, -1);
    const QStringList lines = output().mid(from).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() < 4 || parts.first() != QLatin1String("row:") || !line.endsWith(name))
            continue;
        last = {parts.at(1).toInt(), parts.at(2).toInt()};
        if (key)
            *key = parts.mid(3).join(QLatin1Char(' '));
    }
    return last;
}

void TestCompanionJourneys::storeTask(const QString &id, const QVariantMap &values)
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(QStringLiteral("DownloadTasks/") + id + QLatin1Char('/') + it.key(), it.value());
    store.sync();
}

// A torrent downloading from a seeder on loopback: the user picks its row, the BitTorrent pane's
// "Peers" tab, the seeder's row there, and "Look up" in its menu: the location viewer opens with
// the peer's address.
void TestCompanionJourneys::peerLookUpOpensLocator()
{
    const QString seedDir = TestSandbox::instance()->makeDir(QStringLiteral("seed"));
    const BtTest::MadeTorrent torrent = BtTest::makeSingleFileTorrent(seedDir, QStringLiteral("peered.bin"), 71, 16 * 1024 * 1024 + 9, 65536);
    QVERIFY(!torrent.bytes.isEmpty());
    m_seeder = std::make_unique<BtTest::Seeder>();
    QVERIFY(m_seeder->seed(torrent, seedDir));
    // Slow enough that the seeder is still a peer when the user looks for it (loopback peers are in
    // libtorrent's local class).
    lt::session &seederSession = m_seeder->session();
    lt::peer_class_info slow = seederSession.get_peer_class(lt::session::local_peer_class_id);
    slow.upload_limit = 32 * 1024;
    seederSession.set_peer_class(lt::session::local_peer_class_id, slow);
    connect(&m_pushTimer, &QTimer::timeout, this, [this] {
        if (m_btPort == 0)
            return;
        for (const lt::torrent_handle &handle : m_seeder->session().get_torrents())
            handle.connect_peer(lt::tcp::endpoint(lt::make_address_v4("127.0.0.1"), m_btPort));
    });
    m_pushTimer.start(500);
    const QString torrentFile = TestSandbox::instance()->makeDir(QStringLiteral("torrents")) + QStringLiteral("/peered.torrent");
    QFile written(torrentFile);
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write(torrent.bytes) == torrent.bytes.size());
    written.close();

    storeLoopbackSettings();
    QVERIFY(startProgram());
    const QString window = visibleWindowFound({QStringLiteral("--name"), QStringLiteral("^Dorvu ")});
    act("trigger actionOpen_Torrent_File_menu");
    QVERIFY2(chooseInFileDialog(QStringLiteral("Open Torrent file"), torrentFile), "the file dialog did not take the torrent");
    const QString dialog = visibleWindow(QStringLiteral("New Task"));
    QVERIFY2(!dialog.isEmpty(), "the new-task dialog did not show");
    const QRect frame = geometry(dialog);
    clickAt(dialog, frame.width() - 139, frame.height() - 16); // "Start Download"
    QVERIFY2(windowGone(QStringLiteral("New Task"), 20000), "the dialog stayed open");
    QVERIFY(learnBtPort());
    QVERIFY2(TestUtil::waitFor([&] { return row(QStringLiteral("peered.bin")).second > 0; }, 120000), qPrintable(output().right(1500)));

    // The row, the pane's "Peers" tab, the peer's row, its menu's first entry. The table lists the
    // seeder once the program has its address database; until then "Look up" has nothing selected
    // and does nothing.
    QVERIFY(!window.isEmpty());
    QVERIFY2(TestUtil::waitFor([&] {
        clickAt(window, kTaskRow.x(), kTaskRow.y());
        clickAt(window, kPeersTab.x(), kPeersTab.y());
        clickAt(window, kPeerRow.x(), kPeerRow.y());
        clickAt(window, kPeerRow.x(), kPeerRow.y(), 3);
        clickAt(window, kPeerRow.x() + kLookUpEntry.x(), kPeerRow.y() + kLookUpEntry.y());
        if (TestUtil::waitFor([] {
                return processRunning(QStringLiteral("kelpa"), {QStringLiteral("/geo-ip"), QStringLiteral("127.0.0.1&no")}) != 0;
            }, 3000))
            return true;
        // A menu whose entry was disabled stays open.
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        return false;
    }, 120000), "the location viewer did not start with the peer's address");
    QVERIFY2(!visibleWindow(QStringLiteral("Location"), 60000).isEmpty(), "the location viewer's window did not show");
    QVERIFY(row(QStringLiteral("peered.bin")).second < 100);
}

// A stored finished task and a stopped one, and one the user adds that is still downloading when
// the program crashes: the crash reporter shows, its "Restart" brings the program back with all
// three rows, and the interrupted download completes. (A stored pause does not outlast a start:
// such a task runs again like a new one.)
void TestCompanionJourneys::crashReporterRestartBringsTasksBack()
{
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("crash-tasks"));
    const qint64 size = 2 * 1024 * 1024 + 5;
    QVERIFY(TestUtil::writeGeneratedFile(folder + QStringLiteral("/done.bin"), 81, size));
    m_http.setGenerated(QStringLiteral("/done.bin"), size, 81);
    m_http.setGenerated(QStringLiteral("/later.bin"), size, 82);
    TestHttpServer::Resource slow;
    slow.size = 8 * 1024 * 1024 + 3;
    slow.seed = 83;
    slow.throttleBytesPerSecond = 16 * 1024;
    m_http.setResource(QStringLiteral("/added.bin"), slow);

    storeLoopbackSettings();
    const auto task = [&](const QString &name, int state, qint64 completed) {
        return QVariantMap{{QStringLiteral("TaskType"), 3},
                           {QStringLiteral("URL"), m_http.url(QLatin1Char('/') + name).toString()},
                           {QStringLiteral("SavePathName"), folder + QLatin1Char('/') + name},
                           {QStringLiteral("State"), state},
                           {QStringLiteral("Size"), size},
                           {QStringLiteral("CompletedSize"), completed},
                           {QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1")}};
    };
    storeTask(QStringLiteral("1700000301"), task(QStringLiteral("done.bin"), 6, size));
    storeTask(QStringLiteral("1700000302"), task(QStringLiteral("later.bin"), 4, 0));

    QVERIFY(startProgram());
    QVERIFY2(TestUtil::waitFor([&] {
        return row(QStringLiteral("/done.bin")) == qMakePair(6, 100) && row(QStringLiteral("/later.bin")).first == 4;
    }, 30000), qPrintable(output().right(1500)));

    // "HTTP/FTP Download", the address typed, "Start Download".
    act("trigger actionHttp_Ftp");
    const QString dialog = visibleWindow(QStringLiteral("New Task"));
    QVERIFY2(!dialog.isEmpty(), "the new-task dialog did not show");
    const QRect frame = geometry(dialog);
    clickAt(dialog, 260, 40); // the URL field, below the tabs
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), m_http.url(QStringLiteral("/added.bin")).toString()});
    clickAt(dialog, frame.width() - 139, frame.height() - 16); // "Start Download"
    QVERIFY2(windowGone(QStringLiteral("New Task"), 20000), "the dialog stayed open");
    QString added;
    QVERIFY2(TestUtil::waitFor([&] {
        const QPair<int, int> seen = row(QStringLiteral("added.bin"), 0, &added);
        return seen.first == 1 && seen.second > 0;
    }, 60000), qPrintable(output().right(1500)));
    QVERIFY(row(QStringLiteral("added.bin")).second < 100);

    ::kill(pid_t(m_program->processId()), SIGSEGV);
    QVERIFY(m_program->waitForFinished(60000));
    QCOMPARE(m_program->exitStatus(), QProcess::CrashExit);
    const qsizetype crashedAt = output().size();

    qint64 reporter = 0;
    QVERIFY2(TestUtil::waitFor([&] {
        const QHash<qint64, QStringList> running = ourProcesses(QStringLiteral("lomby"));
        reporter = running.isEmpty() ? 0 : running.constBegin().key();
        return reporter != 0;
    }, 60000), "the crash reporter did not start");
    const QString reporterWindow = visibleWindowFound({QStringLiteral("--pid"), QString::number(reporter)}, 60000);
    QVERIFY2(!reporterWindow.isEmpty(), "the crash reporter's window did not show");
    // The rest of the download needs no more waiting.
    m_http.setGenerated(QStringLiteral("/added.bin"), slow.size, slow.seed);
    const QRect reporterFrame = geometry(reporterWindow);
    clickAt(reporterWindow, reporterFrame.width() - 170, reporterFrame.height() - 15); // "Restart"

    QVERIFY2(TestUtil::waitFor([&] { return ourProcesses(QStringLiteral("lomby")).isEmpty(); }, 60000), "the crash reporter stayed");
    QVERIFY2(TestUtil::waitFor([&] { return !ourProcesses(QStringLiteral("dorvu")).isEmpty(); }, 60000), "the program did not start again");
    // The same three rows: the finished one finished, the stopped one stopped, the added one
    // downloading again until it completes.
    QVERIFY2(TestUtil::waitFor([&] {
        return row(QStringLiteral("/done.bin"), crashedAt) == qMakePair(6, 100) && row(QStringLiteral("/later.bin"), crashedAt).first == 4
               && row(QStringLiteral("added.bin"), crashedAt).first >= 0;
    }, 120000), qPrintable(output().mid(crashedAt).right(1500)));
    QVERIFY2(TestUtil::waitFor([&] { return output().mid(crashedAt).contains(QStringLiteral("completed: ") + added + QLatin1Char('\n')); }, 120000),
             qPrintable(output().mid(crashedAt).right(1500)));
    QVERIFY(TestUtil::fileMatchesGenerated(added, 83, slow.size));
    QVERIFY(TestUtil::waitFor([&] { return row(QStringLiteral("added.bin"), crashedAt) == qMakePair(6, 100); }, 30000));
    QCOMPARE(row(QStringLiteral("/later.bin"), crashedAt).first, 4);
    QVERIFY(TestUtil::fileMatchesGenerated(folder + QStringLiteral("/done.bin"), 81, size));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/later.bin")));
}

DORVU_TEST_WIDGETS_MAIN(TestCompanionJourneys)
#include "tst_companionjourneys.moc"
