#include "tests/support/dorvutest.h"

#include "core/base/ekutilities.h"
#include "core/engine/ekgeolocation.h"
#include "tasks/ekhttpftppane.h"
#include "tasks/ektaskthreadpanesource.h"
#include "tests/core/supervisor/policingengine.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"
#include "widgets/eksliceprogressbar.h"

#include <QApplication>
#include <QProcess>
#include <QLabel>
#include <QSettings>
#include <QTableWidget>
#include <QToolButton>

namespace {

const QString kOrg = QStringLiteral("Dorvu");
const QString kApp = QStringLiteral("dorvu");
const QString kTaskId = QStringLiteral("1700000000");
const QString kKey = QStringLiteral("/downloads/film.bin");

// A running task made of snapshots the test writes; the pane's marks land in them as the task
// thread's would.
class FakeSource : public EkHttpFtpPaneSource
{
public:
    QList<EkConnectionView> connectionViews() const override { return views; }
    void markPaneShown(qint64 msecs) override
    {
        for (EkConnectionView &view : views) {
            if (!EkConnectionView::rateWindowPassed(view.paneLastTime, msecs))
                continue;
            view.paneLastBytes = view.bytesThisRun;
            view.paneLastTime = msecs;
        }
        ++marks;
    }
    bool previewReady() const override { return ready; }

    QList<EkConnectionView> views;
    bool ready = false;
    int marks = 0;
};

EkConnectionView connection(const QString &url, int state, qint64 start, qint64 end, int doneBlocks, int blocks = 200)
{
    EkConnectionView view;
    view.url = url;
    view.state = state;
    view.started = true;
    view.rangeStart = start;
    view.rangeEnd = end;
    view.position = start;
    view.blockMap = QVector<int>(blocks, 0);
    for (int i = 0; i < doneBlocks && i < blocks; ++i)
        view.blockMap[i] = 1;
    return view;
}

void storeTask(const QVariantMap &values)
{
    QSettings settings(kOrg, kApp);
    settings.beginGroup(QStringLiteral("DownloadTasks/") + kTaskId);
    settings.setValue(QStringLiteral("TaskType"), 3);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

QString storedValue(const QString &key)
{
    return QSettings(kOrg, kApp).value(QStringLiteral("DownloadTasks/%1/%2").arg(kTaskId, key)).toString();
}

QString speed(double bytesPerSecond)
{
    return EkUtilities::formatSpeed(float(bytesPerSecond), 'f', 2);
}

} // namespace

class TestHttpFtpPane : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void rates();
    void rowsFollowTheSnapshot();
    void rowsShowNoLogin();
    void displayUrl_data();
    void displayUrl();
    void taskBar_data();
    void taskBar();
    void sha1OnlyWithoutThread();
    void host_data();
    void host();
    void secondLevelDomain_data();
    void secondLevelDomain();
    void locationViewerArguments_data();
    void locationViewerArguments();
    void realDownloadThenHelper();

private:
    EkHttpFtpPane *makePane();

    std::unique_ptr<QWidget> m_parent;
    EkHttpFtpPaneWidgets m_widgets;
    qint64 m_now = 1700000000000; // milliseconds
};

void TestHttpFtpPane::init()
{
    QSettings(kOrg, kApp).clear();
    m_parent = std::make_unique<QWidget>();
    m_widgets.urlHost = new QLabel(m_parent.get());
    m_widgets.urlHostButton = new QToolButton(m_parent.get());
    m_widgets.fileName = new QLabel(m_parent.get());
    m_widgets.sha1 = new QLabel(m_parent.get());
    m_widgets.savePath = new QLabel(m_parent.get());
    m_widgets.previewButton = new QToolButton(m_parent.get());
    m_widgets.connections = new QTableWidget(0, 6, m_parent.get());
    m_widgets.downloadedBar = new EkSliceProgressBar(652, 26, 12, 2, true, true, true, m_parent.get());
    m_now = 1700000000000;
    storeTask({{QStringLiteral("URL"), QStringLiteral("http://files.example.com/film.bin")},
               {QStringLiteral("SavePathName"), kKey}});
}

EkHttpFtpPane *TestHttpFtpPane::makePane()
{
    auto *pane = new EkHttpFtpPane(m_widgets, kOrg, kApp, m_parent.get());
    pane->setClock([this] { return m_now; });
    return pane;
}

void TestHttpFtpPane::rates()
{
    EkHttpFtpPane *pane = makePane();
    FakeSource source;
    source.views = {connection(QStringLiteral("http://h/a"), 1, 0, 1000000, 10)};
    source.views[0].bytesThisRun = 500000;
    QTableWidget *table = m_widgets.connections;
    auto rate = [table] { return table->item(0, 3)->text(); };

    // The first display divides by the time since 1970: it shows zero.
    pane->fillGeneralTab(&source, EkHttpFtpPane::Rebuild, kKey, kTaskId);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(rate(), speed(0));
    QCOMPARE(source.marks, 1);
    QCOMPARE(m_widgets.fileName->text(), QStringLiteral("film.bin"));
    QCOMPARE(m_widgets.savePath->text(), QStringLiteral("/downloads"));
    auto *cellBar = qobject_cast<EkSliceProgressBar *>(table->cellWidget(0, 4));
    QVERIFY(cellBar);
    QCOMPARE(cellBar->text(), QStringLiteral("+"));

    // A second refresh within a second leaves the rate, and its base, as they were.
    m_now += 999;
    source.views[0].bytesThisRun += 300000;
    pane->fillGeneralTab(&source, EkHttpFtpPane::Update, kKey, kTaskId);
    QCOMPARE(rate(), speed(0));
    QCOMPARE(cellBar, table->cellWidget(0, 4)); // updated in place, not rebuilt
    QCOMPARE(cellBar->text(), QStringLiteral("5%"));

    // Two seconds after the first display: every byte since it over the time since then, the
    // bytes of the refresh in between included.
    m_now += 1001;
    source.views[0].bytesThisRun += 40960;
    pane->fillGeneralTab(&source, EkHttpFtpPane::Update, kKey, kTaskId);
    QCOMPARE(rate(), speed((300000 + 40960) / 2));

    // A refresh a moment after a new second began still has most of a second's bytes to show: they
    // are not spread over a whole second as if it had passed.
    m_now += 1000 - m_now % 1000 + 100; // 0.1 s into the next second, over 1 s after the last mark
    source.views[0].bytesThisRun += 110000;
    pane->fillGeneralTab(&source, EkHttpFtpPane::Update, kKey, kTaskId);
    const double shown = rate().section(QLatin1Char(' '), 0, 0).toDouble();
    QVERIFY2(qAbs(shown * 1024 - 110000.0 * 1000 / 1100) < 1024, qPrintable(rate()));

    // A rebuild within a second of the last mark has no rate to show.
    pane->fillGeneralTab(&source, EkHttpFtpPane::Rebuild, kKey, kTaskId);
    QCOMPARE(rate(), QStringLiteral("-"));
}

void TestHttpFtpPane::rowsFollowTheSnapshot()
{
    EkHttpFtpPane *pane = makePane();
    FakeSource source;
    EkConnectionView idle = connection(QStringLiteral("http://h/idle"), 0, 0, 0, 0);
    idle.started = false;
    source.views = {connection(QStringLiteral("http://h/1"), 1, 0, 2048, 0), idle,
                    connection(QStringLiteral("http://h/3"), 6, 2048, 4096, 0),
                    connection(QStringLiteral("http://h/4"), 9, 4096, 8192, 0),
                    connection(QStringLiteral("http://h/5"), 12, 8192, 9216, 0)};
    pane->fillGeneralTab(&source, EkHttpFtpPane::Rebuild, kKey, kTaskId);
    QTableWidget *table = m_widgets.connections;
    // Only started connections get a row; each row remembers its connection's index.
    QCOMPARE(table->rowCount(), 4);
    const QList<int> indexes{0, 2, 3, 4};
    const QStringList texts{"Downloading", "Completed", "Failed", "Loading..."};
    for (int row = 0; row < 4; ++row) {
        QCOMPARE(table->item(row, 0)->data(Qt::UserRole).toInt(), indexes[row]);
        QCOMPARE(table->item(row, 0)->text(), texts[row]);
        QCOMPARE(table->item(row, 0)->toolTip(), texts[row]);
    }
    // Every row's size is its own range's length.
    const QList<qint64> sizes{2048, 2048, 4096, 1024};
    for (int row = 0; row < 4; ++row)
        QCOMPARE(table->item(row, 1)->text(), EkUtilities::formatSize(float(sizes[row]), 'f', 2));
    QCOMPARE(table->item(3, 2)->text(), QStringLiteral("http://h/5"));
    // A range split meanwhile shows its new length on the next display.
    source.views[3].rangeEnd = 6144;
    pane->fillGeneralTab(&source, EkHttpFtpPane::Update, kKey, kTaskId);
    QCOMPARE(table->item(2, 1)->text(), EkUtilities::formatSize(2048, 'f', 2));
    QCOMPARE(table->item(1, 1)->text(), EkUtilities::formatSize(2048, 'f', 2));

    // A new run of the same thread has fewer connections: the rows are built again from the
    // snapshot instead of reading past its end.
    source.views = {connection(QStringLiteral("http://h/new"), 1, 0, 9216, 0)};
    pane->fillGeneralTab(&source, EkHttpFtpPane::Update, kKey, kTaskId);
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("http://h/new"));

    // A connection started since the last display gets its row.
    source.views.append(connection(QStringLiteral("http://h/extra"), 1, 4096, 9216, 0));
    pane->fillGeneralTab(&source, EkHttpFtpPane::Update, kKey, kTaskId);
    QCOMPARE(table->rowCount(), 2);

    // A row whose index is not in the snapshot (a row edited behind the pane's back) is never read.
    table->item(1, 0)->setData(Qt::UserRole, 7);
    pane->fillGeneralTab(&source, EkHttpFtpPane::Update, kKey, kTaskId);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 0)->data(Qt::UserRole).toInt(), 1);
}

void TestHttpFtpPane::rowsShowNoLogin()
{
    EkHttpFtpPane *pane = makePane();
    FakeSource source;
    source.views = {connection(QStringLiteral("ftp://alice:s3cret@127.0.0.1:2121/film.bin"), 1, 0, 100, 0)};
    pane->fillGeneralTab(&source, EkHttpFtpPane::Rebuild, kKey, kTaskId);
    const QTableWidgetItem *url = m_widgets.connections->item(0, 2);
    QCOMPARE(url->text(), QStringLiteral("ftp://127.0.0.1:2121/film.bin"));
    QVERIFY(!url->toolTip().contains(QLatin1String("s3cret")));
    QVERIFY(!url->toolTip().contains(QLatin1String("alice")));
}

void TestHttpFtpPane::displayUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "http://h.example/a.bin?x=1" << "http://h.example/a.bin?x=1";
    QTest::newRow("user") << "ftp://bob@h/a" << "ftp://h/a";
    QTest::newRow("user and password") << "https://bob:pw@h:8443/a" << "https://h:8443/a";
    QTest::newRow("at sign in the path") << "http://h/a@b" << "http://h/a@b";
    QTest::newRow("at sign in the password") << "http://u:p@ss@h/a" << "http://h/a";
    QTest::newRow("not a URL Qt reads") << "http://u:pw@bad host/a b" << "http://bad host/a b";
    QTest::newRow("no scheme") << "u:pw@h" << "u:pw@h";
}

void TestHttpFtpPane::displayUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, shown);
    QCOMPARE(EkHttpFtpPane::displayUrl(url), shown);
}

void TestHttpFtpPane::taskBar_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("storedState");
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("text");
    QTest::newRow("completed, no thread") << false << 6 << true << "100%";
    QTest::newRow("stopped, no thread") << false << 4 << false << "";
    QTest::newRow("failed, no thread") << false << 9 << false << "";
    QTest::newRow("running, stored completed") << true << 6 << false << "50.00%";
    QTest::newRow("running") << true << 1 << false << "50.00%";
}

void TestHttpFtpPane::taskBar()
{
    QFETCH(bool, running);
    QFETCH(int, storedState);
    QFETCH(bool, full);
    QFETCH(QString, text);
    storeTask({{QStringLiteral("State"), storedState}});
    EkHttpFtpPane *pane = makePane();
    FakeSource source;
    // Two connections whose blocks together cover the first half of the file.
    source.views = {connection(QStringLiteral("http://h/a"), 1, 0, 100, 60),
                    connection(QStringLiteral("http://h/a"), 1, 100, 200, 0)};
    source.views[1].blockMap.fill(0);
    for (int i = 40; i < 100; ++i)
        source.views[1].blockMap[i] = 1;
    source.ready = true;
    pane->fillGeneralTab(running ? &source : nullptr, EkHttpFtpPane::Rebuild, kKey, kTaskId);
    QCOMPARE(m_widgets.downloadedBar->isFull() && m_widgets.downloadedBar->sliceCount() > 0, full);
    QCOMPARE(m_widgets.downloadedBar->text(), text);
    QCOMPARE(m_widgets.previewButton->isEnabled(), running);
    QCOMPARE(m_widgets.connections->rowCount(), running ? 2 : 0);
}

void TestHttpFtpPane::sha1OnlyWithoutThread()
{
    const QString hash = QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d");
    storeTask({{QStringLiteral("FileHash"), hash}});
    EkHttpFtpPane *pane = makePane();
    FakeSource source;
    pane->fillGeneralTab(nullptr, EkHttpFtpPane::Rebuild, kKey, kTaskId);
    QCOMPARE(m_widgets.sha1->text(), hash);
    pane->fillGeneralTab(&source, EkHttpFtpPane::Rebuild, kKey, kTaskId);
    QCOMPARE(m_widgets.sha1->text(), QString());
}

void TestHttpFtpPane::host_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("storedCode");
    QTest::addColumn<bool>("geoLoaded");
    QTest::addColumn<QString>("geoCode");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("codeAfter");

    const QString flagDe = QStringLiteral(":/icons/flags/de.png");
    const QString question = QStringLiteral(":/icons/question.png");
    const QString withAddress = QStringLiteral("files.example.com [1.2.3.4]");
    QTest::newRow("no address") << "" << "" << true << "DE" << "files.example.com" << question << "";
    QTest::newRow("looked up, stored lower-case") << "1.2.3.4" << "" << true << "DE" << withAddress << flagDe << "de";
    QTest::newRow("table not loaded") << "1.2.3.4" << "" << false << "DE" << withAddress << question << "";
    QTest::newRow("no country") << "1.2.3.4" << "" << true << "-1" << withAddress << question << "";
    QTest::newRow("stored code without table") << "1.2.3.4" << "de" << false << "" << withAddress << flagDe << "de";
    QTest::newRow("code without a flag") << "1.2.3.4" << "" << true << "ZZ" << withAddress << question << "zz";
}

void TestHttpFtpPane::host()
{
    QFETCH(QString, address);
    QFETCH(QString, storedCode);
    QFETCH(bool, geoLoaded);
    QFETCH(QString, geoCode);
    QFETCH(QString, label);
    QFETCH(QString, icon);
    QFETCH(QString, codeAfter);
    storeTask({{QStringLiteral("URLHostIP"), address}, {QStringLiteral("URLCountryCode"), storedCode}});
    EkHttpFtpPane *pane = makePane();
    QList<quint32> lookedUp;
    pane->setGeoLookup([&](quint32 value) -> std::optional<QString> {
        lookedUp.append(value);
        if (!geoLoaded)
            return std::nullopt;
        return geoCode;
    });
    pane->fillGeneralTab(nullptr, EkHttpFtpPane::Rebuild, kKey, kTaskId);
    QCOMPARE(m_widgets.urlHost->text(), label);
    QCOMPARE(pane->hostIconPath(), icon);
    QCOMPARE(storedValue(QStringLiteral("URLCountryCode")), codeAfter);
    if (!lookedUp.isEmpty())
        QCOMPARE(lookedUp.first(), quint32(0x01020304));
    // Once stored, the code is read from the store: the table is not asked again.
    const qsizetype asked = lookedUp.size();
    pane->fillGeneralTab(nullptr, EkHttpFtpPane::Rebuild, kKey, kTaskId);
    if (!codeAfter.isEmpty())
        QCOMPARE(lookedUp.size(), asked);
}

void TestHttpFtpPane::secondLevelDomain_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("domain");
    QTest::newRow("three labels") << "www.example.com" << "example.com";
    QTest::newRow("four labels") << "a.b.example.org" << "example.org";
    QTest::newRow("two labels") << "example.com" << "example.com";
    QTest::newRow("one label") << "localhost" << "localhost";
    QTest::newRow("address") << "127.0.0.1" << "127.0.0.1";
    QTest::newRow("IPv6 address") << "::1" << "::1";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("leading dot") << ".com" << ".com";
}

void TestHttpFtpPane::secondLevelDomain()
{
    QFETCH(QString, host);
    QFETCH(QString, domain);
    QCOMPARE(EkHttpFtpPane::secondLevelDomain(host), domain);
}

void TestHttpFtpPane::locationViewerArguments_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("host and address") << "www.example.com [1.2.3.4]" << QStringList{"/geo-ip", "1.2.3.4&example.com"};
    QTest::newRow("two labels") << "example.com [1.2.3.4]" << QStringList{"/geo-ip", "1.2.3.4&example.com"};
    QTest::newRow("no address") << "www.example.com" << QStringList{};
    QTest::newRow("no closing bracket") << "www.example.com [1.2.3.4" << QStringList{};
}

void TestHttpFtpPane::locationViewerArguments()
{
    QFETCH(QString, label);
    QFETCH(QStringList, arguments);
    QCOMPARE(EkHttpFtpPane::locationViewerArguments(label), arguments);
}

void TestHttpFtpPane::realDownloadThenHelper()
{
    // A throttled download over several connections, shown by the pane while the task thread
    // writes; then the helper fills in the hash and the address, and the pane shows them.
    TestHttpServer server;
    QVERIFY(server.start());
    TestHttpServer::Resource resource;
    const qint64 size = 6 * 1024 * 1024 + 77;
    resource.size = size;
    resource.seed = 11;
    resource.throttleBytesPerSecond = 1024 * 1024;
    server.setResource(QStringLiteral("/film.bin"), resource);
    QUrl url = server.url(QStringLiteral("/film.bin"));
    url.setUserName(QStringLiteral("alice"));
    url.setPassword(QStringLiteral("s3cret"));
    const QString dir = TestSandbox::instance()->makeDir(QStringLiteral("download"));
    const QString savePath = dir + QStringLiteral("/film.bin");
    QSettings(kOrg, kApp).clear();
    writeTask(kTaskId, {{QStringLiteral("TaskType"), 3},
                        {QStringLiteral("URL"), url.toString()},
                        {QStringLiteral("SavePathName"), savePath},
                        {QStringLiteral("State"), 0}});

    EkGeoLocation geo;
    geo.loadData(qCompress(EkGeoLocation::recordText(0x7F000000, 0x7FFFFFFF, "US")));
    EkHttpFtpPane *pane = makePane();
    pane->setClock([] { return QDateTime::currentMSecsSinceEpoch(); });
    pane->setGeoLookup([&geo](quint32 address) -> std::optional<QString> { return geo.countryCode(address); });

    Engine engine(TestUtil::binDir()); // the helper lies beside the program
    engine.supervisor->setTickInterval(10);
    engine.supervisor->start();
    engine.start(kTaskId);
    int shown = 0;
    int rowsSeen = 0;
    QVERIFY(TestUtil::waitFor(
        [&] {
            if (!engine.window.notices.isEmpty())
                return true;
            if (EkTaskThreadPtr thread = engine.task(savePath); thread && thread->record.fileLaidOut) {
                EkTaskThreadPaneSource source(thread);
                pane->fillGeneralTab(&source, shown++ % 3 ? EkHttpFtpPane::Update : EkHttpFtpPane::Rebuild, savePath,
                                     kTaskId);
                QTableWidget *table = m_widgets.connections;
                rowsSeen = qMax(rowsSeen, table->rowCount());
                for (int row = 0; row < table->rowCount(); ++row) {
                    if (table->item(row, 2)->text().contains(QLatin1String("s3cret")))
                        return true; // fails below
                }
            }
            return false;
        },
        120000));
    QVERIFY(!engine.window.notices.isEmpty());
    QVERIFY(shown > 0);
    QVERIFY(rowsSeen > 1);
    for (int row = 0; row < m_widgets.connections->rowCount(); ++row)
        QVERIFY(!m_widgets.connections->item(row, 2)->text().contains(QLatin1String("s3cret")));
    QVERIFY(TestUtil::fileMatchesGenerated(savePath, 11, size));

    // The helper runs detached after the start and after the completion.
    QVERIFY(TestUtil::waitFor([] { return storedValue(QStringLiteral("FileHash")).size() == 40; }, 60000));
    QVERIFY(TestUtil::waitFor([] { return !storedValue(QStringLiteral("URLHostIP")).isEmpty(); }, 60000));
    QProcess sha1sum;
    sha1sum.start(QStringLiteral("sha1sum"), {savePath});
    QVERIFY(sha1sum.waitForFinished(30000));
    const QString expected = QString::fromLatin1(sha1sum.readAllStandardOutput()).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(storedValue(QStringLiteral("FileHash")), expected);
    QCOMPARE(storedValue(QStringLiteral("URLHostIP")), QStringLiteral("127.0.0.1"));

    // The finished task, without its thread.
    QVERIFY(TestUtil::waitFor([&] { return !engine.task(savePath); }, 30000));
    pane->fillGeneralTab(nullptr, EkHttpFtpPane::Rebuild, savePath, kTaskId);
    QCOMPARE(m_widgets.sha1->text(), expected);
    QCOMPARE(m_widgets.urlHost->text(), QStringLiteral("127.0.0.1 [127.0.0.1]"));
    QCOMPARE(pane->hostIconPath(), QStringLiteral(":/icons/flags/us.png"));
    QCOMPARE(storedValue(QStringLiteral("URLCountryCode")), QStringLiteral("us"));
    QCOMPARE(m_widgets.downloadedBar->text(), QStringLiteral("100%"));
    QCOMPARE(m_widgets.connections->rowCount(), 0);
}

DORVU_TEST_WIDGETS_MAIN(TestHttpFtpPane)
#include "tst_httpftppane.moc"
