/*
 * Drives one thread's transfers on the multi handle that its dispatcher owns. Clients hand in easy
 * handles with add(). After a wait the dispatcher calls curlReady(), which lets curl work and then
 * has afterCurl() settle queued releases, ended transfers and queued adds, in that order.
 * m_curlDepth is above zero while curl runs, and tells add() and release() whether to act at once
 * or to queue.
 */
#include "core/engine/httpftp/ekcurlmulti.h"

#include "core/engine/ekthreadstack.h"

EkCurlMulti::EkCurlMulti(QObject *parent)
    : QObject(parent)
    , m_dispatcher(EkCurlDispatcher::current())
{
    if (!m_dispatcher)
        qFatal("EkCurlMulti: the thread's event loop is not an EkCurlDispatcher");
    m_multi = m_dispatcher->multi();
    m_dispatcher->setDriver(this);
    m_stackTimer.setSingleShot(true);
    m_stackTimer.setInterval(1000);
    connect(&m_stackTimer, &QTimer::timeout, this, &EkThreadStack::releaseUnused);
}

EkCurlMulti::~EkCurlMulti()
{
    // A handle still in m_pendingAdds has not reached the multi handle, so it is only cleaned up.
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        if (!m_pendingAdds.contains(it.key()))
            curl_multi_remove_handle(m_multi, it.key());
        curl_easy_cleanup(it.key());
    }
    for (CURL *easy : std::as_const(m_pendingReleases))
        curl_easy_cleanup(easy);
    m_clients.clear();
    m_dispatcher->setDriver(nullptr);
}

void EkCurlMulti::add(CURL *easy, Client *client)
{
    m_clients.insert(easy, client);
    m_stackTimer.start();
    if (m_curlDepth > 0) {
        m_pendingAdds.append(easy);
        return;
    }
    curl_multi_add_handle(m_multi, easy);
}

void EkCurlMulti::release(CURL *easy)
{
    if (!easy)
        return;
    if (m_pendingAdds.removeOne(easy)) {
        m_clients.remove(easy);
        curl_easy_cleanup(easy);
        return;
    }
    // A handle whose transfer has ended is in neither m_clients nor the multi handle, so it can be
    // cleaned up at once even while curl runs.
    const bool added = m_clients.remove(easy) > 0;
    if (m_curlDepth > 0) {
        if (added)
            m_pendingReleases.append(easy);
        else
            curl_easy_cleanup(easy);
        return;
    }
    if (added)
        curl_multi_remove_handle(m_multi, easy);
    curl_easy_cleanup(easy);
}

void EkCurlMulti::curlReady()
{
    // Not from inside curl (a nested event loop in one of its callbacks): curl refuses that.
    if (m_curlDepth > 0)
        return;
    int running = 0;
    ++m_curlDepth;
    curl_multi_perform(m_multi, &running);
    --m_curlDepth;
    afterCurl();
}

void EkCurlMulti::afterCurl()
{
    if (m_curlDepth > 0)
        return;
    // Releases go first: removing a handle also drops its queued message, so the loop below does
    // not meet a handle that is gone.
    while (!m_pendingReleases.isEmpty()) {
        CURL *easy = m_pendingReleases.takeFirst();
        curl_multi_remove_handle(m_multi, easy);
        curl_easy_cleanup(easy);
    }
    // One message at a time: a client's reaction may release other handles, whose messages
    // curl then drops from its queue.
    int left = 0;
    while (CURLMsg *msg = curl_multi_info_read(m_multi, &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        CURL *easy = msg->easy_handle;
        // The result is copied out first, because the message is no longer valid once its handle
        // is removed.
        const CURLcode result = msg->data.result;
        curl_multi_remove_handle(m_multi, easy);
        Client *client = m_clients.take(easy);
        if (client)
            client->transferDone(result);
    }
    while (!m_pendingAdds.isEmpty())
        curl_multi_add_handle(m_multi, m_pendingAdds.takeFirst());
}
