/*
 * Checks the helpers of EkUtilities that reach outside the process: finding companion programs,
 * deleting folder trees, asking the session to power off or log out, and handing out the shared
 * network access manager. Before each test, init() sets up a fresh document and empties the
 * converter's settings, so the path checks start alike. Files are made below the TestSandbox
 * folder, and a recording session stands in for the real one. Tests that change PATH or the
 * current session put them back at their end.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testsandbox.h"

#include "core/base/ekutilities.h"

#include "platform/eksystemsession.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSettings>

using EkUtilities::DorvuDocs::EkInitDoc;

namespace {

// Notes the requests in the order they arrive and reports success, so the power-off and logout
// paths can run without touching the machine.
class RecordingSession : public EkSystemSession
{
public:
    bool powerOff() override
    {
        calls << QStringLiteral("PowerOff");
        return true;
    }
    bool terminateSession() override
    {
        calls << QStringLiteral("TerminateSession");
        return true;
    }
    QStringList calls;
};

// True only if the file opened and took all the bytes. The destructor closes the file on return,
// so the content is on disk before the caller goes on; an existing file is overwritten.
bool writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestEkUtilities : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void companionPaths_data();
    void companionPaths();
    void companionPathsKeepAnExtension();
    void encoderFallsBackToTheSystemOne();
    void converterPath_data();
    void converterPath();
    void removeRecursivelyLeavesNothing();
    void removeRecursivelyNeverFollowsLinks();
    void removeRecursivelyOnMissingFolder();
    void systemActionsReachTheSessionManager();
    void oneNetworkAccessManager();

private:
    // Handed to siblingProgramPath by address; tests may change its fields freely because init()
    // replaces it.
    EkInitDoc m_doc;
    QString m_appDir;
};

// Qt Test calls this before each test function and, in table checks, before each row. Assigning a
// new EkInitDoc drops an extension or a relative folder that an earlier test had set.
void TestEkUtilities::init()
{
    m_appDir = TestSandbox::instance()->makeDir(QStringLiteral("apps/Dorvu"));
    m_doc = EkInitDoc();
    m_doc.organizationName = QStringLiteral("Dorvu");
    m_doc.shortName = QStringLiteral("dorvu");
    m_doc.applicationDir = m_appDir;
    // converterPath() stores a key here that would otherwise reach the following rows and tests.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("pravel")).clear();
}

// Codes without a program, negative ones included, must give an empty path. The encoder and the
// converter are checked apart, because PATH and the stored settings influence their answer.
void TestEkUtilities::companionPaths_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("0 updater") << 0 << "updater";
    QTest::newRow("2 recorder") << 2 << "gessik";
    QTest::newRow("3 media player") << 3 << "falmo";
    QTest::newRow("4 file verifier") << 4 << "jovit";
    QTest::newRow("5 none") << 5 << "";
    QTest::newRow("6 none") << 6 << "";
    QTest::newRow("7 location viewer") << 7 << "kelpa";
    QTest::newRow("8 helper") << 8 << "vesko";
    QTest::newRow("9 image downloader") << 9 << "hurno";
    QTest::newRow("11 none") << 11 << "";
    QTest::newRow("-1 none") << -1 << "";
    QTest::newRow("1000 none") << 1000 << "";
}

void TestEkUtilities::companionPaths()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    // Missing programs still get their path: the caller's start reports the failure.
    const QString path = EkUtilities::siblingProgramPath(&m_doc, code);
    QCOMPARE(path, name.isEmpty() ? QString() : m_appDir + QLatin1Char('/') + name);

    // A relative or untidy application folder still gives an absolute, clean path.
    QDir::setCurrent(TestSandbox::instance()->root());
    m_doc.applicationDir = QStringLiteral("apps/./Dorvu");
    // With the sandbox root as working directory, "apps/./Dorvu" names the same folder as before,
    // so the path must come out identical, with the "." removed.
    QCOMPARE(EkUtilities::siblingProgramPath(&m_doc, code), path);
}

// The document holds the extension without its dot: "bin" turns "falmo" into "falmo.bin".
void TestEkUtilities::companionPathsKeepAnExtension()
{
    m_doc.executableExtension = QStringLiteral("bin");
    QCOMPARE(EkUtilities::siblingProgramPath(&m_doc, EkUtilities::MediaPlayerProgram), m_appDir + QStringLiteral("/falmo.bin"));
    QCOMPARE(EkUtilities::siblingProgramPath(&m_doc, EkUtilities::UpdaterProgram), m_appDir + QStringLiteral("/updater.bin"));
}

// Order of the search: beside the program, then PATH. PATH is pointed at a folder with just the
// stub, so an ffmpeg installed on the test machine cannot be found instead.
void TestEkUtilities::encoderFallsBackToTheSystemOne()
{
    const QByteArray savedPath = qgetenv("PATH");
    const QString systemBin = TestSandbox::instance()->makeDir(QStringLiteral("system-bin"));
    QVERIFY(writeFile(systemBin + QStringLiteral("/ffmpeg"), "#!/bin/sh\n"));
    // A search of PATH normally passes over files without execute permission, and a newly written
    // file has none.
    QFile::setPermissions(systemBin + QStringLiteral("/ffmpeg"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", systemBin.toLocal8Bit());

    QCOMPARE(EkUtilities::siblingProgramPath(&m_doc, EkUtilities::EncoderProgram), systemBin + QStringLiteral("/ffmpeg"));
    // A copy beside the program wins.
    QVERIFY(writeFile(m_appDir + QStringLiteral("/ffmpeg")));
    QCOMPARE(EkUtilities::siblingProgramPath(&m_doc, EkUtilities::EncoderProgram), m_appDir + QStringLiteral("/ffmpeg"));
    // Must go before the last case, or the copy would still be found and the fallback would not be
    // tested.
    QFile::remove(m_appDir + QStringLiteral("/ffmpeg"));

    // Neither: the path beside the program, so the caller's start fails visibly.
    qputenv("PATH", TestSandbox::instance()->makeDir(QStringLiteral("empty-bin")).toLocal8Bit());
    QCOMPARE(EkUtilities::siblingProgramPath(&m_doc, EkUtilities::EncoderProgram), m_appDir + QStringLiteral("/ffmpeg"));
    qputenv("PATH", savedPath);
}

void TestEkUtilities::converterPath_data()
{
    QTest::addColumn<QString>("stored"); // "<none>" for no key; "<existing>" for a real file
    QTest::addColumn<bool>("usesStored");
    QTest::newRow("no key") << "<none>" << false;
    QTest::newRow("key naming an existing file") << "<existing>" << true;
    QTest::newRow("key naming a missing file") << "/nowhere/pravel" << false;
    QTest::newRow("empty key") << "" << false;
}

// Turns the marker in the row into a real path, stores it, and compares the answer with either
// that file or the default place.
void TestEkUtilities::converterPath()
{
    QFETCH(QString, stored);
    QFETCH(bool, usesStored);
    const QString installed = TestSandbox::instance()->makeDir(QStringLiteral("elsewhere")) + QStringLiteral("/pravel");
    QVERIFY(writeFile(installed));
    QSettings converter(QStringLiteral("Dorvu"), QStringLiteral("pravel"));
    if (stored == QLatin1String("<existing>"))
        stored = installed;
    // An empty value is stored too, so "empty key" differs from "no key", where nothing is
    // written.
    if (stored != QLatin1String("<none>"))
        converter.setValue(QStringLiteral("FullPathName"), stored);
    converter.sync();

    // The default lies next to the application folder: from apps/Dorvu it leads to
    // apps/Pravel/pravel. Nothing here creates that file, so the path is given whether or not it
    // exists.
    const QString expected = usesStored ? installed : TestSandbox::instance()->root() + QStringLiteral("/apps/Pravel/pravel");
    QCOMPARE(EkUtilities::siblingProgramPath(&m_doc, EkUtilities::ConverterProgram), expected);
}

// The tree holds the entries a simple directory listing tends to skip: hidden files and folders, a
// link without a target and a pipe. One left behind would keep its parent folder from being
// removed.
void TestEkUtilities::removeRecursivelyLeavesNothing()
{
    const QString top = TestSandbox::instance()->makeDir(QStringLiteral("doomed"));
    QDir(top).mkpath(QStringLiteral("a/b/c/.hidden-dir/d"));
    QDir(top).mkpath(QStringLiteral("empty"));
    for (const char *name : {"/f1", "/.hidden", "/a/f2", "/a/b/.h2", "/a/b/c/f3", "/a/b/c/.hidden-dir/d/f4"})
        QVERIFY(writeFile(top + QLatin1String(name)));
    QVERIFY(QFile::link(QStringLiteral("/nonexistent/target"), top + QStringLiteral("/a/broken-link")));
    // A pipe is neither a regular file nor a folder, and QDir lists it only with the System
    // filter.
    QCOMPARE(::mkfifo(QFile::encodeName(top + QStringLiteral("/a/b/pipe")).constData(), 0600), 0);

    EkUtilities::removeRecursively(top);
    QVERIFY(!QFileInfo::exists(top));
    // exists() follows links and is false for a broken one, so a leftover link needs its own
    // check.
    QVERIFY(!QFileInfo(top).isSymLink());
}

// A link must be removed as an entry, with its target left alone. The four links cover a folder, a
// hidden link to it, a file, and ".." which leads from inner back to the folder being deleted.
void TestEkUtilities::removeRecursivelyNeverFollowsLinks()
{
    const QString outside = TestSandbox::instance()->makeDir(QStringLiteral("precious"));
    QDir(outside).mkpath(QStringLiteral("sub"));
    QVERIFY(writeFile(outside + QStringLiteral("/keep.txt")));
    QVERIFY(writeFile(outside + QStringLiteral("/sub/keep2.txt")));

    const QString top = TestSandbox::instance()->makeDir(QStringLiteral("doomed-links"));
    QDir(top).mkpath(QStringLiteral("inner"));
    QVERIFY(QFile::link(outside, top + QStringLiteral("/folder-link")));
    QVERIFY(QFile::link(outside, top + QStringLiteral("/inner/.hidden-folder-link")));
    QVERIFY(QFile::link(outside + QStringLiteral("/keep.txt"), top + QStringLiteral("/file-link")));
    QVERIFY(QFile::link(QStringLiteral(".."), top + QStringLiteral("/inner/parent-link")));

    EkUtilities::removeRecursively(top);
    QVERIFY(!QFileInfo::exists(top));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/sub/keep2.txt")));
    QVERIFY(QFileInfo(outside).isDir());
    // This folder lies beside the deleted one; if it were gone, the removal would have climbed out
    // through parent-link.
    QVERIFY(QFileInfo::exists(TestSandbox::instance()->root() + QStringLiteral("/home")));
}

void TestEkUtilities::removeRecursivelyOnMissingFolder()
{
    const QString sibling = TestSandbox::instance()->makeDir(QStringLiteral("bystander"));
    QVERIFY(writeFile(sibling + QStringLiteral("/f")));
    EkUtilities::removeRecursively(TestSandbox::instance()->root() + QStringLiteral("/no-such-folder"));
    QVERIFY(QFileInfo::exists(sibling + QStringLiteral("/f")));
}

// The calls add up in one list, so the second comparison also shows that logging off does not
// power off again.
void TestEkUtilities::systemActionsReachTheSessionManager()
{
    RecordingSession fake;
    EkSystemSession::setCurrent(&fake);
    EkUtilities::shutdownSystem();
    QCOMPARE(fake.calls, QStringList{QStringLiteral("PowerOff")});
    EkUtilities::logoffUser();
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(fake.calls, (QStringList{QStringLiteral("PowerOff"), QStringLiteral("TerminateSession")}));
    // The fake lives on the stack, so the pointer must be reset before the slot ends.
    EkSystemSession::setCurrent(nullptr);
}

// Repeated calls must give the same object. It has no parent, so no other QObject can delete it
// while callers still share it.
void TestEkUtilities::oneNetworkAccessManager()
{
    QNetworkAccessManager *manager = EkUtilities::networkAccessManager();
    QVERIFY(manager);
    QCOMPARE(manager->parent(), nullptr);
    QCOMPARE(EkUtilities::networkAccessManager(), manager);
}

DORVU_TEST_GUILESS_MAIN(TestEkUtilities)
#include "tst_ekutilities.moc"
