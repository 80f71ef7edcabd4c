/*
 * Reads magnet links in two ways. parse() hands the link to the engine's parser and copies hashes,
 * name and error into plain Qt values, while the firstXt functions look at the text alone, without
 * the library.
 */
#include "core/engine/bt/ekmagnetlink.h"

#include "core/engine/bt/ekbttorrent.h"

#include <libtorrent/add_torrent_params.hpp>

#include <QRegularExpression>

EkMagnetLink EkMagnetLink::parse(const QString &link)
{
    EkMagnetLink result;
    libtorrent::add_torrent_params params;
    EkBtTorrent::parseMagnetLink(link, params, &result.error);
    if (params.info_hashes.has_v1())
        result.infoHashV1 = QByteArray(params.info_hashes.v1.data(), int(params.info_hashes.v1.size()));
    if (params.info_hashes.has_v2())
        result.infoHashV2 = QByteArray(params.info_hashes.v2.data(), int(params.info_hashes.v2.size()));
    result.name = QString::fromStdString(params.name);

    // A file's SHA-1 is written like a torrent's info hash: the same reading gives its bytes.
    static const QString sha1Argument = QStringLiteral("xt=urn:sha1:");
    // The parser runs a second time on a changed copy: behind "xt=" the 9 characters "urn:sha1:"
    // become "urn:btih:". The null error pointer keeps a failure here out of `result.error`.
    QString asTorrent = link;
    const qsizetype at = asTorrent.indexOf(sha1Argument);
    if (at > 0 && (asTorrent.at(at - 1) == QLatin1Char('?') || asTorrent.at(at - 1) == QLatin1Char('&'))) {
        asTorrent.replace(at + 3, 9, QStringLiteral("urn:btih:"));
        libtorrent::add_torrent_params sha1Params;
        if (EkBtTorrent::parseMagnetLink(asTorrent, sha1Params, nullptr) && sha1Params.info_hashes.has_v1())
            result.fileSha1 = QByteArray(sha1Params.info_hashes.v1.data(), int(sha1Params.info_hashes.v1.size()));
    }
    return result;
}

bool EkMagnetLink::isInfoHash(const QString &text)
{
    static const QRegularExpression hex(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Fa-f]{40}")));
    return hex.match(text).hasMatch();
}

// For "magnet:?dn=a&xt=urn:sha1:X&xt=urn:btih:Y" this gives "urn:sha1:X". Without a further "&"
// the argument runs to the end of the link.
QString EkMagnetLink::firstXt(const QString &link)
{
    const qsizetype query = link.indexOf(QLatin1Char('?'));
    if (query < 0)
        return QString();
    qsizetype at = query + 1;
    while (at < link.size()) {
        const qsizetype end = link.indexOf(QLatin1Char('&'), at);
        const QString argument = link.mid(at, end < 0 ? -1 : end - at);
        if (argument.startsWith(QLatin1String("xt=")))
            return argument.mid(3);
        if (end < 0)
            break;
        at = end + 1;
    }
    return QString();
}

// Only the first "xt" counts, so a torrent hash behind a file's hash gives false.
bool EkMagnetLink::firstXtNamesTorrent(const QString &link)
{
    static const QRegularExpression base32(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z2-7]{32}")));
    const QString xt = firstXt(link);
    if (!xt.startsWith(QLatin1String("urn:btih:")))
        return false;
    const QString hash = xt.mid(9);
    return isInfoHash(hash) || base32.match(hash).hasMatch();
}
