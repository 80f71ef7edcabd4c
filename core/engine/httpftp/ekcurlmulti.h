#pragma once

#include "core/engine/httpftp/ekcurldispatcher.h"

#include <curl/curl.h>

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

// libcurl's multi interface on the thread that owns this object, whose event loop must be an
// EkCurlDispatcher: the thread waits in curl's poll and then lets curl go over the transfers.
// Many transfers share the loop, so a task thread's connections need no threads of their own.
//
// curl must never see a handle added or removed from inside one of its own callbacks; add and
// release may be called at any time, and while curl is running they wait until it has returned.
class EkCurlMulti : public QObject, private EkCurlDispatcher::Driver
{
public:
    // Told when its transfer has ended; the handle has left the multi handle by then, so the
    // client may set it up again and add it, or release it.
    class Client
    {
    public:
        virtual void transferDone(CURLcode result) = 0;

    protected:
        ~Client() = default;
    };

    explicit EkCurlMulti(QObject *parent = nullptr);
    ~EkCurlMulti() override;
    EkCurlMulti(const EkCurlMulti &) = delete;
    EkCurlMulti &operator=(const EkCurlMulti &) = delete;

    // A second after the last transfer was added, the thread gives back the stack pages that
    // curl's set-up of a transfer touched (several pages deep, once per request): with a thread
    // per task, a thousand running tasks kept them all.
    void add(CURL *easy, Client *client);
    // Takes the transfer out (no transferDone follows) and cleans the handle up.
    void release(CURL *easy);
    int transferCount() const { return int(m_clients.size()); }

private:
    void curlReady() override;
    void afterCurl();

    EkCurlDispatcher *const m_dispatcher;
    CURLM *m_multi = nullptr;
    QTimer m_stackTimer;
    int m_curlDepth = 0;
    QHash<CURL *, Client *> m_clients;   // added (or waiting to be added) transfers
    QList<CURL *> m_pendingAdds;
    QList<CURL *> m_pendingReleases;
};
