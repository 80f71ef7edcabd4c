#pragma once

#include "tools/frame/ekprograminfo.h"

#include <QMainWindow>
#include <QStringList>
#include <QTranslator>

class QListWidgetItem;
class QMimeData;
class QWebChannel;

// Each companion keeps its classes in a namespace of its own: several of them have a `Dialog` or
// a `MainWindow`.
namespace Falmo {

class EkMediaConverter;
class EkPlayerPage;
class EkWebFrameTalker;

namespace Ui {
class MainWindow;
}

// falmo's window: the player page in the middle, the playlist dock beside it. The page plays what
// the playlist file lists; every play rewrites that file and reloads the page.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // mode 0: from the command line; mode 1: from a later start.
    void openFile(int mode, const QString &path, int hideAdsFlag, const QString &adsBaseUrl);
    void gotoNextClip(const QString &offset);
    void setPlayerFullScreen(bool on);
    void clipProgress(double currentTime, const QString &source);

    QStringList playlistPaths() const;
    QStringList playlistSources() const;
    QString playlistFile() const;
    QString dataFolder() const { return m_dataFolder; }
    int hideAdsFlag() const { return m_hideAdsFlag; }
    QString adsBaseUrl() const { return m_adsBaseUrl; }

    // Appends one item per path, in order, duplicates and all.
    void addPaths(const QStringList &paths);
    // Appends the first dropped file unless the list holds it already.
    void dropUrls(const QList<QUrl> &urls);

    // The clip a start without a file plays: "dorvu.flv" in the program's scripts/player.
    static QString defaultClip();
    void preparePlayerFolder();
    void loadSettings();
    void saveSettings();

signals:
    void changed(const QMimeData *mimeData = nullptr);
    // The page plays: the clip's position has passed 0.
    void clipPlaying(double currentTime, const QString &source);

public slots:
    void on_actionHelp_triggered();
    void on_actionOpen_URL_triggered();
    void on_actionOpen_Containing_Folder_triggered();
    void on_actionRemove_Nonexist_triggered();
    void on_actionRemove_triggered();
    void on_actionPlay_triggered();
    void on_playlist_listWidget_customContextMenuRequested(const QPoint &pos);
    void on_actionExit_triggered();
    void on_playlist_listWidget_itemDoubleClicked(QListWidgetItem *item);
    void on_add_toolButton_clicked();
    void on_remove_toolButton_clicked();
    void on_actionOpen_triggered();
    void on_actionDorvu_Home_triggered();
    void on_actionShowHidePlaylist_triggered();
    void on_actionTopmost_triggered();
    void on_actionReload_triggered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void appendItem(const QString &path);
    // Writes the playlist for these files and reloads the page, once every clip that needs
    // converting has its copy.
    void play(const QStringList &paths);
    void writeAndReload(const QStringList &paths);
    void onConverted(const QString &path, const QString &output);
    void reloadPage();
    void removeSelected();
    void chooseFiles();
    QString siteAddress() const;

    Ui::MainWindow *m_ui;
    EkPlayerPage *m_page;
    QWebChannel *m_channel;
    EkWebFrameTalker *m_talker;
    EkMediaConverter *m_converter;
    EkProgramInfo m_info;
    QTranslator m_translator;
    int m_startRow = 0;
    QString m_dataFolder;
    QSize m_minimumSize{-1, -1};
    QSize m_maximumSize{-1, -1};
    int m_hideAdsFlag = 0;
    QString m_adsBaseUrl;
    QStringList m_waitingPlay;
    bool m_reportedPlaying = false;
};

} // namespace Falmo
