/*
 * Tests the guard in two ways, depending on whether it is expected to fail the test. A failure
 * raised by the guard would count against this program, so unansweredWindowFails starts the same
 * executable again to run only childUnanswered, passes the kind of window in DORVU_GUARD_CHILD,
 * and judges the child by its exit code and output. The answered and allowed cases run in this
 * process and simply have to pass.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"
#include "widgets/ekinfodialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

// The widget tests' guard against message windows nobody answers: each such window fails the
// running test within a few seconds instead of hanging it; answered and allowed ones pass.
class TestModalGuard : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this before every test function and data row, in the child process too, so the
    // short grace of 500 ms applies there as well.
    void init();
    void unansweredWindowFails_data();
    void unansweredWindowFails();
    void answeredWindowPasses();
    void allowedWindowStays();
    // Run as a child by unansweredWindowFails.
    void childUnanswered();

private:
    // Waits until the guard has looked `count` more times.
    static bool guardLooks(int count)
    {
        // Counted in looks rather than in time, so a slow machine cannot pass just because the
        // guard had no chance to run. With 7 looks taken and a count of 20 it waits for 27; it
        // returns false after 30 seconds.
        const int target = ModalGuard::instance()->looksTaken() + count;
        return TestUtil::waitFor([&] { return ModalGuard::instance()->looksTaken() >= target; }, 30000);
    }
};

void TestModalGuard::init()
{
    QVERIFY(ModalGuard::instance());
    ModalGuard::instance()->setGraceMs(500);
}

void TestModalGuard::unansweredWindowFails_data()
{
    QTest::addColumn<QString>("kind");
    // Text that must show up in the child's output to identify the window. The file dialog is
    // known by its class name, not by its title "Choose".
    QTest::addColumn<QString>("text");
    QTest::newRow("message box") << "messagebox" << "Nobody reads this box.";
    QTest::newRow("file dialog") << "filedialog" << "QFileDialog";
    QTest::newRow("modal dialog") << "dialog" << "Left open";
    QTest::newRow("info window") << "info" << "Nobody answers this window.";
}

void TestModalGuard::unansweredWindowFails()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QProcess child;
    // Starts from a copy of the current environment because setProcessEnvironment replaces the
    // whole set.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_GUARD_CHILD"), kind);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childUnanswered")});
    QVERIFY(child.waitForFinished(120000));
    const QString out = QString::fromUtf8(child.readAll());
    // The child must fail in an orderly way: a crash would not be a normal exit, and an exit code
    // of 0 would mean that the guard let the window pass.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() != 0, qPrintable(out));
    // Matches QTest's plain text output literally, including the two spaces after "FAIL!".
    QVERIFY2(out.contains(QLatin1String("FAIL!  : TestModalGuard::childUnanswered() a message window nobody answered")), qPrintable(out));
    QVERIFY2(out.contains(text), qPrintable(out));
    // The window was closed: the code that showed it went on to its end.
    QVERIFY2(out.contains(QLatin1String("went on")), qPrintable(out));
}

void TestModalGuard::answeredWindowPasses()
{
    // showInfoDialog blocks until the window closes, so the click has to come from a timer that
    // fires inside the dialog's own event loop. It repeats every 20 ms, so it does not matter when
    // the window appears, and it is well within the grace.
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *info = qobject_cast<EkInfoDialog *>(widget); info && info->isVisible())
                info->findChild<QPushButton *>(QStringLiteral("ok_pushButton"))->click();
        }
    });
    answerer.start(20);
    QCOMPARE(showInfoDialog(nullptr, QStringLiteral("Answered at once."), 2), 0);
}

void TestModalGuard::allowedWindowStays()
{
    // Declared before the box, so it is destroyed after it and the permission covers the box's
    // whole life.
    ModalGuard::Allow allow;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Allowed"), QStringLiteral("The test answers this itself."));
    // Modal but shown with show() and not exec(), so control comes back here while the window is
    // open.
    box.setModal(true);
    box.show();
    // Many times the grace go by: the window is the test's.
    QVERIFY(guardLooks(20));
    QVERIFY(box.isVisible());
    box.accept();
}

// Each branch blocks in a dialog that nobody answers, so the last line is reached only once
// something else closes it. In a normal run the variable is unset and the test skips itself.
void TestModalGuard::childUnanswered()
{
    const QString kind = qEnvironmentVariable("DORVU_GUARD_CHILD");
    if (kind.isEmpty())
        QSKIP("run by unansweredWindowFails as a program of its own");
    if (kind == QLatin1String("messagebox")) {
        QMessageBox::information(nullptr, QStringLiteral("Question"), QStringLiteral("Nobody reads this box."));
    } else if (kind == QLatin1String("filedialog")) {
        QFileDialog dialog(nullptr, QStringLiteral("Choose"));
        // Keeps the dialog a Qt widget instead of handing it to the platform.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.exec();
    } else if (kind == QLatin1String("dialog")) {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Left open"));
        dialog.exec();
    } else {
        showInfoDialog(nullptr, QStringLiteral("Nobody answers this window."), 2);
    }
    qInfo("went on");
}

DORVU_TEST_WIDGETS_MAIN(TestModalGuard)
#include "tst_modalguard.moc"
