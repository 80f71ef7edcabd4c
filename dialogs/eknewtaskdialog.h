#pragma once

#include "core/base/ekinitdoc.h"

#include <memory>

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

class EkDownloadEngineDoc;
class EkOpenLinkGui;
class EkTaskRecords;
class EkUrlProbe;
class QTableWidgetItem;
namespace Ui {
class EkNewTaskDialog;
}

// The dialog through which new downloads become task records: a BitTorrent task from a torrent
// file or URL, a magnet link or info hash, an HTTP, HTTPS or FTP address; and, read-only, the
// properties of a stored task. The main window owns one for the whole run and shows it for each
// use. After an entry, resultFlag 0 says a record was written under DownloadTasks/<taskId>.
class EkNewTaskDialog : public QDialog
{
    Q_OBJECT

public:
    // Torrent creation (mode 4) has a window of its own.
    enum Mode { TorrentFileMode = 0, TorrentUrlMode = 1, MagnetMode = 2, HttpFtpMode = 3 };
    enum PropertiesType { HttpFtpProperties = 3, BtProperties = 5 };

    explicit EkNewTaskDialog(QWidget *parent = nullptr);
    ~EkNewTaskDialog() override;

    void setMainObjects(const EkUtilities::DorvuDocs::EkInitDoc *initDoc, EkDownloadEngineDoc *engineDoc,
                        QWidget *mainWindow);
    // The window's record writers and open-link dialog, so that every road into the program draws
    // its ids from one scheme. Without them the dialog makes its own (setMainObjects).
    void setTaskRecords(EkTaskRecords *records, EkOpenLinkGui *openLinkDialog);

    void openNewTask(int mode, const QString &text);
    // The HTTP/FTP page shown filled in, for the user to confirm: a web page's request that may not
    // start on its own. The address probe names the file only when no name came with the request.
    void openHttpFtpTask(const QString &url, const QString &fileName, int convertType);
    int showTaskProperties(int type, const QString &taskId);
    bool addTorrentFileTask(const QString &torrentFilePath, bool completed, int superSeeding);
    bool addTorrentUrlTaskSilently(const QString &url);
    void addHttpFtpTaskSilently(const QString &url, const QString &fileName, int convertType);
    bool addMagnetTask(const QString &text, int openLinkMode);
    bool addMagnetTaskSilently(const QString &text);

    // The one way the dialog puts a message to the user (0 OK, 1 Cancel or closed): the message
    // window over the parent, which stays shown and keeps its modal run.
    static int showInfoMessage(QWidget *parent, const QString &text, int buttonMode);

    QString taskId;
    int resultFlag = 1;
    int mode = 0;

    // For tests: the probe that fills the file name of the HTTP/FTP page.
    EkUrlProbe *urlProbe() const { return m_probe; }
    EkTaskRecords *taskRecords() const { return m_records; }
    EkOpenLinkGui *openLinkDialog() const { return m_openLinkDialog; }

    void probeUrl(const QString &address);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_httpftptask_url_lineEdit_editingFinished();
    void on_bttask_trackerlogin_checkBox_stateChanged(int state);
    void on_httpftptask_authentication_checkBox_toggled(bool checked);
    void on_httpftptask_mirrorurls_checkBox_toggled(bool checked);
    void on_httpftptask_saveto_toolButton_clicked();
    void on_httpftptask_cancel_pushButton_clicked();
    void on_httpftptask_startdownload_pushButton_clicked();
    void on_bttask_files_tableWidget_itemClicked(QTableWidgetItem *item);
    void on_bttask_selectall_checkBox_stateChanged(int state);
    void on_bttask_cancel_pushButton_clicked();
    void on_bttask_startdownload_pushButton_clicked();
    void on_bttask_savepath_pushButton_clicked();
    void on_bttask_publisher_label_linkActivated(const QString &link);
    void on_bttask_publisherurl_label_linkActivated(const QString &link);
    void probeNameFound(const QString &name);

private:
    void applyFormLooks();
    void resetBtPage();
    void discardFetchedTorrent();
    bool loadTorrentFile(const QString &path);
    bool addTorrentFileTaskTo(const QString &torrentFilePath, const QString &saveFolder, bool completed, int superSeeding);
    bool openTorrentUrl(const QString &url);
    void showBtTaskProperties(const QString &taskId);
    void resetHttpFtpPage();
    void showHttpFtpTaskProperties(const QString &taskId);
    void fillSaveFolderBox(class QComboBox *box);
    void updateSizesLabel();
    void cancelPage();
    void runModal();
    void setStaysOnTop(bool onTop);
    QString settingsOrganization() const;
    QString settingsApplication() const;
    QString dataDir() const;

    std::unique_ptr<Ui::EkNewTaskDialog> ui;
    const EkUtilities::DorvuDocs::EkInitDoc *initDoc = nullptr;
    EkDownloadEngineDoc *engineDoc = nullptr;
    QWidget *mainWindow = nullptr;
    EkOpenLinkGui *m_openLinkDialog = nullptr;
    std::unique_ptr<EkTaskRecords> m_ownRecords;
    EkTaskRecords *m_records = nullptr;
    EkUrlProbe *m_probe = nullptr;

    QString saveFolder;
    QString loadedTorrentPath;
    // A file row's index in the torrent: pad files have no row, so rows and indexes differ.
    static constexpr int kFileIndexRole = Qt::UserRole;
    QList<int> ignoredFileIndexes; // indexes in the torrent
    QVector<qint64> fileSizes;     // per row
    qint64 selectedSize = 0;
    qint64 totalSize = 0;
    bool m_propertiesView = false;
    QString m_fetchedTorrent; // a torrent the open-link dialog fetched, removed once it is done with
    QString m_probedName;     // the name the probe put into the rename field, until the address changes
};
