/*
 * Starts the built lomby program as a child process with chosen arguments, locale and button
 * action, then checks its exit code, the lines it printed and the requests that reached a local
 * HTTP server. The test process and the child share one settings store: initTestCase puts the
 * server's address there as HomeUrl, and single tests add a check phrase or a language before the
 * start. Nearly all cases go through run(), while the form body is also checked directly in this
 * process. Posted bodies are decoded by fields(), so the tests compare what a receiving script
 * would read instead of raw bytes.
 */
#include "tests/support/dorvutest.h"
#include "maintenance/crashreporter/ekinfodialog.h"
#include "tests/support/showntexts.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"

#include <memory>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QUrlQuery>

// lomby as the crash hook starts it, its buttons pressed through the program's test hook; a local
// server plays the maker's crash-report script.
class TestLomby : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void reportBody_data();
    void reportBody();
    void noWindow_data();
    void noWindow();
    void sendOnce_data();
    void sendOnce();
    void restart();
    void closePicture();
    void translatedWindow_data();
    void translatedWindow();
    void panelInEveryLanguage_data();
    void panelInEveryLanguage();

private:
    // Starts out as a failure: exitCode stays -1 and lines stays empty unless the child ended
    // normally, so a check for exit code 0 also catches a start failure, a crash or a timeout.
    struct Run
    {
        int exitCode = -1;
        QStringList lines;
    };
    static Run run(const QString &program, const QStringList &args, const QString &action,
                   const QString &locale = QStringLiteral("en_US.UTF-8"));
    static QList<QPair<QString, QString>> fields(const QByteArray &body);

    // Shared by the whole class, and so is its request log; tests that count requests call
    // clearLog() first.
    std::unique_ptr<TestHttpServer> m_server;
};

namespace {
const QString kScript = QStringLiteral("/dvu/z_dvu_z/separate_scripts/dvucrash_report.php");
}

void TestLomby::initTestCase()
{
    // The server has to run before HomeUrl is written, because the port is part of that address.
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->start());
    m_server->setBody(kScript, "ok");
    // The temporary QSettings writes its change when it is destroyed at the end of this statement,
    // so children started later find it.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"))
        .setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:%1/").arg(m_server->port()));
}

// Blocks until the child has ended, for at most 60 seconds, and collects its standard output. The
// action goes to lomby through the environment, so the command line stays exactly what the test
// passed.
TestLomby::Run TestLomby::run(const QString &program, const QStringList &args, const QString &action,
                              const QString &locale)
{
    QProcess process;
    // Starts from the test's own environment, so that the child works in the same sandbox and
    // reads the same settings.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_CRASH_ACTION"), action);
    // The texts follow the system language unless the main program chose one.
    for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    // LC_ALL outranks LC_MESSAGES and LANG, but LANGUAGE can still override it for message texts,
    // which is why that one is removed as well.
    env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    // Warnings on standard error are dropped; the tests compare exact lines of standard output.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, args);
    Run result;
    // A program that could not be started ends up here too, since waitForFinished() then returns
    // false.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    // Without SkipEmptyParts the final newline would add an empty last line and break the exact
    // comparisons.
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return result;
}

// Keeps order and duplicates, which a map would lose, so a field smuggled in through the crash
// text shows up as an additional entry.
QList<QPair<QString, QString>> TestLomby::fields(const QByteArray &body)
{
    // As a form script reads it: "+" is a blank, the rest percent-decoded.
    QByteArray spaced = body;
    // Has to come before the percent-decoding: "a+b%2Bc" becomes "a b%2Bc" and then "a b+c",
    // whereas the other order would turn the real plus into a blank too.
    spaced.replace('+', ' ');
    // Splitting at "&" and "=" happens on the still encoded text, so an encoded "%26" stays inside
    // its value.
    QList<QPair<QString, QString>> out;
    for (const QByteArray &pair : spaced.split('&')) {
        const int eq = pair.indexOf('=');
        out.append({QString::fromUtf8(QByteArray::fromPercentEncoding(pair.left(eq))),
                    QString::fromUtf8(QByteArray::fromPercentEncoding(pair.mid(eq + 1)))});
    }
    return out;
}

void TestLomby::reportBody_data()
{
    QTest::addColumn<QString>("crash");
    QTest::newRow("exception name") << "EXCEPTION_ACCESS_VIOLATION";
    // Pasted in without escaping, this text would make the body decode to four fields instead of
    // two.
    QTest::newRow("fields inside") << "x&checkphrase=forged&crasherror=y";
    // Unescaped, this would be read back as "a b c d".
    QTest::newRow("blanks, plus, percent") << "a b+c%20d";
    QTest::newRow("not ASCII") << QString::fromUtf8("Zugriffsverletzung \xe2\x80\x93 \xc3\xbc");
    // Even without a text the crasherror field has to be present, with an empty value.
    QTest::newRow("empty") << "";
}

// A round trip: what reportBody() encodes must decode to exactly these two fields, in this order.
void TestLomby::reportBody()
{
    QFETCH(QString, crash);
    const QByteArray body = Lomby::EkInfoDialog::reportBody(QStringLiteral("dorvuposts"), crash);
    const QList<QPair<QString, QString>> expected{{"checkphrase", "dorvuposts"}, {"crasherror", crash}};
    QCOMPARE(fields(body), expected);
}

// Command lines that must not open the report: the switch has to come first, match in case and be
// followed by a crash text.
void TestLomby::noWindow_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no arguments") << QStringList{};
    QTest::newRow("/crash-dorvu alone") << QStringList{"/crash-dorvu"};
    QTest::newRow("other first argument") << QStringList{"/crash", "EXCEPTION_ACCESS_VIOLATION"};
    QTest::newRow("switch in capitals") << QStringList{"/CRASH-DORVU", "EXCEPTION_ACCESS_VIOLATION"};
}

void TestLomby::noWindow()
{
    QFETCH(QStringList, args);
    const Run result = run(TestUtil::binDir() + QStringLiteral("/lomby"), args, QStringLiteral("report"));
    // With the "report" action a shown window prints its lines, as the other tests see; no output
    // at all together with exit code 0 means lomby left quietly.
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines, QStringList());
}

void TestLomby::sendOnce_data()
{
    QTest::addColumn<QString>("crash");
    QTest::addColumn<QString>("phrase"); // empty: the setting is absent
    QTest::newRow("exception name, default phrase") << "EXCEPTION_ACCESS_VIOLATION" << "";
    // The text tries to overwrite checkphrase and add a field x; it has to arrive whole as the
    // value of crasherror.
    QTest::newRow("fields inside the text") << "a&checkphrase=forged&x=1 =%" << "";
    QTest::newRow("phrase from the settings") << "EXCEPTION_UNKNOWN" << "qwertyuiop";
}

void TestLomby::sendOnce()
{
    QFETCH(QString, crash);
    QFETCH(QString, phrase);
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    // An earlier row or run may have left a phrase, so the default is tested by removing the key,
    // not by storing an empty text.
    if (phrase.isEmpty())
        store.remove(QStringLiteral("CheckPhrase"));
    else
        store.setValue(QStringLiteral("CheckPhrase"), phrase);
    // The child reads the stored settings while this object is still alive, so waiting for its
    // destructor to write them would be too late.
    store.sync();
    m_server->clearLog();

    const Run result = run(TestUtil::binDir() + QStringLiteral("/lomby"), {QStringLiteral("/crash-dorvu"), crash},
                           QStringLiteral("send"));
    QCOMPARE(result.exitCode, 0);
    // The order matters: the panel goes from the apology to sending to sent, and the button is
    // still disabled at the end, so a second press cannot post the report again.
    QCOMPARE(result.lines, QStringList({QStringLiteral("lomby: /crash-dorvu ") + crash, QStringLiteral("lomby window: visible"),
                                        QStringLiteral("panel: Dorvu program crashed. We are sorry for any inconvenience caused to you."),
                                        QStringLiteral("panel: Sending crash error report..."),
                                        QStringLiteral("panel: Crash error report has been sent."),
                                        QStringLiteral("send button: disabled")}));

    const QList<TestHttpServer::Request> requests = m_server->requests();
    // Exactly one POST, counted after the child has ended.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QByteArray("POST"));
    QCOMPARE(requests.first().target, kScript.toUtf8());
    QCOMPARE(requests.first().headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    // An empty phrase stands for the absent setting, where lomby falls back to "dorvuposts".
    const QList<QPair<QString, QString>> expected{
        {"checkphrase", phrase.isEmpty() ? QStringLiteral("dorvuposts") : phrase}, {"crasherror", crash}};
    QCOMPARE(fields(requests.first().body), expected);
}

void TestLomby::restart()
{
    // A copy of lomby in an application folder of its own, beside a stand-in main program that
    // records how it was started.
    const QString dir = TestSandbox::instance()->makeDir(QStringLiteral("restart"));
    // The program is copied because Restart is expected to start the dorvu beside it; run from the
    // build folder it would find the real one.
    QVERIFY(QFile::copy(TestUtil::binDir() + QStringLiteral("/lomby"), dir + QStringLiteral("/lomby")));
    QFile standIn(dir + QStringLiteral("/dorvu"));
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    // The script records its working folder and argument count. It writes to started.tmp and
    // renames it at the end, so the wait below cannot see started.txt half written.
    standIn.write("#!/bin/sh\n{ pwd; echo \"$#\"; } > \"$(dirname \"$0\")/started.tmp\"\n"
                  "mv \"$(dirname \"$0\")/started.tmp\" \"$(dirname \"$0\")/started.txt\"\n");
    standIn.close();
    // A newly written file has no execute permission, and without it the script could not be
    // started.
    standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_server->clearLog();

    const Run result = run(dir + QStringLiteral("/lomby"), {QStringLiteral("/crash-dorvu"), QStringLiteral("EXCEPTION_ACCESS_VIOLATION")},
                           QStringLiteral("restart"));
    QCOMPARE(result.exitCode, 0);
    // lomby may be gone before the script has finished, so the record is polled for instead of
    // being expected at once.
    QVERIFY(TestUtil::waitFor([&] { return QFile::exists(dir + QStringLiteral("/started.txt")); }, 30000));
    QFile record(dir + QStringLiteral("/started.txt"));
    QVERIFY(record.open(QIODevice::ReadOnly));
    // The first line is the application folder, with symbolic links resolved as in
    // canonicalPath(); the "0" shows that /crash-dorvu and the crash text were not handed on.
    QCOMPARE(QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList({QDir(dir).canonicalPath(), QStringLiteral("0")}));
    // Restart alone sends nothing.
    QCOMPARE(m_server->requests().size(), 0);
}

void TestLomby::closePicture()
{
    m_server->clearLog();
    const Run result = run(TestUtil::binDir() + QStringLiteral("/lomby"),
                           {QStringLiteral("/crash-dorvu"), QStringLiteral("EXCEPTION_UNKNOWN")}, QStringLiteral("close"));
    QCOMPARE(result.exitCode, 0);
    // The three lines are the command line, the window and the first panel text; anything sent
    // would add further panel lines.
    QCOMPARE(result.lines.size(), 3);
    QCOMPARE(m_server->requests().size(), 0);
}

void TestLomby::translatedWindow_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stored"); // the main program's Language; empty: none
    QTest::addColumn<QString>("panel");
    const QString german = QString::fromUtf8("Dorvu ist abgest\xc3\xbcrzt. Wir bitten die Unannehmlichkeiten zu entschuldigen.");
    QTest::newRow("system German") << "de_DE.UTF-8" << "" << german;
    // The stored language wins over the system's. The literal is split before the last "e" because
    // a hex escape would otherwise swallow that letter as a further digit.
    QTest::newRow("stored French under German") << "de_DE.UTF-8" << "french"
        << QString::fromUtf8("Dorvu s'est arr\xc3\xaat\xc3\xa9 de mani\xc3\xa8re inattendue. Veuillez nous excuser pour la g\xc3\xaane occasionn\xc3\xa9" "e.");
    QTest::newRow("stored Finnish under German") << "de_DE.UTF-8" << "finnish"
        << "Dorvu kaatui. Pahoittelemme aiheutunutta haittaa.";
    // A stored choice without a translation falls back to English, not to the German of the
    // system.
    QTest::newRow("stored language without a file") << "de_DE.UTF-8" << "latin"
        << "Dorvu program crashed. We are sorry for any inconvenience caused to you.";
}

void TestLomby::translatedWindow()
{
    QFETCH(QString, locale);
    QFETCH(QString, stored);
    QFETCH(QString, panel);
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    if (stored.isEmpty())
        store.remove(QStringLiteral("Language"));
    else
        store.setValue(QStringLiteral("Language"), stored);
    store.sync();
    const Run result = run(TestUtil::binDir() + QStringLiteral("/lomby"),
                           {QStringLiteral("/crash-dorvu"), QStringLiteral("EXCEPTION_UNKNOWN")}, QStringLiteral("report"), locale);
    // Removed before the checks, since a failing QCOMPARE leaves the function at once and the
    // language would stay behind for later tests.
    store.remove(QStringLiteral("Language"));
    QCOMPARE(result.exitCode, 0);
    // The panel text is the third line; value() gives an empty string if there are fewer, so the
    // test fails cleanly instead of reading past the end.
    QCOMPARE(result.lines.value(2), QStringLiteral("panel: ") + panel);
}

void TestLomby::panelInEveryLanguage_data()
{
    TestUtil::addFamilyLanguageRows();
}

// The report window speaks each language of the family, as lomby's translation words it.
void TestLomby::panelInEveryLanguage()
{
    QFETCH(QString, language);
    // The English text is the key under which the translation is looked up, so it must match the
    // program's source text letter for letter.
    const QString english = QStringLiteral("Dorvu program crashed. We are sorry for any inconvenience caused to you.");
    const QString wanted = TestUtil::translationsIn(TestUtil::sourceDir() + QStringLiteral("/resources/langs/lomby/")
                                                    + language + QStringLiteral(".ts"))
                               .value(english);
    // A missing or untranslated entry would make the comparison below pass or fail for the wrong
    // reason, so it is caught here.
    QVERIFY2(!wanted.isEmpty() && wanted != english, qPrintable(wanted));
    QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    store.setValue(QStringLiteral("Language"), language);
    store.sync();
    // The locale stays at the default en_US, so a translated panel can come only from the stored
    // Language.
    const Run result = run(TestUtil::binDir() + QStringLiteral("/lomby"),
                           {QStringLiteral("/crash-dorvu"), QStringLiteral("EXCEPTION_UNKNOWN")}, QStringLiteral("report"));
    store.remove(QStringLiteral("Language"));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.lines.value(2), QStringLiteral("panel: ") + wanted);
}

DORVU_TEST_GUILESS_MAIN(TestLomby)
#include "tst_lomby.moc"
