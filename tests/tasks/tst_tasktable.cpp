/*
 * Checks how EkTaskTable turns task documents into rows of a QTableWidget and how later updates,
 * completion marks and filters change those rows. Each test builds an EkTaskRowDoc with makeRow,
 * hands it to addTaskRow, and reads the result back from the table cells, the progress bar widget
 * or the row getters. The save path is the key that ties a later update to its row. Table, manager
 * and row object are made anew in init, so row numbers in a test count from 0. Unchanged cells are
 * proved by comparing row snapshots taken before and after a call.
 */
#include "tests/support/dorvutest.h"
#include "widgets/ekdesktoputilities.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ektaskstate.h"
#include "tasks/ektasktable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QProgressBar>
#include <QTableWidget>
#include <QTextDocument>

namespace {

// Compares pixels at the size of the expected image, with both sides converted to one format so
// that a different storage format does not count as a difference. A null image on either side
// gives false, so an icon that is not there cannot match a picture that failed to load.
bool sameImage(const QIcon &icon, const QPixmap &expected)
{
    if (icon.isNull() || expected.isNull())
        return false;
    const QSize size = expected.size();
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32)
        == expected.toImage().convertToFormat(QImage::Format_ARGB32);
}

// A null item and a path that does not load both give false. A negated check therefore also passes
// when the resource is missing, which is why stateLook first checks that the picture loads.
bool hasIcon(const QTableWidgetItem *item, const QString &path)
{
    return item && sameImage(item->icon(), QPixmap(path));
}

// Builds a filled document whose text fields end in the suffix, except for the type, so that tests
// with several rows can tell whose text a cell holds. The key becomes the save path, by which
// updates find the row.
EkTaskRowDoc makeRow(const QString &key, int state, const QString &suffix = QString())
{
    EkTaskRowDoc row;
    row.state = state;
    row.name = QStringLiteral("name") + suffix;
    row.savePath = key;
    row.sizeText = QStringLiteral("size") + suffix;
    row.percent = 40;
    // Must not be 0 for tests that expect a normal bar: a new row in state 0 with size 0 gets a
    // busy bar, as newRowProgressBar shows.
    row.size = 10;
    row.downloadRate = QStringLiteral("down") + suffix;
    row.uploadRate = QStringLiteral("up") + suffix;
    row.sources = QStringLiteral("sources") + suffix;
    row.typeText = QStringLiteral("HTTP");
    row.taskId = QStringLiteral("id") + suffix;
    row.queue = QStringLiteral("queue") + suffix;
    row.timeLeft = QStringLiteral("left") + suffix;
    row.elapsed = QStringLiteral("elapsed") + suffix;
    row.creationTime = QStringLiteral("created") + suffix;
    return row;
}

// Reduces an icon to a number that fits in a snapshot string. ARGB32 uses four bytes for each
// pixel, so lines have no padding bytes that could make equal images hash differently. Cells
// without an icon share one hash, that of an empty byte array.
size_t imageHash(const QIcon &icon)
{
    const QImage image = icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    return qHash(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
}

// What a row shows, column by column, for comparing before and after an update.
QStringList rowSnapshot(QTableWidget *table, int row)
{
    // The row needs a progress bar in column 3 and an item in each other column, since the
    // pointers are used unchecked. Text, tool tip, user data and icon are joined, so a change in
    // just one of them makes the cell differ.
    QStringList cells;
    for (int column = 0; column < 12; ++column) {
        if (column == 3) {
            const auto *bar = qobject_cast<QProgressBar *>(table->cellWidget(row, 3));
            // Column 3 is shown by a widget, so its value and maximum stand for the cell: 40
            // percent reads "40/100", and a busy bar ends in "/0".
            cells << QStringLiteral("%1/%2").arg(bar->value()).arg(bar->maximum());
            continue;
        }
        const QTableWidgetItem *item = table->item(row, column);
        cells << item->text() + QLatin1Char('|') + item->toolTip() + QLatin1Char('|')
                     + item->data(Qt::UserRole).toString() + QLatin1Char('|')
                     + QString::number(imageHash(item->icon()));
    }
    return cells;
}

} // namespace

class TestTaskTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name. It runs init and cleanup around each test function, and
    // for a test with a _data slot around each of its data rows, so no table row carries over from
    // one data row to the next.
    void init();
    void cleanup();

    void newRowShowsEveryColumn();
    void stateLook_data();
    void stateLook();
    void newRowProgressBar_data();
    void newRowProgressBar();
    void nameIcon_data();
    void nameIcon();
    void nameIsPlainText();
    void updateRewritesOnlyListedColumns_data();
    void updateRewritesOnlyListedColumns();
    void updateProgress_data();
    void updateProgress();
    void updateOrMarkUnknownKeyChangesNothing();
    void failedRowSaysWhy();
    void completedMarking();
    void filters();
    void duplicatePath();

private:
    QTableWidget *m_table = nullptr;
    EkTaskTable *m_rows = nullptr;
    EkDvuManager *m_manager = nullptr;
};

void TestTaskTable::init()
{
    // The table starts with no rows but already has its columns. Table and manager must exist
    // before the EkTaskTable, which takes both pointers.
    m_table = new QTableWidget(0, EkTaskTable::kColumnCount);
    m_manager = new EkDvuManager(nullptr, nullptr);
    m_rows = new EkTaskTable(m_table, m_manager);
}

void TestTaskTable::cleanup()
{
    // The table goes before the manager, the reverse of what m_rows was given them for: nothing
    // may use m_rows after this point, and init sets all three pointers again.
    delete m_table;
    delete m_manager;
}

void TestTaskTable::newRowShowsEveryColumn()
{
    // A first row is added so that the tested one gets index 1. This shows that addTaskRow appends
    // and returns the index of the new row, which an index of 0 could not tell from a fixed value.
    m_rows->addTaskRow(makeRow(QStringLiteral("/a/one.zip"), EkTaskState::Downloading, QStringLiteral("1")));
    const int row = m_rows->addTaskRow(makeRow(QStringLiteral("/a/two.zip"), EkTaskState::Paused, QStringLiteral("2")));
    QCOMPARE(row, 1);
    QCOMPARE(m_table->rowCount(), 2);

    const QTableWidgetItem *status = m_table->item(row, 0);
    QCOMPARE(status->text(), QStringLiteral("Paused"));
    QCOMPARE(status->toolTip(), QStringLiteral("Paused"));
    // The status cell keeps the state number as user data beside the translated text, so the state
    // can be read without parsing the text.
    QCOMPARE(status->data(Qt::UserRole).toInt(), 3);
    QVERIFY(hasIcon(status, QStringLiteral(":/icons/paused.png")));

    const QTableWidgetItem *name = m_table->item(row, 1);
    QCOMPARE(name->text(), QStringLiteral("name2"));
    QCOMPARE(name->toolTip(), QStringLiteral("name2"));
    // The name cell carries the row key as user data: the full save path, while the visible text
    // is only the name.
    QCOMPARE(name->data(Qt::UserRole).toString(), QStringLiteral("/a/two.zip"));

    // Indexed by column - 2, so column 7 reads entry 5, "HTTP". The empty string holds the place
    // of column 3; without it the later texts would shift by one.
    const QStringList texts = {QStringLiteral("size2"), QString(), QStringLiteral("down2"), QStringLiteral("up2"),
                               QStringLiteral("sources2"), QStringLiteral("HTTP"), QStringLiteral("queue2"),
                               QStringLiteral("left2"), QStringLiteral("elapsed2"), QStringLiteral("created2")};
    for (int column = 2; column < 12; ++column) {
        if (column == 3) {
            // The bar draws the progress, so the cell may have no item at all, but an item with
            // text would show up behind the bar.
            QVERIFY(!m_table->item(row, 3) || m_table->item(row, 3)->text().isEmpty());
            continue;
        }
        QCOMPARE(m_table->item(row, column)->text(), texts.at(column - 2));
        QCOMPARE(m_table->item(row, column)->textAlignment(), 132);
    }
    // The type cell doubles as the store for the task id, and rowTaskId has to give the same
    // value.
    QCOMPARE(m_table->item(row, 7)->data(Qt::UserRole).toString(), QStringLiteral("id2"));
    QCOMPARE(m_rows->rowTaskId(row), QStringLiteral("id2"));

    const QProgressBar *bar = m_rows->progressBar(row);
    QVERIFY(bar);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximumHeight(), 18);
    QCOMPARE(bar->value(), 40);
}

void TestTaskTable::stateLook_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("onNewRow");  // addTaskRow gives the look
    QTest::addColumn<bool>("onUpdate");  // a row update gives the look

    // The two flags differ only here: a new row in state 0 reads "Loading", but an update to state
    // 0 keeps the look the row had.
    QTest::newRow("loading") << 0 << "Loading" << ":/icons/load.png" << true << false;
    QTest::newRow("downloading") << 1 << "Downloading" << ":/icons/download.png" << true << true;
    QTest::newRow("paused") << 3 << "Paused" << ":/icons/paused.png" << true << true;
    QTest::newRow("stopped") << 4 << "Stopped" << ":/icons/stopped.png" << true << true;
    QTest::newRow("completed") << 6 << "Completed" << ":/icons/ok.png" << true << true;
    QTest::newRow("seeding") << 7 << "Seeding" << ":/icons/upload.png" << true << true;
    QTest::newRow("checking") << 8 << "Checking" << ":/icons/load.png" << true << true;
    QTest::newRow("failed") << 9 << "Failed" << ":/icons/failed.png" << true << true;
    // States 13 and 14 have a look when stateLook is asked directly, yet neither a new row nor an
    // update shows it.
    QTest::newRow("converting") << 13 << "Converting" << ":/icons/load.png" << false << false;
    QTest::newRow("not exist") << 14 << "Not exist" << ":/icons/cross.png" << false << false;
    // An empty text means that stateLook has to return false for this state and leave both output
    // strings empty.
    QTest::newRow("removing") << 10 << "" << "" << false << false;
}

void TestTaskTable::stateLook()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(bool, onNewRow);
    QFETCH(bool, onUpdate);

    QString lookText;
    QString lookIcon;
    QCOMPARE(EkTaskTable::stateLook(state, &lookText, &lookIcon), !text.isEmpty());
    QCOMPARE(lookText, text);
    QCOMPARE(lookIcon, icon);
    // Without this check a picture missing from the resources would turn up later as a wrong icon
    // in a cell.
    if (!icon.isEmpty())
        QVERIFY(!QPixmap(icon).isNull());

    // A new row in the state.
    const int added = m_rows->addTaskRow(makeRow(QStringLiteral("/a/new"), state));
    const QTableWidgetItem *status = m_table->item(added, 0);
    // The state number is stored even when the state gives no look. For state 13 the cell has no
    // text, tool tip or icon, but its user data is 13.
    QCOMPARE(status->data(Qt::UserRole).toInt(), state);
    QCOMPARE(status->text(), onNewRow ? text : QString());
    QCOMPARE(status->toolTip(), onNewRow ? text : QString());
    QCOMPARE(status->icon().isNull(), !onNewRow);
    if (onNewRow) {
        QVERIFY(hasIcon(status, icon));
        QVERIFY(!hasIcon(status, QStringLiteral(":/icons/cross.png")));
    }

    // An update of a Stopped row to the state.
    const int updated = m_rows->addTaskRow(makeRow(QStringLiteral("/a/upd"), EkTaskState::Stopped));
    m_rows->updateMainDownloadsTableRow(QStringLiteral("/a/upd"), {0}, makeRow(QStringLiteral("/a/upd"), state), state);
    status = m_table->item(updated, 0);
    QCOMPARE(status->data(Qt::UserRole).toInt(), state);
    QCOMPARE(status->text(), onUpdate ? text : QStringLiteral("Stopped"));
    QCOMPARE(status->toolTip(), onUpdate ? text : QStringLiteral("Stopped"));
    QVERIFY(hasIcon(status, onUpdate ? icon : QStringLiteral(":/icons/stopped.png")));
}

void TestTaskTable::newRowProgressBar_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<qint64>("downloaded");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");

    // A QProgressBar with minimum and maximum both 0 shows a busy indicator. A new row gets it
    // when the state is 0 and nothing is downloaded; the next two data rows each change one of
    // these conditions and get the normal range up to 100.
    QTest::newRow("loading, nothing yet: busy") << 0 << qint64(0) << 0 << 0 << 0;
    QTest::newRow("paused, nothing yet") << 3 << qint64(0) << 30 << 100 << 30;
    QTest::newRow("loading, one byte") << 0 << qint64(1) << 5 << 100 << 5;
    QTest::newRow("completed") << 6 << qint64(5000) << 100 << 100 << 100;
}

void TestTaskTable::newRowProgressBar()
{
    QFETCH(int, state);
    QFETCH(qint64, downloaded);
    QFETCH(int, percent);
    QFETCH(int, maximum);
    QFETCH(int, value);

    EkTaskRowDoc doc = makeRow(QStringLiteral("/a/x"), state);
    doc.size = downloaded;
    doc.percent = percent;
    const QProgressBar *bar = m_rows->progressBar(m_rows->addTaskRow(doc));
    QCOMPARE(bar->maximum(), maximum);
    // The value is not compared for a busy bar, which has no percent to show.
    if (maximum != 0)
        QCOMPARE(bar->value(), value);
}

void TestTaskTable::nameIcon_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("savePath"); // relative to the test folder
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("create");   // "file:<relative>" or "dir:<relative>" or empty
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("folder");

    // For HTTP and FTP rows no file is created, and the icon follows from the suffix of the name
    // alone. A name without a suffix still counts as a file, unlike in the BT case below.
    QTest::newRow("http file by suffix") << "HTTP" << "dl/movie.mp4" << "movie.mp4" << "" << "mp4" << 0;
    QTest::newRow("ftp, no suffix") << "FTP" << "dl/README" << "README" << "" << "" << 0;
    // The BT rows walk through the order of decisions: what exists at the save path, then what
    // exists under the task name in the same folder, and last the suffix of the name. For
    // "dl/gone" with the name "real", the folder "dl/real" decides.
    QTest::newRow("bt folder exists") << "BT" << "dl/album" << "album" << "dir:dl/album" << "" << 1;
    QTest::newRow("bt file exists") << "BT" << "dl/song.mp3" << "song.mp3" << "file:dl/song.mp3" << "mp3" << 0;
    QTest::newRow("bt missing, name is a folder") << "BT" << "dl/gone" << "real" << "dir:dl/real" << "" << 1;
    QTest::newRow("bt missing, name is a file") << "BT" << "dl/gone" << "real.pdf" << "file:dl/real.pdf" << "pdf" << 0;
    // With nothing on disk, a BT name without a suffix is taken for a folder. In the next data row
    // the suffix comes from the name, "iso", and not from the save path, which ends in ".x".
    QTest::newRow("bt nothing there, no suffix") << "BT" << "dl/gone" << "lost" << "" << "" << 1;
    QTest::newRow("bt nothing there, suffix") << "BT" << "dl/gone.x" << "lost.iso" << "" << "iso" << 0;
}

void TestTaskTable::nameIcon()
{
    QFETCH(QString, type);
    QFETCH(QString, savePath);
    QFETCH(QString, name);
    QFETCH(QString, create);
    QFETCH(QString, suffix);
    QFETCH(int, folder);

    // The folder name is made from the data tag so that data rows do not share files. Otherwise a
    // file left by one data row could make a path exist that another needs to be missing.
    const QString root = TestSandbox::instance()->makeDir(QStringLiteral("icons_") + QString::number(qHash(QTest::currentDataTag())));
    // The "dl" folder must exist first, because opening a file for writing does not create its
    // parent folder.
    QVERIFY(QDir(root).mkpath(QStringLiteral("dl")));
    if (create.startsWith(QLatin1String("dir:"))) {
        // Cuts off the four characters of "dir:", so "dir:dl/album" creates "dl/album" under the
        // root. The "file:" branch cuts five.
        QVERIFY(QDir(root).mkpath(create.mid(4)));
    } else if (create.startsWith(QLatin1String("file:"))) {
        QFile file(root + QLatin1Char('/') + create.mid(5));
        // Opening for writing is enough to create the file. It stays empty, and the QFile closes
        // it when the block ends.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    EkTaskRowDoc doc = makeRow(root + QLatin1Char('/') + savePath, EkTaskState::Paused);
    doc.typeText = type;
    doc.name = name;
    const int row = m_rows->addTaskRow(doc);
    QVERIFY(sameImage(m_table->item(row, 1)->icon(), EkUtilities::fileTypeIcon(suffix, folder)));
    // Guards the comparison above: if folder and file icons were the same picture, a wrong choice
    // between them would go unnoticed.
    if (folder == 1)
        QVERIFY(!sameImage(m_table->item(row, 1)->icon(), EkUtilities::fileTypeIcon(QStringLiteral("iso"), 0)));
}

void TestTaskTable::nameIsPlainText()
{
    // Holds a tag, an image reference and a bare ampersand, so both dropped markup and wrongly
    // escaped characters would change the text that is read back.
    const QString name = QStringLiteral("<b>Free</b> <img src=\"http://127.0.0.1/x.png\"> & more.mkv");
    EkTaskRowDoc doc = makeRow(QStringLiteral("/a/markup"), EkTaskState::Paused);
    doc.name = name;
    const int row = m_rows->addTaskRow(doc);
    const QTableWidgetItem *item = m_table->item(row, 1);
    QCOMPARE(item->text(), name);
    // The tool tip is shown as rich text when it looks like markup: it must show the name itself.
    const QString tip = item->toolTip();
    // Reads the tip back the way a tool tip displays it, with Qt's own test for rich text. The
    // check thus accepts any escaping, as long as the reader sees the exact name.
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    QCOMPARE(shown.toPlainText(), name);
    // Even if the visible text were right, a raw image tag in the tip would let the tool tip try
    // to load the image.
    QVERIFY(!tip.contains(QLatin1String("<img")));

    // A name that does not look like markup has to come back unchanged, without escapes that would
    // then be shown literally.
    QCOMPARE(EkTaskTable::plainToolTip(QStringLiteral("plain name.zip")), QStringLiteral("plain name.zip"));
}

void TestTaskTable::updateRewritesOnlyListedColumns_data()
{
    QTest::addColumn<QVector<int>>("columns");
    QTest::addColumn<QVector<int>>("changed");

    // Columns run from 0 to 11, so 12 and 99 must be ignored. Columns 1, 7 and 11 are listed but
    // missing from the expected changes: name, type and creation time are fixed once the row
    // exists.
    QTest::newRow("every column") << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99}
                                  << QVector<int>{0, 2, 3, 4, 5, 6, 8, 9, 10};
    QTest::newRow("rates") << QVector<int>{4, 5} << QVector<int>{4, 5};
    QTest::newRow("name, type, creation") << QVector<int>{1, 7, 11} << QVector<int>{};
    // The columns are listed out of order on purpose of the check: the order in the list must not
    // matter.
    QTest::newRow("status and size") << QVector<int>{2, 0} << QVector<int>{0, 2};
    QTest::newRow("times and queue") << QVector<int>{10, 9, 8} << QVector<int>{8, 9, 10};
    QTest::newRow("sources and progress") << QVector<int>{6, 3} << QVector<int>{3, 6};
    QTest::newRow("nothing") << QVector<int>{} << QVector<int>{};
}

void TestTaskTable::updateRewritesOnlyListedColumns()
{
    QFETCH(QVector<int>, columns);
    QFETCH(QVector<int>, changed);

    m_rows->addTaskRow(makeRow(QStringLiteral("/a/first"), EkTaskState::Downloading, QStringLiteral("A")));
    const int row = m_rows->addTaskRow(makeRow(QStringLiteral("/a/second"), EkTaskState::Downloading, QStringLiteral("B")));
    const QStringList firstBefore = rowSnapshot(m_table, 0);
    const QStringList before = rowSnapshot(m_table, row);

    // Differs from the row in every shown field: suffix C against B, type BT against HTTP, 70
    // percent against 40, and another state. A cell that looks the same afterwards was therefore
    // not rewritten. The save path differs too, so the row must be found by the key argument and
    // keep its own key.
    EkTaskRowDoc doc = makeRow(QStringLiteral("/a/other"), EkTaskState::Seeding, QStringLiteral("C"));
    doc.typeText = QStringLiteral("BT");
    doc.percent = 70;
    m_rows->updateMainDownloadsTableRow(QStringLiteral("/a/second"), columns, doc, EkTaskState::Seeding);

    const QStringList after = rowSnapshot(m_table, row);
    // Works in both directions: a listed column that did not change fails the test just as an
    // unlisted one that did.
    for (int column = 0; column < 12; ++column)
        QVERIFY2((before.at(column) != after.at(column)) == changed.contains(column), qPrintable(QString::number(column)));
    // The neighbouring row guards against an update that lands in the wrong row.
    QCOMPARE(rowSnapshot(m_table, 0), firstBefore);
    if (changed.contains(0)) {
        QCOMPARE(m_table->item(row, 0)->text(), QStringLiteral("Seeding"));
        QCOMPARE(m_rows->rowState(row), 7);
    }
    if (changed.contains(2))
        QCOMPARE(m_table->item(row, 2)->text(), QStringLiteral("sizeC"));
    if (changed.contains(3))
        QCOMPARE(m_rows->progressBar(row)->value(), 70);
    // The row key never changes.
    QCOMPARE(m_rows->rowKey(row), QStringLiteral("/a/second"));
}

void TestTaskTable::updateProgress_data()
{
    QTest::addColumn<int>("startState");
    QTest::addColumn<qint64>("startSize");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("maximum");

    // The row starts with a busy bar, maximum 0. The update has to restore the maximum of 100, or
    // the 55 percent could not be shown.
    QTest::newRow("busy bar gets its percent") << 0 << qint64(0) << 1 << 100;
    // The size is 5 here and the bar still turns busy: on an update, state 0 alone decides, while
    // a new row in state 0 with one byte gets a normal bar.
    QTest::newRow("state 0 turns it busy") << 3 << qint64(5) << 0 << 0;
}

void TestTaskTable::updateProgress()
{
    QFETCH(int, startState);
    QFETCH(qint64, startSize);
    QFETCH(int, state);
    QFETCH(int, maximum);

    EkTaskRowDoc doc = makeRow(QStringLiteral("/a/p"), startState);
    doc.size = startSize;
    const int row = m_rows->addTaskRow(doc);
    doc.percent = 55;
    // The document still holds the start state, and only the argument has the new one. In the
    // first data row they are 0 and 1, and the expected maximum of 100 follows the argument.
    m_rows->updateMainDownloadsTableRow(QStringLiteral("/a/p"), {3}, doc, state);
    QCOMPARE(m_rows->progressBar(row)->maximum(), maximum);
    if (maximum)
        QCOMPARE(m_rows->progressBar(row)->value(), 55);
}

void TestTaskTable::updateOrMarkUnknownKeyChangesNothing()
{
    const int row = m_rows->addTaskRow(makeRow(QStringLiteral("/a/Key"), EkTaskState::Downloading));
    const QStringList before = rowSnapshot(m_table, row);
    // The key differs from "/a/Key" only in case, and the completion mark below only by a trailing
    // slash. Keys are compared exactly, and a miss must neither touch a similar row nor add a new
    // one.
    m_rows->updateMainDownloadsTableRow(QStringLiteral("/a/key"), {0, 2, 3, 4, 5, 6, 8, 9, 10},
                                        makeRow(QStringLiteral("/a/key"), EkTaskState::Failed, QStringLiteral("X")), 9);
    m_rows->setCompletedDownloadTaskMainDownloadsTableRow(QStringLiteral("/a/Key/"));
    QCOMPARE(rowSnapshot(m_table, row), before);
    QCOMPARE(m_table->rowCount(), 1);
}

// A failed task's status tells why in its tool tip, whatever the reason looks like; the reason
// stays through a language switch and goes with the next state.
void TestTaskTable::failedRowSaysWhy()
{
    const QString key = QStringLiteral("/a/failed.zip");
    const int row = m_rows->addTaskRow(makeRow(key, EkTaskState::Downloading));
    // This pointer is used through all the updates below, so they have to change the item in
    // place. Putting a new item in the cell would delete this one.
    const QTableWidgetItem *status = m_table->item(row, 0);
    EkTaskRowDoc update = makeRow(key, EkTaskState::Failed);
    // The reason contains tags, which must be readable as typed and not turn into bold text.
    update.failureText = QStringLiteral("The server answered: 550 <b>No</b> such file");
    m_rows->updateMainDownloadsTableRow(key, {EkTaskRowDoc::StatusColumn}, update, EkTaskState::Failed);
    QCOMPARE(status->text(), QStringLiteral("Failed"));
    QCOMPARE(m_rows->rowFailureText(row), update.failureText);
    // What a tool tip shows: rich text when it looks like it, else the text itself.
    const auto shown = [status] {
        QTextDocument document;
        if (!Qt::mightBeRichText(status->toolTip()))
            return status->toolTip();
        document.setHtml(status->toolTip());
        return document.toPlainText();
    };
    // The tip is the state text, a line break and the reason. The break has to survive the rich
    // text form as well, where a plain newline would count as a space.
    QCOMPARE(shown(), QStringLiteral("Failed\n") + update.failureText);

    m_rows->retranslateRows();
    QCOMPARE(shown(), QStringLiteral("Failed\n") + update.failureText);

    // Start on the failed row: the reason was the last run's.
    m_rows->setRowState(row, EkTaskState::Downloading);
    QCOMPARE(status->toolTip(), QStringLiteral("Downloading"));
    QVERIFY(m_rows->rowFailureText(row).isEmpty());
    // A reason handed with another state is no failure's.
    update.state = EkTaskState::Paused;
    m_rows->updateMainDownloadsTableRow(key, {EkTaskRowDoc::StatusColumn}, update, EkTaskState::Paused);
    QCOMPARE(status->toolTip(), QStringLiteral("Paused"));
}

void TestTaskTable::completedMarking()
{
    EkTaskRowDoc registered = makeRow(QStringLiteral("/a/running.iso"), EkTaskState::Downloading, QStringLiteral("R"));
    registered.percent = 42;
    // Two rows start out alike, but only this one gets a task in the manager. Marking both shows
    // which cells depend on the manager's record.
    const int runningRow = m_rows->addTaskRow(registered);
    const int otherRow =
        m_rows->addTaskRow(makeRow(QStringLiteral("/a/unregistered.iso"), EkTaskState::Downloading, QStringLiteral("U")));

    EkDownloadTaskDoc record;
    record.savePath = QStringLiteral("/a/running.iso");
    // This is 3.5 times 1024 * 1024 bytes, so the size cell reads "3.50 MB" once the row is marked
    // completed.
    record.size = 3 * 1024 * 1024 + 512 * 1024;
    m_manager->startTask(record, false);
    // If the task were not registered, this row would take the same path as the other one and the
    // size check at the end would fail without a clear cause.
    QVERIFY(m_manager->taskThread(QStringLiteral("/a/running.iso")));

    m_rows->setCompletedDownloadTaskMainDownloadsTableRow(QStringLiteral("/a/running.iso"));
    m_rows->setCompletedDownloadTaskMainDownloadsTableRow(QStringLiteral("/a/unregistered.iso"));

    for (int row : {runningRow, otherRow}) {
        // Picks the suffix the row was made with, for the cells that must keep their first text.
        const QString s = row == runningRow ? QStringLiteral("R") : QStringLiteral("U");
        QCOMPARE(m_table->item(row, 0)->text(), QStringLiteral("Completed"));
        QCOMPARE(m_table->item(row, 0)->toolTip(), QStringLiteral("Completed"));
        QCOMPARE(m_rows->rowState(row), 6);
        QVERIFY(hasIcon(m_table->item(row, 0), QStringLiteral(":/icons/ok.png")));
        QCOMPARE(m_rows->progressBar(row)->maximum(), 100);
        QCOMPARE(m_rows->progressBar(row)->value(), 100);
        QCOMPARE(m_table->item(row, 4)->text(), QStringLiteral("0 B/s"));
        QCOMPARE(m_table->item(row, 5)->text(), QStringLiteral("0 B/s"));
        QCOMPARE(m_table->item(row, 6)->text(), QStringLiteral("0/0"));
        QCOMPARE(m_table->item(row, 8)->text(), QStringLiteral("-"));
        QCOMPARE(m_table->item(row, 9)->text(), QStringLiteral("0 s"));
        // Name, type, elapsed and creation time stay.
        QCOMPARE(m_table->item(row, 1)->text(), QStringLiteral("name") + s);
        QCOMPARE(m_table->item(row, 7)->text(), QStringLiteral("HTTP"));
        QCOMPARE(m_table->item(row, 10)->text(), QStringLiteral("elapsed") + s);
        QCOMPARE(m_table->item(row, 11)->text(), QStringLiteral("created") + s);
    }
    // The size is rewritten from the manager's record when there is one. The row without a task
    // has no such source and keeps its text.
    QCOMPARE(m_table->item(runningRow, 2)->text(), QStringLiteral("3.50 MB"));
    QCOMPARE(m_table->item(otherRow, 2)->text(), QStringLiteral("sizeU"));
}

void TestTaskTable::filters()
{
    // The position in the list is both the row number and the end of the key: state 1 is in rows 0
    // and 5, state 6 in rows 1 and 6.
    const QVector<int> states = {1, 6, 14, 7, 3, 1, 6};
    for (int i = 0; i < states.size(); ++i)
        m_rows->addTaskRow(makeRow(QStringLiteral("/a/") + QString::number(i), states.at(i)));
    // Hidden rows are updated like shown ones.
    const auto shown = [this] {
        QVector<int> rows;
        for (int row = 0; row < m_table->rowCount(); ++row) {
            if (!m_table->isRowHidden(row))
                rows << row;
        }
        return rows;
    };
    m_rows->filterTasksByState(1);
    QCOMPARE(shown(), (QVector<int>{0, 5}));
    // Rows 1 and 6 were hidden by the filter before, so each filter has to show matching rows
    // again and not just hide others.
    m_rows->filterTasksByState(6);
    QCOMPARE(shown(), (QVector<int>{1, 6})); // "Not exist" rows are completed tasks, but not shown here
    m_rows->filterTasksByState(7);
    QCOMPARE(shown(), (QVector<int>{3}));
    // Row 0 is hidden at this point, as its state was 1. The filter is applied again before the
    // visible rows are compared, so the test does not settle whether the update alone would show
    // the row.
    m_rows->updateMainDownloadsTableRow(QStringLiteral("/a/0"), {0}, makeRow(QStringLiteral("/a/0"), 7), 7);
    QCOMPARE(m_rows->rowState(0), 7);
    m_rows->filterTasksByState(7);
    QCOMPARE(shown(), (QVector<int>{0, 3}));
    m_rows->showAllTasks();
    QCOMPARE(shown(), (QVector<int>{0, 1, 2, 3, 4, 5, 6}));
}

void TestTaskTable::duplicatePath()
{
    QVERIFY(!m_rows->isSavePathInTable(QStringLiteral("/a/Movie.mkv")));
    // An empty path must not match, here in a table that has no rows yet.
    QVERIFY(!m_rows->isSavePathInTable(QString()));
    m_rows->addTaskRow(makeRow(QStringLiteral("/a/Movie.mkv"), EkTaskState::Paused));
    m_rows->addTaskRow(makeRow(QStringLiteral("/b/file"), EkTaskState::Paused));
    QVERIFY(m_rows->isSavePathInTable(QStringLiteral("/a/Movie.mkv")));
    QVERIFY(m_rows->isSavePathInTable(QStringLiteral("/b/file")));
    // Paths match only when they are exactly equal: another case, a trailing space or just the
    // parent folder is a different path.
    QVERIFY(!m_rows->isSavePathInTable(QStringLiteral("/a/movie.mkv")));
    QVERIFY(!m_rows->isSavePathInTable(QStringLiteral("/a/Movie.mkv ")));
    QVERIFY(!m_rows->isSavePathInTable(QStringLiteral("/a")));
    QCOMPARE(m_rows->findRow(QStringLiteral("/b/file")), 1);
}

// Supplies the program's main function for this class. The moc include after it is needed because
// a class with Q_OBJECT is defined in a source file and not in a header.
DORVU_TEST_WIDGETS_MAIN(TestTaskTable)
#include "tst_tasktable.moc"
