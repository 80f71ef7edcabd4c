#include "tests/support/dorvutest.h"
#include "mainwindow/mainwindow.h"
#include "tests/mainwindow/formpart.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"

#include <memory>

#include <QAction>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>

namespace {
// The window that counts the supervisor's polls: each poll hands it the total rates.
class PollCountingWindow : public MainWindow
{
public:
    void setSpeed(qint64 downloadRate, qint64 uploadRate) override
    {
        ++polls;
        MainWindow::setSpeed(downloadRate, uploadRate);
    }
    int polls = 0;
};
} // namespace

// "Check for Updates" in the main window with the real updater beside it, against a local server
// that plays the maker's.
class TestUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void checkForUpdates_data();
    void checkForUpdates();
    void checkAtStart();

private:
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<MainWindow> m_window;
};

namespace {
const QString kDescription = QStringLiteral("/dvu/z_dvu_z/dorvu/update/linux/update.dvuxml");
}

void TestUpdateCheck::initTestCase()
{
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->start());
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    store.setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()));
    // Only the user's request starts a check here.
    store.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
    store.sync();
    m_window = std::make_unique<PollCountingWindow>();
    QCOMPARE(m_window->programRecord().updateUrl, m_server->url(kDescription).toString());

    // The program's folder: the updater and the notice segment named after it.
    const QString dir = TestSandbox::instance()->makeDir(QStringLiteral("application"));
    QVERIFY(QFile::copy(TestUtil::binDir() + QStringLiteral("/updater"), dir + QStringLiteral("/updater")));
    m_window->setApplicationDir(dir);
}

void TestUpdateCheck::cleanupTestCase()
{
    m_window.reset();
}

void TestUpdateCheck::checkForUpdates_data()
{
    QTest::addColumn<QByteArray>("description"); // empty: the server has none
    QTest::addColumn<QString>("notice");
    QTest::newRow("no update") << QByteArray("<Dorvu><Product Version=\"138\"/></Dorvu>") << "No update";
    QTest::newRow("no description") << QByteArray() << "Update failed - cannot connect to server.";
}

void TestUpdateCheck::checkForUpdates()
{
    QFETCH(QByteArray, description);
    QFETCH(QString, notice);
    if (description.isEmpty()) {
        TestHttpServer::Resource missing;
        missing.failTimes = 1000000;
        missing.failStatus = 404;
        m_server->setResource(kDescription, missing);
    } else {
        m_server->setBody(kDescription, description);
    }
    m_server->clearLog();

    QAction *check = formPart<QAction>(m_window.get(), "actionCheck_Updates");
    QAction *menuCheck = formPart<QAction>(m_window.get(), "actionCheck_Updates_menu");
    QStatusBar *statusbar = formPart<QStatusBar>(m_window.get(), "statusbar");
    QStringList notices;
    const QMetaObject::Connection watch = connect(statusbar, &QStatusBar::messageChanged, this, [&](const QString &text) {
        if (text == notice)
            notices.append(text);
    });

    QVERIFY(check->isEnabled());
    check->trigger();
    QVERIFY(!check->isEnabled());
    QVERIFY(!menuCheck->isEnabled());
    QVERIFY(TestUtil::waitFor([&] { return !notices.isEmpty(); }, 90000));
    QVERIFY(check->isEnabled());
    QVERIFY(menuCheck->isEnabled());
    // A few more polls of the supervisor: the notice is not told twice.
    auto *counting = dynamic_cast<PollCountingWindow *>(m_window.get());
    QVERIFY(counting);
    const int polls = counting->polls;
    QVERIFY(TestUtil::waitFor([&] { return counting->polls >= polls + 3; }, 60000));
    disconnect(watch);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(m_server->requestCount(kDescription), 1);
}

// With the automatic check on, the check runs at start: the entries wait for its notice, so the
// user cannot start a second updater whose answer would be lost.
void TestUpdateCheck::checkAtStart()
{
    m_window.reset();
    m_server->setBody(kDescription, QByteArray("<Dorvu><Product Version=\"138\"/></Dorvu>"));
    m_server->clearLog();
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    store.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 1);
    store.sync();
    // Whatever the check's outcome (the updater is looked for beside the test), its notice enables
    // the entries again.
    m_window = std::make_unique<MainWindow>();
    QAction *check = formPart<QAction>(m_window.get(), "actionCheck_Updates");
    QAction *menuCheck = formPart<QAction>(m_window.get(), "actionCheck_Updates_menu");
    QVERIFY(!check->isEnabled());
    QVERIFY(!menuCheck->isEnabled());
    QVERIFY(TestUtil::waitFor([&] { return check->isEnabled(); }, 90000));
    QVERIFY(menuCheck->isEnabled());
    store.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
}

DORVU_TEST_WIDGETS_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
