#pragma once

#include "tools/frame/ekprograminfo.h"

#include <QDialog>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTranslator>
#include <QUrl>

#include <memory>

class QListWidgetItem;
class QMenu;
class QTimer;
class QWebEngineProfile;
class QWebEngineView;

// Each companion keeps its classes in a namespace of its own: several of them have a `Dialog` or
// a `MainWindow`.
namespace Hurno {

class EkPageImageCapture;

namespace Ui {
class Dialog;
}

// hurno's window: loads a page in a web view that is never shown, saves the page's pictures that
// pass the type and size filters into a new folder under the save folder, and lists them.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(QWidget *parent = nullptr);
    ~Dialog() override;

    // A start address from the command line, taken as it was given.
    void startWithWebPageUrl(bool hasAddress, const QString &address);
    // A page address handed over by a second start.
    void takeHandedOverUrl(const QString &address);

    const EkProgramInfo &programInfo() const { return m_programInfo; }
    QWebEngineView *webView() const { return m_webView; }
    bool isLoading() const { return m_loading; }
    // The folder of the last capture; empty before the first picture was saved.
    QString captureFolder() const { return m_captureFolder; }

    // Seconds since 1970 for pictures whose address leaves no usable name.
    static QString imageFileName(const QString &address);

signals:
    // The window is idle again after a load: the capture ended, failed or was cancelled.
    void loadEnded(bool ok);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void on_todownload_download_pushButton_clicked();
    void on_todownload_webpageurl_lineEdit_returnPressed();
    void downloadwebpage_webView_loadProgressCallback(int progress);
    void downloadwebpage_webView_loadFinishedCallback(bool ok);
    void on_todownload_openfolder_toolButton_clicked();
    void on_todownload_savepath_toolButton_clicked();
    void on_todownload_scaleview_horizontalSlider_valueChanged(int value);
    void on_todownload_fullview_pushButton_clicked();
    void on_actionHelp_triggered();
    void on_actionExit_triggered();
    void on_actionPreview_Image_triggered();
    void on_todownload_files_listWidget_itemDoubleClicked(QListWidgetItem *item);
    void on_actionRemove_Image_triggered();
    void on_actionRemove_All_Images_triggered();
    void on_actionOpen_Containing_Folder_triggered();
    void trayIconActivated(QSystemTrayIcon::ActivationReason reason);

private:
    void fillProgramInfo();
    void createTrayIcon();
    void updateTrayMenu();
    void showDialog();
    void showTrayMessage(const QString &text);
    void startWebPageLoading(const QString &address);
    void stopWebPageLoading();
    void downloadPushed();
    void toggleFullScreen();
    void previewImage(QListWidgetItem *item);
    void beginCapture(int total);
    void saveCapturedImage(const QString &src, const QImage &picture);
    void endLoad(bool ok);
    void loadQueuedUrl();
    QString saveFolder() const;

    bool m_loading = false;
    std::unique_ptr<Ui::Dialog> ui;
    EkProgramInfo m_programInfo;
    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_trayMenu = nullptr;
    QTranslator m_translator;

    QWebEngineProfile *m_profile = nullptr;
    // The page between a load's start and its end, and a stopped load whose end is still to come.
    bool m_pageBusy = false;
    bool m_stopping = false;
    QUrl m_queuedUrl;
    QTimer *m_stopTimeout = nullptr;
    QWebEngineView *m_webView = nullptr;
    EkPageImageCapture *m_capture = nullptr;
    QString m_typeFilter;
    int m_total = 0;
    int m_saved = 0;
    QString m_captureFolder;
    QSet<QString> m_takenNames;
};

} // namespace Hurno
