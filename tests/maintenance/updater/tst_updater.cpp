/*
 * Runs the updater's window and its HTTP check inside the test process against a local server, and
 * compares the outcome it signals with the number it leaves in shared memory. A test prepares the
 * server's reply, creates an Answerer that presses a button in the question window, starts the
 * check and waits for checkEnded. Outcomes() also owns the shared segment and must create it
 * before the check starts. Browser calls are caught by openUrl() and collected in m_opened.
 * Smaller data-driven tests cover the parser, the URL clean-up and the time limit by themselves.
 */
#include "tests/support/dorvutest.h"
#include "maintenance/updater/ekpluginupdater.h"
#include "maintenance/updater/ekupdatehttp.h"
#include "maintenance/updater/mainwindow.h"
#include "tests/support/showntexts.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testutil.h"
#include "widgets/ekinfodialog.h"
#include "widgets/ektextdisplaypanel.h"

#include <cstring>
#include <memory>

#include <QApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QSettings>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

using Updater::EkPluginUpdater;
using Updater::EkUpdateHttp;
using Updater::MainWindow;

// The update check in this process: a local server plays the maker's, the test holds the notice
// segment as the main program would, answers the question and records what the browser was asked.
class TestUpdater : public QObject
{
    Q_OBJECT
public slots:
    // Has to remain a slot: QDesktopServices calls it by name through the meta-object system.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void descriptionVersion_data();
    void descriptionVersion();
    void requestUrl_data();
    void requestUrl();
    void timeLimitSetting();
    void outcomes_data();
    void outcomes();
    void releasedSegment();
    void translatedQuestion();
    void questionInEveryLanguage_data();
    void questionInEveryLanguage();

private:
    std::unique_ptr<TestHttpServer> m_server;
    QList<QUrl> m_opened;
    // Counts the rows of outcomes() and gives each its own server path and application folder, so
    // rows share neither a resource nor a segment key.
    int m_segments = 0;
};

namespace {

constexpr char kPath[] = "/dvu/z_dvu_z/dorvu/update/linux/update.dvuxml";

// Answers the message window once it shows: "ok", "cancel" or "close" (the close picture).
class Answerer : public QObject
{
public:
    // Create it before the check starts and keep it alive until the check has ended; it polls
    // every 20 ms from the event loop, so the waiting test has to keep that loop running.
    explicit Answerer(const QString &answer)
        : m_answer(answer)
    {
        connect(&m_timer, &QTimer::timeout, this, &Answerer::look);
        m_timer.start(20);
    }
    QStringList questions;

private:
    // Goes through the top-level windows and treats each visible message window once.
    void look()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<EkInfoDialog *>(widget);
            if (!dialog || !dialog->isVisible() || m_handled.contains(dialog))
                continue;
            // Noted before the click, as a window still visible at the next tick would otherwise
            // be answered and counted again. The stored pointers are only compared, not followed,
            // so a deleted dialog does no harm here.
            m_handled.append(dialog);
            questions.append(dialog->textPanel()->toPlainText());
            if (m_answer == QLatin1String("close")) {
                // The close picture is looked up as a plain QWidget, which has no click(), so a
                // real mouse click is simulated.
                QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("close_label")), Qt::LeftButton);
            } else {
                // Any answer other than "ok" and "close" presses Cancel.
                const char *name = m_answer == QLatin1String("ok") ? "ok_pushButton" : "cancel_pushButton";
                dialog->findChild<QPushButton *>(QString::fromLatin1(name))->click();
            }
        }
    }
    QString m_answer;
    QTimer m_timer;
    QList<QObject *> m_handled;
};

// Carries two decoys: a Page address that must not be opened and a second Product with version
// 999. With "138" against a current 138 the outcome is 0; had the 999 been read, the question
// would appear.
QByteArray description(const QByteArray &version)
{
    return "<?xml version=\"1.0\"?>\n<Dorvu><Product Version=\"" + version
           + "\" Page=\"http://elsewhere.invalid/evil.html\"/><Product Version=\"999\"/></Dorvu>";
}

} // namespace

void TestUpdater::initTestCase()
{
    // The question may be the last visible window, and closing it would otherwise quit the
    // application in the middle of a test.
    QApplication::setQuitOnLastWindowClosed(false);
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->start());
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"))
        .setValue(QStringLiteral("HomeUrl"), QStringLiteral("https://home.dorvu.test/"));
    // Both schemes are caught, so no real browser starts and a page opened under either one is
    // recorded.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
}

// The handlers point at this object, so they have to be taken back before it is destroyed.
void TestUpdater::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// 0 stands for "no usable version", whatever the reason.
void TestUpdater::descriptionVersion_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("version");
    QTest::newRow("product") << description("139") << 139;
    QTest::newRow("first product counts") << QByteArray("<a><Product Version=\"5\"/><Product Version=\"9\"/></a>") << 5;
    QTest::newRow("other elements first") << QByteArray("<a><Note/><Product Version=\"140\">x</Product></a>") << 140;
    QTest::newRow("no product") << QByteArray("<a><Version>139</Version></a>") << 0;
    // Product counts only as a direct child of the root element; this row and the next put it one
    // level too deep and one too high.
    QTest::newRow("product deeper down") << QByteArray("<a><b><Product Version=\"139\"/></b></a>") << 0;
    QTest::newRow("product as the root") << QByteArray("<Product Version=\"139\"/>") << 0;
    QTest::newRow("no version") << QByteArray("<a><Product/></a>") << 0;
    // The whole text must be a number; it is not cut down to the leading 1.
    QTest::newRow("version not a number") << QByteArray("<a><Product Version=\"1.3.9\"/></a>") << 0;
    QTest::newRow("version words") << QByteArray("<a><Product Version=\"new\"/></a>") << 0;
    // The Product is complete, but the root is not closed: an error later in the document discards
    // a version already seen.
    QTest::newRow("not well-formed") << QByteArray("<a><Product Version=\"139\"/>") << 0;
    QTest::newRow("html") << QByteArray("<html><body>moved</body>") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
}

void TestUpdater::descriptionVersion()
{
    QFETCH(QByteArray, document);
    QFETCH(int, version);
    QCOMPARE(EkPluginUpdater::descriptionVersion(document), version);
}

void TestUpdater::requestUrl_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("asked");
    QTest::newRow("http") << "http://h:81/u/update.dvuxml" << "http://h:81/u/update.dvuxml";
    // The scheme is recognised regardless of case and comes out in small letters.
    QTest::newRow("https") << "HTTPS://h/u.xml" << "https://h/u.xml";
    QTest::newRow("query dropped") << "http://h/u.xml?a=1#f" << "http://h/u.xml";
    QTest::newRow("empty path") << "http://h" << "http://h/";
    QTest::newRow("other scheme is plain http") << "ftp://h/u.xml" << "http://h/u.xml";
    // The path survives, but under http and with an empty host.
    QTest::newRow("never a local file") << "file:///etc/passwd" << "http:///etc/passwd";
}

void TestUpdater::requestUrl()
{
    QFETCH(QString, given);
    QFETCH(QString, asked);
    QCOMPARE(EkUpdateHttp::requestUrl(QUrl(given)).toString(), asked);
}

// The variable is read at each call, not once at start, so the changes below take effect. A value
// that is not a number gives the default of 30000 ms.
void TestUpdater::timeLimitSetting()
{
    QCOMPARE(EkUpdateHttp::configuredTimeLimit(), 30000);
    qputenv("DORVU_UPDATE_TIMEOUT_MS", "1500");
    QCOMPARE(EkUpdateHttp::configuredTimeLimit(), 1500);
    qputenv("DORVU_UPDATE_TIMEOUT_MS", "soon");
    QCOMPARE(EkUpdateHttp::configuredTimeLimit(), 30000);
    // Cleared again so that later tests get the default limit.
    qunsetenv("DORVU_UPDATE_TIMEOUT_MS");
}

void TestUpdater::outcomes_data()
{
    QTest::addColumn<QString>("serve"); // "body", "status", "redirect", "refused", "silent"
    // In the "status" rows this column holds the status code as text instead of a document.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("answer");
    // 0: nothing newer to offer; 1: the user agreed; 2: the user declined or closed the question;
    // 3: the request failed.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("asked");

    QTest::newRow("newer, OK") << "body" << description("139") << 138 << "ok" << 1 << true;
    QTest::newRow("newer, Cancel") << "body" << description("139") << 138 << "cancel" << 2 << true;
    QTest::newRow("newer, close picture") << "body" << description("139") << 138 << "close" << 2 << true;
    QTest::newRow("same version") << "body" << description("138") << 138 << "ok" << 0 << false;
    QTest::newRow("older version") << "body" << description("137") << 138 << "ok" << 0 << false;
    QTest::newRow("no Product") << "body" << QByteArray("<Dorvu><Release Version=\"139\"/></Dorvu>") << 138 << "ok" << 0 << false;
    QTest::newRow("Version not a number") << "body" << description("1.3.9") << 138 << "ok" << 0 << false;
    QTest::newRow("empty body") << "body" << QByteArray() << 138 << "ok" << 0 << false;
    // The target offers 139, so following the redirect would ask the question; the redirect reply
    // itself holds no version and counts as nothing newer.
    QTest::newRow("redirect read, not followed") << "redirect" << description("139") << 138 << "ok" << 0 << false;
    QTest::newRow("404") << "status" << QByteArray("404") << 138 << "ok" << 3 << false;
    QTest::newRow("500") << "status" << QByteArray("500") << 138 << "ok" << 3 << false;
    QTest::newRow("401 without a login") << "status" << QByteArray("401") << 138 << "ok" << 3 << false;
    QTest::newRow("connection refused") << "refused" << QByteArray() << 138 << "ok" << 3 << false;
    // Ends through the time limit set in outcomes(), not through an answer.
    QTest::newRow("server never answers") << "silent" << QByteArray() << 138 << "ok" << 3 << false;
}

void TestUpdater::outcomes()
{
    QFETCH(QString, serve);
    QFETCH(QByteArray, body);
    QFETCH(int, current);
    QFETCH(QString, answer);
    QFETCH(int, outcome);
    QFETCH(bool, asked);

    // For the first row this gives "/1" followed by kPath.
    const QString path = QStringLiteral("/%1%2").arg(++m_segments).arg(QLatin1String(kPath));
    QString url = m_server->url(path).toString();
    QTcpServer silent;
    TestUtil::RefusingPort refusing;
    m_server->clearLog();
    if (serve == QLatin1String("body")) {
        m_server->setBody(path, body);
    } else if (serve == QLatin1String("status")) {
        TestHttpServer::Resource resource;
        // The error reply names a newer version on purpose: outcome 3 shows that the body of a
        // failed request is not used.
        resource.body = "<Dorvu><Product Version=\"139\"/></Dorvu>";
        // Far more failures than the single request expected, so a repeated request would not
        // suddenly succeed.
        resource.failTimes = 1000;
        resource.failStatus = body.toInt();
        m_server->setResource(path, resource);
    } else if (serve == QLatin1String("redirect")) {
        TestHttpServer::Resource moved;
        moved.redirectTo = m_server->url(QStringLiteral("/newer.xml")).toEncoded();
        m_server->setResource(path, moved);
        m_server->setBody(QStringLiteral("/newer.xml"), body);
    } else if (serve == QLatin1String("refused")) {
        url = QStringLiteral("http://127.0.0.1:%1%2").arg(refusing.port()).arg(QLatin1String(kPath));
    } else {
        // Takes connections (the system's backlog does) and never says a word.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        url = QStringLiteral("http://127.0.0.1:%1%2").arg(silent.serverPort()).arg(QLatin1String(kPath));
    }

    const QString dir = TestSandbox::instance()->makeDir(QStringLiteral("app%1").arg(m_segments));
    // The test plays the main program here: the segment has to exist before the check ends, under
    // the key made from the same folder that the window gets.
    QSharedMemory segment(MainWindow::segmentKey(dir));
    QVERIFY(segment.create(sizeof(qint32)));
    // -1 is none of the outcomes, so a segment left untouched is told apart from a written 0.
    const qint32 none = -1;
    std::memcpy(segment.data(), &none, sizeof none);

    m_opened.clear();
    Answerer answerer(answer);
    MainWindow window(dir);
    // Shortens the 30-second default so that the silent row ends after about two seconds.
    window.pluginUpdater()->http()->setTimeLimit(2000);
    // Both spies are attached before the start, so a signal that comes early is not missed.
    QSignalSpy ended(&window, &MainWindow::checkEnded);
    QSignalSpy errors(window.pluginUpdater()->http(), &EkUpdateHttp::errorMessageSignal);
    window.startCheck(url, current);
    QVERIFY(TestUtil::waitFor([&] { return !ended.isEmpty(); }, 60000));
    // Whatever else the connection does afterwards, the outcome stays the one written.
    QTest::qWait(300);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().first().toInt(), outcome);
    // A failed request reports its error once; the other outcomes, a declined question included,
    // report none.
    QCOMPARE(errors.size(), outcome == 3 ? 1 : 0);

    qint32 written = 0;
    // The lock keeps the read from overlapping with a write to the segment.
    QVERIFY(segment.lock());
    std::memcpy(&written, segment.constData(), sizeof written);
    segment.unlock();
    QCOMPARE(written, outcome);

    // The question count is checked as well, since an unexpected window would be answered silently
    // by the Answerer.
    QCOMPARE(answerer.questions.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(answerer.questions.first(), QStringLiteral("An update package is available to download, do you want to continue?"));
    // The page comes from our own settings, whatever the description names.
    QCOMPARE(m_opened, outcome == 1 ? QList<QUrl>{QUrl(QStringLiteral("https://home.dorvu.test/products/dorvu.html"))}
                                    : QList<QUrl>{});
    if (serve == QLatin1String("redirect"))
        QCOMPARE(m_server->requestCount(QStringLiteral("/newer.xml")), 0);
    // One request per check: neither a bad document nor an error status leads to a second try.
    if (serve == QLatin1String("body") || serve == QLatin1String("status"))
        QCOMPARE(m_server->requestCount(path), 1);
}

void TestUpdater::releasedSegment()
{
    // The main program has given up: nothing to write into, and the check still ends.
    const QString path = QStringLiteral("/released.xml");
    m_server->setBody(path, description("138"));
    const QString dir = TestSandbox::instance()->makeDir(QStringLiteral("released"));
    // No segment was created for this folder, which is the state after the main program has let go
    // of it.
    MainWindow window(dir);
    QSignalSpy ended(&window, &MainWindow::checkEnded);
    window.startCheck(m_server->url(path).toString(), 138);
    QVERIFY(TestUtil::waitFor([&] { return !ended.isEmpty(); }, 60000));
    QCOMPARE(ended.first().first().toInt(), 0);
    // The window is still alive here, so a segment it had created for itself would be found by
    // this attach.
    QSharedMemory probe(MainWindow::segmentKey(dir));
    QVERIFY(!probe.attach());
}

void TestUpdater::translatedQuestion()
{
    // The language the user chose in the main program.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("Language"), QStringLiteral("german"));
    const QString path = QStringLiteral("/translated.xml");
    m_server->setBody(path, description("139"));
    Answerer answerer(QStringLiteral("cancel"));
    {
        // The inner block destroys the window before the language setting is removed. The language
        // has to be stored before the window is built, as done above.
        MainWindow window(TestSandbox::instance()->makeDir(QStringLiteral("translated")));
        QSignalSpy ended(&window, &MainWindow::checkEnded);
        window.startCheck(m_server->url(path).toString(), 138);
        QVERIFY(TestUtil::waitFor([&] { return !ended.isEmpty(); }, 60000));
        // Cancel gives 2, which also shows that the translated window has the same buttons under
        // the same object names.
        QCOMPARE(ended.first().first().toInt(), 2);
    }
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).remove(QStringLiteral("Language"));
    QCOMPARE(answerer.questions,
             QStringList{QString::fromUtf8("Ein Aktualisierungspaket steht zum Herunterladen bereit. M\xc3\xb6" "chten Sie fortfahren?")});
}

void TestUpdater::questionInEveryLanguage_data()
{
    TestUtil::addFamilyLanguageRows();
}

// The question comes in each language of the family, as the updater's translation words it.
void TestUpdater::questionInEveryLanguage()
{
    QFETCH(QString, language);
    const QString english = QStringLiteral("An update package is available to download, do you want to continue?");
    const QString wanted = TestUtil::translationsIn(TestUtil::sourceDir() + QStringLiteral("/resources/langs/updater/")
                                                    + language + QStringLiteral(".ts"))
                               .value(english);
    // Stops a language with a missing or untranslated entry here, where the message shows the text
    // found, not as a puzzling mismatch further down.
    QVERIFY2(!wanted.isEmpty() && wanted != english, qPrintable(wanted));
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("Language"), language);
    const QString path = QStringLiteral("/asked.xml");
    m_server->setBody(path, description("139"));
    Answerer answerer(QStringLiteral("cancel"));
    {
        // A folder of its own for each language, hence a segment key of its own.
        MainWindow window(TestSandbox::instance()->makeDir(QStringLiteral("asked-") + language));
        QSignalSpy ended(&window, &MainWindow::checkEnded);
        window.startCheck(m_server->url(path).toString(), 138);
        QVERIFY(TestUtil::waitFor([&] { return !ended.isEmpty(); }, 60000));
    }
    // Done before the comparison, because a failing one returns at once and would leave the
    // language to the tests that follow.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).remove(QStringLiteral("Language"));
    // The updater runs inside this process, so a right-to-left language can turn the layout of the
    // whole application; this puts it back for the next row.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    // Comparing the whole list also requires that the question came exactly once.
    QCOMPARE(answerer.questions, QStringList{wanted});
}

// Needs the variant with widgets, because the updater's window and its question are built in this
// process.
DORVU_TEST_WIDGETS_MAIN(TestUpdater)
#include "tst_updater.moc"
