#include "tests/support/dorvutest.h"

#include "core/base/ekinitdoc.h"
#include "core/engine/bt/ekbttorrentview.h"
#include "tasks/ekbttaskpane.h"
#include "tests/support/infodialoganswerer.h"
#include "widgets/ekinfodialog.h"
#include "widgets/eksliceprogressbar.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

const QString kTaskId = QStringLiteral("1800000300");

// A running BitTorrent task made of values the test writes; whatever the pane changes lands in
// them, and the torrent's side counts the calls that reached it.
class FakeTask : public EkBtPaneSource
{
public:
    bool isCurrent() const override { return current; }
    QString savePath() const override { return QStringLiteral("/downloads/album"); }
    QString taskId() const override { return kTaskId; }
    int runState() const override { return 1; }
    qint64 size() const override { return recordSize; }
    qint64 completedSize() const override { return recordCompleted; }

    int downloadLimit() const override { return downLimit; }
    void setDownloadLimit(int bytesPerSecond) override { downLimit = bytesPerSecond; }
    int uploadLimit() const override { return upLimit; }
    void setUploadLimit(int bytesPerSecond) override { upLimit = bytesPerSecond; }
    float shareRatio() const override { return ratio; }
    void setShareRatio(float value) override { ratio = value; }
    bool superSeeding() const override { return superSeedingOn; }
    void setSuperSeeding(bool on) override
    {
        superSeedingOn = on;
        ++superSeedingSets;
    }
    QList<int> ignoredFiles() const override { return ignored; }
    void setFileSelection(const QList<int> &files, qint64 size, qint64 completed) override
    {
        ignored = files;
        recordSize = size;
        recordCompleted = completed;
    }

    int mediaHeadPiece(int file) const override { return mediaHeads.value(file, -1); }
    int previewPieceCount() const override { return headPieces; }
    bool previewReadyFile(int file) const override { return marked.contains(file); }
    void markPreviewReady(int file) override { marked.insert(file); }

    EkBtTorrentFacts facts() const override { return torrent; }
    EkBtStatusView status() const override { return now; }
    std::vector<int> pieceAvailability() const override { return {}; }
    QVector<qint64> fileProgress() const override { return progress; }
    QList<EkBtPeerView> peers() const override { return {}; }
    int filePriority(int file) const override { return priorities.value(file, EkBtTorrentView::kNormalPriority); }
    void setFilePriority(int file, int priority) override { priorities.insert(file, priority); }
    void setAllFilePriorities(int priority) override
    {
        for (int f = 0; f < torrent.files.size(); ++f)
            priorities.insert(f, priority);
    }
    void prioritiseHead(int firstPiece, int count) override { heads.append({firstPiece, count}); }

    // One file of `size` bytes per entry, `done` of them there; pad files are left out of the list.
    void setFiles(const QList<qint64> &sizes, const QList<qint64> &done, const QList<int> &pads = {})
    {
        torrent = EkBtTorrentFacts();
        torrent.valid = true;
        torrent.infoHash = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567");
        progress.clear();
        for (int f = 0; f < sizes.size(); ++f) {
            EkBtFileEntry entry;
            entry.pad = pads.contains(f);
            entry.name = entry.pad ? QString::number(f) : QStringLiteral("f%1.mp4").arg(f);
            entry.path = (entry.pad ? QStringLiteral("album/.pad/") : QStringLiteral("album/")) + entry.name;
            entry.size = sizes.at(f);
            torrent.files.append(entry);
            if (!entry.pad) {
                torrent.shownFiles.append(f);
                torrent.totalSize += entry.size;
            }
            progress.append(done.value(f));
        }
        recordSize = torrent.totalSize;
    }
    // `count` pieces, those listed present.
    void setPieces(int count, const QList<int> &present)
    {
        now.valid = true;
        now.pieces.count = count;
        now.pieces.bits = QByteArray((count + 7) / 8, '\0');
        for (int piece : present)
            now.pieces.bits[piece / 8] = char(now.pieces.bits.at(piece / 8) | (0x80 >> (piece % 8)));
    }

    bool current = true;
    qint64 recordSize = 0;
    qint64 recordCompleted = 0;
    int downLimit = -1;
    int upLimit = -1;
    float ratio = 0.0f;
    bool superSeedingOn = false;
    int superSeedingSets = 0;
    QList<int> ignored;
    QHash<int, int> mediaHeads;
    int headPieces = 2;
    QSet<int> marked;
    EkBtTorrentFacts torrent;
    EkBtStatusView now;
    QVector<qint64> progress;
    QHash<int, int> priorities;
    QList<QPair<int, int>> heads;
};

// The pane's part of the window's form: the widgets and actions it finds by name, with the form's
// ranges, and the window's forwarding of the check boxes.
struct PaneForm
{
    PaneForm()
    {
        auto *tabs = add<QTabWidget>("taskinfo_bt_tabWidget");
        for (const char *name : {"taskinfo_bt_general_tab", "taskinfo_bt_peers_tab", "taskinfo_bt_comment_tab",
                                 "taskinfo_bt_statistics_tab"})
            tabs->addTab(add<QWidget>(name), QLatin1String(name));
        for (const char *name : {"taskinfo_bt_copies_name_label", "taskinfo_bt_copies_label",
                                 "taskinfo_bt_downloadlimitvalue_label", "taskinfo_bt_uploadlimitvalue_label",
                                 "taskinfo_bt_savepath_label", "taskinfo_bt_pagenav_totalfilepageno_label"})
            add<QLabel>(name);
        superSeeding = add<QCheckBox>("taskinfo_bt_superseeding_checkBox");
        for (const char *name : {"taskinfo_bt_downloadlimit_horizontalSlider", "taskinfo_bt_uploadlimit_horizontalSlider"}) {
            auto *slider = add<QSlider>(name);
            slider->setRange(5, 1005);
            slider->setValue(1005);
        }
        add<QSpinBox>("taskinfo_bt_shareratio_spinBox")->setRange(0, 9999);
        for (const char *name : {"taskinfo_bt_pagenav_first_toolButton", "taskinfo_bt_pagenav_prev_toolButton",
                                 "taskinfo_bt_pagenav_next_toolButton", "taskinfo_bt_pagenav_last_toolButton"})
            add<QToolButton>(name);
        add<QLineEdit>("taskinfo_bt_pagenav_pageno_lineEdit");
        files = add<QTableWidget>("taskinfo_bt_files_tableWidget");
        files->setColumnCount(7);
        selectAll = add<QCheckBox>("taskinfo_bt_files_selectall_checkBox");
        add<QTableWidget>("taskinfo_bt_peers_tableWidget")->setColumnCount(13);
        for (const char *name : {"actionPreview_BT_Task_File", "actionOpen_BT_Task_File", "actionOpen_BT_Task_File_Folder",
                                 "actionIncrease_BT_File_Download_Priority", "actionDecrease_BT_File_Download_Priority",
                                 "actionLook_up_for_Peer_Location", "actionBlock_Selected_Peer", "actionUnblock_All_IP",
                                 "actionConfigure_IP_Filter"}) {
            auto *action = new QAction(&window);
            action->setObjectName(QLatin1String(name));
        }
        initDoc.organizationName = QStringLiteral("Dorvu");
        initDoc.shortName = QStringLiteral("dorvu");
        pane = std::make_unique<EkBtTaskPane>(&window, &downloaded, &available, filled);
        pane->setInitDoc(&initDoc);
        // As the window's confirmation does it: a real message, OK or Cancel.
        pane->hooks.confirm = [this](const QString &question) { return showInfoDialog(&window, question, 2) == 0; };
        QObject::connect(superSeeding, &QCheckBox::toggled, pane.get(), &EkBtTaskPane::superSeedingToggled);
        QObject::connect(selectAll, &QCheckBox::stateChanged, pane.get(), &EkBtTaskPane::selectAllChanged);
        window.show();
    }

    template <typename T> T *add(const char *name)
    {
        auto *widget = new T(&window);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
    QLabel *preview(int row) const { return qobject_cast<QLabel *>(files->cellWidget(row, 5)); }
    // Clicks the check box of the file's row, as the user does.
    void setFileChecked(int row, bool checked)
    {
        QTableWidgetItem *item = files->item(row, 0);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        pane->fileItemClicked(item);
    }

    QWidget window;
    EkSliceProgressBar downloaded{652, 26, 12, 2, true, true, true};
    EkSliceProgressBar available{652, 26, 12, 2, true, true, true};
    bool filled[4] = {};
    EkUtilities::DorvuDocs::EkInitDoc initDoc;
    QCheckBox *superSeeding = nullptr;
    QCheckBox *selectAll = nullptr;
    QTableWidget *files = nullptr;
    std::unique_ptr<EkBtTaskPane> pane;
};

QVariant stored(const QString &key)
{
    return QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).value(QStringLiteral("DownloadTasks/%1/%2").arg(kTaskId, key));
}

} // namespace

// The BitTorrent pane over a task it reads and changes through its source, without a session:
// super seeding asks first, a media file's preview opens once its head is there, and the user's
// file choices reach the task and the settings store.
class TestBtTaskPane : public QObject
{
    Q_OBJECT
private slots:
    void superSeedingAsksFirst();
    void previewOpensWithTheHead_data();
    void previewOpensWithTheHead();
    void fileChoicesReachTheTask();
};

void TestBtTaskPane::superSeedingAsksFirst()
{
    PaneForm form;
    auto task = std::make_shared<FakeTask>();
    task->setFiles({40000}, {40000});
    task->setPieces(3, {0, 1, 2});
    task->now.state = EkBtStatusView::Downloading;
    form.pane->display(task);
    QVERIFY(form.superSeeding->isHidden());

    // Only a seeding torrent offers it.
    task->now.state = EkBtStatusView::Seeding;
    form.pane->display(task);
    QVERIFY(!form.superSeeding->isHidden());
    QVERIFY(!form.superSeeding->isChecked());

    InfoDialogAnswerer answerer(InfoDialogAnswerer::Cancel);
    form.superSeeding->setChecked(true);
    QCOMPARE(answerer.texts(),
             QStringList{QStringLiteral("Super seeding is recommended only for initial seeder. Are you sure to continue?")});
    QVERIFY(!form.superSeeding->isChecked());
    QCOMPARE(task->superSeedingSets, 0);

    answerer.setAnswer(InfoDialogAnswerer::Ok);
    form.superSeeding->setChecked(true);
    QCOMPARE(answerer.texts().size(), 2);
    QVERIFY(form.superSeeding->isChecked());
    QVERIFY(task->superSeedingOn);
    QCOMPARE(task->superSeedingSets, 1);

    // A refresh shows the task's choice and asks nothing; turning it off asks nothing either.
    form.pane->forgetShown();
    form.pane->display(task);
    QVERIFY(form.superSeeding->isChecked());
    form.superSeeding->setChecked(false);
    QCOMPARE(answerer.texts().size(), 2);
    QVERIFY(!task->superSeedingOn);
    QCOMPARE(task->superSeedingSets, 2);
}

void TestBtTaskPane::previewOpensWithTheHead_data()
{
    QTest::addColumn<bool>("media");
    QTest::addColumn<QList<int>>("present"); // pieces there; the file's head is pieces 2 and 3
    QTest::addColumn<qint64>("done");        // of the file's 50000 bytes
    QTest::addColumn<bool>("markedBefore");
    QTest::addColumn<bool>("opens");

    QTest::newRow("media, head there") << true << QList<int>{2, 3} << qint64(20000) << false << true;
    QTest::newRow("media, half the head") << true << QList<int>{2} << qint64(10000) << false << false;
    QTest::newRow("media, nothing") << true << QList<int>{} << qint64(0) << false << false;
    QTest::newRow("media, complete") << true << QList<int>{} << qint64(50000) << false << true;
    QTest::newRow("media, opened before") << true << QList<int>{} << qint64(0) << true << true;
    QTest::newRow("other file, head there") << false << QList<int>{2, 3} << qint64(20000) << false << false;
    QTest::newRow("other file, complete") << false << QList<int>{0, 1, 2, 3, 4, 5} << qint64(50000) << false << false;
}

// A media file's preview opens once the pieces of its head are there (or the file is complete),
// and stays open from then on; other files never offer one.
void TestBtTaskPane::previewOpensWithTheHead()
{
    QFETCH(bool, media);
    QFETCH(QList<int>, present);
    QFETCH(qint64, done);
    QFETCH(bool, markedBefore);
    QFETCH(bool, opens);

    PaneForm form;
    auto task = std::make_shared<FakeTask>();
    // A small file first, so that the file under test starts inside the torrent.
    task->setFiles({20000, 50000}, {0, done});
    if (media)
        task->mediaHeads.insert(1, 2);
    if (markedBefore)
        task->marked.insert(1);
    task->setPieces(6, present);
    task->now.state = EkBtStatusView::Downloading;
    form.pane->display(task);
    QVERIFY(form.preview(1));
    QCOMPARE(form.preview(1)->isEnabled(), opens);
    QCOMPARE(task->marked.contains(1), opens);
    QVERIFY(!form.preview(0)->isEnabled());

    // The head arriving later opens it with the next refresh.
    task->setPieces(6, {2, 3});
    form.pane->display(task);
    QCOMPARE(form.preview(1)->isEnabled(), media);
    QCOMPARE(task->marked.contains(1), media);
}

// Leaving files out and taking them back goes to the task as one selection with the sizes that
// follow from it (pad files count for nothing), and into the settings store; a task retired
// meanwhile takes nothing.
void TestBtTaskPane::fileChoicesReachTheTask()
{
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("DownloadTasks/%1/TaskType").arg(kTaskId), 0);
    PaneForm form;
    auto task = std::make_shared<FakeTask>();
    task->setFiles({30000, 7000, 50000, 60000}, {30000, 0, 20000, 5000}, {1});
    task->mediaHeads.insert(2, 4);
    task->setPieces(10, {});
    task->now.state = EkBtStatusView::Downloading;
    form.pane->display(task);
    QCOMPARE(form.files->rowCount(), 3);
    QVERIFY(form.selectAll->isChecked());

    // Row 1 shows file 2.
    form.setFileChecked(1, false);
    QCOMPARE(task->ignored, QList<int>{2});
    QCOMPARE(task->priorities.value(2), int(EkBtTorrentView::kIgnoredPriority));
    QCOMPARE(task->recordSize, qint64(30000 + 60000));
    QCOMPARE(task->recordCompleted, qint64(30000 + 5000));
    QCOMPARE(stored(QStringLiteral("IgnoredFiles")).toStringList(), QStringList{QStringLiteral("2")});
    QCOMPARE(stored(QStringLiteral("Size")).toLongLong(), qint64(90000));

    form.setFileChecked(1, true);
    QVERIFY(task->ignored.isEmpty());
    QCOMPARE(task->priorities.value(2), int(EkBtTorrentView::kNormalPriority));
    QCOMPARE(task->recordSize, qint64(140000));
    QCOMPARE(task->recordCompleted, qint64(55000));

    form.selectAll->setChecked(false);
    QCOMPARE(task->ignored, (QList<int>{0, 2, 3}));
    QCOMPARE(task->recordSize, qint64(0));
    QCOMPARE(task->recordCompleted, qint64(0));
    QCOMPARE(stored(QStringLiteral("IgnoredFiles")).toStringList(),
             (QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("3")}));
    // Every file back at "Normal", the media file's head first.
    task->heads.clear();
    form.selectAll->setChecked(true);
    QVERIFY(task->ignored.isEmpty());
    for (int f = 0; f < 4; ++f)
        QCOMPARE(task->priorities.value(f), int(EkBtTorrentView::kNormalPriority));
    QCOMPARE(task->heads, (QList<QPair<int, int>>{{4, 2}}));
    QCOMPARE(task->recordSize, qint64(140000));
    QCOMPARE(task->recordCompleted, qint64(55000));
    QVERIFY(stored(QStringLiteral("IgnoredFiles")).toStringList().isEmpty());

    // Retired: every control leaves the task alone.
    task->current = false;
    form.setFileChecked(0, false);
    form.selectAll->setChecked(false);
    form.pane->downloadLimitChanged(40);
    QVERIFY(task->ignored.isEmpty());
    QCOMPARE(task->downLimit, -1);
    QVERIFY(!form.pane->shownSource());
}

DORVU_TEST_WIDGETS_MAIN(TestBtTaskPane)
#include "tst_bttaskpane.moc"
