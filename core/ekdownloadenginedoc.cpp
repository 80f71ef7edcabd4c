/*
 * Keeps the user agent, proxy and speed tool tip behind one mutex so that threads can share them.
 * Getters copy under the lock and never hand out a reference to guarded data. Each call locks
 * separately, so two successive reads may straddle another thread's change.
 */
#include "ekdownloadenginedoc.h"

#include <libtorrent/torrent_handle.hpp>

#include <QMutexLocker>

EkDownloadEngineDoc::EkDownloadEngineDoc()
    : m_speedToolTip(QStringLiteral("Dorvu"))
{
}

EkDownloadEngineDoc::~EkDownloadEngineDoc() = default;

QString EkDownloadEngineDoc::userAgent() const
{
    QMutexLocker lock(&m_textMutex);
    return m_userAgent;
}

void EkDownloadEngineDoc::setUserAgent(const QString &userAgent)
{
    QMutexLocker lock(&m_textMutex);
    m_userAgent = userAgent;
}

EkHttpFtpProxy EkDownloadEngineDoc::proxy() const
{
    QMutexLocker lock(&m_textMutex);
    return m_proxy;
}

void EkDownloadEngineDoc::setProxy(const EkHttpFtpProxy &proxy)
{
    QMutexLocker lock(&m_textMutex);
    m_proxy = proxy;
}

QString EkDownloadEngineDoc::speedToolTip() const
{
    QMutexLocker lock(&m_textMutex);
    return m_speedToolTip;
}

void EkDownloadEngineDoc::setSpeedToolTip(const QString &text)
{
    QMutexLocker lock(&m_textMutex);
    m_speedToolTip = text;
}
