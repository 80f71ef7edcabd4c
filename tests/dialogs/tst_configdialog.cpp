/*
 * Drives EkConfigDialog through its named child widgets and checks the results in a real QSettings
 * store inside the sandbox. For each test, init clears the store and builds a fresh dialog; open
 * shows a page, edit and click act as the user would, and new QSettings objects then read what was
 * written. Stored values that a test needs must be in place before open, because that is when the
 * dialog reads them. Where an action may bring up a message window, a MessageAnswerer has to exist
 * before the click.
 */
#include "tests/support/dorvutest.h"
#include "core/base/ekautostart.h"
#include "core/base/ekinitdoc.h"
#include "core/base/ekmainwindowsettings.h"
#include "core/base/ekutilities.h"
#include "core/engine/tasks/ekenginesettings.h"
#include "dialogs/ekconfigdialog.h"
#include "core/base/ekcontentlock.h"
#include "platform/eksecretstore.h"
#include "tests/support/textfit.h"
#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"
#include "widgets/ekinfodialog.h"
#include "widgets/ektextdisplaypanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

#include <memory>

namespace {

// Together these two names select the settings store. init passes them to the dialog through
// m_doc, so the dialog and the checks work on the same store.
const QString kOrganization = QStringLiteral("Dorvu");
const QString kProgram = QStringLiteral("dorvu");

// Answers every message window that shows, and keeps its text.
class MessageAnswerer : public QObject
{
public:
    // The flag picks the button to press in each message: true for OK, false for Cancel.
    explicit MessageAnswerer(bool ok = true) : m_ok(ok)
    {
        // The click that brings up a message does not return until the message is closed, so the
        // answer has to come from a timer that the message's own event loop keeps running.
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(20);
    }
    QStringList messages;

private:
    void look()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<EkInfoDialog *>(widget);
            // A new window may take the address of one answered and deleted before.
            if (!dialog || !dialog->isVisible() || m_handled.contains(QPointer<QObject>(dialog)))
                continue;
            // Noted before the click, so a later tick that still finds the window visible does not
            // answer it a second time.
            m_handled.append(dialog);
            // The text is read while the window surely exists; after the click it may be gone.
            messages.append(dialog->textPanel()->toPlainText());
            dialog->findChild<QPushButton *>(m_ok ? QStringLiteral("ok_pushButton") : QStringLiteral("cancel_pushButton"))
                ->click();
        }
    }
    bool m_ok;
    QTimer m_timer;
    QList<QPointer<QObject>> m_handled;
};

QStringList keysOf(const QString &group)
{
    QSettings settings(kOrganization, kProgram);
    settings.beginGroup(group);
    // allKeys also descends into subgroups, so for "Config/Proxy" it yields names such as
    // "P2P/Host". Sorting makes the result comparable with sorted().
    QStringList keys = settings.allKeys();
    keys.sort();
    return keys;
}

// Takes its list by value, so the caller's expected list keeps its order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// The settings dialog against the sandbox's own settings store.
class TestConfigDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyStoreShowsDefaults();
    void pagesLoadWhenShown();
    void applyWritesKeyTable_data();
    void applyWritesKeyTable();
    void resetRemovesPageKeys_data();
    void resetRemovesPageKeys();
    void resetAll_data();
    void resetAll();
    void cancelLeavesNothingBehind();
    void openingReadsStoreAgain();
    void languageChangeKeepsValues();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();

    void proxyPasswordNeverInClear();
    void legacyClearPasswordIsProtectedOnSave();
    void proxyPasswordThroughKeyring();
    void keyringChild();

    void rangesKeptWhileBanningOff();
    void rangeEntries();
    void virusScanKeptWhileOff();
    void diskCacheAutoKeepsValues();

    void autostartFollowsBox();
    void failedWritesReported_data();
    void failedWritesReported();

    void lockChecks_data();
    void lockChecks();
    void lockThenUnlockNeedsExactSpaces();
    void olderPhraseOpensOnceAndIsReplaced();
    void resetWhileLockedChangesNothing();

private:
    template<typename T>
    T *part(const char *name)
    {
        // Callers use the result unchecked, so a wrong name or widget type stops the whole run
        // here with the name instead of crashing on a null pointer later.
        auto *found = m_dialog->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    // A negative page keeps the page the dialog is on.
    void open(int page = -1);
    void edit(const QString &step);
    void click(const char *button) { part<QPushButton>(button)->click(); }

    // The dialog holds this object's address. Members are destroyed in reverse order, so m_doc has
    // to stay declared before m_dialog.
    EkUtilities::DorvuDocs::EkInitDoc m_doc;
    std::unique_ptr<EkConfigDialog> m_dialog;
};

void TestConfigDialog::init()
{
    // A slot without its widget or signal would be a wiring fault nobody sees.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("connectSlotsByName")));
    // Every test counts on an empty store: several compare the complete list of keys, and a key
    // left by an earlier test would fail them.
    QSettings(kOrganization, kProgram).clear();
    // The start-up entry is a file of its own that clearing the settings does not touch.
    QFile::remove(EkUtilities::autostartFilePath());
    // Starts from a blank document because failedWritesReported puts another shortName into it.
    m_doc = {};
    m_doc.organizationName = kOrganization;
    m_doc.shortName = kProgram;
    m_dialog = std::make_unique<EkConfigDialog>();
    m_dialog->setInitDoc(&m_doc);
}

void TestConfigDialog::cleanup()
{
    // Runs after a failed test as well, so no dialog is carried over into the next one.
    m_dialog.reset();
}

void TestConfigDialog::open(int page)
{
    // The page is chosen before the window shows, so the dialog opens on it.
    if (page >= 0)
        m_dialog->setCurrentPage(page);
    m_dialog->show();
    // A failed check in this helper leaves only the helper; the calling test is marked as failed
    // but goes on.
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
}

// "name=value": a check box or radio button is clicked (value ignored), a spin box, line edit,
// combo box or text field takes the value.
void TestConfigDialog::edit(const QString &step)
{
    const QString name = step.section(QLatin1Char('='), 0, 0);
    const QString value = step.section(QLatin1Char('='), 1);
    QObject *widget = m_dialog->findChild<QObject *>(name);
    QVERIFY2(widget, qPrintable(name));
    // Check boxes and radio buttons both land here. A click toggles a check box, so its result
    // depends on the state before it, while a radio button only ever becomes selected.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->click();
    else if (auto *spin = qobject_cast<QSpinBox *>(widget))
        spin->setValue(value.toInt());
    else if (auto *line = qobject_cast<QLineEdit *>(widget))
        line->setText(value);
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        combo->setCurrentIndex(value.toInt());
    else if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
        text->setPlainText(value);
    else
        QFAIL(qPrintable(QStringLiteral("cannot edit ") + name));
}

void TestConfigDialog::emptyStoreShowsDefaults()
{
    // A page reads its settings when it is first shown, so each one has to be visited before its
    // widgets can be checked.
    for (int page = 0; page < EkConfigDialog::PageCount; ++page)
        open(page);
    // General.
    for (const char *box : {"general_autostartup_checkBox", "general_mintotray_checkBox", "general_completionprompt_checkBox",
                            "general_autoupdate_checkBox", "general_showfloatingwindow_checkBox",
                            "general_monitorclipboard_checkBox"})
        QVERIFY2(part<QCheckBox>(box)->isChecked(), box);
    QCOMPARE(part<QSpinBox>("general_speedpanelbandwidth_spinBox")->value(), 300);
    QCOMPARE(part<QLineEdit>("general_downloadedto_lineEdit")->text(), EkUtilities::defaultDownloadDir());
    QCOMPARE(part<QLineEdit>("general_monitorclipboard_lineEdit")->text(), QString::fromLatin1(EkUtilities::DefaultClipboardFileTypes));
    QVERIFY(part<QRadioButton>("general_maxsplitnumauto_radioButton")->isChecked());
    // The number belongs to the custom choice and stays disabled while the automatic one is
    // selected; the TCP, bandwidth and disk cache widgets below follow the same pattern.
    QVERIFY(!part<QSpinBox>("general_maxsplitnum_spinBox")->isEnabled());
    QCOMPARE(part<QSpinBox>("general_failureretrytimes_spinBox")->value(), 3);
    // Network: the infinity texts stand for the lowest values.
    QCOMPARE(part<QSpinBox>("network_maxconnumforall_spinBox")->text(), QStringLiteral("\u221e "));
    QCOMPARE(part<QSpinBox>("network_shareratio_spinBox")->text(), QStringLiteral("\u221e "));
    QCOMPARE(part<QSpinBox>("network_maxseedingtime_spinBox")->text(), QStringLiteral("\u221e "));
    QCOMPARE(part<QSpinBox>("network_portrangefrom_spinBox")->value(), 6881);
    QCOMPARE(part<QSpinBox>("network_portrangeto_spinBox")->value(), 6999);
    QVERIFY(!part<QSpinBox>("network_tcplimit_spinBox")->isEnabled());
    QVERIFY(!part<QWidget>("network_bandwidthlimit_custom_widget")->isEnabled());
    QVERIFY(!part<QCheckBox>("network_randomports_checkBox")->isChecked());
    // Proxy: three groups without a proxy, port 3128.
    for (const char *prefix : {"proxy_search_", "proxy_httpftp_", "proxy_p2p_"}) {
        // The three proxy groups use the same widget names behind different prefixes, so one loop
        // covers them.
        const QString p = QLatin1String(prefix);
        QCOMPARE(m_dialog->findChild<QComboBox *>(p + QStringLiteral("type_comboBox"))->currentText(), QStringLiteral("Non Proxy"));
        QCOMPARE(m_dialog->findChild<QSpinBox *>(p + QStringLiteral("port_spinBox"))->value(), 3128);
        QVERIFY(m_dialog->findChild<QLineEdit *>(p + QStringLiteral("host_lineEdit"))->text().isEmpty());
        QVERIFY(m_dialog->findChild<QLineEdit *>(p + QStringLiteral("password_lineEdit"))->text().isEmpty());
    }
    QVERIFY(part<QWidget>("scrollAreaWidgetContents")->isEnabled());
    // Security, Virus Scan, Disk Cache.
    QVERIFY(!part<QCheckBox>("security_baniprange_checkBox")->isChecked());
    QCOMPARE(part<QTableWidget>("security_bannediplist_tableWidget")->rowCount(), 0);
    QCOMPARE(part<QLineEdit>("security_ipfrom_lineEdit")->text(), QStringLiteral("255.255.255.255"));
    QVERIFY(!part<QCheckBox>("virusscan_scan_checkBox")->isChecked());
    QVERIFY(!part<QWidget>("virusscan_program_widget")->isEnabled());
    QVERIFY(part<QLineEdit>("virusscan_programpath_lineEdit")->text().isEmpty());
    QVERIFY(part<QRadioButton>("diskcache_auto_radioButton")->isChecked());
    QCOMPARE(part<QSpinBox>("diskcache_cachesize_spinBox")->value(), 20);
    QCOMPARE(part<QSpinBox>("diskcache_cachetimeout_spinBox")->value(), 80);
    QVERIFY(!part<QWidget>("diskcache_custom_widget")->isEnabled());
    // Content: unlocked, with the sample keywords.
    QCOMPARE(part<QStackedWidget>("contentlock_stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("contentlock_unlocked_stackedPage"));
    QCOMPARE(part<QPlainTextEdit>("contentlock_keywords_plainTextEdit")->toPlainText(), QStringLiteral("aaaa, bbbb, cccc"));
    // Showing pages marks nothing.
    QVERIFY(!part<QPushButton>("apply_pushButton")->isEnabled());
    // The Apply button covers the dialog as a whole; this also rules out a mark on a single page.
    for (int page = 0; page < EkConfigDialog::PageCount; ++page)
        QVERIFY(!m_dialog->isPageModified(page));
    // Displaying a default must not store it, so after visiting every page there is still no key
    // below Config.
    QVERIFY(keysOf(QStringLiteral("Config")).isEmpty());
    // One step up from the lowest value leaves the infinity text, which stands for that value
    // alone, and shows the first real ratio.
    part<QSpinBox>("network_shareratio_spinBox")->stepUp();
    QCOMPARE(part<QSpinBox>("network_shareratio_spinBox")->text(), QStringLiteral("100%"));
}

void TestConfigDialog::pagesLoadWhenShown()
{
    // The General page is loaded before the dialog is ever shown; other pages wait until they are
    // selected.
    QVERIFY(m_dialog->isPageLoaded(EkConfigDialog::GeneralPage));
    QVERIFY(!m_dialog->isPageLoaded(EkConfigDialog::SecurityPage));
    m_dialog->setCurrentPage(EkConfigDialog::SecurityPage);
    QVERIFY(m_dialog->isPageLoaded(EkConfigDialog::SecurityPage));
    QCOMPARE(part<QStackedWidget>("config_stackedWidget")->currentIndex(), int(EkConfigDialog::SecurityPage));
    // A row outside the list shows the first page.
    m_dialog->setCurrentPage(-1);
    QCOMPARE(part<QStackedWidget>("config_stackedWidget")->currentIndex(), int(EkConfigDialog::GeneralPage));
}

void TestConfigDialog::applyWritesKeyTable_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("keys");

    // The eleven keys that saving this page writes in any case. MaxSplitNum is left out because it
    // is stored only with the custom choice, as the second row shows.
    const QStringList general{"AutoStartupFlag", "MinToTrayFlag", "CompletionPopupDialogFlag", "AutoUpdateFlag",
                              "SpeedPanelBandwidth", "ShowFloatingWindowFlag", "DownloadedTo", "MonitorClipboardFlag",
                              "MonitorClipboardFileTypes", "MaxSplitNumRadioGroup", "FailureRetryTimes"};
    // One edited box is enough: Apply writes all keys of the page, not just the one that changed.
    QTest::newRow("general, automatic splits") << 0 << QStringList{"general_completionprompt_checkBox"} << "Config/General"
                                               << general;
    QTest::newRow("general, custom splits") << 0 << QStringList{"general_maxsplitnumcustom_radioButton"}
                                            << "Config/General" << general + QStringList{"MaxSplitNum"};
    // Thirteen keys that do not depend on a choice. The two custom limits in the next row add
    // their three numbers, which makes sixteen.
    const QStringList network{"PortRangeFrom", "PortRangeTo", "RandomPortsFlag", "UPnPFlag", "NATPMPFlag",
                              "MaxConNumForAll", "TCPHalfOpenLimitRadioGroup", "BandwidthLimitRadioGroup", "ShareRatio",
                              "MaxSeedingTime", "DHTFlag", "LSDFlag", "DorvuHubFlag"};
    QTest::newRow("network, defaults") << 1 << QStringList{"network_maxconnumforall_spinBox=50"} << "Config/Network"
                                       << network;
    QTest::newRow("network, custom limits")
        << 1 << QStringList{"network_tcplimitcustom_radioButton", "network_bandwidthlimitcustom_radioButton"}
        << "Config/Network" << network + QStringList{"TCPHalfOpenLimit", "BandwidthLimitUpload", "BandwidthLimitDownload"};
    // One flag plus five keys for each of three groups makes sixteen. They are expected in full
    // whether or not the system settings are used.
    QStringList proxy{"LoadSystemSettingsFlag"};
    for (const char *group : {"Search", "HTTPFTP", "P2P"})
        for (const char *key : {"Type", "Host", "Port", "Username", "Password"})
            proxy.append(QLatin1String(group) + QLatin1Char('/') + QLatin1String(key));
    QTest::newRow("proxy") << 2 << QStringList{"proxy_p2p_host_lineEdit=127.0.0.1"} << "Config/Proxy" << proxy;
    QTest::newRow("proxy, system settings") << 2 << QStringList{"proxy_loadsystem_checkBox"} << "Config/Proxy" << proxy;
    // With blocking off the list key must not be written at all; rangesKeptWhileBanningOff shows
    // that a stored list survives because of this.
    QTest::newRow("security, no blocking") << 3 << QStringList{"security_encryptdatastream_checkBox"}
                                           << "Config/Security" << QStringList{"EncryptDataStreamFlag", "BanIPRangeFlag"};
    QTest::newRow("security, blocking") << 3 << QStringList{"security_baniprange_checkBox"} << "Config/Security"
                                        << QStringList{"EncryptDataStreamFlag", "BanIPRangeFlag", "BannedIPRanges"};
    QTest::newRow("virus scan") << 5 << QStringList{"virusscan_scan_checkBox", "virusscan_programargs_lineEdit=-q"}
                                << "Config/VirusScan" << QStringList{"VirusScanFlag", "ProgramPath", "ProgramArgs"};
    // The automatic choice is already the default, so clicking it alone would change nothing.
    // Going through custom and back marks the page as modified but ends on automatic, where just
    // the choice is saved.
    QTest::newRow("disk cache, automatic") << 6 << QStringList{"diskcache_custom_radioButton", "diskcache_auto_radioButton"}
                                           << "Config/DiskCache" << QStringList{"DiskCacheRadioGroup"};
    QTest::newRow("disk cache, custom") << 6 << QStringList{"diskcache_custom_radioButton"} << "Config/DiskCache"
                                        << QStringList{"DiskCacheRadioGroup", "CacheSize", "CacheTimeout"};
}

void TestConfigDialog::applyWritesKeyTable()
{
    QFETCH(int, page);
    QFETCH(QStringList, edits);
    QFETCH(QString, group);
    QFETCH(QStringList, keys);
    // The page must be shown first: it loads its values then, and loading after the edits could
    // replace them.
    open(page);
    for (const QString &step : edits)
        edit(step);
    QVERIFY(m_dialog->isPageModified(page));
    QVERIFY(part<QPushButton>("apply_pushButton")->isEnabled());
    // Created after the edits, so it records only what Apply sends.
    QSignalSpy saved(m_dialog.get(), &EkConfigDialog::groupsSaved);
    click("apply_pushButton");
    QVERIFY(!part<QPushButton>("apply_pushButton")->isEnabled());
    QCOMPARE(keysOf(group), sorted(keys));
    // Only the edited page reached the store.
    QCOMPARE(keysOf(QStringLiteral("Config")).size(), keys.size());
    // The window hears of the groups it applies at once.
    const bool windowGroup = page <= 3;
    QCOMPARE(saved.size(), windowGroup ? 1 : 0);
    if (windowGroup) {
        // The signal's order: general, proxy, security, network.
        const QList<int> signalIndex{0, 3, 1, 2};
        // Exactly one argument may be true. The network page is page 1, and signalIndex turns that
        // into argument 3, so arguments 0 to 2 must be false.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(saved.first().at(i).toBool(), i == signalIndex.at(page));
    }
}

// Below Config: every page's keys, keys of its group the page does not know, and two of the
// General group that belong to others.
static const QStringList kSeeded{"General/AutoUpdateFlag", "General/SpeedOptimizationFlag", "General/MaxSplitNum",
                                 "General/DownloadedToHistory", "General/ScheduleTaskOption", "Network/PortRangeFrom",
                                 "Network/SomethingUnknown", "Proxy/P2P/Type", "Proxy/Extra/Key",
                                 "Security/BanIPRangeFlag", "Security/Other", "VirusScan/VirusScanFlag",
                                 "DiskCache/CacheSize"};

void TestConfigDialog::resetRemovesPageKeys_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("kept");
    // Builds the expected rest by dropping each seeded key that starts with one of the prefixes.
    // The loop walks kSeeded and removes from a copy, so the list being walked never changes.
    const auto without = [](const QStringList &removed) {
        QStringList list = kSeeded;
        for (const QString &key : kSeeded)
            for (const QString &prefix : removed)
                if (key.startsWith(prefix))
                    list.removeAll(key);
        return list;
    };
    // General gives up only keys of its own, because its group also holds the download history and
    // the schedule option, which have to stay. The other pages clear their whole group, including
    // keys they do not know, such as "Network/SomethingUnknown".
    QTest::newRow("general") << 0 << without({"General/AutoUpdateFlag", "General/SpeedOptimizationFlag", "General/MaxSplitNum"});
    QTest::newRow("network") << 1 << without({"Network/"});
    QTest::newRow("proxy") << 2 << without({"Proxy/"});
    QTest::newRow("security") << 3 << without({"Security/"});
    QTest::newRow("virus scan") << 5 << without({"VirusScan/"});
    QTest::newRow("disk cache") << 6 << without({"DiskCache/"});
}

void TestConfigDialog::resetRemovesPageKeys()
{
    QFETCH(int, page);
    QFETCH(QStringList, kept);
    {
        // The block closes this settings object before the dialog opens, so the seeded values are
        // in the store by then.
        QSettings s(kOrganization, kProgram);
        s.beginGroup(QStringLiteral("Config"));
        // Only the presence of the keys is compared later, so one value serves for all of them.
        for (const QString &key : kSeeded)
            s.setValue(key, 1);
    }
    open(page);
    click("reset_pushButton");
    // Reset works on the store straight away; no Apply is pressed before this comparison.
    QCOMPARE(keysOf(QStringLiteral("Config")), sorted(kept));
    // Reset shows the defaults and leaves the marks as they were.
    QVERIFY(!part<QPushButton>("apply_pushButton")->isEnabled());
    QVERIFY(!m_dialog->isPageModified(page));
}

void TestConfigDialog::resetAll_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void TestConfigDialog::resetAll()
{
    QFETCH(bool, confirm);
    {
        QSettings s(kOrganization, kProgram);
        s.beginGroup(QStringLiteral("Config"));
        for (const char *key : {"General/AutoUpdateFlag", "General/DownloadedToHistory", "General/ScheduleTaskOption",
                                "Network/PortRangeFrom", "Proxy/P2P/Type", "Security/BanIPRangeFlag",
                                "VirusScan/VirusScanFlag", "DiskCache/CacheSize"})
            s.setValue(QLatin1String(key), 1);
        s.setValue(QStringLiteral("Content/Keywords"), QStringLiteral("mine"));
        // A time far in the past, so the stamp written by the reset is certain to be greater.
        s.setValue(QStringLiteral("Content/TimeStamp"), 1000u);
    }
    // Taken before the dialog opens, so the cancelled case also shows that opening it changed no
    // keys.
    const QStringList before = keysOf(QStringLiteral("Config"));
    open();
    QSignalSpy saved(m_dialog.get(), &EkConfigDialog::groupsSaved);
    MessageAnswerer answerer(confirm);
    click("resetall_pushButton");
    // Exactly one question, whichever button is pressed. The list is already filled here because
    // the click returned only after the message was answered.
    QCOMPARE(answerer.messages, QStringList{QStringLiteral("Are you sure to reset all settings? Press OK to confirm.")});
    if (!confirm) {
        QCOMPARE(keysOf(QStringLiteral("Config")), before);
        // A cancelled reset must not tell the window that groups were saved.
        QCOMPARE(saved.size(), 0);
        return;
    }
    // The unlocked content gets its sample keywords back and a new time.
    const QStringList kept{"Content/Keywords", "Content/TimeStamp", "General/DownloadedToHistory", "General/ScheduleTaskOption"};
    // The list above is written in sorted order because keysOf returns its keys sorted. The two
    // General keys are the ones that a reset of the single page spares as well.
    QCOMPARE(keysOf(QStringLiteral("Config")), kept);
    QSettings s(kOrganization, kProgram);
    QCOMPARE(s.value(QStringLiteral("Config/Content/Keywords")).toString(), QStringLiteral("aaaa, bbbb, cccc"));
    QVERIFY(s.value(QStringLiteral("Config/Content/TimeStamp")).toUInt() > 1000u);
    QCOMPARE(saved.size(), 1);
    // All four groups are reported in one signal, whereas Apply on a single page sets only that
    // page's argument.
    QCOMPARE(saved.first(), (QList<QVariant>{true, true, true, true}));
    // Besides the signal, the dialog keeps the same four results in public members, which have to
    // agree with it.
    QVERIFY(m_dialog->generalGroupSaved && m_dialog->proxyGroupSaved && m_dialog->securityGroupSaved
            && m_dialog->networkGroupSaved);
}

void TestConfigDialog::cancelLeavesNothingBehind()
{
    open(EkConfigDialog::GeneralPage);
    // 777 differs from the default of 300, so a leak of the cancelled value would show in the
    // store or on the page.
    edit(QStringLiteral("general_speedpanelbandwidth_spinBox=777"));
    click("cancel_pushButton");
    QVERIFY(!m_dialog->isVisible());

    // Another page's Apply in the next run must not carry the cancelled value along.
    open(EkConfigDialog::NetworkPage);
    QVERIFY(!part<QPushButton>("apply_pushButton")->isEnabled());
    edit(QStringLiteral("network_maxconnumforall_spinBox=60"));
    click("apply_pushButton");
    // Apply on the network page writes that page alone. A General page still marked from the
    // cancelled run would have left its keys here.
    QVERIFY(!keysOf(QStringLiteral("Config/General")).contains(QStringLiteral("SpeedPanelBandwidth")));
    m_dialog->setCurrentPage(EkConfigDialog::GeneralPage);
    // Opening again takes the values from the store, which has no bandwidth key, so the default is
    // back.
    QCOMPARE(part<QSpinBox>("general_speedpanelbandwidth_spinBox")->value(), 300);
    // OK without further edits must leave the value applied before as it is.
    click("ok_pushButton");
    QCOMPARE(QSettings(kOrganization, kProgram).value(QStringLiteral("Config/Network/MaxConNumForAll")).toInt(), 60);
}

void TestConfigDialog::openingReadsStoreAgain()
{
    // Loads the proxy page once, so the second opening has old values that it must replace.
    open(EkConfigDialog::ProxyPage);
    click("cancel_pushButton");
    // Written meanwhile by someone else (a menu entry, another page of the program).
    QSettings(kOrganization, kProgram).setValue(QStringLiteral("Config/Proxy/HTTPFTP/Host"), QStringLiteral("proxy.test"));
    QSettings(kOrganization, kProgram).setValue(QStringLiteral("Config/General/MinToTrayFlag"), 0);
    // Opens on the proxy page again, since no page is given. That page must show the new host at
    // once, and General must show its new flag when it is selected.
    open();
    QCOMPARE(part<QLineEdit>("proxy_httpftp_host_lineEdit")->text(), QStringLiteral("proxy.test"));
    m_dialog->setCurrentPage(EkConfigDialog::GeneralPage);
    QVERIFY(!part<QCheckBox>("general_mintotray_checkBox")->isChecked());
    // Values taken over from the store are not edits and must not enable Apply.
    QVERIFY(!part<QPushButton>("apply_pushButton")->isEnabled());
}

void TestConfigDialog::languageChangeKeepsValues()
{
    // Shows the content page first so that its keywords are loaded; they must survive the language
    // change although that page is not the current one.
    open(EkConfigDialog::ContentPage);
    m_dialog->setCurrentPage(EkConfigDialog::SecurityPage);
    edit(QStringLiteral("security_ipfrom_lineEdit=10.0.0.1"));
    m_dialog->setCurrentPage(EkConfigDialog::GeneralPage);
    edit(QStringLiteral("general_monitorclipboard_lineEdit=.iso"));
    // The event alone is enough: no other translation is installed, and sendEvent returns after
    // the dialog has handled it. Setting captions anew must not put the fields back to their
    // initial texts.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(m_dialog.get(), &change);
    QCOMPARE(part<QLineEdit>("security_ipfrom_lineEdit")->text(), QStringLiteral("10.0.0.1"));
    QCOMPARE(part<QLineEdit>("general_monitorclipboard_lineEdit")->text(), QStringLiteral(".iso"));
    QCOMPARE(part<QPlainTextEdit>("contentlock_keywords_plainTextEdit")->toPlainText(), QStringLiteral("aaaa, bbbb, cccc"));
    // The address is only input for the Add button and no setting, so typing it marks nothing,
    // while the clipboard file types are a setting and do.
    QVERIFY(!m_dialog->isPageModified(EkConfigDialog::SecurityPage));
    QVERIFY(m_dialog->isPageModified(EkConfigDialog::GeneralPage));
}

void TestConfigDialog::textsFitInEveryLanguage_data()
{
    TestUtil::addLanguageRows(TestUtil::binDir() + QStringLiteral("/langs"));
}

// At the size the dialog opens with, no caption is cut and no control lies over another, on any
// page and in the page list.
void TestConfigDialog::textsFitInEveryLanguage()
{
    QFETCH(QString, language);
    // Has to be in force before the dialog is built, because the texts are taken up during
    // construction.
    const TestUtil::ScopedLanguage translation(TestUtil::binDir() + QStringLiteral("/langs"), language);
    QVERIFY(translation.loaded());
    // Built in the language, as the window builds it at start-up.
    m_dialog = std::make_unique<EkConfigDialog>();
    m_dialog->setInitDoc(&m_doc);
    open(EkConfigDialog::GeneralPage);
    QVERIFY2(m_dialog->width() <= 1280, qPrintable(QString::number(m_dialog->width())));

    auto *list = part<QListWidget>("config_listWidget");
    for (int row = 0; row < list->count(); ++row) {
        // The caption must fit its row, and the row must end inside the visible part of the list;
        // either alone could still leave the text cut off.
        const QRect cell = list->visualItemRect(list->item(row));
        const int textWidth = list->fontMetrics().horizontalAdvance(list->item(row)->text());
        QVERIFY2(cell.width() >= textWidth && cell.right() <= list->viewport()->width(),
                 qPrintable(list->item(row)->text()));
    }

    auto *stack = part<QStackedWidget>("config_stackedWidget");
    for (int page = 0; page < EkConfigDialog::PageCount; ++page) {
        m_dialog->setCurrentPage(page);
        // A page read for the first time may ask the window to grow; the window system answers later.
        QVERIFY(TestUtil::waitFor([this] {
            // Resize requests and layout changes are only carried out when events are handled, so
            // the wait has to process them itself or the width would never change.
            QCoreApplication::processEvents();
            return m_dialog->width() >= m_dialog->minimumSizeHint().width();
        }, 5000));
        // The download folder field is exempt because it shows a path whose length depends on the
        // machine, not on the language.
        const QStringList faults = TestUtil::cutTexts(stack->currentWidget(), {QStringLiteral("general_downloadedto_lineEdit")})
            + TestUtil::overlappingControls(stack->currentWidget());
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) + faults.join(QLatin1Char('\n'))));
    }
}

void TestConfigDialog::proxyPasswordNeverInClear()
{
    open(EkConfigDialog::ProxyPage);
    // Three different texts, so a password that ends up in the wrong proxy group is noticed as
    // well.
    const QStringList secrets{QStringLiteral("s3arch-Secret"), QStringLiteral("httpftp-Secret"), QStringLiteral("p2p-Secret")};
    edit(QStringLiteral("proxy_search_password_lineEdit=") + secrets.at(0));
    edit(QStringLiteral("proxy_httpftp_password_lineEdit=") + secrets.at(1));
    edit(QStringLiteral("proxy_p2p_password_lineEdit=") + secrets.at(2));
    edit(QStringLiteral("proxy_httpftp_type_comboBox=2"));
    click("ok_pushButton");

    // The raw file is read instead of the values, so a password left anywhere in it, under
    // whatever key, is found.
    const QString file = QSettings(kOrganization, kProgram).fileName();
    QFile stored(file);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    // Shows that the passwords were stored in this very file. Without it the searches below would
    // also succeed on an empty or wrong one.
    QVERIFY(bytes.contains("Password"));
    for (const QString &secret : secrets) {
        QVERIFY2(!bytes.contains(secret.toUtf8()), qPrintable(secret));
        // Base64 can be undone by anyone, so a password that is merely encoded counts as stored in
        // clear.
        QVERIFY(!bytes.contains(secret.toUtf8().toBase64()));
    }

    // The page and the engine turn them back.
    open();
    QCOMPARE(part<QLineEdit>("proxy_httpftp_password_lineEdit")->text(), secrets.at(1));
    QSettings config(kOrganization, kProgram);
    config.beginGroup(QStringLiteral("Config"));
    EkEngineSettings engine;
    // The engine reads relative to the current group, so the settings object has to stand in
    // "Config" first.
    engine.readProxy(config);
    QCOMPARE(engine.searchProxy.password, secrets.at(0));
    QCOMPARE(engine.httpFtpProxy.password, secrets.at(1));
    QCOMPARE(engine.p2pProxy.password, secrets.at(2));
}

void TestConfigDialog::legacyClearPasswordIsProtectedOnSave()
{
    QSettings(kOrganization, kProgram).setValue(QStringLiteral("Config/Proxy/P2P/Password"), QStringLiteral("older-clear"));
    open(EkConfigDialog::ProxyPage);
    // A stored text without protection is taken as the password itself, so users keep what an
    // older store holds.
    QCOMPARE(part<QLineEdit>("proxy_p2p_password_lineEdit")->text(), QStringLiteral("older-clear"));
    // Editing a port in a different group is enough: Apply writes the whole proxy page, and so
    // stores the untouched P2P password anew, this time protected.
    edit(QStringLiteral("proxy_search_port_spinBox=8080"));
    click("apply_pushButton");
    const QString stored = QSettings(kOrganization, kProgram).value(QStringLiteral("Config/Proxy/P2P/Password")).toString();
    QVERIFY(EkSecretStore::isProtected(stored));
    QCOMPARE(EkSecretStore::reveal(stored), QStringLiteral("older-clear"));
}

// The same with the Secret Service: a keyring daemon on a bus of its own, the dialog in a child.
void TestConfigDialog::proxyPasswordThroughKeyring()
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    const QString bus = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
    DORVU_REQUIRE_FIXTURE(!daemon.isEmpty() && !bus.isEmpty(), "gnome-keyring-daemon or dbus-run-session");
    QProcess child;
    child.setProgram(bus);
    // After the -c script, the "sh" argument becomes $0, the daemon $1 and this test program $2.
    // The daemon reads the keyring password from its standard input, and only if it starts
    // successfully does the test program run the single slot keyringChild. All of it lives on the
    // private bus, which ends with the shell.
    child.setArguments({QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                        QStringLiteral("echo -n test | \"$1\" --unlock --components=secrets >/dev/null && \"$2\" keyringChild"),
                        QStringLiteral("sh"), daemon, QCoreApplication::applicationFilePath()});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A backend named in the parent's environment would be inherited, and the child could then
    // miss the keyring it is meant to use.
    env.remove(QStringLiteral("DORVU_SECRET_BACKEND"));
    // Without this variable keyringChild skips itself.
    env.insert(QStringLiteral("DORVU_CONFIG_KEYRING_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.start();
    QVERIFY(child.waitForFinished(120000));
    const QByteArray out = child.readAllStandardOutput() + child.readAllStandardError();
    // The child's output is the failure message; otherwise nothing would tell which of its checks
    // failed.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, out.constData());
    // The exit code alone does not prove enough, since a skipped test also ends with 0. The PASS
    // line shows that the slot really ran.
    QVERIFY2(out.contains("PASS   : TestConfigDialog::keyringChild()"), out.constData());
}

void TestConfigDialog::keyringChild()
{
    // In an ordinary run this slot is called like the others, but without a bus and keyring of its
    // own, so it steps aside.
    if (qEnvironmentVariableIsEmpty("DORVU_CONFIG_KEYRING_CHILD"))
        QSKIP("run by proxyPasswordThroughKeyring on its own bus");
    EkSecretStore::setBackend(EkSecretStore::Backend::Automatic);
    open(EkConfigDialog::ProxyPage);
    edit(QStringLiteral("proxy_p2p_password_lineEdit=kept-in-keyring"));
    click("ok_pushButton");
    QFile file(QSettings(kOrganization, kProgram).fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("kept-in-keyring"));
    const QString stored = QSettings(kOrganization, kProgram).value(QStringLiteral("Config/Proxy/P2P/Password")).toString();
    // The prefix shows that the keyring form was chosen; with another backend the test would pass
    // without having tested the keyring.
    QVERIFY2(stored.startsWith(QStringLiteral("dvsecret:kc:")), qPrintable(stored));
    QSettings config(kOrganization, kProgram);
    config.beginGroup(QStringLiteral("Config"));
    EkEngineSettings engine;
    engine.readProxy(config);
    // Reading through the engine shows that the stored reference alone is enough to get the
    // password back.
    QCOMPARE(engine.p2pProxy.password, QStringLiteral("kept-in-keyring"));
    // A new password takes the old one's keyring entry away; the new one stands.
    open(EkConfigDialog::ProxyPage);
    edit(QStringLiteral("proxy_p2p_password_lineEdit=replaced-in-keyring"));
    click("ok_pushButton");
    const QString replaced = QSettings(kOrganization, kProgram).value(QStringLiteral("Config/Proxy/P2P/Password")).toString();
    // A changed reference is needed as well as the prefix: with the same one, the check that the
    // old entry is gone could not be told from the check of the new one.
    QVERIFY2(replaced.startsWith(QStringLiteral("dvsecret:kc:")) && replaced != stored, qPrintable(replaced));
    bool ok = true;
    // The flag reports whether the reference could be resolved. It starts as true, so the false
    // must come from this call.
    EkSecretStore::reveal(stored, &ok);
    QVERIFY2(!ok, "the replaced password is still in the keyring");
    QCOMPARE(EkSecretStore::reveal(replaced, &ok), QStringLiteral("replaced-in-keyring"));
    QVERIFY(ok);
    // A reset takes the keyring entry along.
    open(EkConfigDialog::ProxyPage);
    // Reset must remove the secret along with the key that refers to it, or it would stay in the
    // keyring with nothing pointing to it.
    click("reset_pushButton");
    EkSecretStore::reveal(replaced, &ok);
    QVERIFY(!ok);
}

void TestConfigDialog::rangesKeptWhileBanningOff()
{
    {
        QSettings s(kOrganization, kProgram);
        s.setValue(QStringLiteral("Config/Security/BanIPRangeFlag"), 0);
        s.setValue(QStringLiteral("Config/Security/BannedIPRanges"),
                   QStringList{"1.2.3.4&1.2.3.9", "&5.6.7.8", "9.9.9.1&9.9.9.9", "1.1.1.1&2.2.2.2&3.3.3.3"});
    }
    open(EkConfigDialog::SecurityPage);
    auto *table = part<QTableWidget>("security_bannediplist_tableWidget");
    QCOMPARE(table->rowCount(), 3);
    // Row 1 is the third stored entry, because the incomplete second one took up no row.
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("9.9.9.1"));
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("2.2.2.2"));
    QVERIFY(!part<QWidget>("security_baniprange_widget")->isEnabled());

    // Saved with blocking off: only the flag.
    edit(QStringLiteral("security_encryptdatastream_checkBox"));
    click("apply_pushButton");
    // Still four, so the stored list was not replaced by the three rows of the table.
    QCOMPARE(QSettings(kOrganization, kProgram).value(QStringLiteral("Config/Security/BannedIPRanges")).toStringList().size(), 4);
    // Blocking switched on: the list is the table, never an empty one.
    edit(QStringLiteral("security_baniprange_checkBox"));
    click("apply_pushButton");
    // Now the table is written back: the incomplete entry is gone and the last one has lost its
    // third part.
    QCOMPARE(QSettings(kOrganization, kProgram).value(QStringLiteral("Config/Security/BannedIPRanges")).toStringList(),
             (QStringList{"1.2.3.4&1.2.3.9", "9.9.9.1&9.9.9.9", "1.1.1.1&2.2.2.2"}));
}

void TestConfigDialog::rangeEntries()
{
    open(EkConfigDialog::SecurityPage);
    edit(QStringLiteral("security_baniprange_checkBox"));
    auto *table = part<QTableWidget>("security_bannediplist_tableWidget");
    auto *from = part<QLineEdit>("security_ipfrom_lineEdit");
    auto *to = part<QLineEdit>("security_ipto_lineEdit");
    auto *remove = part<QPushButton>("security_removeiprange_pushButton");

    // Typing refuses what can never become an address.
    from->clear();
    // Typed key by key, as the field checks its input on each key. "3" and "30" can still become
    // part of an address, "300" cannot, so the last zero is refused.
    QTest::keyClicks(from, QStringLiteral("300"));
    QCOMPARE(from->text(), QStringLiteral("30"));

    {
        // Half-typed or reversed ranges are refused with a message, not stored as a block that never works.
        MessageAnswerer answerer;
        from->setText(QStringLiteral("10.0.0."));
        to->setText(QStringLiteral("10.0.0.9"));
        click("security_addiprange_pushButton");
        from->setText(QStringLiteral("10.0.0.9"));
        to->setText(QStringLiteral("10.0.0.1"));
        click("security_addiprange_pushButton");
        QCOMPARE(answerer.messages.size(), 2);
    }
    // Checked after both attempts, so neither of the refused ranges has slipped into the table.
    QCOMPARE(table->rowCount(), 0);
    from->setText(QStringLiteral("10.0.0.1"));
    to->setText(QStringLiteral("10.0.0.9"));
    click("security_addiprange_pushButton");
    QCOMPARE(table->rowCount(), 1);
    // Column 0 holds the start of a range and column 1 its end.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("10.0.0.9"));

    // Remove without a selection removes nothing but marks the page.
    click("apply_pushButton");
    // No row is selected, so the button is off and offers nothing to remove.
    QVERIFY(!remove->isEnabled());
    // A click on a disabled button does nothing, so the button is enabled by hand to reach its
    // action without a selection.
    remove->setEnabled(true);
    click("security_removeiprange_pushButton");
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(m_dialog->isPageModified(EkConfigDialog::SecurityPage));
    table->selectRow(0);
    // Selecting a row is what normally enables the button.
    QVERIFY(remove->isEnabled());
    click("security_removeiprange_pushButton");
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(remove->isEnabled());
    click("apply_pushButton");
    // With blocking on, an emptied table is stored as an empty list and replaces the range saved
    // by the Apply before.
    QCOMPARE(QSettings(kOrganization, kProgram).value(QStringLiteral("Config/Security/BannedIPRanges")).toStringList(),
             QStringList());
}

void TestConfigDialog::virusScanKeptWhileOff()
{
    {
        QSettings s(kOrganization, kProgram);
        s.setValue(QStringLiteral("Config/VirusScan/VirusScanFlag"), 0);
        s.setValue(QStringLiteral("Config/VirusScan/ProgramPath"), QStringLiteral("/usr/bin/scanner"));
        s.setValue(QStringLiteral("Config/VirusScan/ProgramArgs"), QStringLiteral("--quiet"));
    }
    open(EkConfigDialog::VirusScanPage);
    QVERIFY(!part<QWidget>("virusscan_program_widget")->isEnabled());
    // Ticking and unticking leaves the scan off but marks the page, so Apply really saves it. Path
    // and arguments must come through that save unchanged.
    edit(QStringLiteral("virusscan_scan_checkBox"));
    QVERIFY(part<QWidget>("virusscan_program_widget")->isEnabled());
    edit(QStringLiteral("virusscan_scan_checkBox"));
    click("apply_pushButton");
    QSettings s(kOrganization, kProgram);
    QCOMPARE(s.value(QStringLiteral("Config/VirusScan/ProgramPath")).toString(), QStringLiteral("/usr/bin/scanner"));
    QCOMPARE(s.value(QStringLiteral("Config/VirusScan/ProgramArgs")).toString(), QStringLiteral("--quiet"));
    // The flag ends at 0, so the texts above were kept although scanning is off.
    QCOMPARE(s.value(QStringLiteral("Config/VirusScan/VirusScanFlag")).toInt(), 0);
}

void TestConfigDialog::diskCacheAutoKeepsValues()
{
    {
        QSettings s(kOrganization, kProgram);
        s.setValue(QStringLiteral("Config/DiskCache/DiskCacheRadioGroup"), 0);
        // 64 differs from the default of 20, so a save that wrote the default back would be
        // noticed.
        s.setValue(QStringLiteral("Config/DiskCache/CacheSize"), 64);
    }
    open(EkConfigDialog::DiskCachePage);
    QVERIFY(part<QRadioButton>("diskcache_auto_radioButton")->isChecked());
    // The detour through custom marks the page as modified; the save then happens with automatic
    // selected and has to leave the size alone.
    edit(QStringLiteral("diskcache_custom_radioButton"));
    edit(QStringLiteral("diskcache_auto_radioButton"));
    click("apply_pushButton");
    QCOMPARE(QSettings(kOrganization, kProgram).value(QStringLiteral("Config/DiskCache/CacheSize")).toInt(), 64);
}

void TestConfigDialog::autostartFollowsBox()
{
    const QString entry = TestSandbox::instance()->configHome() + QStringLiteral("/autostart/dorvu.desktop");
    // Makes sure the entry lies in the sandbox before the test writes and deletes it.
    QCOMPARE(EkUtilities::autostartFilePath(), entry);
    open(EkConfigDialog::GeneralPage);
    // On by default: any save of the page writes the entry.
    edit(QStringLiteral("general_autoupdate_checkBox"));
    click("apply_pushButton");
    QVERIFY(QFile::exists(entry));
    // value(1) gives an empty text when the list is too short, so a missing argument fails the
    // comparison instead of reading past the end.
    QCOMPARE(EkUtilities::autostartEntryArguments().value(1), QStringLiteral("/bg"));
    // The box is on by default, so this click unticks it. Apply then has to remove the file as
    // well as store the flag.
    edit(QStringLiteral("general_autostartup_checkBox"));
    click("apply_pushButton");
    QVERIFY(!QFile::exists(entry));
    QCOMPARE(QSettings(kOrganization, kProgram).value(QStringLiteral("Config/General/AutoStartupFlag")).toInt(), 0);
    // A reset leaves the entry as it is.
    edit(QStringLiteral("general_autostartup_checkBox"));
    // Brings the entry back, so there is something the reset below could wrongly delete.
    click("apply_pushButton");
    QVERIFY(QFile::exists(entry));
    click("reset_pushButton");
    QVERIFY(QFile::exists(entry));
}

void TestConfigDialog::failedWritesReported_data()
{
    QTest::addColumn<QString>("blocked"); // "store" or "autostart"
    QTest::newRow("settings store") << "store";
    QTest::newRow("start-up entry") << "autostart";
}

void TestConfigDialog::failedWritesReported()
{
    QFETCH(QString, blocked);
    // A folder where the file must go: no write can succeed, whoever runs the test.
    QString path;
    if (blocked == QLatin1String("store")) {
        // The dialog was given the address of m_doc in init, so the new name reaches it without
        // another setInitDoc. init puts the usual name back for the next test.
        m_doc.shortName = QStringLiteral("blocked");
        path = QSettings(kOrganization, m_doc.shortName).fileName();
    } else {
        path = EkUtilities::autostartFilePath();
    }
    // mkpath makes a folder of the full path, file name included, and a folder cannot be opened
    // for writing as a file.
    QVERIFY(QDir().mkpath(path));
    open(EkConfigDialog::GeneralPage);
    edit(QStringLiteral("general_completionprompt_checkBox"));
    {
        MessageAnswerer answerer;
        click("apply_pushButton");
        // One message for the whole Apply, even though the page has many keys to write.
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY2(answerer.messages.first().contains(QDir::toNativeSeparators(path)), qPrintable(answerer.messages.first()));
    }
    if (blocked == QLatin1String("autostart")) {
        // The store says what holds: no entry.
        QCOMPARE(QSettings(kOrganization, kProgram).value(QStringLiteral("Config/General/AutoStartupFlag")).toInt(), 0);
        // This box was on by default and the edit unticked it, so the 0 shows that the rest of the
        // page was saved although the start-up entry failed.
        QCOMPARE(QSettings(kOrganization, kProgram).value(QStringLiteral("Config/General/CompletionPopupDialogFlag")).toInt(), 0);
    }
    // init could not clear this away, since QFile::remove does not delete folders, and the folder
    // would block the tests that follow.
    QVERIFY(QDir(path).removeRecursively());
}

void TestConfigDialog::lockChecks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message"); // empty: locked

    // The rows show the order of the checks: missing entries first, then the comparison of the
    // two, and the length last.
    const QString twice = QStringLiteral("Please enter your password twice.");
    const QString differ = QStringLiteral("The two passwords do not match.");
    const QString shortText = QStringLiteral("Please enter a password containing minimum 6 characters or numbers.");
    QTest::newRow("both empty") << "" << "" << twice;
    QTest::newRow("second empty") << "secret" << "" << twice;
    // Blanks alone count as no password, so the message is the one for missing entries and not the
    // one for length.
    QTest::newRow("blanks") << "   " << "   " << twice;
    // The two entries are compared exactly, so a single space at the end makes them differ.
    QTest::newRow("trailing space") << "secret1" << "secret1 " << differ;
    // Nine characters as typed but five without the spaces around them: the minimum of six is
    // counted on the trimmed text.
    QTest::newRow("padded short") << "  abcde  " << "  abcde  " << shortText;
    QTest::newRow("six") << "secret" << "secret" << "";
    // Six characters remain after trimming, so this locks; lockThenUnlockNeedsExactSpaces shows
    // that the spaces still belong to the password.
    QTest::newRow("padded six") << " secret " << " secret " << "";
}

void TestConfigDialog::lockChecks()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    open(EkConfigDialog::ContentPage);
    edit(QStringLiteral("contentlock_password_0_lineEdit=") + first);
    edit(QStringLiteral("contentlock_password_1_lineEdit=") + second);
    edit(QStringLiteral("contentlock_keywords_plainTextEdit=bad, worse"));
    // Return in the second field locks just as the Lock button does.
    QTest::keyClick(part<QLineEdit>("contentlock_password_1_lineEdit"), Qt::Key_Return);
    QSettings s(kOrganization, kProgram);
    s.beginGroup(QStringLiteral("Config/Content"));
    auto *stack = part<QStackedWidget>("contentlock_stackedWidget");
    if (!message.isEmpty()) {
        QCOMPARE(part<QLabel>("contentlock_passwordtolock_label")->text(), message);
        QVERIFY(part<QLabel>("contentlock_passwordtolock_label")->isVisible());
        // A refused attempt must write nothing, not even the keywords that were edited before it.
        QVERIFY(s.allKeys().isEmpty());
        // Editing the content page does not enable Apply, as its keywords are stored by locking.
        QVERIFY(!part<QPushButton>("apply_pushButton")->isEnabled());
        return;
    }
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("contentlock_locked_stackedPage"));
    QCOMPARE(s.value(QStringLiteral("Keywords")).toString(), QStringLiteral("bad, worse"));
    // The stored time is unsigned. Widening it to 64 bits first keeps the difference signed, so a
    // stamp slightly ahead of the clock does not wrap around.
    QVERIFY(qAbs(qint64(s.value(QStringLiteral("TimeStamp")).toUInt()) - QDateTime::currentSecsSinceEpoch()) < 120);
    // A salted slow digest, not the password's plain SHA-1.
    const QString phrase = s.value(QStringLiteral("Phrase")).toString();
    // Sixty-four hex digits are 32 bytes, where a SHA-1 digest would have only 40 digits.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(phrase).hasMatch());
    QVERIFY(phrase != QString::fromLatin1(QCryptographicHash::hash(first.toUtf8(), QCryptographicHash::Sha1).toHex()));
    // The salt is kept as hex text, so its 16 bytes take 32 characters in the store.
    QCOMPARE(QByteArray::fromHex(s.value(QStringLiteral("PhraseSalt")).toString().toLatin1()).size(), 16);
    QVERIFY(s.value(QStringLiteral("PhraseRounds")).toInt() >= 100000);
    // Locking has already written to the store, yet the page still counts as modified.
    QVERIFY(m_dialog->isPageModified(EkConfigDialog::ContentPage));
    QCOMPARE(part<QLabel>("contentlock_resetwarning_label")->text(), QStringLiteral("Content is locked. Last modification time:"));
}

void TestConfigDialog::lockThenUnlockNeedsExactSpaces()
{
    open(EkConfigDialog::ContentPage);
    edit(QStringLiteral("contentlock_password_0_lineEdit= pass word "));
    edit(QStringLiteral("contentlock_password_1_lineEdit= pass word "));
    edit(QStringLiteral("contentlock_keywords_plainTextEdit=kept, words"));
    click("contentlock_lock_pushButton");
    QSettings s(kOrganization, kProgram);
    s.beginGroup(QStringLiteral("Config/Content"));
    const QString phrase = s.value(QStringLiteral("Phrase")).toString();
    // Kept for later: unlocking must leave this time alone, because it tells when the content was
    // last changed.
    const uint lockTime = s.value(QStringLiteral("TimeStamp")).toUInt();
    QVERIFY(!phrase.isEmpty());

    // Three near misses on " pass word ": without the outer spaces, without the last one, and
    // nothing at all.
    for (const QString &wrong : {QStringLiteral("pass word"), QStringLiteral(" pass word"), QString()}) {
        edit(QStringLiteral("contentlock_password_2_lineEdit=") + wrong);
        click("contentlock_unlock_pushButton");
        QCOMPARE(part<QLabel>("contentlock_passwordtounlock_label")->text(), QStringLiteral("Passwords do not match."));
        QVERIFY(part<QLabel>("contentlock_passwordtounlock_label")->isVisible());
        // This settings object stays open while the dialog works, so it is synchronised before its
        // values are compared.
        s.sync();
        QCOMPARE(s.value(QStringLiteral("Phrase")).toString(), phrase);
        // The wrong entry stays in the field, so the user can correct it.
        QCOMPARE(part<QLineEdit>("contentlock_password_2_lineEdit")->text(), wrong);
    }

    edit(QStringLiteral("contentlock_password_2_lineEdit= pass word "));
    QTest::keyClick(part<QLineEdit>("contentlock_password_2_lineEdit"), Qt::Key_Return);
    s.sync();
    // Digest and salt go together: a salt left behind would no longer belong to any password.
    QVERIFY(!s.contains(QStringLiteral("Phrase")));
    QVERIFY(!s.contains(QStringLiteral("PhraseSalt")));
    QCOMPARE(s.value(QStringLiteral("TimeStamp")).toUInt(), lockTime);
    QCOMPARE(part<QStackedWidget>("contentlock_stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("contentlock_unlocked_stackedPage"));
    QCOMPARE(part<QPlainTextEdit>("contentlock_keywords_plainTextEdit")->toPlainText(), QStringLiteral("kept, words"));
    // The passwords typed for locking must not reappear when the unlocked page returns.
    QVERIFY(part<QLineEdit>("contentlock_password_0_lineEdit")->text().isEmpty());
    // The label shows the stored lock time in local time, not the time of unlocking.
    QCOMPARE(part<QLabel>("contentlock_resetdatetime_label")->text(),
             QDateTime::fromSecsSinceEpoch(lockTime).toLocalTime().toString(Qt::TextDate));
}

void TestConfigDialog::olderPhraseOpensOnceAndIsReplaced()
{
    {
        QSettings s(kOrganization, kProgram);
        // The older form is a plain SHA-1 digest in hex with no salt beside it. Its presence alone
        // is enough for the page to open locked.
        s.setValue(QStringLiteral("Config/Content/Phrase"),
                   QString::fromLatin1(QCryptographicHash::hash("older pass", QCryptographicHash::Sha1).toHex()));
        s.setValue(QStringLiteral("Config/Content/Keywords"), QStringLiteral("old words"));
    }
    open(EkConfigDialog::ContentPage);
    QCOMPARE(part<QStackedWidget>("contentlock_stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("contentlock_locked_stackedPage"));
    // One character short, to show that the old form is really checked and not simply let through.
    edit(QStringLiteral("contentlock_password_2_lineEdit=older pas"));
    click("contentlock_unlock_pushButton");
    QVERIFY(QSettings(kOrganization, kProgram).contains(QStringLiteral("Config/Content/Phrase")));
    edit(QStringLiteral("contentlock_password_2_lineEdit=older pass"));
    click("contentlock_unlock_pushButton");
    // Unlocking removes the old digest, so it can serve only once; locking again creates the new
    // form.
    QVERIFY(!QSettings(kOrganization, kProgram).contains(QStringLiteral("Config/Content/Phrase")));
    QCOMPARE(part<QPlainTextEdit>("contentlock_keywords_plainTextEdit")->toPlainText(), QStringLiteral("old words"));

    // Locked again, in the salted form only.
    edit(QStringLiteral("contentlock_password_0_lineEdit=older pass"));
    edit(QStringLiteral("contentlock_password_1_lineEdit=older pass"));
    click("contentlock_lock_pushButton");
    QSettings s(kOrganization, kProgram);
    s.beginGroup(QStringLiteral("Config/Content"));
    QVERIFY(s.contains(QStringLiteral("PhraseSalt")));
    // matches reads from the group the settings object stands in, so that has to be
    // "Config/Content".
    QVERIFY(EkContentLock::matches(s, QStringLiteral("older pass")));
    // The trailing space must make a difference in the new form too.
    QVERIFY(!EkContentLock::matches(s, QStringLiteral("older pass ")));
}

void TestConfigDialog::resetWhileLockedChangesNothing()
{
    open(EkConfigDialog::ContentPage);
    edit(QStringLiteral("contentlock_password_0_lineEdit=locked!"));
    edit(QStringLiteral("contentlock_password_1_lineEdit=locked!"));
    edit(QStringLiteral("contentlock_keywords_plainTextEdit=my words"));
    click("contentlock_lock_pushButton");
    QSettings s(kOrganization, kProgram);
    s.beginGroup(QStringLiteral("Config/Content"));
    // Names and values are both recorded. The map orders them by key, so the comparison does not
    // depend on the order the store returns them in.
    QVariantMap before;
    for (const QString &key : s.allKeys())
        before.insert(key, s.value(key));
    // Makes sure the lock has really happened; otherwise the test would compare an unlocked state
    // with itself.
    QVERIFY(before.contains(QStringLiteral("Phrase")));

    // No MessageAnswerer is running at this point, so Reset on the locked page has to return
    // without asking.
    click("reset_pushButton");
    {
        // Its texts are not checked here. It presses OK if the question appears, so the reset is
        // confirmed and the content has to survive it all the same.
        MessageAnswerer answerer;
        click("resetall_pushButton");
    }
    s.sync();
    QVariantMap after;
    for (const QString &key : s.allKeys())
        after.insert(key, s.value(key));
    QCOMPARE(after, before);
    QCOMPARE(part<QStackedWidget>("contentlock_stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("contentlock_locked_stackedPage"));
    // Closing does not undo the lock, and the next opening shows it.
    click("cancel_pushButton");
    // Reopening reads the store again, so the locked page now comes from the saved digest and not
    // from what the dialog remembered.
    open();
    QCOMPARE(part<QStackedWidget>("contentlock_stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("contentlock_locked_stackedPage"));
}

DORVU_TEST_WIDGETS_MAIN(TestConfigDialog)
#include "tst_configdialog.moc"
