/*
 * Takes one torrent task into the libtorrent session and out again. start() turns the task's input
 * into add parameters, adds the torrent and stores its handle in the owner thread's slot, where
 * the later steps read it back. A torrent file brings its metadata along, so setupTorrent()
 * follows at once; for a link or an info hash a timer polls until the session reports the
 * metadata, and then setupTorrent() runs and a torrent copy is written to disk. Failures that end
 * the task go into its record through fail(); stop() removes the torrent and empties the slot.
 */
#include "core/engine/bt/ekdvubt.h"

#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekbthandleslot.h"
#include "core/engine/bt/ekbtsession.h"
#include "core/engine/bt/ekbtstoragefiles.h"
#include "core/engine/bt/ekbttorrent.h"
#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/ekdvumanager.h"
#include "core/base/ekinitdoc.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/base/ekutilities.h"

#include <libtorrent/add_torrent_params.hpp>
#include <libtorrent/announce_entry.hpp>
#include <libtorrent/entry.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace lt = libtorrent;

EkDvuBt::EkDvuBt()
{
    taskKind = EkTaskType::KindBitTorrent;
}

EkDvuBt::~EkDvuBt() = default;

// The reason is stored before the state, so whoever reacts to Failed finds the text in place.
// Neither `state` nor the session is touched: a torrent already added stays there until stop().
void EkDvuBt::fail(const QString &reason)
{
    qWarning("BitTorrent task %s failed: %s", qPrintable(record->taskId), qPrintable(reason));
    record->failureText = reason;
    record->setEngineState(EkTaskState::Failed);
}

void EkDvuBt::start()
{
    EkDownloadEngineDoc *engine = record->engine;
    lt::session *session = engine && engine->btSession ? engine->btSession->session() : nullptr;
    if (!session) {
        fail(tr("The BitTorrent session is not running."));
        return;
    }
    const QString saveFolder = EkBtTorrent::saveFolderOf(record->savePath);
    if (saveFolder.isEmpty()) {
        fail(tr("The save folder of this task is not valid: %1").arg(record->savePath));
        return;
    }
    const EkUtilities::DorvuDocs::EkInitDoc *initDoc = record->ownerThread ? record->ownerThread->initDoc : nullptr;
    const QString dataDir = initDoc ? initDoc->dataDir : QString();

    lt::add_torrent_params params;
    QString error;
    bool ok = false;
    // Each source fills the same `params`; `error` is read only when `ok` stays false. For a
    // torrent file an unknown data folder gives an empty resume path.
    switch (record->torrentSource) {
    case EkTaskType::SourceTorrentFile:
        ok = EkBtTorrent::torrentFileParams(record->torrentInput, record->newFileNames, saveFolder,
                                            dataDir.isEmpty() ? QString() : resumeFilePath(dataDir, record->taskId), params,
                                            &error);
        break;
    case EkTaskType::SourceMagnetLink:
        ok = EkBtTorrent::magnetParams(record->torrentInput, saveFolder, params, &error);
        break;
    case EkTaskType::SourceInfoHash:
        ok = EkBtTorrent::infoHashParams(record->torrentInput, saveFolder, params, &error);
        break;
    default:
        error = tr("Unknown BitTorrent source %1").arg(record->torrentSource);
        break;
    }
    if (!ok) {
        fail(error);
        return;
    }
    // For links the folder is made before the torrent is added, so a folder that cannot be created
    // fails the task with nothing to take back out of the session.
    if (record->torrentSource != EkTaskType::SourceTorrentFile && !QDir().mkpath(saveFolder)) {
        fail(tr("The save folder cannot be created: %1").arg(saveFolder));
        return;
    }

    lt::torrent_handle handle;
    try {
        lt::error_code ec;
        handle = session->add_torrent(std::move(params), ec);
        if (ec || !handle.is_valid()) {
            fail(tr("The torrent cannot be added: %1").arg(QString::fromStdString(ec.message())));
            return;
        }
    } catch (const std::exception &e) {
        fail(tr("The torrent cannot be added: %1").arg(QString::fromLocal8Bit(e.what())));
        return;
    }
    // The slot must be filled before the steps below: setupTorrent() and the metadata callback
    // take no handle and read it through torrentHandle().
    setTorrentHandle(handle);
    applyLimits(handle);

    if (record->torrentSource == EkTaskType::SourceTorrentFile) {
        setupTorrent();
        return;
    }
    // A link already known to the session may have its metadata at once.
    record->awaitingMetadata = true;
    // The timer has to exist before the direct callback at the end of this method. If the metadata
    // is already there, that call stops and drops the timer; started afterwards, it would go on
    // ticking with nothing left to do.
    startMetadataTimer();
    state = Running;
    applyStoredState(handle);
    metadataRetrievalTimeoutCallback();
}

// Connections and upload slots are unlimited (-1). For the rates libtorrent takes 0 as unlimited,
// so a stored -1 becomes 0 while 50000 stays 50000 bytes per second. An exception is swallowed:
// the task then runs on without some of its limits.
void EkDvuBt::applyLimits(const lt::torrent_handle &handle)
{
    try {
        if (!handle.is_valid())
            return;
        handle.set_max_connections(-1);
        handle.set_max_uploads(-1);
        // The share ratio is the supervisor's: the library has no per-torrent ratio.
        handle.set_upload_limit(std::max(int(record->uploadLimit), 0));
        handle.set_download_limit(std::max(int(record->downloadLimit), 0));
    } catch (const std::exception &) {
    }
}

// Used while a link still waits for its metadata; setupTorrent() makes the same choice again
// later. When engineMayChange() refuses the run state, the torrent is paused but the record's
// state is left as it is.
void EkDvuBt::applyStoredState(const lt::torrent_handle &handle)
{
    try {
        if (record->storedState == EkTaskState::Paused || record->storedState == EkTaskState::Stopped
            || !EkDownloadTaskDoc::engineMayChange(record->runState)) {
            // The flag goes first: an auto-managed torrent belongs to the session's queue, which
            // could resume it after the pause.
            handle.unset_flags(lt::torrent_flags::auto_managed);
            handle.pause();
            if (EkDownloadTaskDoc::engineMayChange(record->runState))
                record->setEngineState(record->storedState);
        } else {
            record->setEngineState(EkTaskState::Downloading);
        }
    } catch (const std::exception &e) {
        fail(tr("The torrent cannot be set up: %1").arg(QString::fromLocal8Bit(e.what())));
    }
}

void EkDvuBt::startMetadataTimer()
{
    if (m_metadataTimer)
        return;
    m_metadataTimer = new QTimer(this);
    connect(m_metadataTimer, &QTimer::timeout, this, &EkDvuBt::metadataRetrievalTimeoutCallback);
    m_metadataTimer->start(EkDownloadEngineDoc::orDefaults(record->engine).metadataPollInterval);
}

// Needs the metadata and the handle in the slot. An invalid handle returns quietly, since the
// torrent is gone; missing metadata fails the task.
void EkDvuBt::setupTorrent()
{
    const lt::torrent_handle handle = torrentHandle();
    try {
        if (!handle.is_valid())
            return;
        const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
        if (!info) {
            fail(tr("The torrent has no metadata."));
            return;
        }
        // At least 1, because it divides below. The added piece covers the remainder: a head of
        // 1,000,000 bytes with pieces of 262,144 gives 3 + 1 = 4 pieces, and a head smaller than
        // one piece still gives 1.
        const int pieceLength = std::max(info->piece_length(), 1);
        const int headBytes = EkDownloadEngineDoc::orDefaults(record->engine).previewHeadBytes;
        const int previewPieces = headBytes / pieceLength + 1;
        record->previewPieceCount = previewPieces;

        // These lists and `priorities` run in step with the torrent's file indexes, pad files
        // included, so position i means file i in all of them. Skipping a file here would shift
        // the ones after it.
        QList<bool> media;
        QList<bool> ready;
        QList<int> first;
        const lt::file_storage &files = info->files();
        const QList<int> ignored = record->ignoredFiles.get();
        std::vector<lt::download_priority_t> priorities;
        for (const lt::file_index_t index : files.file_range()) {
            const int i = int(static_cast<std::int32_t>(index));
            const bool isMedia
                = EkUtilities::isMediaFileSuffix(QFileInfo(QString::fromStdString(files.file_path(index))).suffix());
            // The piece that holds the file's first byte, which may also hold the end of the file
            // before it. An empty file has no byte to map and gets 0.
            const int firstPiece = files.file_size(index) > 0
                ? int(static_cast<std::int32_t>(info->map_file(index, 0, 1).piece))
                : 0;
            media.append(isMedia);
            ready.append(false);
            first.append(firstPiece);
            priorities.push_back(ignored.contains(i) ? lt::dont_download : lt::default_priority);
        }
        // File priorities come before the preview pieces below, because setting them recalculates
        // the priorities of the pieces and would undo the raised ones.
        handle.prioritize_files(priorities);
        record->mediaFiles = media;
        record->previewReadyFiles = ready;
        record->firstPieces = first;
        // Ignored media files are passed over: raising their first pieces would download parts of
        // files the user left out.
        if (record->ownerThread && record->ownerThread->manager) {
            for (int i = 0; i < media.size(); ++i)
                if (media.at(i) && !ignored.contains(i))
                    EkBtSession::setPiecePriorities(handle, first.at(i), previewPieces);
        }

        if (record->trackerLogin && record->trackerLoginDetails.size() >= 2) {
            // Tracker logins are HTTP basic authentication in the tracker URL's user info; the
            // library has no separate login any more, so it goes into each tracker's URL.
            std::vector<lt::announce_entry> trackers = handle.trackers();
            const QString user = record->trackerLoginDetails.at(0);
            const QString password = record->trackerLoginDetails.at(1);
            for (lt::announce_entry &tracker : trackers) {
                QUrl url(QString::fromStdString(tracker.url));
                // The prefix matches both http and https; other trackers, such as udp, keep their
                // URL. The full encoding keeps special characters from breaking the URL: the user
                // "a@b" is written "a%40b".
                if (url.scheme().startsWith(QLatin1String("http"))) {
                    url.setUserName(user);
                    url.setPassword(password);
                    tracker.url = url.toString(QUrl::FullyEncoded).toStdString();
                }
            }
            handle.replace_trackers(trackers);
        }
        if (record->superSeeding == 1)
            handle.set_flags(lt::torrent_flags::super_seeding);

        handle.set_flags(lt::torrent_flags::auto_managed);
        state = Running;
        // The run state is checked before the stored one: if the engine may not change it, the
        // torrent is only paused. Otherwise a stored Paused or Stopped is carried over to the
        // record, and any other stored state starts the download.
        if (!EkDownloadTaskDoc::engineMayChange(record->runState)) {
            handle.unset_flags(lt::torrent_flags::auto_managed);
            handle.pause();
        } else if (record->storedState == EkTaskState::Paused || record->storedState == EkTaskState::Stopped) {
            handle.unset_flags(lt::torrent_flags::auto_managed);
            handle.pause();
            record->setEngineState(record->storedState);
        } else {
            handle.resume();
            record->setEngineState(EkTaskState::Downloading);
        }
        // Set last, so an exception in any step above leaves it unset.
        record->torrentAdded = true;
    } catch (const std::exception &e) {
        fail(tr("The torrent cannot be set up: %1").arg(QString::fromLocal8Bit(e.what())));
    }
}

// Works without a record, owner thread or engine: the values taken from them are then empty
// strings. The tracker list comes from the caller, not from `info`.
void EkDvuBt::writeTorrentFile(lt::entry &copy, const lt::torrent_info &info,
                               const std::vector<lt::announce_entry> &trackers) const
{
    const EkUtilities::DorvuDocs::EkInitDoc *initDoc = record && record->ownerThread ? record->ownerThread->initDoc : nullptr;
    EkBtTorrent::CopyTexts texts;
    const QString homeUrl = initDoc ? initDoc->homeUrl : QString();
    texts.comment = tr("Find more downloads at %1").arg(homeUrl);
    texts.createdBy = record && record->engine ? record->engine->userAgent() : QString();
    texts.publisher = initDoc ? initDoc->applicationName : QString();
    texts.publisherUrl = homeUrl;
    EkBtTorrent::buildTorrentCopy(copy, info, trackers, texts);
}

// Runs from the timer and once directly from start(). Until the session has marked this handle as
// received it returns with nothing changed, so the next tick tries again.
void EkDvuBt::metadataRetrievalTimeoutCallback()
{
    if (m_metadataHandled)
        return;
    EkDvuManager *manager = record->ownerThread ? record->ownerThread->manager : nullptr;
    const lt::torrent_handle handle = torrentHandle();
    if (!manager || !manager->btSession()->isMetadataReceived(handle))
        return;
    manager->btSession()->removeMetadataReceived(handle);

    setupTorrent();
    m_metadataHandled = true;
    if (m_metadataTimer) {
        m_metadataTimer->stop();
        // This may be running inside the timer's own timeout signal, so the timer is deleted
        // later, from the event loop.
        m_metadataTimer->deleteLater();
        m_metadataTimer = nullptr;
    }

    // The owner thread cannot be null here, as a null one would have given no manager above. From
    // here on a failure is only logged or passed over, and the torrent keeps running.
    const EkUtilities::DorvuDocs::EkInitDoc *initDoc = record->ownerThread->initDoc;
    if (!initDoc)
        return;
    try {
        if (!handle.is_valid())
            return;
        const std::shared_ptr<const lt::torrent_info> info = handle.torrent_file();
        if (!info)
            return;
        lt::entry copy;
        writeTorrentFile(copy, *info, handle.trackers());
        const QString path = torrentCopyPath(initDoc->dataDir, record->taskId);
        // The stored task turns into a copy-backed one only once the copy is on disk: otherwise its
        // next start would look for a copy that is not there.
        if (!QDir().mkpath(btDownloadsDir(initDoc->dataDir)) || !saveBencodedFile(path, copy)) {
            qWarning("The torrent copy %s cannot be written; the task keeps its link", qPrintable(path));
            return;
        }
        EkTaskStore(initDoc->organizationName, initDoc->shortName)
            .convertToTorrentCopy(record->taskId, path, QString::fromStdString(info->name()));
    } catch (const std::exception &e) {
        qWarning("The torrent copy of task %s cannot be written: %s", qPrintable(record->taskId), e.what());
    }
}

// A link stopped before its metadata came still has its timer, which goes first so that no tick
// follows.
void EkDvuBt::stop()
{
    if (m_metadataTimer) {
        m_metadataTimer->stop();
        delete m_metadataTimer;
        m_metadataTimer = nullptr;
    }
    const lt::torrent_handle handle = torrentHandle();
    lt::session *session =
        record->engine && record->engine->btSession ? record->engine->btSession->session() : nullptr;
    try {
        if (handle.is_valid()) {
            handle.unset_flags(lt::torrent_flags::auto_managed);
            handle.pause();
            if (session) {
                // Downloaded files are deleted only if the owner thread asks for it; the empty
                // flags leave them on disk.
                const bool withFiles = record->ownerThread && record->ownerThread->deleteFiles;
                session->remove_torrent(handle, withFiles ? lt::session::delete_files : lt::remove_flags_t{});
            }
        }
    } catch (const std::exception &e) {
        qWarning("Removing the torrent of task %s: %s", qPrintable(record->taskId), e.what());
    }
    // Outside the try block, so the slot is emptied even when the removal threw.
    if (record->ownerThread)
        record->ownerThread->btHandle->clear();
}
