/*
 * Bridges file paths and libtorrent's types: it lists a folder for a new torrent, writes a
 * bencoded entry to disk and looks up one file of a running torrent. Failures come back as false
 * from the latter two.
 */
#include "core/engine/bt/ekbtstoragefiles.h"

#include "core/engine/bt/ekbtfiles.h"

#include <iterator>
#include <system_error>
#include <vector>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

// The path is made absolute and cleaned so that its last part is the name used in the torrent:
// "/data/x/../show/" becomes "/data/show" and its files "show/...". The filter is asked about
// folders too, and a refused folder is not entered.
void addFilesToStorage(libtorrent::file_storage &storage, const QString &path)
{
    // A link to a folder above would add the tree again and again.
    libtorrent::add_files(storage, QDir::cleanPath(QFileInfo(path).absoluteFilePath()).toStdString(),
                          [](const std::string &file) { return !QFileInfo(QString::fromStdString(file)).isSymLink(); });
}

bool saveBencodedFile(const QString &path, const libtorrent::entry &entry)
{
    std::vector<char> bytes;
    libtorrent::bencode(std::back_inserter(bytes), entry);
    // The length is passed explicitly because bencoded data may contain zero bytes.
    return saveFileAtomically(path, QByteArray(bytes.data(), qsizetype(bytes.size())));
}

// path and size must not be null; they are written only once all checks have passed.
bool torrentFileEntry(const libtorrent::torrent_handle &handle, int fileIndex, QString *path, qint64 *size)
{
    try {
        if (!handle.is_valid())
            return false;
        const std::shared_ptr<const libtorrent::torrent_info> info = handle.torrent_file();
        if (!info || fileIndex < 0 || fileIndex >= info->num_files())
            return false;
        const libtorrent::file_index_t index(fileIndex);
        *path = QString::fromStdString(info->files().file_path(index));
        *size = info->files().file_size(index);
        return true;
    } catch (const std::system_error &) {
        // A handle whose torrent left the session between the checks.
        return false;
    }
}
