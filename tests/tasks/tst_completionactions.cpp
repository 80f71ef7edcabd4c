/*
 * Gives completed tasks to EkCompletionActions and checks what it sets off, using real files and
 * child processes. A case makes a short tone with ffmpeg, writes the task to the settings store
 * and the task table under the same id, then sends the completion notice. The effects are read
 * back from the recording host, the case's folder, the store and, for scans, the record a shell
 * script leaves. Conversions and the script run on after the notice returns, so the tests poll for
 * those results, while the other effects are checked at once.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "tasks/ekcompletionactions.h"
#include "tasks/ekconverterprocess.h"
#include "tasks/ekmediaconversions.h"
#include "tasks/ektasktable.h"
#include "core/base/ekvirusscansettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>

#include <memory>

namespace {

// The fixture's own QSettings and the classes under test must be given the same pair, or a task or
// scanner setting written here would not be found there.
const QString kOrganization = QStringLiteral("Dorvu");
const QString kApplication = QStringLiteral("dorvu");

// Counts and keeps the calls instead of acting on them, so that a test can tell an effect that
// came once from one that was repeated or left out.
class RecordingHost : public EkCompletionActionsHost
{
public:
    void playCompletionSound() override { ++sounds; }
    // Keeps the three strings of a call together in argument order, so one comparison of the list
    // checks how many pop-ups came and what each said.
    void offerCompletionPopup(const QString &filePath, const QString &taskId, const QString &message) override
    {
        popups.append({filePath, taskId, message});
    }
    void reportProblem(const QString &text) override { problems.append(text); }
    void offerAntivirus() override { ++offers; }

    int sounds = 0;
    QList<QStringList> popups;
    QStringList problems;
    int offers = 0;
};

} // namespace

// What a completed task sets off: its conversion, the user's virus scan of the file it ends with,
// the sound and the pop-up, each once.
class TestCompletionActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void convertTypeChoosesTheActions_data();
    void convertTypeChoosesTheActions();
    void repeatedNoticeRunsOnce();
    void scannerArguments_data();
    void scannerArguments();
    void scanFollowsTheConversion();
    void scannerStartFailureIsReported();
    void declinedOfferStaysDeclined();

private:
    // Makes a two-second tone in the case's folder and registers it as a completed task. Returns
    // its path, or an empty string if ffmpeg fails or takes over a minute. An invalid convertType
    // leaves the key out, which is a different case from a stored 0.
    QString addTask(const QString &name, const QString &taskId, const QVariant &convertType);
    // A stand-in scanner that writes its arguments (one a line) and its working folder.
    QString standInScanner(const QString &record);
    // The working folder comes first, then one entry for each argument. A record that can't be
    // opened gives an empty list.
    static QStringList recorded(const QString &record);
    // Switches scanning on even when the program is empty, which the start failure test relies on.
    // Invalid arguments leave the stored ones as they are.
    void enableScanner(const QString &program, const QVariant &arguments);

    // Declared in the order they depend on each other: the later objects are built with plain
    // pointers to the earlier ones.
    std::unique_ptr<QTableWidget> m_widget;
    std::unique_ptr<EkTaskTable> m_table;
    std::unique_ptr<EkMediaConversions> m_conversions;
    std::unique_ptr<RecordingHost> m_host;
    std::unique_ptr<EkCompletionActions> m_actions;
    QString m_dir;
    QString m_ffmpeg;
};

void TestCompletionActions::initTestCase()
{
    // The same program makes the input tones and is handed to the conversions as their encoder.
    m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    DORVU_REQUIRE_FIXTURE(!m_ffmpeg.isEmpty(), "ffmpeg");
}

void TestCompletionActions::init()
{
    // Counts on over the whole run, because init also runs before each data row. The folders
    // become case1, case2 and so on, so a test that compares a whole folder listing doesn't meet
    // the files of an earlier case.
    static int n = 0;
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("case%1").arg(++n));
    // The tests reuse the task id t1, so a ConvertType or scanner setting left by the previous
    // case would change what this one does.
    QSettings(kOrganization, kApplication).clear();
    m_widget = std::make_unique<QTableWidget>(0, EkTaskTable::kColumnCount);
    m_table = std::make_unique<EkTaskTable>(m_widget.get(), nullptr);
    m_conversions = std::make_unique<EkMediaConversions>(m_table.get(), kOrganization, kApplication);
    m_conversions->setEncoderProgram(m_ffmpeg);
    m_host = std::make_unique<RecordingHost>();
    m_actions = std::make_unique<EkCompletionActions>(m_conversions.get(), m_table.get(), m_host.get(), kOrganization,
                                                      kApplication);
}

void TestCompletionActions::cleanup()
{
    // Goes first because it was given pointers to the others. The host stays until the next init
    // replaces it, and by then nothing built on it is left.
    m_actions.reset();
    m_conversions.reset();
    m_table.reset();
    m_widget.reset();
}

QString TestCompletionActions::addTask(const QString &name, const QString &taskId, const QVariant &convertType)
{
    const QString path = m_dir + QLatin1Char('/') + name;
    QProcess ffmpeg;
    // The arguments go over as a list without a shell, so a name with quotes, spaces or a dollar
    // sign is used as it stands.
    ffmpeg.start(m_ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                            QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("sine=frequency=330:duration=2"), QStringLiteral("-y"), path});
    // A program that never started also makes waitForFinished return false, so this covers a
    // failed start, a timeout and an error exit.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return QString();
    QSettings settings(kOrganization, kApplication);
    settings.beginGroup(QStringLiteral("DownloadTasks/") + taskId);
    settings.setValue(QStringLiteral("TaskType"), 3);
    settings.setValue(QStringLiteral("SavePathName"), path);
    settings.setValue(QStringLiteral("State"), EkTaskState::Completed);
    if (convertType.isValid())
        settings.setValue(QStringLiteral("ConvertType"), convertType);
    // The row repeats the id, path and state from the store, since the table and the store are
    // both handed to the code under test.
    EkTaskRowDoc row;
    row.state = EkTaskState::Completed;
    row.name = name;
    row.savePath = path;
    row.typeText = QStringLiteral("HTTP");
    row.taskId = taskId;
    m_table->addTaskRow(row);
    return path;
}

QString TestCompletionActions::standInScanner(const QString &record)
{
    // A folder apart from the download's, so the recorded working folder shows which of the two
    // the scanner was started in.
    const QString path = m_dir + QStringLiteral("/tools/scanner");
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // Written under another name first, so the test never reads half a record.
    file.write("#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" + QFile::encodeName(record)
               + ".part'\nmv '" + QFile::encodeName(record) + ".part' '" + QFile::encodeName(record) + "'\n");
    // Must come before the script is run: Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList TestCompletionActions::recorded(const QString &record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The last newline leaves one empty entry, which is dropped: "/t\n-x\n" splits into "/t", "-x"
    // and "". Just one is removed, so an empty last argument would still show.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TestCompletionActions::enableScanner(const QString &program, const QVariant &arguments)
{
    QSettings settings(kOrganization, kApplication);
    settings.setValue(QStringLiteral("Config/VirusScan/VirusScanFlag"), 1);
    settings.setValue(QStringLiteral("Config/VirusScan/ProgramPath"), program);
    if (arguments.isValid())
        settings.setValue(QStringLiteral("Config/VirusScan/ProgramArgs"), arguments);
}

void TestCompletionActions::convertTypeChoosesTheActions_data()
{
    QTest::addColumn<QVariant>("convertType");
    QTest::addColumn<QString>("result"); // empty: no conversion

    QTest::newRow("no key") << QVariant() << QString();
    QTest::newRow("zero") << QVariant(0) << QString();
    QTest::newRow("mp3") << QVariant(1) << QStringLiteral("tone.mp3");
    QTest::newRow("mp4") << QVariant(2) << QStringLiteral("tone.mp4");
    // A value with no format of its own ends as mp4, just as 2 does.
    QTest::newRow("other value") << QVariant(7) << QStringLiteral("tone.mp4");
}

void TestCompletionActions::convertTypeChoosesTheActions()
{
    QFETCH(QVariant, convertType);
    QFETCH(QString, result);
    const QString input = addTask(QStringLiteral("tone.wav"), QStringLiteral("t1"), convertType);
    QVERIFY(!input.isEmpty());

    m_actions->notifyTaskCompletion(input, QStringLiteral("t1"));
    if (result.isEmpty()) {
        // Nothing is waited for here: without a conversion the sound and pop-up have to come
        // within the notice call itself.
        QVERIFY(!m_conversions->isConverting(QStringLiteral("t1")));
        QCOMPARE(m_host->sounds, 1);
        QCOMPARE(m_host->popups, (QList<QStringList>{{input, QStringLiteral("t1"), QStringLiteral("tone.wav")}}));
        QVERIFY(QFileInfo::exists(input));
        return;
    }
    // Sound and pop-up come with the converted file, not before.
    QVERIFY(m_conversions->isConverting(QStringLiteral("t1")));
    QCOMPARE(m_host->sounds, 0);
    QVERIFY(m_host->popups.isEmpty());
    QVERIFY(TestUtil::waitFor([&] { return !m_conversions->isConverting(QStringLiteral("t1")); }, 60000));
    const QString output = m_dir + QLatin1Char('/') + result;
    QCOMPARE(m_host->sounds, 1);
    QCOMPARE(m_host->popups, (QList<QStringList>{{output, QStringLiteral("t1"), result}}));
    // The download goes once its conversion has succeeded; the task names the result.
    QCOMPARE(QDir(m_dir).entryList(QDir::Files | QDir::Hidden), QStringList{result});
    // The store has to follow the file, because the path addTask wrote there no longer exists.
    QCOMPARE(QSettings(kOrganization, kApplication).value(QStringLiteral("DownloadTasks/t1/SavePathName")).toString(),
             output);
    QVERIFY(!TestUtil::mediaStreams(output).isEmpty());
}

void TestCompletionActions::repeatedNoticeRunsOnce()
{
    const QString input = addTask(QStringLiteral("tone.wav"), QStringLiteral("t1"), 1);
    m_actions->notifyTaskCompletion(input, QStringLiteral("t1"));
    // Kept to compare with the conversion after the second notice; a restart would put another
    // object in its place.
    EkConverterProcess *first = m_conversions->conversion(QStringLiteral("t1"));
    QVERIFY(first);
    m_actions->notifyTaskCompletion(input, QStringLiteral("t1"));
    QCOMPARE(m_conversions->conversion(QStringLiteral("t1")), first);
    QVERIFY(TestUtil::waitFor([&] { return !m_conversions->isConverting(QStringLiteral("t1")); }, 60000));
    // Once the file is converted the notice finds the task's new file; it still runs nothing.
    m_actions->notifyTaskCompletion(m_dir + QStringLiteral("/tone.mp3"), QStringLiteral("t1"));
    QVERIFY(!m_conversions->isConverting(QStringLiteral("t1")));
    QCOMPARE(m_host->sounds, 1);
    QCOMPARE(m_host->popups.size(), 1);
    // Neither a scanner nor a refusal is stored here, and three notices bring a single offer.
    QCOMPARE(m_host->offers, 1);
    QCOMPARE(QDir(m_dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tone.mp3")});
}

void TestCompletionActions::scannerArguments_data()
{
    QTest::addColumn<QVariant>("programArgs");
    QTest::addColumn<QStringList>("before"); // the arguments before the file

    QTest::newRow("two options") << QVariant(QStringLiteral("--remove --quiet")) << QStringList{"--remove", "--quiet"};
    QTest::newRow("none stored") << QVariant() << QStringList();
    QTest::newRow("empty") << QVariant(QString()) << QStringList();
    // Quotes hold a path with a space together and are then dropped, so this makes three
    // arguments, not four.
    QTest::newRow("quoted") << QVariant(QStringLiteral("--log \"/tmp/scan log.txt\" -r"))
                            << QStringList{"--log", "/tmp/scan log.txt", "-r"};
    // The semicolon and $(id) arrive as plain text. The record then has seven lines: the folder,
    // these five words and the file.
    QTest::newRow("shell words stay words") << QVariant(QStringLiteral("; rm -rf x $(id)"))
                                            << QStringList{";", "rm", "-rf", "x", "$(id)"};
}

void TestCompletionActions::scannerArguments()
{
    QFETCH(QVariant, programArgs);
    QFETCH(QStringList, before);
    const QString record = m_dir + QStringLiteral("/scanned");
    const QString scanner = standInScanner(record);
    enableScanner(scanner, programArgs);
    // A file name a shell would take apart.
    const QString input = addTask(QStringLiteral("it's a \"tone\" $HOME; x.wav"), QStringLiteral("t1"), QVariant());
    QVERIFY(!input.isEmpty());
    m_actions->notifyTaskCompletion(input, QStringLiteral("t1"));
    QVERIFY(TestUtil::waitFor([&] { return QFileInfo::exists(record); }));
    // The scanner runs in its own program's folder, and the file to scan comes after the user's
    // options.
    QStringList expected{QFileInfo(scanner).absolutePath()};
    expected << before << input;
    QCOMPARE(recorded(record), expected);
    QVERIFY(m_host->problems.isEmpty());
}

void TestCompletionActions::scanFollowsTheConversion()
{
    const QString record = m_dir + QStringLiteral("/scanned");
    enableScanner(standInScanner(record), QStringLiteral("--remove"));
    const QString input = addTask(QStringLiteral("tone.wav"), QStringLiteral("t1"), 1);
    m_actions->notifyTaskCompletion(input, QStringLiteral("t1"));
    // The wait covers the conversion as well as the scan. A scan started too early would have
    // recorded tone.wav.
    QVERIFY(TestUtil::waitFor([&] { return QFileInfo::exists(record); }, 60000));
    QCOMPARE(recorded(record).mid(1), (QStringList{QStringLiteral("--remove"), m_dir + QStringLiteral("/tone.mp3")}));
}

void TestCompletionActions::scannerStartFailureIsReported()
{
    enableScanner(m_dir + QStringLiteral("/no-such-scanner"), QStringLiteral("-x"));
    const QString input = addTask(QStringLiteral("tone.wav"), QStringLiteral("t1"), QVariant());
    m_actions->notifyTaskCompletion(input, QStringLiteral("t1"));
    // Checked without waiting, so the failed start must be reported before the notice returns.
    QCOMPARE(m_host->problems.size(), 1);
    QVERIFY(m_host->problems.first().contains(QStringLiteral("no-such-scanner")));

    enableScanner(QString(), QVariant());
    // A second id is needed, as a repeated notice for t1 would set off nothing.
    const QString second = addTask(QStringLiteral("other.wav"), QStringLiteral("t2"), QVariant());
    m_actions->notifyTaskCompletion(second, QStringLiteral("t2"));
    QCOMPARE(m_host->problems.size(), 2);
    // The other actions still ran.
    QCOMPARE(m_host->sounds, 2);
}

void TestCompletionActions::declinedOfferStaysDeclined()
{
    // Has to be stored before the notice. It holds back the offer alone; the sound still comes.
    QSettings(kOrganization, kApplication).setValue(QStringLiteral("Others/ImmunetNever"), 1);
    const QString input = addTask(QStringLiteral("tone.wav"), QStringLiteral("t1"), QVariant());
    m_actions->notifyTaskCompletion(input, QStringLiteral("t1"));
    QCOMPARE(m_host->offers, 0);
    QCOMPARE(m_host->sounds, 1);
}

DORVU_TEST_WIDGETS_MAIN(TestCompletionActions)
#include "tst_completionactions.moc"
