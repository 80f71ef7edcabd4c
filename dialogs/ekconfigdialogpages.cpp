/*
 * Moves six pages of settings between widgets and store, with one load and one save method for
 * each page. Mode 0 works with stored values; another mode means defaults, where load fills in
 * fixed values and save removes keys so that later reads use their fallbacks. A save opens the
 * group, hands widget values to the key objects and ends in finishWrite. The General, Network,
 * Proxy and Security saves also set a saved mark and a bit in m_stepGroups. Proxy passwords take a
 * longer way, through EkSecretStore in both directions.
 */
#include "dialogs/ekconfigdialog.h"
#include "ui_ekconfigdialog.h"

#include "core/base/ekautostart.h"
#include "core/base/ekmainwindowsettings.h"
#include "core/base/ekutilities.h"
#include "core/base/ekvirusscansettings.h"
#include "core/engine/tasks/ekenginesettings.h"
#include "platform/eksecretstore.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>

// The General, Network, Proxy, Security, Virus Scan and Disk Cache pages: each reads its group of
// the settings store into the widgets (or puts the defaults there) and writes it back (or removes it).

namespace {

using Window = EkUtilities::DorvuDocs::EkMainWindowSettings;
using Engine = EkEngineSettings;

// Shared by the two branches of loadGeneralPage: the one for a clipboard flag that was not stored
// yet, and the one for defaults.
const QString kDefaultFileTypes = QString::fromLatin1(EkUtilities::DefaultClipboardFileTypes);

// Takes the common base class of Qt's check boxes and radio buttons, so either kind can be passed.
bool flag(const QAbstractButton *box)
{
    return box->isChecked();
}

// The three arrays run in parallel: index i must mean the same proxy in each. The loops in
// loadProxyPage and saveProxyPage count to a literal 3, so a further proxy needs an entry in each
// array and a new bound there.
const EkProxyKeys *const kProxyKeys[] = {&Engine::searchProxyKeys, &Engine::httpFtpProxyKeys, &Engine::p2pProxyKeys};
// Start of the widgets' object names. "proxy_search_" with "type_comboBox" gives
// "proxy_search_type_comboBox", which findChild looks up at run time. Renaming such a widget in
// the form still compiles, but the lookup then yields null and the call on it crashes.
const char *const kProxyPrefixes[] = {"proxy_search_", "proxy_httpftp_", "proxy_p2p_"};
// Object names of the group boxes whose titles tell the user which proxy a password failure
// concerns.
const char *const kProxyBoxes[] = {"groupBox_7", "groupBox_8", "groupBox_10"};

// Passes on just the values that the secret store recognises as its own form, so callers may hand
// over empty strings or other old values without sorting them first.
void forgetSecrets(const QStringList &values)
{
    for (const QString &value : values) {
        if (EkSecretStore::isProtected(value))
            EkSecretStore::forget(value);
    }
}

} // namespace

// Gives the same string that saveProxyPage passes to EkSecretStore::protect, namely the path of
// the password key. The two must stay equal if a secret is to be found under the purpose it was
// protected for. An unknown subgroup gives a null string.
QString EkConfigDialog::proxyPasswordPurpose(const QString &subgroup)
{
    for (const EkProxyKeys *keys : kProxyKeys) {
        if (keys->subgroup == subgroup)
            return keys->password.path();
    }
    return QString();
}

// --- General ---

void EkConfigDialog::loadGeneralPage(int mode)
{
    // Checking a box or setting a number from code emits the same signals as a user's edit. The
    // flag is up from the first setter to the last, so that slots which read it can tell the two
    // apart; the other load methods do the same.
    pageLoading = true;
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        ui->general_autostartup_checkBox->setChecked(Window::autoStartupFlag.isOn(*s));
        ui->general_mintotray_checkBox->setChecked(Window::minToTrayFlag.isOn(*s));
        ui->general_completionprompt_checkBox->setChecked(Window::completionPopupFlag.isOn(*s));
        ui->general_autoupdate_checkBox->setChecked(Window::autoUpdateFlag.isOn(*s));
        // The fallback numbers here appear a second time in the defaults branch below. Change both
        // together, or a fresh store and a reset page will show different values.
        ui->general_speedpanelbandwidth_spinBox->setValue(int(Window::speedPanelBandwidthKey.value(*s, 300)));
        ui->general_showfloatingwindow_checkBox->setChecked(Window::showFloatingWindowFlag.isOn(*s));
        ui->general_downloadedto_lineEdit->setText(Window::downloadedToKey.value(*s, EkUtilities::defaultDownloadDir()));
        // Tells "switched off" from "not saved yet". A stored off state clears the box and
        // disables the file types; with nothing stored, monitoring is shown as on with the default
        // types.
        if (Window::monitorClipboardFlag.isStored(*s)) {
            const bool on = Window::monitorClipboardFlag.isOn(*s);
            ui->general_monitorclipboard_checkBox->setChecked(on);
            ui->general_monitorclipboard_lineEdit->setEnabled(on);
            ui->general_monitorclipboard_lineEdit->setText(Window::storedClipboardFileTypes(*s));
        } else {
            ui->general_monitorclipboard_checkBox->setChecked(true);
            ui->general_monitorclipboard_lineEdit->setEnabled(true);
            ui->general_monitorclipboard_lineEdit->setText(kDefaultFileTypes);
        }
        // The stored flag stands for the choice between two radio buttons: on is custom, off is
        // auto. The number is read for custom alone; for auto the spin box is merely disabled.
        if (Engine::maxSplitNumRadioGroup.isOn(*s)) {
            ui->general_maxsplitnumcustom_radioButton->setChecked(true);
            ui->general_maxsplitnum_spinBox->setEnabled(true);
            ui->general_maxsplitnum_spinBox->setValue(Engine::maxSplitNumKey.value(*s, 6));
        } else {
            ui->general_maxsplitnumauto_radioButton->setChecked(true);
            ui->general_maxsplitnum_spinBox->setEnabled(false);
        }
        ui->general_failureretrytimes_spinBox->setValue(Engine::failureRetryTimesKey.value(*s, 3));
    } else {
        // Here each check box of the page is switched on, whatever the store holds. Nothing is
        // written until saveGeneralPage runs with the same kind of mode.
        for (QCheckBox *box : {ui->general_autostartup_checkBox, ui->general_mintotray_checkBox,
                               ui->general_completionprompt_checkBox, ui->general_autoupdate_checkBox,
                               ui->general_showfloatingwindow_checkBox, ui->general_monitorclipboard_checkBox})
            box->setChecked(true);
        ui->general_speedpanelbandwidth_spinBox->setValue(300);
        ui->general_downloadedto_lineEdit->setText(EkUtilities::defaultDownloadDir());
        ui->general_monitorclipboard_lineEdit->setEnabled(true);
        ui->general_monitorclipboard_lineEdit->setText(kDefaultFileTypes);
        ui->general_maxsplitnumauto_radioButton->setChecked(true);
        // The number is put back even though auto is chosen, so a switch to custom starts from 6
        // and not from an earlier entry.
        ui->general_maxsplitnum_spinBox->setValue(6);
        ui->general_maxsplitnum_spinBox->setEnabled(false);
        ui->general_failureretrytimes_spinBox->setValue(3);
    }
    pageLoading = false;
}

// Writes the page in mode 0 and otherwise removes its keys one by one, since the group also holds
// keys of others. The reset takes speedOptimizationFlag with it, although that flag has no widget
// here.
void EkConfigDialog::saveGeneralPage(int mode)
{
    const std::unique_ptr<QSettings> s = openGroup(QString());
    if (mode == 0) {
        // What the start-up entry holds is stored, so that a failed write is not recorded as done.
        const QString entry = QDir::toNativeSeparators(EkUtilities::autostartFilePath());
        // Begins as the user's wish and ends as what was achieved. Box checked and the write
        // fails: it turns false. Box cleared, an entry exists and its removal fails: it turns back
        // to true. Box cleared with no entry: it stays false and nothing is reported.
        bool startsWithSystem = ui->general_autostartup_checkBox->isChecked();
        if (startsWithSystem) {
            startsWithSystem = EkUtilities::writeAutostartEntry();
            if (!startsWithSystem)
                m_failures.append(tr("The start-up entry %1 could not be written.").arg(entry));
        } else if (EkUtilities::hasAutostartEntry() && !EkUtilities::removeAutostartEntry()) {
            // The entry is still there, so the system will go on starting the program; storing
            // false would make the page show the opposite after the next load.
            startsWithSystem = true;
            m_failures.append(tr("The start-up entry %1 could not be removed.").arg(entry));
        }
        // Must come after the attempts above, which may have changed the value.
        Window::autoStartupFlag.setOn(*s, startsWithSystem);
        Window::minToTrayFlag.setOn(*s, flag(ui->general_mintotray_checkBox));
        Window::completionPopupFlag.setOn(*s, flag(ui->general_completionprompt_checkBox));
        Window::autoUpdateFlag.setOn(*s, flag(ui->general_autoupdate_checkBox));
        Window::speedPanelBandwidthKey.setValue(*s, ui->general_speedpanelbandwidth_spinBox->value());
        Window::showFloatingWindowFlag.setOn(*s, flag(ui->general_showfloatingwindow_checkBox));
        Window::downloadedToKey.setValue(*s, ui->general_downloadedto_lineEdit->text());
        Window::monitorClipboardFlag.setOn(*s, flag(ui->general_monitorclipboard_checkBox));
        // Written even when monitoring is off, so a list the user has typed is still there when
        // the box is checked again.
        Window::clipboardFileTypesKey.setValue(*s, ui->general_monitorclipboard_lineEdit->text());
        // Auto stores the flag and leaves any earlier custom number in the store untouched; it is
        // replaced by the next custom save or removed by a reset.
        if (ui->general_maxsplitnumauto_radioButton->isChecked()) {
            Engine::maxSplitNumRadioGroup.setOn(*s, false);
        } else {
            Engine::maxSplitNumRadioGroup.setOn(*s, true);
            Engine::maxSplitNumKey.setValue(*s, ui->general_maxsplitnum_spinBox->value());
        }
        Engine::failureRetryTimesKey.setValue(*s, ui->general_failureretrytimes_spinBox->value());
    } else {
        // The list of earlier save folders and the scheduled action are not this page's.
        for (const EkSettingFlag *key : {&Window::autoStartupFlag, &Window::minToTrayFlag, &Window::completionPopupFlag,
                                         &Window::autoUpdateFlag, &Window::showFloatingWindowFlag,
                                         &Window::monitorClipboardFlag, &Window::speedOptimizationFlag,
                                         &Engine::maxSplitNumRadioGroup})
            key->remove(*s);
        // These keys hold values, not flags, so they do not fit the EkSettingFlag list above and
        // are removed by hand. A new value key on this page needs its own line here.
        Window::speedPanelBandwidthKey.remove(*s);
        Window::downloadedToKey.remove(*s);
        Window::clipboardFileTypesKey.remove(*s);
        Engine::maxSplitNumKey.remove(*s);
        Engine::failureRetryTimesKey.remove(*s);
    }
    finishWrite(*s);
    // Set for a reset as well as for a save, because removing keys changes the group too.
    generalGroupSaved = true;
    m_stepGroups |= SavedGeneral;
}

void EkConfigDialog::on_general_downloadedto_toolButton_clicked()
{
    // The chooser opens over the dialog: hiding the dialog would end the window's run of it.
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose save path"), ui->general_downloadedto_lineEdit->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled chooser returns an empty string; the path already in the field is then kept.
    if (!folder.isEmpty())
        ui->general_downloadedto_lineEdit->setText(QDir::toNativeSeparators(folder));
}

// --- Network ---

void EkConfigDialog::loadNetworkPage(int mode)
{
    // Each fallback given to value() in the first branch has its twin in the defaults branch, so a
    // store without these numbers and a reset page show the same ones. Keep the pairs equal when
    // changing a number.
    pageLoading = true;
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        ui->network_portrangefrom_spinBox->setValue(Engine::portRangeFromKey.value(*s, 6881));
        ui->network_portrangeto_spinBox->setValue(Engine::portRangeToKey.value(*s, 6999));
        ui->network_randomports_checkBox->setChecked(Engine::randomPortsFlag.isOn(*s));
        ui->network_upnp_checkBox->setChecked(Engine::upnpFlag.isOn(*s));
        ui->network_natpmp_checkBox->setChecked(Engine::natpmpFlag.isOn(*s));
        ui->network_maxconnumforall_spinBox->setValue(Engine::maxConNumForAllKey.value(*s, 10));
        // As with the split number on the General page, a flag picks between the default and a
        // custom limit, and the number is read in the custom case alone.
        if (Engine::tcpHalfOpenLimitRadioGroup.isOn(*s)) {
            ui->network_tcplimitcustom_radioButton->setChecked(true);
            ui->network_tcplimit_spinBox->setEnabled(true);
            ui->network_tcplimit_spinBox->setValue(Engine::tcpHalfOpenLimitKey.value(*s, 100));
        } else {
            ui->network_tcplimitdefault_radioButton->setChecked(true);
            ui->network_tcplimit_spinBox->setEnabled(false);
        }
        // The upload and download limits share one flag and one enclosing widget, so a single
        // setEnabled call switches both spin boxes.
        if (Engine::bandwidthLimitRadioGroup.isOn(*s)) {
            ui->network_bandwidthlimitcustom_radioButton->setChecked(true);
            ui->network_bandwidthlimit_custom_widget->setEnabled(true);
            ui->network_bandwidthlimitupload_spinBox->setValue(Engine::bandwidthLimitUploadKey.value(*s, 800));
            ui->network_bandwidthlimitdownload_spinBox->setValue(Engine::bandwidthLimitDownloadKey.value(*s, 800));
        } else {
            ui->network_bandwidthlimitauto_radioButton->setChecked(true);
            ui->network_bandwidthlimit_custom_widget->setEnabled(false);
        }
        ui->network_shareratio_spinBox->setValue(Engine::shareRatioKey.value(*s, 0));
        // QSpinBox clamps what it is given to its range, so the minimum set in the form must reach
        // down to -1 for this fallback to be shown.
        ui->network_maxseedingtime_spinBox->setValue(int(Engine::maxSeedingTimeKey.value(*s, -1)));
        ui->network_dht_checkBox->setChecked(Engine::dhtFlag.isOn(*s));
        ui->network_lsd_checkBox->setChecked(Engine::lsdFlag.isOn(*s));
        ui->network_dvuhub_checkBox->setChecked(Engine::dorvuHubFlag.isOn(*s));
    } else {
        ui->network_portrangefrom_spinBox->setValue(6881);
        ui->network_portrangeto_spinBox->setValue(6999);
        // The one check box of this page whose default is off; the other five are switched on
        // below.
        ui->network_randomports_checkBox->setChecked(false);
        ui->network_upnp_checkBox->setChecked(true);
        ui->network_natpmp_checkBox->setChecked(true);
        ui->network_maxconnumforall_spinBox->setValue(10);
        ui->network_tcplimitdefault_radioButton->setChecked(true);
        // Filled in although the box is disabled two lines on, so that choosing the custom limit
        // later starts from 100.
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

// Mode 0 writes value by value, while a reset removes the whole network group in one call. A key
// added to this page therefore has to belong to that group, or a reset will miss it.
void EkConfigDialog::saveNetworkPage(int mode)
{
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        Engine::portRangeFromKey.setValue(*s, ui->network_portrangefrom_spinBox->value());
        Engine::portRangeToKey.setValue(*s, ui->network_portrangeto_spinBox->value());
        Engine::randomPortsFlag.setOn(*s, flag(ui->network_randomports_checkBox));
        Engine::upnpFlag.setOn(*s, flag(ui->network_upnp_checkBox));
        Engine::natpmpFlag.setOn(*s, flag(ui->network_natpmp_checkBox));
        Engine::maxConNumForAllKey.setValue(*s, ui->network_maxconnumforall_spinBox->value());
        // With the default limit chosen, just the flag changes. Say 50 was saved as custom before:
        // the 50 stays in the store but is not read while the flag is off.
        if (ui->network_tcplimitdefault_radioButton->isChecked()) {
            Engine::tcpHalfOpenLimitRadioGroup.setOn(*s, false);
        } else {
            Engine::tcpHalfOpenLimitRadioGroup.setOn(*s, true);
            Engine::tcpHalfOpenLimitKey.setValue(*s, ui->network_tcplimit_spinBox->value());
        }
        // The two bandwidth numbers are written together and in the custom case alone, matching
        // how loadNetworkPage reads them.
        if (ui->network_bandwidthlimitauto_radioButton->isChecked()) {
            Engine::bandwidthLimitRadioGroup.setOn(*s, false);
        } else {
            Engine::bandwidthLimitRadioGroup.setOn(*s, true);
            Engine::bandwidthLimitUploadKey.setValue(*s, ui->network_bandwidthlimitupload_spinBox->value());
            Engine::bandwidthLimitDownloadKey.setValue(*s, ui->network_bandwidthlimitdownload_spinBox->value());
        }
        Engine::shareRatioKey.setValue(*s, ui->network_shareratio_spinBox->value());
        Engine::maxSeedingTimeKey.setValue(*s, ui->network_maxseedingtime_spinBox->value());
        Engine::dhtFlag.setOn(*s, flag(ui->network_dht_checkBox));
        Engine::lsdFlag.setOn(*s, flag(ui->network_lsd_checkBox));
        Engine::dorvuHubFlag.setOn(*s, flag(ui->network_dvuhub_checkBox));
        finishWrite(*s);
    } else {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        Engine::networkGroup.remove(*s);
        finishWrite(*s);
    }
    // Reached from both branches, so a reset counts as a change of the group as well.
    networkGroupSaved = true;
    m_stepGroups |= SavedNetwork;
}

// --- Proxy ---

void EkConfigDialog::loadProxyPage(int mode)
{
    pageLoading = true;
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        // When the system's settings are used, the scroll area's contents are disabled as a whole
        // rather than widget by widget.
        if (Engine::loadSystemSettingsFlag.isOn(*s)) {
            ui->proxy_loadsystem_checkBox->setChecked(true);
            ui->scrollAreaWidgetContents->setEnabled(false);
        }
        // One pass for each proxy: the index picks the name prefix for the widgets and the key set
        // for the store. The store gives the protected form of a password, and reveal turns it
        // back into text for the field.
        for (int i = 0; i < 3; ++i) {
            const QString prefix = QLatin1String(kProxyPrefixes[i]);
            const EkProxyKeys &keys = *kProxyKeys[i];
            // A stored 7 is shown as entry 0 by the check below, and the next save in mode 0 then
            // writes that 0 to the store.
            const int type = keys.type.value(*s, 0);
            // A number outside the list would leave the box without any kind chosen.
            findChild<QComboBox *>(prefix + QStringLiteral("type_comboBox"))->setCurrentIndex(type >= 0 && type <= 2 ? type : 0);
            if (keys.host.isStored(*s))
                findChild<QLineEdit *>(prefix + QStringLiteral("host_lineEdit"))->setText(keys.host.value(*s));
            if (keys.username.isStored(*s))
                findChild<QLineEdit *>(prefix + QStringLiteral("username_lineEdit"))->setText(keys.username.value(*s));
            if (keys.password.isStored(*s))
                findChild<QLineEdit *>(prefix + QStringLiteral("password_lineEdit"))
                    ->setText(EkSecretStore::reveal(keys.password.value(*s)));
            findChild<QSpinBox *>(prefix + QStringLiteral("port_spinBox"))->setValue(keys.port.value(*s, 3128));
        }
    } else {
        ui->proxy_loadsystem_checkBox->setChecked(false);
        ui->scrollAreaWidgetContents->setEnabled(true);
        // Needs no key sets, because the defaults are fixed and nothing is read from the store;
        // the prefixes alone are enough to reach the widgets.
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

// Works in three steps whose order matters: note the old protected passwords, write the new
// values, and forget the old secrets once the write has succeeded. Were secrets dropped first, a
// failed write would leave the store pointing at entries that no longer exist.
void EkConfigDialog::saveProxyPage(int mode)
{
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        // Collects old password values over the three passes, so that there is one write and one
        // clean-up for all proxies.
        QStringList replacedSecrets;
        Engine::loadSystemSettingsFlag.setOn(*s, flag(ui->proxy_loadsystem_checkBox));
        for (int i = 0; i < 3; ++i) {
            const QString prefix = QLatin1String(kProxyPrefixes[i]);
            const EkProxyKeys &keys = *kProxyKeys[i];
            keys.type.setValue(*s, findChild<QComboBox *>(prefix + QStringLiteral("type_comboBox"))->currentIndex());
            keys.host.setValue(*s, findChild<QLineEdit *>(prefix + QStringLiteral("host_lineEdit"))->text());
            keys.port.setValue(*s, findChild<QSpinBox *>(prefix + QStringLiteral("port_spinBox"))->value());
            keys.username.setValue(*s, findChild<QLineEdit *>(prefix + QStringLiteral("username_lineEdit"))->text());
            // Never the password itself: the secret store's protected form (empty stays empty). A
            // password that cannot be protected is not stored, and the user hears of it.
            const QString password = findChild<QLineEdit *>(prefix + QStringLiteral("password_lineEdit"))->text();
            // Has to be read before setValue below replaces it; afterwards nothing would name the
            // old secret any more.
            const QString old = keys.password.value(*s);
            // The key's path serves as the purpose, the same string that proxyPasswordPurpose
            // returns for this subgroup.
            const QString sealed = EkSecretStore::protect(password, keys.password.path());
            if (!password.isEmpty() && sealed.isEmpty())
                m_failures.append(tr("The proxy password of \"%1\" could not be protected and was not saved.")
                                      .arg(findChild<QGroupBox *>(QLatin1String(kProxyBoxes[i]))->title()));
            // Also runs when protecting failed. The value is then empty, so the earlier password
            // does not stay in force under settings that were changed around it.
            keys.password.setValue(*s, sealed);
            // If the protected form comes back unchanged, it is still in use, and forgetting it
            // would take away the secret that the store has just been told to refer to.
            if (old != sealed)
                replacedSecrets.append(old);
        }
        // A keyring entry no value refers to any more goes, once the new values are written.
        if (finishWrite(*s))
            forgetSecrets(replacedSecrets);
    } else {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        // The values are gathered before the group is removed, since they are the only link to the
        // secrets to be forgotten. If the write fails, the secrets are kept.
        QStringList stored;
        for (const EkProxyKeys *keys : kProxyKeys)
            stored.append(keys->password.value(*s));
        Engine::proxyGroup.remove(*s);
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
    // Starting text of the two entry fields; both branches put it back, so a half-typed range does
    // not outlast a load.
    const QString noAddress = QStringLiteral("255.255.255.255");
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        ui->security_encryptdatastream_checkBox->setChecked(Engine::encryptDataStreamFlag.isOn(*s));
        const bool ban = Engine::banIpRangeFlag.isOn(*s);
        // The flag drives the check box and the widget around the range controls together, so the
        // two agree after loading.
        ui->security_baniprange_checkBox->setChecked(ban);
        ui->security_baniprange_widget->setEnabled(ban);
        // The ranges are shown also while blocking is off: a page saved after the box is checked
        // again must not replace the stored list with an empty table.
        table->setRowCount(0);
        const QStringList entries = Engine::bannedIpRangesKey.value(*s);
        // Each entry holds two ends joined by "&". "a&b" becomes a row with a and b; "a&" gives a
        // single part, since empty parts are dropped, and is skipped. Parts after the second are
        // ignored.
        for (const QString &entry : entries) {
            const QStringList parts = entry.split(QLatin1Char('&'), Qt::SkipEmptyParts);
            if (parts.size() < 2)
                continue;
            // The row count before the insertion is the index of the new last row, which keeps the
            // table in stored order.
            const int row = table->rowCount();
            table->insertRow(row);
            // The table takes ownership of the items, so they are not deleted here.
            table->setItem(row, 0, new QTableWidgetItem(parts.at(0)));
            table->setItem(row, 1, new QTableWidgetItem(parts.at(1)));
        }
        ui->security_ipfrom_lineEdit->setText(noAddress);
        ui->security_ipto_lineEdit->setText(noAddress);
    } else {
        ui->security_encryptdatastream_checkBox->setChecked(false);
        ui->security_baniprange_checkBox->setChecked(false);
        // Empties the table alone; the stored list stays until saveSecurityPage runs with a mode
        // other than 0.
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
        const std::unique_ptr<QSettings> s = openGroup(QString());
        Engine::encryptDataStreamFlag.setOn(*s, flag(ui->security_encryptdatastream_checkBox));
        // The list is rebuilt from the table while blocking is on. With the box cleared, just the
        // flag is written, and the stored ranges remain for loadSecurityPage to show.
        if (ui->security_baniprange_checkBox->isChecked()) {
            Engine::banIpRangeFlag.setOn(*s, true);
            QStringList ranges;
            const QTableWidget *table = ui->security_bannediplist_tableWidget;
            for (int row = 0; row < table->rowCount(); ++row) {
                // QTableWidget returns null for a cell that was given no item. Such a cell counts
                // as empty text, so a row with a missing second cell is written as "a&".
                const QTableWidgetItem *from = table->item(row, 0);
                const QTableWidgetItem *to = table->item(row, 1);
                ranges.append((from ? from->text() : QString()) + QLatin1Char('&') + (to ? to->text() : QString()));
            }
            Engine::bannedIpRangesKey.setValue(*s, ranges);
        } else {
            Engine::banIpRangeFlag.setOn(*s, false);
        }
        finishWrite(*s);
    } else {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        // Removes the group in one call, where mode 0 writes key by key.
        Engine::securityGroup.remove(*s);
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
        const std::unique_ptr<QSettings> s = openGroup(QString());
        // Controls the check box and whether the program fields can be edited, but not whether
        // they are filled.
        const bool scan = EkVirusScanSettings::virusScanFlag.isOn(*s);
        ui->virusscan_scan_checkBox->setChecked(scan);
        ui->virusscan_program_widget->setEnabled(scan);
        // Shown also while scanning is off, so that saving the page keeps them.
        ui->virusscan_programpath_lineEdit->setText(EkVirusScanSettings::programPathKey.value(*s));
        ui->virusscan_programargs_lineEdit->setText(EkVirusScanSettings::programArgsKey.value(*s));
    } else {
        ui->virusscan_scan_checkBox->setChecked(false);
        ui->virusscan_program_widget->setEnabled(false);
        ui->virusscan_programpath_lineEdit->clear();
        ui->virusscan_programargs_lineEdit->clear();
    }
    pageLoading = false;
}

// The path and the arguments are written whatever the check box says, the counterpart to showing
// them while scanning is off. Switching scanning off therefore does not lose them; a reset removes
// the whole group.
void EkConfigDialog::saveVirusScanPage(int mode)
{
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        EkVirusScanSettings::virusScanFlag.setOn(*s, flag(ui->virusscan_scan_checkBox));
        EkVirusScanSettings::programPathKey.setValue(*s, ui->virusscan_programpath_lineEdit->text());
        EkVirusScanSettings::programArgsKey.setValue(*s, ui->virusscan_programargs_lineEdit->text());
        finishWrite(*s);
    } else {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        EkVirusScanSettings::virusScanGroup.remove(*s);
        finishWrite(*s);
    }
}

void EkConfigDialog::on_virusscan_programpath_pushButton_clicked()
{
    const QString program = QFileDialog::getOpenFileName(this, tr("Choose Anti-virus scanning program"), QDir::rootPath(),
                                                         tr("All Files (*)"));
    // Empty means that the dialog was cancelled, and the earlier path stays. A chosen path is
    // turned to the platform's separators for display, and in that form it is saved.
    if (!program.isEmpty())
        ui->virusscan_programpath_lineEdit->setText(QDir::toNativeSeparators(program));
}

// --- Disk Cache ---

void EkConfigDialog::loadDiskCachePage(int mode)
{
    pageLoading = true;
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        // On means custom: the size and the timeout are read and can be edited. Off means auto:
        // the widget around both is disabled, and the numbers are not read.
        if (Engine::diskCacheRadioGroup.isOn(*s)) {
            ui->diskcache_custom_radioButton->setChecked(true);
            ui->diskcache_custom_widget->setEnabled(true);
            ui->diskcache_cachesize_spinBox->setValue(Engine::cacheSizeKey.value(*s, 20));
            ui->diskcache_cachetimeout_spinBox->setValue(Engine::cacheTimeoutKey.value(*s, 80));
        } else {
            ui->diskcache_auto_radioButton->setChecked(true);
            ui->diskcache_custom_widget->setEnabled(false);
        }
    } else {
        ui->diskcache_auto_radioButton->setChecked(true);
        // The fixed 20 and 80 equal the fallbacks used above and must be changed along with them.
        // They are set even under auto, so a later switch to custom starts there.
        ui->diskcache_cachesize_spinBox->setValue(20);
        ui->diskcache_cachetimeout_spinBox->setValue(80);
        ui->diskcache_custom_widget->setEnabled(false);
    }
    pageLoading = false;
}

void EkConfigDialog::saveDiskCachePage(int mode)
{
    if (mode == 0) {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        // Auto writes the flag alone, so custom numbers saved earlier stay in the store until
        // another custom save or a reset.
        if (ui->diskcache_auto_radioButton->isChecked()) {
            Engine::diskCacheRadioGroup.setOn(*s, false);
        } else {
            Engine::diskCacheRadioGroup.setOn(*s, true);
            Engine::cacheSizeKey.setValue(*s, ui->diskcache_cachesize_spinBox->value());
            Engine::cacheTimeoutKey.setValue(*s, ui->diskcache_cachetimeout_spinBox->value());
        }
        finishWrite(*s);
    } else {
        const std::unique_ptr<QSettings> s = openGroup(QString());
        // One call clears the page's group; the next load then finds no stored choice and goes by
        // the keys' fallbacks.
        Engine::diskCacheGroup.remove(*s);
        finishWrite(*s);
    }
}
