#pragma once

#include <QByteArray>
#include <QString>

// What a magnet link says before its metadata arrives, read by the engine's one magnet parser.
// No library types here: the window side checks links with it too.
struct EkMagnetLink
{
    QByteArray infoHashV1; // 20 bytes; empty when the link names no v1 torrent
    QByteArray infoHashV2; // 32 bytes; empty when the link names no v2 torrent
    QByteArray fileSha1;   // 20 bytes of an "xt=urn:sha1:" value: it names a file, not a torrent
    QString name;          // "dn" reduced to one plain file name; empty when none is usable
    QString error;         // why the link cannot start a torrent (translated); empty when it can

    bool isValid() const { return error.isEmpty(); }

    static EkMagnetLink parse(const QString &link);
};
