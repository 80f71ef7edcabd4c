#pragma once

#include <QObject>

class EkScheduleWindow;

// Carries out a due scheduled action in the window thread. Before a power-off or log-off the
// downloads are saved and stopped and the system gets some time to settle; that time runs on a
// timer, so the window keeps painting and answering meanwhile.
class EkScheduledAction : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSessionEndDelayMs = 20000;

    // The window must outlive this object.
    explicit EkScheduledAction(EkScheduleWindow *window, QObject *parent = nullptr);

    void setSessionEndDelay(int ms);
    // True from a power-off or log-off action until the session-end request has gone out.
    bool sessionEndPending() const { return m_pending; }

    // mode and action as EkScheduleChecker gives them for a due schedule.
    void run(int mode, int action);

private:
    void endSessionLater(bool powerOff);

    EkScheduleWindow *m_window;
    int m_delayMs = kSessionEndDelayMs;
    bool m_pending = false;
};
