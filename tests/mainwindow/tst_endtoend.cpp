#include "tests/support/bttestswarm.h"
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtfiles.h"
#include "tests/support/ftpserver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"

#include "tests/mainwindow/programready.h"

#include <algorithm>
#include <csignal>
#include <memory>

#include <libtorrent/peer_class.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_handle.hpp>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTimer>

// The real program on a real display (Xvfb): its windows, and stored tasks downloaded end to end
// through the window, the supervisor and the engine, across kills, quits and restarts.
class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowsShowAndPaint();
    void startHiddenShowsNothing();
    void storedTasksDownload();
    void secondStartHandsMagnetOver();
    void killedDuringDownloadsCompletes();
    void quitDuringDownloadsResumes();
    void deleteDuringDownloadRemovesEverything();
    void previewOfRunningDownloadReachesPlayer();
    void previewOfRunningDownloadPlaysInPlayer();
    void completedTaskConverts();

private:
    // program: the path of the executable, the build's own when empty.
    QProcess *startProgram(const QStringList &args = {}, const QString &action = QStringLiteral("stdin"),
                           const QString &program = QString());
    // A line of test actions for a program started with "stdin" (start-all, quit, close, report,
    // select-all, delete-with-files, answer-ok, preview-first).
    void act(QProcess *process, const QByteArray &action);
    // Asks the program for its BitTorrent port until it listens, so the seeder can reach it.
    bool learnBtPort(QProcess *process);
    QString output(QProcess *process);
    QStringList completions(QProcess *process);
    QStringList sortedCompletions(QProcess *process);
    // The rows reported for a key, in order: state and percent.
    QList<QPair<int, int>> rows(QProcess *process, const QString &key);
    bool exitsWithZero(QProcess *process, int timeoutMs);
    void storeTask(const QString &id, const QVariantMap &values);
    QVariant stored(const QString &id, const QString &key);
    // A stored torrent task of the seeded torrent; returns its save path.
    // A generated file on the HTTP server at 64 KiB/s; its save path in this case's folder.
    QString serveThrottled(const QString &name, int seed, qint64 size, int bytesPerSecond = 64 * 1024);
    // The same file at full speed, for the run after the one that had to be caught midway.
    void serveUnthrottled(const QString &name, int seed, qint64 size);
    QString storeTorrentTask(const QString &id, const QString &folder);
    // The seeder keeps connecting to the program's listening port, so the program never needs
    // to find it.
    void pushSeederTo();
    int screenColours(const QRect &rect);
    // Peers on loopback are in libtorrent's local class, which the session's limit leaves alone.
    void setSeederLimit(int bytesPerSecond);

    TestHttpServer m_http;
    std::unique_ptr<FtpServer> m_ftp;
    QString m_ftpRoot;
    QString m_seedDir;
    BtTest::MadeTorrent m_torrent;
    std::unique_ptr<BtTest::Seeder> m_seeder;
    quint16 m_btPort = 0;
    QList<QProcess *> m_processes;
    // Players the program started for a case (they report their process id), ended by id.
    QList<qint64> m_playerPids;
    QHash<QProcess *, QString> m_output;
    QTimer m_pushTimer;
    QString m_dir;
};

namespace {

constexpr qint64 kTorrentSize = 3 * 1024 * 1024 + 77;

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Dorvu/dorvu");
}

QVariantMap httpFtpTask(const QString &url, const QString &savePath)
{
    return {{QStringLiteral("TaskType"), 3},
            {QStringLiteral("URL"), url},
            {QStringLiteral("SavePathName"), savePath},
            {QStringLiteral("State"), 0},
            {QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1")}};
}

} // namespace

void TestEndToEnd::initTestCase()
{
    QVERIFY(m_http.start());
    if (FtpServer::available() || TestUtil::underCi()) {
        m_ftpRoot = TestSandbox::instance()->makeDir(QStringLiteral("ftp"));
        m_ftp = std::make_unique<FtpServer>();
        QVERIFY(m_ftp->start(m_ftpRoot));
    }
    m_seedDir = TestSandbox::instance()->makeDir(QStringLiteral("seed"));
    m_torrent = BtTest::makeSingleFileTorrent(m_seedDir, QStringLiteral("clip.bin"), 31, kTorrentSize, 65536);
    QVERIFY(!m_torrent.bytes.isEmpty());
    m_seeder = std::make_unique<BtTest::Seeder>();
    QVERIFY(m_seeder->seed(m_torrent, m_seedDir));
    connect(&m_pushTimer, &QTimer::timeout, this, &TestEndToEnd::pushSeederTo);
    m_pushTimer.start(500);
}

void TestEndToEnd::init()
{
    storeLoopbackSettings();
    m_btPort = 0;
    static int n = 0;
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("case%1").arg(++n));
    QDir(btDownloadsDir(dataDir())).removeRecursively();
    setSeederLimit(0);
    // Forget the peers of an earlier case: a killed program on the same port would otherwise stay
    // the seeder's peer until the connection times out, and a program that finished is remembered
    // as a seed, which a seed never connects to again.
    for (lt::torrent_handle handle : m_seeder->session().get_torrents()) {
        handle.pause();
        handle.clear_peers();
        handle.resume();
    }
}

void TestEndToEnd::cleanup()
{
    for (QProcess *p : std::as_const(m_processes)) {
        p->kill();
        p->waitForFinished(5000);
        delete p;
    }
    m_processes.clear();
    for (const qint64 pid : std::as_const(m_playerPids))
        ::kill(pid_t(pid), SIGKILL);
    m_playerPids.clear();
    m_output.clear();
}

QProcess *TestEndToEnd::startProgram(const QStringList &args, const QString &action, const QString &programPath)
{
    auto *process = new QProcess;
    m_processes.append(process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_PRINT_COMPLETIONS"), QStringLiteral("1"));
    env.insert(QStringLiteral("DORVU_TEST_PRINT_ROWS"), QStringLiteral("1"));
    env.insert(QStringLiteral("DORVU_TEST_PRINT_LINKS"), QStringLiteral("1"));
    // A player the program starts reports on the program's output.
    env.insert(QStringLiteral("DORVU_TEST_PLAYER_REPORT"), QStringLiteral("1"));
    env.insert(QStringLiteral("DORVU_TEST_BT_LISTEN_ADDRESS"), QStringLiteral("127.0.0.1"));
    if (!action.isEmpty())
        env.insert(QStringLiteral("DORVU_TEST_WINDOW_ACTION"), action);
    process->setProcessEnvironment(env);
    process->setStandardErrorFile(QProcess::nullDevice());
    const QString program = programPath.isEmpty() ? TestUtil::binDir() + QStringLiteral("/dorvu") : programPath;
    process->start(program, args);
    if (!waitUntilProgramAccepts(program, 60000))
        return nullptr;
    return process;
}

void TestEndToEnd::act(QProcess *process, const QByteArray &action)
{
    process->write(action + '\n');
}

bool TestEndToEnd::learnBtPort(QProcess *process)
{
    static const QRegularExpression line(QStringLiteral("bt-port: (\\d+)"));
    return TestUtil::waitFor([&] {
        QRegularExpressionMatchIterator it = line.globalMatch(output(process));
        quint16 port = 0;
        while (it.hasNext())
            port = quint16(it.next().captured(1).toUInt());
        if (port != 0) {
            m_btPort = port;
            return true;
        }
        act(process, "bt-port");
        TestUtil::waitFor([] { return false; }, 200);
        return false;
    }, 60000);
}

QString TestEndToEnd::output(QProcess *process)
{
    m_output[process] += QString::fromUtf8(process->readAllStandardOutput());
    return m_output.value(process);
}

QStringList TestEndToEnd::sortedCompletions(QProcess *process)
{
    QStringList paths = completions(process);
    paths.sort();
    return paths;
}

QStringList TestEndToEnd::completions(QProcess *process)
{
    QStringList paths;
    const QStringList lines = output(process).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(QLatin1String("completed: ")))
            paths.append(line.mid(11));
    return paths;
}

QList<QPair<int, int>> TestEndToEnd::rows(QProcess *process, const QString &key)
{
    QList<QPair<int, int>> seen;
    const QStringList lines = output(process).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("row: ")))
            continue;
        const QStringList parts = line.mid(5).split(QLatin1Char(' '));
        if (parts.size() >= 3 && parts.mid(2).join(QLatin1Char(' ')) == key)
            seen.append({parts.at(0).toInt(), parts.at(1).toInt()});
    }
    return seen;
}

bool TestEndToEnd::exitsWithZero(QProcess *process, int timeoutMs)
{
    if (!TestUtil::waitFor([process] { return process->state() == QProcess::NotRunning; }, timeoutMs))
        return false;
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
}

void TestEndToEnd::storeTask(const QString &id, const QVariantMap &values)
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(QStringLiteral("DownloadTasks/") + id + QLatin1Char('/') + it.key(), it.value());
    store.sync();
}

QVariant TestEndToEnd::stored(const QString &id, const QString &key)
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    return store.value(QStringLiteral("DownloadTasks/") + id + QLatin1Char('/') + key);
}

QString TestEndToEnd::serveThrottled(const QString &name, int seed, qint64 size, int bytesPerSecond)
{
    TestHttpServer::Resource resource;
    resource.size = size;
    resource.seed = seed;
    resource.throttleBytesPerSecond = bytesPerSecond;
    m_http.setResource(QLatin1Char('/') + name, resource);
    return m_dir + QLatin1Char('/') + name;
}

void TestEndToEnd::serveUnthrottled(const QString &name, int seed, qint64 size)
{
    TestHttpServer::Resource resource;
    resource.size = size;
    resource.seed = seed;
    m_http.setResource(QLatin1Char('/') + name, resource);
}

QString TestEndToEnd::storeTorrentTask(const QString &id, const QString &folder)
{
    QDir().mkpath(btDownloadsDir(dataDir()));
    const QString copy = torrentCopyPath(dataDir(), id);
    if (!saveFileAtomically(copy, m_torrent.bytes))
        return QString();
    const QString savePath = folder + QStringLiteral("/clip.bin");
    storeTask(id, {{QStringLiteral("TaskType"), 0},
                   {QStringLiteral("TorrentInput"), copy},
                   {QStringLiteral("SavePathName"), savePath},
                   {QStringLiteral("TorrentName"), QStringLiteral("clip.bin")},
                   {QStringLiteral("Size"), m_torrent.size},
                   {QStringLiteral("State"), 0}});
    return savePath;
}

void TestEndToEnd::pushSeederTo()
{
    if (!m_seeder || m_btPort == 0)
        return;
    const lt::tcp::endpoint program(lt::make_address_v4("127.0.0.1"), m_btPort);
    for (const lt::torrent_handle &handle : m_seeder->session().get_torrents())
        handle.connect_peer(program);
}

void TestEndToEnd::setSeederLimit(int bytesPerSecond)
{
    lt::session &session = m_seeder->session();
    lt::peer_class_info info = session.get_peer_class(lt::session::local_peer_class_id);
    info.upload_limit = bytesPerSecond;
    session.set_peer_class(lt::session::local_peer_class_id, info);
}

int TestEndToEnd::screenColours(const QRect &rect)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QRect area = rect.intersected(shot.rect());
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2)
        for (int x = area.left(); x <= area.right(); x += 2)
            colours.insert(shot.pixel(x, y));
    return int(colours.size());
}

void TestEndToEnd::windowsShowAndPaint()
{
    const QPoint floatingAt(1100, 40);
    {
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.setValue(QStringLiteral("UI/FloatingWindowPosition"), floatingAt);
    }
    QVERIFY(screenColours(QRect(0, 0, 1280, 1024)) <= 2);
    QProcess *program = startProgram();
    QVERIFY(program);
    // Nothing stored: the window is 80 % of the screen, centred; the floating window at its place.
    QVERIFY2(TestUtil::waitFor([&] { return screenColours(QRect(128, 102, 1024, 819)) > 20; }, 60000),
             "main window not painted");
    QVERIFY2(TestUtil::waitFor([&] { return screenColours(QRect(floatingAt, QSize(42, 42))) > 2; }, 60000),
             "floating window not painted");
    QVERIFY(program->state() == QProcess::Running);
}

void TestEndToEnd::startHiddenShowsNothing()
{
    {
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.setValue(QStringLiteral("Config/General/ShowFloatingWindowFlag"), 0);
    }
    QProcess *program = startProgram({QStringLiteral("/bg")}, QStringLiteral("report"));
    QVERIFY(program);
    // Hidden behind the tray icon; without a tray on the display it stays minimised, as nothing
    // could bring a hidden window back.
    const QString expected = QSystemTrayIcon::isSystemTrayAvailable() ? QStringLiteral("window: hidden")
                                                                      : QStringLiteral("window: minimized");
    QVERIFY2(TestUtil::waitFor([&] { return output(program).contains(QLatin1String("window: ")); }, 60000),
             qPrintable(output(program)));
    QVERIFY2(output(program).contains(expected), qPrintable(output(program)));
    QCOMPARE(program->state(), QProcess::Running);

    // A normal start shows it.
    cleanup();
    program = startProgram({}, QStringLiteral("report"));
    QVERIFY(program);
    QVERIFY(TestUtil::waitFor([&] { return output(program).contains(QLatin1String("window: ")); }, 60000));
    QVERIFY2(output(program).contains(QLatin1String("window: visible")), qPrintable(output(program)));
}

void TestEndToEnd::storedTasksDownload()
{
    const qint64 size = 4 * 1024 * 1024 + 5;
    // Slow enough that the table shows it partway on a loaded machine too.
    const QString httpPath = serveThrottled(QStringLiteral("web.bin"), 11, size, 32 * 1024);
    storeTask(QStringLiteral("1700000001"), httpFtpTask(m_http.url(QStringLiteral("/web.bin")).toString(), httpPath));
    QString ftpPath;
    if (m_ftp) {
        QVERIFY(TestUtil::writeGeneratedFile(m_ftpRoot + QStringLiteral("/file.bin"), 12, size));
        ftpPath = m_dir + QStringLiteral("/file.bin");
        storeTask(QStringLiteral("1700000002"),
                  httpFtpTask(m_ftp->url(QStringLiteral("/file.bin")).toString(), ftpPath));
    }
    const QString btFolder = TestSandbox::instance()->makeDir(QStringLiteral("bt-whole"));
    const QString btPath = storeTorrentTask(QStringLiteral("1700000003"), btFolder);
    QVERIFY(!btPath.isEmpty());

    QProcess *program = startProgram();
    QVERIFY(program);
    QVERIFY(learnBtPort(program));
    QStringList expected{httpPath, btPath};
    if (!ftpPath.isEmpty())
        expected.append(ftpPath);
    QVERIFY2(TestUtil::waitFor([&] { return completions(program).size() >= expected.size(); }, 120000),
             qPrintable(completions(program).join(QLatin1Char(','))));
    expected.sort();

    QVERIFY(TestUtil::fileMatchesGenerated(httpPath, 11, size));
    QVERIFY(TestUtil::fileMatchesGenerated(btPath, 31, kTorrentSize));
    if (!ftpPath.isEmpty())
        QVERIFY(TestUtil::fileMatchesGenerated(ftpPath, 12, size));
    // The throttled HTTP row moved through partial progress and ended completed.
    const QList<QPair<int, int>> httpRows = rows(program, httpPath);
    QVERIFY(!httpRows.isEmpty());
    QVERIFY(std::any_of(httpRows.begin(), httpRows.end(),
                        [](const QPair<int, int> &r) { return r.first == 1 && r.second > 0 && r.second < 100; }));
    QVERIFY(TestUtil::waitFor([&] { return !rows(program, btPath).isEmpty() && rows(program, btPath).last().first == 6; },
                              60000));
    for (const QString &path : expected)
        QVERIFY2(TestUtil::waitFor([&] { return rows(program, path).last() == qMakePair(6, 100); }, 60000), qPrintable(path));
    for (const char *id : {"1700000001", "1700000002", "1700000003"}) {
        if (QLatin1String(id) == QLatin1String("1700000002") && ftpPath.isEmpty())
            continue;
        QVERIFY(TestUtil::waitFor([&] { return stored(QLatin1String(id), QStringLiteral("State")).toInt() == 6; }, 60000));
    }
    // Once the program has ended, its output is whole: each task was announced once.
    act(program, "quit");
    QVERIFY(exitsWithZero(program, 60000));
    QCOMPARE(sortedCompletions(program), expected);
    DORVU_REQUIRE_FIXTURE(!ftpPath.isEmpty(), "pyftpdlib");
}

// A magnet link given to a second start: the running program takes it over, stores and starts the
// task without a dialog, shows its window, and the torrent arrives from the seeder by its metadata.
void TestEndToEnd::secondStartHandsMagnetOver()
{
    {
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.setValue(QStringLiteral("Config/General/DownloadedTo"), m_dir);
    }
    QProcess *program = startProgram({QStringLiteral("/bg")});
    QVERIFY(program);
    act(program, "report");
    QVERIFY(TestUtil::waitFor([&] { return output(program).contains(QLatin1String("window: ")); }, 60000));
    QVERIFY2(!output(program).contains(QLatin1String("window: visible")), qPrintable(output(program)));

    const QString magnet = QStringLiteral("magnet:?xt=urn:btih:") + m_torrent.infoHash + QStringLiteral("&dn=clip.bin");
    QProcess second;
    second.setStandardErrorFile(QProcess::nullDevice());
    second.start(TestUtil::binDir() + QStringLiteral("/dorvu"), {magnet});
    QVERIFY(exitsWithZero(&second, 60000));
    QVERIFY(TestUtil::waitFor([&] { return output(program).contains(QStringLiteral("link-url: ") + magnet); }, 60000));
    // The task made the program's session; the seeder comes to it once its port is known.
    QVERIFY(learnBtPort(program));

    // Stored with the link as its input, shown as a row, started (it completes), and the window is up.
    const QString savePath = m_dir + QStringLiteral("/clip.bin");
    QString id;
    QVERIFY(TestUtil::waitFor([&] {
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.beginGroup(QStringLiteral("DownloadTasks"));
        for (const QString &group : store.childGroups()) {
            if (store.value(group + QStringLiteral("/TorrentInput")).toString() == magnet)
                id = group;
        }
        return !id.isEmpty();
    }, 60000));
    QVERIFY2(TestUtil::waitFor([&] { return !rows(program, savePath).isEmpty(); }, 60000), qPrintable(output(program)));
    act(program, "report");
    QVERIFY2(TestUtil::waitFor([&] { return output(program).contains(QLatin1String("window: visible")); }, 60000),
             qPrintable(output(program)));
    QVERIFY2(TestUtil::waitFor([&] { return completions(program).contains(savePath); }, 120000), qPrintable(output(program)));
    QVERIFY(TestUtil::fileMatchesGenerated(savePath, 31, kTorrentSize));
    QVERIFY(TestUtil::waitFor([&] { return stored(id, QStringLiteral("State")).toInt() == 6; }, 60000));
    act(program, "quit");
    QVERIFY(exitsWithZero(program, 60000));
}

void TestEndToEnd::killedDuringDownloadsCompletes()
{
    const qint64 size = 6 * 1024 * 1024 + 17;
    // Slow enough that the torrent gets well under way long before the file could be complete,
    // however the machine shares its time between the two.
    const QString httpPath = serveThrottled(QStringLiteral("slow.bin"), 21, size, 16 * 1024);
    storeTask(QStringLiteral("1700000011"), httpFtpTask(m_http.url(QStringLiteral("/slow.bin")).toString(), httpPath));
    const QString btFolder = TestSandbox::instance()->makeDir(QStringLiteral("bt-killed"));
    const QString btPath = storeTorrentTask(QStringLiteral("1700000012"), btFolder);
    setSeederLimit(128 * 1024);

    QProcess *first = startProgram();
    QVERIFY(first);
    QVERIFY(learnBtPort(first));
    // Both are well under way: the table shows progress for each.
    QVERIFY2(TestUtil::waitFor([&] {
        const auto h = rows(first, httpPath);
        const auto b = rows(first, btPath);
        return !h.isEmpty() && !b.isEmpty() && h.last().second >= 10 && b.last().second >= 30;
    }, 60000), qPrintable(output(first).right(1500)));
    QVERIFY(rows(first, httpPath).last().second < 100);
    QVERIFY(rows(first, btPath).last().second < 100);
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(5000));
    const int btPercentAtKill = rows(first, btPath).last().second;
    QVERIFY(completions(first).isEmpty());

    setSeederLimit(0);
    serveUnthrottled(QStringLiteral("slow.bin"), 21, size);
    const qint64 uploadedAtKill = m_seeder->uploaded();
    // The torrent comes back paused, as every torrent that was running does after a restart; the
    // user starts it again.
    QProcess *next = startProgram();
    QVERIFY(next);
    QVERIFY(learnBtPort(next));
    QVERIFY(TestUtil::waitFor([&] { return !rows(next, btPath).isEmpty(); }, 60000));
    QCOMPARE(rows(next, btPath).first().first, 3);
    act(next, "start-all");
    // HTTP runs again from byte 0; the torrent keeps the pieces it had verified.
    QStringList expected{httpPath, btPath};
    expected.sort();
    QVERIFY2(TestUtil::waitFor([&] { return sortedCompletions(next) == expected; }, 90000),
             qPrintable(output(next).right(800)));
    QVERIFY(TestUtil::fileMatchesGenerated(httpPath, 21, size));
    QVERIFY(TestUtil::fileMatchesGenerated(btPath, 31, kTorrentSize));
    const qint64 uploadedAgain = m_seeder->uploaded() - uploadedAtKill;
    const qint64 missingAtKill = kTorrentSize - kTorrentSize * btPercentAtKill / 100;
    // Allow for the pieces that were in flight when the program died.
    QVERIFY2(uploadedAgain < missingAtKill + 8 * 65536,
             qPrintable(QStringLiteral("%1 bytes sent again, %2 were missing").arg(uploadedAgain).arg(missingAtKill)));
    for (const char *id : {"1700000011", "1700000012"})
        QVERIFY(TestUtil::waitFor([&] { return stored(QLatin1String(id), QStringLiteral("State")).toInt() == 6; }, 60000));
}

void TestEndToEnd::quitDuringDownloadsResumes()
{
    const qint64 size = 6 * 1024 * 1024 + 33;
    const QString httpPath = serveThrottled(QStringLiteral("quit.bin"), 41, size, 16 * 1024);
    const QString httpId = QStringLiteral("1700000021");
    const QString btId = QStringLiteral("1700000022");
    storeTask(httpId, httpFtpTask(m_http.url(QStringLiteral("/quit.bin")).toString(), httpPath));
    const QString btFolder = TestSandbox::instance()->makeDir(QStringLiteral("bt-quit"));
    const QString btPath = storeTorrentTask(btId, btFolder);
    setSeederLimit(128 * 1024);

    // Quit from the program itself once both are well under way.
    QProcess *first = startProgram();
    QVERIFY(first);
    QVERIFY(learnBtPort(first));
    QVERIFY2(TestUtil::waitFor([&] {
        const auto h = rows(first, httpPath);
        const auto b = rows(first, btPath);
        return !h.isEmpty() && !b.isEmpty() && h.last().second >= 10 && b.last().second >= 30;
    }, 60000), qPrintable(output(first).right(1500)));
    const int btPercentAtQuit = rows(first, btPath).last().second;
    act(first, "quit");
    QVERIFY(exitsWithZero(first, 60000));
    QVERIFY(completions(first).isEmpty());
    QVERIFY(!rows(first, httpPath).isEmpty());
    QVERIFY(!rows(first, btPath).isEmpty());
    // The stop saved every task's state and sizes and the torrent's resume data.
    QVERIFY(stored(httpId, QStringLiteral("CompletedSize")).toLongLong() > 0);
    QVERIFY(stored(httpId, QStringLiteral("State")).toInt() != 6);
    QVERIFY(stored(btId, QStringLiteral("State")).toInt() != 6);
    QVERIFY(QFileInfo(resumeFilePath(dataDir(), btId)).size() > 0);

    setSeederLimit(0);
    serveUnthrottled(QStringLiteral("quit.bin"), 41, size);
    const qint64 uploadedAtQuit = m_seeder->uploaded();
    QProcess *next = startProgram();
    QVERIFY(next);
    QVERIFY(learnBtPort(next));
    // The same rows come back: HTTP continues by itself, the torrent paused until Start All, and
    // while paused it already shows what the first run had verified.
    QVERIFY(TestUtil::waitFor([&] { return !rows(next, httpPath).isEmpty() && !rows(next, btPath).isEmpty(); }, 60000));
    QCOMPARE(rows(next, btPath).first().first, 3);
    QVERIFY2(TestUtil::waitFor([&] { return rows(next, btPath).last().second >= btPercentAtQuit; }, 60000),
             qPrintable(output(next).right(800)));
    QCOMPARE(rows(next, btPath).last().first, 3);
    act(next, "start-all");
    QStringList expected{httpPath, btPath};
    expected.sort();
    QVERIFY2(TestUtil::waitFor([&] { return sortedCompletions(next) == expected; }, 90000),
             qPrintable(output(next).right(800)));
    QVERIFY(TestUtil::fileMatchesGenerated(httpPath, 41, size));
    QVERIFY(TestUtil::fileMatchesGenerated(btPath, 31, kTorrentSize));
    // The resume data kept what the first run had: the seeder did not send the whole file again.
    QVERIFY(m_seeder->uploaded() - uploadedAtQuit < kTorrentSize);
    for (const QString &id : {httpId, btId})
        QVERIFY(TestUtil::waitFor([&] { return stored(id, QStringLiteral("State")).toInt() == 6; }, 60000));
}

// Delete with files while five connections receive from a slow server: the task, its record and
// its file go, nothing completes, and the server sends nothing more.
void TestEndToEnd::deleteDuringDownloadRemovesEverything()
{
    const QString id = QStringLiteral("1700000100");
    const QString savePath = serveThrottled(QStringLiteral("slow.bin"), 41, 32 * 1024 * 1024);
    storeTask(id, httpFtpTask(m_http.url(QStringLiteral("/slow.bin")).toString(), savePath));
    QProcess *program = startProgram();
    QVERIFY(program);
    QVERIFY(TestUtil::waitFor([&] {
        return m_http.requestCount(QStringLiteral("/slow.bin")) >= 3 && QFileInfo(savePath).size() > 0;
    }, 60000));

    act(program, "select-all");
    act(program, "delete-with-files");
    QVERIFY(TestUtil::waitFor([&] {
        if (output(program).contains(QLatin1String("answered: 1")))
            return true;
        act(program, "answer-ok");
        TestUtil::waitFor([] { return false; }, 300);
        return false;
    }, 60000));

    QVERIFY(TestUtil::waitFor([&] { return !stored(id, QStringLiteral("URL")).isValid() && !QFile::exists(savePath); },
                              20000));
    // What was on its way when the connections closed may still arrive; then nothing.
    TestUtil::waitFor([] { return false; }, 1000);
    const qint64 sent = m_http.bodyBytesSent();
    TestUtil::waitFor([] { return false; }, 10000);
    QVERIFY2(m_http.bodyBytesSent() - sent < 64 * 1024, qPrintable(QString::number(m_http.bodyBytesSent() - sent)));
    QVERIFY(!QFile::exists(savePath));
    QVERIFY(!stored(id, QStringLiteral("URL")).isValid());
    QVERIFY(completions(program).isEmpty());
    act(program, "quit");
    QVERIFY(exitsWithZero(program, 60000));
    QVERIFY(!stored(id, QStringLiteral("URL")).isValid());
}

// Preview of a download that is still running: the player beside the program (a stand-in that
// records its arguments) gets a copy of the head that is already there.
void TestEndToEnd::previewOfRunningDownloadReachesPlayer()
{
    const QString appDir = TestSandbox::instance()->makeDir(QStringLiteral("preview-app"));
    QVERIFY(QFile::copy(TestUtil::binDir() + QStringLiteral("/dorvu"), appDir + QStringLiteral("/dorvu")));
    QFile::setPermissions(appDir + QStringLiteral("/dorvu"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile player(appDir + QStringLiteral("/falmo"));
    QVERIFY(player.open(QIODevice::WriteOnly));
    player.write("#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > \"$(dirname \"$0\")/falmo.tmp\"\n"
                 "mv \"$(dirname \"$0\")/falmo.tmp\" \"$(dirname \"$0\")/falmo.args\"\n");
    player.close();
    player.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const QString savePath = serveThrottled(QStringLiteral("clip.flv"), 43, 16 * 1024 * 1024);
    storeTask(QStringLiteral("1700000200"), httpFtpTask(m_http.url(QStringLiteral("/clip.flv")).toString(), savePath));
    QProcess *program = startProgram({}, QStringLiteral("stdin"), appDir + QStringLiteral("/dorvu"));
    QVERIFY(program);
    QVERIFY(TestUtil::waitFor([&] { return QFileInfo(savePath).size() > 0; }, 60000));

    act(program, "preview-first");
    const QString arguments = appDir + QStringLiteral("/falmo.args");
    QVERIFY(TestUtil::waitFor([&] { return QFile::exists(arguments); }, 60000));
    QFile recorded(arguments);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(recorded.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("[/file]"));
    const QString played = lines.at(1).mid(1, lines.at(1).size() - 2);
    QVERIFY2(played.startsWith(dataDir() + QStringLiteral("/previews/")) && played.endsWith(QStringLiteral(".flv")),
             qPrintable(played));
    QVERIFY(QFileInfo(played).size() > 0);
    QCOMPARE(lines.at(2), QStringLiteral("[1]"));
    QCOMPARE(lines.at(3), QStringLiteral("[]"));
    act(program, "quit");
    QVERIFY(exitsWithZero(program, 60000));
}

// The same preview with the real player beside the program: it takes the head of an H.264 FLV that
// is still downloading, copies it into MP4 and plays it.
void TestEndToEnd::previewOfRunningDownloadPlaysInPlayer()
{
    DORVU_REQUIRE_FIXTURE(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(), "ffmpeg");
    QVERIFY(QFile::exists(TestUtil::binDir() + QStringLiteral("/falmo")));
    const QString made = TestSandbox::instance()->makeDir(QStringLiteral("preview-media")) + QStringLiteral("/clip.flv");
    QProcess ffmpeg;
    ffmpeg.setStandardErrorFile(QProcess::nullDevice());
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc=duration=60:size=320x240:rate=25"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                  QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=60"), QStringLiteral("-c:v"),
                  QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-b:v"),
                  QStringLiteral("600k"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-shortest"), made});
    QVERIFY(ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0);
    QFile clip(made);
    QVERIFY(clip.open(QIODevice::ReadOnly));
    TestHttpServer::Resource resource;
    resource.body = clip.readAll();
    resource.throttleBytesPerSecond = 16 * 1024;
    m_http.setResource(QStringLiteral("/movie.flv"), resource);
    const QString savePath = m_dir + QStringLiteral("/movie.flv");
    storeTask(QStringLiteral("1700000201"), httpFtpTask(m_http.url(QStringLiteral("/movie.flv")).toString(), savePath));

    QProcess *program = startProgram();
    QVERIFY(program);
    // A part of the file is there, most of it is not (the file's size says nothing: it is laid out
    // whole at the start, and the connections fill it from several places).
    QVERIFY2(TestUtil::waitFor([&] {
        const QList<QPair<int, int>> seen = rows(program, savePath);
        return !seen.isEmpty() && seen.last().second >= 10;
    }, 60000), qPrintable(output(program)));
    act(program, "preview-first");
    static const QRegularExpression pidLine(QStringLiteral("pid: (\\d+)"));
    QVERIFY2(TestUtil::waitFor([&] { return pidLine.match(output(program)).hasMatch(); }, 60000), qPrintable(output(program)));
    m_playerPids.append(pidLine.match(output(program)).captured(1).toLongLong());
    static const QRegularExpression playing(QStringLiteral("playing: ([0-9.]+) (\\S+)"));
    QVERIFY2(TestUtil::waitFor([&] { return playing.match(output(program)).hasMatch(); }, 120000),
             qPrintable(output(program).split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^(?!row: )"))).join(QLatin1Char('\n'))));
    const QRegularExpressionMatch played = playing.match(output(program));
    QVERIFY(played.captured(1).toDouble() > 0);
    const QString playedFile = QUrl(played.captured(2)).toLocalFile();
    QVERIFY2(playedFile.endsWith(QLatin1String(".mp4")), qPrintable(playedFile));
    // The player had the head while the download went on.
    const QString seen = output(program);
    const qsizetype completedAt = seen.indexOf(QStringLiteral("completed: ") + savePath);
    QVERIFY2(completedAt < 0 || completedAt > seen.indexOf(QLatin1String("playing: ")), qPrintable(seen));
    act(program, "quit");
    QVERIFY(exitsWithZero(program, 60000));
}

void TestEndToEnd::completedTaskConverts()
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    DORVU_REQUIRE_FIXTURE(!ffmpeg.isEmpty(), "ffmpeg");
    DORVU_REQUIRE_FIXTURE(NginxServer::available(), "nginx");
    const QString served = TestSandbox::instance()->makeDir(QStringLiteral("served-media"));
    QProcess make;
    make.start(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                        QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:duration=2"), QStringLiteral("-y"),
                        served + QStringLiteral("/tone.wav")});
    QVERIFY(make.waitForFinished(60000) && make.exitCode() == 0);
    QFile::setPermissions(served + QStringLiteral("/tone.wav"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    NginxServer nginx;
    QVERIFY(nginx.start(served));

    const QString wav = m_dir + QStringLiteral("/tone.wav");
    const QString mp3 = m_dir + QStringLiteral("/tone.mp3");
    QVariantMap task = httpFtpTask(nginx.url(QStringLiteral("/tone.wav")).toString(), wav);
    task.insert(QStringLiteral("ConvertType"), 1);
    storeTask(QStringLiteral("1700000031"), task);

    QProcess *program = startProgram();
    QVERIFY(program);
    QVERIFY2(TestUtil::waitFor([&] { return completions(program).contains(wav); }, 60000), qPrintable(output(program)));
    // The download makes way for its conversion; the task now names the result.
    QVERIFY2(TestUtil::waitFor([&] { return QFileInfo::exists(mp3) && !QFileInfo::exists(wav); }, 60000),
             qPrintable(QDir(m_dir).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(','))));
    QVERIFY(TestUtil::waitFor([&] { return stored(QStringLiteral("1700000031"), QStringLiteral("SavePathName")).toString() == mp3; }));
    QCOMPARE(stored(QStringLiteral("1700000031"), QStringLiteral("Size")).toLongLong(), QFileInfo(mp3).size());
    QCOMPARE(QDir(m_dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tone.mp3")});
    QVERIFY(!TestUtil::mediaStreams(mp3).isEmpty());

    act(program, "quit");
    QVERIFY(exitsWithZero(program, 60000));
    QCOMPARE(completions(program), QStringList{wav});
}

DORVU_TEST_WIDGETS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
