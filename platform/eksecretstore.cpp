/*
 * Turns secrets into strings that can be stored and turns them back. protect tries the desktop's
 * Secret Service first and falls back to AES-256-GCM with a key kept in a file; the prefix of the
 * resulting string tells reveal and forget which way was taken. Keychain calls are handed to one
 * worker thread, created on first use, and the caller blocks until it answers. The file key is
 * cached, and both the cache and the worker have a mutex of their own.
 */
#include "platform/eksecretstore.h"

#include <atomic>
#include <memory>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <qt6keychain/keychain.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace {

// These prefixes are part of every stored value. After a change to one, reveal would take older
// values for plain text and return them undecoded.
const QString kKeychainPrefix = QStringLiteral("dvsecret:kc:");
const QString kFilePrefix = QStringLiteral("dvsecret:gcm:");
const QString kService = QStringLiteral("Dorvu");
// Authenticated together with each sealed value but not stored in it, so sealing and opening must
// use the same bytes; values sealed with other bytes fail to open.
const QByteArray kAad = QByteArrayLiteral("dorvu-secret-v1");
constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

// -1 until setBackend: the environment decides.
std::atomic<int> g_backend{-1};

bool fileBackendForced()
{
    // A choice made through setBackend outranks the environment variable.
    const int chosen = g_backend.load();
    if (chosen >= 0)
        return chosen == int(EkSecretStore::Backend::File);
    return qgetenv("DORVU_SECRET_BACKEND") == "file";
}

// ---- file back end ----

QMutex g_keyMutex;
// The path is cached beside the key, so a changed data location leads to a fresh read instead of
// the old key. Both are guarded by g_keyMutex.
QString g_keyPath;
QByteArray g_key;

bool readAll(int fd, QByteArray *out)
{
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out->append(buffer, int(n));
        // A key file holds 32 bytes, so there is no point in reading a large file to its end.
        if (out->size() > 4096)
            return false;
    }
}

// Opens an existing key file. Wider permissions than the owner's are narrowed at once; a file of
// another owner or of the wrong size is refused rather than replaced, since replacing it would
// lose every secret sealed with it.
bool readKeyFile(const QString &path, QByteArray *key, bool *missing)
{
    *missing = false;
    // O_NOFOLLOW makes the open fail when the key file's own name is a symbolic link.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // Only ENOENT counts as missing. Any other error, such as denied access, must not lead fileKey
    // to create a key.
    if (fd < 0) {
        *missing = errno == ENOENT;
        return false;
    }
    struct stat st {};
    bool good = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid();
    // The mask 077 picks the group and other bits: mode 0644 gives 044 and is narrowed to 0600,
    // while 0600 gives 0 and is left alone.
    if (good && (st.st_mode & 077))
        good = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    QByteArray bytes;
    good = good && readAll(fd, &bytes) && bytes.size() == kKeyBytes;
    ::close(fd);
    if (good)
        *key = bytes;
    return good;
}

// A fresh key is written to a private temporary file and linked into place, so two processes
// starting at once agree on whichever key got there first.
bool createKeyFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    unsigned char raw[kKeyBytes];
    if (RAND_bytes(raw, kKeyBytes) != 1)
        return false;
    // The temporary file sits in the key's own folder because a hard link cannot cross file
    // systems.
    QByteArray tmpName = QFile::encodeName(path) + ".XXXXXX";
    const int fd = ::mkostemp(tmpName.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool good = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ssize_t written = 0;
    // write may take fewer bytes than asked: after 20 of 32, the next round starts at raw + 20 and
    // asks for 12.
    while (good && written < kKeyBytes) {
        const ssize_t n = ::write(fd, raw + written, size_t(kKeyBytes - written));
        if (n < 0 && errno == EINTR)
            continue;
        good = n > 0;
        if (good)
            written += n;
    }
    // The bytes are flushed before the link gives them their final name, so that name does not
    // appear ahead of its contents.
    good = good && ::fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is closed even after an earlier
    // failure.
    good = (::close(fd) == 0) && good;
    // EEXIST means another process has put its key in place first. That counts as success, since
    // the caller reads the file afterwards.
    if (good && ::link(tmpName.constData(), QFile::encodeName(path).constData()) != 0 && errno != EEXIST)
        good = false;
    ::unlink(tmpName.constData());
    return good;
}

// Sealing passes create = true. Opening passes false, because a newly made key could not open a
// value sealed with a lost one.
bool fileKey(QByteArray *key, bool create)
{
    const QString path = EkSecretStore::keyFilePath();
    // Held through reading and creating, so threads of this process cannot both set up a key.
    QMutexLocker lock(&g_keyMutex);
    if (g_keyPath == path && g_key.size() == kKeyBytes) {
        *key = g_key;
        return true;
    }
    bool missing = false;
    if (!readKeyFile(path, key, &missing)) {
        // The file is read again after creation rather than using the bytes just generated, since
        // the key of another process may have won the link.
        if (!missing || !create || !createKeyFile(path) || !readKeyFile(path, key, &missing))
            return false;
    }
    g_keyPath = path;
    g_key = *key;
    return true;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Returns the prefix followed by the base64 of nonce, ciphertext and tag, or an empty string when
// any step fails.
QString sealWithFileKey(const QString &secret)
{
    QByteArray key;
    if (!fileKey(&key, true))
        return QString();
    // Each value needs a new nonce: using one twice with the same key breaks GCM's secrecy and its
    // authentication.
    QByteArray nonce(kNonceBytes, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceBytes) != 1)
        return QString();
    const QByteArray plain = secret.toUtf8();
    QByteArray sealed(plain.size() + 16, Qt::Uninitialized);
    QByteArray tag(kTagBytes, Qt::Uninitialized);
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int len = 0;
    int total = 0;
    const auto *k = reinterpret_cast<const unsigned char *>(key.constData());
    const auto *iv = reinterpret_cast<const unsigned char *>(nonce.constData());
    // The order matters to OpenSSL: cipher, nonce length, key and nonce, then the additional data
    // with a null output, then the text. The chain stops at the first step that fails.
    bool good = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
                && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1
                && EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, k, iv) == 1
                && EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char *>(kAad.constData()),
                                     int(kAad.size()))
                       == 1
                && EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(sealed.data()), &len,
                                     reinterpret_cast<const unsigned char *>(plain.constData()), int(plain.size()))
                       == 1;
    total = len;
    good = good && EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(sealed.data()) + total, &len) == 1;
    total += len;
    // The tag exists only once EVP_EncryptFinal_ex has finished.
    good = good && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1;
    if (!good)
        return QString();
    sealed.truncate(total);
    // GCM ciphertext is as long as its plain text, so a 5-byte secret gives 12 + 5 + 16 = 33
    // bytes, or 44 base64 characters after the prefix.
    return kFilePrefix + QString::fromLatin1((nonce + sealed + tag).toBase64());
}

bool openWithFileKey(const QString &payload, QString *secret)
{
    // Malformed base64 decodes to an empty array here, which the length check then rejects.
    const QByteArray bytes = QByteArray::fromBase64(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (bytes.size() < kNonceBytes + kTagBytes)
        return false;
    QByteArray key;
    if (!fileKey(&key, false))
        return false;
    const QByteArray nonce = bytes.left(kNonceBytes);
    const QByteArray tag = bytes.right(kTagBytes);
    // The middle part is what remains between nonce and tag: of 33 bytes, 33 - 12 - 16 = 5.
    const QByteArray sealed = bytes.mid(kNonceBytes, bytes.size() - kNonceBytes - kTagBytes);
    QByteArray plain(sealed.size() + 16, Qt::Uninitialized);
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int len = 0;
    int total = 0;
    bool good = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
                && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) == 1
                && EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                                      reinterpret_cast<const unsigned char *>(nonce.constData()))
                       == 1
                && EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char *>(kAad.constData()),
                                     int(kAad.size()))
                       == 1
                && EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()), &len,
                                     reinterpret_cast<const unsigned char *>(sealed.constData()), int(sealed.size()))
                       == 1;
    total = len;
    // The tag has to be set before the final call, which compares it. Until that call succeeds the
    // decrypted bytes are unverified, so they are not handed to the caller.
    good = good
           && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, const_cast<char *>(tag.constData())) == 1
           && EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(plain.data()) + total, &len) == 1;
    if (!good)
        return false;
    plain.truncate(total + len);
    *secret = QString::fromUtf8(plain);
    return true;
}

// ---- Secret Service back end ----

// QtKeychain's jobs are asynchronous and bound to the thread that makes them. All of them run on
// one thread of ours with its own event loop, so callers on any thread (the window, the supervisor,
// a task thread) can wait for a result without spinning their own loop.
class KeychainWorker : public QObject
{
    Q_OBJECT

public:
    // 1: a service answers; 0: none; -1: not asked yet.
    int available = -1;

public slots:
    bool probe()
    {
        // The answer is kept for the worker's lifetime, so a service that appears later goes
        // unnoticed.
        if (available < 0) {
            const QDBusConnection bus = QDBusConnection::sessionBus();
            bool found = false;
            if (bus.isConnected() && bus.interface()) {
                const QString name = QStringLiteral("org.freedesktop.secrets");
                found = bus.interface()->isServiceRegistered(name).value();
                // A service that is not running still counts when the bus can start it on demand.
                if (!found) {
                    const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
                    found = activatable.isValid() && activatable.value().contains(name);
                }
            }
            available = found ? 1 : 0;
        }
        return available == 1;
    }

    bool write(const QString &key, const QString &secret)
    {
        auto *job = new QKeychain::WritePasswordJob(kService);
        // The job's error and text are read after it has finished, so it must not delete itself;
        // each method here deletes its own.
        job->setAutoDelete(false);
        job->setKey(key);
        job->setTextData(secret);
        const bool good = run(job);
        delete job;
        return good;
    }

    bool read(const QString &key, QString *secret)
    {
        auto *job = new QKeychain::ReadPasswordJob(kService);
        job->setAutoDelete(false);
        job->setKey(key);
        const bool good = run(job);
        if (good)
            *secret = job->textData();
        delete job;
        return good;
    }

    void remove(const QString &key)
    {
        auto *job = new QKeychain::DeletePasswordJob(kService);
        job->setAutoDelete(false);
        job->setKey(key);
        run(job);
        delete job;
    }

private:
    // Waits for an asynchronous job in a nested event loop. The result is good only if the job
    // finished in time and without an error.
    static bool run(QKeychain::Job *job)
    {
        QEventLoop loop;
        bool finished = false;
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
            finished = true;
            loop.quit();
        });
        // The loop is the context of both the timer and the connection above, so neither can fire
        // into this frame once it has returned.
        QTimer::singleShot(EkSecretStore::kKeychainTimeoutMs, &loop, &QEventLoop::quit);
        job->start();
        // If the job finished inside start, the quit has already passed without effect, and exec
        // would sit until the timeout.
        if (!finished)
            loop.exec();
        return finished && job->error() == QKeychain::NoError;
    }
};

QMutex g_workerMutex;
QThread *g_workerThread = nullptr;
KeychainWorker *g_worker = nullptr;

void stopWorker()
{
    QMutexLocker lock(&g_workerMutex);
    if (!g_workerThread)
        return;
    // The thread must have stopped before its worker is deleted, or a slot could still be running
    // on it.
    g_workerThread->quit();
    g_workerThread->wait();
    delete g_worker;
    delete g_workerThread;
    g_worker = nullptr;
    g_workerThread = nullptr;
}

KeychainWorker *worker()
{
    QMutexLocker lock(&g_workerMutex);
    if (!g_workerThread) {
        // Without an application object no thread is started, and onWorker reports failure.
        if (!QCoreApplication::instance())
            return nullptr;
        g_workerThread = new QThread;
        g_workerThread->setObjectName(QStringLiteral("secretstore"));
        g_worker = new KeychainWorker;
        // Moved before the thread starts, so that queued calls run on that thread and not on the
        // creator's.
        g_worker->moveToThread(g_workerThread);
        g_workerThread->start();
        // Runs stopWorker when the application object is destroyed.
        qAddPostRoutine(stopWorker);
    }
    return g_worker;
}

// Runs the call on the worker thread and waits for its result. Capturing by reference works
// because this frame stays blocked until the call is done.
template<typename Call>
bool onWorker(Call call)
{
    KeychainWorker *w = worker();
    // A blocking call from the worker's own thread would wait for itself forever.
    if (!w || QThread::currentThread() == w->thread())
        return false;
    bool result = false;
    QMetaObject::invokeMethod(w, [&] { result = call(w); }, Qt::BlockingQueuedConnection);
    return result;
}

bool keychainAvailable()
{
    // Tested first so that a forced file back end does not even start the worker thread.
    if (fileBackendForced())
        return false;
    return onWorker([](KeychainWorker *w) { return w->probe(); });
}

} // namespace

QString EkSecretStore::keyFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Dorvu/secretstore.key");
}

void EkSecretStore::setBackend(Backend backend)
{
    g_backend.store(int(backend));
}

bool EkSecretStore::isProtected(const QString &stored)
{
    return stored.startsWith(kKeychainPrefix) || stored.startsWith(kFilePrefix);
}

QString EkSecretStore::protect(const QString &secret, const QString &purpose)
{
    if (secret.isEmpty())
        return QString();
    if (keychainAvailable()) {
        // 8 random bytes become 16 hex digits after the purpose and "#".
        QByteArray id(8, Qt::Uninitialized);
        if (RAND_bytes(reinterpret_cast<unsigned char *>(id.data()), int(id.size())) == 1) {
            // Each value gets its own entry: two tasks protecting under the same purpose must not
            // overwrite each other's secret.
            const QString key = purpose + QLatin1Char('#') + QString::fromLatin1(id.toHex());
            if (onWorker([&](KeychainWorker *w) { return w->write(key, secret); }))
                return kKeychainPrefix + key;
        }
    }
    // Reached when the keychain is unavailable, the random id fails or the write fails.
    return sealWithFileKey(secret);
}

// A value with neither prefix is returned unchanged and counts as good. A failure gives an empty
// string, so ok is what tells it from a secret that is empty.
QString EkSecretStore::reveal(const QString &stored, bool *ok)
{
    QString secret;
    bool good = true;
    if (stored.startsWith(kFilePrefix)) {
        good = openWithFileKey(stored.mid(kFilePrefix.size()), &secret);
    } else if (stored.startsWith(kKeychainPrefix)) {
        const QString key = stored.mid(kKeychainPrefix.size());
        // With the file back end forced, a keychain value cannot be revealed and is reported as a
        // failure.
        good = !fileBackendForced() && onWorker([&](KeychainWorker *w) { return w->read(key, &secret); });
    } else {
        secret = stored;
    }
    if (!good)
        secret.clear();
    if (ok)
        *ok = good;
    return secret;
}

void EkSecretStore::forget(const QString &stored)
{
    // A value sealed with the file key lives entirely in its string, so there is no entry to
    // remove.
    if (!stored.startsWith(kKeychainPrefix) || fileBackendForced())
        return;
    const QString key = stored.mid(kKeychainPrefix.size());
    onWorker([&](KeychainWorker *w) {
        w->remove(key);
        return true;
    });
}

#include "eksecretstore.moc"
