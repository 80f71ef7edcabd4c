/*
 * Drives EkOpenLinkGui through openLink() and compares the returned EkOpenLinkResult with the
 * dialog's own fields, its widgets and the messages it sends out. An interactive openLink() call
 * holds the test until its request ends, so the tests that play the user queue a zero timer first,
 * and its callback runs inside that call to type, click, press Escape or close. Fetches go to one
 * local HTTP server shared by the whole run, and folders come from the test sandbox. The document,
 * the server, the save folder and the message list are shared state: initTestCase() must have
 * filled in the first three, and prepare() must run on each new dialog before it is used.
 */
#include "tests/support/dorvutest.h"
#include "core/base/ekinitdoc.h"
#include "dialogs/ekopenlinkgui.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

namespace {

// Forty hex digits, the length of a 20-byte info hash written in hex. The tables derive their
// shorter, longer and base32 variants from it.
const QString kHex = QStringLiteral("0123456789abcdef0123456789abcdef01234567");

// Looks a widget up by object name and type at any depth below the dialog. findChild() gives null
// when nothing matches and the callers dereference the result directly, so renaming a widget in
// the dialog still compiles but crashes these tests.
template <typename T>
T *child(EkOpenLinkGui &gui, const char *name)
{
    return gui.findChild<T *>(QLatin1String(name));
}

} // namespace

// The open-link dialog: the check of magnet links and info hashes, the fetch of a torrent URL and
// one request at a time.
class TestOpenLinkGui : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the tests through the private slots and runs them in the order declared here.
    // A slot ending in _data fills the table for the slot of the same name without that ending.
    void initTestCase();
    void cleanupTestCase();

    void magnetCheck_data();
    void magnetCheck();
    void magnetCheckSettlesTheSaveFolder();
    void pastedMagnetHandedOver_data();
    void pastedMagnetHandedOver();
    void fetchHandsTheTorrentOn();
    void fetchFailureTellsOnce();
    void fetchWithoutSizeShowsBusyBar();
    void fetchLeavesTheSaveFolderAlone();
    void cancelClosesTheConnection();
    void invalidUrlWaitsForClose();
    void requestWaitsForTheRunningOne();
    void escapeEndsTheRequest_data();
    void escapeEndsTheRequest();

private:
    void prepare(EkOpenLinkGui &gui);

    // Handed to every dialog by address, so it has to outlive them. It does, because the dialogs
    // are locals of the test methods.
    EkUtilities::DorvuDocs::EkInitDoc m_doc;
    // Runs from initTestCase() to cleanupTestCase(). The tests that register a resource each use a
    // path of their own, so none of them replaces what another one serves.
    TestHttpServer m_server;
    QString m_saveDir;
    // Texts the current dialog reported through showMessage, emptied by prepare().
    QStringList m_messages;
};

void TestOpenLinkGui::initTestCase()
{
    m_doc.organizationName = QStringLiteral("Dorvu");
    m_doc.shortName = QStringLiteral("openlink");
    m_doc.dataDir = TestSandbox::instance()->makeDir(QStringLiteral("data"));
    m_saveDir = TestSandbox::instance()->makeDir(QStringLiteral("save"));
    // The save folder reaches the dialog through the settings, not through a call. Organization
    // and short name must be the ones in m_doc, as they select the settings store. The temporary
    // QSettings writes its value out when it is destroyed at the end of this statement.
    QSettings(m_doc.organizationName, m_doc.shortName).setValue(QStringLiteral("Config/General/DownloadedTo"), m_saveDir);
    QVERIFY(m_server.start());
}

void TestOpenLinkGui::cleanupTestCase()
{
    m_server.stop();
}

// Gives the dialog its document and swaps its message hook for a recorder, so a test can count
// what was reported. Clearing the list here keeps messages of an earlier test out of the count.
void TestOpenLinkGui::prepare(EkOpenLinkGui &gui)
{
    gui.setInitDoc(&m_doc);
    m_messages.clear();
    gui.showMessage = [this](const QString &text) { m_messages.append(text); };
}

void TestOpenLinkGui::magnetCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    const QString base32 = TestUtil::base32(QByteArray::fromHex(kHex.toLatin1()));
    // Nineteen characters get the general message, while 39 hex digits get the one about info
    // hashes.
    QTest::newRow("19 characters") << QString(19, QLatin1Char('a')) << "Invalid Magnet Link or Info Hash";
    QTest::newRow("39 hex digits") << kHex.left(39) << "Invalid Info Hash";
    QTest::newRow("40 hex digits, small") << kHex << "";
    QTest::newRow("40 hex digits, capitals") << kHex.toUpper() << "";
    QTest::newRow("39 hex digits, capitals") << kHex.toUpper().left(39) << "Invalid Info Hash";
    QTest::newRow("41 hex digits") << kHex + "0" << "Invalid Info Hash";
    QTest::newRow("hash with spaces around") << "  " + kHex + "\n" << "";
    QTest::newRow("magnet") << "magnet:?xt=urn:btih:" + kHex << "";
    // The prefix is matched with its case, so this text is judged as an info hash and gets that
    // message instead of the magnet one.
    QTest::newRow("Magnet with a capital") << "Magnet:?xt=urn:btih:" + kHex << "Invalid Info Hash";
    QTest::newRow("dn before xt") << "magnet:?dn=film&xt=urn:btih:" + kHex << "";
    QTest::newRow("urn:ed2k") << "magnet:?xt=urn:ed2k:31D6CFE0D16AE931B73C59D7E0C089C0" << "Invalid Magnet Link";
    QTest::newRow("urn:sha1") << "magnet:?xt=urn:sha1:YNCKHTQCWBTRNJIV4WNAE52SJUQCZO5C" << "Invalid Magnet Link";
    QTest::newRow("no xt") << "magnet:?dn=film&tr=http://127.0.0.1/a" << "Invalid Magnet Link";
    QTest::newRow("btih of garbage") << "magnet:?xt=urn:btih:" + QString(40, QLatin1Char('z')) << "Invalid Magnet Link";
    QTest::newRow("btih too short") << "magnet:?xt=urn:btih:" + kHex.left(39) << "Invalid Magnet Link";
    QTest::newRow("btih in base32") << "magnet:?xt=urn:btih:" + base32 << "";
    // The length stays at 32 characters, as 20 bytes make 160 bits at 5 bits each. Only the final
    // "1" is wrong, since the base32 alphabet has the digits 2 to 7.
    QTest::newRow("base32 with a digit out of range") << "magnet:?xt=urn:btih:" + base32.left(31) + "1"
                                                      << "Invalid Magnet Link";
    // Here "xt=" belongs to the value of dn. It counts only as a parameter of its own, so a plain
    // substring search would wrongly accept this row.
    QTest::newRow("xt only inside another value") << "magnet:?dn=xt=urn:btih:" + kHex << "Invalid Magnet Link";
    // Read as it stands, this link has a single parameter, dn. Decoding turns "%26" into "&",
    // which gives "dn=a" and a separate xt, so the decoded form is the one accepted.
    QTest::newRow("escaped separator before xt") << "magnet:?dn=a%26xt=urn:btih:" + kHex << "";
    QTest::newRow("fully percent-encoded") << "magnet%3A%3Fxt%3Durn%3Abtih%3A" + kHex + "%26dn%3Dfilm" << "";
}

void TestOpenLinkGui::magnetCheck()
{
    QFETCH(QString, text);
    QFETCH(QString, status);
    EkOpenLinkGui gui;
    prepare(gui);
    // No timer is queued to press a button, so silent mode has to return by itself. An empty
    // status means the text was accepted.
    const EkOpenLinkResult result = gui.openLink(EkOpenLinkGui::SilentMagnetMode, text);
    QCOMPARE(result.status, status);
    QCOMPARE(child<QLabel>(gui, "info_label")->text(), status);
    QCOMPARE(result.failed, !status.isEmpty());
    QCOMPARE(gui.failedFlag, status.isEmpty() ? 0 : 1);
    QVERIFY(!gui.isVisible());
    // A link is kept as given; only one that does not read as it stands is taken decoded.
    if (status.isEmpty())
        QCOMPARE(result.linkText, text.contains(QLatin1String("%3A")) || text.contains(QLatin1String("%26xt"))
                                      ? QUrl::fromPercentEncoding(text.toUtf8())
                                      : text.trimmed());
}

// Even the silent check reads the save folder from the settings, creates it when it is absent,
// parents included, and reports it in both the result and the dialog.
void TestOpenLinkGui::magnetCheckSettlesTheSaveFolder()
{
    const QString folder = m_saveDir + QStringLiteral("/not/yet");
    QSettings settings(m_doc.organizationName, m_doc.shortName);
    settings.setValue(QStringLiteral("Config/General/DownloadedTo"), folder);
    settings.sync();
    EkOpenLinkGui gui;
    prepare(gui);
    const EkOpenLinkResult result = gui.openLink(EkOpenLinkGui::SilentMagnetMode, kHex);
    // Put back before the first check, because a failing QVERIFY leaves the method at once and the
    // later tests would then run with the wrong save folder.
    settings.setValue(QStringLiteral("Config/General/DownloadedTo"), m_saveDir);
    QVERIFY(!result.failed);
    QCOMPARE(result.savePath, folder);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(gui.savePath, folder);
    QCOMPARE(gui.linkText, kHex);
}

void TestOpenLinkGui::pastedMagnetHandedOver_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("handed");
    const QString link = "magnet:?xt=urn:btih:" + kHex + "&dn=film";
    QTest::newRow("as it reads") << link << link;
    QTest::newRow("fully percent-encoded") << "magnet%3A%3Fxt%3Durn%3Abtih%3A" + kHex + "%26dn%3Dfilm" << link;
    QTest::newRow("encoded, blanks around") << "  magnet%3A%3Fxt%3Durn%3Abtih%3A" + kHex + "%26dn%3Dfilm  " << link;
    // This link already reads as a magnet, so it must not be decoded. Decoding would turn
    // "dn=a%26b" into "dn=a&b" and cut the name off after "a".
    QTest::newRow("escaped & in the name kept") << "magnet:?xt=urn:btih:" + kHex + "&dn=a%26b"
                                                << "magnet:?xt=urn:btih:" + kHex + "&dn=a%26b";
}

// A link pasted into the shown window and taken with OK is handed over as the silent check takes it.
void TestOpenLinkGui::pastedMagnetHandedOver()
{
    QFETCH(QString, pasted);
    QFETCH(QString, handed);
    EkOpenLinkGui gui;
    prepare(gui);
    // Stays in place if the callback never runs, so the comparison with an empty status fails
    // instead of passing by accident.
    QString status = QStringLiteral("not run");
    QTimer::singleShot(0, &gui, [&] {
        child<QLineEdit>(gui, "link_lineEdit")->setText(pasted);
        child<QPushButton>(gui, "ok_pushButton")->click();
        status = child<QLabel>(gui, "info_label")->text();
        // A refused link leaves the window open. Closing it lets openLink() return, so the test
        // fails on its checks instead of hanging.
        if (gui.isVisible())
            gui.close();
    });
    const EkOpenLinkResult result = gui.openLink(EkOpenLinkGui::MagnetMode, QString());
    QCOMPARE(status, QString());
    QVERIFY(!result.failed);
    QCOMPARE(result.linkText, handed);
    QCOMPARE(gui.linkText, handed);
    QCOMPARE(result.savePath, m_saveDir);
}

// Follows a fetched torrent from the server to a file under the data folder, then to its removal.
// The file keeps the name from the URL, and its bytes must equal the served body.
void TestOpenLinkGui::fetchHandsTheTorrentOn()
{
    const QByteArray body = TestUtil::generatedBytes(4, 0, 50000);
    m_server.setBody(QStringLiteral("/files/a.torrent"), body);
    EkOpenLinkGui gui;
    prepare(gui);
    // "https://" and "http://" are the same road; the scheme is compared in small letters.
    const EkOpenLinkResult result
        = gui.openLink(EkOpenLinkGui::WebUrlMode, m_server.url(QStringLiteral("/files/a.torrent")).toString().replace(0, 4, "HTTP"));
    QVERIFY(!result.failed);
    QCOMPARE(gui.failedFlag, 0);
    QCOMPARE(QFileInfo(result.torrentFilePath).fileName(), QStringLiteral("a.torrent"));
    QVERIFY(result.torrentFilePath.startsWith(m_doc.dataDir + QLatin1Char('/')));
    QFile file(result.torrentFilePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), body);
    file.close();
    QVERIFY(m_messages.isEmpty());
    gui.discardFetchedFile(result.torrentFilePath);
    QVERIFY(!QFileInfo::exists(result.torrentFilePath));
    // The folder that held the file has to go as well, so a discarded fetch leaves nothing behind.
    QVERIFY(!QFileInfo::exists(QFileInfo(result.torrentFilePath).absolutePath()));
}

void TestOpenLinkGui::fetchFailureTellsOnce()
{
    EkOpenLinkGui gui;
    prepare(gui);
    const EkOpenLinkResult result = gui.openLink(EkOpenLinkGui::WebUrlMode, m_server.url(QStringLiteral("/none.torrent")).toString());
    QVERIFY(result.failed);
    QCOMPARE(gui.failedFlag, 1);
    // Comparing the whole list checks the wording and also that the message came exactly once.
    QCOMPARE(m_messages, QStringList{QStringLiteral("Failed to download Torrent. Request failed.")});
    QVERIFY(result.torrentFilePath.isEmpty());
    QVERIFY(!gui.isVisible());
}

void TestOpenLinkGui::fetchWithoutSizeShowsBusyBar()
{
    TestHttpServer::Resource r;
    r.size = 60000;
    // Without a Content-Length header the total is unknown while the data arrives.
    r.sendContentLength = false;
    m_server.setResource(QStringLiteral("/stream.torrent"), r);
    EkOpenLinkGui gui;
    prepare(gui);
    QList<int> maxima;
    // Samples the bar during the fetch, at each progress signal. A QProgressBar whose minimum and
    // maximum are both 0 shows a busy indicator instead of a percentage.
    connect(gui.downloader(), &EkQuickUrlDownloader::fileDownloadedProgress, &gui,
            [&] { maxima.append(child<QProgressBar>(gui, "download_progressBar")->maximum()); });
    const EkOpenLinkResult result = gui.openLink(EkOpenLinkGui::WebUrlMode, m_server.url(QStringLiteral("/stream.torrent")).toString());
    QVERIFY(!result.failed);
    // Needed because the next comparison would also hold for an empty list, which is what a fetch
    // without any progress signal would leave.
    QVERIFY(!maxima.isEmpty());
    QCOMPARE(maxima, QList<int>(maxima.size(), 0));
    gui.discardFetchedFile(result.torrentFilePath);
}

void TestOpenLinkGui::fetchLeavesTheSaveFolderAlone()
{
    // The user's file has the same name as the served one, so a fetch that wrote into the save
    // folder would overwrite it.
    const QString mine = m_saveDir + QStringLiteral("/x.torrent");
    QVERIFY(TestUtil::writeGeneratedFile(mine, 8, 1000));
    m_server.setBody(QStringLiteral("/x.torrent"), "served");
    EkOpenLinkGui gui;
    prepare(gui);
    const EkOpenLinkResult result = gui.openLink(EkOpenLinkGui::WebUrlMode, m_server.url(QStringLiteral("/x.torrent")).toString());
    QVERIFY(!result.failed);
    QVERIFY(result.torrentFilePath != mine);
    QVERIFY(TestUtil::fileMatchesGenerated(mine, 8, 1000));
    gui.discardFetchedFile(result.torrentFilePath);
    QVERIFY(TestUtil::fileMatchesGenerated(mine, 8, 1000));
    // What is no fetched file of the dialog is never removed by it.
    gui.discardFetchedFile(mine);
    QVERIFY(QFile::exists(mine));
}

void TestOpenLinkGui::cancelClosesTheConnection()
{
    TestHttpServer::Resource slow;
    slow.size = 2000000;
    // At 4000 bytes per second the 2000000 bytes take about 500 seconds, so the transfer cannot
    // finish before the cancel or the 30 second watchdog.
    slow.throttleBytesPerSecond = 4000;
    m_server.setResource(QStringLiteral("/slow.torrent"), slow);
    EkOpenLinkGui gui;
    prepare(gui);
    bool cancelled = false;
    connect(gui.downloader(), &EkQuickUrlDownloader::fileDownloadedProgress, &gui, [&](int, int bytesRead) {
        if (bytesRead > 0 && !cancelled) {
            cancelled = true;
            // The click waits for the event loop, so the request is not torn down while the
            // downloader is still emitting its signal. The flag keeps later progress signals from
            // queuing further clicks.
            QTimer::singleShot(0, child<QPushButton>(gui, "cancel_pushButton"), &QPushButton::click);
        }
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, &gui, [&] { gui.close(); });
    watchdog.start(30000);
    const EkOpenLinkResult result = gui.openLink(EkOpenLinkGui::WebUrlMode, m_server.url(QStringLiteral("/slow.torrent")).toString());
    QVERIFY(cancelled);
    QVERIFY(result.failed);
    QCOMPARE(gui.failedFlag, 1);
    // The connection may end a little after openLink() returns, so the server is polled for up to
    // 20 seconds.
    QVERIFY(TestUtil::waitFor([&] { return m_server.openConnections() == 0; }, 20000));
    // A cancel counts as failed but is the user's own choice, so unlike a failed request it
    // reports no message.
    QVERIFY(m_messages.isEmpty());
}

// A URL with an unknown scheme is not refused at once: the window stays up with the reason in its
// label and the link field empty and disabled. openLink() returns only after the callback closes
// it.
void TestOpenLinkGui::invalidUrlWaitsForClose()
{
    EkOpenLinkGui gui;
    prepare(gui);
    QString status;
    bool linkEnabled = true;
    QString linkText = QStringLiteral("?");
    QTimer::singleShot(0, &gui, [&] {
        status = child<QLabel>(gui, "info_label")->text();
        linkEnabled = child<QLineEdit>(gui, "link_lineEdit")->isEnabled();
        linkText = child<QLineEdit>(gui, "link_lineEdit")->text();
        gui.close();
    });
    const EkOpenLinkResult result = gui.openLink(EkOpenLinkGui::WebUrlMode, QStringLiteral("htp://127.0.0.1/x.torrent"));
    QCOMPARE(status, QStringLiteral("Invalid URL"));
    QVERIFY(!linkEnabled);
    QVERIFY(linkText.isEmpty());
    QVERIFY(result.failed);
    QVERIFY(m_messages.isEmpty());
}

void TestOpenLinkGui::requestWaitsForTheRunningOne()
{
    EkOpenLinkGui gui;
    prepare(gui);
    const QString first = kHex;
    const QString second = QString(40, QLatin1Char('b'));
    auto *link = child<QLineEdit>(gui, "link_lineEdit");
    auto *ok = child<QPushButton>(gui, "ok_pushButton");
    QString shownWhileWaiting;
    QString shownSecond;
    EkOpenLinkResult secondResult;
    // Three nested callbacks run in turn. The outer one queues the middle one and then blocks in
    // the second openLink(). The middle one fires during that wait, reads the first text, queues
    // the inner one and presses OK for the first request. The inner one runs once the second
    // request has the window, and presses OK for that.
    QTimer::singleShot(0, &gui, [&] {
        // The second request arrives while the first has the window ...
        QTimer::singleShot(0, &gui, [&] {
            // ... and waits: the first one's text is still there.
            shownWhileWaiting = link->text();
            // Queued before the click below, so it is already pending when the first request ends
            // and the second takes over the window.
            QTimer::singleShot(0, &gui, [&] {
                shownSecond = link->text();
                ok->click();
            });
            ok->click();
        });
        secondResult = gui.openLink(EkOpenLinkGui::MagnetMode, second);
    });
    // The second call runs inside a callback of this one, so this call cannot return before the
    // second has, although its own request was accepted earlier.
    const EkOpenLinkResult firstResult = gui.openLink(EkOpenLinkGui::MagnetMode, first);
    QCOMPARE(shownWhileWaiting, first);
    QCOMPARE(shownSecond, second);
    QVERIFY(!firstResult.failed);
    QCOMPARE(firstResult.linkText, first);
    QVERIFY(!secondResult.failed);
    QCOMPARE(secondResult.linkText, second);
    // The fields speak of the call that returned last: the first.
    QCOMPARE(gui.linkText, first);
}

void TestOpenLinkGui::escapeEndsTheRequest_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("torrent URL") << int(EkOpenLinkGui::UrlMode);
    QTest::newRow("magnet link") << int(EkOpenLinkGui::MagnetMode);
}

// Escape hid the window but left its request waiting, so every later request (the next "Open
// Torrent URL" or magnet entry) waited behind it and never showed.
void TestOpenLinkGui::escapeEndsTheRequest()
{
    QFETCH(int, mode);
    EkOpenLinkGui gui;
    prepare(gui);
    // One watchdog covers both requests. If either is left waiting, it closes the window after 20
    // seconds so the run goes on, and the isActive() checks then fail. A timer that is still
    // active shows that the requests ended by themselves.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, &gui, [&] { gui.close(); });
    watchdog.start(20000);
    bool shown = false;
    QTimer::singleShot(0, &gui, [&] {
        shown = gui.isVisible();
        QTest::keyClick(&gui, Qt::Key_Escape);
    });
    const EkOpenLinkResult first = gui.openLink(mode, QString());
    QVERIFY(shown);
    QVERIFY(watchdog.isActive());
    QVERIFY(first.failed);
    QVERIFY(!gui.isVisible());

    // The next request has the window at once.
    bool nextShown = false;
    // Reusing the same dialog is the point here: only a request that Escape really ended lets this
    // one show its window and accept a link.
    QTimer::singleShot(0, &gui, [&] {
        nextShown = gui.isVisible();
        child<QLineEdit>(gui, "link_lineEdit")->setText(kHex);
        child<QPushButton>(gui, "ok_pushButton")->click();
    });
    const EkOpenLinkResult next = gui.openLink(EkOpenLinkGui::MagnetMode, QString());
    QVERIFY(watchdog.isActive());
    QVERIFY(nextShown);
    QVERIFY(!next.failed);
    QCOMPARE(next.linkText, kHex);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// meta-object code has to be included here at the end, after the class is complete.
DORVU_TEST_WIDGETS_MAIN(TestOpenLinkGui)
#include "tst_openlinkgui.moc"
