#include "dialogs/ekconfigdialog.h"
#include "ui_ekconfigdialog.h"

#include "core/base/ekautostart.h"
#include "core/base/ekmainwindowsettings.h"
#include "core/base/ekstoredflag.h"
#include "core/base/ekutilities.h"
#include "platform/eksecretstore.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>

// The General, Network, Proxy, Security, Virus Scan and Disk Cache pages: each reads its group of
// the settings store into the widgets (or puts the defaults there) and writes it back (or removes it).

namespace {

const QString kDefaultFileTypes = QString::fromLatin1(EkUtilities::DefaultClipboardFileTypes);

// On when the key is there and not 0; a missing key is off.
bool presentAndOn(const QSettings &settings, const QString &key)
{
    return settings.contains(key) && settings.value(key).toInt() != 0;
}

int flag(const QAbstractButton *box)
{
    return box->isChecked() ? 1 : 0;
}

const char *const kProxyGroups[] = {"Search", "HTTPFTP", "P2P"};
const char *const kProxyPrefixes[] = {"proxy_search_", "proxy_httpftp_", "proxy_p2p_"};
const char *const kProxyBoxes[] = {"groupBox_7", "groupBox_8", "groupBox_10"};

void forgetSecrets(const QStringList &values)
{
    for (const QString &value : values) {
        if (EkSecretStore::isProtected(value))
            EkSecretStore::forget(value);
    }
}

} // namespace

QString EkConfigDialog::proxyPasswordPurpose(const QString &subgroup)
{
    return QStringLiteral("Config/Proxy/") + subgroup + QStringLiteral("/Password");
}

// --- General ---

void EkConfigDialog::loadGeneralPage(int mode)
{
    pageLoading = true;
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("General"));
        ui->general_autostartup_checkBox->setChecked(EkUtilities::storedFlagOn(*s, QStringLiteral("AutoStartupFlag")));
        ui->general_mintotray_checkBox->setChecked(EkUtilities::storedFlagOn(*s, QStringLiteral("MinToTrayFlag")));
        ui->general_completionprompt_checkBox->setChecked(
            EkUtilities::storedFlagOn(*s, QStringLiteral("CompletionPopupDialogFlag")));
        ui->general_autoupdate_checkBox->setChecked(EkUtilities::storedFlagOn(*s, QStringLiteral("AutoUpdateFlag")));
        ui->general_speedpanelbandwidth_spinBox->setValue(s->value(QStringLiteral("SpeedPanelBandwidth"), 300).toInt());
        // Only 1 shows the floating window; a missing key does too.
        ui->general_showfloatingwindow_checkBox->setChecked(
            !s->contains(QStringLiteral("ShowFloatingWindowFlag"))
            || s->value(QStringLiteral("ShowFloatingWindowFlag")).toInt() == 1);
        ui->general_downloadedto_lineEdit->setText(
            s->value(QStringLiteral("DownloadedTo"), EkUtilities::defaultDownloadDir()).toString());
        if (s->contains(QStringLiteral("MonitorClipboardFlag"))) {
            const bool on = s->value(QStringLiteral("MonitorClipboardFlag")).toInt() != 0;
            ui->general_monitorclipboard_checkBox->setChecked(on);
            ui->general_monitorclipboard_lineEdit->setEnabled(on);
            ui->general_monitorclipboard_lineEdit->setText(
                s->value(QStringLiteral("MonitorClipboardFileTypes"), kDefaultFileTypes).toString());
        } else {
            ui->general_monitorclipboard_checkBox->setChecked(true);
            ui->general_monitorclipboard_lineEdit->setEnabled(true);
            ui->general_monitorclipboard_lineEdit->setText(kDefaultFileTypes);
        }
        if (presentAndOn(*s, QStringLiteral("MaxSplitNumRadioGroup"))) {
            ui->general_maxsplitnumcustom_radioButton->setChecked(true);
            ui->general_maxsplitnum_spinBox->setEnabled(true);
            ui->general_maxsplitnum_spinBox->setValue(s->value(QStringLiteral("MaxSplitNum"), 6).toInt());
        } else {
            ui->general_maxsplitnumauto_radioButton->setChecked(true);
            ui->general_maxsplitnum_spinBox->setEnabled(false);
        }
        ui->general_failureretrytimes_spinBox->setValue(s->value(QStringLiteral("FailureRetryTimes"), 3).toInt());
    } else {
        for (QCheckBox *box : {ui->general_autostartup_checkBox, ui->general_mintotray_checkBox,
                               ui->general_completionprompt_checkBox, ui->general_autoupdate_checkBox,
                               ui->general_showfloatingwindow_checkBox, ui->general_monitorclipboard_checkBox})
            box->setChecked(true);
        ui->general_speedpanelbandwidth_spinBox->setValue(300);
        ui->general_downloadedto_lineEdit->setText(EkUtilities::defaultDownloadDir());
        ui->general_monitorclipboard_lineEdit->setEnabled(true);
        ui->general_monitorclipboard_lineEdit->setText(kDefaultFileTypes);
        ui->general_maxsplitnumauto_radioButton->setChecked(true);
        ui->general_maxsplitnum_spinBox->setValue(6);
        ui->general_maxsplitnum_spinBox->setEnabled(false);
        ui->general_failureretrytimes_spinBox->setValue(3);
    }
    pageLoading = false;
}

void EkConfigDialog::saveGeneralPage(int mode)
{
    const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("General"));
    if (mode == 0) {
        // What the start-up entry holds is stored, so that a failed write is not recorded as done.
        const QString entry = QDir::toNativeSeparators(EkUtilities::autostartFilePath());
        bool startsWithSystem = ui->general_autostartup_checkBox->isChecked();
        if (startsWithSystem) {
            startsWithSystem = EkUtilities::writeAutostartEntry();
            if (!startsWithSystem)
                m_failures.append(tr("The start-up entry %1 could not be written.").arg(entry));
        } else if (EkUtilities::hasAutostartEntry() && !EkUtilities::removeAutostartEntry()) {
            startsWithSystem = true;
            m_failures.append(tr("The start-up entry %1 could not be removed.").arg(entry));
        }
        s->setValue(QStringLiteral("AutoStartupFlag"), startsWithSystem ? 1 : 0);
        s->setValue(QStringLiteral("MinToTrayFlag"), flag(ui->general_mintotray_checkBox));
        s->setValue(QStringLiteral("CompletionPopupDialogFlag"), flag(ui->general_completionprompt_checkBox));
        s->setValue(QStringLiteral("AutoUpdateFlag"), flag(ui->general_autoupdate_checkBox));
        s->setValue(QStringLiteral("SpeedPanelBandwidth"), ui->general_speedpanelbandwidth_spinBox->value());
        s->setValue(QStringLiteral("ShowFloatingWindowFlag"), flag(ui->general_showfloatingwindow_checkBox));
        s->setValue(QStringLiteral("DownloadedTo"), ui->general_downloadedto_lineEdit->text());
        s->setValue(QStringLiteral("MonitorClipboardFlag"), flag(ui->general_monitorclipboard_checkBox));
        s->setValue(QStringLiteral("MonitorClipboardFileTypes"), ui->general_monitorclipboard_lineEdit->text());
        if (ui->general_maxsplitnumauto_radioButton->isChecked()) {
            s->setValue(QStringLiteral("MaxSplitNumRadioGroup"), 0);
        } else {
            s->setValue(QStringLiteral("MaxSplitNumRadioGroup"), 1);
            s->setValue(QStringLiteral("MaxSplitNum"), ui->general_maxsplitnum_spinBox->value());
        }
        s->setValue(QStringLiteral("FailureRetryTimes"), ui->general_failureretrytimes_spinBox->value());
    } else {
        // The list of earlier save folders and the scheduled action are not this page's.
        for (const char *key : {"AutoStartupFlag", "MinToTrayFlag", "CompletionPopupDialogFlag", "AutoUpdateFlag",
                                "SpeedPanelBandwidth", "ShowFloatingWindowFlag", "DownloadedTo", "MonitorClipboardFlag",
                                "MonitorClipboardFileTypes", "MaxSplitNumRadioGroup", "MaxSplitNum",
                                "FailureRetryTimes", "SpeedOptimizationFlag"})
            s->remove(QLatin1String(key));
    }
    finishWrite(*s);
    generalGroupSaved = true;
    m_stepGroups |= SavedGeneral;
}

void EkConfigDialog::on_general_downloadedto_toolButton_clicked()
{
    // The chooser opens over the dialog: hiding the dialog would end the window's run of it.
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose save path"), ui->general_downloadedto_lineEdit->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!folder.isEmpty())
        ui->general_downloadedto_lineEdit->setText(QDir::toNativeSeparators(folder));
}

// --- Network ---

void EkConfigDialog::loadNetworkPage(int mode)
{
    pageLoading = true;
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("Network"));
        ui->network_portrangefrom_spinBox->setValue(s->value(QStringLiteral("PortRangeFrom"), 6881).toInt());
        ui->network_portrangeto_spinBox->setValue(s->value(QStringLiteral("PortRangeTo"), 6999).toInt());
        ui->network_randomports_checkBox->setChecked(presentAndOn(*s, QStringLiteral("RandomPortsFlag")));
        ui->network_upnp_checkBox->setChecked(EkUtilities::storedFlagOn(*s, QStringLiteral("UPnPFlag")));
        ui->network_natpmp_checkBox->setChecked(EkUtilities::storedFlagOn(*s, QStringLiteral("NATPMPFlag")));
        ui->network_maxconnumforall_spinBox->setValue(s->value(QStringLiteral("MaxConNumForAll"), 10).toInt());
        if (presentAndOn(*s, QStringLiteral("TCPHalfOpenLimitRadioGroup"))) {
            ui->network_tcplimitcustom_radioButton->setChecked(true);
            ui->network_tcplimit_spinBox->setEnabled(true);
            ui->network_tcplimit_spinBox->setValue(s->value(QStringLiteral("TCPHalfOpenLimit"), 100).toInt());
        } else {
            ui->network_tcplimitdefault_radioButton->setChecked(true);
            ui->network_tcplimit_spinBox->setEnabled(false);
        }
        if (presentAndOn(*s, QStringLiteral("BandwidthLimitRadioGroup"))) {
            ui->network_bandwidthlimitcustom_radioButton->setChecked(true);
            ui->network_bandwidthlimit_custom_widget->setEnabled(true);
            ui->network_bandwidthlimitupload_spinBox->setValue(s->value(QStringLiteral("BandwidthLimitUpload"), 800).toInt());
            ui->network_bandwidthlimitdownload_spinBox->setValue(
                s->value(QStringLiteral("BandwidthLimitDownload"), 800).toInt());
        } else {
            ui->network_bandwidthlimitauto_radioButton->setChecked(true);
            ui->network_bandwidthlimit_custom_widget->setEnabled(false);
        }
        ui->network_shareratio_spinBox->setValue(s->value(QStringLiteral("ShareRatio"), 0).toInt());
        ui->network_maxseedingtime_spinBox->setValue(s->value(QStringLiteral("MaxSeedingTime"), -1).toInt());
        ui->network_dht_checkBox->setChecked(EkUtilities::storedFlagOn(*s, QStringLiteral("DHTFlag")));
        ui->network_lsd_checkBox->setChecked(EkUtilities::storedFlagOn(*s, QStringLiteral("LSDFlag")));
        ui->network_dvuhub_checkBox->setChecked(EkUtilities::storedFlagOn(*s, QStringLiteral("DorvuHubFlag")));
    } else {
        ui->network_portrangefrom_spinBox->setValue(6881);
        ui->network_portrangeto_spinBox->setValue(6999);
        ui->network_randomports_checkBox->setChecked(false);
        ui->network_upnp_checkBox->setChecked(true);
        ui->network_natpmp_checkBox->setChecked(true);
        ui->network_maxconnumforall_spinBox->setValue(10);
        ui->network_tcplimitdefault_radioButton->setChecked(true);
        ui->network_tcplimit_spinBox->setValue(100);
        ui->network_tcplimit_spinBox->setEnabled(false);
        ui->network_bandwidthlimitauto_radioButton->setChecked(true);
        ui->network_bandwidthlimitupload_spinBox->setValue(800);
        ui->network_bandwidthlimitdownload_spinBox->setValue(800);
        ui->network_bandwidthlimit_custom_widget->setEnabled(false);
        ui->network_shareratio_spinBox->setValue(0);
        ui->network_maxseedingtime_spinBox->setValue(-1);
        ui->network_dht_checkBox->setChecked(true);
        ui->network_lsd_checkBox->setChecked(true);
        ui->network_dvuhub_checkBox->setChecked(true);
    }
    pageLoading = false;
}

void EkConfigDialog::saveNetworkPage(int mode)
{
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("Network"));
        s->setValue(QStringLiteral("PortRangeFrom"), ui->network_portrangefrom_spinBox->value());
        s->setValue(QStringLiteral("PortRangeTo"), ui->network_portrangeto_spinBox->value());
        s->setValue(QStringLiteral("RandomPortsFlag"), flag(ui->network_randomports_checkBox));
        s->setValue(QStringLiteral("UPnPFlag"), flag(ui->network_upnp_checkBox));
        s->setValue(QStringLiteral("NATPMPFlag"), flag(ui->network_natpmp_checkBox));
        s->setValue(QStringLiteral("MaxConNumForAll"), ui->network_maxconnumforall_spinBox->value());
        if (ui->network_tcplimitdefault_radioButton->isChecked()) {
            s->setValue(QStringLiteral("TCPHalfOpenLimitRadioGroup"), 0);
        } else {
            s->setValue(QStringLiteral("TCPHalfOpenLimitRadioGroup"), 1);
            s->setValue(QStringLiteral("TCPHalfOpenLimit"), ui->network_tcplimit_spinBox->value());
        }
        if (ui->network_bandwidthlimitauto_radioButton->isChecked()) {
            s->setValue(QStringLiteral("BandwidthLimitRadioGroup"), 0);
        } else {
            s->setValue(QStringLiteral("BandwidthLimitRadioGroup"), 1);
            s->setValue(QStringLiteral("BandwidthLimitUpload"), ui->network_bandwidthlimitupload_spinBox->value());
            s->setValue(QStringLiteral("BandwidthLimitDownload"), ui->network_bandwidthlimitdownload_spinBox->value());
        }
        s->setValue(QStringLiteral("ShareRatio"), ui->network_shareratio_spinBox->value());
        s->setValue(QStringLiteral("MaxSeedingTime"), ui->network_maxseedingtime_spinBox->value());
        s->setValue(QStringLiteral("DHTFlag"), flag(ui->network_dht_checkBox));
        s->setValue(QStringLiteral("LSDFlag"), flag(ui->network_lsd_checkBox));
        s->setValue(QStringLiteral("DorvuHubFlag"), flag(ui->network_dvuhub_checkBox));
        finishWrite(*s);
    } else {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        s->remove(QStringLiteral("Network"));
        finishWrite(*s);
    }
    networkGroupSaved = true;
    m_stepGroups |= SavedNetwork;
}

// --- Proxy ---

void EkConfigDialog::loadProxyPage(int mode)
{
    pageLoading = true;
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("Proxy"));
        if (EkUtilities::storedFlagIsOne(*s, QStringLiteral("LoadSystemSettingsFlag"))) {
            ui->proxy_loadsystem_checkBox->setChecked(true);
            ui->scrollAreaWidgetContents->setEnabled(false);
        }
        for (int i = 0; i < 3; ++i) {
            const QString prefix = QLatin1String(kProxyPrefixes[i]);
            s->beginGroup(QLatin1String(kProxyGroups[i]));
            const int type = s->value(QStringLiteral("Type"), 0).toInt();
            // A number outside the list would leave the box without any kind chosen.
            findChild<QComboBox *>(prefix + QStringLiteral("type_comboBox"))->setCurrentIndex(type >= 0 && type <= 2 ? type : 0);
            if (s->contains(QStringLiteral("Host")))
                findChild<QLineEdit *>(prefix + QStringLiteral("host_lineEdit"))->setText(s->value(QStringLiteral("Host")).toString());
            if (s->contains(QStringLiteral("Username")))
                findChild<QLineEdit *>(prefix + QStringLiteral("username_lineEdit"))
                    ->setText(s->value(QStringLiteral("Username")).toString());
            if (s->contains(QStringLiteral("Password")))
                findChild<QLineEdit *>(prefix + QStringLiteral("password_lineEdit"))
                    ->setText(EkSecretStore::reveal(s->value(QStringLiteral("Password")).toString()));
            findChild<QSpinBox *>(prefix + QStringLiteral("port_spinBox"))->setValue(s->value(QStringLiteral("Port"), 3128).toInt());
            s->endGroup();
        }
    } else {
        ui->proxy_loadsystem_checkBox->setChecked(false);
        ui->scrollAreaWidgetContents->setEnabled(true);
        for (const char *p : kProxyPrefixes) {
            const QString prefix = QLatin1String(p);
            findChild<QComboBox *>(prefix + QStringLiteral("type_comboBox"))->setCurrentIndex(0);
            for (const char *edit : {"host_lineEdit", "username_lineEdit", "password_lineEdit"})
                findChild<QLineEdit *>(prefix + QLatin1String(edit))->clear();
            findChild<QSpinBox *>(prefix + QStringLiteral("port_spinBox"))->setValue(3128);
            findChild<QCheckBox *>(prefix + QStringLiteral("loaddata_checkBox"))->setChecked(false);
        }
    }
    pageLoading = false;
}

void EkConfigDialog::saveProxyPage(int mode)
{
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("Proxy"));
        QStringList replacedSecrets;
        s->setValue(QStringLiteral("LoadSystemSettingsFlag"), flag(ui->proxy_loadsystem_checkBox));
        for (int i = 0; i < 3; ++i) {
            const QString prefix = QLatin1String(kProxyPrefixes[i]);
            const QString group = QLatin1String(kProxyGroups[i]);
            s->beginGroup(group);
            s->setValue(QStringLiteral("Type"), findChild<QComboBox *>(prefix + QStringLiteral("type_comboBox"))->currentIndex());
            s->setValue(QStringLiteral("Host"), findChild<QLineEdit *>(prefix + QStringLiteral("host_lineEdit"))->text());
            s->setValue(QStringLiteral("Port"), findChild<QSpinBox *>(prefix + QStringLiteral("port_spinBox"))->value());
            s->setValue(QStringLiteral("Username"), findChild<QLineEdit *>(prefix + QStringLiteral("username_lineEdit"))->text());
            // Never the password itself: the secret store's protected form (empty stays empty). A
            // password that cannot be protected is not stored, and the user hears of it.
            const QString password = findChild<QLineEdit *>(prefix + QStringLiteral("password_lineEdit"))->text();
            const QString old = s->value(QStringLiteral("Password")).toString();
            const QString sealed = EkSecretStore::protect(password, proxyPasswordPurpose(group));
            if (!password.isEmpty() && sealed.isEmpty())
                m_failures.append(tr("The proxy password of \"%1\" could not be protected and was not saved.")
                                      .arg(findChild<QGroupBox *>(QLatin1String(kProxyBoxes[i]))->title()));
            s->setValue(QStringLiteral("Password"), sealed);
            if (old != sealed)
                replacedSecrets.append(old);
            s->endGroup();
        }
        // A keyring entry no value refers to any more goes, once the new values are written.
        if (finishWrite(*s))
            forgetSecrets(replacedSecrets);
    } else {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        QStringList stored;
        for (const char *group : kProxyGroups)
            stored.append(s->value(QStringLiteral("Proxy/") + QLatin1String(group) + QStringLiteral("/Password")).toString());
        s->remove(QStringLiteral("Proxy"));
        if (finishWrite(*s))
            forgetSecrets(stored);
    }
    proxyGroupSaved = true;
    m_stepGroups |= SavedProxy;
}

// --- Security ---

void EkConfigDialog::loadSecurityPage(int mode)
{
    pageLoading = true;
    QTableWidget *table = ui->security_bannediplist_tableWidget;
    const QString noAddress = QStringLiteral("255.255.255.255");
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("Security"));
        ui->security_encryptdatastream_checkBox->setChecked(presentAndOn(*s, QStringLiteral("EncryptDataStreamFlag")));
        const bool ban = presentAndOn(*s, QStringLiteral("BanIPRangeFlag"));
        ui->security_baniprange_checkBox->setChecked(ban);
        ui->security_baniprange_widget->setEnabled(ban);
        // The ranges are shown also while blocking is off: a page saved after the box is checked
        // again must not replace the stored list with an empty table.
        table->setRowCount(0);
        const QStringList entries = s->value(QStringLiteral("BannedIPRanges")).toStringList();
        for (const QString &entry : entries) {
            const QStringList parts = entry.split(QLatin1Char('&'), Qt::SkipEmptyParts);
            if (parts.size() < 2)
                continue;
            const int row = table->rowCount();
            table->insertRow(row);
            table->setItem(row, 0, new QTableWidgetItem(parts.at(0)));
            table->setItem(row, 1, new QTableWidgetItem(parts.at(1)));
        }
        ui->security_ipfrom_lineEdit->setText(noAddress);
        ui->security_ipto_lineEdit->setText(noAddress);
    } else {
        ui->security_encryptdatastream_checkBox->setChecked(false);
        ui->security_baniprange_checkBox->setChecked(false);
        table->setRowCount(0);
        ui->security_ipfrom_lineEdit->setText(noAddress);
        ui->security_ipto_lineEdit->setText(noAddress);
        ui->security_baniprange_widget->setEnabled(false);
    }
    pageLoading = false;
}

void EkConfigDialog::saveSecurityPage(int mode)
{
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("Security"));
        s->setValue(QStringLiteral("EncryptDataStreamFlag"), flag(ui->security_encryptdatastream_checkBox));
        if (ui->security_baniprange_checkBox->isChecked()) {
            s->setValue(QStringLiteral("BanIPRangeFlag"), 1);
            QStringList ranges;
            const QTableWidget *table = ui->security_bannediplist_tableWidget;
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem *from = table->item(row, 0);
                const QTableWidgetItem *to = table->item(row, 1);
                ranges.append((from ? from->text() : QString()) + QLatin1Char('&') + (to ? to->text() : QString()));
            }
            s->setValue(QStringLiteral("BannedIPRanges"), ranges);
        } else {
            s->setValue(QStringLiteral("BanIPRangeFlag"), 0);
        }
        finishWrite(*s);
    } else {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        s->remove(QStringLiteral("Security"));
        finishWrite(*s);
    }
    securityGroupSaved = true;
    m_stepGroups |= SavedSecurity;
}

// --- Virus Scan ---

void EkConfigDialog::loadVirusScanPage(int mode)
{
    pageLoading = true;
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("VirusScan"));
        const bool scan = presentAndOn(*s, QStringLiteral("VirusScanFlag"));
        ui->virusscan_scan_checkBox->setChecked(scan);
        ui->virusscan_program_widget->setEnabled(scan);
        // Shown also while scanning is off, so that saving the page keeps them.
        ui->virusscan_programpath_lineEdit->setText(s->value(QStringLiteral("ProgramPath")).toString());
        ui->virusscan_programargs_lineEdit->setText(s->value(QStringLiteral("ProgramArgs")).toString());
    } else {
        ui->virusscan_scan_checkBox->setChecked(false);
        ui->virusscan_program_widget->setEnabled(false);
        ui->virusscan_programpath_lineEdit->clear();
        ui->virusscan_programargs_lineEdit->clear();
    }
    pageLoading = false;
}

void EkConfigDialog::saveVirusScanPage(int mode)
{
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("VirusScan"));
        s->setValue(QStringLiteral("VirusScanFlag"), flag(ui->virusscan_scan_checkBox));
        s->setValue(QStringLiteral("ProgramPath"), ui->virusscan_programpath_lineEdit->text());
        s->setValue(QStringLiteral("ProgramArgs"), ui->virusscan_programargs_lineEdit->text());
        finishWrite(*s);
    } else {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        s->remove(QStringLiteral("VirusScan"));
        finishWrite(*s);
    }
}

void EkConfigDialog::on_virusscan_programpath_pushButton_clicked()
{
    const QString program = QFileDialog::getOpenFileName(this, tr("Choose Anti-virus scanning program"), QDir::rootPath(),
                                                         tr("All Files (*)"));
    if (!program.isEmpty())
        ui->virusscan_programpath_lineEdit->setText(QDir::toNativeSeparators(program));
}

// --- Disk Cache ---

void EkConfigDialog::loadDiskCachePage(int mode)
{
    pageLoading = true;
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("DiskCache"));
        if (presentAndOn(*s, QStringLiteral("DiskCacheRadioGroup"))) {
            ui->diskcache_custom_radioButton->setChecked(true);
            ui->diskcache_custom_widget->setEnabled(true);
            ui->diskcache_cachesize_spinBox->setValue(s->value(QStringLiteral("CacheSize"), 20).toInt());
            ui->diskcache_cachetimeout_spinBox->setValue(s->value(QStringLiteral("CacheTimeout"), 80).toInt());
        } else {
            ui->diskcache_auto_radioButton->setChecked(true);
            ui->diskcache_custom_widget->setEnabled(false);
        }
    } else {
        ui->diskcache_auto_radioButton->setChecked(true);
        ui->diskcache_cachesize_spinBox->setValue(20);
        ui->diskcache_cachetimeout_spinBox->setValue(80);
        ui->diskcache_custom_widget->setEnabled(false);
    }
    pageLoading = false;
}

void EkConfigDialog::saveDiskCachePage(int mode)
{
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QStringLiteral("DiskCache"));
        if (ui->diskcache_auto_radioButton->isChecked()) {
            s->setValue(QStringLiteral("DiskCacheRadioGroup"), 0);
        } else {
            s->setValue(QStringLiteral("DiskCacheRadioGroup"), 1);
            s->setValue(QStringLiteral("CacheSize"), ui->diskcache_cachesize_spinBox->value());
            s->setValue(QStringLiteral("CacheTimeout"), ui->diskcache_cachetimeout_spinBox->value());
        }
        finishWrite(*s);
    } else {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        s->remove(QStringLiteral("DiskCache"));
        finishWrite(*s);
    }
}
