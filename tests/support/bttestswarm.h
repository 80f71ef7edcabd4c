#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace libtorrent {
struct session;
}

// BitTorrent pieces for tests: torrents made from generated files, and seeders that listen on
// 127.0.0.1 only, with DHT, local discovery and port mapping off.
namespace BtTest {

struct MadeTorrent
{
    QByteArray bytes;   // the .torrent file
    QString infoHash;   // 40 hexadecimal digits, lower case
    QString name;
    qint64 size = 0;
};

// A v1 torrent of one generated file `name` (seed, size) written into `folder`.
MadeTorrent makeSingleFileTorrent(const QString &folder, const QString &name, quint32 seed, qint64 size,
                                  int pieceSize = 32768, const QStringList &trackers = {});

// A v1 torrent of a folder `name` in `folder` holding generated files (relative path, seed, size).
// `padded`: the library puts pad files (".pad/<n>") after the files so each starts on a piece.
struct GeneratedFile
{
    QString path;
    quint32 seed;
    qint64 size;
};
MadeTorrent makeMultiFileTorrent(const QString &folder, const QString &name, const QList<GeneratedFile> &files,
                                 int pieceSize = 32768, bool padded = false);

// The settings every test session uses: loopback only, nothing that reaches beyond the machine.
void applyLoopbackSettings(libtorrent::session &session);

class Seeder
{
public:
    Seeder();
    ~Seeder();
    Seeder(const Seeder &) = delete;
    Seeder &operator=(const Seeder &) = delete;

    // Seeds the torrent from the files in `folder` (checked, so a wrong file is noticed).
    bool seed(const MadeTorrent &torrent, const QString &folder);
    quint16 port() const;
    // Bytes uploaded so far, across all torrents.
    qint64 uploaded() const;
    libtorrent::session &session();

private:
    std::unique_ptr<libtorrent::session> m_session;
};

} // namespace BtTest
