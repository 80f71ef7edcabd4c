/*
 * Shows a torrent's peers in a table widget and keeps it in step with the peer list. A rebuild
 * empties the table and adds rows; a refresh first drops stale rows, then finds each peer by the
 * key in column 0 and updates or appends it. New and updated rows share the code for the status
 * and for the rate columns, while the flag, kind, client and source are written just once, when
 * the row is added. The static functions turn flags and names into display text and need no table.
 */
#include "tasks/ekbtpeertable.h"

#include "core/base/ekutilities.h"
#include "core/engine/ekgeolocation.h"
#include "widgets/eksliceprogressbar.h"

#include <QIcon>
#include <QSet>
#include <QTableWidget>

namespace {

QTableWidgetItem *centred(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QString speed(qint64 bytesPerSecond)
{
    return EkUtilities::formatSpeed(float(bytesPerSecond), 'f', 2);
}

QString size(qint64 bytes)
{
    return EkUtilities::formatSize(float(bytes), 'f', 2);
}

} // namespace

EkBtPeerTable::EkBtPeerTable(QTableWidget *table, QObject *parent)
    : QObject(parent), m_table(table)
{
}

QString EkBtPeerTable::statusText(quint32 flags, QString *iconPath)
{
    struct Look
    {
        quint32 flag;
        const char *text;
        const char *icon;
    };
    // The first entry whose flag is set wins, so the order is the priority: a peer that is both
    // Seed and Choked shows "Seeding". QT_TR_NOOP marks the texts for translation, which happens
    // at the lookup below.
    static const Look kLooks[] = {
        {EkBtPeerView::Queued, QT_TR_NOOP("Queued"), ":/icons/queue.png"},
        {EkBtPeerView::Seed, QT_TR_NOOP("Seeding"), ":/icons/upload.png"},
        {EkBtPeerView::Connecting, QT_TR_NOOP("Connecting..."), ":/icons/wave.png"},
        {EkBtPeerView::Choked, QT_TR_NOOP("Loading..."), ":/icons/load.png"},
        {EkBtPeerView::RemoteChoked, QT_TR_NOOP("Loading..."), ":/icons/load.png"},
        {EkBtPeerView::RemoteInterested, QT_TR_NOOP("Peer interested in your file"), ""},
        {EkBtPeerView::Interesting, QT_TR_NOOP("You interested in peer's file"), ""},
        {EkBtPeerView::Handshake, QT_TR_NOOP("Protocol handshake"), ""},
        {EkBtPeerView::LocalConnection, QT_TR_NOOP("Outward connection"), ""},
        {EkBtPeerView::UploadOnly, QT_TR_NOOP("Peer in upload mode"), ":/icons/upload.png"},
    };
    // Stands when none of the flags in the table is set.
    QString text = tr("Queuing");
    QString icon = QStringLiteral(":/icons/queue.png");
    for (const Look &look : kLooks) {
        if (flags & look.flag) {
            text = tr(look.text);
            icon = QLatin1String(look.icon);
            break;
        }
    }
    // Encryption adds to whichever status won, but its icon replaces that status's icon.
    if (flags & EkBtPeerView::Rc4Encrypted) {
        text += tr(" [Encrypted]");
        icon = QStringLiteral(":/icons/encrypted.png");
    }
    if (iconPath)
        *iconPath = icon;
    return text;
}

// Several source bits may be set at once; the first test that matches names the peer, so one known
// from both Tracker and Dht shows "Tracker".
QString EkBtPeerTable::sourceText(quint32 source)
{
    if (source & EkBtPeerView::Tracker)
        return tr("Tracker");
    if (source & EkBtPeerView::Dht)
        return tr("DHT network");
    if (source & EkBtPeerView::PeerExchange)
        return tr("Peer exchange");
    if (source & EkBtPeerView::LocalNetwork)
        return tr("Local network");
    if (source & EkBtPeerView::ResumeData)
        return tr("Cache");
    return QStringLiteral("-");
}

QString EkBtPeerTable::clientText(const QString &client)
{
    const QString trimmed = client.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("Unknown"))
        return QStringLiteral("-");
    return trimmed;
}

// A code of "DE" gives ":/icons/flags/de.png"; without a geo source the code is empty and the
// question mark is used.
QString EkBtPeerTable::flagIconPath(quint32 address) const
{
    const QString code = m_geo ? m_geo->countryCode(address) : QString();
    // Only two letters name a flag file; anything else in the table is no country.
    if (code.size() != 2 || !code.at(0).isLetter() || !code.at(1).isLetter())
        return QStringLiteral(":/icons/question.png");
    return QStringLiteral(":/icons/flags/") + code.toLower() + QStringLiteral(".png");
}

// Clearing the rows also drops the selection, which refresh() avoids for peers that stay.
void EkBtPeerTable::fill(const QList<EkBtPeerView> &peers)
{
    m_table->setRowCount(0);
    // Peers without IPv4 count towards the limit too, so the table may hold fewer rows than were
    // walked.
    const int walk = std::min<int>(int(peers.size()), kRowWalk);
    for (int k = 0; k < walk; ++k) {
        const EkBtPeerView &peer = peers.at(k);
        if (peer.ipv4)
            addPeerRow(m_table->rowCount(), peer.key, peer);
    }
}

void EkBtPeerTable::refresh(const QList<EkBtPeerView> &peers)
{
    // Done first, so that the row numbers looked up below no longer shift through removals.
    removeStalePeerRows(peers);
    const int walk = std::min<int>(int(peers.size()), kRowWalk);
    for (int k = 0; k < walk; ++k) {
        const EkBtPeerView &peer = peers.at(k);
        if (!peer.ipv4)
            continue;
        // Looked up anew for each peer: the key text is the one link between a peer and its row,
        // as row numbers change with removals.
        const int row = findPeerRow(peer.key);
        if (row < 0)
            addPeerRow(m_table->rowCount(), peer.key, peer);
        else
            updateRow(row, peer);
    }
}

void EkBtPeerTable::addPeerRow(int row, const QString &key, const EkBtPeerView &peer)
{
    m_table->insertRow(row);
    auto *keyItem = new QTableWidgetItem(QIcon(flagIconPath(peer.address)), key);
    m_table->setItem(row, 0, keyItem);
    // A new row has no earlier icon worth keeping.
    setStatus(row, peer, false);
    QString kind;
    if (peer.connectionType == 0)
        kind = tr("BT Client");
    else if (peer.connectionType == 1)
        kind = tr("Web Seed");
    // Other connection types leave the cell blank.
    m_table->setItem(row, 2, centred(kind));
    m_table->setItem(row, 3, centred(clientText(peer.client)));
    m_table->setItem(row, 4, centred(sourceText(peer.source)));
    auto *bar = new EkSliceProgressBar(0, 18, 8, 0, false, false, false);
    bar->setColors(QColor(225, 113, 0), QColor(0, 147, 0));
    bar->setPieces(peer.pieces.bits.constData(), peer.pieces.count);
    // The table takes ownership of the bar and deletes it with the row.
    m_table->setCellWidget(row, 5, bar);
    setRates(row, peer);
}

int EkBtPeerTable::findPeerRow(const QString &key) const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QTableWidgetItem *item = m_table->item(row, 0);
        if (item && item->text() == key)
            return row;
    }
    return -1;
}

void EkBtPeerTable::removeStalePeerRows(const QList<EkBtPeerView> &peers)
{
    QSet<QString> wanted;
    // Longer than the walk for rows: a peer that slips from place 150 to 250 keeps its row, which
    // is updated again once the peer is back among the first 200.
    const int walk = std::min<int>(int(peers.size()), kStaleWalk);
    for (int k = 0; k < walk; ++k)
        if (peers.at(k).ipv4)
            wanted.insert(peers.at(k).key);
    // From the bottom up, because a removal moves the rows below it.
    for (int row = m_table->rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem *item = m_table->item(row, 0);
        if (!item || !wanted.contains(item->text()))
            m_table->removeRow(row);
    }
}

void EkBtPeerTable::updateRow(int row, const EkBtPeerView &peer)
{
    setStatus(row, peer, true);
    // The cast gives null when the cell holds no such bar, and the pieces are then skipped.
    if (auto *bar = qobject_cast<EkSliceProgressBar *>(m_table->cellWidget(row, 5))) {
        bar->percentText = true;
        bar->setPieces(peer.pieces.bits.constData(), peer.pieces.count);
    }
    setRates(row, peer);
}

// Writes column 1, creating its item on first use. Some statuses have no icon: with `keepIcon` the
// previous one stays, so a row going from "Loading..." to "Protocol handshake" keeps the loading
// icon; without it the icon is cleared.
void EkBtPeerTable::setStatus(int row, const EkBtPeerView &peer, bool keepIcon)
{
    QString icon;
    const QString text = statusText(peer.flags, &icon);
    QTableWidgetItem *item = m_table->item(row, 1);
    if (!item) {
        item = centred(QString());
        m_table->setItem(row, 1, item);
    }
    item->setText(text);
    item->setTextAlignment(Qt::AlignCenter);
    if (!icon.isEmpty())
        item->setIcon(QIcon(icon));
    else if (!keepIcon)
        item->setIcon(QIcon());
}

void EkBtPeerTable::setRates(int row, const EkBtPeerView &peer)
{
    const QString texts[] = {speed(peer.downSpeed), speed(peer.upSpeed), size(peer.totalDownload),
                             size(peer.totalUpload),
                             // libtorrent 2.0 keeps no per-peer limits.
                             QStringLiteral("-"), QStringLiteral("-")};
    // Fills columns 6 to 11 in the order of `texts`. Existing items are reused, which keeps their
    // selection.
    for (int i = 0; i < int(std::size(texts)); ++i) {
        const int column = 6 + i;
        if (QTableWidgetItem *item = m_table->item(row, column))
            item->setText(texts[i]);
        else
            m_table->setItem(row, column, centred(texts[i]));
    }
}

QString EkBtPeerTable::selectedAddress() const
{
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty())
        return QString();
    // The key is in column 0, whichever cell of the row was selected.
    const QTableWidgetItem *item = m_table->item(selected.first()->row(), 0);
    // Taking the text before the first colon suits IPv4 keys, the kind of peer that gets a row; an
    // IPv6 address would be split at its own colons.
    const QStringList parts = item ? item->text().split(QLatin1Char(':'), Qt::SkipEmptyParts) : QStringList();
    return parts.isEmpty() ? QString() : parts.first();
}

QStringList EkBtPeerTable::locationArguments() const
{
    const QString address = selectedAddress();
    if (address.isEmpty())
        return {};
    return {QStringLiteral("/geo-ip"), address + QStringLiteral("&no")};
}
