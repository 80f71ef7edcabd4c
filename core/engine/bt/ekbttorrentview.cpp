/*
 * Gives the window's code plain Qt values about one torrent and passes its commands on, without
 * exposing a libtorrent type. The view copies the handle once, at construction, and its methods
 * work on that copy. The torrent can vanish at any moment, so library calls made here are preceded
 * by a validity test and also wrapped in a try block; a failed query returns an empty or default
 * value and a failed command does nothing. Facts that stay fixed once the metadata is there are
 * read apart from the changing status, and static helpers combine files and progress without
 * touching the library.
 */
#include "core/engine/bt/ekbttorrentview.h"

#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/bt/ekbtpeerviews.h"
#include "core/engine/bt/ekbtsession.h"

#include <algorithm>
#include <chrono>

#include <QSet>

#include <libtorrent/announce_entry.hpp>
#include <libtorrent/peer_info.hpp>
#include <libtorrent/torrent_flags.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

namespace lt = libtorrent;

namespace {

// Drops fractions: 1999 milliseconds become 1 second.
template <typename Duration> qint64 seconds(Duration duration)
{
    return qint64(std::chrono::duration_cast<std::chrono::seconds>(duration).count());
}

// Adds up one figure of every file (by index) the user did not ignore; pad files hold nothing.
template <typename Figure>
qint64 sumOverWantedFiles(const QList<EkBtFileEntry> &files, const QList<int> &ignored, Figure figure)
{
    // A set keeps the lookup cheap for torrents with many files. Sizes 100, 50 (pad) and 200 with
    // file 2 ignored add up to 100.
    const QSet<int> skipped(ignored.cbegin(), ignored.cend());
    qint64 total = 0;
    for (int f = 0; f < files.size(); ++f)
        if (!skipped.contains(f) && !files.at(f).pad)
            total += figure(f);
    return total;
}

} // namespace

// A rate is shown only while there are peers and something is left to download; otherwise a
// leftover rate would still appear. Negative figures become 0.
qint64 EkBtStatusView::shownDownloadRate(int state, int peers, qint64 libraryRate)
{
    if (peers <= 0 || state == Finished || state == Seeding)
        return 0;
    return std::max<qint64>(libraryRate, 0);
}

// Unlike the download rate, this does not depend on the state, since finished torrents go on
// uploading.
qint64 EkBtStatusView::shownUploadRate(int peers, qint64 libraryRate)
{
    return peers <= 0 ? 0 : std::max<qint64>(libraryRate, 0);
}

// The range is cut to the pieces that exist: first 8 and n 5 with count 10 checks pieces 8 and 9.
// An empty range counts as complete, so a caller must rule out an empty map itself.
bool EkBtPieceMap::hasAll(int first, int n) const
{
    const int end = std::min(first + std::max(n, 0), count);
    for (int piece = std::max(first, 0); piece < end; ++piece)
        if (!has(piece))
            return false;
    return true;
}

// The handle apart from the header, so that the window's code sees no libtorrent type.
struct EkBtTorrentView::Handle : lt::torrent_handle
{
    explicit Handle(const lt::torrent_handle &handle)
        : lt::torrent_handle(handle)
    {
    }
};

// Copies the handle the slot holds now; a handle put into the slot later needs a new view.
EkBtTorrentView::EkBtTorrentView(const EkBtHandleSlot &slot)
    : m_handle(std::make_unique<Handle>(slot.get()))
{
}

// Defined here because unique_ptr needs the complete Handle type to delete it.
EkBtTorrentView::~EkBtTorrentView() = default;

// True is only a snapshot: the torrent may be removed right after, which is why the other methods
// still catch exceptions.
bool EkBtTorrentView::isValid() const
{
    return m_handle->is_valid();
}

// `valid` is set as the last step, so a caller that sees it set has a complete record.
EkBtTorrentFacts EkBtTorrentView::facts() const
{
    EkBtTorrentFacts facts;
    try {
        if (!m_handle->is_valid())
            return facts;
        // For a magnet link this stays null until the metadata has arrived; the caller then gets
        // facts that are not valid.
        const std::shared_ptr<const lt::torrent_info> info = m_handle->torrent_file();
        if (!info || !info->is_valid())
            return facts;
        const lt::file_storage &files = info->files();
        facts.files.reserve(files.num_files());
        for (const lt::file_index_t f : files.file_range()) {
            EkBtFileEntry entry;
            entry.path = QString::fromStdString(files.file_path(f));
            // The name is a view without a guaranteed terminating zero, so its length has to be
            // passed along.
            const auto name = files.file_name(f);
            entry.name = QString::fromUtf8(name.data(), qsizetype(name.size()));
            entry.size = files.file_size(f);
            entry.pad = files.pad_file_at(f);
            if (!entry.pad) {
                // Taken before the append, the list size is this file's own index. Files A, pad, B
                // give shownFiles 0 and 2, so a row still maps to the torrent's index.
                facts.shownFiles.append(int(facts.files.size()));
                facts.totalSize += entry.size;
            }
            // Pad files are kept in the list too; leaving them out would shift the indexes used
            // for progress and priorities.
            facts.files.append(entry);
        }
        facts.isPrivate = info->priv();
        const lt::sha1_hash hash = info->info_hashes().v1;
        // The 20 hash bytes become 40 hexadecimal digits in capitals.
        facts.infoHash = QString::fromLatin1(QByteArray(hash.data(), qsizetype(hash.size())).toHex().toUpper());
        facts.pieceCount = info->num_pieces();
        facts.pieceLength = info->piece_length();
        facts.trackerCount = int(m_handle->trackers().size());
        facts.valid = true;
    } catch (const std::exception &) {
        // Throws away the half-filled record, so partial lists never reach the caller.
        return EkBtTorrentFacts();
    }
    return facts;
}

EkBtStatusView EkBtTorrentView::status() const
{
    EkBtStatusView view;
    try {
        if (!m_handle->is_valid())
            return view;
        // The piece list and the distributed copies are costlier to compute, and the library fills
        // them in only when asked by these flags.
        const lt::torrent_status st = m_handle->status(lt::torrent_handle::query_pieces
                                                       | lt::torrent_handle::query_distributed_copies);
        // Has to be set before the download rate below, which depends on it.
        view.state = int(st.state);
        view.pieces = btPieceMap(st.pieces);
        view.distributedCopies = st.distributed_copies;
        view.totalWanted = st.total_wanted;
        view.totalWantedDone = st.total_wanted_done;
        view.downloadRate = int(EkBtStatusView::shownDownloadRate(view.state, st.num_peers, st.download_rate));
        view.uploadRate = int(EkBtStatusView::shownUploadRate(st.num_peers, st.upload_rate));
        view.totalFailed = st.total_failed_bytes;
        view.totalDownload = st.total_download;
        view.totalUpload = st.total_upload;
        view.totalRedundant = st.total_redundant_bytes;
        view.connections = st.num_connections;
        view.seeds = st.num_seeds;
        view.listSeeds = st.list_seeds;
        view.peers = st.num_peers;
        view.listPeers = st.list_peers;
        view.activeSeconds = seconds(st.active_duration);
        view.seedingSeconds = seconds(st.seeding_duration);
        view.currentTracker = QString::fromStdString(st.current_tracker);
        // An announce time already past would come out negative and is shown as 0.
        view.nextAnnounceSeconds = std::max<qint64>(seconds(st.next_announce), 0);
        view.valid = true;
    } catch (const std::exception &) {
        return EkBtStatusView();
    }
    return view;
}

// An empty vector stands for a torrent that is gone or a failed call, so callers must check the
// size before indexing.
std::vector<int> EkBtTorrentView::pieceAvailability() const
{
    std::vector<int> availability;
    try {
        if (m_handle->is_valid())
            m_handle->piece_availability(availability);
    } catch (const std::exception &) {
        availability.clear();
    }
    return availability;
}

QVector<qint64> EkBtTorrentView::fileProgress() const
{
    QVector<qint64> progress;
    try {
        if (!m_handle->is_valid())
            return progress;
        std::vector<std::int64_t> bytes;
        // Called without the piece granularity flag, so finished blocks of incomplete pieces count
        // as well. The result is ordered by file index, pad files included.
        m_handle->file_progress(bytes);
        progress.reserve(qsizetype(bytes.size()));
        for (const std::int64_t b : bytes)
            progress.append(b);
    } catch (const std::exception &) {
        progress.clear();
    }
    return progress;
}

QList<EkBtPeerView> EkBtTorrentView::peers() const
{
    std::vector<lt::peer_info> list;
    try {
        if (m_handle->is_valid())
            m_handle->get_peer_info(list);
    } catch (const std::exception &) {
        list.clear();
    }
    // A failed query hands over an empty list and so takes the same path as a torrent without
    // peers.
    return btPeerViews(list);
}

int EkBtTorrentView::filePriority(int file) const
{
    try {
        if (m_handle->is_valid())
            return int(static_cast<std::uint8_t>(m_handle->file_priority(lt::file_index_t(file))));
    } catch (const std::exception &) {
    }
    // An unreachable torrent reports its files as ignored, so a caller cannot tell the two cases
    // apart from this value.
    return kIgnoredPriority;
}

void EkBtTorrentView::setFilePriority(int file, int priority) const
{
    try {
        // The library's priorities run from 0 (do not download) to 7 (highest). Clamping comes
        // before the narrowing to 8 bits; otherwise 256 would turn into 0.
        if (m_handle->is_valid())
            m_handle->file_priority(lt::file_index_t(file),
                                    lt::download_priority_t(std::uint8_t(std::clamp(priority, 0, 7))));
    } catch (const std::exception &) {
    }
}

void EkBtTorrentView::setAllFilePriorities(int priority) const
{
    try {
        if (!m_handle->is_valid())
            return;
        // The file count comes from the metadata, so before it arrives there is nothing to set and
        // the call has no effect.
        const std::shared_ptr<const lt::torrent_info> info = m_handle->torrent_file();
        if (!info)
            return;
        // Sets the files in one call, with one entry for each index including pad files.
        m_handle->prioritize_files(std::vector<lt::download_priority_t>(
            std::size_t(info->num_files()), lt::download_priority_t(std::uint8_t(std::clamp(priority, 0, 7)))));
    } catch (const std::exception &) {
    }
}

void EkBtTorrentView::prioritiseHead(int firstPiece, int count) const
{
    EkBtSession::setPiecePriorities(*m_handle, firstPiece, count);
}

int EkBtTorrentView::downloadLimit() const
{
    try {
        if (m_handle->is_valid())
            return m_handle->download_limit();
    } catch (const std::exception &) {
    }
    // Reached when the handle is invalid or the library throws.
    return -1;
}

int EkBtTorrentView::uploadLimit() const
{
    try {
        if (m_handle->is_valid())
            return m_handle->upload_limit();
    } catch (const std::exception &) {
    }
    return -1;
}

// The value goes to the library as given, and a failure is not reported; reading downloadLimit
// back shows what is in force.
void EkBtTorrentView::setDownloadLimit(int bytesPerSecond) const
{
    try {
        if (m_handle->is_valid())
            m_handle->set_download_limit(bytesPerSecond);
    } catch (const std::exception &) {
    }
}

void EkBtTorrentView::setUploadLimit(int bytesPerSecond) const
{
    try {
        if (m_handle->is_valid())
            m_handle->set_upload_limit(bytesPerSecond);
    } catch (const std::exception &) {
    }
}

void EkBtTorrentView::setSuperSeeding(bool on) const
{
    try {
        if (!m_handle->is_valid())
            return;
        // Flags are set or cleared one at a time, which leaves the torrent's other flags as they
        // are.
        if (on)
            m_handle->set_flags(lt::torrent_flags::super_seeding);
        else
            m_handle->unset_flags(lt::torrent_flags::super_seeding);
    } catch (const std::exception &) {
    }
}

bool EkBtTorrentView::superSeeding() const
{
    try {
        if (m_handle->is_valid())
            return bool(m_handle->flags() & lt::torrent_flags::super_seeding);
    } catch (const std::exception &) {
    }
    return false;
}

// `ignored` holds indexes into `files`, counted with the pad files.
qint64 EkBtTorrentView::wantedBytes(const QList<EkBtFileEntry> &files, const QList<int> &ignored)
{
    return sumOverWantedFiles(files, ignored, [&files](int f) { return files.at(f).size; });
}

qint64 EkBtTorrentView::wantedDoneBytes(const QList<EkBtFileEntry> &files, const QVector<qint64> &progress,
                                        const QList<int> &ignored)
{
    // value() yields 0 past the end, so an empty progress list from a failed fileProgress() counts
    // as nothing done instead of reading out of range.
    return sumOverWantedFiles(files, ignored, [&progress](int f) { return progress.value(f); });
}
