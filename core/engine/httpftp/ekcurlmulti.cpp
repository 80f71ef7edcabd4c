#include "core/engine/httpftp/ekcurlmulti.h"

#include "core/engine/ekthreadstack.h"

#include <mutex>

#include <QSocketNotifier>

struct EkCurlMulti::SocketWatch
{
    QSocketNotifier *read = nullptr;
    QSocketNotifier *write = nullptr;
};

static void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

EkCurlMulti::EkCurlMulti(QObject *parent)
    : QObject(parent)
{
    globalInit();
    m_multi = curl_multi_init();
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETFUNCTION, &EkCurlMulti::socketCallback);
    curl_multi_setopt(m_multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERFUNCTION, &EkCurlMulti::timerCallback);
    curl_multi_setopt(m_multi, CURLMOPT_TIMERDATA, this);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { drive(CURL_SOCKET_TIMEOUT, 0); });
    m_stackTimer.setSingleShot(true);
    m_stackTimer.setInterval(1000);
    connect(&m_stackTimer, &QTimer::timeout, this, &EkThreadStack::releaseUnused);
}

EkCurlMulti::~EkCurlMulti()
{
    for (auto it = m_clients.cbegin(); it != m_clients.cend(); ++it) {
        if (!m_pendingAdds.contains(it.key()))
            curl_multi_remove_handle(m_multi, it.key());
        curl_easy_cleanup(it.key());
    }
    for (CURL *easy : std::as_const(m_pendingReleases))
        curl_easy_cleanup(easy);
    m_clients.clear();
    curl_multi_cleanup(m_multi);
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

int EkCurlMulti::socketCallback(CURL *, curl_socket_t fd, int what, void *userp, void *socketp)
{
    static_cast<EkCurlMulti *>(userp)->watchSocket(fd, what, static_cast<SocketWatch *>(socketp));
    return 0;
}

int EkCurlMulti::timerCallback(CURLM *, long timeoutMs, void *userp)
{
    auto *self = static_cast<EkCurlMulti *>(userp);
    if (timeoutMs < 0)
        self->m_timer.stop();
    else
        self->m_timer.start(int(qMin<long>(timeoutMs, 24L * 3600 * 1000)));
    return 0;
}

void EkCurlMulti::watchSocket(curl_socket_t fd, int what, SocketWatch *watch)
{
    if (what == CURL_POLL_REMOVE) {
        if (watch) {
            // The descriptor is about to be closed and may be reused at once: a disabled notifier
            // no longer watches it, and is deleted once its own signal (which may be running) is over.
            for (QSocketNotifier *n : {watch->read, watch->write}) {
                if (n) {
                    n->setEnabled(false);
                    n->deleteLater();
                }
            }
            delete watch;
        }
        curl_multi_assign(m_multi, fd, nullptr);
        return;
    }
    if (!watch) {
        watch = new SocketWatch;
        curl_multi_assign(m_multi, fd, watch);
    }
    const bool wantRead = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
    const bool wantWrite = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    if (wantRead && !watch->read) {
        watch->read = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(watch->read, &QSocketNotifier::activated, this, [this, fd] { drive(fd, CURL_CSELECT_IN); });
    }
    if (wantWrite && !watch->write) {
        watch->write = new QSocketNotifier(fd, QSocketNotifier::Write, this);
        connect(watch->write, &QSocketNotifier::activated, this, [this, fd] { drive(fd, CURL_CSELECT_OUT); });
    }
    if (watch->read)
        watch->read->setEnabled(wantRead);
    if (watch->write)
        watch->write->setEnabled(wantWrite);
}

void EkCurlMulti::drive(curl_socket_t fd, int events)
{
    int running = 0;
    ++m_curlDepth;
    curl_multi_socket_action(m_multi, fd, events, &running);
    --m_curlDepth;
    afterCurl();
}

void EkCurlMulti::afterCurl()
{
    if (m_curlDepth > 0)
        return;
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
        const CURLcode result = msg->data.result;
        curl_multi_remove_handle(m_multi, easy);
        Client *client = m_clients.take(easy);
        if (client)
            client->transferDone(result);
    }
    while (!m_pendingAdds.isEmpty())
        curl_multi_add_handle(m_multi, m_pendingAdds.takeFirst());
}
