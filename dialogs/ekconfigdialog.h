#pragma once

#include <QDialog>
#include <QString>
#include <QVector>

#include <memory>

class QCloseEvent;
class QSettings;
class QShowEvent;
class QWidget;
namespace EkUtilities::DorvuDocs {
struct EkInitDoc;
}
namespace Ui {
class EkConfigDialog;
}

// The settings dialog: seven pages, each read from its group of the settings store when shown and
// written back by Apply or OK only when edited. The main window owns one for the life of the
// process; every opening reads the pages from the store again, so that what was cancelled is gone.
class EkConfigDialog : public QDialog
{
    Q_OBJECT
public:
    enum Page { GeneralPage, NetworkPage, ProxyPage, SecurityPage, ContentPage, VirusScanPage, DiskCachePage, PageCount };

    explicit EkConfigDialog(QWidget *parent = nullptr);
    ~EkConfigDialog() override;

    // The record whose names open the settings store; selects the General page, which reads it.
    void setInitDoc(EkUtilities::DorvuDocs::EkInitDoc *doc);
    void setCurrentPage(int row);
    void markPageModified(int page);
    void saveModifiedPages();
    void resetAllPages();

    // Mode 0: from the store (load) or to the store (save); mode 1: defaults (load) or removal (save).
    void loadGeneralPage(int mode);
    void saveGeneralPage(int mode);
    void loadNetworkPage(int mode);
    void saveNetworkPage(int mode);
    void loadProxyPage(int mode);
    void saveProxyPage(int mode);
    void loadSecurityPage(int mode);
    void saveSecurityPage(int mode);
    void loadContentPage(int mode);
    void saveContentPage(int mode);
    void loadVirusScanPage(int mode);
    void saveVirusScanPage(int mode);
    void loadDiskCachePage(int mode);
    void saveDiskCachePage(int mode);

    void lockContent();
    void unlockContent();

    bool isPageModified(int page) const { return pageModified.value(page); }
    bool isPageLoaded(int page) const { return page >= 0 && page < PageCount && pageLoaded[page]; }

    // Set by the save routines of these groups, in either mode; the main window applies the groups
    // whose flag is set after each run of the dialog.
    bool generalGroupSaved = false;
    bool proxyGroupSaved = false;
    bool securityGroupSaved = false;
    bool networkGroupSaved = false;

    // The proxy passwords' purpose in the secret store, per proxy subgroup ("Search", "HTTPFTP", "P2P").
    static QString proxyPasswordPurpose(const QString &subgroup);

signals:
    // Apply, OK, Reset and Reset All: the groups this step saved, for the window to take over now.
    void groupsSaved(bool general, bool proxy, bool security, bool network);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_config_listWidget_currentRowChanged(int row);
    void on_apply_pushButton_clicked();
    void on_ok_pushButton_clicked();
    void on_cancel_pushButton_clicked();
    void on_reset_pushButton_clicked();
    void on_resetall_pushButton_clicked();
    void on_security_addiprange_pushButton_clicked();
    void on_security_removeiprange_pushButton_clicked();
    void on_security_bannediplist_tableWidget_itemSelectionChanged();
    void on_contentlock_lock_pushButton_clicked();
    void on_contentlock_password_0_lineEdit_returnPressed();
    void on_contentlock_password_1_lineEdit_returnPressed();
    void on_contentlock_unlock_pushButton_clicked();
    void on_contentlock_password_2_lineEdit_returnPressed();
    void on_general_downloadedto_toolButton_clicked();
    void on_virusscan_programpath_pushButton_clicked();

private:
    void connectChangeTracking();
    void loadPage(int page, int mode);
    void savePage(int page, int mode);
    // Reads the page from the store over its defaults, so that nothing of an earlier run stays.
    void loadPageFromStore(int page);
    void reloadPages();
    void retranslateKeepingValues();
    // Widens the page list to its longest item text in the current language.
    void fitPageList();

    // Each page routine opens the store at "Config/<group>" through this.
    std::unique_ptr<QSettings> openGroup(const QString &group) const;
    // Writes the store out; a failure is kept for the next report.
    bool finishWrite(QSettings &settings);
    // Tells the user once about every store or start-up entry write that failed since the last report.
    void reportFailures();
    // Tells the window which groups the step that just ended saved.
    void endSavingStep();

    void showContentState(bool locked, uint timeStamp);
    void removeSelectedRange();

    std::unique_ptr<Ui::EkConfigDialog> ui;
    EkUtilities::DorvuDocs::EkInitDoc *initDoc = nullptr;
    bool pageLoading = false;
    QVector<bool> pageModified;
    bool pageLoaded[PageCount] = {};
    QStringList m_failures;
    enum SavedGroup { SavedGeneral = 1, SavedProxy = 2, SavedSecurity = 4, SavedNetwork = 8 };
    int m_stepGroups = 0;
    // The content page's state as last shown, for a language change.
    bool m_contentLocked = false;
    uint m_contentTime = 0;
};
