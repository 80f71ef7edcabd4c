#include "tools/vesko/ekveskojob.h"

#include "core/engine/tasks/ekstoredtask.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/engine/tasks/ektasktype.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QUrl>

namespace {

QString samePathForm(const QString &path)
{
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

} // namespace

EkVeskoJob::EkVeskoJob(const QString &organizationName, const QString &applicationName)
    : m_organizationName(organizationName), m_applicationName(applicationName)
{
}

EkVeskoJob::Outcome EkVeskoJob::run(const QStringList &arguments)
{
    if (arguments.size() != 3)
        return BadArguments;
    if (arguments.at(0) == QLatin1String("/file-sha1"))
        return hashFile(arguments.at(1), arguments.at(2));
    if (arguments.at(0) == QLatin1String("/host-ip"))
        return resolveHost(arguments.at(1), arguments.at(2));
    return BadArguments;
}

EkVeskoJob::Outcome EkVeskoJob::hashFile(const QString &path, const QString &taskId)
{
    EkTaskStore store(m_organizationName, m_applicationName);
    const std::optional<EkStoredTask> task = store.read(taskId);
    // A hash of some other file must never be shown as this task's.
    if (!task || task->taskType != EkTaskType::StoredHttpFtp || samePathForm(task->savePath) != samePathForm(path))
        return NotThisTask;
    const QString hash = fileSha1(path);
    if (hash.isEmpty())
        return NotFound;
    return store.writeFileHash(taskId, hash) ? Written : StoreFailed;
}

EkVeskoJob::Outcome EkVeskoJob::resolveHost(const QString &host, const QString &taskId)
{
    EkTaskStore store(m_organizationName, m_applicationName);
    const std::optional<EkStoredTask> task = store.read(taskId);
    if (!task || task->taskType != EkTaskType::StoredHttpFtp || host.isEmpty()
        || QUrl(task->url).host().compare(host, Qt::CaseInsensitive) != 0)
        return NotThisTask;
    const QString address = ipv4Address(host);
    if (address.isEmpty())
        return NotFound;
    return store.writeHostIp(taskId, address) ? Written : StoreFailed;
}

QString EkVeskoJob::fileSha1(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

QString EkVeskoJob::ipv4Address(const QString &host)
{
    QHostAddress literal;
    if (literal.setAddress(host))
        return literal.protocol() == QAbstractSocket::IPv4Protocol ? literal.toString() : QString();
    const QHostInfo info = QHostInfo::fromName(host);
    for (const QHostAddress &address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return QString();
}
