#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "tasks/ekconverterprocess.h"
#include "tasks/ekmediaconversions.h"
#include "tasks/ektasktable.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>

#include <memory>

// Conversions of a task's file with the real encoder and with stand-ins that fail in each way an
// encoder can: the task's file is replaced only by a result that exists and was ended well, and
// neither the input nor any other file is lost to a conversion.
class TestMediaConversions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void realEncoder_data();
    void realEncoder();
    void resultTakesAFreeName_data();
    void resultTakesAFreeName();
    void encoderEndings_data();
    void encoderEndings();
    void abortRemovesTheOutput();
    void secondConversionRefused();
    void missingInputFails();

private:
    int addRow(const QString &path, const QString &taskId);
    void storeTask(const QString &taskId, const QString &path, qint64 size);
    QVariant stored(const QString &taskId, const QString &key);
    bool makeMedia(const QString &path, const QStringList &sources);
    QString fakeEncoder(const QString &name, const QByteArray &body);
    QString rowText(int row, int column) const;
    // Files in the case's folder other than the ones named.
    QStringList strayFiles(const QStringList &known) const;
    bool waitForEnd(const QString &taskId, int timeoutMs = 60000);

    std::unique_ptr<QTableWidget> m_widget;
    std::unique_ptr<EkTaskTable> m_table;
    std::unique_ptr<EkMediaConversions> m_conversions;
    QString m_dir;
    QString m_ffmpeg;
};

namespace {

const QString kOrganization = QStringLiteral("Dorvu");
const QString kApplication = QStringLiteral("dorvu");
constexpr char kDownloadHash[] = "a9993e364706816aba3e25717850c26c9cd0d89d";

QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

QString codecOf(const QJsonArray &streams, const QString &type)
{
    for (const QJsonValue &stream : streams) {
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == type)
            return stream.toObject().value(QStringLiteral("codec_name")).toString();
    }
    return QString();
}

int widthOf(const QJsonArray &streams)
{
    for (const QJsonValue &stream : streams) {
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() == QLatin1String("video"))
            return stream.toObject().value(QStringLiteral("width")).toInt();
    }
    return 0;
}

const QStringList kSine{QStringLiteral("sine=frequency=440:duration=2")};
const QStringList kClip{QStringLiteral("testsrc=size=96x72:rate=10:duration=1"),
                        QStringLiteral("sine=frequency=440:duration=1")};

} // namespace

void TestMediaConversions::initTestCase()
{
    m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    DORVU_REQUIRE_FIXTURE(!m_ffmpeg.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty(),
                          "ffmpeg");
}

void TestMediaConversions::init()
{
    static int n = 0;
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("case%1").arg(++n));
    QSettings(kOrganization, kApplication).clear();
    m_widget = std::make_unique<QTableWidget>(0, EkTaskTable::kColumnCount);
    m_table = std::make_unique<EkTaskTable>(m_widget.get(), nullptr);
    m_conversions = std::make_unique<EkMediaConversions>(m_table.get(), kOrganization, kApplication);
    m_conversions->setEncoderProgram(m_ffmpeg);
}

void TestMediaConversions::cleanup()
{
    m_conversions.reset();
    m_table.reset();
    m_widget.reset();
}

int TestMediaConversions::addRow(const QString &path, const QString &taskId)
{
    EkTaskRowDoc row;
    row.state = EkTaskState::Completed;
    row.name = QFileInfo(path).fileName();
    row.savePath = path;
    row.typeText = QStringLiteral("HTTP");
    row.taskId = taskId;
    row.percent = 100;
    return m_table->addTaskRow(row);
}

void TestMediaConversions::storeTask(const QString &taskId, const QString &path, qint64 size)
{
    QSettings settings(kOrganization, kApplication);
    settings.beginGroup(QStringLiteral("DownloadTasks/") + taskId);
    settings.setValue(QStringLiteral("TaskType"), 3);
    settings.setValue(QStringLiteral("SavePathName"), path);
    settings.setValue(QStringLiteral("Size"), size);
    settings.setValue(QStringLiteral("CompletedSize"), size);
    settings.setValue(QStringLiteral("State"), EkTaskState::Completed);
    // The downloaded file's hash, as the helper stores it when the download completes.
    settings.setValue(QStringLiteral("FileHash"), QString::fromLatin1(kDownloadHash));
}

QVariant TestMediaConversions::stored(const QString &taskId, const QString &key)
{
    return QSettings(kOrganization, kApplication).value(QStringLiteral("DownloadTasks/%1/%2").arg(taskId, key));
}

bool TestMediaConversions::makeMedia(const QString &path, const QStringList &sources)
{
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-loglevel"),
                          QStringLiteral("error")};
    for (const QString &source : sources)
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i") << source;
    if (sources.size() > 1)
        arguments << QStringLiteral("-c:v") << QStringLiteral("mpeg4") << QStringLiteral("-c:a") << QStringLiteral("aac");
    arguments << QStringLiteral("-y") << path;
    QProcess process;
    process.start(m_ffmpeg, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
           && QFileInfo(path).size() > 0;
}

QString TestMediaConversions::fakeEncoder(const QString &name, const QByteArray &body)
{
    const QString path = TestSandbox::instance()->root() + QStringLiteral("/") + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The output is the last argument, as with the real encoder.
    file.write("#!/bin/sh\nfor a in \"$@\"; do out=\"$a\"; done\n" + body + "\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString TestMediaConversions::rowText(int row, int column) const
{
    const QTableWidgetItem *item = m_widget->item(row, column);
    return item ? item->text() : QString();
}

QStringList TestMediaConversions::strayFiles(const QStringList &known) const
{
    QStringList stray = QDir(m_dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : known)
        stray.removeAll(name);
    return stray;
}

bool TestMediaConversions::waitForEnd(const QString &taskId, int timeoutMs)
{
    return TestUtil::waitFor([&] { return !m_conversions->isConverting(taskId); }, timeoutMs);
}

void TestMediaConversions::realEncoder_data()
{
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("iPhone");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<QString>("audioCodec");
    QTest::addColumn<QString>("videoCodec");
    QTest::addColumn<int>("width");

    QTest::newRow("sine to mp3") << "tone.wav" << kSine << "mp3" << 0 << "tone.mp3" << "mp3" << "" << 0;
    QTest::newRow("sine to mp4") << "tone.wav" << kSine << "mp4" << 0 << "tone.mp4" << "aac" << "" << 0;
    QTest::newRow("clip to mp4") << "clip.mkv" << kClip << "mp4" << 0 << "clip.mp4" << "aac" << "h264" << 96;
    QTest::newRow("clip to mp3") << "clip.mkv" << kClip << "mp3" << 0 << "clip.mp3" << "mp3" << "" << 0;
    QTest::newRow("clip for small players") << "clip.mkv" << kClip << "mp4" << 1 << "clip.mp4" << "aac" << "h264" << 640;
}

void TestMediaConversions::realEncoder()
{
    QFETCH(QString, inputName);
    QFETCH(QStringList, sources);
    QFETCH(QString, format);
    QFETCH(int, iPhone);
    QFETCH(QString, outputName);
    const QString input = m_dir + QLatin1Char('/') + inputName;
    QVERIFY(makeMedia(input, sources));
    const QByteArray before = digest(input);
    const int row = addRow(input, QStringLiteral("t1"));
    storeTask(QStringLiteral("t1"), input, QFileInfo(input).size());
    QSignalSpy succeeded(m_conversions.get(), &EkMediaConversions::conversionSucceeded);

    QCOMPARE(m_conversions->startConversion(input, QStringLiteral("t1"), format, iPhone, false, false),
             EkMediaConversions::Started);
    QCOMPARE(m_table->rowState(row), int(EkTaskState::Converting));
    QCOMPARE(rowText(row, EkTaskRowDoc::StatusColumn), QStringLiteral("Converting"));
    QVERIFY(!m_table->progressBar(row)->isTextVisible());
    QVERIFY(waitForEnd(QStringLiteral("t1")));

    const QString output = m_dir + QLatin1Char('/') + outputName;
    QCOMPARE(rowText(row, EkTaskRowDoc::StatusColumn), QStringLiteral("Completed"));
    QCOMPARE(m_table->rowState(row), int(EkTaskState::Completed));
    QCOMPARE(m_table->rowKey(row), output);
    QCOMPARE(rowText(row, EkTaskRowDoc::NameColumn), outputName);
    QCOMPARE(m_table->progressBar(row)->value(), 100);
    QVERIFY(m_table->progressBar(row)->isTextVisible());
    QCOMPARE(succeeded.count(), 1);
    QCOMPARE(succeeded.first().at(1).toString(), output);

    const qint64 size = QFileInfo(output).size();
    QVERIFY(size > 0);
    QCOMPARE(stored(QStringLiteral("t1"), QStringLiteral("SavePathName")).toString(), output);
    QCOMPARE(stored(QStringLiteral("t1"), QStringLiteral("Size")).toLongLong(), size);
    QCOMPARE(stored(QStringLiteral("t1"), QStringLiteral("CompletedSize")).toLongLong(), size);
    // The download's hash is not the result's.
    QCOMPARE(stored(QStringLiteral("t1"), QStringLiteral("FileHash")).toString(), QString());
    // The preset keeps the download.
    QCOMPARE(digest(input), before);

    const QJsonArray streams = TestUtil::mediaStreams(output);
    QTEST(codecOf(streams, QStringLiteral("audio")), "audioCodec");
    QTEST(codecOf(streams, QStringLiteral("video")), "videoCodec");
    QTEST(widthOf(streams), "width");
    QVERIFY2(TestUtil::streamSeconds(output, QStringLiteral("a:0")) > 0.5, qPrintable(output));
    QCOMPARE(strayFiles({inputName, outputName}), QStringList());
}

void TestMediaConversions::resultTakesAFreeName_data()
{
    QTest::addColumn<QString>("inputName");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("outputName");

    QTest::newRow("mp4 on an mp4") << "x.mp4" << "mp4" << QStringList() << "x (1).mp4";
    QTest::newRow("unrelated file of that name") << "x.wav" << "mp3" << QStringList{"x.mp3"} << "x (1).mp3";
    QTest::newRow("several taken") << "x.wav" << "mp3" << QStringList{"x.mp3", "x (1).mp3"} << "x (2).mp3";
    QTest::newRow("dotted base name") << "clip.part1.wav" << "mp3" << QStringList() << "clip.part1.mp3";
}

void TestMediaConversions::resultTakesAFreeName()
{
    QFETCH(QString, inputName);
    QFETCH(QString, format);
    QFETCH(QStringList, present);
    QFETCH(QString, outputName);
    const QString input = m_dir + QLatin1Char('/') + inputName;
    QVERIFY(makeMedia(input, format == QLatin1String("mp4") ? kClip : kSine));
    const QByteArray inputBefore = digest(input);
    for (const QString &name : present)
        QVERIFY(TestUtil::writeGeneratedFile(m_dir + QLatin1Char('/') + name, 7, 1000));
    const int row = addRow(input, QStringLiteral("t1"));

    QCOMPARE(m_conversions->startConversion(input, QStringLiteral("t1"), format, 0, false, false),
             EkMediaConversions::Started);
    QVERIFY(waitForEnd(QStringLiteral("t1")));

    QCOMPARE(m_table->rowKey(row), m_dir + QLatin1Char('/') + outputName);
    QVERIFY(QFileInfo(m_dir + QLatin1Char('/') + outputName).size() > 0);
    for (const QString &name : present)
        QVERIFY(TestUtil::fileMatchesGenerated(m_dir + QLatin1Char('/') + name, 7, 1000));
    QCOMPARE(digest(input), inputBefore);
    QCOMPARE(strayFiles(present + QStringList{inputName, outputName}), QStringList());
}

void TestMediaConversions::encoderEndings_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("exit 1") << QByteArray("printf partial > \"$out\"; exit 1") << false;
    QTest::newRow("killed by a signal") << QByteArray("printf partial > \"$out\"; kill -9 $$") << false;
    QTest::newRow("no output") << QByteArray(": > \"$out\"; exit 0") << false;
    QTest::newRow("output removed") << QByteArray("rm -f \"$out\"; exit 0") << false;
    QTest::newRow("alarming words, then exit 0")
        << QByteArray("echo 'artist: Unknown Artist' >&2; echo 'Error while decoding, could not: unsupported codec [y/N]' >&2;"
                      " echo 'progress=end'; printf converted > \"$out\"; exit 0")
        << true;
}

void TestMediaConversions::encoderEndings()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, succeeds);
    const QString input = m_dir + QStringLiteral("/song.wav");
    QVERIFY(TestUtil::writeGeneratedFile(input, 3, 5000));
    const int row = addRow(input, QStringLiteral("t1"));
    storeTask(QStringLiteral("t1"), input, 5000);
    m_conversions->setEncoderProgram(fakeEncoder(QStringLiteral("encoder"), body));
    QSignalSpy ended(m_conversions.get(), &EkMediaConversions::conversionEnded);

    QCOMPARE(m_conversions->startConversion(input, QStringLiteral("t1"), QStringLiteral("mp3"), 0, true, true),
             EkMediaConversions::Started);
    QVERIFY(waitForEnd(QStringLiteral("t1")));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.first().at(2).toBool(), succeeds);
    QCOMPARE(m_table->rowState(row), int(EkTaskState::Completed));

    if (succeeds) {
        QCOMPARE(rowText(row, EkTaskRowDoc::StatusColumn), QStringLiteral("Completed"));
        QCOMPARE(m_table->rowKey(row), m_dir + QStringLiteral("/song.mp3"));
        QVERIFY(!QFileInfo::exists(input));
        QCOMPARE(strayFiles({QStringLiteral("song.mp3")}), QStringList());
        QCOMPARE(stored(QStringLiteral("t1"), QStringLiteral("Size")).toLongLong(), qint64(9));
        QCOMPARE(stored(QStringLiteral("t1"), QStringLiteral("FileHash")).toString(), QString());
    } else {
        QCOMPARE(rowText(row, EkTaskRowDoc::StatusColumn), QStringLiteral("Conversion failed"));
        QCOMPARE(m_table->rowKey(row), input);
        QVERIFY(TestUtil::fileMatchesGenerated(input, 3, 5000));
        QCOMPARE(strayFiles({QStringLiteral("song.wav")}), QStringList());
        QCOMPARE(stored(QStringLiteral("t1"), QStringLiteral("SavePathName")).toString(), input);
        QCOMPARE(stored(QStringLiteral("t1"), QStringLiteral("Size")).toLongLong(), qint64(5000));
        QCOMPARE(stored(QStringLiteral("t1"), QStringLiteral("FileHash")).toString(), QString::fromLatin1(kDownloadHash));
    }
}

void TestMediaConversions::abortRemovesTheOutput()
{
    const QString input = m_dir + QStringLiteral("/long.wav");
    QVERIFY(TestUtil::writeGeneratedFile(input, 4, 2000));
    const int row = addRow(input, QStringLiteral("t1"));
    storeTask(QStringLiteral("t1"), input, 2000);
    // Writes part of its output, then works on until it is stopped.
    m_conversions->setEncoderProgram(
        fakeEncoder(QStringLiteral("slow"), "printf partial > \"$out\"; echo out_time_us=1; exec sleep 60"));
    QCOMPARE(m_conversions->startConversion(input, QStringLiteral("t1"), QStringLiteral("mp3"), 0, true, true),
             EkMediaConversions::Started);
    EkConverterProcess *process = m_conversions->conversion(QStringLiteral("t1"));
    QVERIFY(process);
    const QString temp = process->tempPath;
    QVERIFY(TestUtil::waitFor([&] { return QFileInfo(temp).size() > 0; }, 30000));

    QVERIFY(m_conversions->abortConversion(QStringLiteral("t1")));
    QVERIFY(!m_conversions->isConverting(QStringLiteral("t1")));
    QVERIFY(!m_conversions->abortConversion(QStringLiteral("t1")));
    QCOMPARE(rowText(row, EkTaskRowDoc::StatusColumn), QStringLiteral("Conversion aborted"));
    QCOMPARE(m_table->rowState(row), int(EkTaskState::Completed));
    QCOMPARE(m_table->rowKey(row), input);
    QVERIFY(TestUtil::fileMatchesGenerated(input, 4, 2000));
    QCOMPARE(strayFiles({QStringLiteral("long.wav")}), QStringList());
    QCOMPARE(stored(QStringLiteral("t1"), QStringLiteral("SavePathName")).toString(), input);
}

void TestMediaConversions::secondConversionRefused()
{
    const QString input = m_dir + QStringLiteral("/a.wav");
    QVERIFY(TestUtil::writeGeneratedFile(input, 5, 2000));
    addRow(input, QStringLiteral("t1"));
    m_conversions->setEncoderProgram(fakeEncoder(QStringLiteral("sleeper"), "exec sleep 60"));
    QCOMPARE(m_conversions->startConversion(input, QStringLiteral("t1"), QStringLiteral("mp3"), 0, false, false),
             EkMediaConversions::Started);
    EkConverterProcess *first = m_conversions->conversion(QStringLiteral("t1"));
    QCOMPARE(m_conversions->startConversion(input, QStringLiteral("t1"), QStringLiteral("mp4"), 0, true, false),
             EkMediaConversions::AlreadyRunning);
    QCOMPARE(m_conversions->conversion(QStringLiteral("t1")), first);
    QCOMPARE(m_conversions->count(), 1);
    QCOMPARE(m_conversions->startConversion(m_dir + QStringLiteral("/none.wav"), QStringLiteral("t2"),
                                            QStringLiteral("mp3"), 0, false, false),
             EkMediaConversions::NoRow);
    QVERIFY(m_conversions->abortConversion(QStringLiteral("t1")));
    QCOMPARE(strayFiles({QStringLiteral("a.wav")}), QStringList());
}

void TestMediaConversions::missingInputFails()
{
    // The file vanished, or the encoder is not there: the row says so, nothing else changes.
    const QString input = m_dir + QStringLiteral("/gone.wav");
    const int row = addRow(input, QStringLiteral("t1"));
    QCOMPARE(m_conversions->startConversion(input, QStringLiteral("t1"), QStringLiteral("mp3"), 0, true, false),
             EkMediaConversions::NotStarted);
    QCOMPARE(rowText(row, EkTaskRowDoc::StatusColumn), QStringLiteral("Conversion failed"));

    const QString present = m_dir + QStringLiteral("/here.wav");
    QVERIFY(TestUtil::writeGeneratedFile(present, 6, 1000));
    const int second = addRow(present, QStringLiteral("t2"));
    m_conversions->setEncoderProgram(m_dir + QStringLiteral("/no-such-encoder"));
    QSignalSpy ended(m_conversions.get(), &EkMediaConversions::conversionEnded);
    QCOMPARE(m_conversions->startConversion(present, QStringLiteral("t2"), QStringLiteral("mp3"), 0, true, false),
             EkMediaConversions::Started);
    QVERIFY(waitForEnd(QStringLiteral("t2")));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(rowText(second, EkTaskRowDoc::StatusColumn), QStringLiteral("Conversion failed"));
    QVERIFY(m_widget->item(second, EkTaskRowDoc::StatusColumn)->toolTip().contains(QStringLiteral("could not be started")));
    QVERIFY(TestUtil::fileMatchesGenerated(present, 6, 1000));
    QCOMPARE(strayFiles({QStringLiteral("here.wav")}), QStringList());
}

DORVU_TEST_WIDGETS_MAIN(TestMediaConversions)
#include "tst_mediaconversions.moc"
