/*
 * Runs the built program as a separate process and takes it through one download, from opening the
 * dialog to an MP3 on disk. Commands go in through the program's standard input, clicks and keys
 * through xdotool, and the results are checked in its standard output, the saved files, the nginx
 * log and /proc. The process and the text read from it so far are shared state: startProgram()
 * must come before act() or output(), and cleanup() ends the process and resets both.
 */
#include "tests/support/dorvutest.h"

#include "core/base/ekutilities.h"
#include "tests/mainwindow/programready.h"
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

#include <csignal>

// Journeys of a user through the real programs on a virtual screen: the keyboard and the mouse go
// through the X server (xdotool), the servers run on 127.0.0.1.
class TestJourneys : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase() once before the tests and cleanup() after each one, also after a
    // failed check; the remaining slot is the test itself.
    void initTestCase();
    void cleanup();
    void typedLinkDownloadsAndConverts();

private:
    QProcess *startProgram();
    // The newline ends a command. QProcess only queues the bytes, and they go out while events are
    // processed or m_program is waited on.
    void act(const QByteArray &action) { m_program->write(action + '\n'); }
    // Reading takes the bytes out of the pipe, so they are gathered here; a line that arrives in
    // two pieces can then still be matched as a whole.
    QString output() { m_output += QString::fromUtf8(m_program->readAllStandardOutput()); return m_output; }
    static QString xdotool(const QStringList &args);
    static QString visibleWindow(const QString &title, int timeoutMs = 30000);
    static QRect geometry(const QString &window);
    static void clickAt(const QString &window, int x, int y);

    // Owned by this class and deleted in cleanup(); null while no program has been started.
    QProcess *m_program = nullptr;
    QString m_output;
};

// The id of a running program of this name whose arguments are `arguments`, 0 when there is none.
static qint64 processRunning(const QString &name, const QStringList &arguments)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        QFile file(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        // A process can end between the listing and this open; it is then passed over.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Each argument ends in a NUL, so "jovit\0/file\0/x\0" splits into four parts, the last
        // one empty. A kernel thread has an empty command line and is left with no parts at all.
        QStringList parts = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\0'));
        if (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast();
        // takeFirst() removes the program path before the right-hand comparison runs, so parts
        // then holds the arguments alone. The order of these conditions matters.
        if (!parts.isEmpty() && QFileInfo(parts.takeFirst()).fileName() == name && parts == arguments)
            return pid;
    }
    return 0;
}

// A tool that does not start or takes over 20 seconds gives an empty string, the same as a search
// that finds nothing.
QString TestJourneys::xdotool(const QStringList &args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Searches until the exact title shows up: it is escaped and anchored, so a longer title that
// contains it does not match. Of several windows the first id is taken; after the timeout the
// result is empty.
QString TestJourneys::visibleWindow(const QString &title, int timeoutMs)
{
    QString id;
    TestUtil::waitFor([&] {
        id = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                      QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')})
                 .section(QLatin1Char('\n'), 0, 0);
        return !id.isEmpty();
    }, timeoutMs);
    return id;
}

// "Position: 100,50" and "Geometry: 640x480" become QRect(100, 50, 640, 480). Text that does not
// match gives zeros, because an empty capture converts to 0.
QRect TestJourneys::geometry(const QString &window)
{
    const QString text = xdotool({QStringLiteral("getwindowgeometry"), window});
    const QRegularExpressionMatch position = QRegularExpression(QStringLiteral("Position: (\\d+),(\\d+)")).match(text);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(text);
    return QRect(position.captured(1).toInt(), position.captured(2).toInt(), size.captured(1).toInt(), size.captured(2).toInt());
}

// The coordinates count from the window's top left corner, not the screen's. One xdotool call does
// both steps, so the left click follows the move directly.
void TestJourneys::clickAt(const QString &window, int x, int y)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y),
             QStringLiteral("click"), QStringLiteral("1")});
}

void TestJourneys::initTestCase()
{
    DORVU_REQUIRE_FIXTURE(NginxServer::available(), "nginx");
    DORVU_REQUIRE_FIXTURE(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool");
    DORVU_REQUIRE_FIXTURE(!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty(), "ffmpeg");
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "the journeys need a (virtual) screen");
}

// Asks the program to quit first and kills it only after 30 seconds. The second wait collects a
// killed process and returns at once for one that has already ended.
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
    // Otherwise a later test could match a completion line from this one.
    m_output.clear();
}

QProcess *TestJourneys::startProgram()
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    store.clear();
    // Nothing reaches beyond loopback: the maker's pages on a closed port, no update check, no
    // clipboard watch, no start with the desktop.
    store.setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
    store.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
    store.setValue(QStringLiteral("Config/General/MonitorClipboardFlag"), 0);
    store.setValue(QStringLiteral("Config/General/AutoStartupFlag"), 0);
    for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
        store.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
    // The check of the nginx log counts on these five connections.
    store.setValue(QStringLiteral("Config/General/MaxSplitNumRadioGroup"), 1);
    store.setValue(QStringLiteral("Config/General/MaxSplitNum"), 5);
    // The program is another process, so the values must be written out before it starts.
    store.sync();

    m_program = new QProcess;
    // Setting an environment replaces the inherited one, so it starts as a copy; DISPLAY must stay
    // in it for the windows to open on the screen xdotool searches.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_WINDOW_ACTION"), QStringLiteral("stdin"));
    env.insert(QStringLiteral("DORVU_TEST_PRINT_COMPLETIONS"), QStringLiteral("1"));
    m_program->setProcessEnvironment(env);
    m_program->setStandardErrorFile(QProcess::nullDevice());
    const QString program = TestUtil::binDir() + QStringLiteral("/dorvu");
    m_program->start(program, {});
    // On a timeout m_program stays set although null is returned, so cleanup() still ends the
    // process.
    if (!waitUntilProgramAccepts(program, 60000))
        return nullptr;
    return m_program;
}

// "HTTP/FTP Download", the address typed into the dialog, "Start Download": the file arrives from
// nginx over five connections, byte for byte; "Convert to MP3" on the finished row makes an MP3.
void TestJourneys::typedLinkDownloadsAndConverts()
{
    const QString served = TestSandbox::instance()->makeDir(QStringLiteral("served"));
    // An nginx worker may run under another account, which needs the execute bit to enter the
    // directory and the read bit on the file.
    QVERIFY(QFile::setPermissions(served, QFile::permissions(served) | QFile::ReadOther | QFile::ExeOther));
    const QString tone = served + QStringLiteral("/tone.wav");
    // 150 s at 44100 samples, 2 channels and 2 bytes each is 26,460,000 bytes plus the header,
    // about 5.3 million for each of five connections.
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
    // xdotool types into whatever has the focus, so this click must come before the typing.
    clickAt(dialog, 260, 40); // the URL field, below the tabs
    const QString url = nginx.url(QStringLiteral("/tone.wav")).toString();
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), url});
    // Measured from the right and bottom edges: in a 600 by 400 dialog this clicks at (461, 384).
    clickAt(dialog, frame.width() - 139, frame.height() - 16); // "Start Download"
    QVERIFY2(TestUtil::waitFor([&] { return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                                     QStringLiteral("^New Task$")}).isEmpty(); }, 20000),
             "the dialog stayed open");

    QString saved;
    QVERIFY2(TestUtil::waitFor([&] {
        // The newline in the pattern keeps a half-received path from matching.
        const QRegularExpressionMatch done = QRegularExpression(QStringLiteral("completed: (.*tone\\.wav)\\n")).match(output());
        saved = done.captured(1);
        return done.hasMatch();
    }, 120000), qPrintable(output()));
    // The added slash keeps out a sibling directory whose name merely begins the same way.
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
    // 206 marks a partial response, so a whole-file answer with 200 is not counted.
    QVERIFY2(requests.count(QRegularExpression(QStringLiteral("\"GET /tone\\.wav HTTP/1\\.1\" 206 "))) >= 4, qPrintable(requests));

    // Verify on the finished row opens the file verifier with the file filled in.
    act("select-all");
    act("trigger actionVerify_Hash");
    // The failed check below returns from the test, so kill() is not reached with 0, which would
    // signal the test's own process group.
    qint64 verifier = 0;
    QVERIFY2(TestUtil::waitFor([&] {
        verifier = processRunning(QStringLiteral("jovit"), {QStringLiteral("/file"), saved});
        return verifier != 0;
    }, 30000), "jovit did not start with the file");
    ::kill(pid_t(verifier), SIGTERM);

    act("trigger actionConvert_to_MP3");
    // Four characters are ".wav": tone.wav becomes tone.mp3 in the same directory.
    const QString mp3 = saved.chopped(4) + QStringLiteral(".mp3");
    // An empty stream list counts as not ready yet, and the codec is checked because the file name
    // alone proves no conversion.
    QVERIFY2(TestUtil::waitFor([&] {
        const QJsonArray streams = TestUtil::mediaStreams(mp3);
        return !streams.isEmpty() && streams.first().toObject().value(QStringLiteral("codec_name")).toString() == QLatin1String("mp3");
    }, 120000), qPrintable(mp3));
}

DORVU_TEST_WIDGETS_MAIN(TestJourneys)
#include "tst_journeys.moc"
