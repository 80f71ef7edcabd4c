/*
 * Fetches a file, or one range of it, over FTP by setting up a curl handle and judging the
 * server's replies as they arrive. start() checks the address and launches the transfer; curl then
 * passes each reply line to headerLine(), which hands complete replies to
 * rawCommandReplyCallback(). The reply to "SIZE" decides how the body is taken: laid out as a new
 * file, written into an existing one, or streamed with its length unknown. Until that reply has
 * been accepted, the base class drops body bytes.
 */
#include "core/engine/httpftp/ekdvuftp.h"

#include "core/engine/tasks/ekdownloadenginedoc.h"
#include "core/engine/tasks/ekdownloadtaskdoc.h"
#include "core/engine/tasks/ektasktype.h"

#include <curl/curl.h>

#include <QUrl>

EkDvuFtp::EkDvuFtp(QObject *parent)
    : EkDvuHttpFtpDownloader(parent)
{
    taskKind = EkTaskType::KindFtp;
}

EkDvuFtp::~EkDvuFtp()
{
    abortTransfer();
}

void EkDvuFtp::start()
{
    prepareBlockMap();
    const QUrl parsed = QUrl::fromEncoded(url.get().toUtf8());
    const QString path = parsed.path(QUrl::FullyDecoded);
    const QString user = parsed.userName(QUrl::FullyDecoded);
    const QString password = parsed.password(QUrl::FullyDecoded);
    // Path, user and password are tested after decoding, because they go out as lines of the
    // control connection: an encoded line break in one of them would otherwise start a command of
    // its own.
    if (!parsed.isValid() || parsed.scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) != 0
        || parsed.host().isEmpty() || path.isEmpty() || !isSingleLine(path.toUtf8()) || !isSingleLine(user.toUtf8())
        || !isSingleLine(password.toUtf8())) {
        markFailed(ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "Not a valid FTP address.")));
        return;
    }
    // "SIZE" and "RETR" name the URL's whole path: the leading slash is sent encoded, so that curl
    // neither changes folders nor drops it.
    QByteArray requestUrl = parsed.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment | QUrl::RemovePath
                                            | QUrl::RemoveQuery)
                                .toEncoded();
    if (parsed.port() < 0)
        requestUrl += ":21";
    // Slashes within the path are encoded as well: "/a b.bin" is appended as "/%2Fa%20b.bin".
    requestUrl += '/' + QUrl::toPercentEncoding(path);

    m_easy = newTransfer(requestUrl);
    if (!m_easy) {
        markFailed(ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "The transfer could not be set up.")));
        return;
    }
    curl_easy_setopt(m_easy, CURLOPT_FTP_USE_EPSV, 0L);
    curl_easy_setopt(m_easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(m_easy, CURLOPT_TRANSFERTEXT, 0L);
    // FTP goes direct unless the system's proxy configuration is followed.
    if (!record->engine || !record->engine->proxy().system)
        curl_easy_setopt(m_easy, CURLOPT_PROXY, "");
    if (!user.isEmpty()) {
        curl_easy_setopt(m_easy, CURLOPT_USERNAME, user.toUtf8().constData());
        curl_easy_setopt(m_easy, CURLOPT_PASSWORD, password.toUtf8().constData());
    }
    // Curl sends this offset as "REST". The end of the range is not sent; receive() ends the
    // transfer once the position reaches rangeEnd.
    if (segment().ranged == 1)
        curl_easy_setopt(m_easy, CURLOPT_RESUME_FROM_LARGE, curl_off_t(segment().position.load()));
    launch();
}

void EkDvuFtp::stop()
{
    abortTransfer();
}

bool EkDvuFtp::headerLine(const QByteArray &line)
{
    // Only the last line of a reply counts ("213 1234", not "213-...").
    if (line.size() < 4 || line.at(3) != ' ')
        return true;
    bool ok = false;
    const int code = line.left(3).toInt(&ok);
    if (!ok)
        return true;
    // Once the segment has failed or its range is done, a late reply must not change that outcome.
    if (segment().state != Started && segment().state != Streaming)
        return true;
    return rawCommandReplyCallback(code, line.mid(4).trimmed());
}

bool EkDvuFtp::rawCommandReplyCallback(int replyCode, const QByteArray &detail)
{
    // Returning false makes the header callback report zero bytes, on which curl ends the
    // transfer. The failure is marked first, so that transferEnded() finds the state Failed and
    // does not count it twice.
    if (replyCode >= 400) {
        markFailed(ownReason(QT_TRANSLATE_NOOP("EkDvuHttpFtpDownloader", "The server answered: %1 %2"))
                       .arg(QString::number(replyCode), QString::fromUtf8(detail)));
        return false;
    }
    // 213 is the answer to "SIZE". Only the first one accepted counts: another would open or lay
    // out the file again under a running body.
    if (replyCode != 213 || m_bodyAccepted)
        return true;
    bool ok = false;
    const qint64 size = detail.toLongLong(&ok);
    if (!ok) {
        markFailed();
        return false;
    }
    // A range fits only the file the task was laid out for. With a recorded size of 1000 and an
    // answer of 1200, the bytes would come from a different file, so the connection fails and the
    // owner is told the new size.
    if (segment().ranged == 1) {
        if (size != record->size) {
            markFailed();
            if (m_owner)
                m_owner->sizeMismatch(this, size);
            return false;
        }
        setBlockSize(size);
        return acceptBody(size);
    }
    // A size of zero or less is not taken as an empty file: the body is streamed, and its end sets
    // the size.
    if (size <= 0)
        return acceptStreamingBody();
    return layOutFile(size);
}
