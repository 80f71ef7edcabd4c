/*
 * Drives the real main window over a live BitTorrent download on the loopback address and checks
 * the pane against three places: the widgets, the task's record or stored settings, and the
 * library's own torrent handle. Setup starts a seeder, replaces the window's supervisor thread by
 * one that never runs, starts one task and selects its row. From then on nothing refreshes the
 * pane unless a case calls refresh(). The cases share that window and task, run in order and put
 * back what later ones rely on. Changes reach the library asynchronously, so its side is polled
 * with a time limit.
 */
#include "tests/support/bttestswarm.h"
#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/bt/ekbtsession.h"
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"
#include "core/base/ekutilities.h"
#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekbtsupervisor.h"
#include "core/engine/bt/ekbttorrentview.h"
#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ekstoredtask.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/supervisor/ekpolicingthread.h"
#include "core/supervisor/ekstoredtaskreader.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "mainwindow/mainwindow.h"
#include "tasks/ekbtpeertable.h"
#include "tasks/ekbttaskpane.h"
#include "tasks/ektasktable.h"
#include "tests/mainwindow/formpart.h"
#include "widgets/ekdesktoputilities.h"
#include "widgets/ekinfodialog.h"
#include "widgets/ektextdisplaypanel.h"

#include <libtorrent/ip_filter.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_status.hpp>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace lt = libtorrent;

// The BitTorrent pane in the window, over a torrent of 45 generated files that a loopback seeder
// serves: the paged file list with ignore and priorities, the limits, the statistics, the peers
// with Block Peer and the location viewer, and a task removed while its pane is shown.
class TestBtPane : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order of declaration, and the order counts: the "peers" row
    // of languageSwitch() needs the geo database that peers() loads, and removedTaskWhileShown()
    // replaces m_task with a fresh one.
    void initTestCase();
    void cleanupTestCase();
    void filePages();
    void ignoreAndInclude();
    void priorityStaysWithinItsEnds();
    void padFilesStayOutOfSight();
    void limitsAndShareRatio();
    void statistics();
    void peers();
    void languageSwitch_data();
    void languageSwitch();
    void removedTaskWhileShown();
    void runnableFilesAskFirst();

private:
    // Makes a sandbox folder of the given name and leaves the rest to startTorrent(). Null when
    // the start fails.
    EkTaskThreadPtr startTask(const QString &taskId, const QString &folderName, const BtTest::MadeTorrent &torrent);
    // A task of the torrent whose content lies (or is to lie) below the folder.
    EkTaskThreadPtr startTorrent(const QString &taskId, const BtTest::MadeTorrent &torrent, const QString &folder);
    void showTab(int tab);
    // Runs the supervisor's refresh as it would: the window must be the active one.
    void refresh() { static_cast<EkPolicingWindow *>(m_window.get())->displayDownloadTaskInfo(); }
    QTableWidget *files() const { return formPart<QTableWidget>(m_window.get(), "taskinfo_bt_files_tableWidget"); }
    QWidget *currentPage() const
    {
        return formPart<QStackedWidget>(m_window.get(), "bottom_stackedWidget")->currentWidget();
    }
    QString label(const char *name) const { return formPart<QLabel>(m_window.get(), name)->text(); }
    QHash<QString, QString> paneTexts() const;
    // Clicks the check box of the file's row on the current page.
    void setFileChecked(int row, bool checked);
    // The short forms of storedIgnored() and storedSize() read the shared task; the cases that
    // start a second task pass its id.
    QStringList storedIgnored() const { return storedIgnored(m_taskId); }
    QStringList storedIgnored(const QString &taskId) const;
    qint64 storedSize() const { return storedSize(m_taskId); }
    qint64 storedSize(const QString &taskId) const;

    std::unique_ptr<MainWindow> m_window;
    EkPolicingThread m_standIn; // never started: the pane's refresh requests land here
    BtTest::MadeTorrent m_torrent;
    std::unique_ptr<BtTest::Seeder> m_seeder;
    // The test's own reference to the running task. It has to be dropped wherever the task is
    // meant to go away, as in cleanupTestCase() and removedTaskWhileShown().
    EkTaskThreadPtr m_task;
    // Names the task's group in the settings, "DownloadTasks/1800000100".
    QString m_taskId = QStringLiteral("1800000100");
    QList<qint64> m_sizes; // in torrent order
    // Index of the file of size 0, found in setup; -1 would mean the torrent lists none.
    int m_emptyFile = -1;
};

// Order matters here: the settings and the environment variable are in place before the window and
// its session exist, the session exists before its loopback settings are applied, and the window
// is active before the first refresh.
void TestBtPane::initTestCase()
{
    {
        // The inner scope destroys the settings object, which writes the values out, before the
        // window is made.
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
        for (const char *flag : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag"})
            store.setValue(QStringLiteral("Config/Network/") + QLatin1String(flag), 0);
        // With 0 the system picks a free port, so statistics() compares the label with the port
        // the manager reports and not with a constant.
        store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
        // A configured ban that "Unblock All" must keep.
        store.setValue(QStringLiteral("Config/Security/BanIPRangeFlag"), 1);
        store.setValue(QStringLiteral("Config/Security/BannedIPRanges"), QStringList{QStringLiteral("10.9.0.1&10.9.0.9")});
    }
    qputenv("DORVU_TEST_BT_LISTEN_ADDRESS", "127.0.0.1");

    const QString content = TestSandbox::instance()->makeDir(QStringLiteral("seed"));
    QList<BtTest::GeneratedFile> generated;
    // 45 files make three pages of 20, 20 and 5. The sizes grow by 1111 bytes, from 3000 for f00
    // to 51884 for f44, so hardly any file ends on a 16384-byte piece boundary and neighbours
    // share pieces. File 7 is empty to exercise a size of zero.
    for (int i = 0; i < 45; ++i)
        generated.append({QStringLiteral("f%1.bin").arg(i, 2, 10, QLatin1Char('0')), quint32(100 + i),
                          i == 7 ? 0 : qint64(3000 + 1111 * i)});
    m_torrent = BtTest::makeMultiFileTorrent(content, QStringLiteral("album"), generated, 16384);
    QVERIFY(!m_torrent.bytes.isEmpty());
    m_seeder = std::make_unique<BtTest::Seeder>();
    QVERIFY(m_seeder->seed(m_torrent, content));

    m_window = std::make_unique<MainWindow>();
    // The window's own supervisor goes: the test runs each refresh itself.
    QVERIFY(m_window->supervisor()->stopAndWait(20000));
    // replaceSupervisor() hands back the previous thread object and the caller deletes it. That is
    // why the stop above has to succeed first: a thread must not be destroyed while it runs.
    delete m_window->replaceSupervisor(&m_standIn);
    m_window->downloadManager()->engine.metadataPollInterval = 200;
    m_window->downloadManager()->createSession();
    BtTest::applyLoopbackSettings(*m_window->downloadManager()->btSession()->session());
    // Two seeds keep their connection, so that the swarm can be held still with a peer in the pane.
    for (lt::session *session : {m_window->downloadManager()->btSession()->session(), &m_seeder->session()}) {
        lt::settings_pack keep;
        keep.set_bool(lt::settings_pack::close_redundant_connections, false);
        session->apply_settings(keep);
    }
    m_window->show();
    m_window->activateWindow();
    // refresh() only works on the active window, and activation is granted by the platform some
    // time after the call.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    m_task = startTask(m_taskId, QStringLiteral("bt-task"), m_torrent);
    QVERIFY(m_task);
    // The files are read from the library's view of the torrent, so m_sizes and m_emptyFile use
    // the indexes that the pane stores and the library takes, not the loop counter above.
    const EkBtTorrentFacts facts = EkBtTorrentView(*m_task->btHandle).facts();
    QCOMPARE(facts.files.size(), 45);
    for (int f = 0; f < facts.files.size(); ++f) {
        m_sizes.append(facts.files.at(f).size);
        if (facts.files.at(f).size == 0)
            m_emptyFile = f;
    }
    EkTaskRowDoc row;
    row.name = QStringLiteral("album");
    // The save path is the key that ties a table row to its running task: taskThread(),
    // removeTaskThread() and findRow() are all given this same string.
    row.savePath = m_task->record.savePath;
    row.typeText = QStringLiteral("BT");
    row.taskId = m_taskId;
    row.state = EkTaskState::Downloading;
    const int tableRow = m_window->addTaskRow(row);
    formPart<QTableWidget>(m_window.get(), "maindownloads_tableWidget")->selectRow(tableRow);
    showTab(EkBtTaskPane::GeneralTab);
    refresh();
    QCOMPARE(currentPage(), formPart<QWidget>(m_window.get(), "taskinfo_bt_stackedPage"));
}

void TestBtPane::cleanupTestCase()
{
    m_task.reset();
    m_window->replaceSupervisor(nullptr);
    m_window.reset();
}

EkTaskThreadPtr TestBtPane::startTask(const QString &taskId, const QString &folderName,
                                      const BtTest::MadeTorrent &torrent)
{
    return startTorrent(taskId, torrent, TestSandbox::instance()->makeDir(folderName));
}

// Starts a task the way a stored one is resumed: the torrent's bytes are saved as the program's
// own copy, the task's group is written to the settings, read back through the task store and its
// reader, and the resulting record goes to the manager. Each failing step returns null instead of
// using QVERIFY, which cannot be used in a function that returns a value, so callers must check
// the result.
EkTaskThreadPtr TestBtPane::startTorrent(const QString &taskId, const BtTest::MadeTorrent &torrent, const QString &folder)
{
    const EkUtilities::DorvuDocs::EkInitDoc &doc = m_window->programRecord();
    QDir().mkpath(btDownloadsDir(doc.dataDir));
    const QString copy = torrentCopyPath(doc.dataDir, taskId);
    if (!saveFileAtomically(copy, torrent.bytes))
        return {};
    // Folder plus torrent name, for example ".../bt-task/album". The same string is stored and
    // later used to look the thread up.
    const QString savePath = QDir::toNativeSeparators(folder + QLatin1Char('/') + torrent.name);
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    store.beginGroup(QStringLiteral("DownloadTasks/") + taskId);
    store.setValue(QStringLiteral("TaskType"), 0);
    store.setValue(QStringLiteral("TorrentInput"), copy);
    store.setValue(QStringLiteral("SavePathName"), savePath);
    store.setValue(QStringLiteral("TorrentName"), torrent.name);
    store.setValue(QStringLiteral("Size"), torrent.size);
    store.setValue(QStringLiteral("State"), 0);
    store.endGroup();
    // The values are flushed before the task store reads the group back through an object of its
    // own.
    store.sync();
    const std::optional<EkStoredTask> task = EkTaskStore(doc.organizationName, doc.shortName).read(taskId);
    if (!task)
        return {};
    const EkStoredTaskReader::Start start = EkStoredTaskReader::read(*task, -1);
    if (start.outcome != EkStoredTaskReader::Start::Run)
        return {};
    m_window->downloadManager()->startTask(start.record, true);
    EkTaskThreadPtr thread = m_window->downloadManager()->taskThread(savePath);
    // The torrent is added some time after startTask() returns. Waiting for the flag lets callers
    // use the thread's btHandle at once.
    if (!thread || !TestUtil::waitFor([&] { return bool(thread->record.torrentAdded); }, 20000))
        return {};
    return thread;
}

void TestBtPane::showTab(int tab)
{
    formPart<QTabWidget>(m_window.get(), "taskinfo_bt_tabWidget")->setCurrentIndex(tab);
}

// Setting the check state from code does not emit itemClicked, the signal a user's click would
// give, so it is emitted by hand. The row counts within the page now shown, and it must exist,
// because the item is used without a null check.
void TestBtPane::setFileChecked(int row, bool checked)
{
    QTableWidgetItem *item = files()->item(row, 0);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    emit files()->itemClicked(item);
}

// Opens the settings anew on each call, so the result is what was stored and not what the pane
// holds in memory. The entries are file indexes written as text; a missing key gives an empty
// list.
QStringList TestBtPane::storedIgnored(const QString &taskId) const
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    return store.value(QStringLiteral("DownloadTasks/") + taskId + QStringLiteral("/IgnoredFiles")).toStringList();
}

// A missing key reads as 0, the same as a task whose files are all ignored.
qint64 TestBtPane::storedSize(const QString &taskId) const
{
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    return store.value(QStringLiteral("DownloadTasks/") + taskId + QStringLiteral("/Size")).toLongLong();
}

// Walks the pages with the buttons and then with typed numbers. At either end the two buttons that
// lead further that way must be disabled.
void TestBtPane::filePages()
{
    MainWindow *w = m_window.get();
    QCOMPARE(label("taskinfo_bt_pagenav_totalfilepageno_label"), QStringLiteral("Total 45 Files - 3 Pages"));
    auto *first = formPart<QToolButton>(w, "taskinfo_bt_pagenav_first_toolButton");
    auto *prev = formPart<QToolButton>(w, "taskinfo_bt_pagenav_prev_toolButton");
    auto *next = formPart<QToolButton>(w, "taskinfo_bt_pagenav_next_toolButton");
    auto *last = formPart<QToolButton>(w, "taskinfo_bt_pagenav_last_toolButton");
    auto *number = formPart<QLineEdit>(w, "taskinfo_bt_pagenav_pageno_lineEdit");

    QCOMPARE(files()->rowCount(), 20);
    QCOMPARE(number->text(), QStringLiteral("1"));
    QVERIFY(!first->isEnabled() && !prev->isEnabled() && next->isEnabled() && last->isEnabled());
    QCOMPARE(files()->verticalHeaderItem(0)->text(), QStringLiteral("1"));
    // The empty file is complete, and no division by its size happens.
    QVERIFY(m_emptyFile >= 0 && m_emptyFile < 20);
    QCOMPARE(files()->item(m_emptyFile, 0)->text(), QStringLiteral("Completed"));
    QCOMPARE(qobject_cast<QProgressBar *>(files()->cellWidget(m_emptyFile, 3))->value(), 100);
    // The first fill and the later refresh both have to show 100 for the empty file, so the value
    // is checked again after an update.
    refresh();
    QCOMPARE(qobject_cast<QProgressBar *>(files()->cellWidget(m_emptyFile, 3))->value(), 100);

    next->click();
    QCOMPARE(number->text(), QStringLiteral("2"));
    // Row headers go on counting across pages: the first row of page 2 is file 21.
    QCOMPARE(files()->verticalHeaderItem(0)->text(), QStringLiteral("21"));
    last->click();
    QCOMPARE(number->text(), QStringLiteral("3"));
    QCOMPARE(files()->rowCount(), 5);
    QVERIFY(first->isEnabled() && prev->isEnabled() && !next->isEnabled() && !last->isEnabled());
    prev->click();
    QCOMPARE(number->text(), QStringLiteral("2"));
    first->click();
    QCOMPARE(number->text(), QStringLiteral("1"));

    // Typed numbers are brought into the range 1 to 3: 0 becomes 1 and 7 becomes 3, while 2 is
    // taken as it is. Text that is no number ends on page 1.
    const struct
    {
        const char *typed;
        const char *page;
    } entries[] = {{"0", "1"}, {"abc", "1"}, {"7", "3"}, {"2", "2"}};
    for (const auto &entry : entries) {
        number->setText(QLatin1String(entry.typed));
        // Called directly because setText() does not emit the signals that finish an edit.
        w->btPane()->pageNumberEntered();
        QCOMPARE(number->text(), QLatin1String(entry.page));
    }
    // The next cases address files by row and rely on row numbers being file indexes, which holds
    // on the first page only.
    w->btPane()->firstPage();
}

// Follows one file, then all of them, from included to ignored and back. Each step is checked in
// the stored list, the stored size, the row and the library's priority, where 0 means not
// downloaded and 4 is the default.
void TestBtPane::ignoreAndInclude()
{
    const int k = 3;
    const EkBtTorrentView view(*m_task->btHandle);
    setFileChecked(k, false);
    QCOMPARE(storedIgnored(), QStringList{QString::number(k)});
    // The expected size is the sum of the other files' exact byte counts, not a count of pieces.
    qint64 others = 0;
    for (int f = 0; f < m_sizes.size(); ++f)
        if (f != k)
            others += m_sizes.at(f);
    QCOMPARE(storedSize(), others);
    QCOMPARE(qint64(m_task->record.size), others);
    QCOMPARE(files()->item(k, 0)->text(), QStringLiteral("Ignored"));
    // An ignored row loses its progress bar, its priority text and the widget in column 5; the bar
    // and the text are checked to return once the file is included again.
    QVERIFY(!files()->cellWidget(k, 3) && !files()->item(k, 4) && !files()->cellWidget(k, 5));
    QVERIFY(TestUtil::waitFor([&] { return view.filePriority(k) == 0; }, 10000));
    // The supervisor's poll keeps that size: the library's own count goes by whole pieces, and
    // the ignored file shares its pieces with its neighbours.
    EkBtSupervisor poll(m_window->downloadManager());
    (void)poll.poll(*m_task);
    QCOMPARE(qint64(m_task->record.size), others);

    // Unchanged clicks do nothing.
    emit files()->itemClicked(files()->item(k, 0));
    // The index is still listed once: a click that leaves the check state as it was must not add
    // it a second time.
    QCOMPARE(storedIgnored(), QStringList{QString::number(k)});

    setFileChecked(k, true);
    QVERIFY(storedIgnored().isEmpty());
    QCOMPARE(storedSize(), m_torrent.size);
    QVERIFY(TestUtil::waitFor([&] { return view.filePriority(k) == 4; }, 10000));
    QCOMPARE(files()->item(k, 4)->text(), QStringLiteral("Normal"));
    QVERIFY(files()->cellWidget(k, 3));

    // Select All off ignores everything; on again takes every file back at "Normal".
    auto *all = formPart<QCheckBox>(m_window.get(), "taskinfo_bt_files_selectall_checkBox");
    QVERIFY(all->isChecked());
    all->setChecked(false);
    // All 45 files are ignored although the table shows only 20 of them, so the box acts on the
    // whole torrent and not on the page.
    QCOMPARE(storedIgnored().size(), 45);
    QCOMPARE(storedIgnored().first(), QStringLiteral("0"));
    QCOMPARE(storedSize(), qint64(0));
    all->setChecked(true);
    QVERIFY(storedIgnored().isEmpty());
    QCOMPARE(storedSize(), m_torrent.size);
    // File 44 is the last one and sits on page 3, which shows that taking back also reaches files
    // that are not in the table.
    QVERIFY(TestUtil::waitFor([&] { return view.filePriority(44) == 4; }, 10000));
}

// The two actions move a file between the library's priorities 4 and 6 and stop at the ends. The
// buttons mirror this: with nothing selected raising is off, at 4 lowering is off, and at 6
// raising is off.
void TestBtPane::priorityStaysWithinItsEnds()
{
    MainWindow *w = m_window.get();
    const EkBtTorrentView view(*m_task->btHandle);
    const int row = 5;
    files()->clearSelection();
    // Called by hand so that the actions are up to date with the selection at this moment.
    w->btPane()->updateFileActions();
    QVERIFY(!formPart<QAction>(w, "actionIncrease_BT_File_Download_Priority")->isEnabled());
    files()->selectRow(row);
    w->btPane()->updateFileActions();
    QVERIFY(formPart<QAction>(w, "actionIncrease_BT_File_Download_Priority")->isEnabled());
    QVERIFY(!formPart<QAction>(w, "actionDecrease_BT_File_Download_Priority")->isEnabled());
    QVERIFY(formPart<QAction>(w, "actionOpen_BT_Task_File")->isEnabled());

    // Starting from 4 the steps give 5, 6, 6, 5, 4, 4. The repeated values are the attempts to go
    // past an end, which must change neither the number nor the text.
    const struct
    {
        bool raise;
        int priority;
        const char *text;
    } steps[] = {{true, 5, "Higher"}, {true, 6, "Highest"}, {true, 6, "Highest"},
                 {false, 5, "Higher"}, {false, 4, "Normal"}, {false, 4, "Normal"}};
    for (const auto &step : steps) {
        if (step.raise)
            w->btPane()->raiseFilePriority();
        else
            w->btPane()->lowerFilePriority();
        QVERIFY(TestUtil::waitFor([&] { return view.filePriority(row) == step.priority; }, 10000));
        QCOMPARE(files()->item(row, 4)->text(), QLatin1String(step.text));
    }
    w->btPane()->raiseFilePriority();
    w->btPane()->raiseFilePriority();
    QVERIFY(TestUtil::waitFor([&] { return view.filePriority(row) == 6; }, 10000));
    // A page fill names the same step in its own words.
    w->btPane()->firstPage();
    // The same priority 6 reads "Highest" right after a raise and "High" after the page is filled
    // again. Both texts are expected, so a change to one place does not carry over to the other.
    QCOMPARE(files()->item(row, 4)->text(), QStringLiteral("High"));
    w->btPane()->updateFileActions();
    QVERIFY(!formPart<QAction>(w, "actionIncrease_BT_File_Download_Priority")->isEnabled());
}

// The library's pad files keep the files on piece boundaries; the user never sees them, yet the
// choices made on the rows reach the files by the torrent's own indexes.
void TestBtPane::padFilesStayOutOfSight()
{
    MainWindow *w = m_window.get();
    const QString content = TestSandbox::instance()->makeDir(QStringLiteral("padded-seed"));
    const QList<BtTest::GeneratedFile> made = {{QStringLiteral("p0.bin"), 300, 5000},
                                               {QStringLiteral("p1.bin"), 301, 6000},
                                               {QStringLiteral("p2.bin"), 302, 7000}};
    // The last argument asks for pad files. A 5000-byte file leaves 11384 bytes of its 16384-byte
    // piece, which a pad takes up so that the next file starts on a new piece.
    const BtTest::MadeTorrent padded = BtTest::makeMultiFileTorrent(content, QStringLiteral("padded"), made, 16384, true);
    QVERIFY(!padded.bytes.isEmpty());
    const QString taskId = QStringLiteral("1800000200");
    const EkTaskThreadPtr task = startTask(taskId, QStringLiteral("padded-task"), padded);
    QVERIFY(task);
    // The torrent's indexes of the made files, told apart from the pads by the library's names.
    QList<int> indexes;
    const EkBtTorrentFacts facts = EkBtTorrentView(*task->btHandle).facts();
    for (int f = 0; f < facts.files.size(); ++f)
        if (!facts.files.at(f).path.contains(QLatin1String(".pad/")))
            indexes << f;
    QCOMPARE(indexes.size(), 3);
    // Makes sure the pads really shift the numbering; an order of p0, pad, p1, pad, p2, for
    // instance, gives 0, 2, 4. Without a shift the checks below could not tell a row number from a
    // torrent index.
    QVERIFY(indexes != (QList<int>{0, 1, 2}));

    QTableWidget *tasks = formPart<QTableWidget>(w, "maindownloads_tableWidget");
    // Taken before the second row is added. The guard below removes that row before it selects
    // this one, so the number fits again wherever the new row was inserted.
    const int originalRow = w->taskTable()->findRow(m_task->record.savePath);
    EkTaskRowDoc row;
    row.name = padded.name;
    row.savePath = task->record.savePath;
    row.typeText = QStringLiteral("BT");
    row.taskId = taskId;
    row.state = EkTaskState::Downloading;
    const int paddedRow = w->addTaskRow(row);
    // The other cases go on with the first task shown, however this one ends.
    const auto showFirstTask = qScopeGuard([&] {
        showTab(EkBtTaskPane::GeneralTab);
        tasks->removeRow(paddedRow);
        tasks->selectRow(originalRow);
        refresh();
    });
    tasks->selectRow(paddedRow);
    showTab(EkBtTaskPane::GeneralTab);
    refresh();

    QCOMPARE(label("taskinfo_bt_pagenav_totalfilepageno_label"), QStringLiteral("Total 3 Files - 1 Pages"));
    QCOMPARE(files()->rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(files()->item(r, 1)->text(), made.at(r).path);
        QCOMPARE(files()->verticalHeaderItem(r)->text(), QString::number(r + 1));
    }

    const EkBtTorrentView view(*task->btHandle);
    setFileChecked(1, false);
    // Row 1 is stored under the torrent's index of p1.bin, not as "1".
    QCOMPARE(storedIgnored(taskId), QStringList{QString::number(indexes.at(1))});
    // What stays is p0.bin and p2.bin, 5000 + 7000 = 12000 bytes; the pads do not count towards
    // the size.
    QCOMPARE(storedSize(taskId), qint64(5000 + 7000));
    QVERIFY(TestUtil::waitFor([&] { return view.filePriority(indexes.at(1)) == 0; }, 10000));
    setFileChecked(1, true);
    QVERIFY(storedIgnored(taskId).isEmpty());
    QCOMPARE(storedSize(taskId), padded.size);

    auto *all = formPart<QCheckBox>(w, "taskinfo_bt_files_selectall_checkBox");
    QVERIFY(all->isChecked());
    all->setChecked(false);
    // Select All must list the three made files and leave the pads out, although the torrent holds
    // them as files too.
    QStringList every;
    for (int f : std::as_const(indexes))
        every << QString::number(f);
    QCOMPARE(storedIgnored(taskId), every);
    QCOMPARE(storedSize(taskId), qint64(0));
    all->setChecked(true);
    QCOMPARE(storedSize(taskId), padded.size);

    // A row opens the file it shows.
    QString opened;
    // The hook is kept and put back because the window and its pane serve the later cases as well.
    const auto openHook = w->btPane()->hooks.openTaskFile;
    w->btPane()->hooks.openTaskFile = [&](const QString &path) { opened = path; };
    w->btPane()->fileDoubleClicked(files()->item(2, 1));
    w->btPane()->hooks.openTaskFile = openHook;
    QVERIFY2(opened.endsWith(QStringLiteral("/padded/p2.bin")), qPrintable(opened));

    showTab(EkBtTaskPane::StatisticsTab);
    refresh();
    // The total shown is also that of the made files, without the pads.
    QCOMPARE(label("taskinfo_bt_totalsize_label"), EkUtilities::formatSize(float(padded.size), 'f', 2));
}

// Limits are kept in bytes per second and shown in KB/s, so 102400 stands at 100 on the slider. A
// limit of -1 shows as the slider's top end, and a share ratio of 0.5 as 50 in the spin box.
void TestBtPane::limitsAndShareRatio()
{
    MainWindow *w = m_window.get();
    auto *down = formPart<QSlider>(w, "taskinfo_bt_downloadlimit_horizontalSlider");
    auto *up = formPart<QSlider>(w, "taskinfo_bt_uploadlimit_horizontalSlider");
    auto *ratio = formPart<QSpinBox>(w, "taskinfo_bt_shareratio_spinBox");
    const EkBtTorrentView view(*m_task->btHandle);

    m_task->record.downloadLimit = 102400;
    m_task->record.uploadLimit = -1;
    m_task->record.torrentShareRatio = 0.5f;
    // Makes the next refresh take the values from the record again. Without it the pane would
    // treat the task as already shown and leave the controls alone, as the end of this case
    // checks.
    w->btPane()->forgetShown();
    refresh();
    QCOMPARE(down->value(), 100);
    QCOMPARE(label("taskinfo_bt_downloadlimitvalue_label"), QStringLiteral("100 KB/s"));
    QCOMPARE(up->value(), up->maximum());
    QCOMPARE(label("taskinfo_bt_uploadlimitvalue_label"), QStringLiteral("Unlimited"));
    QCOMPARE(ratio->value(), 50);
    QVERIFY(TestUtil::waitFor([&] { return view.downloadLimit() == 102400; }, 10000));

    down->setValue(250);
    // 250 KB/s is stored as 256000 bytes per second. The record changes at once, the library a
    // little later, hence the wait that follows.
    QCOMPARE(m_task->record.downloadLimit.load(), 250 * 1024);
    QVERIFY(TestUtil::waitFor([&] { return view.downloadLimit() == 250 * 1024; }, 10000));
    // The top end removes the limit; it never means 1005 KB/s.
    down->setValue(down->maximum());
    QCOMPARE(m_task->record.downloadLimit.load(), -1);
    QCOMPARE(label("taskinfo_bt_downloadlimitvalue_label"), QStringLiteral("Unlimited"));
    // The library may report an absent limit as 0 or as a negative number; either is accepted.
    QVERIFY(TestUtil::waitFor([&] { return view.downloadLimit() <= 0; }, 10000));
    up->setValue(30);
    QVERIFY(TestUtil::waitFor([&] { return view.uploadLimit() == 30 * 1024; }, 10000));
    up->setValue(up->maximum());

    ratio->setValue(150);
    // setValue() does not emit editingFinished, so the end of the edit is signalled by hand before
    // the record is checked: 150 becomes 1.5.
    emit ratio->editingFinished();
    QCOMPARE(m_task->record.torrentShareRatio.load(), 1.5f);
    ratio->setValue(0);
    // A ratio of 0 means no limit. It is shown as the infinity sign and stored as 0.0, not as some
    // large number.
    QCOMPARE(ratio->text(), QStringLiteral("∞"));
    emit ratio->editingFinished();
    QCOMPARE(m_task->record.torrentShareRatio.load(), 0.0f);

    // An update leaves the user's values alone.
    m_task->record.downloadLimit = 4096;
    refresh();
    // 4096 in the record would be 4 KB/s, yet the slider stays at the top where it was last put,
    // because this refresh is an update of a task already shown.
    QCOMPARE(down->value(), down->maximum());
}

void TestBtPane::statistics()
{
    MainWindow *w = m_window.get();
    // Cleared first, so that the request seen below can only come from switching to a tab that is
    // not filled yet.
    m_standIn.taskInfoRequested = false;
    showTab(EkBtTaskPane::StatisticsTab);
    QVERIFY(m_standIn.taskInfoRequested);
    refresh();
    // The sample asked for arrives with the session's alerts.
    EkBtSupervisor alerts(w->downloadManager());
    QVERIFY(TestUtil::waitFor([&] {
        // The session's figures come as an alert, and with the supervisor gone nobody else fetches
        // alerts, so the test drains them until the sample is there. The refresh after the wait
        // brings it into the labels.
        alerts.drainAlerts();
        return w->downloadManager()->sessionStats().valid;
    }, 10000));
    refresh();
    QCOMPARE(label("taskinfo_bt_globallisteningport_label"), QString::number(w->downloadManager()->btListenPort()));
    QCOMPARE(label("taskinfo_bt_globalreadcachehits_label"), QStringLiteral("-"));
    QVERIFY(label("taskinfo_bt_globalactivedhtnodes_label").endsWith(QStringLiteral("/-")));
    QCOMPARE(label("taskinfo_bt_privatetorrent_label"), QStringLiteral("False"));
    QCOMPARE(label("taskinfo_bt_totalsize_label"), EkUtilities::formatSize(float(m_torrent.size), 'f', 2));
    QVERIFY(!label("taskinfo_bt_state_label").isEmpty());
    // Plain text keeps a tracker address from being read as markup.
    QCOMPARE(formPart<QLabel>(w, "taskinfo_bt_currenttracker_label")->textFormat(), Qt::PlainText);

    // The state label follows the task's record: setting the record alone to Paused is enough,
    // without pausing the torrent in the library. The value is put back for the cases that follow.
    m_task->record.runState = EkTaskState::Paused;
    refresh();
    QCOMPARE(label("taskinfo_bt_state_label"), QStringLiteral("Paused"));
    m_task->record.runState = EkTaskState::Downloading;

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, written without leading zeros.
    QCOMPARE(EkBtTaskPane::announceText(3725), QStringLiteral("1:2:5"));
    // 3 of 8 is 37.5 percent; the fraction is cut off before the two decimals are added. With a
    // total of 0 the text is a bare "0%", and no division takes place.
    QCOMPARE(EkBtTaskPane::hitRateText(3, 8), QStringLiteral("37.00%"));
    QCOMPARE(EkBtTaskPane::hitRateText(0, 0), QStringLiteral("0%"));

    // Every tab filled: switching asks for nothing more.
    showTab(EkBtTaskPane::GeneralTab);
    m_standIn.taskInfoRequested = false;
    showTab(EkBtTaskPane::StatisticsTab);
    QVERIFY(!m_standIn.taskInfoRequested);
    showTab(EkBtTaskPane::GeneralTab);
}

// Connects to the seeder and follows its row through selection, location lookup, a cancelled
// block, a confirmed block and the unblocking. The session's IP filter is read directly to see
// whether each step took effect.
void TestBtPane::peers()
{
    MainWindow *w = m_window.get();
    auto *table = formPart<QTableWidget>(w, "taskinfo_bt_peers_tableWidget");
    const lt::torrent_handle handle = m_task->btHandle->get();
    // Peer discovery is switched off in the settings, so the seeder has to be named to the library
    // directly.
    handle.connect_peer(lt::tcp::endpoint(lt::make_address_v4("127.0.0.1"), m_seeder->port()));
    const QString key = QStringLiteral("127.0.0.1:%1").arg(m_seeder->port());

    // Before the geo database is loaded the tab stays as it is.
    showTab(EkBtTaskPane::PeersTab);
    refresh();
    QCOMPARE(table->rowCount(), 0);
    // The tab must not count as filled yet, or a later refresh would have no reason to fill it
    // once the database is loaded.
    QVERIFY(!w->isPaneTabFilled(MainWindow::Pane::BitTorrent, EkBtTaskPane::PeersTab));
    w->downloadManager()->loadGeoLocation();
    // The connection needs a moment to come up, so the pane is refreshed on every try until the
    // seeder's row appears.
    QVERIFY(TestUtil::waitFor([&] {
        refresh();
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == key)
                return true;
        return false;
    }, 30000));
    QVERIFY(w->isPaneTabFilled(MainWindow::Pane::BitTorrent, EkBtTaskPane::PeersTab));
    QCOMPARE(table->item(0, 0)->text(), key);

    table->clearSelection();
    w->btPane()->updatePeerActions();
    QVERIFY(!formPart<QAction>(w, "actionBlock_Selected_Peer")->isEnabled());
    table->selectRow(0);
    w->btPane()->updatePeerActions();
    QVERIFY(formPart<QAction>(w, "actionBlock_Selected_Peer")->isEnabled());
    QVERIFY(formPart<QAction>(w, "actionUnblock_All_IP")->isEnabled()); // the configured ban

    QString program;
    QStringList arguments;
    // Takes the place of starting a program: the call is written down and nothing runs.
    w->btPane()->hooks.startProgram = [&](const QString &p, const QStringList &a) {
        program = p;
        arguments = a;
    };
    w->btPane()->lookUpPeerLocation();
    QVERIFY(program.endsWith(QStringLiteral("/kelpa")));
    // The lookup gets the peer's address without its port, followed by "&no".
    QCOMPARE(arguments, (QStringList{QStringLiteral("/geo-ip"), QStringLiteral("127.0.0.1&no")}));

    lt::session &session = *w->downloadManager()->btSession()->session();
    // access() returns a set of flags for the address, so the blocked bit is masked out and not
    // compared with the whole value.
    const auto blocked = [&](const char *address) {
        return (session.get_ip_filter().access(lt::make_address(address)) & lt::ip_filter::blocked) != 0;
    };
    QVERIFY(blocked("10.9.0.5"));
    // Cancel leaves the table and the filter as they were.
    w->btPane()->hooks.confirm = [](const QString &) { return false; };
    w->btPane()->blockSelectedPeer();
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(!blocked("127.0.0.1"));
    w->btPane()->hooks.confirm = [](const QString &) { return true; };
    w->btPane()->blockSelectedPeer();
    // Confirming does two things: the row leaves the table at once, and the address enters the
    // session's filter.
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(blocked("127.0.0.1"));

    w->btPane()->unblockAll();
    QVERIFY(!blocked("127.0.0.1"));
    QVERIFY(blocked("10.9.0.5"));
    // The filter stays active since the configured range remains in it after the peer's address is
    // gone.
    QVERIFY(w->downloadManager()->ipFilterActive);
    showTab(EkBtTaskPane::GeneralTab);
}

// The pane's words, keyed by where they show; figures that move while the test runs (rates, times,
// sizes) carry no word of three letters and are left out.
QHash<QString, QString> TestBtPane::paneTexts() const
{
    // Three letters in a row mark a text as words: "Unlimited" is kept, while "100 KB/s" is
    // dropped because KB has only two.
    static const QRegularExpression word(QStringLiteral("\\p{L}{3}"));
    QHash<QString, QString> texts;
    // Object names serve as keys, and cells add row and column, with tool tips under a key of
    // their own. A second text under the same key replaces the first.
    const auto put = [&](const QString &key, const QString &text) {
        if (text.contains(word))
            texts.insert(key, text);
    };
    QWidget *page = formPart<QWidget>(m_window.get(), "taskinfo_bt_stackedPage");
    for (QLabel *label : page->findChildren<QLabel *>())
        put(label->objectName(), label->text());
    for (QAbstractButton *button : page->findChildren<QAbstractButton *>())
        put(button->objectName(), button->text());
    for (QTableWidget *table : page->findChildren<QTableWidget *>()) {
        for (int r = 0; r < table->rowCount(); ++r) {
            for (int c = 0; c < table->columnCount(); ++c) {
                if (const QTableWidgetItem *cell = table->item(r, c)) {
                    put(QStringLiteral("%1 %2,%3").arg(table->objectName()).arg(r).arg(c), cell->text());
                    put(QStringLiteral("%1 tip %2,%3").arg(table->objectName()).arg(r).arg(c), cell->toolTip());
                }
            }
        }
    }
    return texts;
}

void TestBtPane::languageSwitch_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("general") << int(EkBtTaskPane::GeneralTab);
    QTest::newRow("statistics") << int(EkBtTaskPane::StatisticsTab);
    QTest::newRow("peers") << int(EkBtTaskPane::PeersTab);
}

// With the pane shown on each tab, a switch leaves no word of the old language in it, and the
// fields the pane fills keep the task's values rather than the form's placeholders.
void TestBtPane::languageSwitch()
{
    QFETCH(int, tab);
    MainWindow *w = m_window.get();
    w->setApplicationDir(TestUtil::binDir()); // the compiled translations lie beside the program
    auto *table = formPart<QTableWidget>(w, "taskinfo_bt_peers_tableWidget");
    const lt::torrent_handle handle = m_task->btHandle->get();
    handle.connect_peer(lt::tcp::endpoint(lt::make_address_v4("127.0.0.1"), m_seeder->port()));
    // Loaded by peers(), which has to run before this row; without the database the peer table
    // would stay empty and the wait below would run out.
    if (tab == EkBtTaskPane::PeersTab)
        QVERIFY(w->downloadManager()->geoDatabaseLoaded);
    // A limit, so that the form's "Unlimited" would be wrong.
    auto *down = formPart<QSlider>(w, "taskinfo_bt_downloadlimit_horizontalSlider");
    down->setValue(100);
    showTab(tab);
    // The texts are compared with the swarm held still: every file is in (a file that completes
    // between two switches would change its status), and the peer's status has settled on the
    // seeder's lasting state.
    const QString seeding = EkBtPeerTable::statusText(EkBtPeerView::Seed, nullptr);
    // At 100 KB/s the roughly 1.2 million bytes of the torrent take about 12 seconds even if
    // nothing was there before, well inside the 60 allowed.
    QVERIFY(TestUtil::waitFor([&] {
        refresh();
        if (!handle.status().is_finished)
            return false;
        if (tab != EkBtTaskPane::PeersTab)
            return true;
        const QTableWidgetItem *status = table->rowCount() > 0 ? table->item(0, 1) : nullptr;
        return status && status->text().startsWith(seeding);
    }, 60000));

    // Triggers the menu action and lets queued events run, so that the pane has been retranslated
    // before its texts are read.
    const auto switchTo = [&](const char *action) {
        formPart<QAction>(w, action)->trigger();
        QCoreApplication::processEvents();
        return paneTexts();
    };
    const QHash<QString, QString> english = switchTo("actionEnglish");
    const QHash<QString, QString> french = switchTo("actionFrench");
    const QHash<QString, QString> german = switchTo("actionGerman");
    // Read separately because paneTexts() leaves out "100 KB/s", which has no word of three
    // letters.
    const QString germanLimit = label("taskinfo_bt_downloadlimitvalue_label");
    // French is read a second time, now coming from German, so that German words left behind can
    // be found by comparing the two French readings.
    const QHash<QString, QString> frenchAgain = switchTo("actionFrench");
    const QHash<QString, QString> englishAgain = switchTo("actionEnglish");
    // Put back before the first check that can end the case early, so the next row starts from the
    // same tab and without a limit.
    down->setValue(down->maximum());
    showTab(EkBtTaskPane::GeneralTab);

    QCOMPARE(germanLimit, QStringLiteral("100 KB/s"));
    QStringList stayed;
    // A text counts as left behind when it was new in German, differing from both English and the
    // first French reading, and is still there after the switch back to French. Words that German
    // shares with either language are not reported.
    for (auto it = german.cbegin(); it != german.cend(); ++it) {
        if (it.value() != english.value(it.key()) && it.value() != french.value(it.key())
            && it.value() == frenchAgain.value(it.key()))
            stayed << it.key() + QStringLiteral(": ") + it.value();
    }
    stayed.sort();
    QVERIFY2(stayed.isEmpty(), qPrintable(stayed.join(u'\n')));
    // Back in English, every text is the one it was.
    QStringList changed;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (englishAgain.value(it.key()) != it.value())
            changed << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") + englishAgain.value(it.key());
    }
    changed.sort();
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
    // The German texts did reach the pane.
    QVERIFY(german.value(QStringLiteral("taskinfo_bt_files_tableWidget 0,0")) != english.value(QStringLiteral("taskinfo_bt_files_tableWidget 0,0")));
}

// Takes the shown task away, uses the pane's controls before any refresh, and then starts a task
// under the same key to see that the pane does not confuse it with the old one.
void TestBtPane::removedTaskWhileShown()
{
    MainWindow *w = m_window.get();
    refresh();
    QCOMPARE(currentPage(), formPart<QWidget>(w, "taskinfo_bt_stackedPage"));
    QVERIFY(w->btPane()->shownTask());

    // The task is retired as the supervisor does it: out of the registry, stopped, released.
    const QString key = m_task->record.savePath;
    EkTaskThreadPtr removed = w->downloadManager()->removeTaskThread(key);
    QVERIFY(removed);
    // The shared reference is dropped along with the registry's entry, leaving `removed` as the
    // last one held here. It is released only after stopRun(), so the task ends its run before it
    // can be destroyed.
    m_task.reset();
    removed->stopRun();
    removed.reset();
    QVERIFY(!w->btPane()->shownTask());
    QVERIFY(!w->shownTaskRecord());

    // Every control of the pane now does nothing.
    formPart<QSlider>(w, "taskinfo_bt_downloadlimit_horizontalSlider")->setValue(40);
    // No refresh has run since the removal, so the table still has its rows and this item exists.
    // The click finds no task behind it, and nothing may be written to the settings.
    setFileChecked(1, false);
    w->btPane()->nextPage();
    w->btPane()->raiseFilePriority();
    emit formPart<QSpinBox>(w, "taskinfo_bt_shareratio_spinBox")->editingFinished();
    formPart<QCheckBox>(w, "taskinfo_bt_files_selectall_checkBox")->setChecked(false);
    QVERIFY(storedIgnored().isEmpty());
    refresh();
    // Only this refresh notices the missing task and turns to another page.
    QVERIFY(currentPage() != formPart<QWidget>(w, "taskinfo_bt_stackedPage"));

    // A new task under the same key is a rebuild with its own record.
    m_task = startTask(m_taskId, QStringLiteral("bt-task"), m_torrent);
    QVERIFY(m_task);
    m_task->record.downloadLimit = 51200;
    showTab(EkBtTaskPane::GeneralTab);
    refresh();
    QCOMPARE(currentPage(), formPart<QWidget>(w, "taskinfo_bt_stackedPage"));
    // 51200 bytes per second are 50 KB/s. An old slider value here would mean that the pane took
    // the new task for the old one because their keys are equal.
    QCOMPARE(formPart<QSlider>(w, "taskinfo_bt_downloadlimit_horizontalSlider")->value(), 50);
    // Compares addresses: the window must point at the new task's own record.
    QCOMPARE(w->shownTaskRecord(), &m_task->record);
}

namespace {

// Stands in for the desktop: every file or folder handed to it is written down.
class DesktopCatcher : public QObject
{
    Q_OBJECT
public:
    // In the order of the calls, so a test can check both what was opened and that nothing else
    // was.
    QList<QUrl> urls;
public slots:
    // Has to be a slot, since QDesktopServices calls it by the name "open" given to
    // setUrlHandler().
    void open(const QUrl &url) { urls.append(url); }
};

// Runs the action and answers the message window it brings up, from inside its wait, with OK or
// Cancel. Gives the message's text, empty when none came up.
QString answeringMessage(const std::function<void()> &action, bool ok)
{
    QString text;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *message = qobject_cast<EkInfoDialog *>(widget);
            // An empty `text` means not answered yet: once a message has been read, later ticks
            // leave every window alone, so one call answers a single message.
            if (message && message->isVisible() && text.isEmpty()) {
                text = message->textPanel()->toPlainText();
                QTest::mouseClick(formPart<QPushButton>(message, ok ? "ok_pushButton" : "cancel_pushButton"), Qt::LeftButton);
                return;
            }
        }
    });
    watcher.start();
    action();
    watcher.stop();
    return text;
}

} // namespace

// Opens two finished files from the pane, a launcher and a text. The launcher must bring up a
// question that names it by its full path, both on a double click and through the action, and only
// OK may pass it on. The text must open with no question at all.
void TestBtPane::runnableFilesAskFirst()
{
    MainWindow *w = m_window.get();
    // A torrent whose content is already in place: a launcher beside a text.
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("launcher-task"));
    // The files are generated in the very folder the task saves to, so the content is complete
    // without any peer. That is also why startTorrent() is called below with this folder, and not
    // startTask().
    const BtTest::MadeTorrent torrent = BtTest::makeMultiFileTorrent(
        folder, QStringLiteral("tools"), {{QStringLiteral("notes.txt"), 7, 3000}, {QStringLiteral("readme.desktop"), 8, 2000}},
        16384);
    QVERIFY(!torrent.bytes.isEmpty());
    const QString launcher = folder + QStringLiteral("/tools/readme.desktop");
    const QString notes = folder + QStringLiteral("/tools/notes.txt");
    // The rest of the case depends on the program seeing this file as runnable, so that is checked
    // first.
    QVERIFY(QFileInfo(launcher).isFile() && EkUtilities::isRunnableFile(launcher));
    EkTaskThreadPtr task = startTorrent(QStringLiteral("1800000200"), torrent, folder);
    QVERIFY(task);
    EkTaskRowDoc row;
    row.name = torrent.name;
    row.savePath = task->record.savePath;
    row.typeText = QStringLiteral("BT");
    row.taskId = QStringLiteral("1800000200");
    row.state = EkTaskState::Downloading;
    formPart<QTableWidget>(w, "maindownloads_tableWidget")->selectRow(w->addTaskRow(row));
    showTab(EkBtTaskPane::GeneralTab);
    refresh();
    QCOMPARE(w->btPane()->shownTask(), task);
    QCOMPARE(files()->rowCount(), 2);
    int launcherRow = -1;
    int notesRow = -1;
    // The torrent may list the files in either order, so the rows are found by name. The
    // conditional picks which of the two variables receives the row number.
    for (int r = 0; r < files()->rowCount(); ++r)
        (files()->item(r, 1)->text() == QLatin1String("readme.desktop") ? launcherRow : notesRow) = r;
    QVERIFY(launcherRow >= 0 && notesRow >= 0);

    DesktopCatcher desktop;
    // File addresses given to the desktop services now go to the catcher and no real application
    // starts. The guard is declared after the catcher and therefore runs before it is destroyed,
    // also when a check ends the case early.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); });
    // A double click on the launcher asks first; Cancel opens nothing.
    QString asked = answeringMessage([&] { emit files()->itemDoubleClicked(files()->item(launcherRow, 1)); }, false);
    QVERIFY2(asked.contains(QDir::toNativeSeparators(launcher)), qPrintable(asked));
    QVERIFY(desktop.urls.isEmpty());
    // "Open File" on it asks too; OK hands it to the desktop.
    files()->selectRow(launcherRow);
    w->btPane()->updateFileActions();
    QAction *open = formPart<QAction>(w, "actionOpen_BT_Task_File");
    QVERIFY(open->isEnabled());
    asked = answeringMessage([&] { open->trigger(); }, true);
    QVERIFY2(asked.contains(QDir::toNativeSeparators(launcher)), qPrintable(asked));
    // Exactly one entry: the cancelled double click added nothing and OK added the launcher once.
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(launcher)});
    // A text opens without a question.
    asked = answeringMessage([&] { emit files()->itemDoubleClicked(files()->item(notesRow, 1)); }, false);
    QVERIFY2(asked.isEmpty(), qPrintable(asked));
    // The list goes on from the launcher opened before, so the text is the second entry.
    QCOMPARE(desktop.urls, (QList<QUrl>{QUrl::fromLocalFile(launcher), QUrl::fromLocalFile(notes)}));

    // Retired in the same order as in removedTaskWhileShown(): out of the registry, the own
    // reference dropped, then stopped.
    EkTaskThreadPtr removed = w->downloadManager()->removeTaskThread(task->record.savePath);
    task.reset();
    if (removed)
        removed->stopRun();
}

DORVU_TEST_WIDGETS_MAIN(TestBtPane)
#include "tst_btpane.moc"
