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

    // 40 hexadecimal digits and nothing around them: a bare info hash.
    static bool isInfoHash(const QString &text);
    // The value of the first "xt" argument, found as the library's url_has_argument finds it: after
    // the first "?", right behind it or behind an "&", up to the next "&". Empty when there is none.
    static QString firstXt(const QString &link);
    // The first "xt" is "urn:btih:" with a hash behind it (40 hexadecimal digits or 32 base32
    // letters): the link names a torrent before anything else. A link that names a file first
    // ("urn:sha1") or a hash in another case cannot be added.
    static bool firstXtNamesTorrent(const QString &link);
};
