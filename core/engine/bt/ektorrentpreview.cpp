/*
 * Reads a torrent file into a plain struct for display and turns its creation time into text.
 * load() narrows down step by step: size, then bencoding, then the library's full parse, and each
 * stage has its own status, so the caller can tell a wrong file from a damaged torrent. The bytes
 * are parsed twice, because the publisher keys lie outside what torrent_info offers.
 */
#include "core/engine/bt/ektorrentpreview.h"

#include <libtorrent/announce_entry.hpp>
#include <libtorrent/bdecode.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/magnet_uri.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>
#include <QUrl>

namespace lt = libtorrent;

namespace {

constexpr int kMaxDecodeDepth = 1000;

QString utf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

EkTorrentPreview EkTorrentPreview::load(const QString &path)
{
    EkTorrentPreview preview;
    QFile file(path);
    // QFileInfo gives size 0 for a missing file, so that case ends as Empty, as does a file that
    // cannot be opened.
    const qint64 size = QFileInfo(path).size();
    if (size > kMaxFileBytes) {
        preview.status = TooLarge;
        return preview;
    }
    if (size == 0) {
        preview.status = Empty;
        return preview;
    }
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // The file may have grown between the size check and the read.
    if (bytes.size() > kMaxFileBytes) {
        preview.status = TooLarge;
        return preview;
    }
    if (bytes.isEmpty()) {
        preview.status = Empty;
        return preview;
    }

    lt::error_code ec;
    int errorPos = 0;
    // The nodes point into bytes, which must stay alive and unchanged while root is in use.
    const lt::bdecode_node root = lt::bdecode(lt::span<const char>(bytes.constData(), bytes.size()), ec, &errorPos,
                                              kMaxDecodeDepth);
    if (ec || root.type() != lt::bdecode_node::dict_t) {
        preview.status = NotBencoded;
        return preview;
    }
    if (const lt::bdecode_node url = root.dict_find_string("publisher-url"))
        preview.publisherUrl = utf8(std::string(url.string_value()));
    if (const lt::bdecode_node publisher = root.dict_find_string("publisher"))
        preview.publisher = utf8(std::string(publisher.string_value()));

    try {
        lt::load_torrent_limits limits;
        limits.max_buffer_size = int(kMaxFileBytes);
        limits.max_decode_depth = kMaxDecodeDepth;
        const lt::torrent_info info(lt::span<const char>(bytes.constData(), bytes.size()), limits, lt::from_span);
        preview.name = utf8(info.name()).trimmed();
        preview.creator = QString::fromLocal8Bit(info.creator().c_str()).trimmed();
        preview.creationDate = qint64(info.creation_date());
        const lt::file_storage &files = info.files();
        for (const lt::file_index_t i : files.file_range()) {
            // Pad files count neither in the list nor in totalSize, which can therefore be less
            // than the pieces cover.
            if (files.pad_file_at(i))
                continue;
            preview.files.append({utf8(files.file_path(i)), qint64(files.file_size(i)), int(static_cast<std::int32_t>(i))});
            preview.totalSize += qint64(files.file_size(i));
        }
        preview.pieceCount = info.num_pieces();
        preview.pieceLength = info.piece_length();
        // get_best() prefers the v2 hash, cut to 20 bytes, and falls back to v1, so the text has
        // 40 digits either way.
        const lt::sha1_hash hash = info.info_hashes().get_best();
        preview.infoHash = QString::fromLatin1(QByteArray(hash.data(), int(hash.size())).toHex().toUpper());
        preview.magnetUri = QUrl::fromPercentEncoding(QByteArray::fromStdString(lt::make_magnet_uri(info)));
        preview.comment = utf8(info.comment());
        for (const lt::announce_entry &tracker : info.trackers())
            preview.trackers.append(QString::fromLocal8Bit(tracker.url.c_str()));
        for (const auto &[host, port] : info.nodes())
            preview.dhtNodes.append(utf8(host) + QLatin1Char(':') + QString::number(port));
        for (const lt::web_seed_entry &seed : info.web_seeds())
            preview.webSeeds.append(QString::fromLocal8Bit(seed.url.c_str()));
        preview.status = Loaded;
    } catch (const lt::system_error &e) {
        // lt::system_error is also a std::exception, so this handler must stay first; it yields
        // the bare message of the error code.
        preview.status = LoadFailed;
        preview.error = QString::fromLocal8Bit(e.code().message().c_str());
    } catch (const std::exception &e) {
        preview.status = LoadFailed;
        preview.error = QString::fromLocal8Bit(e.what());
    }
    return preview;
}

QString EkTorrentPreview::creationTimeText(qint64 secondsSinceEpoch)
{
    if (secondsSinceEpoch == 0)
        return QString();
    const QDateTime when = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, QTimeZone::utc());
    // The first moment shown is 1981-01-01, 347155200 seconds; 315532800, the start of 1980, still
    // gives an empty text.
    if (!when.isValid() || when.date().year() <= 1980)
        return QString();
    return QLocale::c().toString(when, QStringLiteral("yyyy-MMM-dd hh:mm:ss"));
}
