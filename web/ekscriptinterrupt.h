#pragma once

#include <QAtomicInt>
#include <QList>
#include <QMutex>
#include <QObject>

class QJSEngine;

// Stops one plug-in run from any thread: every script engine of the run is interrupted and every
// HTTP fetch of the run is cut, so the worker thread comes back however the plug-in misbehaves.
// The worker makes it current for its thread; engines and fetches find it there.
class EkScriptInterrupt : public QObject
{
    Q_OBJECT
public:
    explicit EkScriptInterrupt(QObject *parent = nullptr);

    // The token of the calling thread's run, or null outside a run.
    static EkScriptInterrupt *current();
    static void setCurrent(EkScriptInterrupt *token);

    // An engine attached before its first evaluation is interrupted by interrupt(); detach it
    // before deleting it.
    void attach(QJSEngine *engine);
    void detach(QJSEngine *engine);

    // Thread-safe; the run stays interrupted.
    void interrupt();
    bool isInterrupted() const { return m_interrupted.loadAcquire() != 0; }

signals:
    // Emitted by interrupt(), in the interrupting thread: receivers in the run's thread take it queued.
    void interrupted();

private:
    QAtomicInt m_interrupted;
    QMutex m_mutex;
    QList<QJSEngine *> m_engines;
};
