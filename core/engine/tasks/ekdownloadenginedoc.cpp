/*
 * Hands the engine's shared texts and its proxy in and out through their locked members. Getters
 * return by value, so a caller's copy doesn't follow later changes.
 */
#include "core/engine/tasks/ekdownloadenginedoc.h"

EkDownloadEngineDoc::EkDownloadEngineDoc()
    : m_speedToolTip(QStringLiteral("Dorvu"))
{
}

EkDownloadEngineDoc::~EkDownloadEngineDoc() = default;

const EkDownloadEngineDoc &EkDownloadEngineDoc::orDefaults(const EkDownloadEngineDoc *engine)
{
    // Built on the first call, exactly once even when several threads arrive together, and shared
    // by every caller without an engine; hence const.
    static const EkDownloadEngineDoc defaults;
    return engine ? *engine : defaults;
}

QString EkDownloadEngineDoc::userAgent() const
{
    return m_userAgent.get();
}

void EkDownloadEngineDoc::setUserAgent(const QString &userAgent)
{
    m_userAgent = userAgent;
}

EkHttpFtpProxy EkDownloadEngineDoc::proxy() const
{
    return m_proxy.get();
}

void EkDownloadEngineDoc::setProxy(const EkHttpFtpProxy &proxy)
{
    m_proxy = proxy;
}

QString EkDownloadEngineDoc::speedToolTip() const
{
    return m_speedToolTip.get();
}

void EkDownloadEngineDoc::setSpeedToolTip(const QString &text)
{
    m_speedToolTip = text;
}

QString EkDownloadEngineDoc::extraCaFile() const
{
    return m_extraCaFile.get();
}

void EkDownloadEngineDoc::setExtraCaFile(const QString &path)
{
    m_extraCaFile = path;
}
