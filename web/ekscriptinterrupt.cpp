#include "web/ekscriptinterrupt.h"

#include <QJSEngine>
#include <QMutexLocker>

namespace {

thread_local EkScriptInterrupt *currentToken = nullptr;

} // namespace

EkScriptInterrupt::EkScriptInterrupt(QObject *parent)
    : QObject(parent)
{
}

EkScriptInterrupt *EkScriptInterrupt::current()
{
    return currentToken;
}

void EkScriptInterrupt::setCurrent(EkScriptInterrupt *token)
{
    currentToken = token;
}

void EkScriptInterrupt::attach(QJSEngine *engine)
{
    QMutexLocker lock(&m_mutex);
    m_engines.append(engine);
    if (isInterrupted())
        engine->setInterrupted(true);
}

void EkScriptInterrupt::detach(QJSEngine *engine)
{
    QMutexLocker lock(&m_mutex);
    m_engines.removeOne(engine);
}

void EkScriptInterrupt::interrupt()
{
    {
        QMutexLocker lock(&m_mutex);
        m_interrupted.storeRelease(1);
        // setInterrupted is the one engine call that is safe from another thread.
        for (QJSEngine *engine : std::as_const(m_engines))
            engine->setInterrupted(true);
    }
    emit interrupted();
}
