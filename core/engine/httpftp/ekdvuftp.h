#pragma once

#include "core/engine/httpftp/ekdvuhttpftpdownloader.h"

// One FTP connection of a task: passive mode, binary type, the size from "SIZE" and, for a range,
// "REST" at its position. The first connection lays out the file; an FTP task without mirrors
// runs on that one connection.
class EkDvuFtp : public EkDvuHttpFtpDownloader
{
    Q_OBJECT
public:
    explicit EkDvuFtp(QObject *parent = nullptr);
    ~EkDvuFtp() override;

    void start() override;
    void stop() override;

protected:
    bool headerLine(const QByteArray &line) override;

private:
    bool rawCommandReplyCallback(int replyCode, const QByteArray &detail);
};
