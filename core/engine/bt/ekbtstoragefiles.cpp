#include "core/engine/bt/ekbtstoragefiles.h"

#include "core/engine/bt/ekbtfiles.h"

#include <iterator>
#include <vector>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/file_storage.hpp>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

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
    return saveFileAtomically(path, QByteArray(bytes.data(), qsizetype(bytes.size())));
}
