/*
 * Drives a message window whose call blocks until the user answers, and the text panel inside it.
 * runMessage() queues an action before making that call; the action then runs inside the window's
 * own wait, finds it through shownDialog() and has to end it. Values are copied out of the window
 * during the action and mostly compared after the call has returned. A result of 0 stands for OK
 * and 1 for the other ways of ending, while -1 means that the action did not run or the watchdog
 * had to step in.
 */
#include "tests/support/dorvutest.h"
#include "widgets/ekinfodialog.h"
#include "widgets/ektextdisplaypanel.h"

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

using Rule = EkInfoDialog::ButtonRule;
// Lets the enum travel in a QVariant, which the "rule" columns and QFETCH rely on.
Q_DECLARE_METATYPE(EkInfoDialog::ButtonRule)

namespace {

// Searches the application's top-level widgets, since showInfoDialog() returns a number and not
// the window. `other` is skipped, which lets a test find the second of two open messages; null
// means that none is visible.
EkInfoDialog *shownDialog(EkInfoDialog *other = nullptr)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        auto *dialog = qobject_cast<EkInfoDialog *>(w);
        if (dialog && dialog != other && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Runs one message; `act` gets the shown window from inside its wait. A watchdog closes the
// window if the action did not end it, so a fault fails the test instead of hanging it.
int runMessage(const std::function<void(EkInfoDialog *)> &act, int mode, Rule rule = Rule::Main,
               QWidget *parent = nullptr, const QString &text = QStringLiteral("Delete the task?"))
{
    bool acted = false;
    // A zero timer does not fire until an event loop runs, and the next one is the wait inside
    // showInfoDialog(). Capturing locals by reference works because this function stays blocked
    // there.
    QTimer::singleShot(0, [&] {
        EkInfoDialog *dialog = shownDialog();
        if (!dialog)
            return;
        acted = true;
        act(dialog);
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.callOnTimeout([] {
        if (EkInfoDialog *dialog = shownDialog())
            dialog->close();
    });
    watchdog.start(5000);
    const int result = showInfoDialog(parent, text, mode, rule);
    // A single-shot timer turns inactive once it has fired, so an inactive watchdog means that the
    // time ran out.
    const bool timedOut = !watchdog.isActive();
    // -1 lies outside the window's own results, so neither case can pass for an answer.
    if (!acted || timedOut)
        return -1;
    return result;
}

// Looked up by object name, as in button() below; if the form renames the child, the result is
// null.
QLabel *closeLabel(EkInfoDialog *dialog)
{
    return dialog->findChild<QLabel *>(QStringLiteral("close_label"));
}

QPushButton *button(EkInfoDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// Knows a single text. The null string for everything else means "no translation", so the lookup
// goes on to other translators or the source text.
class FixedTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) == "EkInfoDialogClass" && QByteArray(sourceText) == "OK")
            return QStringLiteral("Okay");
        return QString();
    }
    // The base class counts as empty when no file is loaded, and installing an empty translator
    // sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestEkInfoDialog : public QObject
{
    Q_OBJECT

private slots:
    void buttonsByMode_data();
    void buttonsByMode();
    void endings_data();
    void endings();
    void secondMessageReturnsFirst();
    void parentDeletedWhileWaiting();
    void answerableOverModalDialog();
    void shapeAndPlace();
    void closePictureHover();
    void dragMovesWindow();
    void languageChangeRetranslates();
    void textPanelReportsPresses();
};

// Under Main, OK appears for modes 1 and 2; under Companion it appears in all four. Cancel belongs
// to mode 2 under both rules.
void TestEkInfoDialog::buttonsByMode_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("main 0") << Rule::Main << 0 << false << false;
    QTest::newRow("main 1") << Rule::Main << 1 << true << false;
    QTest::newRow("main 2") << Rule::Main << 2 << true << true;
    QTest::newRow("main 3") << Rule::Main << 3 << false << false;
    QTest::newRow("companion 0") << Rule::Companion << 0 << true << false;
    QTest::newRow("companion 1") << Rule::Companion << 1 << true << false;
    QTest::newRow("companion 2") << Rule::Companion << 2 << true << true;
    QTest::newRow("companion 3") << Rule::Companion << 3 << true << false;
}

void TestEkInfoDialog::buttonsByMode()
{
    QFETCH(Rule, rule);
    QFETCH(int, mode);
    QFETCH(bool, ok);
    QFETCH(bool, cancel);
    // Starting from the opposite of the expected value makes the comparison fail if the action
    // never runs.
    bool okShown = !ok;
    bool cancelShown = !cancel;
    const int result = runMessage(
        [&](EkInfoDialog *dialog) {
            // Visibility is read before close(), because a closed window reports its children as
            // not visible.
            okShown = button(dialog, "ok_pushButton")->isVisible();
            cancelShown = button(dialog, "cancel_pushButton")->isVisible();
            dialog->close();
        },
        mode, rule);
    QCOMPARE(result, 1);
    QCOMPARE(okShown, ok);
    QCOMPARE(cancelShown, cancel);
}

void TestEkInfoDialog::endings_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    // Builds a row for each way out that a combination offers. Main with mode 0 gives two rows,
    // close picture and close; Main with mode 2 gives four. OK and Cancel get rows just where the
    // button is shown, by the same table as in buttonsByMode_data().
    for (Rule rule : {Rule::Main, Rule::Companion}) {
        const char *r = rule == Rule::Main ? "main" : "companion";
        for (int mode : {0, 1, 2, 3}) {
            const bool okShown = mode == 1 || mode == 2 || rule == Rule::Companion;
            if (okShown)
                QTest::addRow("%s %d ok", r, mode) << rule << mode << "ok" << 0;
            if (mode == 2)
                QTest::addRow("%s %d cancel", r, mode) << rule << mode << "cancel" << 1;
            // The picture counts as a dismissal like Cancel, hence 1. endings() sends it a press
            // without a release, so the press alone has to end the message.
            QTest::addRow("%s %d close picture", r, mode) << rule << mode << "picture" << 1;
            QTest::addRow("%s %d close", r, mode) << rule << mode << "close" << 1;
        }
    }
}

void TestEkInfoDialog::endings()
{
    QFETCH(Rule, rule);
    QFETCH(int, mode);
    QFETCH(QString, action);
    QFETCH(int, expected);
    bool hiddenAfter = false;
    const int result = runMessage(
        [&](EkInfoDialog *dialog) {
            if (action == "ok")
                QTest::mouseClick(button(dialog, "ok_pushButton"), Qt::LeftButton);
            else if (action == "cancel")
                QTest::mouseClick(button(dialog, "cancel_pushButton"), Qt::LeftButton);
            else if (action == "picture")
                QTest::mousePress(closeLabel(dialog), Qt::LeftButton);
            else
                dialog->close();
            // Read while the wait has not yet returned: the answer itself must hide the window,
            // not the later return of the call.
            hiddenAfter = !dialog->isVisible();
        },
        mode, rule);
    QCOMPARE(result, expected);
    QVERIFY(hiddenAfter);
    QVERIFY(!shownDialog());
}

// Two messages nest their waits on one call stack. The first is answered with OK while the second
// still waits, but its call cannot return until the inner one has. So "second" is recorded before
// "first", although the answers came the other way round, and both results (1 and 0) must still
// reach their own callers.
void TestEkInfoDialog::secondMessageReturnsFirst()
{
    QStringList order;
    int innerResult = -1;
    const int outerResult = runMessage(
        [&](EkInfoDialog *first) {
            // Answer the first window while the second still waits, then the second.
            QTimer::singleShot(0, [first] { QTest::mouseClick(button(first, "ok_pushButton"), Qt::LeftButton); });
            // The delay of 20 ms puts this after the click on the first window, whose timer has no
            // delay.
            QTimer::singleShot(20, [first] {
                EkInfoDialog *second = shownDialog(first);
                if (second)
                    QTest::mouseClick(button(second, "cancel_pushButton"), Qt::LeftButton);
            });
            // Blocks inside the outer message's action; the two timers above fire in this inner
            // wait, so they must be started before it.
            innerResult = showInfoDialog(nullptr, QStringLiteral("second"), 2);
            order << QStringLiteral("second");
        },
        2);
    order << QStringLiteral("first");
    QCOMPARE(order, QStringList({"second", "first"}));
    QCOMPARE(innerResult, 1);
    QCOMPARE(outerResult, 0);
}

void TestEkInfoDialog::parentDeletedWhileWaiting()
{
    auto *parent = new QWidget;
    parent->setGeometry(10, 10, 200, 100);
    parent->show();
    const int result = runMessage(
        [&](EkInfoDialog *dialog) {
            // The window has to outlive its parent and still take an answer. This is also the one
            // place that frees the parent.
            delete parent;
            // Inside a lambda, QVERIFY returns from the lambda alone; the test function goes on to
            // its own comparison.
            QVERIFY(dialog->isVisible());
            QTest::mouseClick(button(dialog, "ok_pushButton"), Qt::LeftButton);
        },
        2, Rule::Main, parent);
    QCOMPARE(result, 0);
}

// A message whose parent is the main window, shown while another window's modal run goes on, is
// itself the window that takes input: the user can answer it, and the dialog stays in its run.
void TestEkInfoDialog::answerableOverModalDialog()
{
    QWidget window;
    window.show();
    QDialog dialog(&window);
    bool messageTakesInput = false;
    bool dialogStayed = false;
    int result = -1;
    // Fires once dialog.exec() is running, so the message opens on top of an active modal run.
    QTimer::singleShot(0, &dialog, [&] {
        result = runMessage(
            [&](EkInfoDialog *message) {
                // modalWindow() gives the window that blocks the others; if it were still the
                // dialog, a real user could not click the message.
                messageTakesInput = QGuiApplication::modalWindow() == message->windowHandle();
                QTest::mouseClick(button(message, "ok_pushButton"), Qt::LeftButton);
            },
            1, Rule::Main, &window);
        // With the message gone, the dialog must be the modal window again and must not have been
        // ended along with it.
        dialogStayed = dialog.isVisible() && QGuiApplication::modalWindow() == dialog.windowHandle();
        // Hiding a QDialog ends its exec(), which lets the test go on.
        dialog.hide();
    });
    dialog.exec();
    QVERIFY(messageTakesInput);
    QVERIFY(dialogStayed);
    QCOMPARE(result, 0);
}

void TestEkInfoDialog::shapeAndPlace()
{
    QWidget parent;
    // Placed away from the screen's centre, so that centring on the parent and centring on the
    // screen normally give different places.
    parent.setGeometry(500, 400, 200, 100);
    parent.show();
    QSize size;
    QPoint place;
    QImage image;
    QRegion mask;
    Qt::WindowFlags flags;
    const QString longText = QString("A long message that wraps and scrolls. ").repeated(60);
    runMessage(
        [&](EkInfoDialog *dialog) {
            // Everything is copied out here and compared later; a failing check at this point
            // would leave the lambda before close() and keep the call waiting for the watchdog.
            place = dialog->pos();
            mask = dialog->mask();
            flags = dialog->windowFlags();
            // The long text scrolls inside the panel rather than growing the window.
            QTRY_VERIFY(dialog->textPanel()->verticalScrollBar()->isVisible());
            size = dialog->size();
            // A fixed format with an alpha channel allows exact colours and transparency to be
            // compared.
            image = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            dialog->close();
        },
        2, Rule::Main, &parent, longText);

    QCOMPARE(size, QSize(278, 133));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The centre of a 278 x 133 rectangle at the origin is (138, 66) in whole pixels. On an 800 x
    // 600 screen with its centre at (399, 299), the window would stand at (261, 233).
    QCOMPARE(place, screen.center() - QRect(QPoint(), size).center());
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::FramelessWindowHint);

    // The two top corner pixels are cut out of the window; everything next to them stays.
    QVERIFY(!mask.contains(QPoint(0, 0)));
    // The width is 278, so column 277 is the last; likewise row 132 below is the last of 133.
    QVERIFY(!mask.contains(QPoint(277, 0)));
    QVERIFY(mask.contains(QPoint(1, 0)));
    QVERIFY(mask.contains(QPoint(0, 1)));
    QVERIFY(mask.contains(QPoint(0, 132)));

    QCOMPARE(image.size(), QSize(278, 133));
    // The grabbed picture has to leave the corners transparent too, apart from the window mask
    // checked above.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(277, 0)), 0);
    QCOMPARE(image.pixelColor(1, 0), QColor(102, 102, 102));
    QCOMPARE(image.pixelColor(0, 60), QColor(83, 83, 83));
    // Title strip: blue, darker towards its bottom; body near white.
    const QColor titleTop = image.pixelColor(40, 3);
    const QColor titleBottom = image.pixelColor(40, 19);
    // Ranges instead of exact values, since the strip is a gradient; the flat border and body
    // colours are compared exactly.
    QVERIFY2(titleTop.blue() > 200 && titleTop.red() < 140, qPrintable(titleTop.name()));
    QVERIFY2(titleBottom.blue() < titleTop.blue(), qPrintable(titleBottom.name()));
    QCOMPARE(image.pixelColor(3, 110), QColor(253, 253, 253));
}

void TestEkInfoDialog::closePictureHover()
{
    const QImage normal = QPixmap(":/icons/close_btn.png").toImage();
    const QImage hover = QPixmap(":/icons/closeover_btn.png").toImage();
    // If both pictures were the same, the comparisons below could not show that anything changed.
    QVERIFY(!normal.isNull() && normal != hover);
    QImage onEnter;
    QImage onLeave;
    runMessage(
        [&](EkInfoDialog *dialog) {
            QLabel *label = closeLabel(dialog);
            QEvent enter(QEvent::Enter);
            // Sent directly, so the handler has finished when the picture is read, and the
            // position of the real pointer plays no part.
            QApplication::sendEvent(label, &enter);
            onEnter = label->pixmap().toImage();
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(label, &leave);
            onLeave = label->pixmap().toImage();
            dialog->close();
        },
        1);
    QCOMPARE(onEnter, hover);
    QCOMPARE(onLeave, normal);
}

void TestEkInfoDialog::dragMovesWindow()
{
    QPoint before;
    QPoint after;
    bool visibleAfterPress = false;
    runMessage(
        [&](EkInfoDialog *dialog) {
            before = dialog->pos();
            const QPoint grip(100, 8); // in the title strip, where no child takes the press
            const QPoint globalGrip = dialog->mapToGlobal(grip);
            // The event carries the point both within the window and on the screen, and the two
            // must agree for the distance of the drag to come out right.
            QMouseEvent press(QEvent::MouseButtonPress, grip, globalGrip, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(dialog, &press);
            // Unlike a press on the close picture, one on the title strip must leave the message
            // open.
            visibleAfterPress = dialog->isVisible();
            // Moves have no button of their own; the held one is given in the button state, which
            // tells a drag from plain hovering.
            QMouseEvent move(QEvent::MouseMove, grip + QPoint(30, 20), globalGrip + QPoint(30, 20), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(dialog, &move);
            // The pointer went 30 right and 20 down, so a window at (261, 233) would now be at
            // (291, 253).
            after = dialog->pos();
            dialog->close();
        },
        1);
    QVERIFY(visibleAfterPress);
    QCOMPARE(after, before + QPoint(30, 20));
}

void TestEkInfoDialog::languageChangeRetranslates()
{
    FixedTranslator translator;
    QString whileWaiting;
    runMessage(
        [&](EkInfoDialog *dialog) {
            QCoreApplication::installTranslator(&translator);
            // Delivers the posted event at once, including the copies that the application passes
            // on to its windows, so the text can be read on the next line.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            whileWaiting = button(dialog, "ok_pushButton")->text();
            // Removed while the message is still open, so the translation does not reach later
            // tests.
            QCoreApplication::removeTranslator(&translator);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            dialog->close();
        },
        1);
    QCOMPARE(whileWaiting, QStringLiteral("Okay"));
}

void TestEkInfoDialog::textPanelReportsPresses()
{
    QWidget owner;
    auto *panel = new EkTextDisplayPanel(&owner, Qt::PointingHandCursor);
    QVERIFY(!panel->parent()); // the owner's layout adopts it
    // Until it has a parent, nothing would delete the panel; from here on the owner does.
    panel->setParent(&owner);
    panel->resize(200, 80);
    panel->setPlainText(QStringLiteral("first line\nsecond line"));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    // The viewport is the child under the pointer, so that is where the cursor has to be set.
    QCOMPARE(panel->viewport()->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(panel->isReadOnly());
    QCOMPARE(panel->contextMenuPolicy(), Qt::NoContextMenu);
    QCOMPARE(panel->palette().color(QPalette::Text), QColor(33, 71, 86));
    // Without a base brush the panel paints no background of its own, and what lies behind it
    // shows through.
    QCOMPARE(panel->palette().brush(QPalette::Base).style(), Qt::NoBrush);

    QSignalSpy pressed(panel, &EkTextDisplayPanel::mousePressed);
    const int caretBefore = panel->textCursor().position();
    // Press, drag and release would normally move the caret and select text. Here they must do
    // neither.
    QTest::mousePress(panel->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 8));
    QTest::mouseMove(panel->viewport(), QPoint(120, 30));
    QTest::mouseRelease(panel->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 30));
    QTest::mousePress(panel->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 8));
    // The left and the right press count, the move and the release do not.
    QCOMPARE(pressed.count(), 2);
    QCOMPARE(panel->textCursor().position(), caretBefore);
    QVERIFY(!panel->textCursor().hasSelection());
}

DORVU_TEST_WIDGETS_MAIN(TestEkInfoDialog)
#include "tst_ekinfodialog.moc"
