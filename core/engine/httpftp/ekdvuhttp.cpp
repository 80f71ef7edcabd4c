/*
 * Fetches a file or an open-ended range over HTTP, one request at a time. start() leads to
 * request(), which builds the address, headers and proxy settings and launches the transfer.
 * headerLine() gathers the few headers that matter, and the empty line after them lets
 * responseHeaderCallback() choose between laying out the file, accepting a range, falling back and
 * following a redirect. Refusing a header line ends the transfer, and the segment's state then
 * tells transferEnded() what that end means.
 */
#include "core/engine/httpftp/ekdvuhttp.h"

#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/tasks/ektasktype.h"

#include <curl/curl.h>

#include <QFile>
#include <QUrl>

namespace {

bool isHttpScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// A port that is not written out reads as -1, so an address with its default port spelled out and
// one without it count as different origins, and credentials are not carried between them.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port() == b.port();
}

// "bytes first-last/total"; false when it is not that.
bool parseContentRange(const QByteArray &value, qint64 *first, qint64 *last, qint64 *total)
{
    const QByteArray v = value.trimmed();
    if (!v.toLower().startsWith("bytes "))
        return false;
    // For "bytes 100-199/1000" the dash is at 3 and the slash at 7, which gives first 100, last
    // 199 and total 1000. An unknown total ("*") is refused, since it cannot be compared with the
    // recorded size.
    const QByteArray range = v.mid(6).trimmed();
    const int dash = range.indexOf('-');
    const int slash = range.indexOf('/');
    if (dash <= 0 || slash <= dash)
        return false;
    bool ok1 = false, ok2 = false, ok3 = false;
    *first = range.left(dash).trimmed().toLongLong(&ok1);
    *last = range.mid(dash + 1, slash - dash - 1).trimmed().toLongLong(&ok2);
    *total = range.mid(slash + 1).trimmed().toLongLong(&ok3);
    return ok1 && ok2 && ok3 && *first >= 0 && *last >= *first && *total > *last;
}

} // namespace

EkDvuHttp::EkDvuHttp(QObject *parent)
    : EkDvuHttpFtpDownloader(parent)
{
    taskKind = EkTaskType::KindHttp;
}

EkDvuHttp::~EkDvuHttp()
{
    // The transfer goes before the header list, which curl reads through the pointer it was given
    // and does not copy.
    abortTransfer();
    curl_slist_free_all(m_headers);
}

// Gives an empty value for an address that does not parse, and request() then sends no Referer.
QByteArray EkDvuHttp::refererFor(const QString &url)
{
    const QUrl parsed = QUrl::fromEncoded(url.toUtf8());
    if (!parsed.isValid())
        return QByteArray();
    const QByteArray value = parsed.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment).toEncoded();
    return isSingleLine(value) ? value : QByteArray();
}

void EkDvuHttp::start()
{
    m_redirects = 0;
    if (record->failureCount == -1) {
        // A run after a failure: one connection for the whole file, from a fresh file.
        record->failureCount = 0;
        QFile::remove(record->savePath);
    }
    request();
}

void EkDvuHttp::stop()
{
    abortTransfer();
}

void EkDvuHttp::request()
{
    // transferEnded() takes a filled target as a redirect to follow, so one left over would send
    // this request round again.
    m_redirectTarget.clear();
    prepareBlockMap();
    const QString current = url.get();
    const QUrl parsed = QUrl::fromEncoded(current.toUtf8());
    if (!parsed.isValid() || !isHttpScheme(parsed) || parsed.host().isEmpty()) {
        markFailed(ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "Not a valid HTTP address: %1")).arg(current));
        return;
    }

    QByteArray requestUrl = parsed.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment | QUrl::RemovePath
                                            | QUrl::RemoveQuery)
                                .toEncoded();
    // Decoding and encoding again gives one spelling whether or not the address was already
    // encoded: "/a b(1)" and "/a%20b(1)" both become "/a%20b(1)". The query below keeps its own
    // encoding, where "&" and "%26" differ in meaning.
    QByteArray path = QUrl::toPercentEncoding(parsed.path(QUrl::FullyDecoded), "!$&'()*+,;=:@/");
    if (path.isEmpty())
        path = "/";
    requestUrl += path;
    if (parsed.hasQuery())
        requestUrl += '?' + parsed.query(QUrl::FullyEncoded).toLatin1();

    // The previous request's list can go now: transferDone() cleans up the old handle before a
    // redirect or a next range leads here.
    curl_slist_free_all(m_headers);
    m_headers = nullptr;
    // A value with a line break is left out whole, because it would add header lines of its own to
    // the request.
    auto addHeader = [this](const QByteArray &name, const QByteArray &value) {
        if (isSingleLine(value))
            m_headers = curl_slist_append(m_headers, (name + ": " + value).constData());
    };
    addHeader("Accept", "*/*");
    addHeader("User-Agent", engine().userAgent().toUtf8());
    // Position 1000 asks for "bytes=1000-". The end is left open; receive() stops at the segment's
    // rangeEnd.
    if (segment().ranged == 1)
        addHeader("Range", "bytes=" + QByteArray::number(segment().position.load()) + '-');
    const QByteArray referer = refererFor(record->referrer.isEmpty() ? current : record->referrer);
    if (!referer.isEmpty())
        addHeader("Referer", referer);
    addHeader("Cache-Control", "no-cache");
    addHeader("Connection", "close");

    m_easy = newTransfer(requestUrl);
    if (!m_easy) {
        markFailed(ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "The transfer could not be set up.")));
        return;
    }
    curl_easy_setopt(m_easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
    // Without this, a proxy's answer to CONNECT would pass through headerLine(), and its empty
    // line would be judged as the file server's response.
    curl_easy_setopt(m_easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    const QString user = parsed.userName(QUrl::FullyDecoded);
    if (!user.isEmpty()) {
        curl_easy_setopt(m_easy, CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
        curl_easy_setopt(m_easy, CURLOPT_USERNAME, user.toUtf8().constData());
        curl_easy_setopt(m_easy, CURLOPT_PASSWORD, parsed.password(QUrl::FullyDecoded).toUtf8().constData());
    }
    const EkHttpFtpProxy proxy = engine().proxy();
    // Type 1 is SOCKS5 with host names resolved by the proxy, type 2 an HTTP proxy. For other
    // types, the system flag leaves curl's proxy option unset, so that curl consults the
    // environment.
    if (proxy.proxyType == 1 || proxy.proxyType == 2) {
        curl_easy_setopt(m_easy, CURLOPT_PROXYTYPE, long(proxy.proxyType == 1 ? CURLPROXY_SOCKS5_HOSTNAME : CURLPROXY_HTTP));
        curl_easy_setopt(m_easy, CURLOPT_PROXY, proxy.proxyHost.toUtf8().constData());
        curl_easy_setopt(m_easy, CURLOPT_PROXYPORT, long(quint16(proxy.proxyPort)));
        curl_easy_setopt(m_easy, CURLOPT_NOPROXY, ""); // the setting holds for every host
        if (!proxy.proxyUser.isEmpty()) {
            curl_easy_setopt(m_easy, CURLOPT_PROXYUSERNAME, proxy.proxyUser.toUtf8().constData());
            curl_easy_setopt(m_easy, CURLOPT_PROXYPASSWORD, proxy.proxyPassword.toUtf8().constData());
        }
    } else if (!proxy.system) {
        // No proxy means none, whatever the environment says.
        curl_easy_setopt(m_easy, CURLOPT_PROXY, "");
    }
    m_contentLength = -1;
    m_contentRange.clear();
    m_location.clear();
    launch();
}

bool EkDvuHttp::headerLine(const QByteArray &line)
{
    // One transfer can bring several header blocks, such as a 100 before the real answer. Each
    // status line starts afresh, so that no length or location carries over.
    if (line.startsWith("HTTP/")) {
        m_contentLength = -1;
        m_contentRange.clear();
        m_location.clear();
        return true;
    }
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty()) {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        // An interim response is not the answer; the final one follows in a block of its own.
        if (status >= 100 && status < 200)
            return true;
        return responseHeaderCallback(int(status));
    }
    const int colon = trimmed.indexOf(':');
    if (colon <= 0)
        return true;
    const QByteArray name = trimmed.left(colon).trimmed().toLower();
    const QByteArray value = trimmed.mid(colon + 1).trimmed();
    if (name == "content-length") {
        bool ok = false;
        const qint64 length = value.toLongLong(&ok);
        // -1 stands for an unknown length, which sends a 200 response to a first connection down
        // the streaming path.
        m_contentLength = ok && length >= 0 ? length : -1;
    } else if (name == "content-range") {
        m_contentRange = value;
    } else if (name == "location") {
        m_location = value;
    }
    return true;
}

bool EkDvuHttp::responseHeaderCallback(int status)
{
    if (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) {
        if (m_location.isEmpty()) {
            markFailed();
            return false;
        }
        return followRedirect(m_location);
    }
    if (status == 200) {
        // A 200 to a range request means that the whole file is coming. Reading it from the start
        // is an option only if its length matches the recorded size.
        if (segment().ranged == 1)
            return rangeRefused(record->size > 0 && m_contentLength == record->size);
        if (m_contentLength >= 0) {
            const qint64 size = m_contentLength;
            if (!layOutFile(size))
                return false;
            if (size == 0) {
                // Nothing to receive: the (empty) range is complete.
                closeFile();
                // With RangeDone set, transferEnded() takes the aborted transfer for a finished
                // range and not for a failure.
                segment().state = RangeDone;
                setStopping();
                return false;
            }
            return true;
        }
        return acceptStreamingBody();
    }
    if (status == 206 && segment().ranged == 1)
        return acceptRangeResponse();
    markFailed(ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "The server answered with status %1.")).arg(status));
    return false;
}

bool EkDvuHttp::acceptRangeResponse()
{
    qint64 first = 0, last = 0, total = 0;
    if (!parseContentRange(m_contentRange, &first, &last, &total))
        return rangeRefused(false);
    // Another total means that the file on the server is not the one laid out, so its bytes must
    // not be mixed in.
    if (total != record->size) {
        markFailed();
        if (m_owner)
            m_owner->sizeMismatch(this, total);
        return false;
    }
    // The range must begin exactly at the position, or bytes would land at the wrong offset. A
    // given length must agree too: 100-199 needs 100.
    if (first != segment().position || (m_contentLength >= 0 && m_contentLength != last - first + 1))
        return rangeRefused(false);
    setBlockSize(record->size);
    // The reply's end is exclusive: a last byte of 199 gives 200.
    return acceptBody(last + 1);
}

bool EkDvuHttp::rangeRefused(bool bodyFromStart)
{
    const EkSegmentMap::RangeFallback fallback = segmentMap()->rangeRefused(segmentIndex(), bodyFromStart);
    if (fallback == EkSegmentMap::ReadFromStart) {
        setBlockSize(record->size);
        // receive() drops this many bytes before it writes: with the position at 1000, the first
        // 1000 are skipped and the next one goes to offset 1000. It is set here, after the
        // headers, because launch() resets it to 0.
        m_skip = segment().position;
        return acceptBody(record->size.load());
    }
    if (fallback == EkSegmentMap::GiveUp)
        markFailed();
    setStopping();
    return false;
}

bool EkDvuHttp::followRedirect(const QByteArray &location)
{
    // The count runs on across the requests of one start(): with a limit of 5, the sixth redirect
    // fails.
    if (++m_redirects > kMaxRedirects) {
        markFailed();
        return false;
    }
    const QUrl base = QUrl::fromEncoded(url.get().toUtf8());
    const QUrl relative = QUrl::fromEncoded(location);
    QUrl target = base.resolved(relative);
    if (!relative.isValid() || !target.isValid() || !isHttpScheme(target) || target.host().isEmpty()) {
        markFailed();
        return false;
    }
    // The user's credentials are for the host they were given for.
    if (!sameOrigin(base, target) && relative.userInfo().isEmpty())
        target.setUserInfo(QString());
    // The target is only noted here, since this runs inside a callback of the handle that a new
    // request would replace. Returning false ends the transfer, and transferEnded() sends the next
    // request.
    m_redirectTarget = QString::fromUtf8(target.toEncoded());
    redirected = true;
    setStopping();
    return false;
}

void EkDvuHttp::transferEnded(CURLcode result)
{
    // The result is not looked at: refusing the header line makes curl report an error for a
    // redirect that went as planned.
    if (!m_redirectTarget.isEmpty() && segment().state == Started) {
        // The connection keeps the new address, so a further relative redirect resolves against it
        // and request() reads it from here.
        url = m_redirectTarget;
        request();
        return;
    }
    EkDvuHttpFtpDownloader::transferEnded(result);
}
