#pragma once

#include "core/base/ekinitdoc.h"

#include <functional>

#include <QString>

// Preview of a media file that is still being downloaded: plays the partly written file itself or,
// while too little of it is there, a copy of its head in the data folder's "previews". The media
// player takes the suffixes it knows; everything else goes to the desktop's handler through the
// opener. Runs in the supervisor thread.
class EkMediaPreview
{
public:
    // Plays a file that the media player does not take: the desktop's default handler in the
    // program, a recorder in tests. Without one such files are not opened.
    using Opener = std::function<void(const QString &path)>;

    static constexpr int kOwnFileProgress = 70; // above this percentage the file itself is played
    static constexpr int kOwnFileHeads = 20;    // from this many heads on, too
    static constexpr int kCopyHeads = 8;        // a head copy holds at most this many heads

    // headBytes: the engine's preview head size. The record must outlive this object.
    EkMediaPreview(const EkUtilities::DorvuDocs::EkInitDoc *doc, qint64 headBytes);

    void setOpener(Opener opener);

    QString previewFolder() const;

    // The task's file is its save path; completedSize is what the record says was written. Each
    // returns the path handed to the player or the opener, empty when none was.
    QString previewHttpFtpTask(const QString &key, int progress, qint64 completedSize);
    // One file of a torrent: its path inside the torrent below the folder that holds the task's
    // save path; its downloaded amount is estimated from the file's progress. A path that leads out
    // of that folder is not previewed.
    QString previewBtFile(const QString &key, const QString &fileEntryPath, qint64 fileSize, int progress);
    QString preview(const QString &file, int progress, qint64 downloaded);

    // Where a torrent's file lies; empty when its path leaves the task's folder.
    static QString btFilePath(const QString &key, const QString &fileEntryPath);

private:
    void clearPreviewFolder() const;
    // Empty when the copy could not be made whole.
    QString copyHead(const QString &file) const;
    QString play(const QString &path, const QString &suffix) const;

    const EkUtilities::DorvuDocs::EkInitDoc *m_doc;
    qint64 m_headBytes;
    Opener m_opener;
};
