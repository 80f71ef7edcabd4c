#pragma once

#include "core/base/ekquickurldownloader.h"

#include <functional>
#include <memory>

#include <QDialog>
#include <QString>

namespace EkUtilities::DorvuDocs {
struct EkInitDoc;
}
namespace Ui {
class EkOpenLinkGui;
}

// What one openLink call ended with.
struct EkOpenLinkResult
{
    bool failed = true;
    QString torrentFilePath; // modes 0 and 2: the fetched torrent, in a private folder of its own
    QString linkText;        // modes 1 and 3: the magnet link or info hash as accepted
    QString savePath;        // the absolute save folder (created when missing)
    QString status;          // the status text that refused the input or the fetch; empty otherwise
};

struct EkOpenLinkRun;

// The small dialog through which a BitTorrent task gets an input that is not a local torrent file:
// it fetches a torrent from a URL, or checks a magnet link or a bare info hash, and fixes the save
// folder. One request at a time: a request that arrives while another runs waits for it to end.
class EkOpenLinkGui : public QDialog
{
    Q_OBJECT
public:
    enum Mode {
        UrlMode = 0,       // the user enters or confirms a torrent URL
        MagnetMode = 1,    // the user enters or confirms a magnet link or info hash
        WebUrlMode = 2,    // a torrent URL fetched at once in a waiting window
        SilentMagnetMode = 3, // a magnet link or info hash checked without a window
    };

    explicit EkOpenLinkGui(QWidget *parent = nullptr);
    ~EkOpenLinkGui() override;

    // The program record: the settings store's names and the data folder that fetched torrents go to.
    void setInitDoc(const EkUtilities::DorvuDocs::EkInitDoc *doc);

    // Runs one request and returns its outcome; the result fields below then hold the same.
    EkOpenLinkResult openLink(int mode, const QString &text);

    // The last call's outcome.
    int failedFlag = 1;
    QString torrentFilePath;
    QString linkText;
    QString savePath;

    // A failed fetch of a web page's torrent is told through this; tests record it instead.
    std::function<void(const QString &text)> showMessage;

    // The check of a magnet link or info hash: the status text that refuses it, or empty when it
    // passes; *accepted then holds the text as it is to be stored.
    static QString checkMagnetOrHash(const QString &text, QString *accepted = nullptr);
    // A magnet link or hash as handed in: the raw text when it reads as one, else the text with its
    // percent escapes decoded (a link whose separators came encoded).
    static QString magnetInput(const QString &text);
    // Removes a fetched torrent and its private folder once the caller has taken it over.
    void discardFetchedFile(const QString &path);

    // Largest torrent that is fetched: a longer answer is cut off while it arrives.
    static constexpr qint64 kMaxTorrentBytes = 30000000;

    EkQuickUrlDownloader *downloader() { return &m_downloader; }

signals:
    // A request has ended and the window is free for the next one.
    void requestFinished();

public slots:
    // Escape ends the request like closing the window: the waiting caller gets a cancelled outcome.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_cancel_pushButton_clicked();
    void on_browse_toolButton_clicked();
    void on_ok_pushButton_clicked();
    void fileDownloadedToDiskCallback(int sessionId);
    void fileDownloadedProgressCallback(int sessionId, int bytesRead, int totalBytes);
    void errorMessageSignalCallback(const QString &errorMessage);

private:
    QString configuredSaveFolder() const;
    void startFetch();
    void checkMagnet();
    void finishRun(bool failed);
    void setWindowFlagsForRun();
    QString fetchRoot() const;

    std::unique_ptr<Ui::EkOpenLinkGui> ui;
    const EkUtilities::DorvuDocs::EkInitDoc *m_initDoc = nullptr;
    int m_mode = 0;
    EkOpenLinkRun *m_current = nullptr; // the request that has the window
    EkQuickUrlDownloader m_downloader;
};
