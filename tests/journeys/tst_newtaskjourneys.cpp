#include "tests/support/dorvutest.h"

#include "tests/mainwindow/programready.h"
#include "tests/mainwindow/screendriver.h"
#include "tests/support/nginxserver.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

// The new-task dialog as a user meets it on a virtual screen: keys and clicks through the X
// server, the wrong input first, then the right one; the main window must take input after each.
class TestNewTaskJourneys : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void refusedAddressThenCorrected();
    void chosenFolderThenStart();

private:
    void act(const QByteArray &action) { m_program->write(action + '\n'); }
    QString output()
    {
        m_output += QString::fromUtf8(m_program->readAllStandardOutput());
        return m_output;
    }
    // The answer to a test action that prints "<kind>: <value>", read after `from` in the output.
    QString answer(const QString &kind, qsizetype from);
    // Ctrl+H on the main window: the new-task dialog shows, or an empty id when the window takes no keys.
    QString openDialogByKeyboard();
    // The keys go to the dialog's URL field (the virtual screen has no window manager to give focus).
    static void clickUrlField(const QString &dialog)
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
        clickAt(dialog, 260, 40); // below the tabs
    }
    QString mainWindow() { return visibleWindowFound({QStringLiteral("--name"), QStringLiteral("^Dorvu ")}); }
    // Waits for the row of the file and for its completion notice; the path the file was saved to.
    QString waitForDownload(const QString &name);

    NginxServer m_nginx;
    QString m_served;
    QProcess *m_program = nullptr;
    QString m_output;
};

void TestNewTaskJourneys::initTestCase()
{
    DORVU_REQUIRE_FIXTURE(NginxServer::available(), "nginx");
    DORVU_REQUIRE_FIXTURE(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool");
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "the journeys need a (virtual) screen");
    m_served = TestSandbox::instance()->makeDir(QStringLiteral("served"));
    QVERIFY(QFile::setPermissions(m_served, QFile::permissions(m_served) | QFile::ReadOther | QFile::ExeOther));
    for (const auto &[name, seed] : {std::pair{"first.bin", 61}, std::pair{"second.bin", 62}}) {
        const QString path = m_served + QLatin1Char('/') + QLatin1String(name);
        QVERIFY(TestUtil::writeGeneratedFile(path, quint32(seed), 3 * 1024 * 1024 + 5));
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther));
    }
    QVERIFY(m_nginx.start(m_served));

    storeLoopbackSettings();
    m_program = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_WINDOW_ACTION"), QStringLiteral("stdin"));
    env.insert(QStringLiteral("DORVU_TEST_PRINT_COMPLETIONS"), QStringLiteral("1"));
    env.insert(QStringLiteral("DORVU_TEST_PRINT_ROWS"), QStringLiteral("1"));
    m_program->setProcessEnvironment(env);
    m_program->setStandardErrorFile(QProcess::nullDevice());
    const QString program = TestUtil::binDir() + QStringLiteral("/dorvu");
    m_program->start(program, {});
    QVERIFY(waitUntilProgramAccepts(program, 60000));
    QVERIFY2(!mainWindow().isEmpty(), "the main window did not show");
    // The program reads the test's input before the first message waits (nothing is shown yet).
    act("locate-message-ok");
    QCOMPARE(answer(QStringLiteral("located"), 0), QStringLiteral("none"));
}

void TestNewTaskJourneys::cleanupTestCase()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        act("quit");
        if (!m_program->waitForFinished(30000))
            m_program->kill();
        m_program->waitForFinished(5000);
    }
}

QString TestNewTaskJourneys::answer(const QString &kind, qsizetype from)
{
    const QRegularExpression line(QLatin1Char('^') + QRegularExpression::escape(kind) + QStringLiteral(": (.*)$"),
                                  QRegularExpression::MultilineOption);
    QString value;
    TestUtil::waitFor([&] {
        const QRegularExpressionMatch found = line.match(output().mid(from));
        value = found.captured(1);
        return found.hasMatch();
    }, 30000);
    return value;
}

QString TestNewTaskJourneys::openDialogByKeyboard()
{
    const QString window = mainWindow();
    if (window.isEmpty())
        return QString();
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+h")});
    return visibleWindow(QStringLiteral("New Task"), 20000);
}

QString TestNewTaskJourneys::waitForDownload(const QString &name)
{
    const QRegularExpression row(QStringLiteral("^row: .*") + QRegularExpression::escape(name) + QLatin1Char('$'),
                                 QRegularExpression::MultilineOption);
    if (!TestUtil::waitFor([&] { return row.match(output()).hasMatch(); }, 30000))
        return QStringLiteral("<no row>");
    const QRegularExpression done(QStringLiteral("^completed: (.*") + QRegularExpression::escape(name) + QStringLiteral(")$"),
                                  QRegularExpression::MultilineOption);
    QString saved = QStringLiteral("<not completed>");
    TestUtil::waitFor([&] {
        const QRegularExpressionMatch found = done.match(output());
        if (found.hasMatch())
            saved = found.captured(1);
        return found.hasMatch();
    }, 120000);
    return saved;
}

// Ctrl+H, an address the dialog refuses, OK on the message, the right address, Return: the row
// shows, the file arrives byte for byte, and the main window still answers its keys.
void TestNewTaskJourneys::refusedAddressThenCorrected()
{
    QString dialog = openDialogByKeyboard();
    QVERIFY2(!dialog.isEmpty(), "Ctrl+H showed no dialog");
    clickUrlField(dialog);
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), QStringLiteral("ftp://a")});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    // The message shows over the dialog; its OK is clicked where it lies.
    QString ok;
    QVERIFY2(TestUtil::waitFor([&] {
        const qsizetype from = output().size();
        act("locate-message-ok");
        ok = answer(QStringLiteral("located"), from);
        return ok != QLatin1String("none") && !ok.isEmpty();
    }, 30000), "no message window");
    xdotool({QStringLiteral("mousemove"), ok.section(QLatin1Char(' '), 0, 0), ok.section(QLatin1Char(' '), 1, 1),
             QStringLiteral("click"), QStringLiteral("1")});

    // Still the same dialog, still open: the address is corrected in place.
    QCOMPARE(visibleWindow(QStringLiteral("New Task"), 20000), dialog);
    clickUrlField(dialog);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), m_nginx.url(QStringLiteral("/first.bin")).toString()});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY2(windowGone(QStringLiteral("New Task"), 20000), "the dialog stayed open");

    const QString saved = waitForDownload(QStringLiteral("first.bin"));
    QVERIFY2(TestUtil::fileMatchesGenerated(saved, 61, 3 * 1024 * 1024 + 5), qPrintable(saved + QLatin1Char('\n') + output()));

    dialog = openDialogByKeyboard();
    QVERIFY2(!dialog.isEmpty(), "the main window takes no keys after the task was added");
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(windowGone(QStringLiteral("New Task"), 20000));
}

// The folder button reached by Tab, a folder chosen in the chooser, then Return: the file lands
// in that folder, and the main window still answers its keys.
void TestNewTaskJourneys::chosenFolderThenStart()
{
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("chosen"));
    QString dialog = openDialogByKeyboard();
    QVERIFY2(!dialog.isEmpty(), "Ctrl+H showed no dialog");
    clickUrlField(dialog);
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), m_nginx.url(QStringLiteral("/second.bin")).toString()});
    // URL, Referer, the folder list, then the folder button.
    xdotool({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")});
    QVERIFY2(chooseInFileDialog(QStringLiteral("Choose save path"), folder), "no folder chooser");

    QCOMPARE(visibleWindow(QStringLiteral("New Task"), 20000), dialog);
    clickUrlField(dialog);
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    QVERIFY2(windowGone(QStringLiteral("New Task"), 20000), "the dialog stayed open");

    const QString saved = waitForDownload(QStringLiteral("second.bin"));
    QVERIFY2(saved.startsWith(folder + QLatin1Char('/')), qPrintable(saved));
    QVERIFY2(TestUtil::fileMatchesGenerated(saved, 62, 3 * 1024 * 1024 + 5), qPrintable(saved));

    dialog = openDialogByKeyboard();
    QVERIFY2(!dialog.isEmpty(), "the main window takes no keys after the task was added");
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QVERIFY(windowGone(QStringLiteral("New Task"), 20000));
}

DORVU_TEST_WIDGETS_MAIN(TestNewTaskJourneys)
#include "tst_newtaskjourneys.moc"
