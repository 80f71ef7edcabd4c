/*
 * Judges whether a stored task record can be taken up again, changing neither the record nor the
 * store. check() picks a branch by the stored type, and the branch fills one Verdict step by step,
 * so a refused verdict still carries what was learned before the refusal. Both branches share
 * checkSavePath(), but HTTP/FTP runs it first and BitTorrent only once the info hash is known and
 * not held elsewhere. Questions about disk, table and session go to the World passed in; its base
 * class asks the file system and answers no to the other two.
 */
#include "core/engine/tasks/ekstoredtaskcheck.h"

#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/bt/ekmagnetlink.h"
#include "core/engine/tasks/ekstoredtask.h"
#include "core/engine/tasks/ektasktype.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

using Verdict = EkStoredTaskCheck::Verdict;

// Only the three refusal fields change; type, kind, path and flags gathered so far stay for the
// caller. The verdict keeps the bare pointer, so a reason must be a literal or otherwise outlive
// it.
Verdict reject(Verdict verdict, const char *reason, bool shown)
{
    verdict.accepted = false;
    verdict.reason = reason;
    verdict.shown = shown;
    return verdict;
}

// Steps shared by every type: the save path, its folder, and no other task on it.
bool checkSavePath(Verdict &verdict, const EkStoredTask &task, const EkStoredTaskCheck::World &world, bool startup)
{
    // Converted before the first question, so the World is asked about the same spelling the
    // caller gets back.
    verdict.savePath = QDir::toNativeSeparators(task.savePath);
    if (verdict.savePath.isEmpty()) {
        verdict = reject(std::move(verdict), "no save path", false);
        return false;
    }
    if (!world.saveFolderExists(verdict.savePath)) {
        if (!startup) {
            verdict = reject(std::move(verdict), "save folder missing", false);
            return false;
        }
        // Noted, not refused: the steps below still run, so a path already in use rejects the task
        // at start-up too.
        verdict.folderMissing = true;
    }
    if (world.savePathInUse(verdict.savePath)) {
        verdict = reject(std::move(verdict),
                         QT_TRANSLATE_NOOP("MainWindow", "A task with the same path already exists. This task cannot be added."),
                         true);
        return false;
    }
    return true;
}

// Compares the leading characters only; a URL shorter than the scheme just does not match.
bool hasScheme(const QString &url, QLatin1StringView scheme)
{
    return url.left(scheme.size()).compare(scheme, Qt::CaseInsensitive) == 0;
}

Verdict checkHttpFtp(Verdict verdict, const EkStoredTask &task, const EkStoredTaskCheck::World &world, bool startup)
{
    if (!checkSavePath(verdict, task, world, startup))
        return verdict;
    // Set before the URL is looked at: a task refused for its URL still reports its stored state
    // as read, one refused for its save path does not.
    verdict.stateRead = true;
    const char *badUrl = QT_TRANSLATE_NOOP("MainWindow", "It is an incorrect URL. Please try another one.");
    const QString &url = task.url;
    if (url.size() < 8)
        return reject(std::move(verdict), badUrl, true);
    // "https" has to be tried before "http", since every https URL also begins with "http".
    if (hasScheme(url, QLatin1StringView("https"))) {
        verdict.typeText = QStringLiteral("HTTPS");
        verdict.kind = EkTaskType::KindHttp;
    } else if (hasScheme(url, QLatin1StringView("http"))) {
        verdict.typeText = QStringLiteral("HTTP");
        verdict.kind = EkTaskType::KindHttp;
    } else if (hasScheme(url, QLatin1StringView("ftp"))) {
        verdict.typeText = QStringLiteral("FTP");
        verdict.kind = EkTaskType::KindFtp;
    } else {
        return reject(std::move(verdict), badUrl, true);
    }
    verdict.accepted = true;
    return verdict;
}

// The info hash of a magnet link or bare hash; empty with the reason set when there is none.
QByteArray linkInfoHash(const QString &input, const char **reason)
{
    // Tested before the form is known, so an empty input or a cut-off magnet link gets this
    // general text.
    if (input.size() < 20) {
        *reason = QT_TRANSLATE_NOOP("MainWindow", "It is an invalid Torrent link. Please try another one.");
        return QByteArray();
    }
    if (input.left(7).compare(QLatin1String("magnet:"), Qt::CaseInsensitive) == 0) {
        // A link whose hash does not decode can never start: refused like a link without one.
        const EkMagnetLink link = EkMagnetLink::parse(input);
        // The v1 info hash wins; fileSha1 is used only when that one is empty.
        const QByteArray hash = link.infoHashV1.isEmpty() ? link.fileSha1 : link.infoHashV1;
        if (hash.isEmpty())
            *reason = QT_TRANSLATE_NOOP("MainWindow", "Invalid Magnet Link. Please try another one.");
        return hash;
    }
    if (!EkMagnetLink::isInfoHash(input)) {
        *reason = QT_TRANSLATE_NOOP("MainWindow", "This is an invalid Info Hash. Please try another one.");
        return QByteArray();
    }
    // fromHex() skips characters that are not hex digits instead of failing, so the form has to be
    // checked before this point.
    return QByteArray::fromHex(input.toLatin1());
}

Verdict checkTorrent(Verdict verdict, const EkStoredTask &task, const EkStoredTaskCheck::World &world, bool startup)
{
    verdict.typeText = QStringLiteral("BT");
    verdict.kind = EkTaskType::KindBitTorrent;
    const QString &input = task.torrentInput;
    if (verdict.taskType == EkTaskType::StoredMagnet) {
        const char *reason = "";
        verdict.infoHash = linkInfoHash(input, &reason);
        if (verdict.infoHash.isEmpty())
            return reject(std::move(verdict), reason, true);
    } else {
        // Missing input and missing file are for the log only, while a copy that is there but
        // yields no hash gets a text for the user.
        if (input.isEmpty() || !world.isFile(input))
            return reject(std::move(verdict), "no torrent copy", false);
        verdict.infoHash = world.torrentInfoHash(input);
        if (verdict.infoHash.isEmpty())
            return reject(std::move(verdict),
                          QT_TRANSLATE_NOOP("MainWindow", "It is NOT a valid Torrent file. Please choose another one."),
                          true);
    }
    // Asked before the save path: a record that repeats both torrent and path is refused for the
    // torrent.
    if (world.torrentHeld(verdict.infoHash))
        return reject(std::move(verdict),
                      QT_TRANSLATE_NOOP("MainWindow", "The same Torrent already exists. Please choose another one."), true);
    if (!checkSavePath(verdict, task, world, startup))
        return verdict;
    // Later than in the HTTP/FTP branch: a bad or already held torrent is refused with stateRead
    // still false.
    verdict.stateRead = true;
    if (task.torrentName.isEmpty())
        return reject(std::move(verdict), "no torrent name", false);
    verdict.accepted = true;
    return verdict;
}

} // namespace

EkStoredTaskCheck::World::~World() = default;

bool EkStoredTaskCheck::World::saveFolderExists(const QString &savePath) const
{
    return QFileInfo(savePath).dir().exists();
}

bool EkStoredTaskCheck::World::isFile(const QString &path) const
{
    return QFileInfo(path).isFile();
}

QByteArray EkStoredTaskCheck::World::torrentInfoHash(const QString &path) const
{
    return torrentFileInfoHash(path);
}

bool EkStoredTaskCheck::World::savePathInUse(const QString &) const
{
    return false;
}

bool EkStoredTaskCheck::World::torrentHeld(const QByteArray &) const
{
    return false;
}

const EkStoredTaskCheck::World &EkStoredTaskCheck::fileSystem()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const World world;
    return world;
}

EkStoredTaskCheck::Verdict EkStoredTaskCheck::check(const EkStoredTask &task, const World &world, bool startup)
{
    Verdict verdict;
    // An absent type reads as a torrent copy, as the stored format always did; the copy must then
    // be there and load.
    verdict.taskType = task.taskType.value_or(EkTaskType::StoredTorrentCopy);
    // The resolved type is already in the verdict here, because checkTorrent() reads it from there
    // and not from the record.
    switch (verdict.taskType) {
    case EkTaskType::StoredHttpFtp:
        return checkHttpFtp(std::move(verdict), task, world, startup);
    case EkTaskType::StoredMagnet:
    case EkTaskType::StoredTorrentCopy:
        return checkTorrent(std::move(verdict), task, world, startup);
    default:
        verdict.knownType = false;
        return reject(std::move(verdict), "unknown type", false);
    }
}
