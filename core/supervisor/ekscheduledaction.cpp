#include "core/supervisor/ekscheduledaction.h"

#include "core/supervisor/ekschedulechecker.h"
#include "core/supervisor/ekschedulewindow.h"
#include "core/base/ekutilities.h"

#include <QTimer>

EkScheduleWindow::~EkScheduleWindow() = default;

EkScheduledAction::EkScheduledAction(EkScheduleWindow *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
}

void EkScheduledAction::setSessionEndDelay(int ms)
{
    m_delayMs = ms;
}

void EkScheduledAction::run(int mode, int action)
{
    using C = EkScheduleChecker;
    m_window->hideScheduleInfo();
    if (mode == C::AfterAllDownloads || (mode == C::Timed && action == C::PowerOff)) {
        endSessionLater(true);
    } else if (mode == C::Timed) {
        switch (action) {
        case C::LogOff:
            endSessionLater(false);
            break;
        case C::StartAll:
            m_window->startAllTasks();
            break;
        case C::PauseAll:
            m_window->pauseAllTasks();
            break;
        case C::StopAll:
            m_window->stopAllTasks();
            break;
        default:
            break;
        }
    }
}

void EkScheduledAction::endSessionLater(bool powerOff)
{
    if (m_pending)
        return;
    m_pending = true;
    m_window->saveStateAndStopWorker();
    QTimer::singleShot(m_delayMs, this, [this, powerOff] {
        m_pending = false;
        if (powerOff)
            EkUtilities::shutdownSystem();
        else
            EkUtilities::logoffUser();
    });
}
