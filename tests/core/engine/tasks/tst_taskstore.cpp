/*
 * Pins down how download tasks are stored by writing groups through plain QSettings and reading
 * them through EkTaskStore, and the other way round. Because the helpers bypass the class, a
 * mistake shared by its reader and its writer still shows. The tests use one persistent store,
 * emptied before each row. Single reads and writes come first, then the bulk forms, where static
 * counters show that a whole list costs one read or one rewrite. A write to a task without a
 * stored group has to fail and leave nothing behind.
 */
#include "tests/support/dorvutest.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/engine/tasks/ektasktype.h"

#include <QSettings>
#include <QtTest>

namespace {

// The helpers and the EkTaskStore objects have to open the same store, so both take their names
// from here.
const QString kOrg = QStringLiteral("Dorvu");
// A name of its own keeps the clearing in init() away from the settings the application name
// "dorvu" would open.
const QString kApp = QStringLiteral("taskstore");

// QSettings cannot be copied. Returning it works because the object is built directly in the
// caller's place, which holds for an unnamed temporary but not for a local variable.
QSettings store()
{
    return QSettings(kOrg, kApp);
}

// Writes raw keys such as DownloadTasks/1700000001/TaskType without any check of the id. Keys
// already in the group stay unless they are overwritten. Pending changes are flushed when the
// local QSettings is destroyed, so the values are in place on return.
void storeTask(const QString &id, const QVariantMap &values)
{
    QSettings s(kOrg, kApp);
    s.beginGroup(QStringLiteral("DownloadTasks/") + id);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        s.setValue(it.key(), it.value());
}

// Reads a group back without EkTaskStore. A task that does not exist gives an empty map, not an
// error.
QVariantMap group(const QString &id)
{
    QSettings s(kOrg, kApp);
    s.beginGroup(QStringLiteral("DownloadTasks/") + id);
    QVariantMap values;
    for (const QString &key : s.childKeys())
        values.insert(key, s.value(key));
    return values;
}

// Values as the store's text holds them, to compare with what was written.
QMap<QString, QString> texts(const QVariantMap &values)
{
    // Numbers may come back from a text file as strings, so comparing the variants directly could
    // fail. As text, a written 9000 and a read "9000" are equal.
    QMap<QString, QString> out;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out.insert(it.key(), it.value().toString());
    return out;
}

} // namespace

// The stored tasks' format is what files on users' disks hold: keys and values must read and write
// exactly as before, and a write never brings a removed task back.
class TestTaskStore : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void readsEveryKey();
    void readsAbsentValues();
    void usableIds_data();
    void usableIds();
    void writes_data();
    void writes();
    void writesNeverCreateAGroup();
    void writesAPollAtOnce();
    void readsManyAtOnce();
    void writesABatchAtOnce();
    void removes();
};

void TestTaskStore::init()
{
    // Leftovers would upset the checks on taskIds(), which expect to see only the tasks stored by
    // the running test.
    store().clear();
}

void TestTaskStore::readsEveryKey()
{
    // The size of 5000000000 does not fit in 32 bits, so reading it through an int would be
    // noticed. Each key has a value different from its default, so one that is not read shows up
    // too.
    storeTask(QStringLiteral("1700000001"),
              {{"TaskType", 3}, {"State", 4}, {"Size", qint64(5000000000)}, {"CompletedSize", qint64(250)},
               {"SavePathName", "/d/a.bin"}, {"CreationTime", "Mon Jan 1 10:00:00 2024"}, {"URL", "http://h/a.bin"},
               {"Referer", "http://h/"}, {"MirrorURLs", QStringList{"http://m1/a", "http://m2/a"}},
               {"URLHostIP", "10.0.0.1"}, {"FileHash", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
               {"URLCountryCode", "us"}, {"TorrentInput", "in"}, {"TorrentName", "name"},
               {"IgnoredFiles", QStringList{"1", "3"}}, {"NewSaveFileNames", QStringList{"3:x.mkv"}},
               {"SuperSeedingFlag", 1}, {"TrackerLoginFlag", 1}, {"TrackerLoginDetails", QStringList{"u", "p"}}});
    const std::optional<EkStoredTask> task = EkTaskStore(kOrg, kApp).read(QStringLiteral("1700000001"));
    // A failed QVERIFY leaves the test function, so the lines below never dereference an empty
    // optional.
    QVERIFY(task);
    QCOMPARE(task->taskId, QStringLiteral("1700000001"));
    // QCOMPARE wants the same type on both sides, so the expected value is wrapped in an optional
    // as well. The stored numbers 3 for this type and 4 for Stopped are part of the format and
    // must not be renumbered.
    QCOMPARE(task->taskType, std::optional<int>(EkTaskType::StoredHttpFtp));
    QCOMPARE(task->state, int(EkTaskState::Stopped));
    QCOMPARE(task->size, std::optional<qint64>(5000000000));
    QCOMPARE(task->completedSize, qint64(250));
    QCOMPARE(task->savePath, QStringLiteral("/d/a.bin"));
    QCOMPARE(task->creationTime, QStringLiteral("Mon Jan 1 10:00:00 2024"));
    QCOMPARE(task->url, QStringLiteral("http://h/a.bin"));
    // The stored key is spelt Referer while the field is spelt referrer; correcting the key would
    // lose the value in existing stores.
    QCOMPARE(task->referrer, QStringLiteral("http://h/"));
    QCOMPARE(task->mirrorUrls, (QStringList{"http://m1/a", "http://m2/a"}));
    QCOMPARE(task->urlHostIp, QStringLiteral("10.0.0.1"));
    QCOMPARE(task->fileHash, QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
    QCOMPARE(task->urlCountryCode, QStringLiteral("us"));
    QCOMPARE(task->torrentInput, QStringLiteral("in"));
    QCOMPARE(task->torrentName, QStringLiteral("name"));
    QCOMPARE(task->ignoredFiles, (QStringList{"1", "3"}));
    QCOMPARE(task->newSaveFileNames, (QStringList{"3:x.mkv"}));
    QCOMPARE(task->superSeeding, 1);
    QCOMPARE(task->trackerLoginFlag, 1);
    QCOMPARE(task->trackerLoginDetails, (QStringList{"u", "p"}));
}

void TestTaskStore::readsAbsentValues()
{
    // One key is enough to make a task: it is read and listed although it has neither type nor
    // state.
    storeTask(QStringLiteral("1700000002"), {{"URL", "http://h/a"}});
    storeTask(QStringLiteral("1700000003"), {{"TaskType", "torrent"}});
    const EkTaskStore tasks(kOrg, kApp);
    const std::optional<EkStoredTask> bare = tasks.read(QStringLiteral("1700000002"));
    QVERIFY(bare);
    // A missing type or size stays empty, so a caller can tell unknown from 0. State and completed
    // size have no such distinction and read as 0, and a missing creation time reads as the text
    // -1.
    QVERIFY(!bare->taskType);
    QVERIFY(!bare->size);
    QCOMPARE(bare->state, 0);
    QCOMPARE(bare->completedSize, qint64(0));
    QCOMPARE(bare->creationTime, QStringLiteral("-1"));
    QCOMPARE(bare->trackerLoginFlag, 0);
    // A type that is not a number reads as 0, as the stored format always did.
    QCOMPARE(tasks.read(QStringLiteral("1700000003"))->taskType, std::optional<int>(0));
    // An id without a group gives an empty optional, not a task full of defaults.
    QVERIFY(!tasks.read(QStringLiteral("1700000004")));
    QCOMPARE(tasks.taskIds(), (QStringList{"1700000002", "1700000003"}));
    QVERIFY(tasks.contains(QStringLiteral("1700000002")));
    QVERIFY(!tasks.contains(QStringLiteral("1700000004")));
}

void TestTaskStore::usableIds_data()
{
    QTest::addColumn<QString>("taskId");
    QTest::addColumn<bool>("usable");

    QTest::newRow("digits") << "1700000000" << true;
    QTest::newRow("name") << "task-1" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("current folder") << "." << false;
    QTest::newRow("parent folder") << ".." << false;
    // QSettings uses the slash to separate groups, so this id would address a group b nested in a.
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("path out") << "../../victim" << false;
    QTest::newRow("control character") << "a\nb" << false;
    // 300 characters are clearly too many; the exact limit is not pinned down here.
    QTest::newRow("too long") << QString(300, QLatin1Char('x')) << false;
}

void TestTaskStore::usableIds()
{
    QFETCH(QString, taskId);
    QFETCH(bool, usable);
    QCOMPARE(EkTaskStore::isUsableTaskId(taskId), usable);
    // An unusable id addresses nothing: no read, no write, no removal of another group.
    storeTask(QStringLiteral("kept"), {{"TaskType", 3}, {"State", 3}});
    EkTaskStore tasks(kOrg, kApp);
    // For usable ids the check above is all there is; their reads and writes are covered by the
    // other tests.
    if (!usable) {
        QVERIFY(!tasks.read(taskId));
        QVERIFY(!tasks.writeState(taskId, EkTaskState::Failed));
        QVERIFY(!tasks.remove(taskId));
        // The one stored task is still there, and its state is still 3 and not the 9 that Failed
        // would have written.
        QCOMPARE(tasks.taskIds(), QStringList{"kept"});
        QCOMPARE(group(QStringLiteral("kept")).value("State").toInt(), 3);
    }
}

void TestTaskStore::writes_data()
{
    // Selects the case of the switch in writes(), so the numbers in both places have to agree.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantMap>("expected");

    // Has to match what writes() stores before it calls the method; the expected groups are
    // derived from this copy.
    const QVariantMap before{{"TaskType", 2}, {"State", 1}, {"Size", 1}, {"CompletedSize", 0}, {"TorrentInput", "magnet:?x"}};
    // Returns the whole group after the write: changed keys are replaced, new ones added and the
    // rest kept. A write that touches a key it should leave alone therefore fails too.
    auto with = [&before](const QVariantMap &changes) {
        QVariantMap values = before;
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            values.insert(it.key(), it.value());
        return values;
    };
    // No size is passed, so the stored Size of 1 has to survive.
    QTest::newRow("progress") << 0 << with({{"State", 3}, {"CompletedSize", 700}});
    QTest::newRow("progress with size") << 1 << with({{"State", 1}, {"CompletedSize", 700}, {"Size", 9000}});
    QTest::newRow("state") << 2 << with({{"State", 9}});
    QTest::newRow("completion") << 3 << with({{"State", 6}, {"CompletedSize", 9000}, {"Size", 9000}});
    // A total of 0 means the size is not known: Size keeps its 1 and is not overwritten with 0,
    // while the state still becomes 6.
    QTest::newRow("completion, size unknown") << 4 << with({{"State", 6}, {"CompletedSize", 700}});
    // The type changes from 2 to 0, the magnet link gives way to the path of the copy, and
    // TorrentName is added, all in one call.
    QTest::newRow("torrent copy") << 5
                                  << with({{"TaskType", 0}, {"TorrentInput", "/data/downloads/t.dvubt"},
                                           {"TorrentName", "film"}});
    // From here on the rows add a key that the group did not have, and its other five keys stay as
    // they were.
    QTest::newRow("creation time") << 6 << with({{"CreationTime", "now"}});
    QTest::newRow("file hash") << 7 << with({{"FileHash", "da39a3ee5e6b4b0d3255bfef95601890afd80709"}});
    QTest::newRow("host address") << 8 << with({{"URLHostIP", "127.0.0.1"}});
    QTest::newRow("country") << 9 << with({{"URLCountryCode", "de"}});
}

void TestTaskStore::writes()
{
    QFETCH(int, kind);
    QFETCH(QVariantMap, expected);
    const QString id = QStringLiteral("t");
    storeTask(id, {{"TaskType", 2}, {"State", 1}, {"Size", 1}, {"CompletedSize", 0}, {"TorrentInput", "magnet:?x"}});
    EkTaskStore tasks(kOrg, kApp);
    // Starts as false so that a row whose kind has no case fails instead of passing without a
    // write.
    bool written = false;
    switch (kind) {
    case 0: written = tasks.writeProgress(id, 700, EkTaskState::Paused); break;
    case 1: written = tasks.writeProgress(id, 700, EkTaskState::Downloading, 9000); break;
    case 2: written = tasks.writeState(id, EkTaskState::Failed); break;
    case 3: written = tasks.writeCompletion(id, 9000, 9000); break;
    case 4: written = tasks.writeCompletion(id, 700, 0); break;
    case 5: written = tasks.convertToTorrentCopy(id, QStringLiteral("/data/downloads/t.dvubt"), QStringLiteral("film")); break;
    case 6: written = tasks.writeCreationTime(id, QStringLiteral("now")); break;
    case 7: written = tasks.writeFileHash(id, QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709")); break;
    case 8: written = tasks.writeHostIp(id, QStringLiteral("127.0.0.1")); break;
    case 9: written = tasks.writeCountryCode(id, QStringLiteral("de")); break;
    }
    QVERIFY(written);
    const QVariantMap actual = group(id);
    // Comparing the key lists first finds a key too many as well as one missing. QMap keeps its
    // keys sorted, so the order of writing does not matter.
    QCOMPARE(actual.keys(), expected.keys());
    // Values are compared as text for the same reason as in texts(), and the message names the key
    // that differs.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(actual.value(it.key()).toString() == it.value().toString(), qPrintable(it.key()));
}

void TestTaskStore::writesNeverCreateAGroup()
{
    // A task removed while its run ends must not come back half-filled.
    EkTaskStore tasks(kOrg, kApp);
    // Nothing is stored under this id, and init() has left the store empty.
    const QString gone = QStringLiteral("1700000009");
    QVERIFY(!tasks.writeProgress(gone, 10, EkTaskState::Downloading, 100));
    QVERIFY(!tasks.writeState(gone, EkTaskState::Paused));
    QVERIFY(!tasks.writeCompletion(gone, 100, 100));
    QVERIFY(!tasks.convertToTorrentCopy(gone, QStringLiteral("/x.dvubt"), QStringLiteral("x")));
    QVERIFY(!tasks.writeCreationTime(gone, QStringLiteral("now")));
    QVERIFY(!tasks.writeFileHash(gone, QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709")));
    QVERIFY(!tasks.writeHostIp(gone, QStringLiteral("127.0.0.1")));
    QVERIFY(!tasks.writeCountryCode(gone, QStringLiteral("us")));
    QVERIFY(tasks.taskIds().isEmpty());
    // Not even the parent group may appear, which a stray key under it would cause.
    QVERIFY(!store().childGroups().contains(QStringLiteral("DownloadTasks")));
}

void TestTaskStore::writesAPollAtOnce()
{
    storeTask(QStringLiteral("1700000001"), {{"TaskType", 3}, {"State", 0}, {"Size", 1}, {"CompletedSize", 0}});
    // Its Size of 500 differs from anything the poll passes for it, so an unwanted overwrite would
    // show.
    storeTask(QStringLiteral("1700000002"), {{"TaskType", 0}, {"State", 0}, {"Size", 500}, {"CompletedSize", 0}});
    EkTaskStore tasks(kOrg, kApp);
    // The second task was removed while the poll ran: the others are still written.
    QVERIFY(!tasks.writeProgress(QList<EkTaskStore::Progress>{
        {QStringLiteral("1700000001"), 700, EkTaskState::Downloading, 9000},
        {QStringLiteral("1700000009"), 10, EkTaskState::Downloading, 100},
        {QStringLiteral("1700000002"), 250, EkTaskState::Paused, std::nullopt}}));
    // The call gives false because one of the three tasks had no group, yet that stops neither the
    // entry before it nor the one after it. False therefore does not mean that nothing was
    // written.
    const QVariantMap first = group(QStringLiteral("1700000001"));
    QCOMPARE(first.value(QStringLiteral("CompletedSize")).toLongLong(), 700);
    QCOMPARE(first.value(QStringLiteral("Size")).toLongLong(), 9000);
    QCOMPARE(first.value(QStringLiteral("State")).toInt(), int(EkTaskState::Downloading));
    const QVariantMap second = group(QStringLiteral("1700000002"));
    QCOMPARE(second.value(QStringLiteral("CompletedSize")).toLongLong(), 250);
    // nullopt as the size leaves the stored 500 alone.
    QCOMPARE(second.value(QStringLiteral("Size")).toLongLong(), 500);
    QCOMPARE(second.value(QStringLiteral("State")).toInt(), int(EkTaskState::Paused));
    // The removed task was not created again.
    QCOMPARE(tasks.taskIds().size(), 2);
    // With each entry present the same call gives true.
    QVERIFY(tasks.writeProgress(QList<EkTaskStore::Progress>{{QStringLiteral("1700000002"), 500, EkTaskState::Completed, 500}}));
}

void TestTaskStore::readsManyAtOnce()
{
    // The groups are stored out of order and with different keys missing, so the comparison below
    // also covers absent types and sizes.
    storeTask(QStringLiteral("b"), {{"TaskType", 3}, {"State", 1}, {"URL", "http://h/b"}, {"Size", 10}});
    storeTask(QStringLiteral("a"), {{"TaskType", 0}, {"State", 3}, {"TorrentInput", "/d/a.dvubt"}});
    storeTask(QStringLiteral("c"), {{"URL", "http://h/c"}, {"TrackerLoginDetails", QStringList{"u", "p"}}});
    EkTaskStore tasks(kOrg, kApp);

    // The counter is static and includes reads made earlier in the process, so only the difference
    // says something.
    int reads = EkTaskStore::readCount();
    const QList<EkStoredTask> all = tasks.readAll();
    // Has to be checked before the loop, whose single reads would blur the count.
    QCOMPARE(EkTaskStore::readCount() - reads, 1);
    QStringList ids;
    for (const EkStoredTask &task : all) {
        ids.append(task.taskId);
        // Each as a read of its own gives it.
        const std::optional<EkStoredTask> alone = tasks.read(task.taskId);
        QVERIFY(alone);
        QCOMPARE(task.taskType, alone->taskType);
        QCOMPARE(task.state, alone->state);
        QCOMPARE(task.size, alone->size);
        QCOMPARE(task.url, alone->url);
        QCOMPARE(task.torrentInput, alone->torrentInput);
        QCOMPARE(task.trackerLoginDetails, alone->trackerLoginDetails);
    }
    // readAll() returns the tasks in the same order as taskIds().
    QCOMPARE(ids, tasks.taskIds());

    // The named ones that are stored; an unusable id addresses nothing.
    reads = EkTaskStore::readCount();
    // Five ids are asked for: gone is not stored, ../c is unusable and c appears twice. That
    // leaves two results, still from a single read.
    const QHash<QString, EkStoredTask> some = tasks.read(QStringList{"c", "gone", "a", "../c", "c"});
    QCOMPARE(EkTaskStore::readCount() - reads, 1);
    // A QHash has no fixed order, so the keys are sorted before they are compared.
    QStringList found = some.keys();
    found.sort();
    QCOMPARE(found, (QStringList{"a", "c"}));
    QCOMPARE(some.value(QStringLiteral("a")).torrentInput, QStringLiteral("/d/a.dvubt"));
    QCOMPARE(some.value(QStringLiteral("c")).url, QStringLiteral("http://h/c"));
}

void TestTaskStore::writesABatchAtOnce()
{
    storeTask(QStringLiteral("1700000001"), {{"TaskType", 3}, {"State", 1}, {"Size", 1}, {"CompletedSize", 0}});
    // Stored without Size and CompletedSize; the expected group further down shows that the batch
    // does not add them.
    storeTask(QStringLiteral("1700000002"), {{"TaskType", 3}, {"State", 1}});
    EkTaskStore tasks(kOrg, kApp);
    // The batch just collects changes and is not given a store; they reach the disk when it is
    // passed to write().
    EkTaskStore::Batch batch;
    QVERIFY(batch.isEmpty());
    batch.writeCompletion(QStringLiteral("1700000001"), 9000, 9000);
    batch.writeHostIp(QStringLiteral("1700000002"), QStringLiteral("10.0.0.1"));
    batch.writeState(QStringLiteral("1700000009"), EkTaskState::Failed); // removed meanwhile
    // Changes to one task need not stand next to each other: this one joins the completion queued
    // above for the same id.
    batch.writeFileHash(QStringLiteral("1700000001"), QStringLiteral("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
    batch.writeCreationTime(QStringLiteral("1700000002"), QStringLiteral("now"));
    batch.writeState(QStringLiteral("1700000002"), EkTaskState::Paused);

    // Taken right before the write, so that the difference covers this batch and the two empty
    // attempts at the end.
    const int rewrites = EkTaskStore::rewriteCount();
    // The result lists the tasks that were written, each once, though the first has two changes
    // and the second three. The removed one is left out.
    QCOMPARE(tasks.write(batch), (QStringList{"1700000001", "1700000002"}));
    // Five changes to two tasks cost a single rewrite.
    QCOMPARE(EkTaskStore::rewriteCount() - rewrites, 1);
    // writeCompletion also sets the state, so no separate writeState is needed for this task.
    QCOMPARE(texts(group(QStringLiteral("1700000001"))),
             texts({{"TaskType", 3}, {"State", int(EkTaskState::Completed)}, {"Size", 9000}, {"CompletedSize", 9000},
                    {"FileHash", "da39a3ee5e6b4b0d3255bfef95601890afd80709"}}));
    QCOMPARE(texts(group(QStringLiteral("1700000002"))),
             texts({{"TaskType", 3}, {"State", int(EkTaskState::Paused)}, {"URLHostIP", "10.0.0.1"},
                    {"CreationTime", "now"}}));
    QCOMPARE(tasks.taskIds().size(), 2);

    // Nothing to write, or nothing that still exists: no rewrite.
    EkTaskStore::Batch gone;
    gone.writeState(QStringLiteral("1700000009"), EkTaskState::Failed);
    QVERIFY(tasks.write(EkTaskStore::Batch()).isEmpty());
    QVERIFY(tasks.write(gone).isEmpty());
    // Measured from the same starting point, the count is still 1, so neither of the two calls
    // above touched the store.
    QCOMPARE(EkTaskStore::rewriteCount() - rewrites, 1);
}

void TestTaskStore::removes()
{
    storeTask(QStringLiteral("a"), {{"TaskType", 3}});
    storeTask(QStringLiteral("b"), {{"TaskType", 3}});
    // Sits beside the DownloadTasks group in the same store, to show how far removeAll() reaches.
    store().setValue(QStringLiteral("Config/General/FailureRetryTimes"), 5);
    EkTaskStore tasks(kOrg, kApp);
    QVERIFY(tasks.remove(QStringLiteral("a")));
    // Removing a must leave its neighbour b in place.
    QCOMPARE(tasks.taskIds(), QStringList{"b"});
    tasks.removeAll();
    QVERIFY(tasks.taskIds().isEmpty());
    // Only the tasks go: the rest of the store stays.
    QCOMPARE(store().value(QStringLiteral("Config/General/FailureRetryTimes")).toInt(), 5);
}

DORVU_TEST_GUILESS_MAIN(TestTaskStore)
#include "tst_taskstore.moc"
