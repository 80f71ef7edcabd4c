#include "tests/support/dorvutest.h"
#include "core/base/ekutilities.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/supervisor/ektaskpoll.h"

#include <QDateTime>
#include <QTranslator>
#include <QtTest>

namespace {

namespace S = EkTaskState;
using R = EkTaskRowDoc;
using C = EkPolicingCommand;

constexpr int kRetryTimes = 3;
constexpr int kStallPolls = 8;
constexpr qint64 kPeriodMs = 3000;

// Stands for a language file that translates one text of one context.
class OneTextTranslator : public QTranslator
{
public:
    OneTextTranslator(const char *context, const char *source, const QString &translation)
        : m_context(context), m_source(source), m_translation(translation)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return m_context == context && m_source == source ? m_translation : QString();
    }

private:
    QByteArray m_context;
    QByteArray m_source;
    QString m_translation;
};

} // namespace

// One task's poll, from its record to its row: the HTTP/FTP retry, stall and failure rules, and
// what a row shows.
class TestTaskPoll : public QObject
{
    Q_OBJECT
private slots:
    void httpFtp_data();
    void httpFtp();
    void torrent_data();
    void torrent();
    void finishRow();
    void trayToolTip_data();
    void trayToolTip();
};

void TestTaskPoll::httpFtp_data()
{
    // The record before the poll.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("connections");
    QTest::addColumn<int>("stalls");
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("sources");
    QTest::addColumn<int>("retries");
    QTest::addColumn<qint64>("completed");
    QTest::addColumn<qint64>("lastCompleted");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("floor");
    // The outcome and the record after it.
    QTest::addColumn<int>("posted");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("stateAfter");
    QTest::addColumn<int>("stallsAfter");
    QTest::addColumn<int>("failuresAfter");
    QTest::addColumn<int>("retriesAfter");
    QTest::addColumn<int>("percent");
    QTest::addColumn<qint64>("rate");

    const int D = S::Downloading;
    QTest::newRow("downloading") << D << 2 << 0 << 0 << 1 << 0 << qint64(3000) << qint64(0) << qint64(10000) << qint64(0)
                                 << 0 << true << D << 0 << 0 << 0 << 30 << qint64(1000);
    QTest::newRow("floor above progress") << D << 1 << 0 << 0 << 1 << 0 << qint64(100) << qint64(100) << qint64(10000)
                                          << qint64(40) << 0 << true << D << 0 << 0 << 0 << 40 << qint64(0);
    QTest::newRow("size below 100") << D << 1 << 0 << 0 << 1 << 0 << qint64(50) << qint64(0) << qint64(99) << qint64(0)
                                    << 0 << true << D << 0 << 0 << 0 << 0 << qint64(16);
    QTest::newRow("fewer bytes than before") << D << 1 << 0 << 0 << 1 << 0 << qint64(100) << qint64(500)
                                             << qint64(10000) << qint64(0) << 0 << true << D << 0 << 0 << 0 << 1
                                             << qint64(0);
    QTest::newRow("stalled, not yet failed") << D << 0 << 7 << 0 << 2 << 0 << qint64(0) << qint64(0) << qint64(10000)
                                             << qint64(0) << 0 << true << D << 8 << 0 << 0 << 0 << qint64(0);
    QTest::newRow("stalled too long") << D << 0 << 8 << 0 << 2 << 0 << qint64(0) << qint64(0) << qint64(10000)
                                      << qint64(0) << int(C::EndFailedTask) << true << int(S::Failed) << 0 << 0 << 0 << 0
                                      << qint64(0);
    QTest::newRow("stall ignored with a connection") << D << 1 << 8 << 0 << 2 << 0 << qint64(0) << qint64(0)
                                                     << qint64(10000) << qint64(0) << 0 << true << D << 8 << 0 << 0 << 0
                                                     << qint64(0);
    QTest::newRow("every source failed") << D << 1 << 0 << 2 << 2 << 0 << qint64(0) << qint64(0) << qint64(10000)
                                         << qint64(0) << int(C::EndFailedTask) << true << int(S::Failed) << 0 << 0 << 0
                                         << 0 << qint64(0);
    QTest::newRow("one source of two failed") << D << 1 << 0 << 1 << 2 << 0 << qint64(0) << qint64(0) << qint64(10000)
                                              << qint64(0) << 0 << true << D << 0 << 1 << 0 << 0 << qint64(0);
    QTest::newRow("failed, retries left") << int(S::Failed) << 0 << 0 << 0 << 1 << 2 << qint64(0) << qint64(0)
                                          << qint64(10000) << qint64(0) << int(C::Resume) << false << int(S::Failed) << 0
                                          << 0 << 3 << 0 << qint64(0);
    QTest::newRow("failed, retries used") << int(S::Failed) << 0 << 0 << 0 << 1 << 3 << qint64(0) << qint64(0)
                                          << qint64(10000) << qint64(0) << 0 << false << int(S::Failed) << 0 << 0 << 3
                                          << 0 << qint64(0);
    QTest::newRow("failed for good") << int(S::Failed) << 0 << 0 << -1 << 1 << 0 << qint64(0) << qint64(0)
                                     << qint64(10000) << qint64(0) << 0 << false << int(S::Failed) << 0 << -1 << 0 << 0
                                     << qint64(0);
    QTest::newRow("paused") << int(S::Paused) << 0 << 8 << 0 << 1 << 0 << qint64(10) << qint64(0) << qint64(10000)
                            << qint64(0) << 0 << false << int(S::Paused) << 8 << 0 << 0 << 0 << qint64(0);
}

void TestTaskPoll::httpFtp()
{
    EkDownloadTaskDoc r;
    r.taskKind = EkTaskType::KindHttp;
    QFETCH(int, state);
    QFETCH(int, connections);
    QFETCH(int, stalls);
    QFETCH(int, failures);
    QFETCH(int, sources);
    QFETCH(int, retries);
    QFETCH(qint64, completed);
    QFETCH(qint64, lastCompleted);
    QFETCH(qint64, size);
    QFETCH(qint64, floor);
    r.runState = state;
    r.activeConnections = connections;
    r.stallCount = stalls;
    r.failureCount = failures;
    r.sourceCount = sources;
    r.retryCount = retries;
    r.completedSize = completed;
    r.lastCompletedSize = lastCompleted;
    r.size = size;
    r.percentFloor = floor;

    const EkTaskPoll::Outcome out = EkTaskPoll::pollHttpFtp(r, kRetryTimes, kStallPolls, kPeriodMs);
    QTEST(out.postCode, "posted");
    QTEST(out.shown, "shown");
    QTEST(int(r.runState), "stateAfter");
    QTEST(int(r.stallCount), "stallsAfter");
    QTEST(int(r.failureCount), "failuresAfter");
    QTEST(int(r.retryCount), "retriesAfter");
    QCOMPARE(qint64(r.lastCompletedSize), completed);
    if (!out.shown)
        return;
    QTEST(out.row.percent, "percent");
    QTEST(out.downloadRate, "rate");
    QVERIFY(out.columns.contains(R::ProgressColumn));
    QVERIFY(out.hasLine);
}

void TestTaskPoll::torrent_data()
{
    QTest::addColumn<bool>("row");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("upload");
    QTest::addColumn<QString>("icon");

    QTest::newRow("no row") << false << true << int(S::Downloading) << 50 << false << false << "";
    QTest::newRow("downloading") << true << true << int(S::Downloading) << 50 << true << true << ":/icons/bullet_down.png";
    QTest::newRow("seeding") << true << true << int(S::Seeding) << 100 << true << true << ":/icons/bullet_up.png";
    QTest::newRow("not in the session yet") << true << false << int(S::Downloading) << 50 << true << false
                                            << ":/icons/bullet_down.png";
    QTest::newRow("size below 100") << true << true << int(S::Downloading) << -1 << true << true << "";
}

void TestTaskPoll::torrent()
{
    QFETCH(bool, row);
    QFETCH(bool, added);
    QFETCH(int, state);
    QFETCH(int, percent);
    EkDownloadTaskDoc r;
    r.taskKind = EkTaskType::KindBitTorrent;
    r.torrentAdded = added;
    r.runState = state;
    const EkTaskPoll::Outcome out = EkTaskPoll::pollTorrent(r, {row, 2048, 512, QStringLiteral("3"), percent});
    QTEST(out.shown, "shown");
    QCOMPARE(out.postCode, 0);
    if (!out.shown)
        return;
    QCOMPARE(out.downloadRate, qint64(2048));
    QTEST(out.countUpload, "upload");
    QCOMPARE(out.columns.contains(R::UploadColumn), out.countUpload);
    QCOMPARE(out.columns.contains(R::QueueColumn), out.countUpload);
    if (out.countUpload)
        QCOMPARE(out.row.queue, QStringLiteral("3"));
    QCOMPARE(out.columns.contains(R::ProgressColumn), percent >= 0);
    QCOMPARE(out.hasLine, percent >= 0);
    QTEST(out.lineIcon, "icon");
}

void TestTaskPoll::finishRow()
{
    EkDownloadTaskDoc r;
    r.runState = S::Downloading;
    r.shownState = S::Loading;
    r.size = 10000;
    r.sizeStored = false;
    r.completedSize = 4000;
    r.activeConnections = 2;
    r.sourceCount = 3;
    const QDateTime now = QDateTime::currentDateTime();
    r.startTime = now.addSecs(-65);

    EkTaskPoll::Outcome out;
    out.downloadRate = 1000;
    EkTaskPoll::finishRow(r, out, now);
    // A newly learned size is stored and shown once; a state change refreshes the listings once.
    QVERIFY(out.storeSize);
    QVERIFY(out.columns.contains(R::SizeColumn));
    QVERIFY(r.sizeStored);
    QVERIFY(out.listingsChanged);
    QCOMPARE(int(r.shownState), int(S::Downloading));
    QCOMPARE(out.row.state, int(S::Downloading));
    QCOMPARE(out.row.sources, QStringLiteral("2/3"));
    QVERIFY(out.columns.contains(R::TimeLeftColumn));
    QVERIFY(!out.row.timeLeft.isEmpty());
    QVERIFY(!out.row.elapsed.isEmpty());

    EkTaskPoll::Outcome again;
    EkTaskPoll::finishRow(r, again, now);
    QVERIFY(!again.storeSize);
    QVERIFY(!again.columns.contains(R::SizeColumn));
    QVERIFY(!again.listingsChanged);
    // No rate, no time left.
    QVERIFY(!again.columns.contains(R::TimeLeftColumn));
    QCOMPARE(again.row.elapsed, EkUtilities::formatDuration(65));
    QCOMPARE(out.row.timeLeft, EkUtilities::formatDuration(6));
}

void TestTaskPoll::trayToolTip_data()
{
    QTest::addColumn<QString>("translation"); // of the tool tip's words, empty for none
    QTest::addColumn<qint64>("completed");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << "" << qint64(0) << qint64(0) << "Dorvu 1.3.8";
    QTest::newRow("below 100") << "" << qint64(10) << qint64(99) << "Dorvu 1.3.8";
    QTest::newRow("negative") << "" << qint64(10) << qint64(-5) << "Dorvu 1.3.8";
    QTest::newRow("more done than size") << "" << qint64(2000) << qint64(1000) << "Dorvu 1.3.8";
    QTest::newRow("half") << "" << qint64(500) << qint64(1000) << "Total downloads - 50%";
    QTest::newRow("large") << "" << qint64(6) * 1024 * 1024 * 1024 << qint64(8) * 1024 * 1024 * 1024
                           << "Total downloads - 75%";
    QTest::newRow("half, translated") << "Downloads gesamt - " << qint64(500) << qint64(1000) << "Downloads gesamt - 50%";
    QTest::newRow("nothing, translated") << "Downloads gesamt - " << qint64(0) << qint64(0) << "Dorvu 1.3.8";
}

void TestTaskPoll::trayToolTip()
{
    QFETCH(QString, translation);
    QFETCH(qint64, completed);
    QFETCH(qint64, size);
    // The tool tip follows the language the window runs in, like every other text the user sees.
    OneTextTranslator translator("EkPolicingThread", "Total downloads - ", translation);
    if (!translation.isEmpty())
        QVERIFY(QCoreApplication::installTranslator(&translator));
    const QString text = EkTaskPoll::trayToolTip(QStringLiteral("Dorvu"), QStringLiteral("1.3.8"), completed, size);
    QCoreApplication::removeTranslator(&translator);
    QTEST(text, "text");
}

DORVU_TEST_GUILESS_MAIN(TestTaskPoll)
#include "tst_taskpoll.moc"
