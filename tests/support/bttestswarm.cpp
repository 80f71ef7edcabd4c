#include "tests/support/bttestswarm.h"

#include "tests/support/testutil.h"

#include <iterator>
#include <vector>

#include <libtorrent/alert_types.hpp>
#include <libtorrent/bencode.hpp>
#include <libtorrent/create_torrent.hpp>
#include <libtorrent/session.hpp>
#include <libtorrent/settings_pack.hpp>
#include <libtorrent/torrent_info.hpp>
#include <libtorrent/torrent_status.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

namespace lt = libtorrent;

namespace BtTest {

MadeTorrent makeSingleFileTorrent(const QString &folder, const QString &name, quint32 seed, qint64 size, int pieceSize,
                                  const QStringList &trackers)
{
    MadeTorrent made;
    const QString path = QDir(folder).absoluteFilePath(name);
    if (!TestUtil::writeGeneratedFile(path, seed, size))
        return made;
    lt::file_storage files;
    lt::add_files(files, path.toStdString());
    lt::create_torrent creator(files, pieceSize, lt::create_torrent::v1_only);
    for (int i = 0; i < trackers.size(); ++i)
        creator.add_tracker(trackers.at(i).toStdString(), i);
    lt::set_piece_hashes(creator, QDir(folder).absolutePath().toStdString());
    std::vector<char> bytes;
    lt::bencode(std::back_inserter(bytes), creator.generate());
    made.bytes = QByteArray(bytes.data(), qsizetype(bytes.size()));
    const lt::torrent_info info(lt::span<const char>(bytes.data(), bytes.size()), lt::from_span);
    made.infoHash = QString::fromLatin1(QByteArray(info.info_hashes().v1.data(), 20).toHex());
    made.name = name;
    made.size = size;
    return made;
}

MadeTorrent makeMultiFileTorrent(const QString &folder, const QString &name, const QList<GeneratedFile> &files,
                                 int pieceSize, bool padded)
{
    MadeTorrent made;
    const QString root = QDir(folder).absoluteFilePath(name);
    qint64 total = 0;
    for (const GeneratedFile &file : files) {
        const QString path = root + QLatin1Char('/') + file.path;
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!TestUtil::writeGeneratedFile(path, file.seed, file.size))
            return made;
        total += file.size;
    }
    lt::file_storage storage;
    lt::add_files(storage, root.toStdString());
    lt::create_torrent creator(storage, pieceSize,
                               padded ? lt::create_torrent::v1_only | lt::create_torrent::canonical_files
                                      : lt::create_torrent::v1_only);
    lt::set_piece_hashes(creator, QDir(folder).absolutePath().toStdString());
    std::vector<char> bytes;
    lt::bencode(std::back_inserter(bytes), creator.generate());
    made.bytes = QByteArray(bytes.data(), qsizetype(bytes.size()));
    const lt::torrent_info info(lt::span<const char>(bytes.data(), bytes.size()), lt::from_span);
    made.infoHash = QString::fromLatin1(QByteArray(info.info_hashes().v1.data(), 20).toHex());
    made.name = name;
    made.size = total;
    return made;
}

void applyLoopbackSettings(lt::session &session)
{
    lt::settings_pack pack;
    pack.set_bool(lt::settings_pack::enable_dht, false);
    pack.set_bool(lt::settings_pack::enable_lsd, false);
    pack.set_bool(lt::settings_pack::enable_upnp, false);
    pack.set_bool(lt::settings_pack::enable_natpmp, false);
    pack.set_bool(lt::settings_pack::allow_multiple_connections_per_ip, true);
    pack.set_str(lt::settings_pack::listen_interfaces, "127.0.0.1:0");
    pack.set_str(lt::settings_pack::outgoing_interfaces, "127.0.0.1");
    pack.set_int(lt::settings_pack::alert_mask, int(static_cast<std::uint32_t>(lt::alert_category::error | lt::alert_category::status)));
    session.apply_settings(pack);
}

Seeder::Seeder()
{
    lt::settings_pack pack;
    pack.set_bool(lt::settings_pack::enable_dht, false);
    pack.set_bool(lt::settings_pack::enable_lsd, false);
    pack.set_bool(lt::settings_pack::enable_upnp, false);
    pack.set_bool(lt::settings_pack::enable_natpmp, false);
    pack.set_str(lt::settings_pack::listen_interfaces, "127.0.0.1:0");
    m_session = std::make_unique<lt::session>(lt::session_params(pack));
    applyLoopbackSettings(*m_session);
}

Seeder::~Seeder()
{
    if (m_session)
        m_session->abort();
    m_session.reset();
}

bool Seeder::seed(const MadeTorrent &torrent, const QString &folder)
{
    lt::add_torrent_params params;
    params.ti = std::make_shared<lt::torrent_info>(lt::span<const char>(torrent.bytes.constData(), torrent.bytes.size()),
                                                   lt::from_span);
    params.save_path = QDir(folder).absolutePath().toStdString();
    params.flags &= ~lt::torrent_flags::auto_managed;
    params.flags &= ~lt::torrent_flags::paused;
    lt::torrent_handle handle = m_session->add_torrent(params);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 20000) {
        std::vector<lt::alert *> alerts;
        m_session->pop_alerts(&alerts); // keep the queue short
        const lt::torrent_status status = handle.status();
        if (status.is_seeding)
            return true;
        QThread::msleep(20);
    }
    return false;
}

quint16 Seeder::port() const
{
    return m_session->listen_port();
}

qint64 Seeder::uploaded() const
{
    qint64 total = 0;
    for (const lt::torrent_handle &handle : m_session->get_torrents())
        total += handle.status().total_payload_upload;
    return total;
}

lt::session &Seeder::session()
{
    return *m_session;
}

} // namespace BtTest
