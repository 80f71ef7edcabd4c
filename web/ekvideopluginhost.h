#pragma once

#include "web/videodefinition.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QQueue>
#include <QString>

#include <functional>

class EkScriptInterrupt;
class QThread;
class QTimer;

// Resolves video pages through the plug-ins of the search-view resource without ever holding up
// the caller's thread: each request loads its plug-in and runs it in a worker thread of its own
// (engine and network objects included), a watchdog stops a run that takes too long, and the
// answer comes back as a queued signal in the host's thread. Exactly one videoResolved follows
// every resolve(), with the default record when anything failed; `timedOut` says the watchdog
// stopped the run, so that the user hears the page was too slow rather than that it was wrong.
class EkVideoPluginHost : public QObject
{
    Q_OBJECT
public:
    // Decides whether plug-in code may run, before any of it is evaluated.
    using CodeCheck = std::function<bool(const QString &scriptFile, const QByteArray &code)>;

    static constexpr int kDefaultWatchdogMs = 60000;
    static constexpr int kDefaultMaxRunning = 4;

    explicit EkVideoPluginHost(QObject *parent = nullptr);
    // Stops every run and waits for its thread.
    ~EkVideoPluginHost() override;

    // Letters, digits, "_" and "-", 1 to 64 characters: a service name from a page names nothing else.
    static bool isValidServiceName(const QString &service);
    // ":/sview/" + service + ".js"; empty for an invalid name.
    static QString scriptPath(const QString &service);

    // The longest a request may run, loading included; at least 1 ms.
    void setWatchdogLimit(int ms);
    int watchdogLimit() const { return m_watchdogMs; }

    // Requests beyond this many wait for a run to end, so a page that asks again and again
    // cannot pile up threads and engines; at least 1.
    void setMaxRunning(int runs);
    int maxRunning() const { return m_maxRunning; }

    // Plug-in code is read from the program's registered resources only. The built-in resource
    // is trusted as it is; a downloaded resource is trusted once its signature has been checked,
    // either before it is registered or here, per script, by the check given.
    void setCodeCheck(const CodeCheck &check) { m_codeCheck = check; }

    // Starts resolving the page with the plug-in of the service; returns the request's id.
    int resolve(const QString &service, const QString &pageUrl);
    int runningRequests() const { return int(m_runs.size()); }
    int queuedRequests() const { return int(m_queue.size()); }

signals:
    void videoResolved(int requestId, const QString &service, const QString &pageUrl,
                       const VideoDefinition &definition, bool timedOut);

private:
    struct Run
    {
        QThread *thread = nullptr;
        EkScriptInterrupt *interrupt = nullptr;
        QTimer *watchdog = nullptr;
        bool timedOut = false;
    };

    struct Request
    {
        int id = 0;
        QString service;
        QString path;
        QString pageUrl;
    };

    void startRun(const Request &request);
    void finishRun(int requestId, const QString &service, const QString &pageUrl, const VideoDefinition &definition);

    int m_watchdogMs = kDefaultWatchdogMs;
    int m_maxRunning = kDefaultMaxRunning;
    int m_nextId = 1;
    CodeCheck m_codeCheck;
    QHash<int, Run> m_runs;
    QQueue<Request> m_queue;
};
