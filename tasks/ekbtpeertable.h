#pragma once

#include "core/engine/bt/ekbttorrentview.h"

#include <QList>
#include <QObject>
#include <QString>

class EkGeoLocation;
class QTableWidget;

// The peers table of the BitTorrent pane: one row per IPv4 peer, keyed by "address:port" in
// column 0. A rebuild fills it from the peer list; a refresh removes the rows of peers that left,
// updates the others in place and appends new ones, so rows keep their places.
class EkBtPeerTable : public QObject
{
    Q_OBJECT
public:
    // Entries of the peer list walked for rows, and for the check whether a row is still wanted.
    static constexpr int kRowWalk = 200;
    static constexpr int kStaleWalk = 300;

    EkBtPeerTable(QTableWidget *table, QObject *parent = nullptr);

    // Where country flags come from; null or not loaded gives the question mark.
    void setGeoLocation(const EkGeoLocation *geo) { m_geo = geo; }

    void fill(const QList<EkBtPeerView> &peers);
    void refresh(const QList<EkBtPeerView> &peers);
    void addPeerRow(int row, const QString &key, const EkBtPeerView &peer);
    int findPeerRow(const QString &key) const;
    void removeStalePeerRows(const QList<EkBtPeerView> &peers);

    // Column 1: status text and icon path (empty when the status has none).
    static QString statusText(quint32 flags, QString *iconPath);
    static QString sourceText(quint32 source);
    static QString clientText(const QString &client);
    QString flagIconPath(quint32 address) const;

    // The address part of the first selected row's key; empty without a selection.
    QString selectedAddress() const;
    // The location viewer's arguments for the selected row; empty without one.
    QStringList locationArguments() const;

private:
    void updateRow(int row, const EkBtPeerView &peer);
    void setStatus(int row, const EkBtPeerView &peer, bool keepIcon);
    void setRates(int row, const EkBtPeerView &peer);

    QTableWidget *m_table;
    const EkGeoLocation *m_geo = nullptr;
};
