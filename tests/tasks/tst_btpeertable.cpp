/*
 * Feeds hand-made libtorrent peer_info entries through the same path in each table test: peer()
 * builds an entry, btPeerViews() converts the list, and fill() or refresh() writes the rows. The
 * results are read back from the cells of a plain QTableWidget, or from helpers such as
 * statusText() and flagIconPath(). fill() sets up the rows for a first list, and refresh() then
 * updates them in place, which is why the tests on row order and kept icons call both. A new table
 * is built before every test, so no rows carry over.
 */
#include "tests/support/dorvutest.h"
#include "core/engine/bt/ekbtpeerviews.h"
#include "core/engine/ekgeolocation.h"
#include "tasks/ekbtpeertable.h"
#include "widgets/eksliceprogressbar.h"

#include <libtorrent/address.hpp>
#include <libtorrent/peer_info.hpp>

#include <QApplication>
#include <QIcon>
#include <QTableWidget>

namespace lt = libtorrent;

// The peers table over peer lists made up here: rows keyed by address and port, kept in place
// between refreshes, and the texts the library's flags turn into.
class TestBtPeerTable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void ipv6PeersAreSkipped();
    void rowsFollowTheFirstEntries();
    void staleRowsGo();
    void statusTexts_data();
    void statusTexts();
    void clientAndSourceTexts();
    void newRowShowsPlusUntilItsFirstUpdate();
    void countryFlags();
    void locationArguments();

private:
    static lt::peer_info peer(const char *address, int port, lt::peer_flags_t flags = {});
    static QList<EkBtPeerView> views(const std::vector<lt::peer_info> &peers)
    {
        return btPeerViews(peers);
    }
    QStringList keys() const;

    // Columns as the tests read them: 0 address and port, 1 status, 2 connection type, 3 client, 4
    // source, 5 progress bar, 6 download speed, 10 and 11 limits.
    std::unique_ptr<QTableWidget> m_table;
    std::unique_ptr<EkBtPeerTable> m_peers;
};

// Builds the smallest entry the table needs: an address, a port and the flags. The source is left
// empty and the type is an ordinary peer, so tests set only the fields they are about.
// make_address throws on a malformed address.
lt::peer_info TestBtPeerTable::peer(const char *address, int port, lt::peer_flags_t flags)
{
    lt::peer_info info{};
    info.ip = lt::tcp::endpoint(lt::make_address(address), std::uint16_t(port));
    info.flags = flags;
    info.source = {};
    info.connection_type = lt::peer_info::standard_bittorrent;
    return info;
}

// Lists the first column from top to bottom, so one comparison covers which rows exist and their
// order.
QStringList TestBtPeerTable::keys() const
{
    QStringList list;
    for (int row = 0; row < m_table->rowCount(); ++row)
        list.append(m_table->item(row, 0)->text());
    return list;
}

void TestBtPeerTable::init()
{
    m_table = std::make_unique<QTableWidget>(0, 13);
    m_peers = std::make_unique<EkBtPeerTable>(m_table.get());
}

void TestBtPeerTable::ipv6PeersAreSkipped()
{
    // The IPv6 entry stands in the middle to show that skipping it leaves no empty row between its
    // neighbours.
    m_peers->fill(views({peer("10.0.0.1", 6881), peer("2001:db8::1", 6881), peer("10.0.0.2", 51413)}));
    QCOMPARE(keys(), (QStringList{QStringLiteral("10.0.0.1:6881"), QStringLiteral("10.0.0.2:51413")}));
}

void TestBtPeerTable::rowsFollowTheFirstEntries()
{
    std::vector<lt::peer_info> list;
    for (int i = 0; i < 250; ++i)
        list.push_back(peer(qPrintable(QStringLiteral("10.1.%1.%2").arg(i / 200).arg(i % 200 + 1)), 7000 + i));
    m_peers->fill(views(list));
    // Only the first 200 of the 250 entries get a row.
    QCOMPARE(m_table->rowCount(), 200);
    QCOMPARE(m_table->item(199, 0)->text(), QStringLiteral("10.1.0.200:7199"));

    // The first peer moves to place 250: its row stays where it was; peers now among the first
    // 200 that had no row get one at the end.
    std::rotate(list.begin(), list.begin() + 1, list.end());
    m_peers->refresh(views(list));
    // After the rotation the first 200 entries are the old numbers 1 to 200. Of these only number
    // 200 had no row, so one is added, and the row of number 0 is kept: 200 + 1 = 201.
    QCOMPARE(m_table->rowCount(), 201);
    QCOMPARE(m_table->item(0, 0)->text(), QStringLiteral("10.1.0.1:7000"));
    QCOMPARE(m_table->item(200, 0)->text(), QStringLiteral("10.1.1.1:7200"));
}

void TestBtPeerTable::staleRowsGo()
{
    std::vector<lt::peer_info> list;
    for (int i = 0; i < 6; ++i)
        list.push_back(peer(qPrintable(QStringLiteral("10.2.0.%1").arg(i + 1)), 6881));
    m_peers->fill(views(list));
    QCOMPARE(m_table->rowCount(), 6);

    // Two neighbours leave; one moves beyond place 300 behind IPv6 entries, which count too.
    std::vector<lt::peer_info> next = {list[0], list[3], list[5]};
    // The three kept peers and these 300 entries put list[4] at place 304 and list[1] at 305. Both
    // are still in the list but too far back to keep their rows, while list[2] is gone altogether.
    for (int i = 0; i < 300; ++i)
        next.push_back(peer("2001:db8::2", 7000 + i));
    next.push_back(list[4]);
    next.push_back(list[1]);
    m_peers->refresh(views(next));
    // The rows of list[1] and list[2] were adjacent. A removal loop that moved on after deleting
    // the first would step over the second, which slides into its place.
    QCOMPARE(keys(), (QStringList{QStringLiteral("10.2.0.1:6881"), QStringLiteral("10.2.0.4:6881"),
                                  QStringLiteral("10.2.0.6:6881")}));
}

void TestBtPeerTable::statusTexts_data()
{
    // The flags travel as a plain integer because a QTest column needs a type known to Qt's
    // meta-type system; statusTexts() turns the number back into libtorrent flags.
    QTest::addColumn<quint64>("flags");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    const auto row = [](const char *name, lt::peer_flags_t flags, const char *text, const char *icon) {
        QTest::newRow(name) << quint64(static_cast<std::uint32_t>(flags)) << QString::fromUtf8(text)
                            << QString::fromUtf8(icon);
    };
    // Rows with several flags fix which one wins: seed beats connecting, connecting beats choked,
    // and remote_choked beats interesting. Encryption does not compete; it adds a suffix to the
    // text and replaces the icon. An empty icon means that the status sets none.
    row("none", {}, "Queuing", ":/icons/queue.png");
    row("seed before connecting", lt::peer_info::seed | lt::peer_info::connecting, "Seeding", ":/icons/upload.png");
    row("connecting", lt::peer_info::connecting | lt::peer_info::choked, "Connecting...", ":/icons/wave.png");
    row("choked", lt::peer_info::choked, "Loading...", ":/icons/load.png");
    row("remote choked", lt::peer_info::remote_choked | lt::peer_info::interesting, "Loading...", ":/icons/load.png");
    row("remote interested", lt::peer_info::remote_interested, "Peer interested in your file", "");
    row("interesting", lt::peer_info::interesting, "You interested in peer's file", "");
    row("handshake", lt::peer_info::handshake, "Protocol handshake", "");
    row("outward", lt::peer_info::local_connection, "Outward connection", "");
    row("upload only", lt::peer_info::upload_only, "Peer in upload mode", ":/icons/upload.png");
    row("encrypted seed", lt::peer_info::seed | lt::peer_info::rc4_encrypted, "Seeding [Encrypted]",
        ":/icons/encrypted.png");
    row("encrypted handshake", lt::peer_info::handshake | lt::peer_info::rc4_encrypted,
        "Protocol handshake [Encrypted]", ":/icons/encrypted.png");
}

void TestBtPeerTable::statusTexts()
{
    QFETCH(quint64, flags);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    const lt::peer_info info = peer("10.3.0.1", 6881, lt::peer_flags_t(std::uint32_t(flags)));
    const EkBtPeerView view = views({info}).first();
    QString iconPath;
    // The text is checked twice, first from the function alone and then below through a filled
    // table, so a failure shows whether the mapping or the cell is wrong.
    QCOMPARE(EkBtPeerTable::statusText(view.flags, &iconPath), text);
    // Statuses without a look of their own fall back to the queue icon only for "Queuing".
    if (!icon.isEmpty())
        QCOMPARE(iconPath, icon);
    else
        QVERIFY(iconPath.isEmpty());

    m_peers->fill(views({info}));
    QCOMPARE(m_table->item(0, 1)->text(), text);
    // Holds for a new row only, which has no earlier icon to keep.
    QCOMPARE(m_table->item(0, 1)->icon().isNull(), icon.isEmpty());
}

void TestBtPeerTable::clientAndSourceTexts()
{
    lt::peer_info unknown = peer("10.4.0.1", 1);
    // An empty name and the literal "Unknown" in the third entry must both end up as "-".
    unknown.client = "";
    lt::peer_info named = peer("10.4.0.2", 2);
    named.client = "<b>Tool</b> 1.0";
    // Two sources are set, but the cell names just one: DHT is preferred to peer exchange here,
    // and the tracker to local discovery in the third entry.
    named.source = lt::peer_info::pex | lt::peer_info::dht;
    named.connection_type = lt::peer_info::web_seed;
    lt::peer_info tracker = peer("10.4.0.3", 3);
    tracker.client = "Unknown";
    tracker.source = lt::peer_info::tracker | lt::peer_info::lsd;
    tracker.connection_type = lt::peer_info::http_seed;
    m_peers->fill(views({unknown, named, tracker}));
    QCOMPARE(m_table->item(0, 3)->text(), QStringLiteral("-"));
    QCOMPARE(m_table->item(0, 4)->text(), QStringLiteral("-"));
    QCOMPARE(m_table->item(0, 2)->text(), QStringLiteral("BT Client"));
    // The client's text is shown as it came, never as markup (table items are plain).
    QCOMPARE(m_table->item(1, 3)->text(), QStringLiteral("<b>Tool</b> 1.0"));
    QCOMPARE(m_table->item(1, 4)->text(), QStringLiteral("DHT network"));
    QCOMPARE(m_table->item(1, 2)->text(), QStringLiteral("Web Seed"));
    QCOMPARE(m_table->item(2, 3)->text(), QStringLiteral("-"));
    QCOMPARE(m_table->item(2, 4)->text(), QStringLiteral("Tracker"));
    // An http_seed connection has no text of its own, so the cell stays empty instead of showing
    // "-".
    QCOMPARE(m_table->item(2, 2)->text(), QString());
    // libtorrent 2.0 keeps no per-peer limits.
    QCOMPARE(m_table->item(0, 10)->text(), QStringLiteral("-"));
    QCOMPARE(m_table->item(0, 11)->text(), QStringLiteral("-"));
}

void TestBtPeerTable::newRowShowsPlusUntilItsFirstUpdate()
{
    lt::peer_info info = peer("10.5.0.1", 6881, lt::peer_info::seed);
    info.pieces.resize(8);
    for (int i = 0; i < 4; ++i)
        info.pieces.set_bit(lt::piece_index_t(i));
    info.down_speed = 2048;
    m_peers->fill(views({info}));
    auto *bar = qobject_cast<EkSliceProgressBar *>(m_table->cellWidget(0, 5));
    QVERIFY(bar);
    // Four of the eight pieces are already set, yet a row made by fill() shows "+" and not 50%.
    QCOMPARE(bar->text(), QStringLiteral("+"));
    // 2048 bytes shown as 2.00 means that the unit is 1024 bytes.
    QCOMPARE(m_table->item(0, 6)->text(), QStringLiteral("2.00 KB/s"));

    info.pieces.set_bit(lt::piece_index_t(4));
    info.flags = lt::peer_info::choked;
    m_peers->refresh(views({info}));
    // The same widget must still be in the cell: refresh() updates the bar instead of putting in a
    // new one.
    QCOMPARE(qobject_cast<EkSliceProgressBar *>(m_table->cellWidget(0, 5)), bar);
    // Five of eight pieces are 62.5%, which is rounded up to 63. Only the pieces were set, so the
    // figure comes from them.
    QCOMPARE(bar->text(), QStringLiteral("63%"));
    // An updated status without an icon of its own keeps the icon the row had.
    info.flags = lt::peer_info::handshake;
    m_peers->refresh(views({info}));
    QCOMPARE(m_table->item(0, 1)->text(), QStringLiteral("Protocol handshake"));
    QVERIFY(!m_table->item(0, 1)->icon().isNull());
}

void TestBtPeerTable::countryFlags()
{
    EkGeoLocation geo;
    geo.loadData(qCompress(EkGeoLocation::recordText(0x0A000000, 0x0A0000FF, "DE")
                           + EkGeoLocation::recordText(0x0A000100, 0x0A0001FF, "-1")));
    m_peers->setGeoLocation(&geo);
    QCOMPARE(m_peers->flagIconPath(0x0A000001), QStringLiteral(":/icons/flags/de.png"));
    QCOMPARE(m_peers->flagIconPath(0x0A000101), QStringLiteral(":/icons/question.png"));
    QCOMPARE(m_peers->flagIconPath(0x0B000001), QStringLiteral(":/icons/question.png"));
    // Besides testing the case without data, this drops the pointer to geo, a local that ends
    // before m_peers does.
    m_peers->setGeoLocation(nullptr);
    QCOMPARE(m_peers->flagIconPath(0x0A000001), QStringLiteral(":/icons/question.png"));
    // The pictures are built in.
    for (const char *path : {":/icons/flags/de.png", ":/icons/flags/us.png", ":/icons/question.png",
                             ":/icons/queue.png", ":/icons/wave.png", ":/icons/encrypted.png"})
        QVERIFY2(!QIcon(QLatin1String(path)).pixmap(16, 16).isNull(), path);
}

void TestBtPeerTable::locationArguments()
{
    // Empty both for a table without rows and for one with rows but no selection; only a selected
    // row gives arguments.
    QVERIFY(m_peers->locationArguments().isEmpty());
    m_peers->fill(views({peer("10.0.0.1", 6881)}));
    QVERIFY(m_peers->locationArguments().isEmpty());
    m_table->selectRow(0);
    // The address is passed without its port, and "&no" is appended to it in the same argument.
    QCOMPARE(m_peers->locationArguments(), (QStringList{QStringLiteral("/geo-ip"), QStringLiteral("10.0.0.1&no")}));
}

DORVU_TEST_WIDGETS_MAIN(TestBtPeerTable)
#include "tst_btpeertable.moc"
