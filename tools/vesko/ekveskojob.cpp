#include "tools/vesko/ekveskojob.h"

#include "core/engine/tasks/ekstoredtask.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/engine/tasks/ektasktype.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QHostInfo>
#include <QSet>
#include <QUrl>

namespace {

constexpr int kWriteIntervalMs = 2000;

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
    if (arguments.isEmpty() || arguments.size() % 3 != 0)
        return BadArguments;
    QList<Job> jobs;
    for (qsizetype i = 0; i < arguments.size(); i += 3) {
        Job job;
        if (arguments.at(i) == QLatin1String("/file-sha1"))
            job.hash = true;
        else if (arguments.at(i) != QLatin1String("/host-ip"))
            return BadArguments;
        job.subject = arguments.at(i + 1);
        job.taskId = arguments.at(i + 2);
        jobs.append(job);
    }
    return runJobs(jobs);
}

EkVeskoJob::Outcome EkVeskoJob::hashFile(const QString &path, const QString &taskId)
{
    return runJobs({{true, path, taskId}});
}

EkVeskoJob::Outcome EkVeskoJob::resolveHost(const QString &host, const QString &taskId)
{
    return runJobs({{false, host, taskId}});
}

EkVeskoJob::Outcome EkVeskoJob::runJobs(const QList<Job> &jobs)
{
    EkTaskStore store(m_organizationName, m_applicationName);
    QStringList ids;
    for (const Job &job : jobs)
        ids.append(job.taskId);
    const QHash<QString, EkStoredTask> tasks = store.read(ids);

    Outcome result = Written;
    // Nobody waits for the outcome; what went wrong is said on the error output, for whoever looks.
    auto note = [&result](Outcome outcome, const QString &taskId) {
        qWarning("vesko: nothing written for task %s (%d).", qPrintable(taskId), int(outcome));
        if (result == Written)
            result = outcome;
    };
    EkTaskStore::Batch batch;
    QStringList pending;
    // What was found goes to the store now and then, not only at the end: hashing large files
    // takes a while, and the pane should not wait for the last one.
    QElapsedTimer sinceWrite;
    sinceWrite.start();
    auto write = [&] {
        if (pending.isEmpty())
            return;
        const QStringList list = store.write(batch);
        const QSet<QString> written(list.cbegin(), list.cend());
        for (const QString &id : std::as_const(pending)) {
            if (!written.contains(id))
                note(StoreFailed, id);
        }
        batch = {};
        pending.clear();
        sinceWrite.restart();
    };
    QHash<QString, QString> addresses; // a host is looked up once a run
    for (const Job &job : jobs) {
        const auto found = tasks.constFind(job.taskId);
        if (found == tasks.cend() || found->taskType != EkTaskType::StoredHttpFtp) {
            note(NotThisTask, job.taskId);
            continue;
        }
        if (job.hash) {
            // A hash of some other file must never be shown as this task's.
            if (samePathForm(found->savePath) != samePathForm(job.subject)) {
                note(NotThisTask, job.taskId);
                continue;
            }
            const QString hash = fileSha1(job.subject);
            if (hash.isEmpty()) {
                note(NotFound, job.taskId);
                continue;
            }
            batch.writeFileHash(job.taskId, hash);
        } else {
            if (job.subject.isEmpty() || QUrl(found->url).host().compare(job.subject, Qt::CaseInsensitive) != 0) {
                note(NotThisTask, job.taskId);
                continue;
            }
            const QString host = job.subject.toLower();
            if (!addresses.contains(host))
                addresses.insert(host, ipv4Address(job.subject));
            const QString address = addresses.value(host);
            if (address.isEmpty()) {
                note(NotFound, job.taskId);
                continue;
            }
            batch.writeHostIp(job.taskId, address);
        }
        pending.append(job.taskId);
        if (sinceWrite.elapsed() >= kWriteIntervalMs)
            write();
    }
    write();
    return result;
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
