#pragma once

#include <QList>
#include <QObject>
#include <QReadWriteLock>
#include <QString>

// One IPv4 range of the geo-IP table; addresses with the first octet most significant.
struct EkGeoRange
{
    quint32 from = 0;
    quint32 to = 0;          // inclusive
    char countryCode[2] = {'-', '1'}; // as stored, not terminated; "-1" is no country
};

// The IPv4 range table of "ldb.dvuc". Filled once on the supervisor's thread while the window
// looks addresses up: every call is safe from any thread, and a lookup during the load sees the
// table as it was before the load.
class EkGeoLocation : public QObject
{
public:
    EkGeoLocation();
    ~EkGeoLocation() override;

    // Appends the file's ranges; false when the file cannot be opened (the table is unchanged).
    bool load(const QString &filePath);
    // The same for data already in memory (qCompress format).
    void loadData(const QByteArray &compressed);

    // Index of the first range, in file order, that holds the address; -1 when none does.
    int findRange(quint32 address) const;
    // A copy of the range at `index`; the default range ("-1") for an index out of the table.
    EkGeoRange range(int index) const;
    int count() const;
    // The two-letter code for an address, or "-1" when no range (or a range without a country)
    // holds it.
    QString countryCode(quint32 address) const;

    // Cuts one record off `data` at `position`: fills `record` with the bytes up to and including
    // the next "]" and returns the position after it, or -1 at the end of the data.
    static qsizetype readRecord(const QByteArray &data, qsizetype position, QByteArray &record);
    // The uncompressed text of one record, as the generator writes it.
    static QByteArray recordText(quint32 from, quint32 to, const QByteArray &code);

private:
    mutable QReadWriteLock m_lock;
    QList<EkGeoRange> m_ranges;
    // True while the ranges ascend without overlap: then the first match is found by bisection.
    bool m_ordered = true;
};
