/*
 * Tests how EkSecretStore turns a secret into a text that can be stored and back again. Most of
 * the tests use the file back end, where the value is encrypted with a key kept in a private file;
 * they cover good, empty, old clear-text and damaged values. Two cases need a fresh process, so
 * the test program starts itself again with the name of one slot as argument. Those slots,
 * childReveal and keychainChild, skip themselves in a normal run, because the environment variable
 * set by the parent is missing.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include "platform/eksecretstore.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

class TestEkSecretStore : public QObject
{
    Q_OBJECT

private slots:
    // Fixed for the whole run, so that the tests do not depend on a keyring on the machine. Qt
    // Test calls this also in the child processes that run a single slot.
    void initTestCase() { EkSecretStore::setBackend(EkSecretStore::Backend::File); }

    void fileRoundTrip_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::newRow("ascii") << QStringLiteral("s3cret!");
        QTest::newRow("unicode") << QStringLiteral("pässwörd-密码");
        // A secret that itself begins like a stored value must be encrypted like the others, not
        // taken for one that is protected already.
        QTest::newRow("looks like a marker") << QStringLiteral("dvsecret:gcm:AAAA");
        QTest::newRow("long") << QString(5000, QLatin1Char('x'));
    }
    void fileRoundTrip()
    {
        QFETCH(QString, secret);
        const QString stored = EkSecretStore::protect(secret, QStringLiteral("DownloadTasks/1/Password"));
        QVERIFY(EkSecretStore::isProtected(stored));
        QVERIFY(!stored.contains(secret));
        // Starts with the opposite of the expected value, here and in the tests below, so the
        // check proves that reveal wrote to it.
        bool ok = false;
        QCOMPARE(EkSecretStore::reveal(stored, &ok), secret);
        QVERIFY(ok);
        // A fresh nonce each time: equal secrets give different stored values.
        QVERIFY(EkSecretStore::protect(secret, QStringLiteral("p")) != stored);
    }

    void emptySecretStaysEmpty()
    {
        // An empty secret gets no marker and needs no key, and reading it back counts as success,
        // not as a damaged value.
        QCOMPARE(EkSecretStore::protect(QString(), QStringLiteral("p")), QString());
        bool ok = false;
        QCOMPARE(EkSecretStore::reveal(QString(), &ok), QString());
        QVERIFY(ok);
    }

    void keyFileIsPrivate()
    {
        // Makes sure that the key file exists, since this slot may also be run alone.
        EkSecretStore::protect(QStringLiteral("x"), QStringLiteral("p"));
        const QString path = EkSecretStore::keyFilePath();
        QVERIFY(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
        // 32 bytes are a 256-bit key, stored raw with nothing around it.
        QCOMPARE(QFileInfo(path).size(), 32);
    }

    // Settings may hold passwords without a marker. They come back unchanged and with ok set; the
    // second row shows that the first word of the marker alone does not make a value protected.
    void legacyClearTextPasses_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << QStringLiteral("hunter2");
        QTest::newRow("prefix-like") << QStringLiteral("dvsecret");
    }
    void legacyClearTextPasses()
    {
        QFETCH(QString, stored);
        QVERIFY(!EkSecretStore::isProtected(stored));
        bool ok = false;
        QCOMPARE(EkSecretStore::reveal(stored, &ok), stored);
        QVERIFY(ok);
    }

    // The marker dvsecret:gcm: fills positions 0 to 12, so the payload starts at 13: position 14
    // lies near its beginning and 30 further in. A negative number counts from the end; -3 stays
    // clear of the base64 padding, which is at most two characters long.
    void tamperedValueFails_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("nonce") << 14;
        QTest::newRow("body") << 30;
        QTest::newRow("tag") << -3;
    }
    void tamperedValueFails()
    {
        QFETCH(int, position);
        QString stored = EkSecretStore::protect(QStringLiteral("a fairly long secret text"), QStringLiteral("p"));
        const int at = position < 0 ? stored.size() + position : position;
        // Swaps in a different letter that is still valid base64, so the value decodes and the
        // change has to be noticed by the authentication.
        stored[at] = stored.at(at) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        bool ok = true;
        QCOMPARE(EkSecretStore::reveal(stored, &ok), QString());
        QVERIFY(!ok);
    }

    void truncatedOrJunkValueFails_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty payload") << QStringLiteral("dvsecret:gcm:");
        // Four base64 characters carry three bytes, too few for a nonce and a tag.
        QTest::newRow("short") << QStringLiteral("dvsecret:gcm:QUJD");
        QTest::newRow("not base64") << QStringLiteral("dvsecret:gcm:@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@");
        QTest::newRow("keychain entry while the file back end is forced") << QStringLiteral("dvsecret:kc:p#00");
    }
    void truncatedOrJunkValueFails()
    {
        QFETCH(QString, stored);
        // The marker alone decides that a value counts as protected. Such a value must then fail
        // with an empty result and not be passed on as clear text.
        QVERIFY(EkSecretStore::isProtected(stored));
        bool ok = true;
        QCOMPARE(EkSecretStore::reveal(stored, &ok), QString());
        QVERIFY(!ok);
    }

    void wideKeyFileModeIsNarrowed()
    {
        const QString path = EkSecretStore::keyFilePath();
        // Creates the key file if it is not there yet, so that there is something to widen.
        EkSecretStore::protect(QStringLiteral("x"), QStringLiteral("p"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
        // The mode is checked whenever the file is read, as a fresh process does.
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        // Qt Test takes the argument as the name of the one test function to run.
        child.setArguments({QStringLiteral("childReveal")});
        const QString stored = EkSecretStore::protect(QStringLiteral("from parent"), QStringLiteral("p"));
        child.setProcessEnvironment([&] {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DORVU_SECRET_CHILD"), stored);
            env.insert(QStringLiteral("DORVU_SECRET_BACKEND"), QStringLiteral("file"));
            // The child's own start-up may choose another data folder, so the parent's is handed
            // over under a separate name and put back by childReveal. Without it the child would
            // look for a different key.
            env.insert(QStringLiteral("DORVU_SECRET_CHILD_DATA"), qEnvironmentVariable("XDG_DATA_HOME"));
            return env;
        }());
        child.start();
        QVERIFY(child.waitForFinished(60000));
        // Qt Test's exit code counts the failed tests, so 0 means that the child could read the
        // parent's secret.
        QCOMPARE(child.exitCode(), 0);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }

    void childReveal()
    {
        const QByteArray stored = qgetenv("DORVU_SECRET_CHILD");
        if (stored.isEmpty())
            QSKIP("run by wideKeyFileModeIsNarrowed in its own process");
        // Has to come before reveal, which looks for the key file below this folder.
        qputenv("XDG_DATA_HOME", qgetenv("DORVU_SECRET_CHILD_DATA"));
        QCOMPARE(EkSecretStore::reveal(QString::fromLatin1(stored)), QStringLiteral("from parent"));
    }

    void revealFromAnotherThread()
    {
        const QString stored = EkSecretStore::protect(QStringLiteral("threaded"), QStringLiteral("p"));
        QString seen;
        QThread *thread = QThread::create([&] { seen = EkSecretStore::reveal(stored); });
        thread->start();
        // After a successful wait the thread has ended, so seen can be read without a lock and the
        // thread object can be deleted.
        QVERIFY(thread->wait(30000));
        delete thread;
        QCOMPARE(seen, QStringLiteral("threaded"));
    }

    // The Secret Service back end, against a real keyring daemon on a private session bus.
    void keychainRoundTrip()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
        const QString busDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        DORVU_REQUIRE_FIXTURE(!daemon.isEmpty() && !busDaemon.isEmpty(), "gnome-keyring-daemon or dbus-run-session");
        QProcess child;
        child.setProgram(busDaemon);
        // dbus-run-session starts a bus for this one command and ends it afterwards. The sh after
        // the script text fills $0, which makes the keyring daemon $1 and this program $2. The
        // piped word is the password that unlocks the new keyring, and && runs the child only if
        // the daemon came up.
        child.setArguments({QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                            QStringLiteral("echo -n test | \"$1\" --unlock --components=secrets >/dev/null "
                                           "&& \"$2\" keychainChild"),
                            QStringLiteral("sh"), daemon, QCoreApplication::applicationFilePath()});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removed so that an inherited choice of back end cannot keep the child away from the
        // keyring.
        env.remove(QStringLiteral("DORVU_SECRET_BACKEND"));
        env.insert(QStringLiteral("DORVU_SECRET_KEYCHAIN_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start();
        QVERIFY(child.waitForFinished(120000));
        const QByteArray out = child.readAllStandardOutput() + child.readAllStandardError();
        QVERIFY2(child.exitCode() == 0, out.constData());
    }

    void keychainChild()
    {
        if (qgetenv("DORVU_SECRET_KEYCHAIN_CHILD").isEmpty())
            QSKIP("run by keychainRoundTrip on its own bus");
        // initTestCase has chosen the file back end in this process too, so the choice is handed
        // back to the store.
        EkSecretStore::setBackend(EkSecretStore::Backend::Automatic);
        const QString stored = EkSecretStore::protect(QStringLiteral("in the keyring"), QStringLiteral("Proxy"));
        // The stored text is a reference to a keyring entry, made from the given name. Its marker
        // proves that the store did not fall back to the file.
        QVERIFY2(stored.startsWith(QStringLiteral("dvsecret:kc:Proxy#")), qPrintable(stored));
        QCOMPARE(EkSecretStore::reveal(stored), QStringLiteral("in the keyring"));
        // Deletes the entry behind the reference; the reference itself still looks valid, but
        // revealing it must now report failure.
        EkSecretStore::forget(stored);
        bool ok = true;
        EkSecretStore::reveal(stored, &ok);
        QVERIFY(!ok);
    }
};

DORVU_TEST_GUILESS_MAIN(TestEkSecretStore)
#include "tst_eksecretstore.moc"
