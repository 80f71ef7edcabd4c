/*
 * Exercises the EkMyLibrary catalogue and checks both places where its data lives: the rows of a
 * tree widget and the groups below MyLibrary in QSettings. Before each test init() empties the
 * store and creates a new tree; makeLibrary() then joins tree, store, scripted prompter and a
 * fixed clock. A typical test builds the library, makes a category current, scripts answers or
 * files and calls an action on the current item. Rows and stored groups share an id, kept in
 * Qt::UserRole of column 0, which links the two sides in the checks.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testsandbox.h"

#include "tasks/ekmylibrary.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTranslator>
#include <QTreeWidget>

namespace {

const QString kOrg = QStringLiteral("Dorvu");
const QString kApp = QStringLiteral("dorvu");

// Answers the library's questions from a script and records what it was asked.
class ScriptedPrompter : public EkLibraryPrompter
{
public:
    // Answers are used up from the front, one for each question. A script that has run out answers
    // like a cancel, which gives a caller that repeats its question a way to stop.
    std::optional<QString> askText(const QString &title, const QString &label) override
    {
        asked.append(title + QLatin1Char('|') + label);
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
    void showMessage(const QString &text) override { messages.append(text); }
    // Confirmations go into the same list as plain messages, so an empty list proves that neither
    // was shown and a count covers both.
    bool confirm(const QString &text) override
    {
        messages.append(text);
        return confirmAnswer;
    }
    // The list is not used up, so it has to be set again before an add() that should get other
    // files.
    QStringList chooseFiles(const QString &, const QString &, const QString &) override { return files; }

    QList<std::optional<QString>> answers; // nullopt: the user cancels
    QStringList asked;
    QStringList messages;
    bool confirmAnswer = true;
    QStringList files;
};

// Every text of the window's translations comes back marked, so the test sees what was translated.
class MarkingTranslator : public QTranslator
{
public:
    // A null string means "no translation here", and Qt then falls back to the source text, so
    // texts of other contexts stay unmarked.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("MainWindow"))
            return QString();
        return QStringLiteral("~") + QString::fromUtf8(sourceText);
    }
    // QTranslator counts as empty until a file is loaded, and installTranslator() returns false
    // for an empty one. Without this override the QVERIFY around the installation would fail.
    bool isEmpty() const override { return false; }
};

// Opens a new QSettings for each read. Objects for the same store within one process see each
// other's changes at once, so no sync is needed first. A missing key gives an invalid QVariant,
// which toString() turns into an empty string.
QVariant stored(const QString &path)
{
    return QSettings(kOrg, kApp).value(QStringLiteral("MyLibrary/") + path);
}

QStringList groups(const QString &path = QString())
{
    QSettings settings(kOrg, kApp);
    settings.beginGroup(QStringLiteral("MyLibrary"));
    if (!path.isEmpty())
        settings.beginGroup(path);
    return settings.childGroups();
}

// Searches by id, not by text or position: names may be translated or edited, and sorting moves
// rows. The pointer belongs to the tree and is dead after clear().
QTreeWidgetItem *category(QTreeWidget *tree, const QString &id)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->data(0, Qt::UserRole).toString() == id)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

} // namespace

class TestMyLibrary : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void builtInsSortedAndTranslated();
    void bookmarkUrlCheck_data();
    void bookmarkUrlCheck();
    void bookmarkAsksUntilAcceptable();
    void cancelledNameStillAdds();
    void editStoresNameAndDescription();
    void removeCategoryAsksOnce();
    void removeEntryAsksNothing();
    void filter();
    void threeAdditionsInOneSecond();
    void batchOfFilesNeverCollides();
    void missingFileSurvivesRestart();

private:
    EkMyLibrary *makeLibrary();
    QString makeFile(const QString &name);

    std::unique_ptr<QTreeWidget> m_tree;
    ScriptedPrompter m_prompter;
    // The library's clock reads this value, and new ids are built from it, for example
    // Lib1700000000.
    qint64 m_now = 1700000000;
    QString m_dir;
};

void TestMyLibrary::init()
{
    // Emptied before a library exists, so build() finds no categories and has to write the
    // built-in ones.
    QSettings(kOrg, kApp).clear();
    m_tree = std::make_unique<QTreeWidget>();
    m_tree->setColumnCount(4);
    m_tree->setSortingEnabled(true);
    m_prompter = ScriptedPrompter();
    m_now = 1700000000;
    // The counter lives across tests, so each call of init() gets its own directory (lib1, lib2
    // and so on) and files of one test can't turn up in another.
    static int n = 0;
    m_dir = TestSandbox::instance()->makeDir(QStringLiteral("lib%1").arg(++n));
}

void TestMyLibrary::cleanup()
{
    m_tree.reset();
}

EkMyLibrary *TestMyLibrary::makeLibrary()
{
    auto *library = new EkMyLibrary(m_tree.get(), kOrg, kApp, &m_prompter, m_tree.get());
    // m_now is read at each call. No test moves it, so everything added within a test falls into
    // the same second.
    library->setClock([this] { return m_now; });
    // Passes edits on to the library. The tree emits itemChanged from within setText(), so a test
    // can check the store on the next line.
    QObject::connect(m_tree.get(), &QTreeWidget::itemChanged, library, &EkMyLibrary::itemChanged);
    return library;
}

// The content isn't empty, and a file that exists is expected to fill column 1. The file name
// becomes the entry's text in column 0.
QString TestMyLibrary::makeFile(const QString &name)
{
    const QString path = m_dir + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(2048, 'x'));
    return path;
}

void TestMyLibrary::builtInsSortedAndTranslated()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QCOMPARE(QCoreApplication::translate("MainWindow", "Audio"), QStringLiteral("~Audio"));
    makeLibrary()->build();
    // The second build below runs without the marks: had it written the names again, the row would
    // read "Audio" and not "~Audio".
    QCoreApplication::removeTranslator(&translator);

    const QStringList ids{"Cat100001", "Cat100002", "Cat100003", "Cat100004",
                          "Cat100005", "Cat100006", "Cat100007", "Cat100008"};
    const QStringList names{"Audio", "Video", "Software", "Archive", "Document", "Picture", "Game", "Web"};
    QCOMPARE(groups(), ids);
    for (int i = 0; i < ids.size(); ++i)
        QCOMPARE(stored(ids[i] + QStringLiteral("/Name")).toString(), QStringLiteral("~") + names[i]);
    QCOMPARE(m_tree->topLevelItemCount(), 8);
    QStringList shown;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        shown.append(m_tree->topLevelItem(i)->text(0));
    // Id order and name order differ: Archive is Cat100004 but has to come first, so the rows must
    // be sorted by text.
    QStringList sorted = shown;
    sorted.sort();
    QCOMPARE(shown, sorted);
    QCOMPARE(shown.first(), QStringLiteral("~Archive"));
    // Written once: a later build in another language keeps the stored names.
    m_tree->clear();
    makeLibrary()->build();
    QCOMPARE(category(m_tree.get(), QStringLiteral("Cat100001"))->text(0), QStringLiteral("~Audio"));
}

// The check is a prefix test that ignores case, not a parse: "httpwhatever" passes, while a good
// address in the middle of a text doesn't.
void TestMyLibrary::bookmarkUrlCheck_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("http") << "http://example.com" << true;
    QTest::newRow("HTTP upper case") << "HTTP://EXAMPLE.COM" << true;
    QTest::newRow("https") << "https://example.com" << true;
    QTest::newRow("ftp mixed case") << "Ftp://files.example.com" << true;
    QTest::newRow("only the beginning counts") << "httpwhatever" << true;
    QTest::newRow("inside only") << "see http://example.com" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("empty") << "" << false;
}

void TestMyLibrary::bookmarkUrlCheck()
{
    QFETCH(QString, url);
    QFETCH(bool, accepted);
    QCOMPARE(EkMyLibrary::isAcceptableBookmarkUrl(url), accepted);
}

void TestMyLibrary::bookmarkAsksUntilAcceptable()
{
    EkMyLibrary *library = makeLibrary();
    library->build();
    m_tree->setCurrentItem(category(m_tree.get(), QStringLiteral("Cat100008")));
    m_prompter.answers = {QStringLiteral("example.com"), QStringLiteral("javascript:x"),
                          QStringLiteral("https://example.com/"), QStringLiteral("Example")};
    library->add();
    // The first two scripted addresses are refused, which gives two messages. The third is
    // accepted and the fourth answer is the name, so there are four questions in all.
    QCOMPARE(m_prompter.messages, QStringList(2, QStringLiteral("It is an incorrect URL. Please try another one.")));
    QCOMPARE(m_prompter.asked.size(), 4);
    QCOMPARE(m_prompter.asked.last(), QStringLiteral("Name|Website name"));
    const QStringList entries = groups(QStringLiteral("Cat100008"));
    QCOMPARE(entries, QStringList{QStringLiteral("Lib1700000000")});
    QCOMPARE(stored(QStringLiteral("Cat100008/Lib1700000000/Name")).toString(), QStringLiteral("Example"));
    QCOMPARE(stored(QStringLiteral("Cat100008/Lib1700000000/Path")).toString(), QStringLiteral("https://example.com/"));
    QCOMPARE(stored(QStringLiteral("Cat100008/Lib1700000000/Description")).toString(),
             QStringLiteral("https://example.com/"));

    // Cancelling the address question adds nothing.
    m_prompter.answers = {std::nullopt};
    library->add();
    QCOMPARE(groups(QStringLiteral("Cat100008")).size(), 1);
}

// A cancel counts differently for the two questions: at the address it stops the addition, at the
// name it only leaves the name empty.
void TestMyLibrary::cancelledNameStillAdds()
{
    EkMyLibrary *library = makeLibrary();
    library->build();
    m_tree->setCurrentItem(category(m_tree.get(), QStringLiteral("Cat100008")));
    m_prompter.answers = {QStringLiteral("ftp://files.example.com/"), std::nullopt};
    library->add();
    QCOMPARE(stored(QStringLiteral("Cat100008/Lib1700000000/Name")).toString(), QString());
    // The name would also read as empty if nothing had been added, so the row count is what proves
    // the addition.
    QCOMPARE(category(m_tree.get(), QStringLiteral("Cat100008"))->childCount(), 1);
}

void TestMyLibrary::editStoresNameAndDescription()
{
    EkMyLibrary *library = makeLibrary();
    library->build();
    library->addCategory();
    const QString id = QStringLiteral("Cat1700000000");
    QCOMPARE(stored(id + QStringLiteral("/Name")).toString(), QStringLiteral("New category"));
    QTreeWidgetItem *item = category(m_tree.get(), id);
    QVERIFY(item);
    item->setText(0, QStringLiteral("Films"));
    item->setText(3, QStringLiteral("what I watch"));
    // Done last, so that a handler that took no notice of the column would overwrite one of the
    // two values checked next.
    item->setText(1, QStringLiteral("ignored"));
    QCOMPARE(stored(id + QStringLiteral("/Name")).toString(), QStringLiteral("Films"));
    QCOMPARE(stored(id + QStringLiteral("/Description")).toString(), QStringLiteral("what I watch"));

    m_tree->setCurrentItem(item);
    m_prompter.files = {makeFile(QStringLiteral("a.mkv"))};
    library->add();
    QTreeWidgetItem *entry = item->child(0);
    QVERIFY(entry);
    entry->setText(0, QStringLiteral("A film"));
    entry->setText(3, QStringLiteral("seen"));
    const QString entryGroup = id + QLatin1Char('/') + entry->data(0, Qt::UserRole).toString();
    QCOMPARE(stored(entryGroup + QStringLiteral("/Name")).toString(), QStringLiteral("A film"));
    QCOMPARE(stored(entryGroup + QStringLiteral("/Description")).toString(), QStringLiteral("seen"));
    QCOMPARE(stored(entryGroup + QStringLiteral("/Path")).toString(), m_dir + QStringLiteral("/a.mkv"));
    // contains() tells a key that isn't there from one with an empty value. The size is not kept
    // in the store.
    QVERIFY(!QSettings(kOrg, kApp).contains(QStringLiteral("MyLibrary/") + entryGroup + QStringLiteral("/Size")));
}

void TestMyLibrary::removeCategoryAsksOnce()
{
    EkMyLibrary *library = makeLibrary();
    library->build();
    QTreeWidgetItem *audio = category(m_tree.get(), QStringLiteral("Cat100001"));
    m_tree->setCurrentItem(audio);
    m_prompter.files = {makeFile(QStringLiteral("a.mp3")), makeFile(QStringLiteral("b.mp3"))};
    library->add();
    QCOMPARE(groups(QStringLiteral("Cat100001")).size(), 2);

    m_tree->setCurrentItem(audio);
    m_prompter.confirmAnswer = false;
    library->removeCurrent();
    QCOMPARE(m_prompter.messages, QStringList{QStringLiteral("Are you sure to delete this category?")});
    QVERIFY(groups().contains(QStringLiteral("Cat100001")));

    m_prompter.confirmAnswer = true;
    library->removeCurrent();
    // One message from each of the two attempts. A question for each entry would give a higher
    // count.
    QCOMPARE(m_prompter.messages.size(), 2);
    QVERIFY(!groups().contains(QStringLiteral("Cat100001")));
    // Searches again by id, because audio must not be used once its row has been removed.
    QVERIFY(!category(m_tree.get(), QStringLiteral("Cat100001")));
}

void TestMyLibrary::removeEntryAsksNothing()
{
    EkMyLibrary *library = makeLibrary();
    library->build();
    QTreeWidgetItem *video = category(m_tree.get(), QStringLiteral("Cat100002"));
    m_tree->setCurrentItem(video);
    m_prompter.files = {makeFile(QStringLiteral("v.mp4"))};
    library->add();
    m_tree->setCurrentItem(video->child(0));
    library->removeCurrent();
    QVERIFY(m_prompter.messages.isEmpty());
    QVERIFY(groups(QStringLiteral("Cat100002")).isEmpty());
    QCOMPARE(video->childCount(), 0);
    // The catalogue never deletes the file itself.
    QVERIFY(QFile::exists(m_dir + QStringLiteral("/v.mp4")));
}

void TestMyLibrary::filter()
{
    EkMyLibrary *library = makeLibrary();
    library->build();
    QTreeWidgetItem *docs = category(m_tree.get(), QStringLiteral("Cat100005"));
    m_tree->setCurrentItem(docs);
    m_prompter.files = {makeFile(QStringLiteral("Report.pdf")), makeFile(QStringLiteral("notes.txt"))};
    library->add();
    QTreeWidgetItem *notes = nullptr;
    QTreeWidgetItem *report = nullptr;
    // Sorting decides the order of the children, so the name picks which of the two pointers gets
    // the item.
    for (int i = 0; i < docs->childCount(); ++i)
        (docs->child(i)->text(0) == QLatin1String("notes.txt") ? notes : report) = docs->child(i);
    notes->setText(3, QStringLiteral("Quarterly figures"));

    // Blanks around the text and its case are ignored: this has to find Report.pdf.
    library->filter(QStringLiteral("  REPORT "));
    QVERIFY(!report->isHidden());
    QVERIFY(notes->isHidden());
    QVERIFY(!docs->isHidden());
    QVERIFY(docs->isExpanded());
    library->filter(QStringLiteral("quarterly"));
    QVERIFY(report->isHidden());
    QVERIFY(!notes->isHidden());
    library->filter(QString());
    QVERIFY(!report->isHidden());
    QVERIFY(!notes->isHidden());
}

// Ids come from a clock in seconds, so additions within the same second have to move on to the
// next number.
void TestMyLibrary::threeAdditionsInOneSecond()
{
    EkMyLibrary *library = makeLibrary();
    library->build();
    for (int i = 0; i < 3; ++i)
        library->addCategory();
    QStringList own;
    for (const QString &id : groups()) {
        // Leaves out the built-in ids, Cat100001 to Cat100008. The new ones begin with Cat1700 and
        // don't match this prefix.
        if (!id.startsWith(QLatin1String("Cat1000")))
            own.append(id);
    }
    QCOMPARE(own, (QStringList{"Cat1700000000", "Cat1700000001", "Cat1700000002"}));

    QTreeWidgetItem *web = category(m_tree.get(), QStringLiteral("Cat100008"));
    for (int i = 0; i < 3; ++i) {
        m_tree->setCurrentItem(web);
        m_prompter.answers = {QStringLiteral("http://example.com/%1").arg(i), QStringLiteral("site %1").arg(i)};
        library->add();
    }
    // Two entries with one id would share a stored group, and the store would then hold fewer
    // groups than the tree has rows.
    QCOMPARE(groups(QStringLiteral("Cat100008")).size(), 3);
    QCOMPARE(web->childCount(), 3);
}

void TestMyLibrary::batchOfFilesNeverCollides()
{
    EkMyLibrary *library = makeLibrary();
    library->build();
    QTreeWidgetItem *archive = category(m_tree.get(), QStringLiteral("Cat100004"));
    m_tree->setCurrentItem(archive);
    m_prompter.files = {makeFile(QStringLiteral("1.zip")), makeFile(QStringLiteral("2.zip"))};
    library->add();
    // The next addition in the same second would take the batch's second id.
    m_tree->setCurrentItem(archive);
    m_prompter.files = {makeFile(QStringLiteral("3.zip")), makeFile(QStringLiteral("4.zip"))};
    library->add();
    // Two batches of two files: the first takes the numbers ending in 0 and 1, the second goes on
    // with 2 and 3 though the clock hasn't moved.
    QCOMPARE(groups(QStringLiteral("Cat100004")),
             (QStringList{"Lib1700000000", "Lib1700000001", "Lib1700000002", "Lib1700000003"}));
    QCOMPARE(archive->childCount(), 4);
}

void TestMyLibrary::missingFileSurvivesRestart()
{
    EkMyLibrary *library = makeLibrary();
    library->build();
    QTreeWidgetItem *software = category(m_tree.get(), QStringLiteral("Cat100003"));
    m_tree->setCurrentItem(software);
    const QString kept = makeFile(QStringLiteral("kept.bin"));
    const QString gone = makeFile(QStringLiteral("gone.bin"));
    m_prompter.files = {kept, gone};
    library->add();
    QVERIFY(QFile::remove(gone)); // media unmounted

    // The next run.
    m_tree = std::make_unique<QTreeWidget>();
    m_tree->setColumnCount(4);
    // A new library on a new tree has only the store to read from, as after a restart.
    makeLibrary()->build();
    QCOMPARE(groups(QStringLiteral("Cat100003")).size(), 2);
    software = category(m_tree.get(), QStringLiteral("Cat100003"));
    QCOMPARE(software->childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const QTreeWidgetItem *entry = software->child(i);
        // For kept.bin each check expects false, for gone.bin true: the role is set, column 1 is
        // empty and the text has the disabled colour.
        const bool missing = entry->text(0) == QLatin1String("gone.bin");
        QCOMPARE(entry->data(0, EkMyLibrary::kMissingRole).toBool(), missing);
        QCOMPARE(entry->text(1).isEmpty(), missing);
        QCOMPARE(entry->foreground(0).color() == QApplication::palette().color(QPalette::Disabled, QPalette::Text),
                 missing);
    }
}

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included after it.
DORVU_TEST_WIDGETS_MAIN(TestMyLibrary)
#include "tst_mylibrary.moc"
