#pragma once

#include <vector>

#include <QHash>
#include <QString>

#include <libtorrent/fwd.hpp>

// How a BitTorrent task's input becomes a torrent in the session, and how the program's copy of a
// torrent is built. Every input comes from outside (a file, a link, a page): each function here
// checks it and reports a clear, translated reason instead of letting the library throw.
namespace EkBtTorrent {

// The program's own texts in a torrent copy.
struct CopyTexts
{
    QString comment;
    QString createdBy;    // user agent: application name "/" version
    QString publisher;    // application name
    QString publisherUrl; // the maker's web server
};

// Fills `copy` with the torrent copy of `info`: the program's top-level keys, the given trackers
// (in tier order) and the torrent's own info dictionary, byte for byte, so the info hash stays.
void buildTorrentCopy(libtorrent::entry &copy, const libtorrent::torrent_info &info,
                      const std::vector<libtorrent::announce_entry> &trackers, const CopyTexts &texts);

// The folder a task's torrent is saved in: the parent of its save path. Empty when the save path
// is relative or walks through "." or ".." (a name from a link must not choose another folder).
QString saveFolderOf(const QString &savePath);

// The save path of a new magnet task: the folder joined with the link's "dn" reduced to a plain
// name, or with the task id when there is no usable "dn"; native separators.
QString magnetSavePath(const QString &folder, const QString &link, const QString &taskId);

// Torrent copy (source 0): parses the copy, renames files as the user asked (only the last
// element of each path changes, to a plain name) and checks that no file leaves `saveFolder`.
// Reads the resume file when there is one and it belongs to this torrent.
bool torrentFileParams(const QString &copyPath, const QHash<int, QString> &newFileNames, const QString &saveFolder,
                       const QString &resumePath, libtorrent::add_torrent_params &params, QString *error);
// The one magnet parser: the link's hashes, trackers and "dn" (reduced to a plain name) go into
// `params`. False with a translated reason when the link names no torrent; `params` then holds
// whatever the link gave before the fault.
bool parseMagnetLink(const QString &link, libtorrent::add_torrent_params &params, QString *error);
// Magnet link (source 1).
bool magnetParams(const QString &link, const QString &saveFolder, libtorrent::add_torrent_params &params, QString *error);
// Bare info hash (source 2): exactly 40 hexadecimal digits.
bool infoHashParams(const QString &hash, const QString &saveFolder, libtorrent::add_torrent_params &params, QString *error);

// Largest torrent copy or resume file that is read.
inline constexpr qint64 kMaxTorrentFileBytes = 64 * 1024 * 1024;

} // namespace EkBtTorrent
