#include "tests/support/dorvutest.h"
#include "tests/support/infodialoganswerer.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include "core/base/ekutilities.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ekstoredtask.h"
#include "core/engine/tasks/ektaskstore.h"
#include "dialogs/eknewtaskdialog.h"
#include "core/engine/tasks/ektaskrecords.h"
#include "dialogs/ekurlprobe.h"
#include "platform/eksecretstore.h"

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

namespace lt = libtorrent;

namespace {

const QString kOrg = QStringLiteral("Dorvu");
const QString kApp = QStringLiteral("dorvu");
constexpr qint64 kNow = 1700000000; // 2023-11-14 22:13:20 UTC

QByteArray encode(const lt::entry &entry)
{
    std::vector<char> out;
    lt::bencode(std::back_inserter(out), entry);
    return QByteArray(out.data(), qsizetype(out.size()));
}

// Four files in the folder "Show": sizes 1000, 2000, 3000 and 4000 bytes.
lt::entry fixtureTorrent()
{
    lt::file_storage storage;
    const char *names[] = {"Show/a.avi", "Show/b.srt", "Show/c.nfo", "Show/d.avi"};
    for (int i = 0; i < 4; ++i)
        storage.add_file(names[i], (i + 1) * 1000);
    lt::create_torrent creator(storage, 16384, lt::create_torrent::v1_only);
    creator.set_hash(lt::piece_index_t(0), lt::sha1_hash("01234567890123456789"));
    creator.set_creator("maker");
    return creator.generate();
}

// The same four files as the library lays them out for hybrid torrents: each starts on a piece,
// with a pad file (".pad/<n>") before it, which the user never asked for.
lt::entry paddedFixtureTorrent()
{
    lt::file_storage storage;
    const char *names[] = {"Show/a.avi", "Show/b.srt", "Show/c.nfo", "Show/d.avi"};
    for (int i = 0; i < 4; ++i)
        storage.add_file(names[i], (i + 1) * 1000);
    lt::create_torrent creator(storage, 16384, lt::create_torrent::v1_only | lt::create_torrent::canonical_files);
    for (const lt::piece_index_t piece : creator.piece_range())
        creator.set_hash(piece, lt::sha1_hash("01234567890123456789"));
    return creator.generate();
}

// Where each file of the torrent lies in its file list, by path.
QHash<QString, int> torrentIndexes(const QByteArray &torrent)
{
    const lt::torrent_info info(lt::span<const char>(torrent.constData(), torrent.size()), lt::from_span);
    QHash<QString, int> indexes;
    for (const lt::file_index_t f : info.files().file_range())
        indexes.insert(QString::fromStdString(info.files().file_path(f)), int(static_cast<std::int32_t>(f)));
    return indexes;
}

QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = TestSandbox::instance()->root() + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QStringList storedIds()
{
    QSettings settings(kOrg, kApp);
    settings.beginGroup(QStringLiteral("DownloadTasks"));
    return settings.childGroups();
}

QMap<QString, QVariant> storedKeys(const QString &id)
{
    QSettings settings(kOrg, kApp);
    settings.beginGroup(QStringLiteral("DownloadTasks/") + id);
    QMap<QString, QVariant> keys;
    for (const QString &key : settings.childKeys())
        keys.insert(key, settings.value(key));
    return keys;
}

} // namespace

class TestNewTaskDialog : public QObject
{
    Q_OBJECT

private:
    EkUtilities::DorvuDocs::EkInitDoc m_doc;
    EkDownloadEngineDoc m_engine;
    InfoDialogAnswerer m_messages;
    QString m_saveFolder;

    std::unique_ptr<EkNewTaskDialog> makeDialog()
    {
        auto dialog = std::make_unique<EkNewTaskDialog>();
        dialog->setMainObjects(&m_doc, &m_engine, nullptr);
        dialog->taskRecords()->idScheme().setClock([] { return kNow; });
        return dialog;
    }

    template<typename T>
    static T *child(EkNewTaskDialog *dialog, const char *name)
    {
        T *widget = dialog->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }

    // Runs `steps` inside the dialog's modal loop, once it is shown.
    static void whileShown(EkNewTaskDialog *dialog, std::function<void()> steps)
    {
        QTimer::singleShot(0, dialog, [dialog, steps] {
            TestUtil::waitFor([dialog] { return dialog->isVisible(); });
            steps();
            if (dialog->isVisible())
                dialog->hide();
        });
    }

private slots:
    void initTestCase()
    {
        EkSecretStore::setBackend(EkSecretStore::Backend::File);
        m_doc.organizationName = kOrg;
        m_doc.shortName = kApp;
        m_doc.applicationName = QStringLiteral("Dorvu");
        m_doc.dataDir = TestSandbox::instance()->makeDir(QStringLiteral("data"));
        m_saveFolder = TestSandbox::instance()->makeDir(QStringLiteral("save"));
    }

    void init()
    {
        m_messages.clear();
        QSettings settings(kOrg, kApp);
        settings.clear();
        settings.setValue(QStringLiteral("Config/General/DownloadedTo"), m_saveFolder);
        settings.sync();
        // Torrent copies of earlier cases would take the ids the frozen clock gives.
        QDir(m_doc.dataDir).removeRecursively();
        QDir().mkpath(m_doc.dataDir);
    }

    void btPageWritesTheTask()
    {
        const QByteArray torrent = encode(fixtureTorrent());
        const QString path = writeFile(QStringLiteral("fixture.torrent"), torrent);
        auto dialog = makeDialog();
        QTableWidget *table = child<QTableWidget>(dialog.get(), "bttask_files_tableWidget");
        whileShown(dialog.get(), [&] {
            QCOMPARE(table->rowCount(), 4);
            table->item(1, 0)->setCheckState(Qt::Unchecked);
            emit table->itemClicked(table->item(1, 0));
            table->item(3, 1)->setText(QStringLiteral("b.avi"));
            child<QPushButton>(dialog.get(), "bttask_startdownload_pushButton")->click();
        });
        dialog->openNewTask(EkNewTaskDialog::TorrentFileMode, path);
        QCOMPARE(m_messages.texts(), QStringList());
        QCOMPARE(dialog->resultFlag, 0);
        QCOMPARE(dialog->taskId, QString::number(kNow));
        const QMap<QString, QVariant> keys = storedKeys(dialog->taskId);
        QCOMPARE(keys.value("TaskType").toInt(), 0);
        QCOMPARE(keys.value("IgnoredFiles").toStringList(), QStringList{"1"});
        QCOMPARE(keys.value("NewSaveFileNames").toStringList(), QStringList{"3:b.avi"});
        QCOMPARE(keys.value("Size").toLongLong(), 10000 - 2000);
        QCOMPARE(keys.value("TorrentName").toString(), QStringLiteral("Show"));
        QCOMPARE(keys.value("SavePathName").toString(), m_saveFolder + QStringLiteral("/Show"));
        QCOMPARE(keys.value("TrackerLoginFlag").toInt(), 0);
        QFile copy(keys.value("TorrentInput").toString());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), torrent);
    }

    void padFilesAreNotTheUsersFiles_data()
    {
        QTest::addColumn<bool>("selectAll");
        QTest::newRow("one file unticked, one renamed") << false;
        QTest::newRow("select all off") << true;
    }
    // The rows show the user's four files only; what is chosen on them is stored under the
    // torrent's own file indexes, which count the pad files.
    void padFilesAreNotTheUsersFiles()
    {
        QFETCH(bool, selectAll);
        const QByteArray torrent = encode(paddedFixtureTorrent());
        const QHash<QString, int> index = torrentIndexes(torrent);
        QVERIFY(index.size() > 4);
        QVERIFY(index.value(QStringLiteral("Show/d.avi")) != 3);
        const QString path = writeFile(QStringLiteral("padded.torrent"), torrent);
        auto dialog = makeDialog();
        QTableWidget *table = child<QTableWidget>(dialog.get(), "bttask_files_tableWidget");
        QLabel *sizes = child<QLabel>(dialog.get(), "bttask_downloadspacesizes_label");
        const auto sizesShown = [](qint64 selected, qint64 total) {
            return EkUtilities::formatSize(float(selected), 'f', 2) + QLatin1Char('/')
                + EkUtilities::formatSize(float(total), 'f', 2) + QLatin1Char(' ');
        };
        whileShown(dialog.get(), [&] {
            QCOMPARE(table->rowCount(), 4);
            for (int row = 0; row < 4; ++row)
                QVERIFY2(!table->item(row, 0)->text().contains(QLatin1String(".pad")), qPrintable(table->item(row, 0)->text()));
            QVERIFY2(sizes->text().startsWith(sizesShown(10000, 10000)), qPrintable(sizes->text()));
            if (selectAll) {
                child<QCheckBox>(dialog.get(), "bttask_selectall_checkBox")->setChecked(false);
                QVERIFY2(sizes->text().startsWith(sizesShown(0, 10000)), qPrintable(sizes->text()));
            } else {
                table->item(1, 0)->setCheckState(Qt::Unchecked);
                emit table->itemClicked(table->item(1, 0));
                QVERIFY2(sizes->text().startsWith(sizesShown(8000, 10000)), qPrintable(sizes->text()));
                table->item(3, 1)->setText(QStringLiteral("e.avi"));
            }
            child<QPushButton>(dialog.get(), "bttask_startdownload_pushButton")->click();
        });
        dialog->openNewTask(EkNewTaskDialog::TorrentFileMode, path);
        QCOMPARE(dialog->resultFlag, 0);
        const QMap<QString, QVariant> keys = storedKeys(dialog->taskId);
        const auto at = [&](const char *file) { return QString::number(index.value(QLatin1String(file))); };
        if (selectAll) {
            QCOMPARE(keys.value("IgnoredFiles").toStringList(),
                     (QStringList{at("Show/a.avi"), at("Show/b.srt"), at("Show/c.nfo"), at("Show/d.avi")}));
            QCOMPARE(keys.value("Size").toLongLong(), 0);
        } else {
            QCOMPARE(keys.value("IgnoredFiles").toStringList(), QStringList{at("Show/b.srt")});
            QCOMPARE(keys.value("NewSaveFileNames").toStringList(), QStringList{at("Show/d.avi") + QStringLiteral(":e.avi")});
            QCOMPARE(keys.value("Size").toLongLong(), 10000 - 2000);
        }
    }

    void savedNamesStayPlain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("plain") << "new.avi" << QStringList{"0:new.avi"};
        // Each name of the typed path on its own: the engine takes the last one.
        QTest::newRow("climbing") << "../../escape.avi" << QStringList{"0:escape.avi"};
        QTest::newRow("absolute") << "/etc/cron.d/x" << QStringList{"0:etc/cron.d/x"};
        QTest::newRow("path kept, names reduced") << "Show/sub/a: b?.avi" << QStringList{"0:Show/sub/a_ b_.avi"};
        QTest::newRow("dot-dot") << ".." << QStringList();
        QTest::newRow("empty") << "" << QStringList();
    }
    void savedNamesStayPlain()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, stored);
        const QString path = writeFile(QStringLiteral("names.torrent"), encode(fixtureTorrent()));
        auto dialog = makeDialog();
        QTableWidget *table = child<QTableWidget>(dialog.get(), "bttask_files_tableWidget");
        whileShown(dialog.get(), [&] {
            table->item(0, 1)->setText(typed);
            child<QPushButton>(dialog.get(), "bttask_startdownload_pushButton")->click();
        });
        dialog->openNewTask(EkNewTaskDialog::TorrentFileMode, path);
        QCOMPARE(dialog->resultFlag, 0);
        QCOMPARE(storedKeys(dialog->taskId).value("NewSaveFileNames").toStringList(), stored);
    }

    void refusedTorrentsShowNoDialog_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QByteArray() << "File is empty. Please check if it is a valid Torrent.";
        QTest::newRow("junk") << QByteArray("<html>") << "This is not a valid Torrent file. Please choose another one.";
        QTest::newRow("too large") << QByteArray(30000001, 'd') << "File too large. Please check if it is a valid Torrent.";
    }
    void refusedTorrentsShowNoDialog()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        auto dialog = makeDialog();
        bool shown = false;
        QTimer::singleShot(0, dialog.get(), [&] {
            shown = dialog->isVisible();
            dialog->hide();
        });
        dialog->openNewTask(EkNewTaskDialog::TorrentFileMode, writeFile(QStringLiteral("bad.torrent"), bytes));
        QCoreApplication::processEvents();
        QVERIFY(!shown);
        QCOMPARE(dialog->resultFlag, 1);
        QCOMPARE(m_messages.texts(), QStringList{message});
        QVERIFY(storedIds().isEmpty());
    }

    void torrentTextsArePlain()
    {
        lt::entry entry = fixtureTorrent();
        entry["publisher"] = "<b>Pub</b><img src=x>";
        entry["publisher-url"] = "javascript:alert(1)";
        entry["comment"] = "<a href='http://x'>c</a>";
        auto dialog = makeDialog();
        QLabel *publisher = child<QLabel>(dialog.get(), "bttask_publisher_label");
        QLabel *publisherUrl = child<QLabel>(dialog.get(), "bttask_publisherurl_label");
        QString publisherText, urlText;
        whileShown(dialog.get(), [&] {
            publisherText = publisher->text();
            urlText = publisherUrl->text();
        });
        dialog->openNewTask(EkNewTaskDialog::TorrentFileMode, writeFile(QStringLiteral("html.torrent"), encode(entry)));
        QCOMPARE(publisherText, QStringLiteral("&lt;b&gt;Pub&lt;/b&gt;&lt;img src=x&gt;"));
        QCOMPARE(urlText, QStringLiteral("javascript:alert(1)"));
        QVERIFY(!urlText.contains(QLatin1String("<a")));

        entry["publisher-url"] = "https://example.org/?a=1&b=\"2\"";
        whileShown(dialog.get(), [&] { publisherText = publisher->text(); });
        dialog->openNewTask(EkNewTaskDialog::TorrentFileMode, writeFile(QStringLiteral("html2.torrent"), encode(entry)));
        QCOMPARE(publisherText, QStringLiteral("<a href=\"https://example.org/?a=1&amp;b=&quot;2&quot;\">"
                                               "&lt;b&gt;Pub&lt;/b&gt;&lt;img src=x&gt;</a>"));
        QCOMPARE(child<QLabel>(dialog.get(), "bttask_torrentname_label")->textFormat(), Qt::PlainText);
    }

    void silentHttpAddWritesTheRecord()
    {
        auto dialog = makeDialog();
        dialog->addHttpFtpTaskSilently(QStringLiteral("  http://127.0.0.1:1/dir/get.php?id=3  "), QString(), 0);
        QCOMPARE(m_messages.texts(), QStringList());
        QCOMPARE(dialog->resultFlag, 0);
        const QString stamp = QDateTime::fromSecsSinceEpoch(kNow).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        const QMap<QString, QVariant> keys = storedKeys(dialog->taskId);
        QCOMPARE(keys.keys(), (QStringList{"Description", "MirrorURLs", "Referer", "SavePathName", "TaskType", "URL"}));
        QCOMPARE(keys.value("TaskType").toInt(), 3);
        QCOMPARE(keys.value("URL").toString(), QStringLiteral("http://127.0.0.1:1/dir/get.php?id=3"));
        QCOMPARE(keys.value("SavePathName").toString(), m_saveFolder + QLatin1Char('/') + stamp + QStringLiteral("_get.php"));

        // The same file again (named by the next id's time): the message, nothing written, and no
        // stale success.
        const QString next = QDateTime::fromSecsSinceEpoch(kNow + 1).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        QFile(m_saveFolder + QLatin1Char('/') + next + QStringLiteral("_get.php")).open(QIODevice::WriteOnly);
        dialog->addHttpFtpTaskSilently(QStringLiteral("http://127.0.0.1:1/dir/get.php?id=3"), QString(), 2);
        QCOMPARE(dialog->resultFlag, 1);
        QCOMPARE(m_messages.texts(), QStringList{"A file with the same name already exists. Please choose another save path or file name."});
        QCOMPARE(storedIds().size(), 1);
    }

    void startChecks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("mirrors");
        QTest::addColumn<QString>("message");
        QTest::newRow("7 characters") << "ftp://a" << "" << "This is an incorrect URL. Please check the validity of input URL.";
        QTest::newRow("8 characters") << "http://a" << "" << "";
        QTest::newRow("capital scheme") << "HTTPS://host/x" << "" << "";
        QTest::newRow("other scheme") << "file:///etc/passwd" << "" << "This is an incorrect URL. Please check the validity of input URL.";
        QTest::newRow("short mirror") << "http://host/x" << "http://a" << "One or more mirror URLs are not valid.";
        QTest::newRow("mirror") << "http://host/y" << "\n http://ab \n\n" << "";
        QTest::newRow("blank mirror line") << "http://host/z" << "http://ab\n   \nhttp://cd" << "One or more mirror URLs are not valid.";
    }
    void startChecks()
    {
        QFETCH(QString, url);
        QFETCH(QString, mirrors);
        QFETCH(QString, message);
        auto dialog = makeDialog();
        whileShown(dialog.get(), [&] {
            child<QCheckBox>(dialog.get(), "httpftptask_mirrorurls_checkBox")->setChecked(!mirrors.isEmpty());
            child<QPlainTextEdit>(dialog.get(), "httpftptask_mirrorurls_plainTextEdit")->setPlainText(mirrors);
            child<QPushButton>(dialog.get(), "httpftptask_startdownload_pushButton")->click();
        });
        dialog->openNewTask(EkNewTaskDialog::HttpFtpMode, url);
        QCOMPARE(m_messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(dialog->resultFlag, message.isEmpty() ? 0 : 1);
        if (!mirrors.isEmpty() && message.isEmpty())
            QCOMPARE(storedKeys(dialog->taskId).value("MirrorURLs").toStringList(), QStringList{"http://ab"});
    }

    void probeOnlyForWebAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("probed");
        QTest::newRow("ftp") << "ftp://127.0.0.1/x" << false;
        QTest::newRow("capital https") << "HTTPS://127.0.0.1:1/x" << true;
    }
    void probeOnlyForWebAddresses()
    {
        QFETCH(QString, url);
        QFETCH(bool, probed);
        auto dialog = makeDialog();
        bool running = false;
        whileShown(dialog.get(), [&] { running = dialog->urlProbe()->isRunning(); });
        dialog->openNewTask(EkNewTaskDialog::HttpFtpMode, url);
        QCOMPARE(running, probed);
    }

    void probeFillsTheName()
    {
        TestHttpServer server;
        QVERIFY(server.start());
        server.setBody(QStringLiteral("/files/movie%20one.mkv"), "x");
        auto dialog = makeDialog();
        QString name;
        whileShown(dialog.get(), [&] {
            QLineEdit *rename = child<QLineEdit>(dialog.get(), "httpftptask_rename_lineEdit");
            TestUtil::waitFor([&] { return !rename->text().isEmpty(); });
            name = rename->text();
        });
        dialog->openNewTask(EkNewTaskDialog::HttpFtpMode, server.url(QStringLiteral("/files/movie one.mkv")).toString());
        QCOMPARE(name, QStringLiteral("movie one.mkv"));
    }

    // Credentials are secrets: never in the settings file in clear, and never inside the URL.
    void credentialsStaySecret()
    {
        auto dialog = makeDialog();
        whileShown(dialog.get(), [&] {
            child<QCheckBox>(dialog.get(), "httpftptask_authentication_checkBox")->setChecked(true);
            child<QLineEdit>(dialog.get(), "httpftptask_username_lineEdit")->setText(QStringLiteral("alice"));
            child<QLineEdit>(dialog.get(), "httpftptask_password_lineEdit")->setText(QStringLiteral("Sesame-42"));
            child<QPushButton>(dialog.get(), "httpftptask_startdownload_pushButton")->click();
        });
        dialog->openNewTask(EkNewTaskDialog::HttpFtpMode, QStringLiteral("http://bob:Other-77@127.0.0.1:1/f.bin"));
        QCOMPARE(dialog->resultFlag, 0);
        const QString httpId = dialog->taskId;

        const QString path = writeFile(QStringLiteral("login.torrent"), encode(fixtureTorrent()));
        whileShown(dialog.get(), [&] {
            child<QCheckBox>(dialog.get(), "bttask_trackerlogin_checkBox")->setChecked(true);
            child<QLineEdit>(dialog.get(), "bttask_trackerloginusername_lineEdit")->setText(QStringLiteral("carol"));
            child<QLineEdit>(dialog.get(), "bttask_trackerloginpassword_lineEdit")->setText(QStringLiteral("Tracker-99"));
            child<QPushButton>(dialog.get(), "bttask_startdownload_pushButton")->click();
        });
        dialog->openNewTask(EkNewTaskDialog::TorrentFileMode, path);
        QCOMPARE(dialog->resultFlag, 0);
        const QString btId = dialog->taskId;

        QFile file(QSettings(kOrg, kApp).fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        for (const char *secret : {"Sesame-42", "Other-77", "Tracker-99"})
            QVERIFY2(!bytes.contains(secret), secret);
        QVERIFY(!storedKeys(httpId).value("URL").toString().contains(QLatin1Char('@')));

        // The engine's side reads them back.
        const EkTaskStore store(kOrg, kApp);
        const std::optional<EkStoredTask> http = store.read(httpId);
        QVERIFY(http);
        QCOMPARE(http->urlUser, QStringLiteral("alice"));
        QCOMPARE(http->urlPassword, QStringLiteral("Sesame-42"));
        const std::optional<EkStoredTask> bt = store.read(btId);
        QVERIFY(bt);
        QCOMPARE(bt->trackerLoginDetails, (QStringList{"carol", "Tracker-99"}));
    }

    void propertiesChangeNothing()
    {
        auto dialog = makeDialog();
        dialog->addHttpFtpTaskSilently(QStringLiteral("http://127.0.0.1:1/p.bin"), QStringLiteral("p.bin"), 0);
        QCOMPARE(dialog->resultFlag, 0);
        const QString id = dialog->taskId;
        EkHttpFtpProxy proxy;
        proxy.proxyType = 2;
        proxy.proxyHost = QStringLiteral("proxy.example");
        proxy.proxyPort = 8080;
        m_engine.setProxy(proxy);
        const QMap<QString, QVariant> before = storedKeys(id);

        QString shownUrl;
        whileShown(dialog.get(), [&] {
            shownUrl = child<QLineEdit>(dialog.get(), "httpftptask_url_lineEdit")->text();
            QVERIFY(!child<QPushButton>(dialog.get(), "httpftptask_startdownload_pushButton")->isVisible());
            child<QSpinBox>(dialog.get(), "httpftptask_proxy_httpftp_port_spinBox")->setValue(1);
            child<QComboBox>(dialog.get(), "httpftptask_proxy_httpftp_type_comboBox")->setCurrentIndex(0);
            child<QPushButton>(dialog.get(), "httpftptask_cancel_pushButton")->click();
        });
        dialog->showTaskProperties(EkNewTaskDialog::HttpFtpProperties, id);
        QCOMPARE(shownUrl, QStringLiteral("http://127.0.0.1:1/p.bin"));
        QCOMPARE(dialog->resultFlag, 1);
        QCOMPARE(storedKeys(id), before);
        QCOMPARE(m_engine.proxy().proxyType, 2);
        QCOMPARE(m_engine.proxy().proxyPort, 8080);
        QCOMPARE(m_engine.proxy().proxyHost, QStringLiteral("proxy.example"));
        QCOMPARE(dialog->showTaskProperties(4, id), 0);
    }

    // A refusal or a chooser inside the dialog's modal run keeps that run: the dialog stays on
    // screen until the corrected Start, and only then does the entry return, with the task written.
    // Each step goes back through the event loop, as the user's clicks do.
    void modalRunSurvivesMessagesAndChoosers_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<QString>("message");
        QTest::newRow("incorrect URL") << "httpftp" << "refusal" << "This is an incorrect URL. Please check the validity of input URL.";
        QTest::newRow("bad mirror") << "httpftp" << "mirror" << "One or more mirror URLs are not valid.";
        QTest::newRow("folder chooser") << "httpftp" << "chooser" << "";
        QTest::newRow("torrent folder chooser") << "bt" << "chooser" << "";
    }
    void modalRunSurvivesMessagesAndChoosers()
    {
        QFETCH(QString, page);
        QFETCH(QString, interruption);
        QFETCH(QString, message);
        const bool http = page == QLatin1String("httpftp");
        const QString chosen = TestSandbox::instance()->makeDir(QStringLiteral("chosen-") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        auto dialog = makeDialog();
        EkNewTaskDialog *d = dialog.get();
        QPushButton *start = child<QPushButton>(d, http ? "httpftptask_startdownload_pushButton" : "bttask_startdownload_pushButton");
        QLineEdit *url = child<QLineEdit>(d, "httpftptask_url_lineEdit");
        QCheckBox *mirrorBox = child<QCheckBox>(d, "httpftptask_mirrorurls_checkBox");
        QPlainTextEdit *mirrors = child<QPlainTextEdit>(d, "httpftptask_mirrorurls_plainTextEdit");

        // The folder chooser is answered as a user would: the folder typed, then Choose.
        QTimer chooser;
        chooser.setInterval(10);
        connect(&chooser, &QTimer::timeout, this, [&] {
            auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!files || !files->isVisible())
                return;
            // The typed path, as a user types it: the list of the folder loads in the background.
            if (auto *typed = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                typed->setText(chosen);
            QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
        });
        chooser.start();

        bool returned = false;
        bool stayedAfterInterruption = false;
        QTimer::singleShot(0, d, [&] {
            TestUtil::waitFor([d] { return d->isVisible(); });
            if (interruption == QLatin1String("refusal")) {
                url->setText(QStringLiteral("ftp://a"));
                start->click();
            } else if (interruption == QLatin1String("mirror")) {
                url->setText(QStringLiteral("http://127.0.0.1:1/m.bin"));
                mirrorBox->setChecked(true);
                mirrors->setPlainText(QStringLiteral("http://a"));
                start->click();
            } else {
                child<QAbstractButton>(d, http ? "httpftptask_saveto_toolButton" : "bttask_savepath_pushButton")->click();
            }
            QTimer::singleShot(0, d, [&] {
                stayedAfterInterruption = !returned && d->isVisible() && QApplication::activeModalWidget() == d;
                mirrorBox->setChecked(false);
                url->setText(QStringLiteral("http://127.0.0.1:1/fixed.bin"));
                start->click();
            });
        });
        if (http)
            dialog->openNewTask(EkNewTaskDialog::HttpFtpMode, QString());
        else
            dialog->openNewTask(EkNewTaskDialog::TorrentFileMode, writeFile(QStringLiteral("browse.torrent"), encode(fixtureTorrent())));
        returned = true;
        chooser.stop();

        QVERIFY(stayedAfterInterruption);
        QCOMPARE(m_messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(dialog->resultFlag, 0);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const QString savePath = storedKeys(dialog->taskId).value("SavePathName").toString();
        QVERIFY2(savePath.startsWith((interruption == QLatin1String("chooser") ? chosen : m_saveFolder) + QLatin1Char('/')),
                 qPrintable(savePath));
    }

    // The name the probe found belongs to the address it was found for; a name the user typed stays.
    void probedNameFollowsTheAddress_data()
    {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QString>("savedName");
        QTest::newRow("probed name") << "" << "other.bin";
        QTest::newRow("typed name") << "mine.bin" << "mine.bin";
    }
    void probedNameFollowsTheAddress()
    {
        QFETCH(QString, typedName);
        QFETCH(QString, savedName);
        TestHttpServer server;
        QVERIFY(server.start());
        server.setBody(QStringLiteral("/big.bin"), "x");
        auto dialog = makeDialog();
        EkNewTaskDialog *d = dialog.get();
        QLineEdit *rename = child<QLineEdit>(d, "httpftptask_rename_lineEdit");
        whileShown(d, [&] {
            QVERIFY(TestUtil::waitFor([&] { return rename->text() == QLatin1String("big.bin"); }, 30000));
            if (!typedName.isEmpty())
                rename->setText(typedName);
            QLineEdit *url = child<QLineEdit>(d, "httpftptask_url_lineEdit");
            url->setText(QStringLiteral("ftp://127.0.0.1:1/other.bin"));
            emit url->editingFinished();
            child<QPushButton>(d, "httpftptask_startdownload_pushButton")->click();
        });
        dialog->openNewTask(EkNewTaskDialog::HttpFtpMode, server.url(QStringLiteral("/big.bin")).toString());
        QCOMPARE(dialog->resultFlag, 0);
        const QString stamp = QDateTime::fromSecsSinceEpoch(kNow).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        QCOMPARE(QFileInfo(storedKeys(dialog->taskId).value("SavePathName").toString()).fileName(),
                 stamp + QLatin1Char('_') + savedName);
    }

    // The file name's time is the task id's time, also when the clock moves on while the task is written.
    void nameCarriesTheIdsTime()
    {
        auto dialog = makeDialog();
        qint64 ticks = 0;
        dialog->taskRecords()->idScheme().setClock([&ticks] { return kNow + ticks++; });
        dialog->addHttpFtpTaskSilently(QStringLiteral("http://127.0.0.1:1/t.bin"), QString(), 0);
        QCOMPARE(dialog->resultFlag, 0);
        const QString stamp = QDateTime::fromSecsSinceEpoch(dialog->taskId.toLongLong()).toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
        QCOMPARE(QFileInfo(storedKeys(dialog->taskId).value("SavePathName").toString()).fileName(), stamp + QStringLiteral("_t.bin"));
    }

    // The keyboard: Tab walks the fields in their order, Return starts the download from a field.
    void keyboardFollowsTheFields()
    {
        auto dialog = makeDialog();
        EkNewTaskDialog *d = dialog.get();
        QStringList walked;
        whileShown(d, [&] {
            QVERIFY(QTest::qWaitForWindowActive(d));
            QLineEdit *url = child<QLineEdit>(d, "httpftptask_url_lineEdit");
            url->setFocus();
            for (int i = 0; i < 6; ++i) {
                walked.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            url->setFocus();
            QTest::keyClick(url, Qt::Key_Return);
        });
        dialog->openNewTask(EkNewTaskDialog::HttpFtpMode, QStringLiteral("ftp://127.0.0.1:1/k.bin"));
        QCOMPARE(walked, (QStringList{"httpftptask_url_lineEdit", "httpftptask_referer_lineEdit", "httpftptask_saveto_comboBox",
                                      "httpftptask_saveto_toolButton", "httpftptask_rename_lineEdit",
                                      "httpftptask_desc_plainTextEdit"}));
        QCOMPARE(dialog->resultFlag, 0);
        QVERIFY(storedKeys(dialog->taskId).value("SavePathName").toString().endsWith(QLatin1String("_k.bin")));
        // The proxy page's server list is part of the form, editable as in the settings dialog.
        QVERIFY(child<QComboBox>(d, "httpftptask_proxy_serverlist_host_comboBox")->isEditable());
    }
};

DORVU_TEST_WIDGETS_MAIN(TestNewTaskDialog)
#include "tst_newtaskdialog.moc"
