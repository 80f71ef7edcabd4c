/*
 * Runs the download, signature check, registration and backup of a search-view resource against a
 * local test server. Three resource files are built whose single page carries a different text, so
 * reading that page back through Qt's resource system tells which file is registered. The files,
 * the server and its certificate are set up once; each test or data row then gets a folder and
 * paths of its own. The download tests set the server's answers first, attach signal spies, start
 * the download and wait for completed or failed. Registrations are process-wide, so they are
 * undone after every row.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"
#include "web/eksearchviewresource.h"
#include "web/eksignaturecheck.h"

#include <openssl/evp.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <memory>

namespace {

// Fills in just the body and type and leaves the other fields at their defaults, so a test can
// take the result and change the one behaviour it is about, such as closeAfterBytes or
// sendContentLength.
TestHttpServer::Resource served(const QByteArray &body, const QByteArray &contentType = "application/octet-stream")
{
    TestHttpServer::Resource resource;
    resource.body = body;
    resource.contentType = contentType;
    return resource;
}

// A key pair made for the test run: the program's own key signs nothing here.
class TestKey
{
public:
    // Ed25519 has no parameters to choose, so generation needs no step between init and keygen.
    // m_key has to be null on entry: that makes OpenSSL allocate the key, which this object then
    // owns. The context can go at once because the key does not depend on it.
    TestKey()
    {
        EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EVP_PKEY_keygen_init(context);
        EVP_PKEY_keygen(context, &m_key);
        EVP_PKEY_CTX_free(context);
    }
    ~TestKey() { EVP_PKEY_free(m_key); }

    // Returns a copy of the raw bytes, which outlives the key object. signatureCheck() relies on
    // this when it takes the public key of a temporary TestKey.
    QByteArray publicKey() const
    {
        QByteArray raw(32, '\0');
        // The size goes in as the room in the buffer and comes back as the number of bytes
        // written. A raw Ed25519 public key is 32 bytes, so the array is exactly filled.
        size_t size = size_t(raw.size());
        EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<unsigned char *>(raw.data()), &size);
        return raw;
    }

    // Ed25519 signs the whole message in one call and gives a 64-byte signature. It is
    // deterministic, so signing the same bytes again with this key gives the same signature.
    QByteArray sign(const QByteArray &data) const
    {
        QByteArray signature(64, '\0');
        size_t size = size_t(signature.size());
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        // The digest argument must be null: Ed25519 does its own hashing, and OpenSSL refuses a
        // separate digest for it. For the same reason the one-shot EVP_DigestSign is used and not
        // the update and final calls.
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key);
        EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
                       reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
        EVP_MD_CTX_free(context);
        return signature;
    }

private:
    EVP_PKEY *m_key = nullptr;
};

// A resource file in the toolkit's binary format whose search page says `marker`.
QByteArray buildResource(const QString &folder, const QByteArray &marker)
{
    // Creates the folder itself with any missing parents, since opening a file for writing does
    // not create directories. Any later failure returns an empty array, which initTestCase()
    // checks for.
    QDir(folder).mkpath(QStringLiteral("."));
    QFile page(folder + QStringLiteral("/search.html"));
    if (!page.open(QIODevice::WriteOnly))
        return {};
    page.write(marker);
    // Closing flushes the page to disk. The resource compiler is a separate process and would
    // otherwise read a file that may still be empty.
    page.close();
    QFile qrc(folder + QStringLiteral("/sview.qrc"));
    if (!qrc.open(QIODevice::WriteOnly))
        return {};
    // The file name is relative to the .qrc file, so both must lie in the same folder. Prefix and
    // name together give ":/sview/search.html", the path shownPage() opens.
    qrc.write("<RCC><qresource prefix=\"/sview\"><file>search.html</file></qresource></RCC>");
    qrc.close();
    const QString output = folder + QStringLiteral("/sview.dvur");
    // Blocks until the compiler has exited. A compiler that cannot be started or crashes gives a
    // negative result, so comparing with 0 covers those cases too. The --binary option writes a
    // file that can be registered at run time instead of C++ source.
    if (QProcess::execute(QStringLiteral(DORVU_RCC), {QStringLiteral("--binary"), QStringLiteral("-o"), output, qrc.fileName()}) != 0)
        return {};
    QFile result(output);
    return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
}

// A short write counts as a failure. The file is closed when the function returns, so the caller
// can read the bytes back straight away.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray shownPage()
{
    QFile page(QStringLiteral(":/sview/search.html"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray("<none>");
}

} // namespace

// The search-view resource from the maker's server: only what its signature vouches for is
// registered or kept as the backup; anything else falls back to the backup or the shipped copy.
class TestSearchViewResource : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these four slots by name: the first and last run once for the class, init()
    // and cleanup() around each test function and each of its data rows.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void signatureCheck_data();
    void signatureCheck();
    void downloadOutcome_data();
    void downloadOutcome();
    void countsThatDisagreeRegisterTheShippedCopy();
    void onlyHttpsIsFetched();
    void onlyVerifiedCopiesBecomeTheBackup();

private:
    std::unique_ptr<EkSearchViewResource> makeResource(const QString &url);

    TestKey m_key;
    TestHttpServer m_server{true};
    QSslConfiguration m_originalSsl;
    // Whole resource files held in memory. Tests serve, sign or alter copies of them, and
    // QByteArray detaches on write, so one row's changes do not reach the next.
    QByteArray m_served;
    QByteArray m_backup;
    QString m_dir;
    // The fallback path is set once in initTestCase(); init() sets the other three anew for each
    // row.
    EkSearchViewResource::Paths m_paths;
};

void TestSearchViewResource::initTestCase()
{
    QVERIFY(m_server.start());
    QFile pem(m_server.certificatePath());
    QVERIFY(pem.open(QIODevice::ReadOnly));
    // The default configuration is shared by the whole process, so it is saved before the test
    // certificate is added and put back in cleanupTestCase(). Without the added certificate the
    // TLS handshake with the test server would fail.
    m_originalSsl = QSslConfiguration::defaultConfiguration();
    QSslConfiguration config = m_originalSsl;
    config.addCaCertificates(QSslCertificate::fromData(pem.readAll(), QSsl::Pem));
    QSslConfiguration::setDefaultConfiguration(config);

    const QString root = TestSandbox::instance()->makeDir(QStringLiteral("resources"));
    m_served = buildResource(root + QStringLiteral("/served"), "served page");
    m_backup = buildResource(root + QStringLiteral("/backup"), "backup page");
    // The bytes are needed just for the check below. The fallback itself is the file
    // buildResource() leaves on disk.
    const QByteArray shipped = buildResource(root + QStringLiteral("/shipped"), "shipped page");
    QVERIFY(!m_served.isEmpty() && !m_backup.isEmpty() && !shipped.isEmpty());
    m_paths.fallback = root + QStringLiteral("/shipped/sview.dvur");
}

void TestSearchViewResource::init()
{
    // The folder name joins function and row, with spaces in the row's tag turned into hyphens:
    // "tampered, no backup" gives "views-downloadOutcometampered,-no-backup". A test without rows
    // has no tag and adds nothing.
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("views-") + QString::fromLatin1(QTest::currentTestFunction())
                                             + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
    m_paths.url = m_server.url(QStringLiteral("/win/sview.dvur")).toString();
    m_paths.local = m_dir + QStringLiteral("/sview.dvur");
    m_paths.backup = m_dir + QStringLiteral("/sview.dvur.bk");
    // onlyHttpsIsFetched() expects a request count of 0, so requests of earlier rows must be gone.
    m_server.clearLog();
}

void TestSearchViewResource::cleanup()
{
    // Unregistering a file that is not registered just returns false, so both are tried without
    // asking which one was used. A registration left behind would let the next row's shownPage()
    // see the old page.
    QResource::unregisterResource(m_paths.local);
    QResource::unregisterResource(m_paths.fallback);
}

void TestSearchViewResource::cleanupTestCase()
{
    QSslConfiguration::setDefaultConfiguration(m_originalSsl);
}

// Works on a copy of the paths, so another URL does not stay in m_paths. The object gets the test
// key's public half, which is why signatures made with m_key are accepted.
std::unique_ptr<EkSearchViewResource> TestSearchViewResource::makeResource(const QString &url)
{
    EkSearchViewResource::Paths paths = m_paths;
    paths.url = url;
    return std::make_unique<EkSearchViewResource>(paths, m_key.publicKey());
}

void TestSearchViewResource::signatureCheck_data()
{
    QTest::addColumn<int>("change"); // 0 none, 1 data, 2 signature, 3 key, 4 short signature
    QTest::addColumn<bool>("valid");
    QTest::newRow("signed") << 0 << true;
    QTest::newRow("data changed") << 1 << false;
    QTest::newRow("signature changed") << 2 << false;
    QTest::newRow("other key") << 3 << false;
    QTest::newRow("signature cut") << 4 << false;
}

void TestSearchViewResource::signatureCheck()
{
    QFETCH(int, change);
    QFETCH(bool, valid);
    QByteArray data = m_served;
    QByteArray signature = m_key.sign(data);
    QByteArray key = m_key.publicKey();
    // Flipping one bit makes sure the byte really changes, which overwriting it with a fixed value
    // would not. The index needs a resource file longer than 100 bytes.
    if (change == 1)
        data[100] = char(data[100] ^ 1);
    else if (change == 2)
        signature[5] = char(signature[5] ^ 0x40);
    else if (change == 3)
        key = TestKey().publicKey();
    else if (change == 4)
        signature.chop(1);
    QCOMPARE(EkSignatureCheck::verify(data, signature, key), valid);
    // Looks just at the length of the built-in key; the rows above it all pass a key of their own.
    QCOMPARE(EkSignatureCheck::builtInPublicKey().size(), EkSignatureCheck::kPublicKeySize);
}

void TestSearchViewResource::downloadOutcome_data()
{
    QTest::addColumn<int>("signature"); // 0 valid, 1 of other bytes, 2 none (404), 3 garbage
    QTest::addColumn<bool>("tampered");  // the served resource differs from what was signed
    QTest::addColumn<bool>("withBackup");
    // Tells which signal is expected: completed if true, failed if false. Bringing back the backup
    // still counts as a failed download, so those rows hold false although a page is shown.
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("signed resource registers") << 0 << false << false << true << QByteArray("served page");
    QTest::newRow("tampered, backup comes back") << 0 << true << true << false << QByteArray("backup page");
    QTest::newRow("tampered, no backup") << 0 << true << false << false << QByteArray("shipped page");
    QTest::newRow("unsigned, backup comes back") << 2 << false << true << false << QByteArray("backup page");
    QTest::newRow("unsigned, no backup") << 2 << false << false << false << QByteArray("shipped page");
    QTest::newRow("signature of other bytes") << 1 << false << true << false << QByteArray("backup page");
    QTest::newRow("garbage signature") << 3 << false << false << false << QByteArray("shipped page");
}

void TestSearchViewResource::downloadOutcome()
{
    QFETCH(int, signature);
    QFETCH(bool, tampered);
    QFETCH(bool, withBackup);
    QFETCH(bool, completed);
    QFETCH(QByteArray, page);
    QByteArray body = m_served;
    const QByteArray signedBytes = m_served;
    // The size stays the same, so a length check would pass and it is left to the signature to
    // notice the change.
    if (tampered)
        body[body.size() - 3] = char(body[body.size() - 3] ^ 1);
    m_server.setResource(QStringLiteral("/win/sview.dvur"), served(body));
    if (signature == 0) {
        m_server.setResource(QStringLiteral("/win/sview.dvur.sig"), served(m_key.sign(signedBytes)));
    } else if (signature == 1) {
        // A genuine signature from the right key, but over the backup's bytes. It must be refused
        // because it does not belong to the data served.
        m_server.setResource(QStringLiteral("/win/sview.dvur.sig"), served(m_key.sign(m_backup)));
    } else if (signature == 3) {
        // The length is right for Ed25519, so the row gets past a check of the size alone.
        m_server.setResource(QStringLiteral("/win/sview.dvur.sig"), served(QByteArray(64, 'x')));
    } else {
        TestHttpServer::Resource missing;
        // The count is large so that repeated requests for the signature meet the 404 as well.
        missing.failTimes = 1000;
        missing.failStatus = 404;
        m_server.setResource(QStringLiteral("/win/sview.dvur.sig"), missing);
    }
    if (withBackup) {
        QVERIFY(writeFile(m_paths.backup, m_backup));
        QVERIFY(writeFile(EkSearchViewResource::signaturePath(m_paths.backup), m_key.sign(m_backup)));
    }

    auto resource = makeResource(m_paths.url);
    // The spies must be attached before the start, or a signal sent from within startDownload()
    // would be missed.
    QSignalSpy done(resource.get(), &EkSearchViewResource::completed);
    QSignalSpy failed(resource.get(), &EkSearchViewResource::failed);
    resource->startDownload();
    // Waits for either signal, so a row with the wrong outcome fails at the counts below at once
    // and not after 30 seconds.
    QVERIFY(TestUtil::waitFor([&] { return done.size() + failed.size() > 0; }, 30000));
    QCOMPARE(done.size(), completed ? 1 : 0);
    QCOMPARE(failed.size(), completed ? 0 : 1);
    QCOMPARE(shownPage(), page);
    // A restored backup is expected as LocalCopy, not as a kind of its own: it is shown as the
    // local copy, and FallbackCopy stands for the shipped file alone.
    QCOMPARE(resource->registeredCopy(), page == "shipped page" ? EkSearchViewResource::FallbackCopy : EkSearchViewResource::LocalCopy);
    // What is left in the data folder is verified or nothing; no partial files stay behind.
    if (QFile::exists(m_paths.local))
        QVERIFY(resource->isVerified(m_paths.local));
    QVERIFY(!QFile::exists(m_paths.local + QStringLiteral(".part")));
    QVERIFY(!QFile::exists(EkSearchViewResource::signaturePath(m_paths.local) + QStringLiteral(".part")));
    // An unverified download never replaces the backup.
    if (withBackup) {
        QFile backup(m_paths.backup);
        QVERIFY(backup.open(QIODevice::ReadOnly));
        QCOMPARE(backup.readAll(), m_backup);
    }
}

void TestSearchViewResource::countsThatDisagreeRegisterTheShippedCopy()
{
    // The first attempt reports its size and breaks off; the second names no size, so the counts
    // of the first decide, and they disagree.
    TestHttpServer::Resource broken = served(m_served);
    // Half the body arrives. With a file of 300 bytes the counts would stand at about 150 of 300
    // when the connection breaks.
    broken.closeAfterBytes = m_served.size() / 2;
    m_server.setResource(QStringLiteral("/win/sview.dvur"), broken);
    m_server.setResource(QStringLiteral("/win/sview.dvur.sig"), served(m_key.sign(m_served)));
    // The same object runs both downloads. A new one for the second would not hold the counts of
    // the first, and the case would be lost.
    auto resource = makeResource(m_paths.url);
    QSignalSpy done(resource.get(), &EkSearchViewResource::completed);
    QSignalSpy failed(resource.get(), &EkSearchViewResource::failed);
    QSignalSpy progress(resource.get(), &EkSearchViewResource::progress);
    resource->startDownload();
    QVERIFY(TestUtil::waitFor([&] { return failed.size() == 1; }, 30000));
    QVERIFY(!progress.isEmpty());
    QCOMPARE(resource->registeredCopy(), EkSearchViewResource::FallbackCopy);

    TestHttpServer::Resource unsized = served(m_served);
    // The body is complete and its signature valid this time, so the download ends with completed.
    // The shipped copy is registered all the same.
    unsized.sendContentLength = false;
    m_server.setResource(QStringLiteral("/win/sview.dvur"), unsized);
    resource->startDownload();
    QVERIFY(TestUtil::waitFor([&] { return done.size() == 1; }, 30000));
    QCOMPARE(resource->registeredCopy(), EkSearchViewResource::FallbackCopy);
    QCOMPARE(shownPage(), QByteArray("shipped page"));
}

void TestSearchViewResource::onlyHttpsIsFetched()
{
    // The port is that of the running test server, so a request that was sent would show up in its
    // log. The refusal is still reported through failed and still leaves the fallback registered.
    auto resource = makeResource(QStringLiteral("http://127.0.0.1:%1/win/sview.dvur").arg(m_server.port()));
    QSignalSpy failed(resource.get(), &EkSearchViewResource::failed);
    resource->startDownload();
    QVERIFY(TestUtil::waitFor([&] { return failed.size() == 1; }));
    QCOMPARE(m_server.requests().size(), 0);
    QCOMPARE(resource->registeredCopy(), EkSearchViewResource::FallbackCopy);
}

void TestSearchViewResource::onlyVerifiedCopiesBecomeTheBackup()
{
    auto resource = makeResource(m_paths.url);
    QVERIFY(writeFile(m_paths.backup, m_backup));
    QVERIFY(writeFile(EkSearchViewResource::signaturePath(m_paths.backup), m_key.sign(m_backup)));

    // A local copy whose signature does not check out leaves the backup alone.
    QVERIFY(writeFile(m_paths.local, m_served));
    QVERIFY(writeFile(EkSearchViewResource::signaturePath(m_paths.local), m_key.sign(m_backup)));
    resource->backUpLocalCopy();
    QFile backup(m_paths.backup);
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), m_backup);
    // The file is closed before the second backup, since Windows does not let an open file be
    // replaced, and is opened again below to read the new content.
    backup.close();

    // A verified one replaces it, signature included.
    QVERIFY(writeFile(EkSearchViewResource::signaturePath(m_paths.local), m_key.sign(m_served)));
    resource->backUpLocalCopy();
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), m_served);
    // The old backup signature covers m_backup, so this holds only if the signature file was
    // replaced together with the data.
    QVERIFY(resource->isVerified(m_paths.backup));
}

DORVU_TEST_GUILESS_MAIN(TestSearchViewResource)
#include "tst_searchviewresource.moc"
