/*
 * Checks a search box that keeps a history of its searches in QSettings and offers it in a menu
 * and a completer. The box reads the stored records and limit when it is constructed, so a test
 * fills the store first and builds the box afterwards. A search, by Return, searchNow(), a menu
 * entry or the completion pop-up, emits search(), moves the keywords to the front of the history
 * and writes it back. The helpers read the store through QSettings objects of their own, so they
 * see what the box wrote and not what it holds in memory. init() empties the store before each
 * run.
 */
#include "tests/support/dorvutest.h"
#include "widgets/ektoolbarsearch.h"
#include "tests/widgets/prefixtranslator.h"
#include "widgets/searchbutton.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QMovie>
#include <QSettings>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {
// The same two names go to the box's constructor and to the helpers. If they differed, the tests
// would look at another store than the box uses.
const QString kOrganization = QStringLiteral("Dorvu");
const QString kApplication = QStringLiteral("dorvu");

// QSettings can't be copied. Returning the temporary directly works because C++17 builds it in the
// caller's place.
QSettings store()
{
    return QSettings(kOrganization, kApplication);
}

// An invalid QVariant means that its key is not written, which lets a row check the box's default
// for it. Clearing first makes sure that no older value stays. The destructor writes the changes
// out before the caller builds its box.
void storeHistory(const QVariant &records, const QVariant &maxNum)
{
    QSettings settings(kOrganization, kApplication);
    settings.clear();
    settings.beginGroup(QStringLiteral("ToolbarSearch"));
    if (records.isValid())
        settings.setValue(QStringLiteral("Records"), records);
    if (maxNum.isValid())
        settings.setValue(QStringLiteral("MaxNum"), maxNum);
}

QStringList storedRecords()
{
    return QSettings(kOrganization, kApplication).value(QStringLiteral("ToolbarSearch/Records")).toStringList();
}

// The QVariant is returned as it is, so a key that was never written shows as invalid and can be
// told from a stored 0.
QVariant storedMaxNum()
{
    return QSettings(kOrganization, kApplication).value(QStringLiteral("ToolbarSearch/MaxNum"));
}

// Opens the history menu without blocking and gives its entries' texts.
QStringList openMenu(EkToolbarSearch &box)
{
    // popup() returns at once, while exec() would wait for a choice. The menu stays open, so the
    // caller has to close it.
    box.menu()->popup(QPoint(0, 0));
    QStringList texts;
    for (QAction *action : box.menu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
    return texts;
}

// Compares the text as the menu holds it, so an & in a record must be given doubled. Gives nullptr
// if no entry matches; the entries exist once the menu has been opened.
QAction *menuAction(EkToolbarSearch &box, const QString &text)
{
    for (QAction *action : box.menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}
}

class TestToolbarSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadsStoredHistory_data();
    void loadsStoredHistory();
    void enterSearchesAndKeepsHistory_data();
    void enterSearchesAndKeepsHistory();
    void historyStaysBelowTheLimit();
    void clearWritesEmptyHistoryAndLimit();
    void resetOfTheStoreRemovesTheKeys();
    void menuListsHistory();
    void menuEntriesSearchOnlyForRecords();
    void completionPopupOffersHistory();
    void searchAnimation();
    void textsAreTranslated();
};

// Qt Test calls init() before each test function and each data row, so no row sees the history of
// the one before. clear() empties the whole store of this application, not just the ToolbarSearch
// group.
void TestToolbarSearch::init()
{
    QSettings settings(kOrganization, kApplication);
    settings.clear();
}

void TestToolbarSearch::loadsStoredHistory_data()
{
    QTest::addColumn<QVariant>("records");
    QTest::addColumn<QVariant>("maxNum");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<int>("limit");

    QTest::newRow("nothing stored") << QVariant() << QVariant() << QStringList() << 30;
    QTest::newRow("records and limit") << QVariant(QStringList{"b", "a"}) << QVariant(5) << QStringList{"b", "a"} << 5;
    // The INI format can give a list of one string back as a plain string; reading it as a string
    // list still has to yield one record.
    QTest::newRow("one record") << QVariant(QStringList{"only"}) << QVariant() << QStringList{"only"} << 30;
    // A stored value that is no number gives 0 and not the default 30, which stands in just for an
    // absent key.
    QTest::newRow("limit not a number") << QVariant() << QVariant("many") << QStringList() << 0;
    QTest::newRow("longer than the limit is kept") << QVariant(QStringList{"a", "b", "c"}) << QVariant(2)
                                                   << QStringList{"a", "b", "c"} << 2;
}

void TestToolbarSearch::loadsStoredHistory()
{
    QFETCH(QVariant, records);
    QFETCH(QVariant, maxNum);
    QFETCH(QStringList, history);
    QFETCH(int, limit);

    storeHistory(records, maxNum);
    EkToolbarSearch box(nullptr, kOrganization, kApplication);
    QCOMPARE(box.records(), history);
    QCOMPARE(box.maxNum(), limit);
    // The completer has to be filled while loading, not with the first search.
    QCOMPARE(box.lineEdit()->completer()->model()->rowCount(), history.size());
}

void TestToolbarSearch::enterSearchesAndKeepsHistory_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("maxNum");
    QTest::addColumn<QString>("typed"); // null: the box keeps its hint
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("emitted"); // null: no search

    const QStringList xay{"x", "abc", "y"};
    // "" makes an empty but not null QString, so this row really clears the box, while the null
    // QString() of the hint row leaves the hint in it.
    QTest::newRow("empty box") << xay << 30 << "" << xay << QString();
    QTest::newRow("blanks") << xay << 30 << "   " << xay << QString();
    QTest::newRow("hint shown") << xay << 30 << QString() << xay << QString();
    QTest::newRow("hint typed in small letters") << xay << 30 << "search..." << xay << QString();
    QTest::newRow("new keywords go first") << xay << 30 << "z" << QStringList{"z", "x", "abc", "y"} << "z";
    // The old entry is removed before the new one goes in front, so a record appears once and the
    // count stays at 3.
    QTest::newRow("repeated keywords move to the front") << xay << 30 << "abc" << QStringList{"abc", "x", "y"} << "abc";
    QTest::newRow("blanks around are dropped") << QStringList() << 30 << "  ab c " << QStringList{"ab c"} << "ab c";
    QTest::newRow("case counts") << QStringList{"abc"} << 30 << "ABC" << QStringList{"ABC", "abc"} << "ABC";
    // After the insertion one record is dropped if the count has reached the limit. With limit 1
    // the new record itself goes, yet the search is still emitted.
    QTest::newRow("limit 1 keeps nothing") << QStringList() << 1 << "k" << QStringList() << "k";
    // At most one record goes per search: e, a, b, c, d is 5 long, and dropping d leaves 4, still
    // above the limit of 3.
    QTest::newRow("longer stored list loses one") << QStringList{"a", "b", "c", "d"} << 3 << "e"
                                                  << QStringList{"e", "a", "b", "c"} << "e";
}

void TestToolbarSearch::enterSearchesAndKeepsHistory()
{
    QFETCH(QStringList, before);
    QFETCH(int, maxNum);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, emitted);

    storeHistory(before, maxNum);
    EkToolbarSearch box(nullptr, kOrganization, kApplication);
    QSignalSpy spy(&box, &EkToolbarSearch::search);
    if (!typed.isNull())
        box.lineEdit()->setText(typed);
    QTest::keyClick(&box, Qt::Key_Return);

    QCOMPARE(box.records(), after);
    QCOMPARE(storedRecords(), after);
    // The limit is written along with the records and must come back unchanged, even when there
    // was nothing to search for.
    QCOMPARE(storedMaxNum().toInt(), maxNum);
    if (emitted.isNull()) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), emitted);
        // The box keeps what was typed, all of it selected for the next search.
        QCOMPARE(box.lineEdit()->text(), typed);
        QCOMPARE(box.lineEdit()->selectedText(), typed);
    }
}

void TestToolbarSearch::historyStaysBelowTheLimit()
{
    EkToolbarSearch box(nullptr, kOrganization, kApplication);
    QSignalSpy spy(&box, &EkToolbarSearch::search);
    // With the default limit of 30 the 30th search brings the list to 30 and drops "search 0",
    // which leaves 29 with "search 1" as the oldest.
    for (int i = 0; i < 30; ++i) {
        box.lineEdit()->setText(QStringLiteral("search %1").arg(i));
        box.searchNow();
    }
    QCOMPARE(spy.count(), 30);
    QCOMPARE(box.records().size(), 29);
    QCOMPARE(box.records().first(), QStringLiteral("search 29"));
    QCOMPARE(box.records().last(), QStringLiteral("search 1"));
    QCOMPARE(storedRecords(), box.records());

    const QStringList menu = openMenu(box);
    box.menu()->close();
    // The two extra entries are the separator and the one that clears the history.
    QCOMPARE(menu.size(), 29 + 2);
    QCOMPARE(menu.mid(0, 29), box.records());
}

void TestToolbarSearch::clearWritesEmptyHistoryAndLimit()
{
    storeHistory(QStringList{"a", "b"}, QVariant());
    EkToolbarSearch box(nullptr, kOrganization, kApplication);
    // Building the box reads the store but writes no limit into it, so the 30 found below comes
    // from clear().
    QVERIFY(!storedMaxNum().isValid());

    box.clear();
    QCOMPARE(box.records(), QStringList());
    QSettings settings = store();
    // An absent key would also read as an empty list, so the key itself is checked: clear() stores
    // an empty list and doesn't remove the entry.
    QVERIFY(settings.contains(QStringLiteral("ToolbarSearch/Records")));
    QCOMPARE(storedRecords(), QStringList());
    QCOMPARE(storedMaxNum(), QVariant(30));
}

void TestToolbarSearch::resetOfTheStoreRemovesTheKeys()
{
    EkToolbarSearch box(nullptr, kOrganization, kApplication);
    box.lineEdit()->setText(QStringLiteral("kept in memory"));
    box.searchNow();
    QCOMPARE(storedRecords(), QStringList{"kept in memory"});

    store().clear();
    {
        QSettings settings = store();
        settings.beginGroup(QStringLiteral("ToolbarSearch"));
        QCOMPARE(settings.allKeys(), QStringList());
    }
    EkToolbarSearch fresh(nullptr, kOrganization, kApplication);
    // With the keys gone, a new box starts as on first use, with no records and the default limit.
    QCOMPARE(fresh.records(), QStringList());
    QCOMPARE(fresh.maxNum(), 30);

    // The running box still holds its history and writes it again with its next search.
    box.lineEdit()->setText(QStringLiteral("next"));
    box.searchNow();
    QCOMPARE(storedRecords(), QStringList({"next", "kept in memory"}));
}

void TestToolbarSearch::menuListsHistory()
{
    EkToolbarSearch box(nullptr, kOrganization, kApplication);
    QCOMPARE(openMenu(box), QStringList{"No Search Records"});
    // The entry stays enabled, so it can be chosen; that choosing it searches for nothing is
    // checked in menuEntriesSearchOnlyForRecords().
    QVERIFY(menuAction(box, "No Search Records")->isEnabled());
    box.menu()->close();

    storeHistory(QStringList{"new", "AT&T", "old"}, QVariant());
    EkToolbarSearch withHistory(nullptr, kOrganization, kApplication);
    withHistory.lineEdit()->setText(QStringLiteral("typed"));
    // Qt takes a single & in an action's text as a mnemonic mark, so the text doubles it. The
    // action's data holds the record as it was stored, for searching.
    QCOMPARE(openMenu(withHistory), QStringList({"new", "AT&&T", "old", "--", "Clear Search History"}));
    QCOMPARE(withHistory.menu()->actions().at(1)->data().toString(), QStringLiteral("AT&T"));
    QVERIFY(menuAction(withHistory, "Clear Search History")->shortcut().isEmpty());
    // Opening the menu selects the box's text.
    QCOMPARE(withHistory.lineEdit()->selectedText(), QStringLiteral("typed"));
    withHistory.menu()->close();

    // Reopened, the menu is rebuilt rather than appended to.
    QCOMPARE(openMenu(withHistory).size(), 5);
    withHistory.menu()->close();
}

void TestToolbarSearch::menuEntriesSearchOnlyForRecords()
{
    EkToolbarSearch empty(nullptr, kOrganization, kApplication);
    QSignalSpy emptySpy(&empty, &EkToolbarSearch::search);
    openMenu(empty);
    // trigger() acts as a click would, without depending on the menu's position on screen.
    menuAction(empty, "No Search Records")->trigger();
    empty.menu()->close();
    QCOMPARE(emptySpy.count(), 0);

    storeHistory(QStringList{"x", "abc", "y"}, QVariant());
    EkToolbarSearch box(nullptr, kOrganization, kApplication);
    QSignalSpy spy(&box, &EkToolbarSearch::search);

    openMenu(box);
    menuAction(box, "abc")->trigger();
    box.menu()->close();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("abc"));
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("abc"));
    // A search from the menu reorders the history like a typed one: abc moves from the second
    // place to the first.
    QCOMPARE(box.records(), QStringList({"abc", "x", "y"}));

    openMenu(box);
    menuAction(box, "Clear Search History")->trigger();
    box.menu()->close();
    // Clearing must not count as a search, so the signal is still at its one emission from the
    // record above.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(box.records(), QStringList());
    QCOMPARE(storedRecords(), QStringList());
}

void TestToolbarSearch::completionPopupOffersHistory()
{
    storeHistory(QStringList{"abd", "xyz", "abc"}, QVariant());
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new EkToolbarSearch(&window, kOrganization, kApplication);
    layout->addWidget(box);
    window.show();
    window.activateWindow();
    // Keyboard focus and the pop-up need an active window, so the typing must not start before
    // this.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy spy(box, &EkToolbarSearch::search);

    box->setFocus();
    QCompleter *completer = box->lineEdit()->completer();
    QCOMPARE(completer->completionMode(), QCompleter::PopupCompletion);

    // Matching is case-sensitive: no pop-up for capitals.
    QTest::keyClicks(box, "AB");
    QVERIFY(!completer->popup()->isVisible());
    box->lineEdit()->clear();

    QTest::keyClicks(box, "ab");
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->completionCount(), 2);
    // Both records starting with "ab" are offered in history order, newest first, and not sorted:
    // abd comes before abc.
    QCOMPARE(completer->popup()->model()->index(0, 0).data().toString(), QStringLiteral("abd"));

    // The first Down selects abd and the second abc, so Return has to take the second entry and
    // not simply the first.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QTRY_VERIFY(!completer->popup()->isVisible());
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("abc"));
    // Choosing a completion with Return must search once, not once for the choice and again for
    // the key.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("abc"));
    // The signal is compared at once, but this check runs the event loop, so the history may
    // follow a little later.
    QTRY_COMPARE(box->records(), QStringList({"abc", "abd", "xyz"}));
    QCOMPARE(storedRecords(), box->records());
    // Checked again after the history changed, because updating the completer's list must not
    // disturb the text in the box.
    QCOMPARE(box->lineEdit()->text(), QStringLiteral("abc"));
}

void TestToolbarSearch::searchAnimation()
{
    EkToolbarSearch box(nullptr, kOrganization, kApplication);
    SearchButton *button = box.searchButton();

    // Stopping before any start only puts the search picture back.
    box.stopSearchAnimation();
    QVERIFY(!button->movie());
    QCOMPARE(button->pixmap().size(), QSize(18, 18));

    box.startSearchAnimation();
    QMovie *movie = button->movie();
    QVERIFY(movie);
    QVERIFY(movie->isValid());
    QCOMPARE(movie->state(), QMovie::Running);
    QCOMPARE(movie->currentPixmap().size(), QSize(18, 18));
    // More than one frame, since a still picture would also load as a valid movie.
    QVERIFY(movie->frameCount() > 1);

    box.stopSearchAnimation();
    // The movie is used after the button has let go of it, so stopping must keep the object alive.
    // The next start hands the same one back to the button.
    QCOMPARE(movie->state(), QMovie::NotRunning);
    QVERIFY(!button->movie());
    QCOMPARE(button->pixmap().size(), QSize(18, 18));

    // The same animation is used again.
    box.startSearchAnimation();
    QCOMPARE(button->movie(), movie);
    QCOMPARE(movie->state(), QMovie::Running);
}

void TestToolbarSearch::textsAreTranslated()
{
    EkToolbarSearch box(nullptr, kOrganization, kApplication);
    PrefixTranslator translator(QStringLiteral("xx:"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(box.lineEdit()->text(), QStringLiteral("xx:Search..."));
    QSignalSpy spy(&box, &EkToolbarSearch::search);
    // The box still shows the translated hint, which must be recognised as such and not searched
    // for.
    box.searchNow();
    QCOMPARE(spy.count(), 0);
    // The context is EkToolbarSearch here, unlike the EkExLineEdit of the plain search box, so the
    // same hint needs a translation under each of them.
    QVERIFY(translator.wasAsked("EkToolbarSearch", "Search..."));

    // The menu's texts are looked up when it opens, so they follow the language that is set at
    // that moment.
    QCOMPARE(openMenu(box), QStringList{"xx:No Search Records"});
    box.menu()->close();
    QVERIFY(translator.wasAsked("EkToolbarSearch", "No Search Records"));

    box.lineEdit()->setText(QStringLiteral("a"));
    box.searchNow();
    // The record itself gets no prefix: what the user typed is not passed through translation.
    QCOMPARE(openMenu(box), QStringList({"a", "--", "xx:Clear Search History"}));
    box.menu()->close();
    QVERIFY(translator.wasAsked("EkToolbarSearch", "Clear Search History"));

    // Taken out before the local translator is destroyed, with the events delivered at once so
    // that the box returns to the untranslated texts.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(openMenu(box), QStringList({"a", "--", "Clear Search History"}));
    box.menu()->close();
}

DORVU_TEST_WIDGETS_MAIN(TestToolbarSearch)
#include "tst_toolbarsearch.moc"
