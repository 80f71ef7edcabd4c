#include "core/supervisor/ekschedulechecker.h"

#include "core/engine/tasks/ektaskstate.h"

#include <QCoreApplication>

EkScheduleChecker::EkScheduleChecker(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTimeUtc(); }))
{
}

void EkScheduleChecker::arm(int mode, int action, int delayMinutes)
{
    QMutexLocker lock(&m_mutex);
    m_mode = mode;
    if (mode == Timed) {
        m_start = m_clock();
        m_action = action;
        m_delayMinutes = delayMinutes;
    }
    // The first check comes a full period after arming, not whatever was left of an earlier one.
    m_ticks = 0;
    m_armed = true;
}

void EkScheduleChecker::disarm()
{
    QMutexLocker lock(&m_mutex);
    m_armed = false;
}

bool EkScheduleChecker::isArmed() const
{
    QMutexLocker lock(&m_mutex);
    return m_armed;
}

EkScheduleChecker::Outcome EkScheduleChecker::tick(const std::function<int()> &unfinishedCount)
{
    int mode = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_armed || ++m_ticks < kCheckTicks)
            return {};
        m_ticks = 0;
        mode = m_mode;
    }
    return check(mode == AfterAllDownloads && unfinishedCount ? unfinishedCount() : 0);
}

EkScheduleChecker::Outcome EkScheduleChecker::check(int unfinishedCount)
{
    QMutexLocker lock(&m_mutex);
    Outcome outcome;
    if (!m_armed)
        return outcome;
    if (m_mode == AfterAllDownloads) {
        if (unfinishedCount == 0) {
            m_armed = false;
            outcome.kind = Outcome::Due;
            outcome.mode = m_mode;
            outcome.action = PowerOff;
        } else {
            outcome.kind = Outcome::Status;
            outcome.text = unfinishedText(unfinishedCount);
        }
    } else if (m_mode == Timed) {
        const qint64 elapsed = m_start.secsTo(m_clock()) / 60;
        const qint64 left = m_delayMinutes - elapsed;
        if (left <= 0) {
            m_armed = false;
            outcome.kind = Outcome::Due;
            outcome.mode = m_mode;
            outcome.action = m_action;
        } else {
            outcome.kind = Outcome::Status;
            outcome.text = remainingText(int(left));
        }
    }
    return outcome;
}

bool EkScheduleChecker::isUnfinishedState(int runState)
{
    return runState == EkTaskState::Loading || runState == EkTaskState::Downloading
           || runState == EkTaskState::Checking;
}

QString EkScheduleChecker::unfinishedText(int count)
{
    return QCoreApplication::translate("EkPolicingThread", "Unfinished download tasks: ") + QString::number(count);
}

QString EkScheduleChecker::remainingText(int minutes)
{
    return QCoreApplication::translate("EkPolicingThread", "Remaining time: ") + QString::number(minutes / 60)
           + QLatin1Char(':') + QString::number(minutes % 60);
}
