/*
 * Checks a search box whose hint is real text in its line edit, told apart from typed text by
 * comparing it with the hint and by its colour. Gaining the focus takes the hint out and losing it
 * puts the hint into an empty box, so most of the tests move the focus between the box and a
 * second line edit in the nested Window. This needs an active window, which is why they wait for
 * activation first. The other tests cover the button's size, the menu's position, which keys the
 * box keeps from shortcuts, and the relayed textChanged signal.
 */
#include "tests/support/dorvutest.h"
#include "widgets/eksearchlineedit.h"
#include "tests/widgets/prefixtranslator.h"
#include "widgets/searchbutton.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The hint is drawn by changing the palette's text role, so this colour tells whether the box
// shows it as a hint: grey for the hint, black for typed text.
QColor textColour(const EkSearchLineEdit &box)
{
    return box.lineEdit()->palette().color(QPalette::Text);
}
}

class TestSearchLineEdit : public QObject
{
    Q_OBJECT

private:
    // A shown, active window holding the box and a second focus target.
    struct Window
    {
        // Owns the box and the other line edit through the Qt parent relation, so both go when
        // this member is destroyed.
        QWidget widget;
        EkSearchLineEdit *box;
        QLineEdit *other;
        Window()
        {
            auto *layout = new QVBoxLayout(&widget);
            box = new EkSearchLineEdit(&widget);
            other = new QLineEdit(&widget);
            layout->addWidget(box);
            layout->addWidget(other);
            // Activation would otherwise hand the focus to the box and take its hint out.
            other->setFocus();
            widget.move(100, 100);
            widget.show();
            widget.activateWindow();
        }
    };

private slots:
    void hintFollowsFocus_data();
    void hintFollowsFocus();
    void languageChangeSetsTranslatedHint();
    void buttonAndLineEditGeometry_data();
    void buttonAndLineEditGeometry();
    void menuOpensUnderTheBox_data();
    void menuOpensUnderTheBox();
    void lineEditKeepsItsKeysFromShortcuts_data();
    void lineEditKeepsItsKeysFromShortcuts();
    void textChangedIsRelayed();
};

void TestSearchLineEdit::hintFollowsFocus_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<QColor>("colourAfterLeaving");
    QTest::addColumn<QString>("afterReentering");

    QTest::newRow("nothing typed") << QString() << "Search..." << QColor(Qt::gray) << QString();
    QTest::newRow("keywords") << "linux iso" << "linux iso" << QColor(Qt::black) << "linux iso";
    // Blanks count as typed text here: they are neither trimmed nor replaced by the hint.
    QTest::newRow("only blanks") << "   " << "   " << QColor(Qt::black) << "   ";
    // The hint is recognised without regard to case, but on entering the box and not on leaving
    // it. So the capitals stay, in black, until the focus comes back and clears them.
    QTest::newRow("hint typed in capitals") << "SEARCH..." << "SEARCH..." << QColor(Qt::black) << QString();
}

void TestSearchLineEdit::hintFollowsFocus()
{
    QFETCH(QString, typed);
    QFETCH(QString, afterLeaving);
    QFETCH(QColor, colourAfterLeaving);
    QFETCH(QString, afterReentering);

    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.widget));
    QCOMPARE(w.box->lineEdit()->text(), QStringLiteral("Search..."));
    QCOMPARE(textColour(*w.box), QColor(Qt::gray));

    // The focus moves just in an active window; without the wait above, hasFocus() could still be
    // false here.
    w.box->setFocus();
    QVERIFY(w.box->hasFocus());
    QCOMPARE(w.box->lineEdit()->text(), QString());
    QCOMPARE(textColour(*w.box), QColor(Qt::black));

    // The keys go to the box and not to its line edit, so this also proves that the box passes
    // them on.
    QTest::keyClicks(w.box, typed);
    QCOMPARE(w.box->lineEdit()->text(), typed);

    w.other->setFocus();
    QCOMPARE(w.box->lineEdit()->text(), afterLeaving);
    QCOMPARE(textColour(*w.box), colourAfterLeaving);

    w.box->setFocus();
    QCOMPARE(w.box->lineEdit()->text(), afterReentering);
}

void TestSearchLineEdit::languageChangeSetsTranslatedHint()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.widget));
    // This second box never gets the focus, so it shows the grey hint throughout, while the
    // focused one holds typed text.
    EkSearchLineEdit idle(&w.widget);
    w.box->setFocus();
    QTest::keyClicks(w.box, "abc");

    PrefixTranslator translator(QStringLiteral("xx:"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Delivers language change events that are still queued, so the texts can be checked without
    // running the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The hint is looked up under the context EkExLineEdit, not under the class name. Translations
    // are keyed by context, so another one here would no longer find them.
    QVERIFY(translator.wasAsked("EkExLineEdit", "Search..."));

    // Whatever the box held gives way to the hint; the colour stays as it was.
    QCOMPARE(w.box->lineEdit()->text(), QStringLiteral("xx:Search..."));
    QCOMPARE(textColour(*w.box), QColor(Qt::black));
    QCOMPARE(idle.lineEdit()->text(), QStringLiteral("xx:Search..."));
    QCOMPARE(textColour(idle), QColor(Qt::gray));

    // The translated hint is recognised as the hint.
    w.other->setFocus();
    w.box->setFocus();
    QCOMPARE(w.box->lineEdit()->text(), QString());

    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(idle.lineEdit()->text(), QStringLiteral("Search..."));
}

void TestSearchLineEdit::buttonAndLineEditGeometry_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("menuWhen"); // 0 none, 1 before showing, 2 after showing
    QTest::addColumn<int>("buttonWidth");

    // With a menu the widths fit height + 1, cut off at 22: 26 gives 27 and so 22, while 15 gives
    // 16. Without one it is height / 5 * 4 in whole numbers, so 14 gives 2 * 4 = 8 and not 11.
    QTest::newRow("26 high with menu: 27 bounded to 22") << 26 << 1 << 22;
    QTest::newRow("26 high without menu: 26/5*4") << 26 << 0 << 20;
    QTest::newRow("menu made on the shown box") << 26 << 2 << 22;
    QTest::newRow("15 high with menu") << 15 << 1 << 16;
    QTest::newRow("14 high without menu: integer division first") << 14 << 0 << 8;
}

void TestSearchLineEdit::buttonAndLineEditGeometry()
{
    QFETCH(int, height);
    QFETCH(int, menuWhen);
    QFETCH(int, buttonWidth);

    EkSearchLineEdit box;
    if (menuWhen == 1)
        box.menu();
    box.resize(160, height);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The first menu() call makes the menu. No event loop runs before the checks, so the button
    // must take its new width during this call.
    if (menuWhen == 2)
        box.menu();

    const QWidget *button = box.searchButton();
    QCOMPARE(button->width(), buttonWidth);
    QCOMPARE(button->height(), qMin(height, 22));
    // The text starts right after the picture, inside the frame.
    const QLineEdit *edit = box.lineEdit();
    QCOMPARE(edit->x(), button->x() + button->width());
    // 3 pixels stay free above and below, so a box 26 high leaves the line edit 20.
    QCOMPARE(edit->y(), 3);
    QCOMPARE(edit->height(), height - 6);
    QVERIFY(edit->geometry().right() < box.width());
}

void TestSearchLineEdit::menuOpensUnderTheBox_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("opens");

    QTest::newRow("left button") << Qt::LeftButton << true;
    QTest::newRow("right button") << Qt::RightButton << false;
}

void TestSearchLineEdit::menuOpensUnderTheBox()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, opens);

    Window w;
    w.widget.resize(300, 100);
    QVERIFY(QTest::qWaitForWindowActive(&w.widget));
    QMenu *menu = w.box->menu();
    // One entry gives the menu something to show.
    menu->addAction(QStringLiteral("entry"));

    QPoint shownAt(-1, -1);
    bool shown = false;
    // The menu blocks while open: look at it and close it from inside its loop.
    QTimer::singleShot(100, menu, [&] {
        shown = menu->isVisible();
        shownAt = menu->pos();
        menu->close();
    });
    QTest::mousePress(w.box->searchButton(), button);
    QTest::mouseRelease(w.box->searchButton(), button);
    QTRY_VERIFY(!menu->isVisible());
    // With the right button nothing blocks and the line above passes at once. 150 ms outlast the
    // 100 ms timer, so its look at the menu is in before the results are compared.
    QTest::qWait(150);

    QCOMPARE(shown, opens);
    if (opens) {
        const QPoint corner = w.box->mapToGlobal(QPoint(0, w.box->height()));
        // The menu hangs from the box's lower left corner, moved right by half the button's
        // height: 11 pixels for a button 22 high.
        QCOMPARE(shownAt, corner + QPoint(w.box->searchButton()->height() / 2, 0));
    }
}

void TestSearchLineEdit::lineEditKeepsItsKeysFromShortcuts_data()
{
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("triggered");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");

    // Qt first offers a key that is also a shortcut to the focus widget, which can claim it. The
    // box has to claim the editing keys and leave the others, so F5 alone triggers its action
    // here.
    QTest::newRow("Delete edits the text") << QKeySequence(Qt::Key_Delete) << int(Qt::Key_Delete)
                                           << Qt::KeyboardModifiers() << 0 << "bc" << QString();
    QTest::newRow("Ctrl+A selects the text") << QKeySequence(Qt::CTRL | Qt::Key_A) << int(Qt::Key_A)
                                             << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << "abc" << "abc";
    QTest::newRow("F5 stays the window's") << QKeySequence(Qt::Key_F5) << int(Qt::Key_F5)
                                           << Qt::KeyboardModifiers() << 1 << "abc" << QString();
}

void TestSearchLineEdit::lineEditKeepsItsKeysFromShortcuts()
{
    QFETCH(QKeySequence, shortcut);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, triggered);
    QFETCH(QString, text);
    QFETCH(QString, selected);

    Window w;
    auto *action = new QAction(&w.widget);
    action->setShortcut(shortcut);
    // A shortcut works once its action belongs to a widget; being a child object is not enough.
    w.widget.addAction(action);
    QSignalSpy spy(action, &QAction::triggered);
    QVERIFY(QTest::qWaitForWindowActive(&w.widget));

    w.box->setFocus();
    QTest::keyClicks(w.box, "abc");
    // Puts the cursor before the a, so that Delete has a character to remove and leaves "bc".
    QTest::keyClick(w.box, Qt::Key_Home);
    QTest::keyClick(w.box, Qt::Key(key), modifiers);

    QCOMPARE(spy.count(), triggered);
    QCOMPARE(w.box->lineEdit()->text(), text);
    QCOMPARE(w.box->lineEdit()->selectedText(), selected);
}

void TestSearchLineEdit::textChangedIsRelayed()
{
    Window w;
    QVERIFY(QTest::qWaitForWindowActive(&w.widget));
    // The spy starts with the hint already in place, so its first entry comes from entering the
    // box.
    QSignalSpy spy(w.box, &EkSearchLineEdit::textChanged);

    w.box->setFocus(); // takes the hint out
    QTest::keyClicks(w.box, "ab");
    w.box->lineEdit()->clear();
    w.other->setFocus(); // puts the hint in

    QStringList texts;
    for (const QList<QVariant> &args : spy)
        texts << args.at(0).toString();
    // Taking the hint out and putting it in are reported like typing, so a receiver of textChanged
    // must expect the hint itself as a value.
    QCOMPARE(texts, QStringList({QString(), "a", "ab", QString(), "Search..."}));
}

DORVU_TEST_WIDGETS_MAIN(TestSearchLineEdit)
#include "tst_searchlineedit.moc"
