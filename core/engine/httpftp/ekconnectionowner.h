#pragma once

#include <QtGlobal>

class EkCurlMulti;
class EkDvuHttpFtpDownloader;

// What a connection needs from the one that runs it (the task thread): the loop its transfer runs
// in, and the two moments that concern the other connections of the task.
class EkConnectionOwner
{
public:
    virtual EkCurlMulti *curlMulti() const = 0;
    // The first connection learned the size and laid out the file: more connections, or none.
    virtual void firstConnectionLaidOut(EkDvuHttpFtpDownloader *connection) = 0;
    // The connection's source reports another size than the task's.
    virtual void sizeMismatch(EkDvuHttpFtpDownloader *connection, qint64 reportedSize) = 0;

protected:
    ~EkConnectionOwner() = default;
};
