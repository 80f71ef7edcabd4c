#include "tests/support/dorvutest.h"
#include "tests/support/infodialoganswerer.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"
#include "tests/support/textfit.h"

#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "dialogs/ekcreatetorrentpage.h"
#include "dialogs/eknewtaskdialog.h"
#include "dialogs/ekopenlinkgui.h"
#include "dialogs/ekscheduletaskdialog.h"
#include "dialogs/ektorrentgenresultsdialog.h"

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/file_storage.hpp>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace lt = libtorrent;

namespace {

// Widgets that show the user's data (paths, names, addresses), not the program's own words.
const QStringList kDataWidgets = {
    QStringLiteral("bttask_savepath_comboBox"),  QStringLiteral("httpftptask_saveto_comboBox"),
    QStringLiteral("torrentpath_label"),
    QStringLiteral("infohash_label"),           QStringLiteral("bttask_infohash_label"),
};

QString fixtureTorrent(const QString &path)
{
    lt::file_storage storage;
    storage.add_file("Album/track one.mp3", 4000000);
    storage.add_file("Album/cover.jpg", 90000);
    lt::create_torrent creator(storage, 65536, lt::create_torrent::v1_only);
    for (int i = 0; i < creator.num_pieces(); ++i)
        creator.set_hash(lt::piece_index_t(i), lt::sha1_hash("01234567890123456789"));
    creator.set_creator("maker 1.0");
    std::vector<char> out;
    lt::bencode(std::back_inserter(out), creator.generate());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(out.data(), qsizetype(out.size()));
    return path;
}

} // namespace

// Every page of the task dialogs, in the languages the program ships, shows its words whole.
class TestDialogTexts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newTaskPages_data();
    void newTaskPages();
    void createTorrentPages_data();
    void createTorrentPages();
    void openLinkPages_data();
    void openLinkPages();
    void otherDialogs_data();
    void otherDialogs();

private:
    static QString langs() { return TestUtil::binDir() + QStringLiteral("/langs"); }
    // Runs `look` while `dialog` is shown by its own modal loop, then ends that loop.
    static void whileShown(QDialog *dialog, const std::function<void()> &look);

    EkUtilities::DorvuDocs::EkInitDoc m_doc;
    EkDownloadEngineDoc m_engine;
    std::unique_ptr<TestUtil::ScopedLanguage> m_language;
    QString m_torrent;
    InfoDialogAnswerer m_messages; // every message here is unexpected: answered, then reported
};

void TestDialogTexts::initTestCase()
{
    // The language rows come from the compiled translations; without them only English is judged.
    QVERIFY(QFileInfo::exists(langs() + QStringLiteral("/german.dvul")));
    m_doc.organizationName = QStringLiteral("Dorvu");
    m_doc.shortName = QStringLiteral("dorvu");
    m_doc.applicationName = QStringLiteral("Dorvu");
    m_doc.dataDir = TestSandbox::instance()->makeDir(QStringLiteral("data"));
    QSettings(m_doc.organizationName, m_doc.shortName)
        .setValue(QStringLiteral("Config/General/DownloadedTo"), TestSandbox::instance()->makeDir(QStringLiteral("save")));
    m_torrent = fixtureTorrent(TestSandbox::instance()->root() + QStringLiteral("/album.torrent"));
}

void TestDialogTexts::init()
{
    QFETCH(QString, language);
    m_language = std::make_unique<TestUtil::ScopedLanguage>(langs(), language);
    QVERIFY(m_language->loaded());
}

void TestDialogTexts::cleanup()
{
    m_language.reset();
    QVERIFY2(m_messages.texts().isEmpty(), qPrintable(m_messages.texts().join(QLatin1Char('\n'))));
}

void TestDialogTexts::whileShown(QDialog *dialog, const std::function<void()> &look)
{
    QTimer::singleShot(0, dialog, [dialog, look] {
        TestUtil::waitFor([dialog] { return dialog->isVisible(); });
        look();
        dialog->hide();
    });
}

void TestDialogTexts::newTaskPages_data()
{
    TestUtil::addLanguageRows(langs());
}

void TestDialogTexts::newTaskPages()
{
    EkNewTaskDialog dialog;
    dialog.setMainObjects(&m_doc, &m_engine, nullptr);
    QStringList cut;
    const auto judge = [&](const QString &page) {
        for (const QString &text : TestUtil::cutTexts(&dialog, kDataWidgets))
            cut << page + QStringLiteral(": ") + text;
    };
    const auto eachTab = [&](const char *tabs, const QString &page) {
        auto *tabWidget = dialog.findChild<QTabWidget *>(QLatin1String(tabs));
        for (int i = 0; i < tabWidget->count(); ++i) {
            tabWidget->setCurrentIndex(i);
            judge(page + QLatin1Char('/') + tabWidget->tabText(i));
        }
    };

    whileShown(&dialog, [&] { eachTab("bttask_tabWidget", QStringLiteral("torrent")); });
    dialog.openNewTask(EkNewTaskDialog::TorrentFileMode, m_torrent);

    whileShown(&dialog, [&] { eachTab("httpftptask_tabWidget", QStringLiteral("http")); });
    dialog.openNewTask(EkNewTaskDialog::HttpFtpMode, QStringLiteral("ftp://127.0.0.1:9/a.bin"));

    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestDialogTexts::createTorrentPages_data()
{
    TestUtil::addLanguageRows(langs());
}

void TestDialogTexts::createTorrentPages()
{
    // The window shows the page in a dialog of its own, at the page's size.
    QDialog dialog;
    EkCreateTorrentPage page(&dialog);
    page.setInitDoc(&m_doc);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&page);
    page.resetCreateTorrentPage();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList cut = TestUtil::cutTexts(&dialog, kDataWidgets);
    page.findChild<QPushButton *>(QStringLiteral("newtorrenttask_next_pushButton"))->click();
    for (const QString &text : TestUtil::cutTexts(&dialog, kDataWidgets))
        cut << QStringLiteral("advanced: ") + text;
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestDialogTexts::openLinkPages_data()
{
    TestUtil::addLanguageRows(langs());
}

void TestDialogTexts::openLinkPages()
{
    QStringList cut;
    for (int mode : {EkOpenLinkGui::UrlMode, EkOpenLinkGui::MagnetMode}) {
        EkOpenLinkGui gui;
        gui.setInitDoc(&m_doc);
        gui.showMessage = [](const QString &) {};
        whileShown(&gui, [&] {
            for (const QString &text : TestUtil::cutTexts(&gui, kDataWidgets))
                cut << QStringLiteral("mode %1: ").arg(mode) + text;
            gui.close();
        });
        gui.openLink(mode, QString());
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestDialogTexts::otherDialogs_data()
{
    TestUtil::addLanguageRows(langs());
}

void TestDialogTexts::otherDialogs()
{
    QStringList cut;
    for (int storedMode : {0, 1}) {
        EkScheduleTaskDialog schedule(nullptr, storedMode);
        whileShown(&schedule, [&] {
            for (const QString &text : TestUtil::cutTexts(&schedule, kDataWidgets))
                cut << QStringLiteral("schedule: ") + text;
        });
        schedule.exec();
    }

    EkTorrentGenResultsDialog results;
    results.show();
    QVERIFY(QTest::qWaitForWindowExposed(&results));
    for (const QString &text : TestUtil::cutTexts(&results, kDataWidgets))
        cut << QStringLiteral("generation: ") + text;

    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

DORVU_TEST_WIDGETS_MAIN(TestDialogTexts)
#include "tst_dialogtexts.moc"
