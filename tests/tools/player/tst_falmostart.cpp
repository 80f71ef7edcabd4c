/*
 * Runs the falmo program as child processes and judges it by the lines it prints to standard
 * output, such as "ready", "opened:", "playing:" and "playlist:". A test starts a player through
 * start(), picks the lines it needs with waitForLine() in the order they are printed, and leaves
 * the process to cleanup(), which ends it before the next test. The clips are made with ffmpeg in
 * a temporary directory, and the played address tells whether a clip ran as it is or from a
 * converted copy in the cache. The last test moves the real pointer with xdotool to drop files on
 * the player.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include <QJsonArray>
#include <algorithm>

#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

namespace {

// A window of another program that files are dragged from: a press starts the drag.
class DragSource : public QWidget
{
public:
    QList<QUrl> urls;
    bool started = false;
    bool finished = false;

protected:
    // exec() runs its own event loop and returns when the drag is over. That is why started is set
    // before it and finished after it: the test's timer, which fires inside that loop, can tell
    // the two moments apart. The drag takes ownership of the mime data.
    void mousePressEvent(QMouseEvent *) override
    {
        started = true;
        auto *drag = new QDrag(this);
        auto *mime = new QMimeData;
        mime->setUrls(urls);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
        finished = true;
    }
};

// One pointer action at a time, never waited for in the loop: while a drag runs, the pointer's
// owner must keep serving its display.
class Pointer
{
public:
    // A test can fail and return while xdotool still runs; the tool is ended here so that the
    // QProcess is not destroyed with a running child.
    ~Pointer()
    {
        if (m_tool.state() != QProcess::NotRunning) {
            m_tool.kill();
            m_tool.waitForFinished(5000);
        }
    }
    bool busy() const { return m_tool.state() != QProcess::NotRunning; }
    // A QProcess that is still running ignores another start, so the caller has to see busy()
    // return false first or the action is lost.
    void run(const QStringList &args) { m_tool.start(QStringLiteral("xdotool"), args); }

private:
    QProcess m_tool;
};

} // namespace

// falmo run as the main program runs it: one window, later starts hand their file to it and end,
// and clips play in the page, FLV after its conversion.
class TestFalmoStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void handOverToRunningPlayer_data();
    void handOverToRunningPlayer();
    void playsClips_data();
    void playsClips();
    void defaultClipPlays();
    void translatedWindow_data();
    void translatedWindow();
    void dropFromAnotherProgram();

private:
    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/falmo"); }
    QProcess *start(const QStringList &args);
    static bool waitForLine(QProcess *process, const QByteArray &prefix, QByteArray *line, int timeoutMs);
    // A short clip from ffmpeg's test sources; empty when ffmpeg fails.
    QString makeClip(const QString &name, const QStringList &codecArgs);
    // The player's cache of converted clips, emptied.
    static void emptyCache();

    // Shared by the tests of this class and removed with the object, so clip names have to differ
    // where one test must not meet the file of another.
    QTemporaryDir m_dir;
    QList<QProcess *> m_processes;
};

void TestFalmoStart::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(program()), qPrintable(program()));
}

// Qt Test calls this after each test and each table row, failed ones included. A player left
// running would take over the file of the next start, which would then end instead of becoming the
// player under test. Waiting after the kill makes sure the process is gone by then.
void TestFalmoStart::cleanup()
{
    for (QProcess *process : std::as_const(m_processes)) {
        process->kill();
        process->waitForFinished(5000);
        delete process;
    }
    m_processes.clear();
}

QProcess *TestFalmoStart::start(const QStringList &args)
{
    auto *process = new QProcess;
    m_processes.append(process);
    // setProcessEnvironment replaces the whole environment, so the variable is added to a copy of
    // the current one; alone, it would leave the player without its display and home directory.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_PLAYER_REPORT"), QStringLiteral("1"));
    process->setProcessEnvironment(env);
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program(), args);
    return process;
}

// Reads whole lines until one begins with prefix. The lines before it are used up and cannot be
// found by a later call, so prefixes have to be asked for in the order the player prints them. On
// a timeout, line keeps its old content.
bool TestFalmoStart::waitForLine(QProcess *process, const QByteArray &prefix, QByteArray *line, int timeoutMs)
{
    return TestUtil::waitFor(
        [&] {
            while (process->canReadLine()) {
                const QByteArray next = process->readLine().trimmed();
                if (next.startsWith(prefix)) {
                    *line = next;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
}

QString TestFalmoStart::makeClip(const QString &name, const QStringList &codecArgs)
{
    const QString path = m_dir.filePath(name);
    QProcess ffmpeg;
    ffmpeg.setStandardErrorFile(QProcess::nullDevice());
    // Two generated inputs, a 160x120 picture at 25 frames a second and a 440 Hz tone, each 2
    // seconds long, give about 50 frames. The codec arguments follow the inputs and so apply to
    // the output, whose container ffmpeg picks from the suffix of the name. With -nostdin and -y
    // it never stops to ask.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-nostdin", "-y", "-f", "lavfi", "-i", "testsrc=duration=2:size=160x120:rate=25", "-f",
                             "lavfi", "-i", "sine=frequency=440:duration=2"}
                     + codecArgs + QStringList{"-shortest", path});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return QString();
    return path;
}

void TestFalmoStart::emptyCache()
{
    // Has to run before the player starts: a copy left by an earlier run could be played again and
    // hide a conversion that no longer works.
    QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Dorvu/falmo")).removeRecursively();
}

void TestFalmoStart::handOverToRunningPlayer_data()
{
    // %1 stands for the clip's path, which is not known until the test runs; the test replaces it
    // in each argument.
    QTest::addColumn<QStringList>("secondArgs");
    QTest::newRow("main program form") << QStringList{"/file", "%1", "1", ""};
    QTest::newRow("switch and path") << QStringList{"/file", "%1"};
    QTest::newRow("path alone") << QStringList{"%1"};
}

void TestFalmoStart::handOverToRunningPlayer()
{
    QFETCH(QStringList, secondArgs);
    QProcess *first = start({});
    QByteArray line;
    // The second start comes after this line, so it is settled which of the two processes is the
    // running player.
    QVERIFY(waitForLine(first, "ready", &line, 60000));

    // This file is never created; the test follows the path alone. The space, &, # and ? would be
    // changed or cut off if the path were treated as a command line or an address on its way.
    const QString clip = m_dir.filePath(QStringLiteral("Tom & Jerry #1?.mp4"));
    for (QString &arg : secondArgs)
        arg.replace(QStringLiteral("%1"), clip);
    QProcess *second = start(secondArgs);
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(second->readAllStandardOutput().trimmed(), QByteArray("handed over"));
    QVERIFY(waitForLine(first, "opened:", &line, 30000));
    QCOMPARE(QString::fromUtf8(line), QStringLiteral("opened: ") + clip);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestFalmoStart::playsClips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("codecArgs");
    QTest::addColumn<bool>("handedOver");
    QTest::addColumn<QString>("copy"); // the suffix of the converted copy; empty: played as it is
    const QStringList h264{"-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac"};
    QTest::newRow("mp4 at start") << "clip.mp4" << h264 << false << "";
    QTest::newRow("webm handed over") << "clip #2.webm" << QStringList{"-c:v", "libvpx", "-c:a", "libvorbis"} << true << "";
    QTest::newRow("flash video encoded") << "clip & co.flv" << QStringList{} << false << ".webm";
    // H.264 with AAC only changes its container: copied into MP4, not encoded again.
    QTest::newRow("h264 flv copied") << "h264 clip.flv" << h264 << false << ".mp4";
    QTest::newRow("h264 mov copied") << "h264 clip.mov" << h264 << true << ".mp4";
}

void TestFalmoStart::playsClips()
{
    QFETCH(QString, name);
    QFETCH(QStringList, codecArgs);
    QFETCH(bool, handedOver);
    QFETCH(QString, copy);
    const QString clip = makeClip(name, codecArgs);
    QVERIFY2(!clip.isEmpty(), "ffmpeg could not make the clip");
    emptyCache();

    QProcess *player = nullptr;
    QByteArray line;
    if (handedOver) {
        // If the default clip exists, it plays first and prints a "playing:" line of its own. That
        // line has to be read before the hand-over, or the wait further down would take it for the
        // line of the handed-over clip.
        player = start({});
        QVERIFY(waitForLine(player, "ready", &line, 60000));
        // A start without a file plays the default clip first; the handed-over clip follows it.
        if (QFile::exists(TestUtil::binDir() + QStringLiteral("/scripts/player/dorvu.flv")))
            QVERIFY(waitForLine(player, "playing:", &line, 120000));
        QProcess *second = start({QStringLiteral("/file"), clip, QStringLiteral("1"), QString()});
        QVERIFY(second->waitForFinished(60000));
        QCOMPARE(second->exitCode(), 0);
    } else {
        player = start({QStringLiteral("/file"), clip, QStringLiteral("1"), QString()});
    }
    QVERIFY2(waitForLine(player, "playing:", &line, 120000), "the page never reported a position past 0");
    const QList<QByteArray> fields = line.mid(9).trimmed().split(' ');
    QVERIFY(fields.first().toDouble() > 0);
    const QUrl played(QString::fromUtf8(fields.mid(1).join(' ')));
    if (copy.isEmpty()) {
        // For "clip #2.webm" this also checks the escaping: a bare # in the printed address would
        // be read as the start of a fragment, and the addresses would differ.
        QCOMPARE(played, QUrl::fromLocalFile(clip));
        return;
    }
    // Played from its converted copy in the cache, which still names the clip for the page.
    QCOMPARE(played.fragment(), QFileInfo(clip).fileName());
    // toLocalFile() leaves out the fragment, so this is the path of the copy without the clip's
    // name behind it.
    const QString playedFile = played.toLocalFile();
    QVERIFY2(playedFile.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)) && playedFile.endsWith(copy),
             qPrintable(playedFile));
    if (copy == QLatin1String(".mp4")) {
        // Copied, not encoded: the picture is still H.264 and the sound AAC.
        QStringList codecs;
        for (const QJsonValue &stream : TestUtil::mediaStreams(playedFile))
            codecs.append(stream.toObject().value(QStringLiteral("codec_name")).toString());
        // Sorted, so the order of the streams in the file does not matter; an extra or missing
        // stream still fails the comparison.
        codecs.sort();
        QCOMPARE(codecs, (QStringList{"aac", "h264"}));
    }
}

void TestFalmoStart::defaultClipPlays()
{
    DORVU_REQUIRE_FIXTURE(QFile::exists(TestUtil::binDir() + QStringLiteral("/scripts/player/dorvu.flv")),
                          "the default clip (made with ffmpeg at build time)");
    emptyCache();
    QProcess *player = start({});
    QByteArray line;
    QVERIFY2(waitForLine(player, "playing:", &line, 120000), "the default clip never played");
    // The shipped FLV holds H.264 and AAC: it plays from an MP4 copy in the cache, and the list stays empty.
    const QString played = QUrl(QString::fromUtf8(line.mid(9).trimmed().split(' ').mid(1).join(' '))).toLocalFile();
    QVERIFY2(played.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                 && played.endsWith(QLatin1String(".mp4")),
             qPrintable(played));
    // Reads the player's own settings: playing the default clip must not enter it into the saved
    // list.
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("falmo"));
    QVERIFY(settings.value(QStringLiteral("General/Playlist")).toStringList().isEmpty());
}

void TestFalmoStart::translatedWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("next");
    QTest::newRow("german") << "german" << QString::fromUtf8("MP4/FLV-Mediaplayer - Dorvu") << "Weiter";
    // The literal is split after \xa9 because a hex escape takes in as many hex digits as follow,
    // and the d of "dia" is one.
    QTest::newRow("french") << "french" << QString::fromUtf8("Lecteur multim\xc3\xa9""dia MP4/FLV - Dorvu") << "Suivant";
    QTest::newRow("italian") << "italian" << "Lettore multimediale MP4/FLV - Dorvu" << "Avanti";
    QTest::newRow("polish") << "polish" << "Odtwarzacz MP4/FLV - Dorvu" << "Dalej";
    QTest::newRow("english") << "english" << "MP4/FLV Media Player - Dorvu" << "Next";
}

void TestFalmoStart::translatedWindow()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, next);
    // Written before the start, because the player is a process of its own and reads the stored
    // setting.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("Language"), language);
    QProcess *player = start({});
    QByteArray line;
    QVERIFY(waitForLine(player, "title:", &line, 60000));
    QCOMPARE(QString::fromUtf8(line.mid(7)), title);
    QVERIFY(waitForLine(player, "page:", &line, 10000));
    // The text after "page: " is a JSON object with the labels of the page, so the check reaches
    // the page's own texts as well as the window title.
    const QJsonObject texts = QJsonDocument::fromJson(line.mid(6)).object();
    QCOMPARE(texts.value(QStringLiteral("next")).toString(), next);
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).remove(QStringLiteral("Language"));
}

// Three files dragged from another program's window with the real pointer: the player takes the
// first one only.
void TestFalmoStart::dropFromAnotherProgram()
{
    DORVU_REQUIRE_FIXTURE(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool");
    QStringList files;
    for (const QString &name : {QStringLiteral("first & one.mp4"), QStringLiteral("second.mp4"), QStringLiteral("third.mp4")}) {
        QFile file(m_dir.filePath(name));
        // Opening for writing creates an empty file. That is enough here, since the test looks at
        // the play list and not at playback.
        QVERIFY(file.open(QIODevice::WriteOnly));
        files.append(file.fileName());
    }
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("falmo")).remove(QStringLiteral("General/Playlist"));
    QProcess *player = start({});
    QByteArray line;
    QVERIFY(waitForLine(player, "pid:", &line, 60000));
    // The number follows "pid: ", 5 characters. It is read before "ready" because waiting for
    // "ready" first would use this line up.
    const QString pid = QString::fromLatin1(line.mid(5));
    QVERIFY(waitForLine(player, "ready", &line, 60000));

    // Where the player's window lies on the display.
    QProcess search;
    // With --sync xdotool waits until a matching window exists, which spares a polling loop here.
    // It may print several window ids, one to a line; the first is taken.
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--pid"), pid});
    QVERIFY(search.waitForFinished(30000));
    const QByteArray window = search.readAllStandardOutput().split('\n').first().trimmed();
    QVERIFY2(!window.isEmpty(), search.readAllStandardError().constData());
    QProcess where;
    where.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::fromLatin1(window)});
    QVERIFY(where.waitForFinished(30000));
    const QByteArray found = where.readAllStandardOutput();
    QHash<QString, int> geometry;
    // The --shell form prints lines such as X=100 and WIDTH=900; a line that does not split into
    // exactly two parts is skipped.
    for (const QByteArray &pair : found.split('\n')) {
        const QList<QByteArray> parts = pair.split('=');
        if (parts.size() == 2)
            geometry.insert(QString::fromLatin1(parts.at(0)), parts.at(1).toInt());
    }
    // A missing key reads as 0, so this also catches output without a geometry. With X=100 and
    // WIDTH=900 the drop point below lies at 100 + 900 / 3 = 400.
    QVERIFY2(geometry.value(QStringLiteral("WIDTH")) > 0, found.constData());
    // The middle of the page, left of the play list.
    const QPoint target(geometry.value(QStringLiteral("X")) + geometry.value(QStringLiteral("WIDTH")) / 3,
                        geometry.value(QStringLiteral("Y")) + geometry.value(QStringLiteral("HEIGHT")) / 2);

    DragSource source;
    for (const QString &file : std::as_const(files))
        source.urls.append(QUrl::fromLocalFile(file));
    source.setGeometry(10, 10, 120, 120);
    source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&source));
    // Taken after the window is exposed, because a window manager may have placed it elsewhere
    // than asked.
    const QPoint from = source.mapToGlobal(QPoint(60, 60));

    // The drag runs its own loop inside the press; a timer walks the pointer through it, each step
    // once the previous one has shown.
    int step = 0;
    int wiggle = 0;
    QStringList seen;
    Pointer pointer;
    // Declared after the variables its handler refers to, so it is destroyed before them and
    // cannot fire on dead ones when a check returns early.
    QTimer walker;
    walker.setInterval(50);
    connect(&walker, &QTimer::timeout, this, [&] {
        // Lines are collected here and not through waitForLine(), which would throw away the ones
        // it skips; the steps look for different prefixes in the same output.
        while (player->canReadLine())
            seen.append(QString::fromUtf8(player->readLine().trimmed()));
        // The step may already have moved on while xdotool still runs, so nothing new is started
        // until the tool has ended.
        if (pointer.busy())
            return;
        const auto said = [&](const QString &prefix) {
            return std::any_of(seen.cbegin(), seen.cend(), [&](const QString &l) { return l.startsWith(prefix); });
        };
        switch (step) {
        case 0:
            pointer.run({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                         QStringLiteral("mousedown"), QStringLiteral("1")});
            step = 1;
            break;
        case 1:
            // The pointer moves away once the press has arrived and the drag has begun; moving
            // earlier could mean there is no drag to carry.
            if (source.started)
                step = 2;
            break;
        case 2:
            // Small moves over the player until it says the drag came in.
            if (said(QStringLiteral("drag: entered"))) {
                step = 3;
            } else {
                // Runs through 3, 6, 9, 0 and again, so each move ends at a new spot; moving to
                // the place where the pointer already is would bring the player no event.
                wiggle = (wiggle + 3) % 12;
                pointer.run({QStringLiteral("mousemove"), QString::number(target.x() + wiggle), QString::number(target.y())});
            }
            break;
        case 3:
            pointer.run({QStringLiteral("mouseup"), QStringLiteral("1")});
            step = 4;
            break;
        case 4:
            // Both ends have to be done: the source's exec() has returned and the player has
            // reported its list.
            if (source.finished && said(QStringLiteral("playlist: ")))
                step = 5;
            break;
        default:
            break;
        }
    });
    walker.start();
    QVERIFY2(TestUtil::waitFor([&] { return step == 5; }, 60000), qPrintable(QString::number(step) + seen.join(QLatin1Char('\n'))));
    walker.stop();
    // Step 5 needs a "playlist: " line, so the list is not empty here. The exact comparison with
    // the first path also rules out that the second or third file was added.
    const QStringList lists = seen.filter(QRegularExpression(QStringLiteral("^playlist: ")));
    QCOMPARE(lists.constLast(), QStringLiteral("playlist: ") + files.first());
}

DORVU_TEST_WIDGETS_MAIN(TestFalmoStart)
#include "tst_falmostart.moc"
