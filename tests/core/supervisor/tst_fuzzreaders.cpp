/*
 * Feeds mutated torrent files, resume files, magnet links and settings files to the program's
 * parsers and checks rules that must hold for whatever comes in. Each test builds valid samples,
 * lets a FuzzMutator alter them with a token list that suits the format, and runs the reader on
 * the result. Path checks measure against m_saveFolder, which initTestCase() creates first. Each
 * test finally checks how many inputs got through, since a run in which all were refused would
 * prove little.
 */
#include "tests/support/dorvutest.h"

#include "core/base/ektextutilities.h"
#include "core/engine/bt/ekbttorrent.h"
#include "core/engine/bt/ekmagnetlink.h"
#include "core/engine/bt/ektorrentpreview.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/supervisor/ekstoredtaskreader.h"
#include "tests/support/bttestswarm.h"
#include "tests/support/fuzzmutator.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/read_resume_data.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/write_resume_data.hpp>

namespace lt = libtorrent;

// The readers of what comes from outside the program (torrent files, resume files, magnet links,
// stored task records) fed damaged and hostile variants of valid samples. Each must end with a
// result or an error, never a crash, and what it lets through must still keep files in their folder.
class TestFuzzReaders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void torrentFiles();
    // Qt Test finds this by its name and runs torrentFiles() once for each row it adds.
    void torrentFiles_data();
    void magnetLinks();
    void storedTaskRecords();

private:
    QString write(const QString &name, const QByteArray &bytes);
    QList<QByteArray> torrentSamples();

    QString m_dir;
    // The folder no loaded path may leave. The generated input files go to m_dir instead.
    QString m_saveFolder;
};

namespace {
// A bencoded string is its length, a colon and that many bytes, so these can splice whole keys,
// path parts such as 2:.. and bare openers into a torrent. 99999999: announces far more bytes than
// follow, and i9223372036854775807e is the largest qint64, which strains sums of file sizes.
const QList<QByteArray> kBencodeTokens = {
    "d", "e", "l", "i0e", "i-1e", "i9223372036854775807e", "0:", "1:/", "2:..", "3:../", "4:name", "5:files",
    "4:path", "6:length", "12:piece length", "6:pieces", "4:info", "8:announce", "13:announce-list",
    "8:url-list", "5:nodes", "10:name.utf-8", "4:attr", "7:symlink", "12:file tree", "12:meta version",
    "9:info-hash", "6:pieces", "13:file-priority", "6:paused", "9:save_path", "99999999:",
};

// Escaped and plain forms stand side by side, because a name harmless as typed can become a path
// once decoded: %2E%2E turns into .. and %2F into a slash. %00 decodes to a null byte, and %zz is
// no valid escape.
const QList<QByteArray> kMagnetTokens = {
    "magnet:?", "xt=urn:btih:", "xt=urn:btmh:1220", "xt=urn:sha1:", "&dn=", "&tr=", "&ws=", "&x.pe=",
    "&so=", "%2F", "%2E%2E", "%00", "..", "/", "\\", "&", "=", "%", "%zz", "urn:", "btih", "&dn=..%2F..%2Fetc",
};

// QSettings writes values that are not plain strings in forms such as @Variant( and @ByteArray(,
// so these tokens can change a value's type as well as its text. Brackets, line breaks and
// backslashes damage the structure of the file itself.
const QList<QByteArray> kIniTokens = {
    "[DownloadTasks]", "\n", "=", "\\", "\\x", "\\0", "@Invalid()", "@Variant(", "@ByteArray(", "@StringList(",
    "/State=", "/Size=", "/CompletedSize=", "/SavePathName=", "/TaskType=", "/URL=", "/TorrentFileName=",
    "/TorrentName=", "/IgnoredFiles=", "/NewSaveFileNames=", "/MirrorURLs=", "/SourceType=", "\"", ",", ";",
};
} // namespace

void TestFuzzReaders::initTestCase()
{
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("fuzz"));
    m_saveFolder = TestSandbox::instance()->makeDir(QStringLiteral("fuzz-save"));
}

// Returns an empty string when the file cannot be opened or is written short. The QFile closes on
// return, so the bytes are on disk before a reader opens the path. Truncating matters because each
// case reuses the same names, and a longer earlier case would leave its tail behind.
QString TestFuzzReaders::write(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(m_dir).absoluteFilePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// One torrent with a single file and one with nested folders. The second has a file at index 1,
// which the rename table in torrentFiles() needs to have an effect there.
QList<QByteArray> TestFuzzReaders::torrentSamples()
{
    const QString content = TestSandbox::instance()->makeDir(QStringLiteral("fuzz-content"));
    QList<QByteArray> samples;
    samples << BtTest::makeSingleFileTorrent(content, QStringLiteral("one.bin"), 3, 70000, 16384,
                                             {QStringLiteral("http://127.0.0.1:1/announce")})
                   .bytes;
    samples << BtTest::makeMultiFileTorrent(content, QStringLiteral("many"),
                                            {{QStringLiteral("a.bin"), 4, 1000},
                                             {QStringLiteral("sub/b.bin"), 5, 40000},
                                             {QStringLiteral("sub/deeper/c.txt"), 6, 10}},
                                            16384)
                   .bytes;
    return samples;
}

void TestFuzzReaders::torrentFiles_data()
{
    // False mutates the torrent and leaves the resume file empty; true keeps the torrent intact
    // and mutates its resume data.
    QTest::addColumn<bool>("withResume");
    QTest::newRow("torrent files") << false;
    QTest::newRow("resume files") << true;
}

// The dialog's preview and the loader's torrent-copy reader with its resume file: whatever a
// file holds, every file the loader lets through lands inside the save folder.
void TestFuzzReaders::torrentFiles()
{
    QFETCH(bool, withResume);
    const QList<QByteArray> samples = torrentSamples();
    // Kept in the order of samples, because the loop below picks a torrent and its resume data
    // with one index.
    QList<QByteArray> resumeSamples;
    for (const QByteArray &torrent : samples) {
        lt::add_torrent_params params;
        params.ti = std::make_shared<lt::torrent_info>(lt::span<const char>(torrent.constData(), torrent.size()),
                                                       lt::from_span);
        params.info_hashes = params.ti->info_hashes();
        params.save_path = m_saveFolder.toStdString();
        // Claims every piece: 70000 bytes in pieces of 16384 give five bits for the first sample.
        // Mutations can change that number, which the last check in the loop compares with the
        // torrent's.
        params.have_pieces.resize(params.ti->num_pieces(), true);
        params.file_priorities.assign(std::size_t(params.ti->num_files()), lt::default_priority);
        // Puts a rename into the resume data, so that mutations can turn it into a path that
        // climbs out of the folder.
        params.renamed_files[lt::file_index_t(0)] = "renamed.bin";
        const std::vector<char> resume = lt::write_resume_data_buf(params);
        resumeSamples << QByteArray(resume.data(), qsizetype(resume.size()));
    }

    FuzzMutator fuzz;
    const int cases = FuzzMutator::iterations(1500);
    int loaded = 0;
    for (int i = 0; i < cases; ++i) {
        const int pick = fuzz.below(int(samples.size()));
        const QByteArray torrent = withResume ? samples.at(pick) : fuzz.next(samples, kBencodeTokens);
        const QByteArray resume = withResume ? fuzz.mutate(resumeSamples.at(pick), kBencodeTokens) : QByteArray();
        const QString copy = write(QStringLiteral("case.dvubt"), torrent);
        const QString resumePath = write(QStringLiteral("case.dvubtr"), resume);
        QVERIFY(!copy.isEmpty() && !resumePath.isEmpty());

        const EkTorrentPreview preview = EkTorrentPreview::load(copy);
        if (preview.status == EkTorrentPreview::Loaded) {
            // The preview is checked only when it loads; a file it refuses still goes on to the
            // loader below.
            qint64 total = 0;
            for (const EkTorrentPreview::File &file : preview.files)
                total += file.size;
            QCOMPARE(total, preview.totalSize);
            // Forty characters are a SHA-1 in hexadecimal, two for each of its 20 bytes.
            QCOMPARE(preview.infoHash.size(), 40);
        }

        lt::add_torrent_params params;
        QString error;
        // Both names climb one level above the save folder: x/../../y enters x, goes up twice and
        // ends as ../y. A random draw decides whether they are passed, so the loader meets renames
        // from its caller as well as from the resume file.
        const QHash<int, QString> names = {{0, QStringLiteral("../out.bin")}, {1, QStringLiteral("x/../../y")}};
        if (!EkBtTorrent::torrentFileParams(copy, fuzz.below(2) ? names : QHash<int, QString>(), m_saveFolder,
                                            resumePath, params, &error)) {
            // A refusal is a valid end of the case, and the checks below need a filled params, so
            // the loop moves on.
            QVERIFY2(!error.isEmpty(), "a refused torrent says why");
            continue;
        }
        // With 1500 cases at least 31 must get here, as the check after the loop wants more than
        // cases / 50.
        ++loaded;
        QVERIFY(params.ti);
        QCOMPARE(QString::fromStdString(params.save_path), m_saveFolder);
        const lt::file_storage &files = params.ti->files();
        for (const lt::file_index_t index : files.file_range()) {
            std::string relative = files.file_path(index);
            // A rename decides where libtorrent writes the data, so it replaces the torrent's own
            // name before the path is judged.
            const auto renamed = params.renamed_files.find(index);
            if (renamed != params.renamed_files.end())
                relative = renamed->second;
            const QString name = QString::fromStdString(relative);
            // libtorrent takes an absolute rename as it stands and ignores the save folder.
            // Joining it below the folder here would hide such an escape, so it is checked
            // unchanged.
            const QString path = name.startsWith(QLatin1Char('/')) ? name : EkUtilities::pathBelow(m_saveFolder, name);
            QVERIFY2(EkUtilities::isPathInside(m_saveFolder, path),
                     qPrintable(QStringLiteral("seed %1 case %2: %3").arg(fuzz.seed()).arg(i).arg(path)));
        }
        // Empty means no piece is claimed. Otherwise there must be one bit for each piece, or the
        // bits would describe a different torrent.
        if (withResume)
            QVERIFY(params.have_pieces.empty() || int(params.have_pieces.size()) == params.ti->num_pieces());
    }
    // The mutations must leave enough valid torrents for the folder rule to be exercised.
    QVERIFY2(loaded > cases / 50, qPrintable(QStringLiteral("only %1 of %2 loaded").arg(loaded).arg(cases)));
}

// The one magnet parser as the dialogs and the loader use it: a link it accepts names a torrent,
// and the save path built from its name stays in the folder.
void TestFuzzReaders::magnetLinks()
{
    // Forty hex digits are 20 bytes. The second sample carries the same bytes in base32, and the
    // 64 digits after 1220 in the others make a hash of 32 bytes.
    const QByteArray hash = "0123456789abcdef0123456789abcdef01234567";
    const QList<QByteArray> samples = {
        "magnet:?xt=urn:btih:" + hash + "&dn=Some%20Name.iso&tr=http%3A%2F%2F127.0.0.1%3A1%2Fannounce",
        "magnet:?xt=urn:btih:" + TestUtil::base32(QByteArray::fromHex(hash)).toLatin1() + "&dn=a",
        "magnet:?xt=urn:btmh:1220" + QByteArray(64, 'a') + "&dn=v2&tr=udp://127.0.0.1:2",
        "magnet:?xt=urn:btih:" + hash + "&xt=urn:btmh:1220" + QByteArray(64, 'b') + "&ws=http://127.0.0.1/f",
        "magnet:?xt=urn:sha1:" + TestUtil::base32(QByteArray(20, 'x')).toLatin1() + "&dn=file",
    };
    FuzzMutator fuzz;
    const int cases = FuzzMutator::iterations(4000);
    int valid = 0;
    for (int i = 0; i < cases; ++i) {
        const QString link = QString::fromUtf8(fuzz.next(samples, kMagnetTokens));
        const EkMagnetLink parsed = EkMagnetLink::parse(link);
        if (parsed.isValid()) {
            ++valid;
            QVERIFY(parsed.infoHashV1.size() == 20 || parsed.infoHashV2.size() == 32);
        }
        // Stands outside the branch above so that it holds for refused links too: whatever parse()
        // made of the rest, the name is empty or a plain file name.
        QVERIFY(parsed.name.isEmpty() || EkUtilities::isPlainFileName(parsed.name));

        lt::add_torrent_params params;
        QString error;
        const bool ok = EkBtTorrent::magnetParams(link, m_saveFolder, params, &error);
        // Loader and parser must agree on each link, or a dialog could accept one that then fails
        // to load.
        QCOMPARE(ok, parsed.isValid());
        QVERIFY(ok || !error.isEmpty());
        // Asked for refused links as well, so the path must stay inside even when the link gives
        // no usable name. Native separators are turned into slashes before the comparison.
        const QString savePath = EkBtTorrent::magnetSavePath(m_saveFolder, link, QStringLiteral("1700000000"));
        QVERIFY2(EkUtilities::isPathInside(m_saveFolder, QDir::fromNativeSeparators(savePath)),
                 qPrintable(QStringLiteral("seed %1 case %2: %3 -> %4").arg(fuzz.seed()).arg(i).arg(link, savePath)));
    }
    // With 4000 cases this wants more than 200 valid links; with fewer, the rules for accepted
    // links would hardly be tested.
    QVERIFY(valid > cases / 20);
}

// Records of the settings store as a damaged or hand-edited file leaves them: the store reads what
// it can, and the supervisor's reader turns each into a decision without crashing.
void TestFuzzReaders::storedTaskRecords()
{
    const QString organization = QStringLiteral("DorvuFuzz");
    {
        // The enclosing block ends this store's life before its file is read back below.
        EkTaskStore store(organization, QStringLiteral("sample"));
        EkNewHttpFtpTask http;
        http.url = QStringLiteral("http://127.0.0.1:1/file.bin");
        http.savePathName = m_saveFolder + QStringLiteral("/file.bin");
        http.mirrorUrls = {QStringLiteral("ftp://127.0.0.1:2/file.bin")};
        http.convertType = 1;
        QVERIFY(store.create(QStringLiteral("1700000001"), http));
        EkNewMagnetTask magnet;
        magnet.torrentInput = QStringLiteral("magnet:?xt=urn:btih:0123456789abcdef0123456789abcdef01234567");
        magnet.savePathName = m_saveFolder + QStringLiteral("/m");
        magnet.torrentName = QStringLiteral("m");
        QVERIFY(store.create(QStringLiteral("1700000002"), magnet));
        EkNewBtPageTask bt;
        // The sum of the three files in the second torrent sample: 1000 + 40000 + 10.
        bt.size = 41010;
        bt.torrentCopyPath = m_dir + QStringLiteral("/1700000003.dvubt");
        bt.ignoredFiles = {QStringLiteral("1")};
        bt.newSaveFileNames = {QStringLiteral("0:renamed.bin")};
        bt.savePathName = m_saveFolder;
        bt.torrentName = QStringLiteral("many");
        QVERIFY(store.create(QStringLiteral("1700000003"), bt));
        QVERIFY(store.writeProgress(QStringLiteral("1700000001"), 500, 2, 1000));
    }
    // QSettings is asked for the path because the folder and suffix it uses depend on the
    // platform.
    const QString configFile = QSettings(organization, QStringLiteral("sample")).fileName();
    QFile sampleFile(configFile);
    QVERIFY2(sampleFile.open(QIODevice::ReadOnly), qPrintable(configFile));
    const QByteArray sample = sampleFile.readAll();
    // The id of the last task created must be in the file; an empty or partial sample would leave
    // the mutations little to work on.
    QVERIFY(sample.contains("1700000003"));

    FuzzMutator fuzz;
    const int cases = FuzzMutator::iterations(600);
    int readable = 0;
    for (int i = 0; i < cases; ++i) {
        // A store of its own for each case: the settings layer caches files it has read.
        const QString application = QStringLiteral("case%1").arg(i);
        // The folder is there already, because the sample of the same organization was written to
        // it.
        const QString path = QSettings(organization, application).fileName();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(fuzz.mutate(sample, kIniTokens));
        // Closed before the store reads the path, since QFile may still hold the bytes in its
        // buffer.
        file.close();

        EkTaskStore store(organization, application);
        for (const QString &id : store.taskIds()) {
            const std::optional<EkStoredTask> task = store.read(id);
            if (!task)
                continue;
            ++readable;
            const EkStoredTaskReader::Start start = EkStoredTaskReader::read(*task, fuzz.below(2) ? -1 : 3600);
            // Relies on Run being the first and Ignore the last outcome in the enumeration; an
            // outcome added outside that range would fail here.
            QVERIFY(start.outcome >= EkStoredTaskReader::Start::Run && start.outcome <= EkStoredTaskReader::Start::Ignore);
        }
        // Removed after each case, so that hundreds of settings files do not pile up.
        QFile::remove(path);
    }
    // At least one record must have reached the supervisor's reader, or the loop passed without
    // testing it.
    QVERIFY(readable > 0);
}

// The .moc file is included below because a Q_OBJECT class declared in a .cpp needs moc's output
// compiled along with it.
DORVU_TEST_GUILESS_MAIN(TestFuzzReaders)
#include "tst_fuzzreaders.moc"
