/*
 * Runs each plug-in request in a worker thread and brings its result back to the host's thread.
 * resolve() hands out an id and either starts a run or queues the request; the worker posts
 * finishRun(), which frees the run, starts waiting requests and emits the answer. The worker never
 * touches m_runs or m_queue, so they need no lock as long as callers stay in the host's thread.
 */
#include "web/ekvideopluginhost.h"

#include "web/ekscriptinterrupt.h"
#include "web/videoinformationplugin.h"
#include "platform/ekcrashhook.h"

#include <QMetaObject>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

EkVideoPluginHost::EkVideoPluginHost(QObject *parent)
    : QObject(parent)
{
    VideoDefinition::registerMetaType();
}

EkVideoPluginHost::~EkVideoPluginHost()
{
    m_queue.clear();
    const QList<Run> runs = m_runs.values();
    m_runs.clear();
    // All runs are told to stop before the first wait, so they wind down side by side. This thread
    // handles no events while it waits, so no watchdog fires on a freed interrupt.
    for (const Run &run : runs)
        run.interrupt->interrupt();
    for (const Run &run : runs) {
        run.thread->wait();
        delete run.thread;
        delete run.interrupt;
    }
}

bool EkVideoPluginHost::isValidServiceName(const QString &service)
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]{1,64}")));
    return pattern.match(service).hasMatch();
}

QString EkVideoPluginHost::scriptPath(const QString &service)
{
    if (!isValidServiceName(service))
        return QString();
    return QStringLiteral(":/sview/") + service + QStringLiteral(".js");
}

void EkVideoPluginHost::setWatchdogLimit(int ms)
{
    m_watchdogMs = qMax(1, ms);
}

void EkVideoPluginHost::setMaxRunning(int runs)
{
    m_maxRunning = qMax(1, runs);
}

int EkVideoPluginHost::resolve(const QString &service, const QString &pageUrl)
{
    const int id = m_nextId++;
    const QString path = scriptPath(service);
    if (path.isEmpty()) {
        // Queued although the failure is already known, so the caller holds the id before the
        // answer arrives.
        QMetaObject::invokeMethod(this, [this, id, service, pageUrl] {
            emit videoResolved(id, service, pageUrl, VideoDefinition(), false);
        }, Qt::QueuedConnection);
        return id;
    }
    const Request request{id, service, path, pageUrl};
    if (m_runs.size() >= m_maxRunning)
        m_queue.enqueue(request);
    else
        startRun(request);
    return id;
}

void EkVideoPluginHost::startRun(const Request &request)
{
    Run run;
    run.interrupt = new EkScriptInterrupt;
    EkVideoPluginHost *host = this; // outlives the run: the destructor waits for it
    EkScriptInterrupt *interrupt = run.interrupt;
    // A copy: a later setCodeCheck() affects only runs not yet started.
    const CodeCheck check = m_codeCheck;
    run.thread = QThread::create([host, interrupt, check, request] {
        EkCrashHook::prepareThread();
        EkScriptInterrupt::setCurrent(interrupt);
        VideoDefinition definition;
        {
            // The inner scope destroys the plug-in in this thread while the interrupt is still
            // current.
            VideoInformationPlugin plugin(nullptr, request.path, check);
            definition = plugin.getVideoInformation(request.pageUrl);
        }
        EkScriptInterrupt::setCurrent(nullptr);
        QMetaObject::invokeMethod(host, [host, request, definition] {
            host->finishRun(request.id, request.service, request.pageUrl, definition);
        }, Qt::QueuedConnection);
    });
    run.thread->setObjectName(QStringLiteral("VideoPlugin"));

    run.watchdog = new QTimer(this);
    run.watchdog->setSingleShot(true);
    const QString service = request.service;
    const int id = request.id;
    // The timer lives in the host's thread, so the run's entry is this thread's to mark.
    connect(run.watchdog, &QTimer::timeout, this, [this, interrupt, service, id] {
        qWarning("Plugin %s stopped: it ran too long", qUtf8Printable(service));
        if (m_runs.contains(id))
            m_runs[id].timedOut = true;
        interrupt->interrupt();
    }, Qt::DirectConnection);

    m_runs.insert(request.id, run);
    run.watchdog->start(m_watchdogMs);
    run.thread->start();
}

void EkVideoPluginHost::finishRun(int requestId, const QString &service, const QString &pageUrl,
                                  const VideoDefinition &definition)
{
    const Run run = m_runs.take(requestId);
    // For an unknown id take() gives a default Run, whose thread is null.
    if (!run.thread)
        return;
    // The timer's handler holds the raw interrupt pointer, so the timer goes first.
    delete run.watchdog;
    run.thread->wait();
    delete run.thread;
    delete run.interrupt;
    // A loop, since the limit may have been raised: from 1 to 3, one ending run starts up to three
    // requests.
    while (!m_queue.isEmpty() && m_runs.size() < m_maxRunning)
        startRun(m_queue.dequeue());
    emit videoResolved(requestId, service, pageUrl, definition, run.timedOut);
}
