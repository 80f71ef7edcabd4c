#include "tests/support/bttestswarm.h"
#include "tests/support/dorvutest.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"
#include "core/engine/tasks/ekstoredtask.h"
#include "core/engine/tasks/ektaskstore.h"
#include "dialogs/eknewtaskdialog.h"
#include "dialogs/ekopenlinkgui.h"
#include "mainwindow/mainwindow.h"
#include "tasks/ektasktable.h"
#include "widgets/ekinfodialog.h"
#include "widgets/ektextdisplaypanel.h"
#include "tests/mainwindow/formpart.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSslConfiguration>
#include <QTableWidget>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// What a dialog showed when it came up during a road.
struct Shown
{
    QString dialog; // "openlink" or "httpftp"
    QString text;   // the address or link it was filled with
    QString name;   // the HTTP/FTP page's file name
    QString convertMark;
};

} // namespace

// The web pages' requests and the order of the roads: own pages add without asking, every other
// page has the user confirm in the dialog, and a request never re-enters a dialog that is open.
class TestWindowRoads : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void webRequests_data();
    void webRequests();
    void requestsWaitTheirTurn();

private:
    // Runs `request` while answering every dialog it brings up: `answer` sees what was shown and
    // says whether to confirm (true) or cancel.
    QList<Shown> runAnswering(const std::function<void()> &request,
                              const std::function<bool(const Shown &)> &answer = {});
    Shown visibleDialog() const;
    void press(bool confirm);
    QSet<QString> storedIds() const;

    std::unique_ptr<MainWindow> m_window;
    TestHttpServer m_http;
    TestHttpServer m_https{true};
    QSslConfiguration m_originalSsl;
    // One torrent a server: the same torrent twice would be refused as a duplicate.
    BtTest::MadeTorrent m_torrents[2];
    QStringList m_messages;
    QString m_downloads;
};

void TestWindowRoads::initTestCase()
{
    qputenv("DORVU_TEST_BT_LISTEN_ADDRESS", "127.0.0.1");
    m_downloads = TestSandbox::instance()->makeDir(QStringLiteral("downloads"));
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    // The maker's pages stay on a closed local port; their https origin counts as the program's own.
    TestUtil::keepStoreOnMachine(store, QStringLiteral("https://127.0.0.1:9"));
    store.setValue(QStringLiteral("Config/Network/PortRangeFrom"), 0);
    store.sync();

    const QString content = TestSandbox::instance()->makeDir(QStringLiteral("content"));
    QVERIFY(m_http.start());
    QVERIFY(m_https.start());
    for (int i = 0; i < 2; ++i) {
        TestHttpServer *server = i == 0 ? &m_http : &m_https;
        m_torrents[i] = BtTest::makeSingleFileTorrent(content, QStringLiteral("web-clip-%1.bin").arg(i), 7 + i, 70000);
        QVERIFY(!m_torrents[i].bytes.isEmpty());
        TestHttpServer::Resource torrent;
        torrent.body = m_torrents[i].bytes;
        torrent.contentType = "application/x-bittorrent";
        server->setResource(QStringLiteral("/t/web.torrent"), torrent);
        server->setGenerated(QStringLiteral("/f/clip.mp4"), 4096);
    }
    // The https server's own certificate is trusted, as a real one would be.
    m_originalSsl = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = m_originalSsl;
    trusting.addCaCertificates(m_https.certificatePath());
    QSslConfiguration::setDefaultConfiguration(trusting);

    m_window = std::make_unique<MainWindow>();
    m_window->findChild<EkOpenLinkGui *>()->showMessage = [this](const QString &text) { m_messages.append(text); };
}

void TestWindowRoads::cleanupTestCase()
{
    m_window.reset();
    QSslConfiguration::setDefaultConfiguration(m_originalSsl);
}

void TestWindowRoads::init()
{
    m_messages.clear();
    // Every HTTP/FTP task of a case saves into the same folder; the names carry the id's time.
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    store.setValue(QStringLiteral("Config/General/DownloadedTo"), m_downloads);
}

Shown TestWindowRoads::visibleDialog() const
{
    const auto *openLink = m_window->findChild<EkOpenLinkGui *>();
    const auto *newTask = m_window->findChild<EkNewTaskDialog *>();
    // The open-link window also shows a fetch under way; it asks only while OK can be pressed.
    if (openLink->isVisible() && formPart<QPushButton>(openLink, "ok_pushButton")->isEnabled())
        return {QStringLiteral("openlink"), formPart<QLineEdit>(openLink, "link_lineEdit")->text(), {}, {}};
    if (newTask->isVisible()) {
        const auto *url = formPart<QLineEdit>(newTask, "httpftptask_url_lineEdit");
        if (url->isVisible())
            return {QStringLiteral("httpftp"), url->text(), formPart<QLineEdit>(newTask, "httpftptask_rename_lineEdit")->text(),
                    formPart<QLabel>(newTask, "httpftptask_converttype_label")->text()};
        return {QStringLiteral("bt"), {}, {}, {}};
    }
    return {};
}

void TestWindowRoads::press(bool confirm)
{
    auto *openLink = m_window->findChild<EkOpenLinkGui *>();
    if (openLink->isVisible()) {
        formPart<QPushButton>(openLink, confirm ? "ok_pushButton" : "cancel_pushButton")->click();
        return;
    }
    auto *newTask = m_window->findChild<EkNewTaskDialog *>();
    const auto *url = formPart<QLineEdit>(newTask, "httpftptask_url_lineEdit");
    const char *button = url->isVisible() ? (confirm ? "httpftptask_startdownload_pushButton" : "httpftptask_cancel_pushButton")
                                          : (confirm ? "bttask_startdownload_pushButton" : "bttask_cancel_pushButton");
    formPart<QPushButton>(newTask, button)->click();
}

QList<Shown> TestWindowRoads::runAnswering(const std::function<void()> &request,
                                          const std::function<bool(const Shown &)> &answer)
{
    QList<Shown> shown;
    QTimer watcher;
    watcher.setInterval(10);
    connect(&watcher, &QTimer::timeout, this, [&] {
        // A message window (a refused task, say) is read and closed, so that nothing waits for a click.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *message = qobject_cast<EkInfoDialog *>(widget);
            if (message && message->isVisible()) {
                m_messages.append(message->textPanel()->toPlainText());
                formPart<QPushButton>(message, "ok_pushButton")->click();
                return;
            }
        }
        const Shown now = visibleDialog();
        if (now.dialog.isEmpty())
            return;
        // The probe may still be naming the file: a dialog is answered once its fields settle.
        if (now.dialog == QLatin1String("httpftp") && now.name.isEmpty())
            return;
        shown.append(now);
        press(answer ? answer(now) : false);
    });
    watcher.start();
    request();
    TestUtil::waitFor([&] { return !m_window->roadRunning(); }, 20000);
    watcher.stop();
    return shown;
}

QSet<QString> TestWindowRoads::storedIds() const
{
    const QStringList ids = EkTaskStore(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).taskIds();
    return QSet<QString>(ids.cbegin(), ids.cend());
}

void TestWindowRoads::webRequests_data()
{
    QTest::addColumn<QString>("kind");      // "torrent" or "file"
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");      // "http:" / "https:" prefix a path on the test servers
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("convertType");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("dialog");    // the dialog that comes up first, empty for none
    QTest::addColumn<bool>("added");

    const QString own = QStringLiteral("qrc:/web/views/search.html");
    const QString maker = QStringLiteral("https://127.0.0.1:9/favorites.html");
    const auto magnet = [](char digit) {
        return QStringLiteral("magnet:?xt=urn:btih:%1&dn=web-%2").arg(QString(40, QLatin1Char(digit))).arg(QLatin1Char(digit));
    };
    QTest::newRow("own page, http torrent") << "torrent" << own << "http:/t/web.torrent" << "" << 0 << false << "" << true;
    QTest::newRow("own page, https torrent") << "torrent" << own << "https:/t/web.torrent" << "" << 0 << false << "" << true;
    QTest::newRow("own page, magnet") << "torrent" << own << magnet('1') << "" << 0 << false << "" << true;
    QTest::newRow("own page, ftp torrent refused") << "torrent" << own << "ftp://127.0.0.1:9/a.torrent" << "" << 0 << false
                                                   << "" << false;
    QTest::newRow("maker's page, magnet") << "torrent" << maker << magnet('4') << "" << 0 << false << "" << true;
    QTest::newRow("maker's host over http asks") << "torrent" << "http://127.0.0.1:9/favorites.html" << "http:/t/web.torrent"
                                                 << "" << 0 << false << "openlink" << false;
    QTest::newRow("another host behind the maker's name asks")
        << "torrent" << "https://127.0.0.1:9@example.invalid/" << magnet('5') << "" << 0 << false << "openlink" << false;
    QTest::newRow("no page, magnet asks") << "torrent" << "" << magnet('2') << "" << 0 << false << "openlink" << false;
    QTest::newRow("other page, magnet confirmed") << "torrent" << "https://example.invalid/" << magnet('3') << "" << 0 << true
                                                  << "openlink" << true;
    QTest::newRow("own page, file") << "file" << own << "http:/f/clip.mp4" << "clip one.mp4" << 1 << false << "" << true;
    QTest::newRow("other page, file asks") << "file" << "http://127.0.0.1:9/" << "http:/f/clip.mp4" << "clip two.mp4" << 2
                                           << false << "httpftp" << false;
    QTest::newRow("other page, file confirmed") << "file" << "file:///tmp/page.html" << "https:/f/clip.mp4" << "clip three.mp4"
                                                << 1 << true << "httpftp" << true;
}

void TestWindowRoads::webRequests()
{
    QFETCH(QString, kind);
    QFETCH(QString, page);
    QFETCH(QString, text);
    QFETCH(QString, fileName);
    QFETCH(int, convertType);
    QFETCH(bool, confirm);
    QFETCH(QString, dialog);
    QFETCH(bool, added);
    if (text.startsWith(QLatin1String("http:/")))
        text = m_http.url(text.mid(5)).toString();
    else if (text.startsWith(QLatin1String("https:/")))
        text = m_https.url(text.mid(6)).toString();

    MainWindow *w = m_window.get();
    const QSet<QString> before = storedIds();
    const int rows = w->taskTable()->table()->rowCount();
    const QList<Shown> shown = runAnswering([&] {
        if (kind == QLatin1String("torrent"))
            w->addTorrentTaskFromWeb(text, QUrl(page));
        else
            w->addFileTaskFromWeb(text, fileName, convertType, QUrl(page));
    }, [&](const Shown &) { return confirm; });

    if (dialog.isEmpty()) {
        QVERIFY2(shown.isEmpty(), qPrintable(shown.value(0).dialog));
    } else {
        QVERIFY(!shown.isEmpty());
        // The page's request comes up filled in, for the user to confirm.
        QCOMPARE(shown.first().dialog, dialog);
        QCOMPARE(shown.first().text, text);
        if (dialog == QLatin1String("httpftp")) {
            QCOMPARE(shown.first().name, fileName);
            QCOMPARE(shown.first().convertMark, convertType == 1 ? QStringLiteral("+") : QStringLiteral("-"));
        }
    }

    QVERIFY2(m_messages.isEmpty() || !added, qPrintable(m_messages.join(QLatin1Char('\n'))));
    const QSet<QString> written = storedIds() - before;
    QCOMPARE(written.size(), added ? 1 : 0);
    QCOMPARE(w->taskTable()->table()->rowCount(), rows + (added ? 1 : 0));
    if (!added)
        return;
    const std::optional<EkStoredTask> task = EkTaskStore(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).read(*written.begin());
    QVERIFY(task);
    if (kind == QLatin1String("file")) {
        QCOMPARE(task->url, text);
        QVERIFY2(task->savePath.endsWith(QLatin1Char('_') + fileName), qPrintable(task->savePath));
        QCOMPARE(task->convertType.value_or(0), convertType);
    } else if (text.startsWith(QLatin1String("magnet:"))) {
        QCOMPARE(task->torrentInput, text);
    } else {
        QCOMPARE(task->torrentName, m_torrents[text.startsWith(QLatin1String("https:")) ? 1 : 0].name);
    }
    // The content goes to the chosen save folder, never to where a fetched torrent lay.
    QCOMPARE(QFileInfo(task->savePath).absolutePath(), m_downloads);
}

void TestWindowRoads::requestsWaitTheirTurn()
{
    MainWindow *w = m_window.get();
    const QString first = m_http.url(QStringLiteral("/f/clip.mp4?first")).toString();
    const QString second = m_http.url(QStringLiteral("/f/clip.mp4?second")).toString();
    const QString magnet = QStringLiteral("magnet:?xt=urn:btih:89abcdef0123456789abcdef0123456789abcdef&dn=queued");
    const QSet<QString> before = storedIds();
    QStringList order;
    bool queuedWhileOpen = false;
    const QList<Shown> shown = runAnswering(
        [&] { w->addFileTaskFromWeb(first, QStringLiteral("first.mp4"), 0); },
        [&](const Shown &now) {
            order.append(now.text);
            if (now.text == first) {
                // Two more requests arrive while the first one's dialog is open.
                w->addTorrentTaskFromWeb(magnet, QUrl(QStringLiteral("qrc:/web/views/search.html")));
                w->addFileTaskFromWeb(second, QStringLiteral("second.mp4"), 0);
                const Shown still = visibleDialog();
                queuedWhileOpen = w->waitingRoads() == 2 && still.text == first && still.name == QLatin1String("first.mp4");
                // The queued magnet has not been added behind the dialog's back.
                order.append(QString::number((storedIds() - before).size()));
            }
            return false;
        });
    QVERIFY(queuedWhileOpen);
    QCOMPARE(order, (QStringList{first, QStringLiteral("0"), second}));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.last().name, QStringLiteral("second.mp4"));
    QCOMPARE(w->waitingRoads(), 0);
    // The magnet request ran between the two dialogs, without one of its own.
    const QSet<QString> written = storedIds() - before;
    QCOMPARE(written.size(), 1);
    QCOMPARE(EkTaskStore(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).read(*written.begin())->torrentInput, magnet);
}

DORVU_TEST_WIDGETS_MAIN(TestWindowRoads)
#include "tst_windowroads.moc"
