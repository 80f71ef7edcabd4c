#include "web/ekvideopluginhost.h"

#include "web/ekscriptinterrupt.h"
#include "web/videoinformationplugin.h"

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
    const QList<Run> runs = m_runs.values();
    m_runs.clear();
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

int EkVideoPluginHost::resolve(const QString &service, const QString &pageUrl)
{
    const int id = m_nextId++;
    const QString path = scriptPath(service);
    if (path.isEmpty()) {
        QMetaObject::invokeMethod(this, [this, id, service, pageUrl] {
            emit videoResolved(id, service, pageUrl, VideoDefinition());
        }, Qt::QueuedConnection);
        return id;
    }

    Run run;
    run.interrupt = new EkScriptInterrupt;
    EkVideoPluginHost *host = this; // outlives the run: the destructor waits for it
    EkScriptInterrupt *interrupt = run.interrupt;
    const CodeCheck check = m_codeCheck;
    run.thread = QThread::create([host, interrupt, check, id, path, service, pageUrl] {
        EkScriptInterrupt::setCurrent(interrupt);
        VideoDefinition definition;
        {
            VideoInformationPlugin plugin(nullptr, path, check);
            definition = plugin.getVideoInformation(pageUrl);
        }
        EkScriptInterrupt::setCurrent(nullptr);
        QMetaObject::invokeMethod(host, [host, id, service, pageUrl, definition] {
            host->finishRun(id, service, pageUrl, definition);
        }, Qt::QueuedConnection);
    });
    run.thread->setObjectName(QStringLiteral("VideoPlugin"));

    run.watchdog = new QTimer(this);
    run.watchdog->setSingleShot(true);
    connect(run.watchdog, &QTimer::timeout, interrupt, [interrupt, service] {
        qWarning("Plugin %s stopped: it ran too long", qUtf8Printable(service));
        interrupt->interrupt();
    }, Qt::DirectConnection);

    m_runs.insert(id, run);
    run.watchdog->start(m_watchdogMs);
    run.thread->start();
    return id;
}

void EkVideoPluginHost::finishRun(int requestId, const QString &service, const QString &pageUrl,
                                  const VideoDefinition &definition)
{
    const Run run = m_runs.take(requestId);
    if (!run.thread)
        return;
    delete run.watchdog;
    run.thread->wait();
    delete run.thread;
    delete run.interrupt;
    emit videoResolved(requestId, service, pageUrl, definition);
}
