#pragma once

#include <functional>

#include <QDateTime>
#include <QMutex>
#include <QString>

// The one scheduled action the user can set: power off once every download has finished, or after
// a delay power off, log off, or start, pause or stop all tasks. The window arms and disarms it;
// the supervisor counts its ticks and checks it every kCheckTicks; a due action is carried out in
// the window thread (EkScheduledAction).
class EkScheduleChecker
{
public:
    using Clock = std::function<QDateTime()>;

    static constexpr int kCheckTicks = 200;

    enum Mode : int {
        AfterAllDownloads = 0,
        Timed = 1,
    };
    enum Action : int {
        PowerOff = 0,
        LogOff = 1,
        StartAll = 2,
        PauseAll = 3,
        StopAll = 4,
    };

    struct Outcome
    {
        enum Kind { Nothing, Status, Due };
        Kind kind = Nothing;
        QString text;    // Status: for the status bar
        int mode = 0;    // Due: what to carry out
        int action = 0;
    };

    // Without a clock, the system's.
    explicit EkScheduleChecker(Clock clock = {});

    // Window thread. delayMinutes and action matter for the timed mode only.
    void arm(int mode, int action = 0, int delayMinutes = 0);
    void disarm();
    bool isArmed() const;

    // Supervisor thread, once every tick. Counts while armed and checks on every kCheckTicks-th;
    // unfinishedCount is asked only when a check needs it.
    Outcome tick(const std::function<int()> &unfinishedCount);
    // One check now. A due schedule is disarmed, so it fires once.
    Outcome check(int unfinishedCount);

    // Loading, downloading and checking tasks keep the after-all-downloads schedule waiting.
    static bool isUnfinishedState(int runState);
    static QString unfinishedText(int count);
    static QString remainingText(int minutes);

private:
    Clock m_clock;
    mutable QMutex m_mutex;
    bool m_armed = false;
    int m_mode = 0;
    int m_action = 0;
    int m_delayMinutes = 0;
    QDateTime m_start;
    int m_ticks = 0;
};
