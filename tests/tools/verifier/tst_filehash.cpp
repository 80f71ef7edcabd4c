/*
 * Runs the hash and verify workers as real threads on files made for the purpose and checks the
 * signals they send. Each test attaches a Collector, sets the parameters, starts the thread and
 * then waits until a state arrives; one test instead waits for progress and deletes the running
 * worker. Digests are compared with system tools or fixed test vectors, so the expected values do
 * not come from the workers themselves. The algorithm numbers are 0 for MD4, 1 for MD5 and 2 for
 * SHA-1 throughout.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include "tools/verifier/ekblockhasher.h"
#include "tools/verifier/ekfilehashthread.h"
#include "tools/verifier/ekfileverifythread.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <memory>

using Jovit::EkBlockHasher;
using Jovit::EkFileHashThread;
using Jovit::EkFileVerifyThread;

namespace {

// Typed as 64 bits so that products stay in range: 4096 * kMiB is 4294967296, which a 32-bit int
// cannot hold.
constexpr qint64 kMiB = 1024 * 1024;

using Steps = QList<QPair<int, int>>;

// Collects a worker's signals in the test's thread, as the window receives them.
class Collector : public QObject
{
    Q_OBJECT
public:
    Steps progress;
    QList<int> states;
    // Filled by the hash worker only, one entry for each state and at the same index; a verify
    // worker reports no hash, so this stays empty.
    QStringList hashes;

    void watch(EkFileHashThread *thread)
    {
        // The collector is the context object and lives in the test's thread, while the signal is
        // emitted from the worker's, so Qt queues the call. The lists are thus touched by one
        // thread and need no lock, but they fill only while the test processes events.
        connect(thread, &EkFileHashThread::hashProgress, this, [this](int c, int m) { progress.append({c, m}); });
        connect(thread, &EkFileHashThread::hashState, this, [this](int s, const QString &h) {
            states.append(s);
            hashes.append(h);
        });
    }
    void watch(EkFileVerifyThread *thread)
    {
        connect(thread, &EkFileVerifyThread::verifyProgress, this, [this](int c, int m) { progress.append({c, m}); });
        connect(thread, &EkFileVerifyThread::verifyState, this, [this](int s) { states.append(s); });
    }
};

QString sandboxFile(const QString &name)
{
    return TestSandbox::instance()->root() + QLatin1Char('/') + name;
}

// The file of `size` bytes for a row: generated content, the same in every run.
QString fixture(qint64 size)
{
    const QString path = sandboxFile(QStringLiteral("data-%1").arg(size));
    // A file of the right size is reused by later rows. The exists check matters for size 0,
    // because QFileInfo also reports 0 for a missing file and the empty one would never be made.
    if (QFileInfo(path).size() != size || !QFileInfo::exists(path))
        TestUtil::writeGeneratedFile(path, 7, size);
    return path;
}

// What the system's own tools say; MD4 lives in OpenSSL's legacy provider.
QString referenceHash(int algorithm, const QString &path)
{
    QProcess tool;
    if (algorithm == 0)
        tool.start(QStringLiteral("openssl"), {"dgst", "-provider", "legacy", "-provider", "default", "-md4", "-r", path});
    else
        tool.start(algorithm == 1 ? QStringLiteral("md5sum") : QStringLiteral("sha1sum"), {path});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QStringLiteral("tool failed");
    return QString::fromLatin1(tool.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0).trimmed().toUpper();
}

// Builds the expected signals: the first number counts up from 1 while the maximum stays fixed.
// progressSteps(3, 2) gives (1, 2), (2, 2), (3, 2).
Steps progressSteps(int count, int max)
{
    Steps steps;
    for (int i = 1; i <= count; ++i)
        steps.append({i, max});
    return steps;
}

} // namespace

// The workers of both tabs: digests, block progress, states, and stopping when the window goes.
class TestFileHash : public QObject
{
    Q_OBJECT
private slots:
    void computeMatchesSystemTools_data();
    void computeMatchesSystemTools();
    void md4TestVectors_data();
    void md4TestVectors();
    void progressSequence_data();
    void progressSequence();
    void verify_data();
    void verify();
    void unreadable_data();
    void unreadable();
    void stopsBetweenBlocks();
    void sizeChangedWhileRead_data();
    void sizeChangedWhileRead();
};

void TestFileHash::computeMatchesSystemTools_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<qint64>("size");
    for (int algorithm : {0, 1, 2}) {
        const char *name = algorithm == 0 ? "md4" : algorithm == 1 ? "md5" : "sha1";
        // The sizes sit around the 4 MiB block: no data at all, exactly one block, one byte over,
        // and 10 MiB, which ends in a half-filled third block.
        for (qint64 size : {qint64(0), 4 * kMiB, 4 * kMiB + 1, 10 * kMiB})
            QTest::addRow("%s %lld", name, size) << algorithm << size;
    }
}

void TestFileHash::computeMatchesSystemTools()
{
    QFETCH(int, algorithm);
    QFETCH(qint64, size);
    const QString path = fixture(size);
    EkFileHashThread thread;
    Collector collector;
    collector.watch(&thread);
    thread.setParameters(algorithm, path);
    thread.start();
    QVERIFY(TestUtil::waitFor([&] { return !collector.states.isEmpty(); }, 60000));
    // Comparing the whole list, not just its first entry, also catches a worker that has reported
    // a second state by then.
    QCOMPARE(collector.states, QList<int>{EkFileHashThread::Done});
    QCOMPARE(collector.hashes.first(), referenceHash(algorithm, path));
}

void TestFileHash::md4TestVectors_data()
{
    // RFC 1320's test suite.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QByteArray() << "31D6CFE0D16AE931B73C59D7E0C089C0";
    QTest::newRow("a") << QByteArray("a") << "BDE52CB31DE33E46245E05FBDBD6FB24";
    QTest::newRow("abc") << QByteArray("abc") << "A448017AAF21D8525FC10AE87AA6729D";
    QTest::newRow("message digest") << QByteArray("message digest") << "D9130A8164549FE818874806E1C7014B";
    // These 80 bytes are longer than MD4's 64-byte block, so this row takes the digest through
    // more than one round of input.
    QTest::newRow("digits") << QByteArray("12345678901234567890123456789012345678901234567890123456789012345678901234567890")
                            << "E33B4DDC9C38F2199C3E7B164FCC0536";
}

void TestFileHash::md4TestVectors()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, digest);
    const QString path = sandboxFile(QStringLiteral("md4-vector"));
    QFile file(path);
    // All rows write to the same path, so the old content must be cut off first or the tail of a
    // longer vector would be hashed along with a shorter one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closing writes out the buffered bytes; the worker opens the file by its path and must find
    // them there.
    file.close();
    EkFileHashThread thread;
    Collector collector;
    collector.watch(&thread);
    thread.setParameters(0, path);
    thread.start();
    QVERIFY(TestUtil::waitFor([&] { return !collector.states.isEmpty(); }, 10000));
    QCOMPARE(collector.hashes.first(), digest);
}

void TestFileHash::progressSequence_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<Steps>("steps");
    QTest::newRow("empty: none") << qint64(0) << Steps{};
    // The maximum is the number of full blocks, size / 4 MiB rounded down, while the steps count
    // each block read, including a partial one. 100 bytes therefore give the single step (1, 0).
    QTest::newRow("under one block") << qint64(100) << progressSteps(1, 0);
    QTest::newRow("exactly one block") << 4 * kMiB << progressSteps(1, 1);
    QTest::newRow("one block and a byte") << 4 * kMiB + 1 << progressSteps(2, 1);
    // 10 MiB holds two full blocks and a half one: three steps against a maximum of 2, so the
    // count ends one above the maximum.
    QTest::newRow("10 MiB") << 10 * kMiB << progressSteps(3, 2);
}

void TestFileHash::progressSequence()
{
    QFETCH(qint64, size);
    QFETCH(Steps, steps);
    const QString path = fixture(size);
    for (bool verify : {false, true}) {
        Collector collector;
        EkFileHashThread hash;
        EkFileVerifyThread check;
        if (verify) {
            collector.watch(&check);
            // The expected hash "00" cannot match a SHA-1 digest; only the progress is checked
            // here, and it has to be the same whatever the verdict.
            check.setParameters(2, path, QStringLiteral("00"));
            check.start();
        } else {
            collector.watch(&hash);
            hash.setParameters(2, path);
            hash.start();
        }
        QVERIFY(TestUtil::waitFor([&] { return !collector.states.isEmpty(); }, 60000));
        // Queued signals from one thread arrive in the order they were sent, so once the state is
        // in, the progress sent before it is complete.
        QCOMPARE(collector.progress, steps);
    }
}

void TestFileHash::verify_data()
{
    // The file is one byte longer than a block, so each row's digest has to be carried across two
    // reads.
    const QString md5 = referenceHash(1, fixture(4 * kMiB + 1)).toLower();
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("state");
    QTest::newRow("lower case") << 1 << md5 << int(EkFileVerifyThread::Passed);
    QTest::newRow("upper case") << 1 << md5.toUpper() << int(EkFileVerifyThread::Passed);
    QString mixed = md5;
    // Raises each second character, which gives a mix of cases within one hash wherever letters
    // fall on those places.
    for (int i = 0; i < mixed.size(); i += 2)
        mixed[i] = mixed.at(i).toUpper();
    QTest::newRow("mixed case") << 1 << mixed << int(EkFileVerifyThread::Passed);
    // The 32 digits are split in the middle. White space inside the expected hash is not skipped,
    // so the right digits still fail.
    QTest::newRow("blank inside") << 1 << md5.left(16) + " " + md5.mid(16) << int(EkFileVerifyThread::Failed);
    QTest::newRow("line break inside") << 1 << md5.left(16) + "\n" + md5.mid(16) << int(EkFileVerifyThread::Failed);
    // The first digit becomes 1 if it was 0 and 0 otherwise, so the result differs from the real
    // hash whatever that is.
    QTest::newRow("other hash") << 1 << QString(md5).replace(0, 1, md5.at(0) == QLatin1Char('0') ? "1" : "0")
                                << int(EkFileVerifyThread::Failed);
    // The digits are right for MD5, but the worker is told to compute SHA-1, and its 40 digits
    // cannot equal these 32.
    QTest::newRow("right hash, other algorithm") << 2 << md5 << int(EkFileVerifyThread::Failed);
    QTest::newRow("sha1") << 2 << referenceHash(2, fixture(4 * kMiB + 1)) << int(EkFileVerifyThread::Passed);
    QTest::newRow("md4") << 0 << referenceHash(0, fixture(4 * kMiB + 1)).toLower() << int(EkFileVerifyThread::Passed);
}

void TestFileHash::verify()
{
    QFETCH(int, algorithm);
    QFETCH(QString, expected);
    QFETCH(int, state);
    EkFileVerifyThread thread;
    Collector collector;
    collector.watch(&thread);
    thread.setParameters(algorithm, fixture(4 * kMiB + 1), expected);
    thread.start();
    QVERIFY(TestUtil::waitFor([&] { return !collector.states.isEmpty(); }, 30000));
    QCOMPARE(collector.states, QList<int>{state});
}

void TestFileHash::unreadable_data()
{
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("a folder"));
    const QString locked = sandboxFile(QStringLiteral("locked"));
    {
        QFile file(locked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Takes away all permissions, the owner's included, after the block above has closed the file.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << sandboxFile(QStringLiteral("no such file"));
    QTest::newRow("folder") << folder;
    // Permissions do not stop a privileged user such as root. The test tries the file itself and
    // leaves the row out when it opens, since CannotOpen could not be expected then.
    if (QFile(locked).open(QIODevice::ReadOnly))
        qInfo("running with the power to read any file: the locked row shows nothing here");
    else
        QTest::newRow("not readable") << locked;
}

void TestFileHash::unreadable()
{
    QFETCH(QString, path);
    EkFileHashThread hash;
    EkFileVerifyThread check;
    Collector hashed;
    Collector checked;
    hashed.watch(&hash);
    checked.watch(&check);
    hash.setParameters(1, path);
    check.setParameters(1, path, QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    hash.start();
    check.start();
    QVERIFY(TestUtil::waitFor([&] { return !hashed.states.isEmpty() && !checked.states.isEmpty(); }, 10000));
    QCOMPARE(hashed.states, QList<int>{EkFileHashThread::CannotOpen});
    // One empty string, not an empty list: the state did arrive, and it carried no hash.
    QCOMPARE(hashed.hashes, QStringList{QString()});
    QCOMPARE(checked.states, QList<int>{EkFileVerifyThread::CannotOpen});
    QVERIFY(hashed.progress.isEmpty());
}

void TestFileHash::stopsBetweenBlocks()
{
    // A large sparse file: reading it whole takes many blocks.
    const QString path = sandboxFile(QStringLiteral("sparse"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Growing the file by resize sets its length without writing 4 GiB of data. At 4 MiB a
        // block that makes 1024 blocks to read.
        QVERIFY(file.resize(4096 * kMiB));
    }
    for (bool verify : {false, true}) {
        Collector collector;
        QThread *thread = nullptr;
        if (verify) {
            auto *check = new EkFileVerifyThread;
            collector.watch(check);
            check->setParameters(2, path, QStringLiteral("00"));
            thread = check;
        } else {
            auto *hash = new EkFileHashThread;
            collector.watch(hash);
            hash->setParameters(2, path);
            thread = hash;
        }
        thread->start();
        // Waiting for the first progress makes sure the worker is in the middle of the file when
        // it is deleted, not still starting up.
        QVERIFY(TestUtil::waitFor([&] { return !collector.progress.isEmpty(); }, 10000));
        // Going away while running stops the worker at the next block and waits for it.
        delete thread;
        // Delivers what the worker queued before it ended. Without this a state sent during the
        // stop would still be waiting, and the next check would pass without having seen it.
        QCoreApplication::processEvents();
        QVERIFY(collector.states.isEmpty());
        // Reading to the end would give 1024 steps, so fewer means that the worker stopped early.
        QVERIFY(collector.progress.size() < 1024);
    }
}

void TestFileHash::sizeChangedWhileRead_data()
{
    QTest::addColumn<qint64>("newSize"); // what the file becomes after its first block was read
    QTest::addColumn<bool>("verify");
    for (const bool verify : {false, true}) {
        const char *worker = verify ? "verify" : "hash";
        // Each row starts from 5 MiB, one full block and a second of 1 MiB. Growing to 6 MiB gives
        // the second read more bytes than the original size allows for.
        QTest::addRow("%s, grows", worker) << 6 * kMiB << verify;
        // 100 more bytes still fit in the second block, so the number of blocks stays at two and
        // only the byte count gives the change away.
        QTest::addRow("%s, grows within its last block", worker) << 5 * kMiB + 100 << verify;
        // At 1 MiB the file ends before the point where the second read begins, so that read finds
        // nothing.
        QTest::addRow("%s, shrinks", worker) << 1 * kMiB << verify;
    }
}

// A file that changes its size while it is read was not hashed or verified as it is: both workers
// end in their size-mismatch state, whatever the bytes read hash to.
void TestFileHash::sizeChangedWhileRead()
{
    QFETCH(qint64, newSize);
    QFETCH(bool, verify);
    const QString path = sandboxFile(QStringLiteral("changing-%1-%2").arg(newSize).arg(verify));
    QVERIFY(TestUtil::writeGeneratedFile(path, 9, 5 * kMiB));
    // The change comes in the worker's own thread, between its first and its second read.
    bool changed = false;
    const auto change = [&] {
        // Progress is signalled for the second block as well; without this guard the file would be
        // extended a second time.
        if (changed)
            return;
        changed = true;
        if (newSize > 5 * kMiB) {
            QFile file(path);
            if (file.open(QIODevice::Append))
                file.write(TestUtil::generatedBytes(9, 5 * kMiB, newSize - 5 * kMiB));
        } else {
            QFile::resize(path, newSize);
        }
    };
    Collector collector;
    // Declared after the collector and the values the lambda refers to, so the worker is destroyed
    // before them and cannot call into variables that are gone.
    std::unique_ptr<QThread> thread;
    if (verify) {
        auto *check = new EkFileVerifyThread;
        collector.watch(check);
        // The direct connection runs the change inside the worker's emit, so the worker cannot
        // read on until it is done. The default would queue it to the test's thread, where the
        // thread object lives, and the moment of the change would be left to chance.
        connect(check, &EkFileVerifyThread::verifyProgress, check, change, Qt::DirectConnection);
        // The hash of all the bytes the worker will read: only the size can tell.
        QFile whole(path);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QByteArray bytes = whole.readAll();
        // The file still has its 5 MiB here, so the later content is put together in memory: the
        // old bytes plus the same tail that the change will append, or just the first block when
        // the file shrinks.
        if (newSize > 5 * kMiB)
            bytes += TestUtil::generatedBytes(9, 5 * kMiB, newSize - 5 * kMiB);
        else
            bytes.truncate(EkBlockHasher::kBlockSize);
        check->setParameters(1, path, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
        thread.reset(check);
    } else {
        auto *hash = new EkFileHashThread;
        collector.watch(hash);
        // The same direct connection as for the verify worker, needed for the same timing.
        connect(hash, &EkFileHashThread::hashProgress, hash, change, Qt::DirectConnection);
        hash->setParameters(1, path);
        thread.reset(hash);
    }
    thread->start();
    QVERIFY(TestUtil::waitFor([&] { return !collector.states.isEmpty(); }, 60000));
    // Shows that the change really took place; otherwise the state below would say nothing about a
    // file changing while it is read.
    QVERIFY(changed);
    // The two workers have separate enums, so both values are cast to int to let the conditional
    // yield one type.
    QCOMPARE(collector.states, QList<int>{verify ? int(EkFileVerifyThread::SizeMismatch) : int(EkFileHashThread::SizeMismatch)});
}

DORVU_TEST_GUILESS_MAIN(TestFileHash)
#include "tst_filehash.moc"
