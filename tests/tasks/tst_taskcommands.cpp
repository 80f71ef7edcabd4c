/*
 * Drives EkTaskCommands against a real table widget, with a host that records instead of acting. A
 * state command starts from the selected or the visible rows, changes them in EkTaskTable and in
 * the stored State below DownloadTasks, and ends as one EkPolicingCommand posted to the host; the
 * tests compare these places. init() builds the chain from manager to commands for each test and
 * cleanup() takes it down. addRow() fills table and store together, so both start out equal. The
 * delete tests also work on real files.
 */
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "tasks/ektaskcommands.h"
#include "core/engine/tasks/ektaskstate.h"
#include "tasks/ektasktable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTableWidget>

namespace {

const QString kOrganization = QStringLiteral("Dorvu");
const QString kApplication = QStringLiteral("dorvu");

class RecordingHost : public EkTaskCommandsHost
{
public:
    void postCommand(const EkPolicingCommand &command) override { posted.append(command); }
    bool confirm(const QString &text) override
    {
        questions.append(text);
        return confirmAnswer;
    }
    // The text is handed over even when the answer is no, so the cancelled case shows that the
    // return value decides and not the text.
    bool askTrackerUrl(QString *url) override
    {
        ++trackerQuestions;
        *url = trackerText;
        return trackerAccepted;
    }
    void showDefaultBottomStackedPage() override { ++defaultPageShown; }

    // Copies in posting order; keys holds the save paths of the rows a command applies to.
    QList<EkPolicingCommand> posted;
    QStringList questions;
    bool confirmAnswer = true;
    QString trackerText;
    bool trackerAccepted = true;
    int trackerQuestions = 0;
    int defaultPageShown = 0;
};

// Gives, for example, DownloadTasks/2101/State.
QString storedKey(const QString &taskId, const char *key)
{
    return QStringLiteral("DownloadTasks/") + taskId + QLatin1Char('/') + QLatin1String(key);
}

// A removed key gives an invalid QVariant, and toInt() on that is 0, which is also a state in use
// here. Tests for removal therefore call isValid().
QVariant stored(const QString &taskId, const char *key)
{
    return QSettings(kOrganization, kApplication).value(storedKey(taskId, key));
}

void store(const QString &taskId, const char *key, const QVariant &value)
{
    QSettings settings(kOrganization, kApplication);
    settings.setValue(storedKey(taskId, key), value);
    settings.sync();
}

// Creates missing parent folders as well. The result is true only if the byte was written, and
// callers verify it: a later check that a file is gone would mean nothing if it had never existed.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

class TestTaskCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stateCommands_data();
    void stateCommands();
    void walkFollowsRangesAndSkipsHiddenRows();
    void nothingSelectedPostsNothing();
    void allCommandsLeaveFilteredRowsAlone();
    void deleteTaskOnlyKeepsContent();
    void deleteWithFiles();
    void deleteWithFilesCancelledChangesNothing();
    void deleteStaysInsideTheFolder();
    void deleteAllTasksFlag();
    void firstTorrentCommands_data();
    void firstTorrentCommands();
    void addTracker_data();
    void addTracker();

private:
    int addRow(const QString &key, int state, const QString &type, const QString &taskId);
    void selectRows(int top, int bottom);

    QTableWidget *m_table = nullptr;
    EkTaskTable *m_rows = nullptr;
    EkDvuManager *m_manager = nullptr;
    RecordingHost *m_host = nullptr;
    EkTaskCommands *m_commands = nullptr;
    QString m_dir;
    QString m_dataDir;
};

void TestTaskCommands::init()
{
    QSettings(kOrganization, kApplication).clear();
    m_table = new QTableWidget(0, EkTaskTable::kColumnCount);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_manager = new EkDvuManager(nullptr, nullptr);
    m_rows = new EkTaskTable(m_table, m_manager);
    m_host = new RecordingHost;
    static int n = 0;
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("commands%1").arg(++n));
    m_dataDir = m_dir + QStringLiteral("/data");
    m_commands = new EkTaskCommands(m_rows, m_host, kOrganization, kApplication, m_dataDir);
}

void TestTaskCommands::cleanup()
{
    // The commands go first, since they were given the rows and the host. The manager goes last,
    // since the rows were given it.
    delete m_commands;
    delete m_host;
    delete m_table;
    delete m_manager;
}

// The key is the full save path; it identifies the row in posted commands, and its last part
// becomes the name. Tests expect rows in the order of these calls.
int TestTaskCommands::addRow(const QString &key, int state, const QString &type, const QString &taskId)
{
    EkTaskRowDoc row;
    row.state = state;
    row.name = QFileInfo(key).fileName();
    row.savePath = key;
    row.typeText = type;
    row.taskId = taskId;
    // None of these values is a zero or a dash, so a reset by pause or stop can be told from a row
    // left alone.
    row.downloadRate = QStringLiteral("5 KB/s");
    row.uploadRate = QStringLiteral("1 KB/s");
    row.sources = QStringLiteral("3/4");
    row.queue = QStringLiteral("2");
    row.timeLeft = QStringLiteral("1m");
    // The row alone isn't enough: refused tasks must still show their old State in the store
    // afterwards.
    store(taskId, "State", state);
    return m_rows->addTaskRow(row);
}

// Adds to the selection and doesn't replace it, so two calls give two ranges. A test that still
// has other rows selected calls clearSelection() first. The range spans all columns, so whole rows
// are selected.
void TestTaskCommands::selectRows(int top, int bottom)
{
    m_table->setRangeSelected(QTableWidgetSelectionRange(top, 0, bottom, EkTaskTable::kColumnCount - 1), true);
}

void TestTaskCommands::stateCommands_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("accepted");
    QTest::addColumn<int>("newState");
    QTest::addColumn<QString>("text");

    QTest::newRow("start") << int(EkPolicingCommand::Resume) << QList<int>{3, 4, 9} << 1 << QStringLiteral("Downloading");
    QTest::newRow("pause") << int(EkPolicingCommand::Pause) << QList<int>{1, 7, 8} << 3 << QStringLiteral("Paused");
    QTest::newRow("stop") << int(EkPolicingCommand::Stop) << QList<int>{1, 3, 7, 8} << 4 << QStringLiteral("Stopped");
}

// Every state a row can show, against each command: only the accepted ones change, in the row and
// in the stored State at once, and only they reach the supervisor, in walk order.
void TestTaskCommands::stateCommands()
{
    QFETCH(int, code);
    QFETCH(QList<int>, accepted);
    QFETCH(int, newState);
    QFETCH(QString, text);

    // Row i has states[i] and the task id "17" followed by i. For pause the accepted states 1, 7
    // and 8 are at indexes 1, 5 and 6, so the posted keys must be f1, f5 and f6.
    const QList<int> states{0, 1, 3, 4, 6, 7, 8, 9, 13, 14};
    for (int i = 0; i < states.size(); ++i)
        addRow(m_dir + QStringLiteral("/f%1").arg(i), states.at(i), QStringLiteral("BT"), QStringLiteral("17%1").arg(i));
    // One range from the top, so walk order equals row order and expectedKeys can be collected in
    // the loop.
    selectRows(0, int(states.size()) - 1);

    switch (code) {
    case EkPolicingCommand::Resume: m_commands->start(); break;
    case EkPolicingCommand::Pause: m_commands->pause(); break;
    default: m_commands->stop(); break;
    }

    QCOMPARE(m_host->posted.size(), 1);
    QCOMPARE(m_host->posted.first().code, code);
    QStringList expectedKeys;
    for (int i = 0; i < states.size(); ++i) {
        const QString id = QStringLiteral("17%1").arg(i);
        const bool changes = accepted.contains(states.at(i));
        QCOMPARE(m_rows->rowState(i), changes ? newState : states.at(i));
        QCOMPARE(stored(id, "State").toInt(), changes ? newState : states.at(i));
        if (!changes)
            continue;
        expectedKeys.append(m_dir + QStringLiteral("/f%1").arg(i));
        QCOMPARE(m_table->item(i, 0)->text(), text);
        QCOMPARE(m_table->item(i, 0)->toolTip(), text);
        // Pause and stop reset the live columns: rates to 0 B/s, sources to 0/0, queue and time
        // left to a dash. Start leaves what addRow() put there.
        const bool zeroed = code != EkPolicingCommand::Resume;
        QCOMPARE(m_table->item(i, 4)->text(), zeroed ? QStringLiteral("0 B/s") : QStringLiteral("5 KB/s"));
        QCOMPARE(m_table->item(i, 5)->text(), zeroed ? QStringLiteral("0 B/s") : QStringLiteral("1 KB/s"));
        QCOMPARE(m_table->item(i, 6)->text(), zeroed ? QStringLiteral("0/0") : QStringLiteral("3/4"));
        QCOMPARE(m_table->item(i, 8)->text(), zeroed ? QStringLiteral("-") : QStringLiteral("2"));
        QCOMPARE(m_table->item(i, 9)->text(), zeroed ? QStringLiteral("-") : QStringLiteral("1m"));
    }
    QCOMPARE(m_host->posted.first().keys, expectedKeys);
    // The command also drops the selection and returns to the default page, once for the whole
    // call.
    QVERIFY(m_table->selectedRanges().isEmpty());
    QCOMPARE(m_host->defaultPageShown, 1);
}

void TestTaskCommands::walkFollowsRangesAndSkipsHiddenRows()
{
    for (int i = 0; i < 6; ++i)
        addRow(m_dir + QStringLiteral("/w%1").arg(i), EkTaskState::Paused, QStringLiteral("HTTP"), QStringLiteral("18%1").arg(i));
    // Rows 0 to 2 and 4 to 5 are selected, row 3 is not. The lower range is selected first, and
    // the test leaves open which range the walk visits first.
    selectRows(4, 5);
    selectRows(0, 2);
    // Hiding a row doesn't deselect it, so the walk itself has to leave it out: five rows
    // selected, four walked.
    m_table->setRowHidden(1, true);

    const QList<int> walk = m_commands->selectionWalk();
    QCOMPARE(walk.size(), 4);
    // Compared as a set because only the order within a range is fixed. This also proves that each
    // row is in the list; indexOf() gives -1 for a missing one, which could pass as smaller below.
    QCOMPARE(QSet<int>(walk.begin(), walk.end()), (QSet<int>{0, 2, 4, 5}));
    // Within a range, top to bottom.
    QVERIFY(walk.indexOf(4) < walk.indexOf(5));
    QVERIFY(walk.indexOf(0) < walk.indexOf(2));

    m_commands->start();
    QCOMPARE(m_rows->rowState(1), int(EkTaskState::Paused));
    QCOMPARE(m_rows->rowState(3), int(EkTaskState::Paused));
    QCOMPARE(m_host->posted.first().keys.size(), 4);
}

void TestTaskCommands::nothingSelectedPostsNothing()
{
    addRow(m_dir + QStringLiteral("/done"), EkTaskState::Completed, QStringLiteral("HTTP"), QStringLiteral("1901"));
    m_commands->start();
    m_commands->pause();
    m_commands->stop();
    // Deleting with files asks first when there is something to delete; with no row selected it
    // has to return before the question.
    m_commands->deleteSelectedTasks(true);
    QVERIFY(m_host->posted.isEmpty());
    QVERIFY(m_host->questions.isEmpty());
    QCOMPARE(m_table->rowCount(), 1);

    // Only a completed row selected: the command goes out with no task in it.
    selectRows(0, 0);
    m_commands->start();
    QCOMPARE(m_host->posted.size(), 1);
    QVERIFY(m_host->posted.first().keys.isEmpty());
    QCOMPARE(m_rows->rowState(0), int(EkTaskState::Completed));
    QVERIFY(m_table->selectedRanges().isEmpty());
}

void TestTaskCommands::allCommandsLeaveFilteredRowsAlone()
{
    addRow(m_dir + QStringLiteral("/a"), EkTaskState::Paused, QStringLiteral("HTTP"), QStringLiteral("2001"));
    addRow(m_dir + QStringLiteral("/b"), EkTaskState::Stopped, QStringLiteral("BT"), QStringLiteral("2002"));
    addRow(m_dir + QStringLiteral("/c"), EkTaskState::Downloading, QStringLiteral("FTP"), QStringLiteral("2003"));
    // None of the three rows is completed, so this hides them all. startAll() then still posts a
    // command, with no keys.
    m_rows->filterTasksByState(EkTaskState::Completed);
    m_commands->startAll();
    QCOMPARE(m_rows->rowState(0), int(EkTaskState::Paused));
    QCOMPARE(m_rows->rowState(1), int(EkTaskState::Stopped));
    QVERIFY(m_host->posted.last().keys.isEmpty());

    m_rows->showAllTasks();
    m_commands->startAll();
    QCOMPARE(m_rows->rowState(0), int(EkTaskState::Downloading));
    QCOMPARE(m_rows->rowState(1), int(EkTaskState::Downloading));
    // Row c was downloading already, which start doesn't accept, so it is not among the keys.
    QCOMPARE(m_host->posted.last().keys, (QStringList{m_dir + QStringLiteral("/a"), m_dir + QStringLiteral("/b")}));

    m_commands->pauseAll();
    QCOMPARE(m_host->posted.last().code, int(EkPolicingCommand::Pause));
    // All three are downloading by now, so pause takes them all; stop accepts paused rows and
    // takes them again.
    QCOMPARE(m_host->posted.last().keys.size(), 3);
    m_commands->stopAll();
    QCOMPARE(m_host->posted.last().code, int(EkPolicingCommand::Stop));
    QCOMPARE(stored(QStringLiteral("2003"), "State").toInt(), int(EkTaskState::Stopped));
}

void TestTaskCommands::deleteTaskOnlyKeepsContent()
{
    const QString id = QStringLiteral("2101");
    const QString content = m_dir + QStringLiteral("/clip.bin");
    QVERIFY(touch(content));
    // The torrent copy and the resume file below m_dataDir go with the task, while the download
    // itself stays.
    QVERIFY(touch(torrentCopyPath(m_dataDir, id)));
    QVERIFY(touch(resumeFilePath(m_dataDir, id)));
    addRow(content, EkTaskState::Completed, QStringLiteral("BT"), id);
    store(id, "TorrentName", QStringLiteral("clip.bin"));
    selectRows(0, 0);

    m_commands->deleteSelectedTasks(false);
    QVERIFY(m_host->questions.isEmpty());
    QVERIFY(QFileInfo::exists(content));
    QVERIFY(!QFileInfo::exists(torrentCopyPath(m_dataDir, id)));
    QVERIFY(!QFileInfo::exists(resumeFilePath(m_dataDir, id)));
    QVERIFY(!stored(id, "State").isValid());
    QVERIFY(!stored(id, "TorrentName").isValid());
    QCOMPARE(m_table->rowCount(), 0);
    // A reference into the host's list: it holds only as long as nothing more is posted.
    const EkPolicingCommand &command = m_host->posted.first();
    QCOMPARE(command.code, int(EkPolicingCommand::Remove));
    QVERIFY(!command.deleteFiles);
    QCOMPARE(command.keys, QStringList{content});
}

void TestTaskCommands::deleteWithFiles()
{
    // A completed multi-file torrent: its folder goes with everything below it; a completed web
    // download: its file; a running task: nothing here (the engine deletes what it wrote).
    const QString btId = QStringLiteral("2201");
    const QString btFolder = m_dir + QStringLiteral("/album");
    QVERIFY(touch(btFolder + QStringLiteral("/cd1/track.mp3")));
    QVERIFY(touch(btFolder + QStringLiteral("/cover.jpg")));
    addRow(btFolder, EkTaskState::Completed, QStringLiteral("BT"), btId);
    store(btId, "TorrentName", QStringLiteral("album"));
    const QString httpFile = m_dir + QStringLiteral("/page.zip");
    QVERIFY(touch(httpFile));
    addRow(httpFile, EkTaskState::Completed, QStringLiteral("HTTPS"), QStringLiteral("2202"));
    const QString running = m_dir + QStringLiteral("/running.iso");
    QVERIFY(touch(running));
    addRow(running, EkTaskState::Downloading, QStringLiteral("FTP"), QStringLiteral("2203"));
    const QString neighbour = m_dir + QStringLiteral("/keep.txt");
    QVERIFY(touch(neighbour));
    selectRows(0, 2);

    m_commands->deleteSelectedTasks(true);
    QCOMPARE(m_host->questions, QStringList{QStringLiteral("Delete both task and files? Press OK to confirm.")});
    QVERIFY(!QFileInfo::exists(btFolder));
    QVERIFY(!QFileInfo::exists(httpFile));
    // The file of the running task is left on disk here, but its key goes out in the same command
    // with deleteFiles set.
    QVERIFY(QFileInfo::exists(running));
    QVERIFY(QFileInfo::exists(neighbour));
    QCOMPARE(m_table->rowCount(), 0);
    const EkPolicingCommand &command = m_host->posted.first();
    QVERIFY(command.deleteFiles);
    QVERIFY(command.allTasks);
    QCOMPARE(command.keys, (QStringList{btFolder, httpFile, running}));
    QVERIFY(!stored(QStringLiteral("2202"), "State").isValid());
}

// A refused question has to leave files, row, store and host untouched, so it must come before the
// first change.
void TestTaskCommands::deleteWithFilesCancelledChangesNothing()
{
    const QString file = m_dir + QStringLiteral("/kept.zip");
    QVERIFY(touch(file));
    addRow(file, EkTaskState::Completed, QStringLiteral("HTTP"), QStringLiteral("2301"));
    selectRows(0, 0);
    m_host->confirmAnswer = false;
    m_commands->deleteSelectedTasks(true);
    QCOMPARE(m_host->questions.size(), 1);
    QVERIFY(m_host->posted.isEmpty());
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(m_table->rowCount(), 1);
    QCOMPARE(stored(QStringLiteral("2301"), "State").toInt(), int(EkTaskState::Completed));
}

// The stored torrent name came from a torrent: a name that climbs out of the folder, or none at
// all, must not turn the deletion onto the folder or its parent.
void TestTaskCommands::deleteStaysInsideTheFolder()
{
    const QString folder = m_dir + QStringLiteral("/downloads");
    const QString outside = m_dir + QStringLiteral("/precious");
    QVERIFY(touch(outside + QStringLiteral("/data.txt")));
    const QString content = folder + QStringLiteral("/movie.mkv");
    QVERIFY(touch(content));
    QVERIFY(touch(folder + QStringLiteral("/other.txt")));
    addRow(content, EkTaskState::Completed, QStringLiteral("BT"), QStringLiteral("2401"));
    // Taken relative to the download folder, this name leads to m_dir/precious, which exists, so
    // following it would destroy data.txt.
    store(QStringLiteral("2401"), "TorrentName", QStringLiteral("../precious"));
    const QString second = folder + QStringLiteral("/show.mkv");
    QVERIFY(touch(second));
    // This task has no TorrentName stored. An empty name joined to the folder would give the
    // folder itself; other.txt would show that by being gone.
    addRow(second, EkTaskState::Completed, QStringLiteral("BT"), QStringLiteral("2402"));
    selectRows(0, 1);

    m_commands->deleteSelectedTasks(true);
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/data.txt")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/other.txt")));
    // The tasks' own files still go: a name that can't be used must not stop the deletion of the
    // content at the save path.
    QVERIFY(!QFileInfo::exists(content));
    QVERIFY(!QFileInfo::exists(second));
}

// allTasks tells whether the deletion empties the table. It doesn't depend on the choice to delete
// files, which is off in both rounds here.
void TestTaskCommands::deleteAllTasksFlag()
{
    for (int i = 0; i < 3; ++i)
        addRow(m_dir + QStringLiteral("/d%1").arg(i), EkTaskState::Paused, QStringLiteral("HTTP"), QStringLiteral("25%1").arg(i));
    selectRows(0, 1);
    m_commands->deleteSelectedTasks(false);
    QVERIFY(!m_host->posted.last().allTasks);
    QCOMPARE(m_table->rowCount(), 1);
    // The rows below move up: d2, added as row 2, is now row 0.
    QCOMPARE(m_rows->rowKey(0), m_dir + QStringLiteral("/d2"));
    QCOMPARE(stored(QStringLiteral("252"), "State").toInt(), int(EkTaskState::Paused));

    selectRows(0, 0);
    m_commands->deleteSelectedTasks(false);
    QVERIFY(m_host->posted.last().allTasks);
    QCOMPARE(m_table->rowCount(), 0);
}

void TestTaskCommands::firstTorrentCommands_data()
{
    QTest::addColumn<int>("code");
    for (int code : {EkPolicingCommand::QueueUp, EkPolicingCommand::QueueDown, EkPolicingCommand::QueueTop,
                     EkPolicingCommand::QueueBottom, EkPolicingCommand::Recheck, EkPolicingCommand::Reannounce})
        QTest::addRow("code %d", code) << code;
}

// Only the first selected row counts, and only when it is a torrent; nothing in the table changes.
void TestTaskCommands::firstTorrentCommands()
{
    QFETCH(int, code);
    addRow(m_dir + QStringLiteral("/web"), EkTaskState::Downloading, QStringLiteral("HTTP"), QStringLiteral("2601"));
    addRow(m_dir + QStringLiteral("/t1"), EkTaskState::Downloading, QStringLiteral("BT"), QStringLiteral("2602"));
    addRow(m_dir + QStringLiteral("/t2"), EkTaskState::Seeding, QStringLiteral("BT"), QStringLiteral("2603"));

    m_commands->postForFirstTorrent(code);
    QVERIFY(m_host->posted.isEmpty());
    selectRows(0, 2);
    // The first selected row is a web download. The torrents further down must not be used
    // instead.
    m_commands->postForFirstTorrent(code);
    QVERIFY(m_host->posted.isEmpty());

    // Without this, selectRows() would add to the old selection and row 0 would remain the first.
    m_table->clearSelection();
    selectRows(1, 2);
    m_commands->postForFirstTorrent(code);
    QCOMPARE(m_host->posted.size(), 1);
    QCOMPARE(m_host->posted.first().code, code);
    QCOMPARE(m_host->posted.first().keys, QStringList{m_dir + QStringLiteral("/t1")});
    // Unlike start, pause and stop, these commands keep the selection.
    QCOMPARE(m_table->selectedRanges().size(), 1);
    QCOMPARE(m_rows->rowState(1), int(EkTaskState::Downloading));
}

// Blanks are looked at only to recognise empty input; otherwise the text goes out exactly as
// typed, blanks included.
void TestTaskCommands::addTracker_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("posts");

    QTest::newRow("url") << QStringLiteral("udp://127.0.0.1:6969/announce") << true << true;
    QTest::newRow("blanks kept") << QStringLiteral("  http://127.0.0.1/a  ") << true << true;
    QTest::newRow("only blanks") << QStringLiteral("   ") << true << false;
    QTest::newRow("cancelled") << QStringLiteral("http://127.0.0.1/a") << false << false;
}

void TestTaskCommands::addTracker()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(bool, posts);
    addRow(m_dir + QStringLiteral("/web"), EkTaskState::Downloading, QStringLiteral("HTTP"), QStringLiteral("2701"));
    addRow(m_dir + QStringLiteral("/t"), EkTaskState::Downloading, QStringLiteral("BT"), QStringLiteral("2702"));
    m_host->trackerText = typed;
    m_host->trackerAccepted = accepted;

    // For a web download the user isn't even asked: the check of the row comes before the
    // question.
    selectRows(0, 0);
    m_commands->addTracker();
    QCOMPARE(m_host->trackerQuestions, 0);

    m_table->clearSelection();
    selectRows(1, 1);
    m_commands->addTracker();
    QCOMPARE(m_host->trackerQuestions, 1);
    QCOMPARE(m_host->posted.size(), posts ? 1 : 0);
    if (posts) {
        QCOMPARE(m_host->posted.first().code, int(EkPolicingCommand::AddTracker));
        QCOMPARE(m_host->posted.first().text, typed);
        QCOMPARE(m_host->posted.first().keys, QStringList{m_dir + QStringLiteral("/t")});
    }
}

DORVU_TEST_WIDGETS_MAIN(TestTaskCommands)
#include "tst_taskcommands.moc"
