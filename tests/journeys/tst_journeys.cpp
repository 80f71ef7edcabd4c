#include "tests/support/bttestswarm.h"
#include "tests/support/dorvutest.h"

#include "core/base/ekutilities.h"
#include "tests/mainwindow/programready.h"
#include "tests/mainwindow/screendriver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QJsonArray>
#include <QTest>

#include <QElapsedTimer>
#include <QTimer>

#include <csignal>
#include <memory>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/peer_class.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

// Journeys of a user through the real programs on a virtual screen: the keyboard and the mouse go
// through the X server (xdotool), the servers run on 127.0.0.1.
class TestJourneys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void typedLinkDownloadsAndConverts();
    void openedTorrentDownloadsFromSeeder();
    void settingsLimitSlowsAndBannedRangeStops();
    void createdTorrentSeedsToSecondSession();

private:
    // settings: more stored settings (key under the store's root, value) on top of the loopback ones.
    QProcess *startProgram(const QVariantMap &settings = {}, const QStringList &environment = {});
    // A loopback seeder of a generated torrent, which keeps offering itself to the program's port.
    void startSeeder(const QString &name, quint32 seed, qint64 size);
    // Asks the program for its BitTorrent port until it answers with one; `from`: where in the
    // output to start looking, past an answer that may be out of date.
    bool learnBtPort(qsizetype from = 0);
    // The last percent the table showed for the row whose key ends with `name`, -1 before any.
    int percent(const QString &name);
    // Percent per second of that row while it gains `points` more, timed from its next step.
    double progressRate(const QString &name, int points, int timeoutMs);
    void setSeederLimit(int bytesPerSecond);
    int seederPeers();
    void typeInto(const QString &window, int x, int y, const QString &text);
    void act(const QByteArray &action) { m_program->write(action + '\n'); }
    QString output() { m_output += QString::fromUtf8(m_program->readAllStandardOutput()); return m_output; }

    QProcess *m_program = nullptr;
    QString m_output;
    QString m_seedDir;
    BtTest::MadeTorrent m_torrent;
    std::unique_ptr<BtTest::Seeder> m_seeder;
    QTimer m_pushTimer;
    quint16 m_btPort = 0;
};

void TestJourneys::initTestCase()
{
    DORVU_REQUIRE_FIXTURE(NginxServer::available(), "nginx");
    DORVU_REQUIRE_FIXTURE(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool");
    DORVU_REQUIRE_FIXTURE(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(), "ffmpeg");
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "the journeys need a (virtual) screen");
}

void TestJourneys::cleanup()
{
    if (m_program) {
        if (m_program->state() != QProcess::NotRunning) {
            act("quit");
            if (!m_program->waitForFinished(30000))
                m_program->kill();
            m_program->waitForFinished(5000);
        }
        delete m_program;
        m_program = nullptr;
    }
    m_output.clear();
    m_pushTimer.stop();
    m_seeder.reset();
    m_btPort = 0;
}

QProcess *TestJourneys::startProgram(const QVariantMap &settings, const QStringList &environment)
{
    storeLoopbackSettings();
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    store.setValue(QStringLiteral("Config/General/MaxSplitNumRadioGroup"), 1);
    store.setValue(QStringLiteral("Config/General/MaxSplitNum"), 5);
    for (auto it = settings.begin(); it != settings.end(); ++it)
        store.setValue(it.key(), it.value());
    store.sync();

    m_program = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_WINDOW_ACTION"), QStringLiteral("stdin"));
    env.insert(QStringLiteral("DORVU_TEST_PRINT_COMPLETIONS"), QStringLiteral("1"));
    env.insert(QStringLiteral("DORVU_TEST_PRINT_ROWS"), QStringLiteral("1"));
    env.insert(QStringLiteral("DORVU_TEST_BT_LISTEN_ADDRESS"), QStringLiteral("127.0.0.1"));
    for (const QString &variable : environment)
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    m_program->setProcessEnvironment(env);
    m_program->setStandardErrorFile(QProcess::nullDevice());
    const QString program = TestUtil::binDir() + QStringLiteral("/dorvu");
    m_program->start(program, {});
    if (!waitUntilProgramAccepts(program, 60000))
        return nullptr;
    return m_program;
}

// "HTTP/FTP Download", the address typed into the dialog, "Start Download": the file arrives from
// nginx over five connections, byte for byte; "Convert to MP3" on the finished row makes an MP3.
void TestJourneys::typedLinkDownloadsAndConverts()
{
    const QString served = TestSandbox::instance()->makeDir(QStringLiteral("served"));
    QVERIFY(QFile::setPermissions(served, QFile::permissions(served) | QFile::ReadOther | QFile::ExeOther));
    const QString tone = served + QStringLiteral("/tone.wav");
    QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"), {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                                                         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                         QStringLiteral("sine=frequency=440:duration=150"), QStringLiteral("-ac"),
                                                         QStringLiteral("2"), tone}),
             0);
    QVERIFY(QFile::setPermissions(tone, QFile::permissions(tone) | QFile::ReadOther));
    NginxServer nginx;
    // 26 MB, slow enough per connection that all five take part (a range is split while more than
    // 2 MiB of it is left).
    QVERIFY(nginx.start(served, 1024 * 1024));

    QVERIFY(startProgram());
    act("trigger actionHttp_Ftp");
    const QString dialog = visibleWindow(QStringLiteral("New Task"));
    QVERIFY2(!dialog.isEmpty(), "the new-task dialog did not show");
    const QRect frame = geometry(dialog);
    clickAt(dialog, 260, 40); // the URL field, below the tabs
    const QString url = nginx.url(QStringLiteral("/tone.wav")).toString();
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), url});
    clickAt(dialog, frame.width() - 139, frame.height() - 16); // "Start Download"
    QVERIFY2(TestUtil::waitFor([&] { return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                     QStringLiteral("^New Task$")}).isEmpty(); }, 60000),
             "the dialog stayed open");
    // The session starts with the first torrent.
    QVERIFY(learnBtPort());

    QString saved;
    QVERIFY2(TestUtil::waitFor([&] {
        const QRegularExpressionMatch done = QRegularExpression(QStringLiteral("completed: (.*tone\\.wav)\\n")).match(output());
        saved = done.captured(1);
        return done.hasMatch();
    }, 120000), qPrintable(output()));
    QVERIFY2(saved.startsWith(EkUtilities::defaultDownloadDir() + QLatin1Char('/')), qPrintable(saved));
    QFile got(saved);
    QFile sent(tone);
    QVERIFY(got.open(QIODevice::ReadOnly) && sent.open(QIODevice::ReadOnly));
    QVERIFY2(got.readAll() == sent.readAll(), "the download differs from the served file");

    // The first connection asks for the whole file, the four others for ranges of it (and for new
    // ranges when theirs are done).
    QFile log(nginx.accessLogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString requests = QString::fromUtf8(log.readAll());
    QVERIFY2(requests.count(QRegularExpression(QStringLiteral("\"GET /tone\\.wav HTTP/1\\.1\" 206 "))) >= 4, qPrintable(requests));

    // Verify on the finished row opens the file verifier with the file filled in.
    act("select-all");
    act("trigger actionVerify_Hash");
    qint64 verifier = 0;
    QVERIFY2(TestUtil::waitFor([&] {
        verifier = processRunning(QStringLiteral("jovit"), {QStringLiteral("/file"), saved});
        return verifier != 0;
    }, 60000), "jovit did not start with the file");
    ::kill(pid_t(verifier), SIGTERM);

    act("trigger actionConvert_to_MP3");
    const QString mp3 = saved.chopped(4) + QStringLiteral(".mp3");
    QVERIFY2(TestUtil::waitFor([&] {
        const QJsonArray streams = TestUtil::mediaStreams(mp3);
        return !streams.isEmpty() && streams.first().toObject().value(QStringLiteral("codec_name")).toString() == QLatin1String("mp3");
    }, 120000), qPrintable(mp3));
}

void TestJourneys::typeInto(const QString &window, int x, int y, const QString &text)
{
    // The keys go to the window the field lies in: without a window manager nothing else gives it
    // the focus back after another window (a chooser) closed.
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    clickAt(window, x, y);
    // Whatever the field held goes first.
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text});
}

void TestJourneys::startSeeder(const QString &name, quint32 seed, qint64 size)
{
    m_seedDir = TestSandbox::instance()->makeDir(QStringLiteral("seed-") + name);
    m_torrent = BtTest::makeSingleFileTorrent(m_seedDir, name, seed, size, 65536);
    QVERIFY(!m_torrent.bytes.isEmpty());
    m_seeder = std::make_unique<BtTest::Seeder>();
    QVERIFY(m_seeder->seed(m_torrent, m_seedDir));
    m_pushTimer.disconnect();
    connect(&m_pushTimer, &QTimer::timeout, this, [this] {
        if (!m_seeder || m_btPort == 0)
            return;
        const lt::tcp::endpoint program(lt::make_address_v4("127.0.0.1"), m_btPort);
        for (const lt::torrent_handle &handle : m_seeder->session().get_torrents())
            handle.connect_peer(program);
    });
    m_pushTimer.start(500);
}

bool TestJourneys::learnBtPort(qsizetype from)
{
    static const QRegularExpression line(QStringLiteral("bt-port: (\\d+)"));
    // The session starts with the first torrent, which a loaded machine may take a while to add.
    return TestUtil::waitFor([&] {
        QRegularExpressionMatchIterator it = line.globalMatch(output(), from);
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

// Peers on loopback are in libtorrent's local class, which the session's limit leaves alone.
void TestJourneys::setSeederLimit(int bytesPerSecond)
{
    lt::session &session = m_seeder->session();
    lt::peer_class_info info = session.get_peer_class(lt::session::local_peer_class_id);
    info.upload_limit = bytesPerSecond;
    session.set_peer_class(lt::session::local_peer_class_id, info);
}

int TestJourneys::percent(const QString &name)
{
    int last = -1;
    const QStringList lines = output().split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("row: ")) || !line.endsWith(name))
            continue;
        last = line.section(QLatin1Char(' '), 2, 2).toInt();
    }
    return last;
}

double TestJourneys::progressRate(const QString &name, int points, int timeoutMs)
{
    const int before = percent(name);
    if (!TestUtil::waitFor([&] { return percent(name) > before; }, timeoutMs))
        return 0;
    QElapsedTimer clock;
    clock.start();
    const int from = percent(name);
    if (!TestUtil::waitFor([&] { return percent(name) >= from + points; }, timeoutMs))
        return 0;
    return double(percent(name) - from) * 1000.0 / double(std::max<qint64>(clock.elapsed(), 1));
}

int TestJourneys::seederPeers()
{
    int peers = 0;
    for (const lt::torrent_handle &handle : m_seeder->session().get_torrents())
        peers += handle.status().num_peers;
    return peers;
}

// "Open Torrent File", the torrent's path typed into the file dialog, "Start Download" on the
// torrent's page: the file arrives from a seeder on loopback, byte for byte.
void TestJourneys::openedTorrentDownloadsFromSeeder()
{
    startSeeder(QStringLiteral("opened.bin"), 51, 3 * 1024 * 1024 + 91);
    const QString torrentFile = TestSandbox::instance()->makeDir(QStringLiteral("torrents")) + QStringLiteral("/opened.torrent");
    QFile written(torrentFile);
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write(m_torrent.bytes) == m_torrent.bytes.size());
    written.close();

    QVERIFY(startProgram());
    act("trigger actionOpen_Torrent_File_menu");
    QVERIFY2(chooseInFileDialog(QStringLiteral("Open Torrent file"), torrentFile), "the file dialog did not take the torrent");

    const QString dialog = visibleWindow(QStringLiteral("New Task"));
    QVERIFY2(!dialog.isEmpty(), "the new-task dialog did not show");
    const QRect frame = geometry(dialog);
    clickAt(dialog, frame.width() - 139, frame.height() - 16); // "Start Download"
    QVERIFY2(TestUtil::waitFor([&] { return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                     QStringLiteral("^New Task$")}).isEmpty(); }, 60000),
             "the dialog stayed open");
    // The session starts with the first torrent.
    QVERIFY(learnBtPort());

    QString saved;
    QVERIFY2(TestUtil::waitFor([&] {
        const QRegularExpressionMatch done = QRegularExpression(QStringLiteral("completed: (.*opened\\.bin)\\n")).match(output());
        saved = done.captured(1);
        return done.hasMatch();
    }, 120000), qPrintable(output().right(1500)));
    QVERIFY2(saved.startsWith(EkUtilities::defaultDownloadDir() + QLatin1Char('/')), qPrintable(saved));
    QVERIFY(TestUtil::fileMatchesGenerated(saved, 51, m_torrent.size));
}

// The settings dialog's BitTorrent download limit slows a running download; a banned range that
// holds 127.0.0.1 then cuts the seeder off.
void TestJourneys::settingsLimitSlowsAndBannedRangeStops()
{
    // Small enough that a percent goes by in seconds at the limit; the seeder fast enough (8 times
    // the limit) to tell from it, slow enough that the download outlasts the dialogs.
    startSeeder(QStringLiteral("limited.bin"), 53, 16 * 1024 * 1024 + 13);
    setSeederLimit(256 * 1024);
    const QString torrentFile = TestSandbox::instance()->makeDir(QStringLiteral("torrents-limited")) + QStringLiteral("/limited.torrent");
    QFile written(torrentFile);
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write(m_torrent.bytes) == m_torrent.bytes.size());
    written.close();

    QVERIFY(startProgram({}, {QStringLiteral("DORVU_TEST_BT_LIMIT_LOOPBACK=1")}));
    act("trigger actionOpen_Torrent_File_menu");
    QVERIFY2(chooseInFileDialog(QStringLiteral("Open Torrent file"), torrentFile), "the file dialog did not take the torrent");
    const QString newTask = visibleWindow(QStringLiteral("New Task"));
    QVERIFY2(!newTask.isEmpty(), "the new-task dialog did not show");
    const QRect frame = geometry(newTask);
    clickAt(newTask, frame.width() - 139, frame.height() - 16); // "Start Download"
    QVERIFY(learnBtPort());

    const double unlimited = progressRate(QStringLiteral("limited.bin"), 4, 120000);
    QVERIFY2(unlimited > 0, "the download did not get under way");

    // Network page: "Customized" bandwidth, 32 KB/s down.
    act("trigger actionSettings");
    QString settings = visibleWindow(QStringLiteral("Settings"));
    QVERIFY2(!settings.isEmpty(), "the settings dialog did not show");
    clickAt(settings, 54, 95);
    clickAt(settings, 345, 228);
    typeInto(settings, 430, 254, QStringLiteral("32"));
    clickAt(settings, 515, 428); // OK
    QVERIFY2(TestUtil::waitFor([] {
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        return store.value(QStringLiteral("Config/Network/BandwidthLimitRadioGroup")).toInt() == 1
               && store.value(QStringLiteral("Config/Network/BandwidthLimitDownload")).toInt() == 32;
    }, 60000), "the limit was not stored");
    // A port range saved with the page may have moved the listening port.
    QVERIFY(learnBtPort(output().size()));
    // The stored limit reaches the session a moment later (on a loaded machine, seconds later):
    // two percent go by before the measurement, which at the old rate would be over at once.
    QVERIFY(progressRate(QStringLiteral("limited.bin"), 2, 240000) > 0);
    // Measured where the program reads: what the seeder had sent before the limit waits in the
    // sockets' buffers.
    const double limited = progressRate(QStringLiteral("limited.bin"), 2, 240000);
    // Judged against the configured rate, not against the rate before: on a busy machine the
    // unlimited download may itself be starved of CPU. 32 KiB/s is a fifth of a percent of
    // this torrent a second; the seeder alone would give 8 times that.
    const double configured = 32.0 * 1024 * 100 / double(m_torrent.size);
    const QString rates = QStringLiteral("%1 %/s before, %2 %/s after the limit of %3 %/s").arg(unlimited).arg(limited).arg(configured);
    QVERIFY2(limited > 0, qPrintable(rates));
    QVERIFY2(limited < 4 * configured, qPrintable(rates));
    QVERIFY2(percent(QStringLiteral("limited.bin")) < 100, "the download ended before the banned range came");

    // Security page: the range 127.0.0.0 - 127.0.0.255 blocked.
    act("trigger actionSettings");
    settings = visibleWindow(QStringLiteral("Settings"));
    QVERIFY2(!settings.isEmpty(), "the settings dialog did not show again");
    clickAt(settings, 54, 200);
    clickAt(settings, 152, 88);
    typeInto(settings, 239, 390, QStringLiteral("127.0.0.0"));
    typeInto(settings, 378, 390, QStringLiteral("127.0.0.255"));
    clickAt(settings, 479, 390); // Add
    clickAt(settings, 515, 428); // OK
    QVERIFY2(TestUtil::waitFor([] {
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        return store.value(QStringLiteral("Config/Security/BanIPRangeFlag")).toInt() == 1
               && store.value(QStringLiteral("Config/Security/BannedIPRanges")).toStringList()
                      == QStringList{QStringLiteral("127.0.0.0&127.0.0.255")};
    }, 60000), "the range was not stored");
    // The seeder keeps offering itself, and is turned away each time: nothing more arrives.
    QVERIFY2(TestUtil::waitFor([&] { return seederPeers() == 0; }, 60000), "the seeder is still connected");
    const qint64 cutOff = m_seeder->uploaded();
    const int percentAtCutOff = percent(QStringLiteral("limited.bin"));
    TestUtil::waitFor([] { return false; }, 5000);
    QVERIFY2(m_seeder->uploaded() - cutOff < 64 * 1024, qPrintable(QString::number(m_seeder->uploaded() - cutOff)));
    // The row follows the task a poll late, so what arrived just before the cut may still move it
    // one step; it never shows more than the seeder sent.
    const int percentAfter = percent(QStringLiteral("limited.bin"));
    const QString shown = QStringLiteral("%1 % at the cut, %2 % after; the seeder sent %3 of %4 bytes")
                              .arg(percentAtCutOff).arg(percentAfter).arg(m_seeder->uploaded()).arg(m_torrent.size);
    QVERIFY2(percentAfter <= percentAtCutOff + 1, qPrintable(shown));
    QVERIFY2(qint64(percentAfter) * m_torrent.size <= m_seeder->uploaded() * 100, qPrintable(shown));
    QVERIFY(!output().contains(QLatin1String("completed: ")));
}

// "Create New Torrent" from a folder, the folder chosen in the dialog, no trackers, "Generate" and
// "Finish" with seeding on: a second session that knows only the torrent gets the folder from it.
void TestJourneys::createdTorrentSeedsToSecondSession()
{
    const QString source = TestSandbox::instance()->makeDir(QStringLiteral("made")) + QStringLiteral("/album");
    QVERIFY(QDir().mkpath(source + QStringLiteral("/disc 2")));
    QVERIFY(TestUtil::writeGeneratedFile(source + QStringLiteral("/one.bin"), 61, 700 * 1024 + 3));
    QVERIFY(TestUtil::writeGeneratedFile(source + QStringLiteral("/disc 2/two.bin"), 62, 1024 * 1024 + 77));

    // The program seeds for as long as it runs.
    QVERIFY(startProgram({{QStringLiteral("Config/Network/MaxSeedingTime"), -1}}));
    act("trigger actionCreate_Torrent");
    const QString page = visibleWindow(QStringLiteral("New Task"));
    QVERIFY2(!page.isEmpty(), "the create-torrent dialog did not show");
    const QRect pageFrame = geometry(page);
    clickAt(page, 260, 42); // "Add folder of files to Torrent"
    clickAt(page, pageFrame.width() - 57, 69); // "Browse" beside the folder
    QVERIFY2(chooseInFileDialog(QStringLiteral("Add folder of files to Torrent"), source), "the folder dialog did not take the folder");
    const QString torrentFile = source + QStringLiteral(".torrent");
    // Nothing announced beyond loopback: the default trackers off, the list emptied.
    clickAt(page, 180, 394);
    typeInto(page, 300, 250, QString());
    // The chosen folder's figures may have widened the window.
    const QRect filledFrame = geometry(page);
    clickAt(page, filledFrame.width() - 45, filledFrame.height() - 16); // "Generate"
    const QString results = visibleWindow(QStringLiteral("New Torrent"));
    QVERIFY2(!results.isEmpty(), "the generation window did not show");
    QVERIFY2(TestUtil::waitFor([&] { return QFileInfo(torrentFile).size() > 0; }, 120000), "no torrent was written");
    clickAt(results, 515, 206); // "Finish", seeding checked
    QVERIFY(learnBtPort());

    QFile made(torrentFile);
    QVERIFY(made.open(QIODevice::ReadOnly));
    const QByteArray bytes = made.readAll();
    lt::error_code error;
    const auto info = std::make_shared<lt::torrent_info>(lt::span<const char>(bytes.constData(), bytes.size()), error,
                                                         lt::from_span);
    QVERIFY2(!error, error.message().c_str());
    QCOMPARE(int(info->trackers().size()), 0);
    QCOMPARE(info->num_files(), 2);

    const QString received = TestSandbox::instance()->makeDir(QStringLiteral("received"));
    m_seeder = std::make_unique<BtTest::Seeder>();
    lt::add_torrent_params params;
    params.ti = info;
    params.save_path = received.toStdString();
    params.flags &= ~lt::torrent_flags::auto_managed;
    params.flags &= ~lt::torrent_flags::paused;
    const lt::torrent_handle handle = m_seeder->session().add_torrent(params);
    m_pushTimer.disconnect();
    connect(&m_pushTimer, &QTimer::timeout, this, [this, handle] {
        handle.connect_peer(lt::tcp::endpoint(lt::make_address_v4("127.0.0.1"), m_btPort));
    });
    m_pushTimer.start(500);
    QVERIFY2(TestUtil::waitFor([&] { return handle.status().is_seeding; }, 120000), qPrintable(output().right(1500)));
    // A piece counts once its hash passes, which may be before its write has reached the file.
    QVERIFY(TestUtil::waitFor(
        [&] {
            return TestUtil::fileMatchesGenerated(received + QStringLiteral("/album/one.bin"), 61, 700 * 1024 + 3)
                   && TestUtil::fileMatchesGenerated(received + QStringLiteral("/album/disc 2/two.bin"), 62,
                                                     1024 * 1024 + 77);
        },
        60000));
}

DORVU_TEST_WIDGETS_MAIN(TestJourneys)
#include "tst_journeys.moc"
