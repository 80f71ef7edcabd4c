#include "core/supervisor/ekupdaternotice.h"

#include "platform/ekprocessprobe.h"
#include "core/base/ekutilities.h"

#include <cstring>

#include <QCoreApplication>
#include <QProcess>
#include <QSharedMemory>
#include <QThread>

EkUpdaterNotice::EkUpdaterNotice(const EkUtilities::DorvuDocs::EkInitDoc *doc)
    : m_doc(doc)
{
}

EkUpdaterNotice::~EkUpdaterNotice()
{
    release();
}

QString EkUpdaterNotice::segmentKey(const QString &applicationDir)
{
    return applicationDir + QStringLiteral("updaterNotifyMemory");
}

QString EkUpdaterNotice::noticeText(int value)
{
    switch (value) {
    case NoUpdate:
        return QCoreApplication::translate("EkPolicingThread", "No update");
    case UpdateAccepted:
        return QCoreApplication::translate("EkPolicingThread", "Update available.");
    case UpdateDeclined:
        return QCoreApplication::translate("EkPolicingThread", "Update cancelled");
    case CannotConnect:
        return QCoreApplication::translate("EkPolicingThread", "Update failed - cannot connect to server.");
    default:
        return QString();
    }
}

void EkUpdaterNotice::requestCheck(int mode)
{
    QMutexLocker lock(&m_mutex);
    m_manualCheck = mode;
    m_updaterStarted = false;
    m_checkDone = false;
}

void EkUpdaterNotice::skipCheck()
{
    QMutexLocker lock(&m_mutex);
    m_updaterStarted = true;
    m_checkDone = true;
}

void EkUpdaterNotice::setAnswerTimeout(qint64 ms)
{
    QMutexLocker lock(&m_mutex);
    m_answerTimeoutMs = ms;
}

bool EkUpdaterNotice::holdsSegment() const
{
    QMutexLocker lock(&m_mutex);
    return m_segment != nullptr;
}

std::optional<EkUpdateNotice> EkUpdaterNotice::poll()
{
    QMutexLocker lock(&m_mutex);
    if (m_checkDone)
        return std::nullopt;
    if (!m_updaterStarted)
        return startCheck();
    if (!m_segment || !m_segment->isAttached())
        return std::nullopt;

    // Whether the updater still runs is asked before its answer is read: one that writes and
    // ends in between is then read as answered, never as gone.
    const bool running = m_pid <= 0 || (m_pidStart >= 0 && EkProcessProbe::isRunning(m_pid, m_pidStart));
    qint32 value = NoAnswer;
    if (m_segment->size() >= qsizetype(sizeof value) && m_segment->lock()) {
        memcpy(&value, m_segment->constData(), sizeof value);
        m_segment->unlock();
    }
    if (value >= NoUpdate && value <= CannotConnect)
        return finish(value);
    // An updater that has ended without an answer, or hangs, would leave the check (and the
    // window's check action) pending for good; it ends as the updater's own failure would.
    if (!running) {
        qWarning("The updater ended without an answer.");
        return finish(CannotConnect);
    }
    if (m_sinceStart.hasExpired(m_answerTimeoutMs)) {
        qWarning("The updater did not answer within %lld s.", m_answerTimeoutMs / 1000);
        return finish(CannotConnect);
    }
    return std::nullopt;
}

std::optional<EkUpdateNotice> EkUpdaterNotice::startCheck()
{
    release();
    m_pid = 0;
    m_pidStart = -1;
    m_updaterStarted = true;

    const QString key = segmentKey(m_doc->applicationDir);
    m_segment = std::make_unique<QSharedMemory>(key);
    if (!m_segment->create(sizeof(qint32), QSharedMemory::ReadWrite) && !m_segment->isAttached()
        && !m_segment->attach(QSharedMemory::ReadWrite)) {
        qWarning("Update notice segment unavailable: %s", qPrintable(m_segment->errorString()));
        // Told as a failed check, so that the window's check action comes back.
        return finish(CannotConnect);
    }
    if (m_segment->size() < qsizetype(sizeof(qint32))) {
        qWarning("Update notice segment too small.");
        return finish(CannotConnect);
    }
    if (m_segment->lock()) {
        const qint32 none = NoAnswer;
        memcpy(m_segment->data(), &none, sizeof none);
        m_segment->unlock();
    }

    const QString program = EkUtilities::siblingProgramPath(m_doc, EkUtilities::UpdaterProgram);
    const QStringList arguments{m_doc->applicationName, m_doc->updateUrl, QString::number(m_doc->versionNumber)};
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, m_doc->applicationDir, &pid)) {
        qWarning("The updater %s could not be started.", qPrintable(program));
        std::optional<EkUpdateNotice> notice = finish(CannotConnect);
        sweepSegment(key);
        return notice;
    }
    m_pid = pid;
    // -1 when it has ended already: the first poll then reads its answer or ends the check.
    m_pidStart = EkProcessProbe::startTime(pid);
    m_sinceStart.start();
    return std::nullopt;
}

std::optional<EkUpdateNotice> EkUpdaterNotice::finish(int value)
{
    m_checkDone = true;
    release();
    return EkUpdateNotice{value, noticeText(value), m_manualCheck};
}

void EkUpdaterNotice::sweepSegment(const QString &key)
{
    // The start forks, and a fork shares our attachment until it execs or ends; a failed start's
    // processes may still hold it when we detach, and then nobody would remove the segment. The
    // last one to detach removes it, so detach again once they are gone.
    for (int i = 0; i < 50; ++i) {
        QSharedMemory probe(key);
        if (!probe.attach(QSharedMemory::ReadOnly))
            return;
        probe.detach();
        QThread::msleep(10);
    }
}

void EkUpdaterNotice::release()
{
    if (!m_segment)
        return;
    if (m_segment->isAttached())
        m_segment->detach();
    m_segment.reset();
}
