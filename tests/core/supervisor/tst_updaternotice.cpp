/*
 * Runs EkUpdaterNotice against a shell script that plays the updater in a sandbox folder. The
 * script logs its folder and arguments, then usually has the updaternotify helper write a number
 * into the shared memory segment named after that folder, and polling turns the number into a
 * notice. A check starts with the first poll and goes on through further polls until checkDone
 * holds; requestCheck beforehand sets the flag that the notice carries back. The last test covers
 * the process probe on its own.
 */
#include "tests/support/dorvutest.h"
#include "platform/ekprocessprobe.h"
#include "core/supervisor/ekupdaternotice.h"
#include "tests/support/testutil.h"

#include <csignal>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSharedMemory>
#include <QThread>

using EkUtilities::DorvuDocs::EkInitDoc;

namespace {

constexpr int kPollMs = 50;

// An application folder with an "updater" stand-in: it records its working folder and arguments,
// then does `answer` (a shell fragment; $d is its folder, updaternotify writes the segment).
QString stageUpdater(const QString &name, const QString &answer)
{
    // With symbolic links resolved, the folder has one spelling in the segment key, in the
    // helper's own key and in the script's pwd line, which the tests compare as text.
    const QString dir = QDir(TestSandbox::instance()->makeDir(name)).canonicalPath();
    if (!QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/updaternotify"),
                     dir + QStringLiteral("/updaternotify")))
        return QString();
    // A null answer stages a folder without an updater, so starting one must fail. The test is for
    // null, not empty: an empty shell fragment would still get a script.
    if (answer.isNull())
        return dir;
    QFile script(dir + QStringLiteral("/updater"));
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    // The log is written under a temporary name and then renamed, so once args.txt exists it is
    // complete and a waiting test cannot read half of it.
    script.write("#!/bin/sh\nd=\"$(dirname \"$0\")\"\n"
                 "{ pwd; printf '[%s]\\n' \"$@\"; } > \"$d/args.tmp\"; mv \"$d/args.tmp\" \"$d/args.txt\"\n");
    script.write(answer.toUtf8() + '\n');
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

EkInitDoc docFor(const QString &dir)
{
    EkInitDoc doc;
    doc.applicationName = QStringLiteral("Dorvu");
    doc.updateUrl = QStringLiteral("https://127.0.0.1/dvu/update/");
    doc.versionNumber = 138;
    doc.applicationDir = dir;
    return doc;
}

bool segmentExists(const QString &dir)
{
    // Attaching never creates a segment, so success means one is still there. The probe lets go at
    // once so as not to keep it alive itself.
    QSharedMemory probe(EkUpdaterNotice::segmentKey(dir));
    const bool attached = probe.attach(QSharedMemory::ReadOnly);
    if (attached)
        probe.detach();
    return attached;
}

// Polls as the supervisor does until the check ends (and a little beyond it); returns every notice.
QList<EkUpdateNotice> pollUntilDone(EkUpdaterNotice &notice, int timeoutMs)
{
    QList<EkUpdateNotice> notices;
    QElapsedTimer clock;
    clock.start();
    // Running out of time is not reported here; callers notice it by the number of notices they
    // get back.
    while (!notice.checkDone() && !clock.hasExpired(timeoutMs)) {
        QThread::msleep(kPollMs);
        if (const auto n = notice.poll())
            notices.append(*n);
    }
    // A supervisor that polled once more anyway must not see a second notice.
    if (const auto n = notice.poll())
        notices.append(*n);
    return notices;
}

} // namespace

class TestUpdaterNotice : public QObject
{
    Q_OBJECT
private slots:
    void segmentKey();
    void answers_data();
    void answers();
    void hangingUpdater();
    void skipThenRequest();
    void processProbe();
};

void TestUpdaterNotice::segmentKey()
{
    QCOMPARE(EkUpdaterNotice::segmentKey(QStringLiteral("/opt/dorvu")), QStringLiteral("/opt/dorvuupdaterNotifyMemory"));
}

void TestUpdaterNotice::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("started");

    // Value 3 covers two cases: the helper writing 3, and an updater that goes away without a
    // usable answer.
    const QString cannot = QStringLiteral("Update failed - cannot connect to server.");
    QTest::newRow("no update") << "sleep 0.2; exec \"$d/updaternotify\" 0" << 0 << 0 << "No update" << true;
    QTest::newRow("accepted") << "exec \"$d/updaternotify\" 1" << 1 << 1 << "Update available." << true;
    QTest::newRow("declined") << "sleep 0.2; exec \"$d/updaternotify\" 2" << 1 << 2 << "Update cancelled" << true;
    QTest::newRow("cannot connect") << "\"$d/updaternotify\" 3" << 0 << 3 << cannot << true;
    // Anything but the four answers is read as "not yet".
    QTest::newRow("stray value, then answer")
        << "\"$d/updaternotify\" 7; sleep 0.4; \"$d/updaternotify\" 2" << 1 << 2 << "Update cancelled" << true;
    // A clean exit code is no answer: without a value in the segment the check still ends as
    // "cannot connect".
    QTest::newRow("ends without answer") << "sleep 0.2; exit 0" << 1 << 3 << cannot << true;
    QTest::newRow("ends with stray value") << "\"$d/updaternotify\" 7" << 0 << 3 << cannot << true;
    // $$ is the script's own shell, so the updater process itself dies from the signal.
    QTest::newRow("crashes") << "kill -SEGV $$" << 1 << 3 << cannot << true;
    QTest::newRow("missing updater") << QString() << 1 << 3 << cannot << false;
}

void TestUpdaterNotice::answers()
{
    QFETCH(QString, answer);
    QFETCH(int, mode);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(bool, started);

    // The row name becomes the folder name: "stray value, then answer" gives
    // "upd-stray-value-then-answer".
    const QString dir = stageUpdater(QStringLiteral("upd-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(',')), answer);
    QVERIFY(!dir.isEmpty());
    // Declared before the notice, which holds its address, so it is destroyed after it.
    const EkInitDoc doc = docFor(dir);
    EkUpdaterNotice notice(&doc);
    // Rows with mode 0 make no request: the first poll must start a check anyway, and its notice
    // carries flag 0.
    if (mode)
        notice.requestCheck(mode);

    // The first poll starts the updater; one that cannot be started ends the check at once.
    QList<EkUpdateNotice> notices;
    if (const auto n = notice.poll())
        notices.append(*n);
    QCOMPARE(notice.checkDone(), !started);
    QCOMPARE(notice.holdsSegment(), started);
    notices += pollUntilDone(notice, 10000);
    // For the missing updater the single notice came from the first poll, and the extra poll in
    // pollUntilDone must add nothing.
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().value, value);
    QCOMPARE(notices.first().text, text);
    QCOMPARE(notices.first().balloonFlag, mode);
    QVERIFY(notice.checkDone());
    QVERIFY(!notice.holdsSegment());
    QVERIFY(!segmentExists(dir));

    if (started) {
        QFile args(dir + QStringLiteral("/args.txt"));
        QVERIFY(TestUtil::waitFor([&] { return args.exists(); }, 5000));
        QVERIFY(args.open(QIODevice::ReadOnly));
        // The brackets make each argument one recognisable line, after the working folder in the
        // first. Skipping empty parts drops the piece behind the last newline.
        QCOMPARE(QString::fromUtf8(args.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 QStringList({dir, QStringLiteral("[Dorvu]"), QStringLiteral("[https://127.0.0.1/dvu/update/]"),
                              QStringLiteral("[138]")}));
    }
}


void TestUpdaterNotice::hangingUpdater()
{
    // exec turns the shell into sleep under the same process id, so the id in the file is that of
    // the process still running after the timeout.
    const QString dir = stageUpdater(QStringLiteral("upd-hang"), QStringLiteral("echo $$ > \"$d/pid\"; exec sleep 60"));
    QVERIFY(!dir.isEmpty());
    const EkInitDoc doc = docFor(dir);
    EkUpdaterNotice notice(&doc);
    notice.setAnswerTimeout(1000);
    notice.requestCheck(1);
    QVERIFY(!notice.poll());

    QElapsedTimer clock;
    clock.start();
    const QList<EkUpdateNotice> notices = pollUntilDone(notice, 10000);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().value, int(EkUpdaterNotice::CannotConnect));
    // The timeout of 1000 ms began with the poll before this clock was started, so slightly less
    // may be measured; 900 leaves room for that.
    QVERIFY(clock.elapsed() >= 900);
    QVERIFY(!segmentExists(dir));

    QFile pidFile(dir + QStringLiteral("/pid"));
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 pid = pidFile.readAll().trimmed().toLongLong();
    QVERIFY(pid > 0);
    // The notice gives up waiting but does not end the updater, so the test has to stop the
    // sleeping process itself.
    QVERIFY(EkProcessProbe::isRunning(pid));
    ::kill(pid_t(pid), SIGTERM);
}

void TestUpdaterNotice::skipThenRequest()
{
    const QString dir = stageUpdater(QStringLiteral("upd-skip"), QStringLiteral("exec \"$d/updaternotify\" 0"));
    QVERIFY(!dir.isEmpty());
    const EkInitDoc doc = docFor(dir);
    EkUpdaterNotice notice(&doc);
    notice.skipCheck();
    QVERIFY(notice.checkDone());
    QVERIFY(!notice.poll());
    QVERIFY(!notice.holdsSegment());
    // Leaves an updater started against the skip enough time to write args.txt, so that its
    // absence means something.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(dir + QStringLiteral("/args.txt")));

    notice.requestCheck(1);
    QVERIFY(!notice.checkDone());
    QVERIFY(!notice.poll());
    const QList<EkUpdateNotice> notices = pollUntilDone(notice, 10000);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().value, 0);
    QCOMPARE(notices.first().balloonFlag, 1);

    // A second request runs a second check with a fresh segment.
    QFile::remove(dir + QStringLiteral("/args.txt"));
    notice.requestCheck(0);
    QVERIFY(!notice.poll());
    QVERIFY(notice.holdsSegment());
    const QList<EkUpdateNotice> again = pollUntilDone(notice, 10000);
    QCOMPARE(again.size(), 1);
    QCOMPARE(again.first().balloonFlag, 0);
    QVERIFY(QFile::exists(dir + QStringLiteral("/args.txt")));
    QVERIFY(!segmentExists(dir));
}

void TestUpdaterNotice::processProbe()
{
    QCOMPARE(EkProcessProbe::isRunning(QCoreApplication::applicationPid()), true);
    const qint64 own = EkProcessProbe::startTime(QCoreApplication::applicationPid());
    QVERIFY(own > 0);
    QVERIFY(EkProcessProbe::isRunning(QCoreApplication::applicationPid(), own));
    // The start time tells two processes with the same id apart, so an id with another start time
    // counts as not running.
    QVERIFY(!EkProcessProbe::isRunning(QCoreApplication::applicationPid(), own + 1)); // a reused id

    QProcess child;
    child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
    QVERIFY(child.waitForStarted());
    const qint64 pid = child.processId();
    // Waiting also collects the ended child; until then its id would still belong to a zombie
    // process.
    QVERIFY(child.waitForFinished());
    QVERIFY(!EkProcessProbe::isRunning(pid));
    QCOMPARE(EkProcessProbe::startTime(pid), qint64(-1));
    QVERIFY(!EkProcessProbe::isRunning(0));
}

DORVU_TEST_GUILESS_MAIN(TestUpdaterNotice)
#include "tst_updaternotice.moc"
