/*
 * Drives one real main window through its menu entries, settings, helper programs, drops and
 * completion notices, and checks what leaves the window instead of what it draws. A local HTTP
 * server stands in for the web site, a URL handler collects what would go to the desktop, and
 * small shell scripts write down how they were started. The window, server and script folder are
 * made once and shared by the tests, as is the settings store, so what one test leaves there is
 * seen by the next. Settings tests write the store, let the window read it, and compare engine,
 * session and widgets. Tests that depend on the BitTorrent session also depend on the order in
 * which they are declared.
 */
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtsession.h"
#include "mainwindow/ekcompletionpopup.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/base/ekmainwindowsettings.h"
#include "core/engine/tasks/eknetworkoptions.h"
#include "dialogs/ekconfigdialog.h"
#include "widgets/ekspeedgui.h"
#include "mainwindow/ekspeedguifloating.h"
#include "widgets/ektextdisplaypanel.h"
#include "web/ekwebframetalker.h"
#include "mainwindow/mainwindow.h"
#include "tasks/ekmylibrary.h"
#include "tasks/ektaskfiles.h"
#include "tests/mainwindow/formpart.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"
#include "widgets/ektbit.h"

#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>

#include <QAction>
#include <QCheckBox>
#include <QCommandLinkButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QNetworkReply>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidget>

#include <iterator>
#include <memory>

// The window's options, web links, own address, utility actions, floating window and completion
// pop-up, with the browser and the companion programs replaced by recorders.
class TestWindowOptions : public QObject
{
    Q_OBJECT

public slots:
    // Public, and so outside the private slots that Qt Test runs as tests. It has to stay a slot
    // taking a QUrl, because QDesktopServices finds it through the name given as text in
    // initTestCase.
    void openUrl(const QUrl &url) { m_opened.append(url); }

private slots:
    // Qt Test calls the first two once around the whole run, and init before each test function
    // and each data row.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void webLinks_data();
    void webLinks();
    void folderEntries_data();
    void folderEntries();
    void savePathLabelsOpenTheirFolder_data();
    void savePathLabelsOpenTheirFolder();
    void aboutBox();
    void searchKindStaysSingle();

    void selfIpParsing_data();
    void selfIpParsing();
    void selfIpRequest_data();
    void selfIpRequest();

    void togglesStoreTheirKeys_data();
    void togglesStoreTheirKeys();
    void bandwidthModeStaysSingle();
    // Has to run before applyOptionsReachesSession: it expects the share ratio to stay 0 while no
    // BitTorrent session exists, and that later test creates one which then lives on in the shared
    // window. Qt Test runs the private slots in the order of declaration.
    void applyOptionsReachesEngine();
    void windowFlagsReadAlike_data();
    void windowFlagsReadAlike();
    void applyOptionsReachesSession();
    void savedOptionsReadAsAtStartup_data();
    void savedOptionsReadAsAtStartup();
    void updateCheckEntries();

    void companionPrograms();
    void converterArguments();
    void webVideoDownload();

    void floatingWindowDrag();
    void floatingWindowDropAndMenu();
    void floatingWindowSamples();

    void popupPositionAndFade();
    void popupCorner_data();
    void popupCorner();
    void popupTranslationContexts();
    void previewOfRunningDownload_data();
    void previewOfRunningDownload();
    void popupClicks_data();
    void popupClicks();
    void popupCloseOnlyHides();
    void libraryAsksBeforeRunnableFiles();

private:
    // Returns an empty string when the script cannot be written, which initTestCase turns into a
    // failure.
    QString stage(const QString &name);
    QStringList recordedArguments(const QString &dir, const QString &name);
    QString settingsValue(const QString &key);

    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<MainWindow> m_window;
    // What the URL handler received since init last emptied it. Some tests empty it themselves
    // between two steps so that a count covers one step.
    QList<QUrl> m_opened;
    // Folder of the recording scripts. It is also the application folder handed to the window, and
    // the tests expect it as the working folder of the started programs, the first line of each
    // record.
    QString m_companions;
};

void TestWindowOptions::initTestCase()
{
    // The server comes first because its port goes into the HomeUrl setting, and that setting has
    // to be stored before the window is built.
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->start());
    // The answer to the request the window makes at start-up: a well-formed reply without an
    // address, so no SelfIP is expected from it before the address tests run.
    m_server->setBody(QStringLiteral("/dvu/z_dvu_z/separate_scripts/dvuselfip.php"), QByteArray("@[dvu]@##@[dvu]@"));
    {
        // The inner block ends the life of this QSettings object, which writes its changes out
        // before the window is constructed.
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:%1").arg(m_server->port()));
        // The update check is the user's here: nothing starts one with the window.
        store.setValue(QStringLiteral("Config/General/AutoUpdateFlag"), 0);
    }
    m_window = std::make_unique<MainWindow>();
    // The window asks for its own address as it starts: let that answer arrive first, so that each
    // row of the address test waits for its own reply.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->selfIpPoster().networkAccessManager()->findChildren<QNetworkReply *>().isEmpty(),
                             30000);
    // From here on, http, https and file URLs opened through QDesktopServices end in m_opened and
    // start no browser or file manager. The method is passed by name, so renaming openUrl would
    // break these lines without a compile error.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");

    // Companion stand-ins record their working folder and arguments.
    m_companions = TestSandbox::instance()->makeDir(QStringLiteral("companions"));
    m_window->setApplicationDir(m_companions);
    // One script for each helper program the tests start. A further helper needs its name here, or
    // recordedArguments will wait for a record that cannot appear.
    for (const QString &name : {QStringLiteral("gessik"), QStringLiteral("hurno"), QStringLiteral("falmo"),
                                QStringLiteral("pravel"), QStringLiteral("kelpa")})
        QVERIFY(!stage(name).isEmpty());
}

void TestWindowOptions::cleanupTestCase()
{
    // Qt keeps a plain pointer to the handler object, so the handlers are taken out before this
    // object goes away.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The window is destroyed here, while the server it may still be talking to is alive, and not
    // left to the destructor of the test object.
    m_window.reset();
}

// Clears the record before each row, so that tests can compare the exact number of opened URLs.
void TestWindowOptions::init()
{
    m_opened.clear();
}

// Writes an executable shell script that records its own start: working folder, number of
// arguments, then one argument per line. Started in /c with the arguments "/files" and "/a b", it
// leaves the lines "/c", "2", "/files" and "/a b". The record is put beside the script through $0,
// not in the working folder, so it is found even if the program was started elsewhere.
QString TestWindowOptions::stage(const QString &name)
{
    const QString path = m_companions + QLatin1Char('/') + name;
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    // The text goes to a .tmp file first and is then renamed within the same folder. The reader
    // waits for the .args name to exist, so it cannot catch a half-written record.
    script.write("#!/bin/sh\n{ pwd; echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \"$(dirname \"$0\")/$(basename \"$0\").tmp\"\n"
                 "mv \"$(dirname \"$0\")/$(basename \"$0\").tmp\" \"$(dirname \"$0\")/$(basename \"$0\").args\"\n");
    // Closed before it is made executable, so the whole text is written out and no open write
    // handle remains when the window starts the script.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Waits up to ten seconds for the record of a started script and returns its lines. If none
// appears, a list with a marker text comes back, so the caller's comparison fails with a readable
// message instead of an empty list.
QStringList TestWindowOptions::recordedArguments(const QString &dir, const QString &name)
{
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".args");
    if (!TestUtil::waitFor([&] { return QFile::exists(path); }, 10000))
        return {QStringLiteral("<not started>")};
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The record ends in a newline, so splitting it yields one empty string too many: "/c\n0\n"
    // gives "/c", "0" and "". Just that one is dropped; a genuine empty last argument has its own
    // newline and stays in the list, which popupClicks relies on.
    lines.removeLast();
    // Removing the record makes the next call wait for a new start of the same program instead of
    // reading this one again.
    file.remove();
    return lines;
}

// Opens the store anew on each call and returns the value as text, so stored numbers are compared
// as "0" or "1". A missing key gives an empty string.
QString TestWindowOptions::settingsValue(const QString &key)
{
    return QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).value(key).toString();
}

// The action column is the object name the entry is looked up by, and path is what is appended to
// the home address. An empty path stands for the home page itself. Some pages have two entries,
// and both must lead to the same address.
void TestWindowOptions::webLinks_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("path");
    QTest::newRow("help") << "actionHelp" << "/dvu/pub/help/dorvu.html";
    QTest::newRow("help F1") << "actionHelp_menu" << "/dvu/pub/help/dorvu.html";
    QTest::newRow("home") << "actionHome" << "";
    QTest::newRow("home menu") << "actionHome_menu" << "";
    QTest::newRow("more engines") << "actionSearch_More_Online" << "/dvu/pub/res/btengines.html";
    QTest::newRow("faqs") << "actionFAQs" << "/dvu/pub/help/faqs.html";
    QTest::newRow("tell a friend") << "actionTell_a_Friend" << "/dvu/pub/help/tellafriend.html";
    QTest::newRow("link to us") << "actionLink_to_Us" << "/dvu/pub/help/linktous.html";
    QTest::newRow("report bugs") << "actionReport_Bugs" << "/dvu/pub/help/reportbugs.html";
    QTest::newRow("contacts") << "actionContacts" << "/dvu/pub/help/contacts.html";
}

void TestWindowOptions::webLinks()
{
    QFETCH(QString, action);
    QFETCH(QString, path);
    auto *entry = m_window->findChild<QAction *>(action);
    QVERIFY(entry);
    entry->trigger();
    QCOMPARE(m_opened.size(), 1);
    // The expected address is built from the window's own record, which points at the local
    // server, so the port chosen at start does not matter here.
    QCOMPARE(m_opened.first(), QUrl(m_window->programRecord().homeUrl + path));
}

void TestWindowOptions::folderEntries_data()
{
    QTest::addColumn<QString>("action");
    // Empty: the download folder of the settings, a folder that does not exist yet.
    QTest::addColumn<QString>("folder");
    QTest::newRow("download folder") << "actionDownload_Folder" << QString();
    QTest::newRow("download folder, tray") << "actionDownload_Folder_quickmenu" << QString();
    QTest::newRow("recent documents") << "actionMyRecentDocumentsFolder"
                                      << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QTest::newRow("documents") << "actionMyDocumentsFolder" << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QTest::newRow("desktop") << "actionDesktopFolder" << QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QTest::newRow("root") << "actionRootFolder" << QStringLiteral("/");
    QTest::newRow("home") << "actionHomeFolder" << QDir::homePath();
}

void TestWindowOptions::folderEntries()
{
    QFETCH(QString, action);
    QFETCH(QString, folder);
    if (folder.isEmpty()) {
        // The row's name is part of the path, so each row has a folder of its own that an earlier
        // row cannot have made. The parent is missing too, for example "downloads download
        // folder/new", so one level of folder creation would not be enough.
        folder = TestSandbox::instance()->root() + QStringLiteral("/downloads ") + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral("/new");
        // The temporary object is gone at the end of the statement and its value stored. The
        // window was built long before, so the entry has to look the folder up when it is
        // triggered.
        QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("Config/General/DownloadedTo"), folder);
        // Without this check the isDir test at the end could pass on a folder left from before.
        QVERIFY(!QFileInfo::exists(folder));
    }
    formPart<QAction>(m_window.get(), action.toLatin1().constData())->trigger();
    QCOMPARE(m_opened.size(), 1);
    QVERIFY2(m_opened.first().isLocalFile(), qPrintable(m_opened.first().toString()));
    // Both sides are cleaned, so a trailing slash or doubled separator does not count as a
    // difference.
    QCOMPARE(QDir::cleanPath(m_opened.first().toLocalFile()), QDir::cleanPath(folder));
    // The download folder is made before it is opened; the others are only opened.
    if (action.startsWith(QLatin1String("actionDownload_Folder")))
        QVERIFY(QFileInfo(folder).isDir());
}

void TestWindowOptions::savePathLabelsOpenTheirFolder_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("torrent pane") << "taskinfo_bt_savepath_label";
    QTest::newRow("HTTP/FTP pane") << "taskinfo_httpftp_savepath_label";
}

void TestWindowOptions::savePathLabelsOpenTheirFolder()
{
    QFETCH(QString, label);
    // The folder name holds a space, so a path that was cut or badly encoded on its way to the URL
    // would show.
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("saved in ") + label);
    auto *pathLabel = formPart<QLabel>(m_window.get(), label.toLatin1().constData());
    // The label's text is the one place the path is given to the window, so the click has to take
    // the folder from there.
    pathLabel->setText(QDir::toNativeSeparators(folder));
    QTest::mouseClick(pathLabel, Qt::RightButton);
    QTest::mouseClick(pathLabel, Qt::LeftButton);
    // Any button opens it, once per press.
    QCOMPARE(m_opened.size(), 2);
    for (const QUrl &opened : std::as_const(m_opened))
        QCOMPARE(opened, QUrl::fromLocalFile(folder));
}

// The About box is expected to hold up trigger() in its own event loop. The timer keeps firing
// inside that loop, finds the visible box, notes whether its title and heading fit, and closes it,
// which lets trigger() return. Nothing runs the event loop between trigger() and the check of
// seen, so a box that did not block would fail the test.
void TestWindowOptions::aboutBox()
{
    bool seen = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [this, &seen] {
        for (QMessageBox *box : m_window->findChildren<QMessageBox *>()) {
            if (!box->isVisible())
                continue;
            // The version is written out here and has to be changed together with the one the
            // program shows.
            seen = box->windowTitle() == QLatin1String("About Dorvu")
                && box->text().contains(QLatin1String("<h3>Dorvu 1.3.8</h3>"));
            box->close();
        }
    });
    poll.start(50);
    formPart<QAction>(m_window.get(), "actionAbout_Dorvu")->trigger();
    QVERIFY(seen);
    // deleteLater() takes effect when the event loop runs, and no loop is running at this point.
    // Sending the deferred deletions by hand makes it possible to check that the window keeps no
    // closed box as a child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_window->findChildren<QMessageBox *>().isEmpty());
}

void TestWindowOptions::searchKindStaysSingle()
{
    // A first kind is chosen so that choosing the second has something to turn off.
    formPart<QAction>(m_window.get(), "actionSearch_BT")->trigger();
    formPart<QAction>(m_window.get(), "actionSearch_Music")->trigger();
    QVERIFY(formPart<QAction>(m_window.get(), "actionSearch_Music")->isChecked());
    QVERIFY(!formPart<QAction>(m_window.get(), "actionSearch_BT")->isChecked());
    QVERIFY(!formPart<QAction>(m_window.get(), "actionSearch_Web_Video")->isChecked());
    // Clicking the chosen kind again keeps it chosen.
    formPart<QAction>(m_window.get(), "actionSearch_Music")->trigger();
    QVERIFY(formPart<QAction>(m_window.get(), "actionSearch_Music")->isChecked());
    QVERIFY(!formPart<QAction>(m_window.get(), "actionSearch_BT")->isChecked());
}

void TestWindowOptions::selfIpParsing_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("address");
    QTest::newRow("text around") << "<html>x@[dvu]@selfip=>198.51.100.4@[dvu]@tail" << "198.51.100.4";
    QTest::newRow("no answer") << "@[dvu]@##@[dvu]@" << "";
    QTest::newRow("word alone") << "@[dvu]@selfip@[dvu]@" << "";
    QTest::newRow("empty parts") << "@[dvu]@=>selfip=>=>198.51.100.5=>@[dvu]@" << "198.51.100.5";
    QTest::newRow("single marker") << "@[dvu]@selfip=>198.51.100.4" << "";
    QTest::newRow("other first part") << "@[dvu]@ip=>198.51.100.4@[dvu]@" << "";
    QTest::newRow("case matters") << "@[dvu]@SelfIP=>198.51.100.4@[dvu]@" << "";
}

// The parser is called without a window or a request, so these rows cover the format alone;
// selfIpRequest covers the way from the server to the store.
void TestWindowOptions::selfIpParsing()
{
    QFETCH(QString, reply);
    QFETCH(QString, address);
    QCOMPARE(MainWindow::parseSelfIpReply(reply), address);
}

void TestWindowOptions::selfIpRequest_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("stored");
    // Rows run in order: a reply without an address keeps the earlier one.
    QTest::newRow("address") << QByteArray("a@[dvu]@selfip=>198.51.100.4@[dvu]@b") << "198.51.100.4";
    QTest::newRow("no answer") << QByteArray("@[dvu]@##@[dvu]@") << "198.51.100.4";
    QTest::newRow("single marker") << QByteArray("@[dvu]@selfip=>203.0.113.9") << "198.51.100.4";
    QTest::newRow("new address") << QByteArray("@[dvu]@selfip=>203.0.113.9@[dvu]@") << "203.0.113.9";
}

void TestWindowOptions::selfIpRequest()
{
    QFETCH(QByteArray, reply);
    QFETCH(QString, stored);
    const QString path = QStringLiteral("/dvu/z_dvu_z/separate_scripts/dvuselfip.php");
    m_server->setBody(path, reply);
    // Dropped so that the requests examined below do not include the one the window made at
    // start-up or those of earlier rows.
    m_server->clearLog();
    // The spy has to exist before the request is sent, or a quick reply could be missed.
    QSignalSpy finished(m_window->selfIpPoster().networkAccessManager(), &QNetworkAccessManager::finished);
    QVERIFY(m_window->selfIpPoster().post(m_window->programRecord().homeUrl + path, QStringLiteral("checkphrase=dorvuposts")));
    QVERIFY(finished.wait(10000));
    // Lets work that was queued along with the finished signal run before the store is read.
    QCoreApplication::processEvents();
    QCOMPARE(settingsValue(QStringLiteral("SelfIP")), stored);
    const QList<TestHttpServer::Request> requests = m_server->requests();
    QVERIFY(m_server->requestCount(path) >= 1);
    // The log may hold requests for other addresses, so the method is checked just for this path.
    for (const TestHttpServer::Request &request : requests) {
        if (request.target == path.toLatin1())
            QCOMPARE(request.method, QByteArray("POST"));
    }
}

void TestWindowOptions::togglesStoreTheirKeys_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("key");
    QTest::newRow("clipboard") << "actionMonitor_Clipboard" << "Config/General/MonitorClipboardFlag";
    QTest::newRow("completion pop-up") << "actionCompletion_Popup_Dialog" << "Config/General/CompletionPopupDialogFlag";
    QTest::newRow("start with the system") << "actionRun_at_System_Startup" << "Config/General/AutoStartupFlag";
    QTest::newRow("floating window") << "actionShow_Drop_Window" << "Config/General/ShowFloatingWindowFlag";
}

// Works from whatever state the switch is in: the first click must store 0 or 1, and the second
// must store the other. After each click the check mark has to agree with the store. Two clicks
// also bring the switch back to where it was, as long as store and check mark agreed before.
void TestWindowOptions::togglesStoreTheirKeys()
{
    QFETCH(QString, action);
    QFETCH(QString, key);
    // The drop window entry acts on the floating window, so that window has to exist before the
    // entry is triggered.
    m_window->createFloatingWindow();
    QVERIFY(desktopWindow<EkSpeedGuiFloating>());
    EkSpeedGuiFloating &floating = *desktopWindow<EkSpeedGuiFloating>();
    auto *entry = m_window->findChild<QAction *>(action);
    QVERIFY(entry);
    entry->trigger();
    const QString first = settingsValue(key);
    QVERIFY(first == QLatin1String("0") || first == QLatin1String("1"));
    QCOMPARE(entry->isChecked(), first == QLatin1String("1"));
    entry->trigger();
    const QString second = settingsValue(key);
    QCOMPARE(second, first == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    QCOMPARE(entry->isChecked(), second == QLatin1String("1"));
    if (action == QLatin1String("actionShow_Drop_Window"))
        QCOMPARE(floating.isVisible(), second == QLatin1String("1"));
    // The entry also has to create or remove the autostart file. It is looked for both under the
    // home folder and under XDG_CONFIG_HOME, since that variable moves the configuration folder
    // when it is set; a file in either place counts.
    if (action == QLatin1String("actionRun_at_System_Startup"))
        QCOMPARE(QFile::exists(QDir::homePath() + QStringLiteral("/.config/autostart/dorvu.desktop"))
                     || QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/dorvu.desktop")),
                 second == QLatin1String("1"));
    // Hidden whatever the switch says, so that no floating window stays on the screen for the
    // tests that follow.
    floating.hide();
}

void TestWindowOptions::bandwidthModeStaysSingle()
{
    const QList<QAction *> modes = {formPart<QAction>(m_window.get(), "actionBandwidth_Limit_Low"), formPart<QAction>(m_window.get(), "actionBandwidth_Limit_Medium"),
                                    formPart<QAction>(m_window.get(), "actionBandwidth_Limit_High"), formPart<QAction>(m_window.get(), "actionBandwidth_Limit_Auto")};
    // Each mode is chosen in turn, and after it all four are compared, so exactly the chosen one
    // may be checked. A plain checkable action would lose its mark at the second trigger.
    for (QAction *chosen : modes) {
        chosen->trigger();
        chosen->trigger(); // clicking the checked mode keeps it
        for (QAction *mode : modes)
            QCOMPARE(mode->isChecked(), mode == chosen);
    }
}

namespace {

// A switch of the window's group: its key, the window settings' field and the settings dialog's box.
struct WindowFlag
{
    // Without the "Config/General/" prefix, which the test adds.
    const char *key;
    // A pointer to a bool member, used as settings.*field, which lets one test body read a
    // different field for each row.
    bool EkUtilities::DorvuDocs::EkMainWindowSettings::*field;
    // Object name of the check box on the dialog's general page.
    const char *box;
};

// The rows are generated from this table by index, six for each entry, so a new switch is covered
// once it has a line here. A switch the window shows in some other way than through its field also
// needs a case of its own in windowFlagsReadAlike.
const WindowFlag kWindowFlags[] = {
    {"ShowFloatingWindowFlag", &EkUtilities::DorvuDocs::EkMainWindowSettings::showFloatingWindow,
     "general_showfloatingwindow_checkBox"},
    {"MonitorClipboardFlag", &EkUtilities::DorvuDocs::EkMainWindowSettings::monitorClipboard,
     "general_monitorclipboard_checkBox"},
    {"MinToTrayFlag", &EkUtilities::DorvuDocs::EkMainWindowSettings::minToTray, "general_mintotray_checkBox"},
    {"CompletionPopupDialogFlag", &EkUtilities::DorvuDocs::EkMainWindowSettings::completionPopup,
     "general_completionprompt_checkBox"},
    {"AutoUpdateFlag", &EkUtilities::DorvuDocs::EkMainWindowSettings::autoUpdate, "general_autoupdate_checkBox"},
};

} // namespace

// Lists the readings of a stored switch that must agree everywhere. A missing key means on, 0
// means off, and any other number tried here, 2 and -1 included, means on. A text that is no
// number means off, as it does when it is converted to an integer and becomes 0.
void TestWindowOptions::windowFlagsReadAlike_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QVariant>("stored"); // invalid: the key is missing
    QTest::addColumn<bool>("on");
    for (int i = 0; i < int(std::size(kWindowFlags)); ++i) {
        // The index travels in the row instead of the table entry, since a column type has to be
        // known to Qt's meta-type system.
        const char *key = kWindowFlags[i].key;
        QTest::addRow("%s missing", key) << i << QVariant() << true;
        QTest::addRow("%s 0", key) << i << QVariant(0) << false;
        QTest::addRow("%s 1", key) << i << QVariant(1) << true;
        QTest::addRow("%s 2", key) << i << QVariant(2) << true;
        QTest::addRow("%s -1", key) << i << QVariant(-1) << true;
        QTest::addRow("%s text", key) << i << QVariant(QStringLiteral("yes")) << false;
    }
}

// A switch of the window means the same at start-up, in the settings dialog and after it.
void TestWindowOptions::windowFlagsReadAlike()
{
    QFETCH(int, flag);
    QFETCH(QVariant, stored);
    QFETCH(bool, on);
    const WindowFlag &tested = kWindowFlags[flag];
    const QString key = QStringLiteral("Config/General/") + QLatin1String(tested.key);
    const QLatin1String name(tested.key);
    // The window keeps no copy of the update switch; the floating window's shows as its visibility.
    const bool read = name != QLatin1String("AutoUpdateFlag");
    // Just the general group is marked as saved, so applyOptions is asked to read that one alone.
    MainWindow::SavedOptionGroups saved;
    saved.general = true;

    // The window first holds the opposite, so that only a read of the tested value turns it.
    m_window->createFloatingWindow();
    EkSpeedGuiFloating *floating = desktopWindow<EkSpeedGuiFloating>();
    QVERIFY(floating);
    // For a row that expects on, 0 is stored and applied first; for one that expects off, 1. The
    // check that follows proves that the window really took the opposite.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(key, on ? 0 : 1);
    m_window->applyOptions(saved);
    if (name == QLatin1String("ShowFloatingWindowFlag"))
        QCOMPARE(floating->isVisible(), !on);
    else if (read)
        QCOMPARE(m_window->settingsDoc().*tested.field, !on);
    {
        // The key is removed first so that the "missing" rows find no trace of the opposite value.
        // The block closes the store, and so writes it, before the three readers look at it.
        QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        settings.remove(key);
        if (stored.isValid())
            settings.setValue(key, stored);
    }

    // First reader: the loader for start-up, filling a fresh structure.
    EkUtilities::DorvuDocs::EkMainWindowSettings started;
    EkUtilities::loadMainWindowSettings(&m_window->programRecord(), &started, QRect(0, 0, 1280, 1024));
    QCOMPARE(started.*tested.field, on);

    // Second reader: the settings dialog, given its own copy of the program record. Its general
    // page is loaded directly and the dialog is not shown; the check box is what counts.
    EkConfigDialog dialog;
    EkUtilities::DorvuDocs::EkInitDoc record = m_window->programRecord();
    dialog.setInitDoc(&record);
    dialog.loadGeneralPage(0);
    auto *box = dialog.findChild<QCheckBox *>(QLatin1String(tested.box));
    QVERIFY(box);
    QCOMPARE(box->isChecked(), on);

    // After the dialog the window reads the group again; a missing key leaves the floating
    // window and the clipboard monitor as they are, so only a stored value is compared there.
    m_window->applyOptions(saved);
    if (name == QLatin1String("ShowFloatingWindowFlag")) {
        if (stored.isValid())
            QCOMPARE(floating->isVisible(), on);
    } else if (read && (stored.isValid() || name != QLatin1String("MonitorClipboardFlag"))) {
        // A missing clipboard key was sorted out above, and a missing key for the other fields
        // compared here has to read as on.
        QCOMPARE(m_window->settingsDoc().*tested.field, on);
    }
    floating->hide();
}

void TestWindowOptions::applyOptionsReachesEngine()
{
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    // The values differ from the defaults checked at the end of the test, so each of them shows
    // whether it arrived.
    settings.setValue(QStringLiteral("Config/General/SpeedPanelBandwidth"), 700);
    settings.setValue(QStringLiteral("Config/General/MaxSplitNumRadioGroup"), 1);
    settings.setValue(QStringLiteral("Config/General/MaxSplitNum"), 8);
    settings.setValue(QStringLiteral("Config/General/FailureRetryTimes"), 7);
    settings.setValue(QStringLiteral("Config/General/CompletionPopupDialogFlag"), 0);
    settings.setValue(QStringLiteral("Config/General/MinToTrayFlag"), 0);
    settings.setValue(QStringLiteral("Config/General/ShowFloatingWindowFlag"), 1);
    settings.setValue(QStringLiteral("Config/Network/ShareRatio"), 150);
    settings.sync();

    m_window->createFloatingWindow();
    QVERIFY(desktopWindow<EkSpeedGuiFloating>());
    EkSpeedGuiFloating &floating = *desktopWindow<EkSpeedGuiFloating>();
    // Starts the floating window with another rate and hidden, so that both the 700000 and the
    // visibility checked later have to come from applyOptions.
    floating.setMaxRate(1000);
    floating.hide();

    // Nothing saved: nothing changes.
    m_window->applyOptions({});
    // The store already asks for 8 connections, yet the engine must stay at its 4 extra ones
    // because no group is marked as saved.
    QCOMPARE(m_window->downloadManager()->engine.extraConnections.load(), 4);

    MainWindow::SavedOptionGroups saved;
    saved.general = true;
    saved.network = true;
    m_window->applyOptions(saved);
    // The setting counts all connections of a task and the engine only those beyond the first: 8
    // becomes 7.
    QCOMPARE(m_window->downloadManager()->engine.extraConnections.load(), 7);
    QCOMPARE(m_window->downloadManager()->engine.failureRetryTimes.load(), 7);
    // The panel's bandwidth is stored in thousands: 700 becomes 700000, and both speed displays
    // must get the same figure.
    QCOMPARE(formPart<EkSpeedGui>(m_window.get(), "speedGui")->maxRate(), qint64(700000));
    QCOMPARE(floating.maxRate(), qint64(700000));
    QVERIFY(floating.isVisible());
    QVERIFY(formPart<QAction>(m_window.get(), "actionShow_Drop_Window")->isChecked());
    QVERIFY(!m_window->settingsDoc().completionPopup);
    QVERIFY(!formPart<QAction>(m_window.get(), "actionCompletion_Popup_Dialog")->isChecked());
    QVERIFY(!m_window->settingsDoc().minToTray);
    // Without a BitTorrent session the network page waits for it.
    QCOMPARE(m_window->downloadManager()->engine.shareRatio.load(), 0.0f);

    // With the whole group gone, applying the general page again must bring back the defaults: 4
    // extra connections, 3 retries and the completion notice switched on.
    settings.remove(QStringLiteral("Config"));
    saved.network = false;
    m_window->applyOptions(saved);
    QCOMPARE(m_window->downloadManager()->engine.extraConnections.load(), 4);
    QCOMPARE(m_window->downloadManager()->engine.failureRetryTimes.load(), 3);
    QVERIFY(m_window->settingsDoc().completionPopup);
    floating.hide();
}

void TestWindowOptions::applyOptionsReachesSession()
{
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    // Port mapping, local discovery and DHT are switched off before the session exists, because
    // the session takes these settings when it is created. Together with the loopback address
    // below, this keeps the test off the network.
    for (const char *key : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag", "PortRangeFrom"})
        settings.setValue(QStringLiteral("Config/Network/") + QLatin1String(key), 0);
    settings.sync();
    EkDvuManager *manager = m_window->downloadManager();
    manager->btListenAddress = QStringLiteral("127.0.0.1");
    manager->createSession();
    QVERIFY(manager->sessionCreated);
    libtorrent::session *session = manager->btSession()->session();

    // Written after the session was created, so these values can reach it only through
    // applyOptions.
    settings.setValue(QStringLiteral("Config/Network/BandwidthLimitRadioGroup"), 1);
    settings.setValue(QStringLiteral("Config/Network/BandwidthLimitUpload"), 30);
    settings.setValue(QStringLiteral("Config/Network/BandwidthLimitDownload"), 40);
    settings.setValue(QStringLiteral("Config/Network/ShareRatio"), 150);
    settings.setValue(QStringLiteral("Config/Proxy/P2P/Type"), 2);
    settings.setValue(QStringLiteral("Config/Proxy/P2P/Host"), QStringLiteral("127.0.0.1"));
    settings.setValue(QStringLiteral("Config/Proxy/P2P/Port"), 8080);
    settings.sync();

    // A page that was not saved is not applied.
    MainWindow::SavedOptionGroups saved;
    saved.network = true;
    m_window->applyOptions(saved);
    // libtorrent takes new settings over in its own thread, hence the repeated comparison. The
    // limits are stored in KiB and handed on in bytes: 40 becomes 40960, and 30 becomes 30720.
    QTRY_COMPARE(session->get_settings().get_int(lt::settings_pack::download_rate_limit), 40 * 1024);
    QCOMPARE(session->get_settings().get_int(lt::settings_pack::upload_rate_limit), 30 * 1024);
    // Stored as a percentage, so 150 is a ratio of 1.5.
    QCOMPARE(manager->engine.shareRatio.load(), 1.5f);
    // The proxy is in the store already, but its page is not marked as saved, so the session must
    // still have none.
    QCOMPARE(session->get_settings().get_int(lt::settings_pack::proxy_type), int(lt::settings_pack::none));

    saved.proxy = true;
    // With the proxy group marked as well, the stored type 2 has to arrive as libtorrent's HTTP
    // proxy with a password.
    m_window->applyOptions(saved);
    QTRY_COMPARE(session->get_settings().get_int(lt::settings_pack::proxy_type), int(lt::settings_pack::http_pw));
    settings.remove(QStringLiteral("Config"));
}

void TestWindowOptions::savedOptionsReadAsAtStartup_data()
{
    QTest::addColumn<QVariantMap>("stored"); // below Config
    QTest::addColumn<int>("extraConnections");
    QTest::addColumn<QList<int>>("network"); // connections, upload, download, from, to

    // The expected result where nothing valid is stored: -1 for the connections and for both
    // rates, and ports 6881 to 6999. Rows that set one value repeat the rest of this list, which
    // shows that the others stay untouched.
    const QList<int> defaults{-1, -1, -1, 6881, 6999};
    QTest::newRow("split 8") << QVariantMap{{"General/MaxSplitNumRadioGroup", 1}, {"General/MaxSplitNum", 8}} << 7
                             << defaults;
    // One connection is the least a task has, however the store came to hold less.
    QTest::newRow("split 0") << QVariantMap{{"General/MaxSplitNumRadioGroup", 1}, {"General/MaxSplitNum", 0}} << 0
                             << defaults;
    QTest::newRow("split below 0") << QVariantMap{{"General/MaxSplitNumRadioGroup", 1}, {"General/MaxSplitNum", -3}}
                                   << 0 << defaults;
    // 0 is not taken as a limit of no connections but read like a missing value, -1. The 4 beside
    // it is the default number of extra connections.
    QTest::newRow("connections 0") << QVariantMap{{"Network/MaxConNumForAll", 0}} << 4 << defaults;
    QTest::newRow("connections 11") << QVariantMap{{"Network/MaxConNumForAll", 11}} << 4
                                    << QList<int>{11, -1, -1, 6881, 6999};
    QTest::newRow("rate limits 0 and below")
        << QVariantMap{{"Network/BandwidthLimitRadioGroup", 1}, {"Network/BandwidthLimitUpload", 0},
                       {"Network/BandwidthLimitDownload", -5}}
        << 4 << defaults;
    // KiB in the store, bytes in the options: 20 becomes 20480 and 100 becomes 102400.
    QTest::newRow("rate limits") << QVariantMap{{"Network/BandwidthLimitRadioGroup", 1},
                                                {"Network/BandwidthLimitUpload", 20},
                                                {"Network/BandwidthLimitDownload", 100}}
                                 << 4 << QList<int>{-1, 20480, 102400, 6881, 6999};
    // The range is taken or refused as a whole: 7000 alone would be valid, but with 70000 beside
    // it both ends go back to the defaults.
    QTest::newRow("port above 65535") << QVariantMap{{"Network/PortRangeFrom", 7000}, {"Network/PortRangeTo", 70000}}
                                      << 4 << defaults;
    QTest::newRow("port below 0") << QVariantMap{{"Network/PortRangeFrom", -1}, {"Network/PortRangeTo", 7000}} << 4
                                  << defaults;
}

void TestWindowOptions::savedOptionsReadAsAtStartup()
{
    QFETCH(QVariantMap, stored);
    QFETCH(int, extraConnections);
    QFETCH(QList<int>, network);

    EkDvuManager *manager = m_window->downloadManager();
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    settings.remove(QStringLiteral("Config"));
    // Usually the session is there from applyOptionsReachesSession. When this test is run by
    // itself, it has to be created here, with the same precautions, and the settings used for that
    // are removed again before the row's own are stored.
    if (!manager->sessionCreated) {
        for (const char *key : {"UPnPFlag", "NATPMPFlag", "LSDFlag", "DHTFlag", "PortRangeFrom"})
            settings.setValue(QStringLiteral("Config/Network/") + QLatin1String(key), 0);
        settings.sync();
        manager->btListenAddress = QStringLiteral("127.0.0.1");
        manager->createSession();
        settings.remove(QStringLiteral("Config"));
    }
    QVERIFY(manager->sessionCreated);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        settings.setValue(QStringLiteral("Config/") + it.key(), it.value());
    settings.sync();

    // One snapshot of what the settings led to: the engine's number, the options as they were
    // read, and the limits libtorrent itself reports.
    struct Taken
    {
        int extraConnections;
        QList<int> network;
        int sessionConnections;
        int sessionUpload;
        int sessionDownload;
    };
    const auto taken = [manager]() {
        const EkNetworkOptions &options = manager->engineSettings.network;
        const lt::settings_pack pack = manager->btSession()->session()->get_settings();
        return Taken{manager->engine.extraConnections,
                     {options.maxConnections, options.uploadRateLimit, options.downloadRateLimit, options.portFrom,
                      options.portTo},
                     pack.get_int(lt::settings_pack::connections_limit),
                     pack.get_int(lt::settings_pack::upload_rate_limit),
                     pack.get_int(lt::settings_pack::download_rate_limit)};
    };

    // Start-up: the manager reads the store when it creates the session.
    manager->loadSettings();
    const Taken startup = taken();
    QCOMPARE(startup.extraConnections, extraConnections);
    QCOMPARE(startup.network, network);

    // After the settings dialog saved both pages, the window must end where start-up did.
    manager->engine.extraConnections = 99;
    manager->engineSettings = EkEngineSettings();
    MainWindow::SavedOptionGroups saved;
    saved.general = true;
    saved.network = true;
    m_window->applyOptions(saved);
    const Taken applied = taken();
    QCOMPARE(applied.extraConnections, startup.extraConnections);
    QCOMPARE(applied.network, startup.network);
    // The session's limits are compared with those after start-up and not with the row, since
    // libtorrent may report an unlimited value in another form than the -1 of the options.
    QCOMPARE(applied.sessionConnections, startup.sessionConnections);
    QCOMPARE(applied.sessionUpload, startup.sessionUpload);
    QCOMPARE(applied.sessionDownload, startup.sessionDownload);

    // Takes the row's values out of the store and then out of the manager, so the tests that
    // follow start from the defaults.
    settings.remove(QStringLiteral("Config"));
    manager->loadSettings();
}

// Checks how the two update entries are locked. A request disables both until a notice comes back,
// which makes sense only if somebody is there to answer. The function that sends the request is
// swapped twice and put back at the end.
void TestWindowOptions::updateCheckEntries()
{
    // No supervisor: nothing would ever enable the entries again, so they stay usable.
    const std::function<void(int)> supervisorCheck = m_window->replaceUpdateCheckRequest(nullptr);
    formPart<QAction>(m_window.get(), "actionCheck_Updates")->trigger();
    QVERIFY(formPart<QAction>(m_window.get(), "actionCheck_Updates")->isEnabled());

    QList<int> requests;
    // The recorder holds a reference to the local list, so it has to be replaced before the test
    // returns.
    m_window->replaceUpdateCheckRequest([&requests](int mode) { requests.append(mode); });
    formPart<QAction>(m_window.get(), "actionCheck_Updates_menu")->trigger();
    // A check asked for through the menu is passed on with mode 1, and exactly once.
    QCOMPARE(requests, QList<int>{1});
    QVERIFY(!formPart<QAction>(m_window.get(), "actionCheck_Updates")->isEnabled());
    QVERIFY(!formPart<QAction>(m_window.get(), "actionCheck_Updates_menu")->isEnabled());
    // The supervisor's notice, whatever it says, enables both again.
    m_window->showUpdateNotifyMessage(QStringLiteral("Check failed"), 0);
    QVERIFY(formPart<QAction>(m_window.get(), "actionCheck_Updates")->isEnabled());
    QVERIFY(formPart<QAction>(m_window.get(), "actionCheck_Updates_menu")->isEnabled());
    m_window->replaceUpdateCheckRequest(supervisorCheck);
}

void TestWindowOptions::companionPrograms()
{
    // Emits the widget's own signal, which starts the program without a simulated mouse click.
    Q_EMIT formPart<EkTBit>(m_window.get(), "captureMediaItem")->touchMade();
    // The two lines of the record mean: started in the companion folder, with 0 arguments.
    QCOMPARE(recordedArguments(m_companions, QStringLiteral("gessik")), (QStringList{m_companions, "0"}));
    formPart<QAction>(m_window.get(), "actionWeb_Image_Download")->trigger();
    QCOMPARE(recordedArguments(m_companions, QStringLiteral("hurno")), (QStringList{m_companions, "0"}));
    // The HTTP/FTP pane's host address goes to the location viewer with the host's domain.
    formPart<QLabel>(m_window.get(), "taskinfo_httpftp_urlhost_label")->setText(QStringLiteral("www.example.com [93.184.216.34]"));
    m_window->on_taskinfo_httpftp_urlhost_toolButton_clicked();
    QCOMPARE(recordedArguments(m_companions, QStringLiteral("kelpa")),
             (QStringList{m_companions, "2", "/geo-ip", "93.184.216.34&example.com"}));
}

void TestWindowOptions::converterArguments()
{
    // The converter has a settings store of its own, and its FullPathName entry tells the window
    // where the program is.
    QSettings converter(QStringLiteral("Dorvu"), QStringLiteral("pravel"));
    const QString program = m_companions + QStringLiteral("/pravel");

    // Missing product: the question is answered with Cancel, nothing opens.
    converter.setValue(QStringLiteral("FullPathName"), m_companions + QStringLiteral("/nothing/pravel"));
    converter.sync();
    // Neither the stored path nor this application folder exists, so no copy of the converter can
    // be found and the question has to appear.
    m_window->setApplicationDir(m_companions + QStringLiteral("/nothing/app"));
    // The question is expected to block trigger(), so the answer is arranged beforehand. When the
    // timer fires, the loop goes through the top-level windows and clicks a visible button with
    // the name of the Cancel button; the hidden ones of other dialogs are passed over.
    QTimer::singleShot(200, this, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *cancel = widget->findChild<QPushButton *>(QStringLiteral("cancel_pushButton"));
                cancel && cancel->isVisible())
                cancel->click();
        }
    });
    formPart<QAction>(m_window.get(), "actionConvert_Media")->trigger();
    QVERIFY(m_opened.isEmpty());
    m_window->setApplicationDir(m_companions);

    converter.setValue(QStringLiteral("FullPathName"), program);
    converter.sync();
    QTableWidget *table = formPart<QTableWidget>(m_window.get(), "maindownloads_tableWidget");
    // With no row selected the converter must be started without arguments.
    table->clearSelection();
    formPart<QAction>(m_window.get(), "actionConvert_Media")->trigger();
    QCOMPARE(recordedArguments(m_companions, QStringLiteral("pravel")), (QStringList{m_companions, "0"}));

    // The three rows are appended, so the test needs no empty table and can cut it back to the old
    // length afterwards.
    const int first = table->rowCount();
    table->setRowCount(first + 3);
    const QStringList paths = {QStringLiteral("/data/a:b.mp4"), QStringLiteral("/data/hidden.avi"),
                               QStringLiteral("/data/c d.flv")};
    for (int k = 0; k < 3; ++k) {
        auto *item = new QTableWidgetItem(QStringLiteral("task"));
        // The path is read from the user data of column 1, not from the visible text, which is the
        // same in all three rows.
        item->setData(Qt::UserRole, paths.at(k));
        table->setItem(first + k, 1, item);
    }
    table->setRowHidden(first + 1, true);
    // The range covers the hidden middle row as well, so that row is selected and has to be left
    // out because it is hidden. The record then shows 3 arguments, "/files" and two paths, with
    // the colon and the space in them unchanged.
    table->setRangeSelected(QTableWidgetSelectionRange(first, 0, first + 2, 1), true);
    formPart<QAction>(m_window.get(), "actionConvert_Media")->trigger();
    QCOMPARE(recordedArguments(m_companions, QStringLiteral("pravel")),
             (QStringList{m_companions, "3", "/files", paths.at(0), paths.at(2)}));
    // Shortening the table also deletes the items created above.
    table->setRowCount(first);
}

void TestWindowOptions::webVideoDownload()
{
    QVERIFY(formPart<EkWebFrameTalker>(m_window.get(), "searchTalker"));
    formPart<QStackedWidget>(m_window.get(), "bottom_stackedWidget")->setCurrentWidget(formPart<QWidget>(m_window.get(), "loading_stackedPage"));
    // The window is put on another page and another resource first, so the search page and index 0
    // checked below can only be the effect of the click.
    m_window->toolBox()->setCurrentResourceIndex(2);
    m_window->downloadwebvideoLink_clicked();
    QCOMPARE(formPart<QStackedWidget>(m_window.get(), "bottom_stackedWidget")->currentWidget(), formPart<QWidget>(m_window.get(), "search_stackedPage"));
    QVERIFY(formPart<QCommandLinkButton>(m_window.get(), "search_commandLinkButton")->isChecked());
    QCOMPARE(m_window->toolBox()->currentResourceIndex(), 0);
    QVERIFY(formPart<EkWebFrameTalker>(m_window.get(), "searchTalker")->lastPageCall().contains(QStringLiteral("DownloadWebVideoFromUrl();")));
}

// Uses a floating window of its own, not the one that belongs to the main window, and feeds it
// mouse events by hand. The drag result is then sent through the saved settings, and at the end
// the shape cut from the picture is checked.
void TestWindowOptions::floatingWindowDrag()
{
    EkSpeedGuiFloating floating;
    floating.init(m_window.get(), 1000, 42, 4);
    QPixmap splash(QStringLiteral(":/icons/floating_splash.png"));
    QCOMPARE(splash.size(), QSize(42, 42));
    floating.setSplashPixmap(splash);
    floating.move(100, 100);
    floating.show();
    QVERIFY(QTest::qWaitForWindowExposed(&floating));
    // Read back after the window is exposed, since a window manager may put it somewhere other
    // than 100, 100.
    const QPoint start = floating.pos();

    // Sends an event straight to the window, with the global position worked out from where the
    // window is at that moment. This matters for a drag, since the window itself moves between the
    // events.
    const auto send = [&floating](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, floating.mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&floating, &event);
    };
    // A right button does not drag.
    send(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, {40, 10}, Qt::NoButton, Qt::RightButton);
    QCOMPARE(floating.pos(), start);
    send(QEvent::MouseButtonRelease, {40, 10}, Qt::RightButton, Qt::NoButton);

    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, {40, 10}, Qt::NoButton, Qt::LeftButton);
    // Pressed at x 10 and moved to x 40 within the window that had not moved yet, so the pointer
    // travelled 30 pixels to the right and the window must have followed by as much.
    QCOMPARE(floating.pos(), start + QPoint(30, 0));
    send(QEvent::MouseButtonRelease, {40, 10}, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!floating.isDragging());
    QVERIFY(floating.isVisible()); // a click does not close the splash window

    // Stored with the window settings and restored from them.
    EkUtilities::DorvuDocs::EkMainWindowSettings settings = m_window->settingsDoc();
    // Goes into a copy of the window's settings; the file receives the position while the main
    // window's own settings stay as they are.
    settings.floatingWindowPosition = floating.pos();
    EkUtilities::saveMainWindowSettings(&m_window->programRecord(), settings);
    EkUtilities::DorvuDocs::EkMainWindowSettings loaded;
    EkUtilities::loadMainWindowSettings(&m_window->programRecord(), &loaded, QRect(0, 0, 1280, 1024));
    QCOMPARE(loaded.floatingWindowPosition, start + QPoint(30, 0));

    // The corners outside the picture are not part of the window.
    QVERIFY(!floating.mask().isEmpty());
    QVERIFY(!floating.mask().contains(QPoint(0, 0)));
    QVERIFY(floating.mask().contains(QPoint(21, 21)));
}

void TestWindowOptions::floatingWindowDropAndMenu()
{
    EkSpeedGuiFloating floating;
    floating.init(m_window.get(), 1000, 42, 4);
    // Drops on either window hand local files to the new-task dialog, and nothing else.
    QList<QPair<int, QString>> opened;
    // Catches what would open the new-task dialog. It refers to the local list, so the former
    // gateway, returned here, is put back once both drops are done.
    const auto gateway = m_window->replaceNewTaskGateway([&](int mode, const QString &text) { opened.append({mode, text}); });
    QMimeData data;
    // One web address and one local file: the first must be ignored, and the second must arrive as
    // a plain path with %20 turned back into a space.
    data.setUrls({QUrl(QStringLiteral("http://127.0.0.1:1/file.zip")), QUrl(QStringLiteral("file:///tmp/x/a%20b.torrent"))});
    QSignalSpy entered(&floating, &EkSpeedGuiFloating::changed);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&floating, &enter);
    QVERIFY(enter.isAccepted());
    // Entering with files has to emit the signal once, before anything is dropped.
    QCOMPARE(entered.size(), 1);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&floating, &drop);
    const QList<QPair<int, QString>> expected{{0, QStringLiteral("/tmp/x/a b.torrent")}};
    QCOMPARE(opened, expected);
    // Emptied so that the same expected list serves for the main window's drop.
    opened.clear();
    QDragEnterEvent windowEnter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &windowEnter);
    QDropEvent windowDrop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &windowDrop);
    QCOMPARE(opened, expected);
    m_window->replaceNewTaskGateway(gateway);

    // The tray menu's entries, the first one showing or hiding the main window.
    QMenu tray;
    m_window->populateTrayMenu(&tray, true);
    QMenu *menu = floating.buildContextMenu();
    // Both menus are filled with the same entries, so they must agree in number and, position by
    // position, in the action objects themselves. Separators and submenus are left out of that
    // comparison, as each menu may have its own.
    QCOMPARE(menu->actions().size(), tray.actions().size());
    QCOMPARE(menu->actions().first(), formPart<QAction>(m_window.get(), "actionShow_Dorvu"));
    QCOMPARE(menu->actions().first()->text(), m_window->isVisible() ? QStringLiteral("Hide Dorvu")
                                                                    : QStringLiteral("Show Dorvu"));
    for (int k = 0; k < tray.actions().size(); ++k) {
        if (!tray.actions().at(k)->menu() && !tray.actions().at(k)->isSeparator())
            QCOMPARE(menu->actions().at(k), tray.actions().at(k));
    }
}

void TestWindowOptions::floatingWindowSamples()
{
    EkSpeedGuiFloating floating;
    floating.init(m_window.get(), 1000, 42, 4);
    QPixmap splash(QStringLiteral(":/icons/floating_splash.png"));
    floating.setSplashPixmap(splash);
    QCOMPARE(floating.width(), 42);
    // Thirteen samples of 1 to 13 go in and twelve are kept, so the oldest has dropped out and the
    // first one left is 2.
    for (int k = 0; k < 13; ++k)
        floating.addDownloadRate(k + 1);
    QCOMPARE(floating.downloadSamples().size(), 12);
    QCOMPARE(floating.downloadSamples().first(), qint64(2));
}

void TestWindowOptions::previewOfRunningDownload_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("player");
    QTest::newRow("the player's kind") << "clip.flv" << true;
    QTest::newRow("any other kind") << "clip.ogv" << false;
}

// Preview of a download that is still running reaches the media player, or the desktop's handler
// for what the player does not take, with a copy of what is there so far.
void TestWindowOptions::previewOfRunningDownload()
{
    QFETCH(QString, name);
    QFETCH(bool, player);
    TestHttpServer::Resource resource;
    // 8 MiB at 128 KiB a second would take 64 seconds over a single connection, which leaves the
    // download unfinished when the preview is asked for.
    resource.size = 8 * 1024 * 1024;
    resource.seed = 5;
    resource.throttleBytesPerSecond = 128 * 1024;
    m_server->setResource(QLatin1Char('/') + name, resource);
    // Folder and task number differ between the two rows, so the second does not meet the task or
    // files of the first.
    const QString savePath = TestSandbox::instance()->makeDir(QStringLiteral("preview-") + QString::number(player))
                             + QLatin1Char('/') + name;
    const QString id = player ? QStringLiteral("1800000001") : QStringLiteral("1800000002");
    {
        // The task is written as a stored one, and the block writes it out before addNewTask looks
        // it up by its number.
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.beginGroup(QStringLiteral("DownloadTasks/") + id);
        store.setValue(QStringLiteral("TaskType"), 3);
        store.setValue(QStringLiteral("URL"), m_server->url(QLatin1Char('/') + name).toString());
        store.setValue(QStringLiteral("SavePathName"), savePath);
        store.setValue(QStringLiteral("State"), 0);
        store.setValue(QStringLiteral("URLHostIP"), QStringLiteral("127.0.0.1"));
    }
    QVERIFY(m_window->addNewTask(id));
    EkPolicingCommand start;
    start.code = EkPolicingCommand::StartStoredTask;
    start.taskId = id;
    m_window->postCommand(start);
    // Waits until some bytes have arrived, since the preview is made from what is already there.
    // The thread is looked up by its save path, and it may not exist yet at the first tries.
    QVERIFY(TestUtil::waitFor([&] {
        const EkTaskThreadPtr thread = m_window->downloadManager()->taskThread(savePath);
        return thread && thread->record.completedSize > 0;
    }, 30000));

    m_opened.clear();
    EkPolicingCommand preview;
    preview.code = EkPolicingCommand::Preview;
    preview.keys = {savePath};
    preview.progress = 1;
    m_window->postCommand(preview);
    // Little of the file is there: a copy of its head in the data folder is what plays.
    const QString previews = m_window->programRecord().dataDir + QStringLiteral("/previews/");
    if (player) {
        const QStringList arguments = recordedArguments(m_companions, QStringLiteral("falmo"));
        // Working folder, argument count and four arguments make six lines; "/file" is the first
        // argument and the path to play the second.
        QCOMPARE(arguments.size(), 6);
        QCOMPARE(arguments.at(2), QStringLiteral("/file"));
        QVERIFY2(arguments.at(3).startsWith(previews) && arguments.at(3).endsWith(QStringLiteral(".flv")),
                 qPrintable(arguments.at(3)));
    } else {
        QVERIFY(TestUtil::waitFor([&] { return !m_opened.isEmpty(); }, 10000));
        QVERIFY2(m_opened.first().toLocalFile().startsWith(previews), qPrintable(m_opened.first().toString()));
    }

    EkPolicingCommand remove;
    remove.code = EkPolicingCommand::Remove;
    remove.keys = {savePath};
    remove.deleteFiles = true;
    m_window->postCommand(remove);
    // The removal goes through the command queue, so the test stays until the thread is gone.
    // Otherwise the download would go on into the tests that follow.
    QVERIFY(TestUtil::waitFor([&] { return !m_window->downloadManager()->taskThread(savePath); }, 20000));
}

// Translators see the form's texts under the form's name and the warning under the class's: a
// catalogue built that way must reach both.
void TestWindowOptions::popupTranslationContexts()
{
    class Catalogue : public QTranslator
    {
    public:
        // The base class reports a translator without a loaded catalogue as empty, and Qt does not
        // send the language change for an empty one.
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            const QByteArray key = QByteArray(context) + '|' + source;
            if (key == "EkCompletionPopupClass|Open Folder")
                return QStringLiteral("Ouvrir le dossier");
            if (key == "EkCompletionPopupClass|OK")
                return QStringLiteral("D'accord");
            // A null string tells Qt that this catalogue has no entry, so other texts keep their
            // source wording.
            return QString();
        }
    } catalogue;
    const QString file = TestSandbox::instance()->makeDir(QStringLiteral("translated")) + QStringLiteral("/b.zip");
    QFile(file).open(QIODevice::WriteOnly);
    m_window->showCompletionNotice(file, QStringLiteral("1"), QStringLiteral("Finished"));
    auto *popup = qobject_cast<EkCompletionPopup *>(desktopWindow<EkCompletionPopup>());
    QVERIFY(popup);
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    // The language change is delivered through the event loop, so the label gets its new text a
    // little later.
    QTRY_COMPARE(popup->folderLabel()->text(), QStringLiteral("Ouvrir le dossier"));
    QVERIFY(QCoreApplication::removeTranslator(&catalogue));
    QTRY_COMPARE(popup->folderLabel()->text(), QStringLiteral("Open Folder"));
}

void TestWindowOptions::popupPositionAndFade()
{
    const QString file = TestSandbox::instance()->makeDir(QStringLiteral("done")) + QStringLiteral("/a.zip");
    QFile(file).open(QIODevice::WriteOnly);
    m_window->showCompletionNotice(file, QStringLiteral("1"), QStringLiteral("Finished"));
    auto *popup = qobject_cast<EkCompletionPopup *>(desktopWindow<EkCompletionPopup>());
    QVERIFY(popup);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The distance is the notice's own size plus its margins: 278 + 12 = 290 and 133 + 37 = 170.
    QCOMPARE(popup->pos(), QPoint(screen.width() - 290, screen.height() - 170));
    QVERIFY(popup->isVisible());
    QVERIFY(popup->isFading());
    QVERIFY(popup->windowOpacity() < 0.5);
    QCOMPARE(popup->size(), QSize(278, 133));

    // A second notice during the fade changes the text only.
    popup->move(10, 10);
    m_window->showCompletionNotice(file, QStringLiteral("1"), QStringLiteral("Second"));
    QCOMPARE(popup->pos(), QPoint(10, 10));
    QCOMPARE(popup->messagePanel()->toPlainText(), QStringLiteral("Second"));
    QVERIFY(desktopWindow<EkCompletionPopup>() == popup);

    // The behaviour changes when the fade is over. A notice arriving after that is placed in the
    // corner again and fades in anew, in the same window.
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isFading(), 5000);
    QCOMPARE(popup->windowOpacity(), 1.0);
    m_window->showCompletionNotice(file, QStringLiteral("1"), QStringLiteral("Third"));
    QCOMPARE(popup->pos(), QPoint(screen.width() - 290, screen.height() - 170));
    QVERIFY(popup->isFading());
    // Lets the last fade finish, so the next test does not meet a notice in mid-fade.
    QTRY_VERIFY_WITH_TIMEOUT(!popup->isFading(), 5000);
}

// The screen's own offset has to be added: for the screen at x 1920 the corner is 1920 + 1280 -
// 290 = 2910, and for the one at y 1080 it is 1080 + 1200 - 170 = 2110.
void TestWindowOptions::popupCorner_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("screen at the origin") << QRect(0, 0, 1280, 1024) << QPoint(990, 854);
    QTest::newRow("primary screen right of another") << QRect(1920, 0, 1280, 1024) << QPoint(2910, 854);
    QTest::newRow("primary screen below another") << QRect(0, 1080, 1920, 1200) << QPoint(1630, 2110);
}

// 12 pixels from the right edge and 37 above the bottom of the primary screen, wherever that screen
// lies on the desktop (the 278 x 133 notice never lands on a neighbouring screen).
void TestWindowOptions::popupCorner()
{
    QFETCH(QRect, screen);
    QFETCH(QPoint, corner);
    QCOMPARE(EkCompletionPopup::cornerPosition(screen), corner);
}

// What a click on the notice may open. Ordinary files open directly, the player's kind goes to the
// player whatever the case of its suffix, and a folder opens itself, written as "file" because its
// own path is opened. Files that could run lead to their folder with a warning, whether marked by
// the executable bit or by the .desktop suffix alone. A name without a suffix also leads to the
// folder, but without a warning.
void TestWindowOptions::popupClicks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("executable");
    QTest::addColumn<QString>("opened"); // "file", "folder" or "player"
    QTest::addColumn<bool>("warning");
    QTest::newRow("document") << "report.pdf" << false << "file" << false;
    QTest::newRow("no suffix") << "README" << false << "folder" << false;
    QTest::newRow("player video in capitals") << "clip.FLV" << false << "player" << false;
    QTest::newRow("executable") << "setup.sh" << true << "folder" << true;
    QTest::newRow("launcher") << "app.desktop" << false << "folder" << true;
    QTest::newRow("folder") << "album" << false << "file" << false;
}

void TestWindowOptions::popupClicks()
{
    QFETCH(QString, name);
    QFETCH(bool, executable);
    QFETCH(QString, opened);
    QFETCH(bool, warning);
    const QString dir = TestSandbox::instance()->makeDir(QStringLiteral("clicks"));
    const QString path = dir + QLatin1Char('/') + name;
    if (name == QLatin1String("album")) {
        QDir().mkpath(path);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Adds the bit to the permissions the file already has, so it stays readable.
        if (executable)
            file.setPermissions(file.permissions() | QFile::ExeOwner);
    }
    m_window->showCompletionNotice(path, QStringLiteral("7"), QStringLiteral("Done"));
    auto *popup = qobject_cast<EkCompletionPopup *>(desktopWindow<EkCompletionPopup>());
    // Asks whether the label would show inside the notice, so the answer does not depend on the
    // notice being on the screen.
    QCOMPARE(popup->warningLabel()->isVisibleTo(popup), warning);
    // Called directly in place of a mouse press on the text panel.
    popup->textDisplayPanelMousePressedCallback();
    if (opened == QLatin1String("player")) {
        QVERIFY(m_opened.isEmpty());
        // Four arguments, of which the last is empty. It still takes a line in the record, so the
        // expected list ends with an empty string.
        QCOMPARE(recordedArguments(m_companions, QStringLiteral("falmo")),
                 (QStringList{m_companions, "4", "/file", path, "1", ""}));
    } else {
        QCOMPARE(m_opened.size(), 1);
        QCOMPARE(m_opened.first().toLocalFile(), opened == QLatin1String("file") ? path : dir);
    }
    QVERIFY(popup->isVisible());

    // "Open Folder": a folder itself, a file's folder.
    m_opened.clear();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(popup->folderLabel(), &press);
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().toLocalFile(), name == QLatin1String("album") ? path : dir);
}

void TestWindowOptions::popupCloseOnlyHides()
{
    const QString dir = TestSandbox::instance()->makeDir(QStringLiteral("gone"));
    // Task 9 gets a stored torrent name, which leads the click to the "multi" entry in the save
    // folder instead of to file.bin. Neither of the two exists on disk, and no warning may show
    // for that.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"))
        .setValue(QStringLiteral("DownloadTasks/9/TorrentName"), QStringLiteral("multi"));
    m_window->showCompletionNotice(dir + QStringLiteral("/file.bin"), QStringLiteral("9"), QStringLiteral("x"));
    auto *popup = qobject_cast<EkCompletionPopup *>(desktopWindow<EkCompletionPopup>());
    QVERIFY(!popup->warningLabel()->isVisibleTo(popup));
    popup->textDisplayPanelMousePressedCallback();
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first().toLocalFile(), dir + QStringLiteral("/multi"));

    // close() returns false because the window refuses the close event, yet it must be hidden
    // afterwards. The same object stays alive, so a later notice can use it again.
    QVERIFY(!popup->close());
    QVERIFY(!popup->isVisible());
    QVERIFY(desktopWindow<EkCompletionPopup>() == popup);
}

// My Library opens a file through the same gate as the task table: a launcher only after the
// question, a document at once.
void TestWindowOptions::libraryAsksBeforeRunnableFiles()
{
    MainWindow *w = m_window.get();
    const QString dir = TestSandbox::instance()->makeDir(QStringLiteral("library"));
    const QString launcher = dir + QStringLiteral("/start.desktop");
    const QString document = dir + QStringLiteral("/report.pdf");
    for (const QString &path : {launcher, document})
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    {
        // Two entries below one category, each with a name to find it by in the tree and a path to
        // open.
        QSettings store(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        store.setValue(QStringLiteral("MyLibrary/Cat1700000001/Name"), QStringLiteral("Mine"));
        store.setValue(QStringLiteral("MyLibrary/Cat1700000001/Lib1700000002/Name"), QStringLiteral("start"));
        store.setValue(QStringLiteral("MyLibrary/Cat1700000001/Lib1700000002/Path"), launcher);
        store.setValue(QStringLiteral("MyLibrary/Cat1700000001/Lib1700000003/Name"), QStringLiteral("report"));
        store.setValue(QStringLiteral("MyLibrary/Cat1700000001/Lib1700000003/Path"), document);
    }
    auto *tree = formPart<QTreeWidget>(w, "mylibrary_treeWidget");
    // Emptied so that the entries found below come from this refresh and not from an earlier fill.
    tree->clear();
    w->refreshLibraryTree();
    // Searches the child levels too, since the entries lie below their category. A missing name
    // gives a null pointer, which is checked once before the entries are used.
    const auto entry = [&](const QString &name) {
        const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    };
    QVERIFY(entry(QStringLiteral("start")) && entry(QStringLiteral("report")));

    QStringList asked;
    bool agree = false;
    const auto ask = w->taskFiles()->confirmRunnable;
    // A failing check returns from the middle of the test, so the former question is put back by a
    // guard and not by a last line. This matters because the replacement refers to local
    // variables.
    const auto restore = qScopeGuard([&] { w->taskFiles()->confirmRunnable = ask; });
    w->taskFiles()->confirmRunnable = [&](const QString &path) {
        asked.append(path);
        return agree;
    };
    QAction *open = formPart<QAction>(w, "actionOpen_File");
    tree->setCurrentItem(entry(QStringLiteral("start")));
    // The answer is still no: the launcher must have been asked about and must not have been
    // opened.
    open->trigger();
    QCOMPARE(asked, QStringList{launcher});
    QVERIFY(m_opened.isEmpty());
    agree = true;
    open->trigger();
    // Asked a second time and agreed to, the same entry opens exactly once.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(launcher)});

    asked.clear();
    m_opened.clear();
    tree->setCurrentItem(entry(QStringLiteral("report")));
    open->trigger();
    QVERIFY(asked.isEmpty());
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(document)});
}

// The test class with its Q_OBJECT is defined in this source file and not in a header, so the
// generated .moc has to be included below, after the class.
DORVU_TEST_WIDGETS_MAIN(TestWindowOptions)
#include "tst_windowoptions.moc"
