#include "dialogs/ekconfigdialog.h"
#include "ui_ekconfigdialog.h"

#include "core/base/ekinitdoc.h"
#include "core/engine/tasks/ekenginesettings.h"
#include "widgets/ekinfodialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSettings>
#include <QShowEvent>

// The dialog's frame: page switching, change tracking, the buttons and the banned-range table.
// The page routines are in ekconfigdialogpages.cpp and ekconfigdialogcontent.cpp.

namespace {

// Runs the effect whenever the radio button becomes checked (not when it is unchecked).
template<typename Effect>
void onChecked(QRadioButton *button, QObject *context, Effect effect)
{
    QObject::connect(button, &QRadioButton::toggled, context, [effect](bool checked) {
        if (checked)
            effect();
    });
}

} // namespace

EkConfigDialog::EkConfigDialog(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::EkConfigDialog>()), pageModified(PageCount, false)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // Four dotted parts, each empty, one or two digits, or a number up to 255; input that can
    // still become such an address passes while it is typed.
    auto *ipValidator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("((1{0,1}[0-9]{0,2}|2[0-4]{1,1}[0-9]{1,1}|25[0-5]{1,1})\\.){3,3}"
                                          "(1{0,1}[0-9]{0,2}|2[0-4]{1,1}[0-9]{1,1}|25[0-5]{1,1})")),
        this);
    ui->security_ipfrom_lineEdit->setValidator(ipValidator);
    ui->security_ipto_lineEdit->setValidator(ipValidator);
    connectChangeTracking();
    fitPageList();
    for (QLineEdit *edit : {ui->contentlock_password_0_lineEdit, ui->contentlock_password_1_lineEdit,
                            ui->contentlock_password_2_lineEdit})
        edit->installEventFilter(this);
}

EkConfigDialog::~EkConfigDialog() = default;

void EkConfigDialog::connectChangeTracking()
{
    const auto mark = [this](int page) { return [this, page] { markPageModified(page); }; };

    // General.
    for (QCheckBox *box : {ui->general_autostartup_checkBox, ui->general_mintotray_checkBox,
                           ui->general_completionprompt_checkBox, ui->general_autoupdate_checkBox,
                           ui->general_showfloatingwindow_checkBox})
        connect(box, &QCheckBox::stateChanged, this, mark(GeneralPage));
    for (QSpinBox *spin : {ui->general_speedpanelbandwidth_spinBox, ui->general_maxsplitnum_spinBox,
                           ui->general_failureretrytimes_spinBox})
        connect(spin, &QSpinBox::valueChanged, this, mark(GeneralPage));
    for (QLineEdit *edit : {ui->general_downloadedto_lineEdit, ui->general_monitorclipboard_lineEdit})
        connect(edit, &QLineEdit::textChanged, this, mark(GeneralPage));
    connect(ui->general_monitorclipboard_checkBox, &QCheckBox::stateChanged, this, [this](int state) {
        ui->general_monitorclipboard_lineEdit->setEnabled(state == Qt::Checked);
        markPageModified(GeneralPage);
    });
    onChecked(ui->general_maxsplitnumauto_radioButton, this, [this] {
        ui->general_maxsplitnum_spinBox->setEnabled(false);
        markPageModified(GeneralPage);
    });
    onChecked(ui->general_maxsplitnumcustom_radioButton, this, [this] {
        ui->general_maxsplitnum_spinBox->setEnabled(true);
        markPageModified(GeneralPage);
    });

    // Network.
    for (QCheckBox *box : {ui->network_randomports_checkBox, ui->network_upnp_checkBox, ui->network_natpmp_checkBox,
                           ui->network_dht_checkBox, ui->network_lsd_checkBox, ui->network_dvuhub_checkBox})
        connect(box, &QCheckBox::stateChanged, this, mark(NetworkPage));
    for (QSpinBox *spin : {ui->network_portrangefrom_spinBox, ui->network_portrangeto_spinBox,
                           ui->network_maxconnumforall_spinBox, ui->network_tcplimit_spinBox,
                           ui->network_bandwidthlimitupload_spinBox, ui->network_bandwidthlimitdownload_spinBox,
                           ui->network_shareratio_spinBox, ui->network_maxseedingtime_spinBox})
        connect(spin, &QSpinBox::valueChanged, this, mark(NetworkPage));
    onChecked(ui->network_tcplimitdefault_radioButton, this, [this] {
        ui->network_tcplimit_spinBox->setEnabled(false);
        markPageModified(NetworkPage);
    });
    onChecked(ui->network_tcplimitcustom_radioButton, this, [this] {
        ui->network_tcplimit_spinBox->setEnabled(true);
        markPageModified(NetworkPage);
    });
    onChecked(ui->network_bandwidthlimitauto_radioButton, this, [this] {
        ui->network_bandwidthlimit_custom_widget->setEnabled(false);
        markPageModified(NetworkPage);
    });
    onChecked(ui->network_bandwidthlimitcustom_radioButton, this, [this] {
        ui->network_bandwidthlimit_custom_widget->setEnabled(true);
        markPageModified(NetworkPage);
    });

    // Proxy.
    connect(ui->proxy_loadsystem_checkBox, &QCheckBox::stateChanged, this, [this](int state) {
        ui->scrollAreaWidgetContents->setEnabled(state != Qt::Checked);
        markPageModified(ProxyPage);
    });
    for (const QString &prefix : {QStringLiteral("proxy_search_"), QStringLiteral("proxy_httpftp_"),
                                  QStringLiteral("proxy_p2p_")}) {
        connect(findChild<QComboBox *>(prefix + QStringLiteral("type_comboBox")), &QComboBox::currentIndexChanged,
                this, mark(ProxyPage));
        connect(findChild<QSpinBox *>(prefix + QStringLiteral("port_spinBox")), &QSpinBox::valueChanged, this,
                mark(ProxyPage));
        connect(findChild<QCheckBox *>(prefix + QStringLiteral("loaddata_checkBox")), &QCheckBox::stateChanged, this,
                mark(ProxyPage));
        for (const char *edit : {"host_lineEdit", "username_lineEdit", "password_lineEdit"})
            connect(findChild<QLineEdit *>(prefix + QLatin1String(edit)), &QLineEdit::textChanged, this,
                    mark(ProxyPage));
    }

    // Security; the range buttons mark the page in their own slots.
    connect(ui->security_encryptdatastream_checkBox, &QCheckBox::stateChanged, this, mark(SecurityPage));
    connect(ui->security_baniprange_checkBox, &QCheckBox::stateChanged, this, [this](int state) {
        ui->security_baniprange_widget->setEnabled(state == Qt::Checked);
        markPageModified(SecurityPage);
    });

    // Virus Scan.
    connect(ui->virusscan_scan_checkBox, &QCheckBox::stateChanged, this, [this](int state) {
        ui->virusscan_program_widget->setEnabled(state == Qt::Checked);
        markPageModified(VirusScanPage);
    });
    for (QLineEdit *edit : {ui->virusscan_programpath_lineEdit, ui->virusscan_programargs_lineEdit})
        connect(edit, &QLineEdit::textChanged, this, mark(VirusScanPage));

    // Disk Cache.
    onChecked(ui->diskcache_auto_radioButton, this, [this] {
        ui->diskcache_custom_widget->setEnabled(false);
        markPageModified(DiskCachePage);
    });
    onChecked(ui->diskcache_custom_radioButton, this, [this] {
        ui->diskcache_custom_widget->setEnabled(true);
        markPageModified(DiskCachePage);
    });
    for (QSpinBox *spin : {ui->diskcache_cachesize_spinBox, ui->diskcache_cachetimeout_spinBox})
        connect(spin, &QSpinBox::valueChanged, this, mark(DiskCachePage));
}

void EkConfigDialog::setInitDoc(EkUtilities::DorvuDocs::EkInitDoc *doc)
{
    initDoc = doc;
    ui->config_listWidget->setCurrentRow(0);
}

void EkConfigDialog::setCurrentPage(int row)
{
    ui->config_listWidget->setCurrentRow(row);
}

void EkConfigDialog::markPageModified(int page)
{
    if (pageLoading || page < 0 || page >= PageCount)
        return;
    pageModified[page] = true;
    ui->apply_pushButton->setEnabled(true);
}

void EkConfigDialog::loadPage(int page, int mode)
{
    switch (page) {
    case GeneralPage: loadGeneralPage(mode); break;
    case NetworkPage: loadNetworkPage(mode); break;
    case ProxyPage: loadProxyPage(mode); break;
    case SecurityPage: loadSecurityPage(mode); break;
    case ContentPage: loadContentPage(mode); break;
    case VirusScanPage: loadVirusScanPage(mode); break;
    case DiskCachePage: loadDiskCachePage(mode); break;
    default: break;
    }
}

void EkConfigDialog::savePage(int page, int mode)
{
    switch (page) {
    case GeneralPage: saveGeneralPage(mode); break;
    case NetworkPage: saveNetworkPage(mode); break;
    case ProxyPage: saveProxyPage(mode); break;
    case SecurityPage: saveSecurityPage(mode); break;
    case ContentPage: saveContentPage(mode); break;
    case VirusScanPage: saveVirusScanPage(mode); break;
    case DiskCachePage: saveDiskCachePage(mode); break;
    default: break;
    }
}

void EkConfigDialog::loadPageFromStore(int page)
{
    // The defaults first: a key the store lacks then shows its default, not what an earlier run
    // of the dialog left in the widget.
    loadPage(page, 1);
    loadPage(page, 0);
    pageLoaded[page] = true;
}

void EkConfigDialog::reloadPages()
{
    for (int page = 0; page < PageCount; ++page) {
        pageLoaded[page] = false;
        pageModified[page] = false;
    }
    ui->apply_pushButton->setEnabled(false);
    loadPageFromStore(ui->config_stackedWidget->currentIndex());
}

void EkConfigDialog::saveModifiedPages()
{
    for (int page = 0; page < PageCount; ++page) {
        if (!pageModified[page])
            continue;
        pageModified[page] = false;
        savePage(page, 0);
    }
}

void EkConfigDialog::resetAllPages()
{
    for (int page : {GeneralPage, NetworkPage, ProxyPage, SecurityPage, ContentPage, VirusScanPage}) {
        loadPage(page, 1);
        savePage(page, 1);
    }
    loadDiskCachePage(1);
    saveDiskCachePage(1);
}

void EkConfigDialog::on_config_listWidget_currentRowChanged(int row)
{
    const int page = row >= 0 && row < PageCount ? row : GeneralPage;
    if (!pageLoaded[page])
        loadPageFromStore(page);
    ui->config_stackedWidget->setCurrentIndex(page);
}

void EkConfigDialog::on_apply_pushButton_clicked()
{
    saveModifiedPages();
    ui->apply_pushButton->setEnabled(false);
    endSavingStep();
}

void EkConfigDialog::on_ok_pushButton_clicked()
{
    saveModifiedPages();
    ui->apply_pushButton->setEnabled(false);
    endSavingStep();
    close();
}

void EkConfigDialog::on_cancel_pushButton_clicked()
{
    pageModified.fill(false);
    close();
}

void EkConfigDialog::closeEvent(QCloseEvent *event)
{
    pageModified.fill(false);
    hide();
    event->ignore();
}

void EkConfigDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window system's own show (after minimising) is no new opening.
    if (!event->spontaneous())
        reloadPages();
}

void EkConfigDialog::on_reset_pushButton_clicked()
{
    const int page = ui->config_stackedWidget->currentIndex();
    loadPage(page, 1);
    savePage(page, 1);
    endSavingStep();
}

void EkConfigDialog::on_resetall_pushButton_clicked()
{
    if (showInfoDialog(this, tr("Are you sure to reset all settings? Press OK to confirm."), 2) != 0)
        return;
    resetAllPages();
    endSavingStep();
}

void EkConfigDialog::on_security_addiprange_pushButton_clicked()
{
    const QString from = ui->security_ipfrom_lineEdit->text();
    const QString to = ui->security_ipto_lineEdit->text();
    // The engine skips a range it cannot read: taking one in silently would look like a block that
    // never happens.
    quint32 first = 0;
    quint32 last = 0;
    if (!EkEngineSettings::ipv4Range(from, to, first, last)) {
        showInfoDialog(this, tr("Please enter two IPv4 addresses, the first not above the second."), 1);
        return;
    }
    QTableWidget *table = ui->security_bannediplist_tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(from));
    table->setItem(row, 1, new QTableWidgetItem(to));
    markPageModified(SecurityPage);
}

void EkConfigDialog::on_security_removeiprange_pushButton_clicked()
{
    removeSelectedRange();
    markPageModified(SecurityPage);
}

void EkConfigDialog::removeSelectedRange()
{
    QTableWidget *table = ui->security_bannediplist_tableWidget;
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    if (!selected.isEmpty())
        table->removeRow(selected.first()->row());
}

void EkConfigDialog::on_security_bannediplist_tableWidget_itemSelectionChanged()
{
    if (!ui->security_bannediplist_tableWidget->selectedItems().isEmpty())
        ui->security_removeiprange_pushButton->setEnabled(true);
}

bool EkConfigDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Return in a lock field locks or unlocks; passed on, it would also press OK and close the dialog.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (edit && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            emit edit->returnPressed();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EkConfigDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && ui)
        retranslateKeepingValues();
}

void EkConfigDialog::retranslateKeepingValues()
{
    // The form's text routine also puts its sample values into some fields; what the pages show
    // and what a later Apply stores must not change with the language.
    const QString fileTypes = ui->general_monitorclipboard_lineEdit->text();
    const QString from = ui->security_ipfrom_lineEdit->text();
    const QString to = ui->security_ipto_lineEdit->text();
    const QString keywords = ui->contentlock_keywords_plainTextEdit->toPlainText();
    const QString lockMessage = ui->contentlock_passwordtolock_label->text();
    const QString unlockMessage = ui->contentlock_passwordtounlock_label->text();
    const bool wasLoading = pageLoading;
    pageLoading = true;
    ui->retranslateUi(this);
    ui->general_monitorclipboard_lineEdit->setText(fileTypes);
    ui->security_ipfrom_lineEdit->setText(from);
    ui->security_ipto_lineEdit->setText(to);
    ui->contentlock_keywords_plainTextEdit->setPlainText(keywords);
    ui->contentlock_passwordtolock_label->setText(lockMessage);
    ui->contentlock_passwordtounlock_label->setText(unlockMessage);
    showContentState(m_contentLocked, m_contentTime);
    pageLoading = wasLoading;
    fitPageList();
}

void EkConfigDialog::fitPageList()
{
    // Every item gets the size that the widest text of the current language needs; the list's own
    // uniform sizing would keep the first item's size from the language the form was built in, and
    // a longer text further down (most languages have one) would be elided.
    QListWidget *list = ui->config_listWidget;
    const QFontMetrics metrics(list->font());
    int textWidth = list->iconSize().width();
    for (int row = 0; row < list->count(); ++row)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(list->item(row)->text()));
    list->setUniformItemSizes(false);
    list->item(0)->setSizeHint(QSize());
    const QSize itemSize(textWidth + 12, list->sizeHintForRow(0));
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(itemSize);
    const int width = itemSize.width() + 2 * list->spacing() + 2 * list->frameWidth();
    list->setMinimumWidth(qMax(120, width));
    list->setMaximumWidth(qMax(160, width));
}

std::unique_ptr<QSettings> EkConfigDialog::openGroup(const QString &group) const
{
    auto settings = initDoc ? std::make_unique<QSettings>(initDoc->organizationName, initDoc->shortName)
                            : std::make_unique<QSettings>(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    settings->beginGroup(QStringLiteral("Config"));
    if (!group.isEmpty())
        settings->beginGroup(group);
    return settings;
}

bool EkConfigDialog::finishWrite(QSettings &settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    m_failures.append(tr("The settings could not be saved in %1.").arg(QDir::toNativeSeparators(settings.fileName())));
    return false;
}

void EkConfigDialog::reportFailures()
{
    if (m_failures.isEmpty())
        return;
    m_failures.removeDuplicates();
    const QString text = m_failures.join(QLatin1Char('\n'));
    m_failures.clear();
    showInfoDialog(this, text, 1);
}

void EkConfigDialog::endSavingStep()
{
    const int groups = m_stepGroups;
    m_stepGroups = 0;
    if (groups != 0)
        emit groupsSaved(groups & SavedGeneral, groups & SavedProxy, groups & SavedSecurity, groups & SavedNetwork);
    reportFailures();
}
