#include "tasks/ektaskloader.h"

#include "core/engine/bt/ekbtfiles.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "core/engine/tasks/ektaskstate.h"
#include "tasks/ektasktable.h"
#include "core/engine/tasks/ektasktype.h"
#include "core/base/ektextutilities.h"
#include "core/base/ekutilities.h"

#include <cctype>
#include <exception>

#include <libtorrent/session.hpp>
#include <libtorrent/torrent_handle.hpp>
#include <libtorrent/torrent_info.hpp>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>

namespace {

const QString kTasksGroup = QStringLiteral("DownloadTasks");
// A torrent copy is small; anything larger is not one of ours.
constexpr qint64 kMaxTorrentCopyBytes = 64 * 1024 * 1024;

int percentOf(qint64 completed, qint64 total)
{
    if (total < 100)
        return 0;
    return int(qBound(qint64(0), completed * 100 / total, qint64(100)));
}

QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

bool isHex40(const QString &text)
{
    static const QRegularExpression hex(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{40}")));
    return hex.match(text).hasMatch();
}

// The 20-byte info hash of a torrent file, empty when the file is not a torrent we can read.
QByteArray torrentFileInfoHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxTorrentCopyBytes)
        return QByteArray();
    const QByteArray bytes = file.readAll();
    try {
        libtorrent::load_torrent_limits limits;
        limits.max_buffer_size = int(kMaxTorrentCopyBytes);
        const libtorrent::torrent_info info(libtorrent::span<char const>(bytes.constData(), bytes.size()), limits,
                                            libtorrent::from_span);
        if (!info.is_valid())
            return QByteArray();
        const libtorrent::sha1_hash hash = info.info_hashes().get_best();
        return QByteArray(hash.data(), int(hash.size()));
    } catch (const std::exception &) {
        return QByteArray();
    }
}

} // namespace

EkTaskLoaderHost::~EkTaskLoaderHost() = default;

EkTaskLoader::EkTaskLoader(EkTaskTable *table, EkTaskLoaderHost *host, const QString &organizationName,
                           const QString &applicationName, const QString &dataDir)
    : m_table(table), m_host(host), m_organizationName(organizationName), m_applicationName(applicationName),
      m_dataDir(dataDir)
{
}

bool EkTaskLoader::isUsableTaskId(const QString &taskId)
{
    return !taskId.isEmpty() && EkUtilities::plainFileName(taskId) == taskId;
}

QString EkTaskLoader::urlArgument(const QString &url, const QString &name)
{
    qsizetype start = url.indexOf(QLatin1Char('?'));
    if (start < 0)
        return QString();
    ++start;
    const QString argument = name + QLatin1Char('=');
    qsizetype valueStart = -1;
    if (url.mid(start, argument.size()) == argument) {
        valueStart = start + argument.size();
    } else {
        const qsizetype at = url.indexOf(QLatin1Char('&') + argument, start);
        if (at < 0)
            return QString();
        valueStart = at + 1 + argument.size();
    }
    const qsizetype end = url.indexOf(QLatin1Char('&'), valueStart);
    return url.mid(valueStart, end < 0 ? -1 : end - valueStart);
}

QByteArray EkTaskLoader::base32Decode(const QString &text)
{
    QByteArray out;
    const QByteArray in = text.toUtf8();
    for (qsizetype i = 0; i < in.size();) {
        const int available = int(qMin<qsizetype>(8, in.size() - i));
        int padStart = available < 8 ? available : 0;
        unsigned char group[8] = {};
        for (int j = 0; j < available; ++j) {
            const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(in.at(i++))));
            if (c >= 'A' && c <= 'Z') {
                group[j] = static_cast<unsigned char>(c - 'A');
            } else if (c >= '2' && c <= '7') {
                group[j] = static_cast<unsigned char>(c - '2' + 26);
            } else if (c == '=') {
                group[j] = 0;
                if (padStart == 0)
                    padStart = j;
            } else if (c == '1') {
                group[j] = 'I' - 'A';
            } else {
                return QByteArray();
            }
        }
        const unsigned char bytes[5] = {
            static_cast<unsigned char>((group[0] << 3) | (group[1] >> 2)),
            static_cast<unsigned char>(((group[1] & 0x03) << 6) | (group[2] << 1) | ((group[3] & 0x10) >> 4)),
            static_cast<unsigned char>(((group[3] & 0x0f) << 4) | ((group[4] & 0x1e) >> 1)),
            static_cast<unsigned char>(((group[4] & 0x01) << 7) | (group[5] << 2) | ((group[6] & 0x18) >> 3)),
            static_cast<unsigned char>(((group[6] & 0x07) << 5) | group[7]),
        };
        int count = 5;
        switch (padStart) {
        case 1:
        case 2:
            count = 1;
            break;
        case 3:
        case 4:
            count = 2;
            break;
        case 5:
            count = 3;
            break;
        case 6:
        case 7:
            count = 4;
            break;
        default:
            break;
        }
        out.append(reinterpret_cast<const char *>(bytes), count);
    }
    return out;
}

QByteArray EkTaskLoader::magnetInfoHash(const QString &link)
{
    const QString xt = urlArgument(link, QStringLiteral("xt"));
    if (!xt.startsWith(QLatin1String("urn:btih:")) && !xt.startsWith(QLatin1String("urn:sha1:")))
        return QByteArray();
    const QString value = xt.mid(9);
    if (xt.size() == 49)
        return isHex40(value) ? QByteArray::fromHex(value.toLatin1()) : QByteArray();
    const QByteArray decoded = base32Decode(value);
    return decoded.size() >= 20 ? decoded.left(20) : QByteArray();
}

bool EkTaskLoader::sessionHasTorrent(libtorrent::session *session, const QByteArray &infoHash)
{
    if (!session || infoHash.size() != 20)
        return false;
    try {
        return session->find_torrent(libtorrent::sha1_hash(infoHash.constData())).is_valid();
    } catch (const std::exception &) {
        return false;
    }
}

QString EkTaskLoader::torrentCopyPath(const QString &taskId) const
{
    return ::torrentCopyPath(m_dataDir, taskId);
}

QString EkTaskLoader::resumeFilePath(const QString &taskId) const
{
    return ::resumeFilePath(m_dataDir, taskId);
}

bool EkTaskLoader::reject(const char *message)
{
    if (m_host)
        m_host->showMessage(windowText(message));
    return false;
}

EkTaskLoader::SavePathCheck EkTaskLoader::checkSavePath(QSettings &settings, bool startup, QString *path)
{
    *path = QDir::toNativeSeparators(settings.value(QStringLiteral("SavePathName")).toString());
    if (path->isEmpty())
        return PathRejected;
    SavePathCheck result = PathOk;
    if (!QFileInfo(*path).dir().exists()) {
        // At start-up a missing folder is more likely an absent disk than a dead task: keep it.
        if (!startup)
            return PathRejected;
        result = PathFolderMissing;
    }
    if (m_table->isSavePathInTable(*path)) {
        reject(QT_TRANSLATE_NOOP("MainWindow", "A task with the same path already exists. This task cannot be added."));
        return PathRejected;
    }
    return result;
}

bool EkTaskLoader::checkTorrentNotHeld(const QByteArray &infoHash)
{
    if (m_host && m_host->sessionHasTorrent(infoHash))
        return reject(QT_TRANSLATE_NOOP("MainWindow", "The same Torrent already exists. Please choose another one."));
    return true;
}

QString EkTaskLoader::creationTime(QSettings &settings)
{
    const QString stored = settings.value(QStringLiteral("CreationTime"), QStringLiteral("-1")).toString();
    if (stored != QLatin1String("-1"))
        return stored;
    const QString now = QDateTime::currentDateTime().toString(Qt::TextDate);
    settings.setValue(QStringLiteral("CreationTime"), now);
    return now;
}

int EkTaskLoader::finish(QSettings &settings, EkTaskRowDoc &row)
{
    row.creationTime = creationTime(settings);
    if (lastFolderMissing && lastValidatedState != EkTaskState::Completed)
        row.state = EkTaskState::Failed;
    return m_table->addTaskRow(row);
}

bool EkTaskLoader::validateAndAddTask(int taskType, const QString &taskId, QSettings &settings, int *row, bool startup)
{
    lastFolderMissing = false;
    EkTaskRowDoc doc;
    doc.taskId = taskId;
    doc.downloadRate = QStringLiteral("0 B/s");
    doc.uploadRate = QStringLiteral("0 B/s");
    doc.sources = QStringLiteral("0/0");
    doc.queue = QStringLiteral("-");
    doc.timeLeft = QStringLiteral("-");
    doc.elapsed = QStringLiteral("0 s");

    QString path;
    if (taskType == EkTaskType::StoredHttpFtp) {
        const SavePathCheck check = checkSavePath(settings, startup, &path);
        if (check == PathRejected)
            return false;
        const int stored = settings.value(QStringLiteral("State"), 0).toInt();
        lastValidatedState = stored;
        doc.state = (stored == EkTaskState::Downloading || stored == EkTaskState::Paused) ? int(EkTaskState::Loading)
                                                                                          : stored;
        doc.name = QFileInfo(path).fileName();
        doc.savePath = path;
        const qint64 completed = settings.value(QStringLiteral("CompletedSize"), 0).toLongLong();
        const qint64 total = stored == EkTaskState::Completed ? completed
                                                              : settings.value(QStringLiteral("Size"), 0).toLongLong();
        doc.size = completed;
        doc.sizeText = EkUtilities::formatSize(float(total), 'f', 2);
        doc.percent = percentOf(completed, total);

        const QString url = settings.value(QStringLiteral("URL")).toString();
        const char *badUrl = QT_TRANSLATE_NOOP("MainWindow", "It is an incorrect URL. Please try another one.");
        if (url.size() < 8)
            return reject(badUrl);
        if (url.left(5).compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
            doc.typeText = QStringLiteral("HTTPS");
        else if (url.left(4).compare(QLatin1String("http"), Qt::CaseInsensitive) == 0)
            doc.typeText = QStringLiteral("HTTP");
        else if (url.left(3).compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0)
            doc.typeText = QStringLiteral("FTP");
        else
            return reject(badUrl);
        lastFolderMissing = check == PathFolderMissing;
        *row = finish(settings, doc);
        return true;
    }

    QByteArray infoHash;
    if (taskType == EkTaskType::StoredMagnet) {
        const QString input = settings.value(QStringLiteral("TorrentInput")).toString();
        if (input.size() < 20)
            return reject(QT_TRANSLATE_NOOP("MainWindow", "It is an invalid Torrent link. Please try another one."));
        if (input.left(7).compare(QLatin1String("magnet:"), Qt::CaseInsensitive) == 0) {
            // A link whose hash does not decode can never start: refuse it like a link without one.
            infoHash = magnetInfoHash(input);
            if (infoHash.isEmpty())
                return reject(QT_TRANSLATE_NOOP("MainWindow", "Invalid Magnet Link. Please try another one."));
        } else {
            if (!isHex40(input))
                return reject(QT_TRANSLATE_NOOP("MainWindow", "This is an invalid Info Hash. Please try another one."));
            infoHash = QByteArray::fromHex(input.toLatin1());
        }
    } else if (taskType == EkTaskType::StoredTorrentCopy) {
        const QString copy = settings.value(QStringLiteral("TorrentInput")).toString();
        if (copy.isEmpty() || !QFileInfo(copy).isFile())
            return false;
        infoHash = torrentFileInfoHash(copy);
        if (infoHash.isEmpty())
            return reject(QT_TRANSLATE_NOOP("MainWindow", "It is NOT a valid Torrent file. Please choose another one."));
    } else {
        return false;
    }

    if (!checkTorrentNotHeld(infoHash))
        return false;
    const SavePathCheck check = checkSavePath(settings, startup, &path);
    if (check == PathRejected)
        return false;
    const int stored = settings.value(QStringLiteral("State"), 0).toInt();
    lastValidatedState = stored;
    doc.state = stored;
    if (stored == EkTaskState::Downloading || stored == EkTaskState::Seeding || stored == EkTaskState::Checking) {
        if (startup) {
            settings.setValue(QStringLiteral("State"), int(EkTaskState::Paused));
            doc.state = EkTaskState::Paused;
        } else {
            doc.state = EkTaskState::Loading;
        }
    }
    doc.name = settings.value(QStringLiteral("TorrentName")).toString();
    if (doc.name.isEmpty())
        return false;
    doc.savePath = path;
    const qint64 total = settings.value(QStringLiteral("Size"), 0).toLongLong();
    const qint64 completed = settings.value(QStringLiteral("CompletedSize"), 0).toLongLong();
    doc.sizeText = EkUtilities::formatSize(float(total), 'f', 2);
    doc.size = completed;
    doc.percent = percentOf(completed, total);
    doc.typeText = QStringLiteral("BT");
    lastFolderMissing = check == PathFolderMissing;
    *row = finish(settings, doc);
    return true;
}

bool EkTaskLoader::addNewTask(const QString &taskId)
{
    bool added = false;
    if (isUsableTaskId(taskId)) {
        QSettings settings(m_organizationName, m_applicationName);
        settings.beginGroup(kTasksGroup);
        settings.beginGroup(taskId);
        const int type = settings.value(QStringLiteral("TaskType"), -1).toInt();
        int row = -1;
        added = validateAndAddTask(type, taskId, settings, &row, false);
        settings.endGroup();
        settings.endGroup();
    }
    if (lastValidatedState != EkTaskState::Completed && m_host)
        m_host->createSession();
    return added;
}

void EkTaskLoader::loadDownloadTasks()
{
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kTasksGroup);
    const QStringList ids = settings.childGroups();
    for (const QString &id : ids) {
        settings.beginGroup(id);
        const int type = settings.value(QStringLiteral("TaskType"), -1).toInt();
        int row = -1;
        if (!validateAndAddTask(type, id, settings, &row, true)) {
            settings.endGroup();
            removeTaskData(id);
            continue;
        }
        if (lastValidatedState == EkTaskState::Completed) {
            const QFileInfo saved(QDir::toNativeSeparators(settings.value(QStringLiteral("SavePathName")).toString()));
            if (!saved.exists() && !saved.isSymLink())
                m_table->setRowState(row, EkTaskState::NotExist);
        } else if (!lastFolderMissing && m_host) {
            m_host->createSession();
            EkPolicingCommand command;
            command.code = EkPolicingCommand::StartStoredTask;
            command.taskId = id;
            m_host->postCommand(command);
        }
        settings.endGroup();
    }
    settings.endGroup();
}

void EkTaskLoader::removeTaskData(const QString &taskId)
{
    // The id names the files below: anything but one plain name could reach outside the folder.
    if (!isUsableTaskId(taskId))
        return;
    {
        QSettings settings(m_organizationName, m_applicationName);
        settings.beginGroup(kTasksGroup);
        settings.remove(taskId);
        settings.endGroup();
    }
    for (const QString &path : {torrentCopyPath(taskId), resumeFilePath(taskId)}) {
        const QFileInfo info(path);
        if (info.isSymLink() || info.isFile())
            QFile::remove(path);
    }
}

int EkTaskLoader::removeNonexistentTasks()
{
    int count = 0;
    {
        QSettings settings(m_organizationName, m_applicationName);
        settings.beginGroup(kTasksGroup);
        for (int row = 0; row < m_table->table()->rowCount(); ++row) {
            if (m_table->rowState(row) != EkTaskState::NotExist)
                continue;
            // An empty name would remove every task's group.
            const QString id = m_table->rowTaskId(row);
            if (isUsableTaskId(id))
                settings.remove(id);
            ++count;
        }
        settings.endGroup();
    }
    for (int i = 0; i < count; ++i) {
        for (int row = 0; row < m_table->table()->rowCount(); ++row) {
            if (m_table->rowState(row) == EkTaskState::NotExist) {
                m_table->table()->removeRow(row);
                break;
            }
        }
    }
    return count;
}
