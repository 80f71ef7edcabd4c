#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"
#include "tests/support/testsandbox.h"

#include "platform/eklogindsession.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QThread>

// Stand-ins for logind's manager and session objects, served on a private bus from their own thread
// (the code under test makes blocking calls from the test's thread).
class FakeLogindManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    // Called from the test's thread while the slots run in the service thread, so it copies the
    // list under the lock.
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_calls.clear();
    }

public slots:
    // The slot names and parameter types form the D-Bus interface that callers see, so they have
    // to match logind's. The arguments go into the recorded text to be compared.
    void PowerOff(bool interactive) { record(QStringLiteral("PowerOff(%1)").arg(interactive ? "true" : "false")); }
    void TerminateSession(const QString &id) { record(QStringLiteral("TerminateSession(%1)").arg(id)); }
    // Gives the same session whatever the pid. In logind's paths a leading digit is written as an
    // underscore and its hexadecimal code: _33 is the digit 3, so _337 means session 37, the id
    // reported by the session object.
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        record(QStringLiteral("GetSessionByPID(%1)").arg(pid));
        return QDBusObjectPath(QStringLiteral("/org/freedesktop/login1/session/_337"));
    }

private:
    void record(const QString &call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << call;
    }
    // Mutable so that the const calls() can lock it too.
    mutable QMutex m_mutex;
    QStringList m_calls;
};

// Needs nothing but the Id property: the code under test gets a path from GetSessionByPID and has
// to ask the object there for the id.
class FakeLogindSessionObject : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(QString Id READ id)

public:
    QString id() const { return QStringLiteral("37"); }
};

class TestEkLogindSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void powerOffAsksLogindWithoutDialog();
    void logOffEndsThisSession_data();
    void logOffEndsThisSession();
    void noSessionManagerIsAFailure();

private:
    QProcess m_daemon;
    QString m_address;
    QThread m_serviceThread;
    FakeLogindManager *m_manager = nullptr;
    FakeLogindSessionObject *m_session = nullptr;
};

void TestEkLogindSession::initTestCase()
{
    // A private bus in the sandbox: the real system bus is never contacted.
    const QString socket = TestSandbox::instance()->runtimeDir() + QStringLiteral("/test-bus");
    // Kept in the foreground by --nofork, so that the process can be stopped through m_daemon. It
    // prints its address to standard output once it is ready.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=/usr/share/dbus-1/session.conf"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1"), QStringLiteral("--address=unix:path=") + socket});
    if (!m_daemon.waitForStarted(5000))
        DORVU_REQUIRE_FIXTURE(false, "dbus-daemon");
    QTRY_VERIFY_WITH_TIMEOUT(m_daemon.canReadLine(), 10000);
    // Uses the address as the daemon prints it; having read it also shows that the bus accepts
    // connections.
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    QVERIFY(m_address.startsWith(QLatin1String("unix:")));

    m_manager = new FakeLogindManager;
    m_session = new FakeLogindSessionObject;
    m_serviceThread.start();
    // Qt runs the slots in the thread that the object belongs to. If these stayed in the test's
    // thread, a blocking call from there would wait for an answer that the same thread had to
    // give.
    m_manager->moveToThread(&m_serviceThread);
    m_session->moveToThread(&m_serviceThread);

    QDBusConnection service = QDBusConnection::connectToBus(m_address, QStringLiteral("fake-logind"));
    QVERIFY2(service.isConnected(), qPrintable(service.lastError().message()));
    // Exports the slots alone, so calls() and clear() cannot be reached over the bus.
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/login1"), m_manager, QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/login1/session/_337"), m_session,
                                   QDBusConnection::ExportAllProperties));
    // The name is claimed last: a client that finds it also finds both objects in place.
    QVERIFY(service.registerService(QLatin1String(EkLogindSession::serviceName())));
}

void TestEkLogindSession::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    m_serviceThread.quit();
    m_serviceThread.wait();
    delete m_manager;
    delete m_session;
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }
}

void TestEkLogindSession::init()
{
    m_manager->clear();
    // The variable may come from the session in which the tests are run, or from an earlier row
    // that set it to c7.
    qunsetenv("XDG_SESSION_ID");
}

void TestEkLogindSession::powerOffAsksLogindWithoutDialog()
{
    EkLogindSession logind(QDBusConnection::connectToBus(m_address, QStringLiteral("client")));
    QVERIFY(logind.powerOff());
    // The argument false tells logind not to ask the user for authorization interactively. The
    // call has been recorded before its reply, so the list can be read without waiting.
    QCOMPARE(m_manager->calls(), QStringList{QStringLiteral("PowerOff(false)")});
}

void TestEkLogindSession::logOffEndsThisSession_data()
{
    QTest::addColumn<QString>("environmentId");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("id from the environment") << "c7" << QStringList{QStringLiteral("TerminateSession(c7)")};
    // With no id in the environment two steps are expected, in this order: asking for the session
    // of this process, then ending session 37. Reading the Id property in between is not recorded.
    QTest::newRow("id asked for our process")
        << "" << QStringList{QStringLiteral("GetSessionByPID(%1)").arg(::getpid()), QStringLiteral("TerminateSession(37)")};
}

void TestEkLogindSession::logOffEndsThisSession()
{
    QFETCH(QString, environmentId);
    QFETCH(QStringList, calls);
    // For the empty row the variable stays unset, as init left it.
    if (!environmentId.isEmpty())
        qputenv("XDG_SESSION_ID", environmentId.toUtf8());
    // Qt gives back the open connection when a name is already in use, so the tests share one
    // client connection.
    EkLogindSession logind(QDBusConnection::connectToBus(m_address, QStringLiteral("client")));
    QVERIFY(logind.terminateSession());
    QCOMPARE(m_manager->calls(), calls);
}

void TestEkLogindSession::noSessionManagerIsAFailure()
{
    // A second private bus where nobody owns logind's name.
    QProcess empty;
    const QString socket = TestSandbox::instance()->runtimeDir() + QStringLiteral("/empty-bus");
    empty.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=/usr/share/dbus-1/session.conf"), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1"), QStringLiteral("--address=unix:path=") + socket});
    QVERIFY(empty.waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(empty.canReadLine(), 10000);
    const QString address = QString::fromUtf8(empty.readLine()).trimmed();
    {
        // The inner block destroys the object, and the connection it was given, before that
        // connection is closed by its name.
        EkLogindSession logind(QDBusConnection::connectToBus(address, QStringLiteral("lonely")));
        QVERIFY(!logind.powerOff());
        QVERIFY(!logind.terminateSession());
        // Depends on init having removed the environment variable; otherwise an id could be found
        // without a session manager.
        QVERIFY(logind.sessionId().isEmpty());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("lonely"));
    empty.terminate();
    QVERIFY(empty.waitForFinished(5000));
    QVERIFY(m_manager->calls().isEmpty());
}

DORVU_TEST_GUILESS_MAIN(TestEkLogindSession)
#include "tst_eklogindsession.moc"
