/*
 * Turns a create request into a torrent file on disk and reports what that file holds. generate()
 * wraps generateOrThrow(), which checks the request, collects the files, hashes their pieces, adds
 * the optional fields and writes the bencoded dictionary in one step. The result then comes from
 * describe(), which parses the stored file again, so both entry points fill a Result in the same
 * way. Nothing is kept between calls; a failed step ends the run with a Result that carries only a
 * translated reason.
 */
#include "core/engine/bt/ektorrentgenerator.h"

#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekbtstoragefiles.h"
#include "core/engine/bt/ekbttorrent.h"

#include <exception>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/magnet_uri.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace lt = libtorrent;

namespace EkTorrentGenerator {

namespace {

// These are free functions without QObject::tr(), so the translation context is named by hand;
// changing it detaches the existing translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("EkTorrentGenerator", text);
}

Result failure(const QString &error)
{
    Result result;
    result.error = error;
    return result;
}

// A power of two has one bit set, which length - 1 clears: 32768 & 32767 is 0 and passes, 49152 &
// 49151 is 32768 and is refused. Zero and negative lengths already fail the minimum.
bool isValidPieceLength(int length)
{
    // The library takes powers of two from 16 KiB on.
    return length >= 16 * 1024 && (length & (length - 1)) == 0;
}

// Writes the whole file or nothing: a torrent cut short by a full disk would look valid enough to
// be shared.
bool writeAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // QSaveFile collects the bytes in a temporary file and commit() renames it over the target;
    // leaving early drops the temporary one, so an older torrent at this path survives a failed
    // write. A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

Result generateOrThrow(const EkTorrentCreateRequest &request, const Progress &progress)
{
    const QString source = request.sourcePath.trimmed();
    const QString target = request.torrentPath.trimmed();
    if (source.isEmpty() || !QFileInfo::exists(source))
        return failure(tr("The file or folder to make the torrent from does not exist: %1").arg(source));
    if (target.isEmpty())
        return failure(tr("No path was given for the torrent file."));
    if (!isValidPieceLength(request.pieceLength))
        return failure(tr("The piece length %1 is not valid.").arg(request.pieceLength));

    lt::file_storage storage;
    // Symbolic links are left out, so nothing outside the chosen folder gets into the torrent.
    addFilesToStorage(storage, source);
    if (storage.num_files() == 0)
        return failure(tr("There are no files to put into the torrent in %1.").arg(QDir::toNativeSeparators(source)));
    if (storage.total_size() == 0)
        return failure(tr("The files in %1 are all empty.").arg(QDir::toNativeSeparators(source)));

    // Version 1 only: the info hash shown and used everywhere is the SHA-1 of the info dictionary.
    lt::create_torrent torrent(storage, request.pieceLength, lt::create_torrent::v1_only);
    for (const QString &tracker : request.trackers) {
        if (!tracker.trimmed().isEmpty())
            torrent.add_tracker(tracker.trimmed().toStdString(), 0);
    }

    const int pieceCount = torrent.num_pieces();
    // set_piece_hashes() joins this folder with the paths in the storage, which start at the
    // source's own name, so it needs the folder above: /data for /data/show. cleanPath() drops a
    // trailing slash first, since absolutePath() of /data/show/ would be /data/show itself.
    const QString parent = QFileInfo(QDir::cleanPath(QFileInfo(source).absoluteFilePath())).absolutePath();
    lt::error_code ec;
    // Pieces are hashed in parallel and finish in any order: the count of finished ones is what
    // moves forward.
    int finished = 0;
    lt::set_piece_hashes(
        torrent, QDir::fromNativeSeparators(parent).toStdString(),
        [&](lt::piece_index_t) {
            // With 4 pieces the callback gets 0, 1, 2 and 3, never 4; the end is known from
            // generate() returning.
            if (progress)
                progress(finished, pieceCount);
            ++finished;
        },
        ec);
    if (ec)
        return failure(tr("Cannot read the files of %1: %2")
                           .arg(QDir::toNativeSeparators(source), QString::fromStdString(ec.message())));

    torrent.set_creator(request.creator.toStdString().c_str());
    for (const QString &seed : request.webSeeds) {
        if (!seed.trimmed().isEmpty())
            torrent.add_url_seed(seed.trimmed().toStdString());
    }
    for (const QString &entry : request.dhtNodes) {
        const QPair<QString, int> node = parseNode(entry);
        if (!node.first.isEmpty())
            torrent.add_node(std::make_pair(node.first.toStdString(), node.second));
    }
    torrent.set_comment(request.comment.toStdString().c_str());
    // The private flag is stored in the info dictionary, so the same files give another info hash
    // with it.
    if (request.privateFlag)
        torrent.set_priv(true);

    // generate() builds the dictionary from what is set by now, so the calls that fill the torrent
    // come before it.
    lt::entry dictionary = torrent.generate();
    // Outside the info dictionary, so the info hash does not depend on them.
    dictionary["publisher"] = request.publisher.toStdString();
    dictionary["publisher-url"] = request.publisherUrl.toStdString();

    std::vector<char> bytes;
    lt::bencode(std::back_inserter(bytes), dictionary);
    QString writeError;
    if (!writeAtomically(target, QByteArray(bytes.data(), qsizetype(bytes.size())), &writeError))
        return failure(tr("Cannot write the torrent file %1: %2").arg(QDir::toNativeSeparators(target), writeError));

    // Read back what was written: what is shown is what another program will see.
    return describe(target);
}

} // namespace

Result generate(const EkTorrentCreateRequest &request, const Progress &progress)
{
    try {
        return generateOrThrow(request, progress);
    } catch (const std::exception &e) {
        return failure(tr("The torrent cannot be made: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        return failure(tr("The torrent cannot be made."));
    }
}

Result describe(const QString &torrentPath)
{
    QByteArray bytes;
    if (!readFileBytes(torrentPath, bytes, EkBtTorrent::kMaxTorrentFileBytes))
        return failure(tr("Cannot read the torrent file %1.").arg(QDir::toNativeSeparators(torrentPath)));
    try {
        lt::load_torrent_limits limits;
        // The parser gets the limit the read was given, so a file small enough to be read is not
        // then refused for its size.
        limits.max_buffer_size = int(EkBtTorrent::kMaxTorrentFileBytes);
        const lt::torrent_info info(lt::span<const char>(bytes.constData(), bytes.size()), limits, lt::from_span);
        Result result;
        result.ok = true;
        const lt::sha1_hash hash = info.info_hashes().v1;
        result.infoHash = QString::fromLatin1(QByteArray(hash.data(), int(hash.size())).toHex().toUpper());
        result.magnetLink = QUrl::fromPercentEncoding(QByteArray::fromStdString(lt::make_magnet_uri(info)));
        result.name = QString::fromStdString(info.name());
        result.totalSize = info.total_size();
        result.pieceCount = info.num_pieces();
        return result;
    } catch (const std::exception &e) {
        return failure(tr("The torrent file %1 cannot be read: %2")
                           .arg(QDir::toNativeSeparators(torrentPath), QString::fromLocal8Bit(e.what())));
    }
}

QPair<QString, int> parseNode(const QString &entry)
{
    // "host:6881" gives host and 6881, "host:abc" gives host and 0, and ":6881" leaves one part
    // and so an empty host. Parts after the second are ignored.
    const QStringList parts = entry.trimmed().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return {};
    bool ok = false;
    const int port = parts.at(1).trimmed().toInt(&ok, 10);
    return {parts.at(0).trimmed(), ok ? port : 0};
}

} // namespace EkTorrentGenerator
