/*
 * Turns the stored inputs of a task (a torrent copy with optional resume data, a magnet link or a
 * bare info hash) into libtorrent add parameters, and writes the program's own copy of a torrent.
 * The three parameter builders end in prepareParams, which sets folder, paused state and storage
 * mode, and then choose for themselves whether the library's queue manages the torrent. Input is
 * checked before the caller's parameters are filled, and failures come back as false with a
 * translated text. Nothing is kept between calls; magnetSavePath and magnetParams share one magnet
 * parser, so both read a link alike.
 */
#include "core/engine/bt/ekbttorrent.h"

#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekmagnetlink.h"
#include "core/base/ektextutilities.h"

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/announce_entry.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/error_code.hpp>
#include <libtorrent/file_storage.hpp>
#include <libtorrent/magnet_uri.hpp>
#include <libtorrent/read_resume_data.hpp>
#include <libtorrent/torrent_flags.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lt = libtorrent;

namespace EkBtTorrent {

namespace {

// These are free functions without a QObject, so the translation context has to be named by hand.
QString tr(const char *text)
{
    return QCoreApplication::translate("EkBtTorrent", text);
}

// Callers that need no reason pass nullptr, as magnetSavePath does.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The buffer limit equals the one given to readFileBytes: 64 * 1024 * 1024 is 67108864, which fits
// an int. The other limits keep the library's defaults.
lt::load_torrent_limits torrentLimits()
{
    lt::load_torrent_limits limits;
    limits.max_buffer_size = int(kMaxTorrentFileBytes);
    return limits;
}

// The library's defaults for a new torrent of ours: sparse files, paused until set up.
void prepareParams(lt::add_torrent_params &params, const QString &saveFolder)
{
    // Overwrites the folder and flags that resume data may have brought along, so this has to run
    // after such data was moved into params.
    params.save_path = saveFolder.toStdString();
    params.flags |= lt::torrent_flags::paused;
    // With this flag cleared, adding a torrent the session already has yields the existing handle
    // instead of an error.
    params.flags &= ~lt::torrent_flags::duplicate_is_error;
    params.storage_mode = lt::storage_mode_sparse;
}

} // namespace

// The trackers must arrive sorted by tier, because a new group starts wherever the tier number
// changes. Everything written here apart from "info" lies outside the info hash.
void buildTorrentCopy(lt::entry &copy, const lt::torrent_info &info, const std::vector<lt::announce_entry> &trackers,
                      const CopyTexts &texts)
{
    copy = lt::entry(lt::entry::dictionary_t);
    if (!trackers.empty())
        copy["announce"] = trackers.front().url;

    const auto &nodes = info.nodes();
    if (!nodes.empty()) {
        lt::entry::list_type list;
        // Each DHT node becomes a two-element list, host then port, which is the form the torrent
        // format uses.
        for (const auto &[host, port] : nodes) {
            lt::entry::list_type node;
            node.emplace_back(host);
            node.emplace_back(lt::entry::integer_type(port));
            list.emplace_back(std::move(node));
        }
        copy["nodes"] = std::move(list);
    }

    // A single tracker is fully described by "announce"; the tiered list is written from two
    // trackers up.
    if (trackers.size() > 1) {
        lt::entry::list_type tiers;
        lt::entry::list_type tier;
        int tierNumber = trackers.front().tier;
        for (const lt::announce_entry &tracker : trackers) {
            // Closes the group when the tier changes. Trackers a, b, c with tiers 0, 0, 1 give
            // [[a, b], [c]].
            if (tracker.tier != tierNumber) {
                tiers.emplace_back(std::move(tier));
                // The moved-from list is replaced by a fresh one before it is filled again.
                tier = lt::entry::list_type();
                tierNumber = tracker.tier;
            }
            tier.emplace_back(tracker.url);
        }
        // The loop stores a tier when the next one begins, so the last tier has to be added here.
        tiers.emplace_back(std::move(tier));
        copy["announce-list"] = std::move(tiers);
    }

    copy["creation date"] = lt::entry::integer_type(QDateTime::currentSecsSinceEpoch());
    copy["comment"] = texts.comment.toStdString();
    copy["created by"] = texts.createdBy.toStdString();

    std::vector<std::string> seeds;
    // Only seeds of the url_seed type belong under "url-list"; other types are left out of the
    // copy.
    for (const lt::web_seed_entry &seed : info.web_seeds())
        if (seed.type == lt::web_seed_entry::url_seed)
            seeds.push_back(seed.url);
    // One seed is written as a plain string, several as a list; with none the key is absent.
    if (seeds.size() == 1) {
        copy["url-list"] = seeds.front();
    } else if (seeds.size() > 1) {
        lt::entry::list_type list;
        for (const std::string &seed : seeds)
            list.emplace_back(seed);
        copy["url-list"] = std::move(list);
    }

    copy["publisher"] = texts.publisher.toStdString();
    copy["publisher-url"] = texts.publisherUrl.toStdString();

    // The info dictionary as the torrent had it: rebuilding it would change the info hash and
    // drop keys the swarm relies on.
    const lt::span<const char> section = info.info_section();
    // The bytes are copied into the entry, so it stays usable after `info` is gone, and the
    // encoder writes them out unchanged.
    copy["info"] = lt::entry::preformatted_type(section.begin(), section.end());
}

// "/data/show" gives "/data". A path made of nothing but separators has no parts and gives an
// empty result.
QString saveFolderOf(const QString &savePath)
{
    const QString path = QDir::fromNativeSeparators(savePath);
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return QString();
    // Dot elements are looked for before cleanPath runs, since cleanPath would resolve them and
    // hide that they were there.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return QString();
    if (parts.isEmpty())
        return QString();
    return QFileInfo(QDir::cleanPath(path)).absolutePath();
}

QString magnetSavePath(const QString &folder, const QString &link, const QString &taskId)
{
    lt::add_torrent_params params;
    // The result is ignored on purpose: a link that fails to parse leaves the name empty or partly
    // read, and an empty name falls back to the task id below.
    parseMagnetLink(link, params, nullptr);
    QString name = QString::fromStdString(params.name);
    if (name.isEmpty())
        name = taskId;
    return QDir::toNativeSeparators(EkUtilities::pathBelow(folder, name));
}

namespace {
// Resume data is read back from a file anyone with the user's rights may have changed: its piece
// lists must be the torrent's, and its file renames may not lead out of the save folder.
bool resumeFitsTorrent(const lt::add_torrent_params &stored, const lt::torrent_info &info, const QString &saveFolder)
{
    // An empty piece list is accepted, as resume data need not carry one; otherwise its length
    // must equal the torrent's piece count.
    const auto fits = [&](const lt::typed_bitfield<lt::piece_index_t> &pieces) {
        return pieces.empty() || pieces.size() == info.num_pieces();
    };
    if (!fits(stored.have_pieces) || !fits(stored.verified_pieces))
        return false;
    // A rename must point at an existing file index and hold a relative path that stays inside the
    // save folder. One bad entry rejects the whole resume data.
    for (const auto &[index, name] : stored.renamed_files) {
        if (index < lt::file_index_t(0) || index >= lt::file_index_t(info.num_files()))
            return false;
        const QString path = QString::fromStdString(name);
        if (path.startsWith(QLatin1Char('/')) || !EkUtilities::isPathInside(saveFolder, path))
            return false;
    }
    return true;
}
} // namespace

// Works in a fixed order: read and parse the copy, apply the renames, check the resulting paths,
// then merge resume data. A false return happens before `params` is touched, so the caller's value
// survives a failure.
bool torrentFileParams(const QString &copyPath, const QHash<int, QString> &newFileNames, const QString &saveFolder,
                       const QString &resumePath, lt::add_torrent_params &params, QString *error)
{
    if (!QFileInfo::exists(copyPath)) {
        setError(error, tr("The torrent file of this task is missing: %1").arg(QDir::toNativeSeparators(copyPath)));
        return false;
    }
    QByteArray bytes;
    if (!readFileBytes(copyPath, bytes, kMaxTorrentFileBytes)) {
        setError(error, tr("The torrent file of this task cannot be read: %1").arg(QDir::toNativeSeparators(copyPath)));
        return false;
    }
    std::shared_ptr<lt::torrent_info> info;
    try {
        // This constructor throws on malformed data, which the handler turns into a message for
        // the user.
        info = std::make_shared<lt::torrent_info>(lt::span<const char>(bytes.constData(), bytes.size()), torrentLimits(),
                                                  lt::from_span);
    } catch (const std::exception &e) {
        setError(error, tr("The torrent file of this task is damaged (%1): %2")
                            .arg(QString::fromStdString(e.what()), QDir::toNativeSeparators(copyPath)));
        return false;
    }
    if (!info->is_valid() || info->num_files() <= 0 || info->total_size() <= 0) {
        setError(error, tr("The torrent file of this task holds no files: %1").arg(QDir::toNativeSeparators(copyPath)));
        return false;
    }

    const lt::file_storage &files = info->files();
    for (auto it = newFileNames.cbegin(); it != newFileNames.cend(); ++it) {
        // An index the torrent does not have is skipped, not treated as an error, and so is a name
        // that comes out empty.
        if (it.key() < 0 || it.key() >= info->num_files())
            continue;
        // Only the file's own name changes; a path given (the dialog shows the whole one) gives its last name.
        const QString name = EkUtilities::plainFileName(it.value().section(QLatin1Char('/'), -1));
        if (name.isEmpty())
            continue;
        const lt::file_index_t index(it.key());
        const QString oldPath = QString::fromStdString(files.file_path(index));
        const qsizetype slash = oldPath.lastIndexOf(QLatin1Char('/'));
        // Keeps the folder part. With "Show/a.mkv" and the wish "x/b.mkv", the name is "b.mkv" and
        // the result "Show/b.mkv"; a path without a slash is replaced whole.
        const QString newPath = slash < 0 ? name : oldPath.left(slash + 1) + name;
        info->rename_file(index, newPath.toStdString());
    }
    // The library already cleans names of a torrent; check the outcome all the same, since a
    // file written outside the chosen folder cannot be taken back.
    const std::string base = saveFolder.toStdString();
    // Goes through the list after the renames and joins each entry with the save folder, so the
    // paths tested include the user's names.
    for (const lt::file_index_t index : info->files().file_range()) {
        const QString path = QString::fromStdString(info->files().file_path(index, base));
        if (!EkUtilities::isPathInside(saveFolder, path)) {
            setError(error, tr("A file of this torrent would be saved outside its folder: %1").arg(path));
            return false;
        }
    }

    // Without usable resume data the parameters stay at the library's defaults. A missing,
    // unreadable or empty resume file is no error.
    params = lt::add_torrent_params();
    QByteArray resume;
    if (!resumePath.isEmpty() && QFileInfo::exists(resumePath) && readFileBytes(resumePath, resume, kMaxTorrentFileBytes)
        && !resume.isEmpty()) {
        lt::error_code ec;
        lt::add_torrent_params stored = lt::read_resume_data(lt::span<const char>(resume.constData(), resume.size()), ec);
        // Resume data of another torrent (or none that parses) would put the torrent in error:
        // start without it and let the library check the files instead.
        if (!ec && stored.info_hashes == info->info_hashes() && resumeFitsTorrent(stored, *info, saveFolder)) {
            params = std::move(stored);
            params.ti.reset();
        }
    }
    prepareParams(params, saveFolder);
    // The freshly parsed torrent, renames included, takes the place of any metadata from the
    // resume data.
    params.ti = std::move(info);
    // Takes the torrent out of the library's automatic queue, so the library will not resume it by
    // itself.
    params.flags &= ~lt::torrent_flags::auto_managed;
    params.name.clear();
    return true;
}

// Clears `params` first, so nothing from an earlier link is left even when this one is refused.
bool parseMagnetLink(const QString &link, lt::add_torrent_params &params, QString *error)
{
    params = lt::add_torrent_params();
    QString trimmed = link.trimmed();
    if (!trimmed.startsWith(QLatin1String("magnet:"), Qt::CaseInsensitive)) {
        setError(error, tr("Invalid Magnet Link"));
        return false;
    }
    // A scheme is case-insensitive; the library only knows it in small letters.
    trimmed.replace(0, 7, QStringLiteral("magnet:"));
    lt::error_code ec;
    lt::parse_magnet_uri(trimmed.toStdString(), params, ec);
    // "dn" is only a display name until the metadata arrives, but never a path.
    params.name = EkUtilities::plainFileName(QString::fromStdString(params.name)).toStdString();
    // Either hash version is enough. A link can parse without error and still be refused here for
    // lacking both.
    if (ec || (!params.info_hashes.has_v1() && !params.info_hashes.has_v2())) {
        // A link with urn:sha1 and no urn:btih gets its own explanation; a link with both, or
        // neither, gets the general one.
        if (trimmed.contains(QLatin1String("urn:sha1:"), Qt::CaseInsensitive)
            && !trimmed.contains(QLatin1String("urn:btih:"), Qt::CaseInsensitive))
            setError(error, tr("This magnet link names a file by its SHA-1 hash (urn:sha1), not a torrent: it cannot be "
                               "downloaded with BitTorrent."));
        else
            setError(error, tr("The magnet link has no BitTorrent info hash (xt=urn:btih:...)."));
        return false;
    }
    return true;
}

bool magnetParams(const QString &link, const QString &saveFolder, lt::add_torrent_params &params, QString *error)
{
    // Parses into a local, so `params` keeps its old content when the link is refused.
    lt::add_torrent_params parsed;
    if (!parseMagnetLink(link, parsed, error))
        return false;
    params = std::move(parsed);
    prepareParams(params, saveFolder);
    // Paused together with auto_managed leaves it to the library's queue to start the torrent,
    // unlike a torrent built from a copy.
    params.flags |= lt::torrent_flags::auto_managed;
    return true;
}

bool infoHashParams(const QString &hash, const QString &saveFolder, lt::add_torrent_params &params, QString *error)
{
    const QString trimmed = hash.trimmed();
    if (!EkMagnetLink::isInfoHash(trimmed)) {
        setError(error, tr("Invalid Info Hash"));
        return false;
    }
    // 40 hexadecimal digits become 20 bytes. sha1_hash reads 20 bytes from the bare pointer
    // without a length, so the check above must come first.
    const QByteArray bytes = QByteArray::fromHex(trimmed.toLatin1());
    params = lt::add_torrent_params();
    params.info_hashes.v1 = lt::sha1_hash(bytes.constData());
    prepareParams(params, saveFolder);
    params.flags |= lt::torrent_flags::auto_managed;
    return true;
}

} // namespace EkBtTorrent
