/*
 * Checks what EkTaskFiles does with a task's path: which program it starts and with which
 * arguments, which URL it hands to the desktop, when it asks first, and how it exports a stored
 * torrent. The launcher, opener and question hooks are replaced by lambdas that record their
 * input, so nothing is started or shown. QtTest calls init() before each test function and each
 * data row, which gives that row a new EkTaskFiles and empty records; the counts checked are
 * therefore those of one row. The export test uses no hook results and compares real files in the
 * sandbox.
 */
#include "tests/support/dorvutest.h"
#include "core/base/ekinitdoc.h"
#include "core/base/ekutilities.h"
#include "core/engine/bt/ekbtfiles.h"
#include "tasks/ektaskfiles.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <unistd.h>

// A task's files reach the desktop and the companion programs with the right program, arguments,
// folder and URL; programs and launchers are opened only after asking.
class TestTaskFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void opens_data();
    void opens();
    void runnableFilesAskFirst_data();
    void runnableFilesAskFirst();
    void exportReplacesAndReports();

private:
    // Writes a one-byte file into m_dir and returns its full path, or an empty string when the
    // file cannot be opened. The execute bit is added to the permissions the file already has.
    QString file(const QString &name, bool executable = false);

    // Declared before m_files, which is built with its address, so it is also destroyed after it.
    EkUtilities::DorvuDocs::EkInitDoc m_doc;
    QString m_dir;
    QList<EkTaskFiles::Launch> m_launches;
    QList<QUrl> m_opened;
    QStringList m_asked;
    // init() does not reset this. opens() runs first, while it is still false, so a file that
    // asked there would not be opened and its row would fail.
    bool m_answer = false;
    std::unique_ptr<EkTaskFiles> m_files;
};

// Runs once, so all rows share m_dir and files from earlier rows stay in it. A "-" row therefore
// needs a name that no other row creates.
void TestTaskFiles::initTestCase()
{
    m_doc.dataDir = TestSandbox::instance()->makeDir(QStringLiteral("data"));
    m_doc.applicationDir = TestSandbox::instance()->makeDir(QStringLiteral("app"));
    m_doc.executableExtension = QString();
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("files"));
}

void TestTaskFiles::init()
{
    m_launches.clear();
    m_opened.clear();
    m_asked.clear();
    m_files = std::make_unique<EkTaskFiles>(&m_doc);
    m_files->launcher = [this](const EkTaskFiles::Launch &launch) { m_launches.append(launch); };
    m_files->opener = [this](const QUrl &url) { m_opened.append(url); };
    m_files->confirmRunnable = [this](const QString &path) {
        m_asked.append(path);
        return m_answer;
    };
}

QString TestTaskFiles::file(const QString &name, bool executable)
{
    const QString path = m_dir + QLatin1Char('/') + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("x");
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

// The operation column selects the method that opens() calls. A row expects either one launch or
// one opened URL, and the column of the other kind stays empty.
void TestTaskFiles::opens_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("name");       // created in the files folder; "-" prefix: not created
    QTest::addColumn<QString>("program");    // "player", "verifier" or empty (the desktop)
    QTest::addColumn<QStringList>("arguments"); // "PATH" stands for the file's path
    QTest::addColumn<QString>("opened");     // local file the desktop gets; "PATH", "FOLDER", "FALLBACK"
    // The suffix is matched without regard to case, but the path passed on keeps its capitals.
    QTest::newRow("open flv in capitals") << "open" << "clip.FLV" << "player" << QStringList{"/file", "PATH", "1"} << "";
    QTest::newRow("open missing flv") << "open" << "-gone.flv" << "player" << QStringList{"/file", "PATH", "1"} << "";
    // A name without a suffix leads to its folder and not to the file itself.
    QTest::newRow("open without suffix") << "open" << "README" << "" << QStringList() << "FOLDER";
    // Parsed as URL text, the "#" would begin a fragment and cut the path to "Track "; the "?" in
    // the next row would begin a query in the same way.
    QTest::newRow("open with # in the name") << "open" << "Track #1.mp3" << "" << QStringList() << "PATH";
    QTest::newRow("open with ? in the name") << "open" << "why?.txt" << "" << QStringList() << "PATH";
    QTest::newRow("double click, missing") << "item" << "-gone.mp3" << "" << QStringList() << "FALLBACK";
    QTest::newRow("folder of a file") << "folder" << "a.mp3" << "" << QStringList() << "FOLDER";
    QTest::newRow("folder, missing") << "folder" << "-gone.mp3" << "" << QStringList() << "FALLBACK";
    QTest::newRow("play mp4") << "play" << "film.mp4" << "player" << QStringList() << "";
    QTest::newRow("play flv") << "play" << "film.flv" << "player" << QStringList{"/file", "PATH", "1"} << "";
    // An empty name leaves the path empty: the player is still started, but without arguments.
    QTest::newRow("play nothing selected") << "play" << "" << "player" << QStringList() << "";
    QTest::newRow("verify file") << "verify" << "a.iso" << "verifier" << QStringList{"/file", "PATH"} << "";
    QTest::newRow("verify missing") << "verify" << "-gone.iso" << "verifier" << QStringList() << "";
}

void TestTaskFiles::opens()
{
    QFETCH(QString, operation);
    QFETCH(QString, name);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, opened);
    QString path;
    // "-gone.flv" becomes m_dir + "/gone.flv", a path with no file behind it.
    if (name.startsWith(QLatin1Char('-')))
        path = m_dir + QLatin1Char('/') + name.mid(1);
    else if (!name.isEmpty())
        path = file(name);
    // This folder is not created; the opener just records the URL, so it need not exist.
    const QString fallback = m_dir + QStringLiteral("/fallback");

    if (operation == QLatin1String("open"))
        m_files->openFile(path);
    else if (operation == QLatin1String("item"))
        m_files->openItem(path, fallback);
    else if (operation == QLatin1String("folder"))
        m_files->openFolder(path, fallback);
    else if (operation == QLatin1String("play"))
        m_files->play(path);
    else
        m_files->verify(path);

    if (program.isEmpty()) {
        QVERIFY(m_launches.isEmpty());
        QCOMPARE(m_opened.size(), 1);
        const QString expected = opened == QLatin1String("PATH") ? path : opened == QLatin1String("FOLDER") ? m_dir : fallback;
        QVERIFY(m_opened.first().isLocalFile());
        QCOMPARE(m_opened.first().toLocalFile(), expected);
        return;
    }
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(m_launches.size(), 1);
    const int code = program == QLatin1String("player") ? EkUtilities::MediaPlayerProgram : EkUtilities::FileVerifierProgram;
    QCOMPARE(m_launches.first().program, EkUtilities::siblingProgramPath(&m_doc, code));
    QCOMPARE(m_launches.first().workingFolder, m_doc.applicationDir);
    // {"/file", "PATH", "1"} becomes "/file", the full path and "1", which also shows that the
    // path stays one argument even if it holds blanks.
    arguments.replaceInStrings(QStringLiteral("PATH"), path);
    QCOMPARE(m_launches.first().arguments, arguments);
}

// The first two files have no execute bit, so their suffix alone has to raise the question.
void TestTaskFiles::runnableFilesAskFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("asks");
    QTest::newRow("launcher") << "app.desktop" << false << true;
    QTest::newRow("AppImage") << "tool.AppImage" << false << true;
    QTest::newRow("execute bit") << "run.sh" << true << true;
    QTest::newRow("plain file") << "notes.txt" << false << false;
}

// Opens the file twice, refusing first and agreeing second. A runnable file gives 0 and then 1
// opened URLs; a plain file is opened both times, giving 1 and then 2.
void TestTaskFiles::runnableFilesAskFirst()
{
    QFETCH(QString, name);
    QFETCH(bool, executable);
    QFETCH(bool, asks);
    const QString path = file(name, executable);
    m_answer = false;
    m_files->openFile(path);
    QCOMPARE(m_asked.size(), asks ? 1 : 0);
    QCOMPARE(m_opened.size(), asks ? 0 : 1);
    m_answer = true;
    m_files->openFile(path);
    QCOMPARE(m_opened.size(), asks ? 1 : 2);
}

void TestTaskFiles::exportReplacesAndReports()
{
    QDir().mkpath(btDownloadsDir(m_doc.dataDir));
    QVERIFY(TestUtil::writeGeneratedFile(torrentCopyPath(m_doc.dataDir, QStringLiteral("77")), 4, 3000));
    QString error;
    // No copy: the task is corrupted.
    QVERIFY(!m_files->exportTorrent(QStringLiteral("78"), m_dir + QStringLiteral("/none.torrent"), &error));
    QCOMPARE(error, QStringLiteral("This task is corrupted. Torrent cannot be exported."));

    // Onto an existing file (the save dialog asked): replaced.
    const QString target = m_dir + QStringLiteral("/out.torrent");
    // The old file is generated with other arguments than the stored copy, so old content left in
    // place would fail the comparison.
    QVERIFY(TestUtil::writeGeneratedFile(target, 9, 10000));
    QVERIFY(m_files->exportTorrent(QStringLiteral("77"), target, &error));
    QVERIFY(TestUtil::fileMatchesGenerated(target, 4, 3000));

    // Where nothing can be written: reported.
    error.clear();
    // The error text was cleared before the call, so a message from an earlier failure cannot
    // satisfy the next check.
    QVERIFY(!m_files->exportTorrent(QStringLiteral("77"), m_dir + QStringLiteral("/missing/x.torrent"), &error));
    QVERIFY(!error.isEmpty());

    // Into a read-only folder: reported.
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders");
    const QString locked = TestSandbox::instance()->makeDir(QStringLiteral("locked"));
    // The execute permission stays because looking up a name in a folder needs it. Without it,
    // QFile::exists() below would return false even if a file had been left there.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    error.clear();
    QVERIFY(!m_files->exportTorrent(QStringLiteral("77"), locked + QStringLiteral("/x.torrent"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(locked + QStringLiteral("/x.torrent")));
}

// The moc output is included below because the Q_OBJECT class is defined in a source file and not
// in a header.
DORVU_TEST_WIDGETS_MAIN(TestTaskFiles)
#include "tst_taskfiles.moc"
