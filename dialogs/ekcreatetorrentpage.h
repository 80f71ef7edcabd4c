#pragma once

#include "core/base/ekinitdoc.h"
#include "core/engine/bt/ektorrentcreaterequest.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace Ui {
class EkCreateTorrentPage;
}

// The create-torrent page of the new-task dialog: the source, piece length, torrent path,
// trackers and the torrent's other texts. Generate hands a filled request to whoever hosts the
// page; the page itself never hashes or writes anything.
class EkCreateTorrentPage : public QWidget
{
    Q_OBJECT
public:
    explicit EkCreateTorrentPage(QWidget *parent = nullptr);
    ~EkCreateTorrentPage() override;

    // The program record gives the creator, the publisher defaults and the maker's home page.
    void setInitDoc(const EkUtilities::DorvuDocs::EkInitDoc *initDoc) { m_initDoc = initDoc; }

    // Empties the page, back to its basic settings.
    void resetCreateTorrentPage();
    // Takes a chosen file or folder as the source (what the browse button does after its chooser).
    void setSource(const QString &path);
    void setTorrentSourceSize(qint64 size);
    // While a torrent is being made, Generate stays disabled.
    void setGenerationRunning(bool running);

    // The request as Generate would hand it over now.
    EkTorrentCreateRequest createRequest() const;

    bool sourceChosen() const { return m_sourceChosen; }
    qint64 sourceSize() const { return m_sourceSize; }
    int pieceLength() const { return m_pieceLength; }

    // The automatic piece length for a source of `size` bytes: powers of two from 32 KiB to 16 MiB,
    // so that large sources keep between about 2,000 and 4,000 pieces.
    static int autoPieceLength(qint64 size);
    // A piece-length item's text ("512 KB"): its first word in KiB; 128 KiB when there is none.
    static int pieceLengthOfItem(const QString &text);
    // Where the torrent of a source goes by default: beside it, named after it.
    static QString torrentPathFor(const QString &source, bool folder);
    // One entry a line, trimmed; blank lines are dropped.
    static QStringList lines(const QString &text);
    // The eight announce URLs of the default tracker list, each ending in a line feed.
    static QStringList defaultTrackers();

signals:
    void generateRequested(const EkTorrentCreateRequest &request);
    void cancelRequested();

private slots:
    void on_newtorrenttask_addsinglefile_radioButton_toggled(bool checked);
    void on_newtorrenttask_addfolder_radioButton_toggled(bool checked);
    void on_newtorrenttask_next_pushButton_clicked();
    void on_newtorrenttask_back_pushButton_clicked();
    void on_newtorrenttask_adddhtnodes_checkBox_stateChanged(int state);
    void on_newtorrenttask_addwebseeds_checkBox_stateChanged(int state);
    void on_newtorrenttask_torrentpath_pushButton_clicked();
    void on_newtorrenttask_defaulttrackers_checkBox_toggled(bool checked);
    void on_newtorrenttask_addfilefolder_pushButton_clicked();
    void on_newtorrenttask_piecelen_comboBox_currentIndexChanged(int index);
    void on_newtorrenttask_generate_pushButton_clicked();
    void on_newtorrenttask_cancel_pushButton_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    QString pickDefaultTracker() const;
    void updateGenerateButton();

    std::unique_ptr<Ui::EkCreateTorrentPage> m_ui;
    const EkUtilities::DorvuDocs::EkInitDoc *m_initDoc = nullptr;
    bool m_sourceChosen = false;
    qint64 m_sourceSize = 0;
    int m_pieceLength = 0;
    bool m_generationRunning = false;
};
