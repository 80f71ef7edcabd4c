#include "tests/support/dorvutest.h"

#include "tests/mainwindow/programready.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

// Journeys of a user through the search page of the real program on a virtual screen: the clicks
// and keys go through the X server (xdotool); the maker's server, the file servers and the video
// pages are one nginx on 127.0.0.1.
class TestWebJourneys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void searchResultClickDownloads();
    void videoPageResolvesThroughPlugin();

private:
    bool startProgram();
    void act(const QByteArray &action) { m_program->write(action + '\n'); }
    QString output() { m_output += QString::fromUtf8(m_program->readAllStandardOutput()); return m_output; }
    // The screen position of the middle of the search page's first element matching `selector`,
    // once it is shown; a null point when it never is.
    QPoint locate(const QString &selector, int timeoutMs = 60000);
    bool clickOn(const QString &selector);
    // The saved path of the first download the program reports complete.
    QString completedPath(int timeoutMs = 120000);
    // The stored task that downloads `url`: its settings group, empty when there is none.
    static QString storedTaskFor(const QString &url);
    static QString xdotool(const QStringList &args);
    static void type(const QString &text);

    QProcess *m_program = nullptr;
    QString m_output;
    QString m_served;
    QString m_saveDir;
    NginxServer m_nginx;
};

QString TestWebJourneys::xdotool(const QStringList &args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void TestWebJourneys::type(const QString &text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text});
}

void TestWebJourneys::initTestCase()
{
    DORVU_REQUIRE_FIXTURE(NginxServer::available(), "nginx");
    DORVU_REQUIRE_FIXTURE(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool");
    DORVU_REQUIRE_FIXTURE(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(), "ffmpeg");
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "the journeys need a (virtual) screen");
}

void TestWebJourneys::init()
{
    // nginx's workers run as nobody: everything served must be world-readable.
    m_served = TestSandbox::instance()->makeDir(QStringLiteral("served-") + QLatin1String(QTest::currentTestFunction()));
    QVERIFY(QFile::setPermissions(m_served, QFile::permissions(m_served) | QFile::ReadOther | QFile::ExeOther));
    m_saveDir = TestSandbox::instance()->makeDir(QStringLiteral("saved-") + QLatin1String(QTest::currentTestFunction()));
    QVERIFY(m_nginx.start(m_served));
}

void TestWebJourneys::cleanup()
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
    m_nginx.stop();
}

// Writes a file under the served folder, its folders included, readable by nginx's workers.
static bool serve(const QString &root, const QString &path, const QByteArray &bytes)
{
    const QString file = root + QLatin1Char('/') + path;
    QDir dir(root);
    for (const QString &part : path.section(QLatin1Char('/'), 0, -2).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (!dir.exists(part) && !dir.mkdir(part))
            return false;
        dir.cd(part);
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther);
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return false;
    out.close();
    return QFile::setPermissions(file, QFile::permissions(file) | QFile::ReadOther);
}

bool TestWebJourneys::startProgram()
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    store.clear();
    // The maker's server is the local nginx; nothing reaches beyond loopback.
    store.setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:%1").arg(m_nginx.port()));
    store.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
    store.setValue(QStringLiteral("Config/General/MonitorClipboardFlag"), 0);
    store.setValue(QStringLiteral("Config/General/AutoStartupFlag"), 0);
    store.setValue(QStringLiteral("Config/General/DownloadedTo"), m_saveDir);
    for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
        store.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
    store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
    store.sync();

    m_program = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_WINDOW_ACTION"), QStringLiteral("stdin"));
    env.insert(QStringLiteral("DORVU_TEST_PRINT_COMPLETIONS"), QStringLiteral("1"));
    env.insert(QStringLiteral("DORVU_TEST_PRINT_ROWS"), QStringLiteral("1"));
    env.insert(QStringLiteral("DORVU_TEST_BT_LISTEN_ADDRESS"), QStringLiteral("127.0.0.1"));
    m_program->setProcessEnvironment(env);
    m_program->setStandardErrorFile(QProcess::nullDevice());
    const QString program = TestUtil::binDir() + QStringLiteral("/dorvu");
    m_program->start(program, {});
    return waitUntilProgramAccepts(program, 60000);
}

QPoint TestWebJourneys::locate(const QString &selector, int timeoutMs)
{
    static const QRegularExpression answer(QStringLiteral("located: (none|(-?\\d+) (-?\\d+))\\n"));
    QPoint found;
    TestUtil::waitFor([&] {
        const qsizetype from = output().size();
        act("locate " + selector.toUtf8());
        QRegularExpressionMatch match;
        if (!TestUtil::waitFor([&] { return (match = answer.match(output(), from)).hasMatch(); }, 20000))
            return false;
        if (match.captured(1) == QLatin1String("none")) {
            TestUtil::waitFor([] { return false; }, 300);
            return false;
        }
        found = QPoint(match.captured(2).toInt(), match.captured(3).toInt());
        return true;
    }, timeoutMs);
    return found;
}

bool TestWebJourneys::clickOn(const QString &selector)
{
    const QPoint at = locate(selector);
    if (at.isNull())
        return false;
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    return true;
}

QString TestWebJourneys::completedPath(int timeoutMs)
{
    static const QRegularExpression done(QStringLiteral("completed: (.*)\\n"));
    QString saved;
    TestUtil::waitFor([&] {
        saved = done.match(output()).captured(1);
        return !saved.isEmpty();
    }, timeoutMs);
    return saved;
}

QString TestWebJourneys::storedTaskFor(const QString &url)
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    store.beginGroup(QStringLiteral("DownloadTasks"));
    for (const QString &id : store.childGroups()) {
        if (store.value(id + QStringLiteral("/URL")).toString() == url)
            return id;
    }
    return QString();
}

// A music search typed into the search page finds a song on the maker's server; a click on the
// result's "Download" hands the link and the result's name to the program through the page's
// bridge, and the song arrives from 127.0.0.1 byte for byte under that name.
void TestWebJourneys::searchResultClickDownloads()
{
    const qint64 size = 3 * 1024 * 1024 + 41;
    QVERIFY(serve(m_served, QStringLiteral("songs/tone-440.bin"), TestUtil::generatedBytes(71, 0, size)));
    const QString link = m_nginx.url(QStringLiteral("/songs/tone-440.bin")).toString();
    // nginx answers every query of the search address with this one page of results.
    const QJsonObject results{{QStringLiteral("more"), false},
                              {QStringLiteral("results"),
                               QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Evening Tone.mp3")},
                                                      {QStringLiteral("size"), QStringLiteral("3 MB")},
                                                      {QStringLiteral("source"), QStringLiteral("loopback")},
                                                      {QStringLiteral("category"), QStringLiteral("Audio")},
                                                      {QStringLiteral("link"), link}}}}};
    QVERIFY(serve(m_served, QStringLiteral("dvu/z_dvu_z/dorvu/search.php"), QJsonDocument(results).toJson()));

    QVERIFY(startProgram());
    QVERIFY2(clickOn(QStringLiteral("a[href=\"#search_tab_2\"]")), "the search page did not show its tabs");
    QVERIFY2(clickOn(QStringLiteral("#search_input_2")), "the music search box did not show");
    type(QStringLiteral("evening tone"));
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY2(clickOn(QStringLiteral("#search_results_2 a.download")), "no result showed");

    const QString saved = completedPath();
    QVERIFY2(!saved.isEmpty(), qPrintable(output().right(1500)));
    // The result's name, after the task's time stamp.
    QVERIFY2(QFileInfo(saved).absolutePath() == m_saveDir, qPrintable(saved));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d_Evening Tone\\.mp3$"))
                 .match(QFileInfo(saved).fileName())
                 .hasMatch(),
             qPrintable(saved));
    QVERIFY(TestUtil::fileMatchesGenerated(saved, 71, size));

    // The typed words went to the maker's search; the song came from its own address.
    QFile log(m_nginx.accessLogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString requests = QString::fromUtf8(log.readAll());
    QVERIFY2(requests.contains(QLatin1String("GET /dvu/z_dvu_z/dorvu/search.php?kind=music&q=evening%20tone&page=0 ")),
             qPrintable(requests));
    QVERIFY2(requests.contains(QLatin1String("GET /songs/tone-440.bin ")), qPrintable(requests));

    const QString task = storedTaskFor(link);
    QVERIFY2(!task.isEmpty(), "no stored task downloads the link");
    QVERIFY2(TestUtil::waitFor([&] { return output().contains(QStringLiteral("row: 6 100 ") + saved); }, 30000),
             qPrintable(output().right(1500)));
}

// "Download Video" opens the search page's video address box; the address of a page with an
// HTML5 video, typed in and sent with "Download", resolves through the shipped plug-in, and the
// media file behind the page arrives from 127.0.0.1 byte for byte.
void TestWebJourneys::videoPageResolvesThroughPlugin()
{
    QVERIFY(serve(m_served, QStringLiteral("media/.keep"), QByteArray()));
    const QString clip = m_served + QStringLiteral("/media/clip.mp4");
    QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"),
                               {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                                QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=duration=3:size=320x240:rate=15"),
                                QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("sine=frequency=660:duration=3"), QStringLiteral("-shortest"), clip}),
             0);
    QVERIFY(QFile::setPermissions(clip, QFile::permissions(clip) | QFile::ReadOther));
    QVERIFY(!TestUtil::mediaStreams(clip).isEmpty());
    // The media lies beside the page's folder, named relative to it, as pages usually have it.
    QVERIFY(serve(m_served, QStringLiteral("watch/clip.html"),
                  "<!DOCTYPE html>\n<html><head><title>A short clip</title></head><body>\n"
                  "<video controls width=\"320\"><source src=\"../media/clip.mp4\" type=\"video/mp4\"></video>\n"
                  "</body></html>\n"));
    const QString page = m_nginx.url(QStringLiteral("/watch/clip.html")).toString();

    QVERIFY(startProgram());
    // The page must be up before the entry can ask it for its box.
    QVERIFY2(!locate(QStringLiteral("#search_tabs")).isNull(), "the search page did not show");
    act("trigger actionWeb_Video_Download");
    QVERIFY2(clickOn(QStringLiteral("#webvid_url")), "the video address box did not show");
    type(page);
    QVERIFY2(clickOn(QStringLiteral("#webvid_download")), "the box lost its Download button");

    const QString saved = completedPath();
    QVERIFY2(!saved.isEmpty(), qPrintable(output().right(1500)));
    QVERIFY2(QFileInfo(saved).absolutePath() == m_saveDir, qPrintable(saved));
    QFile got(saved);
    QFile sent(clip);
    QVERIFY(got.open(QIODevice::ReadOnly) && sent.open(QIODevice::ReadOnly));
    QVERIFY2(got.readAll() == sent.readAll(), "the download differs from the served media");

    // The plug-in read the page; the program fetched what the page plays.
    QFile log(m_nginx.accessLogPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString requests = QString::fromUtf8(log.readAll());
    QVERIFY2(requests.contains(QLatin1String("GET /watch/clip.html ")), qPrintable(requests));
    QVERIFY2(requests.contains(QLatin1String("GET /media/clip.mp4 ")), qPrintable(requests));
    QVERIFY2(!storedTaskFor(m_nginx.url(QStringLiteral("/media/clip.mp4")).toString()).isEmpty(),
             "no stored task downloads the media");
}

DORVU_TEST_WIDGETS_MAIN(TestWebJourneys)
#include "tst_webjourneys.moc"
