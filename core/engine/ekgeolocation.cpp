/*
 * Holds a table of IPv4 ranges with country codes and finds the range an address falls in. load
 * hands the compressed file to loadData, which unpacks it, lets readRecord cut the text at each
 * "]" and parseRecord turn each piece into a range, then appends the results under the write lock.
 * Lookups take the read lock; findRange bisects or scans depending on m_ordered, which loadData
 * keeps in step with the table.
 */
#include "core/engine/ekgeolocation.h"

#include <algorithm>

#include <QFile>
#include <QReadLocker>
#include <QWriteLocker>

namespace {

// Text that is no decimal number, or one too large for 32 bits, gives 0.
quint32 toAddress(const QByteArray &digits)
{
    bool ok = false;
    const uint value = digits.toUInt(&ok, 10);
    return ok ? value : 0;
}

// For "[US:1,9]" the comma is at 5 and the close at 7, so the range runs from 1 to 9.
bool parseRecord(const QByteArray &record, EkGeoRange &range)
{
    // "[" code(2) skipped(1) from "," to "]"
    if (record.size() < 4 || record.at(0) != '[')
        return false;
    range.countryCode[0] = record.at(1);
    range.countryCode[1] = record.at(2);
    const qsizetype comma = record.indexOf(',', 4);
    const qsizetype close = record.size() - 1; // readRecord ends every record at its "]"
    if (comma < 0) {
        range.from = toAddress(record.mid(4, close - 4));
        range.to = 0;
    } else {
        range.from = toAddress(record.mid(4, comma - 4));
        range.to = toAddress(record.mid(comma + 1, close - comma - 1));
    }
    return true;
}

} // namespace

EkGeoLocation::EkGeoLocation() = default;

EkGeoLocation::~EkGeoLocation() = default;

// True says only that the file opened; loadData may still have found no ranges in it.
bool EkGeoLocation::load(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray compressed = file.readAll();
    file.close();
    loadData(compressed);
    return true;
}

void EkGeoLocation::loadData(const QByteArray &compressed)
{
    // qUncompress allocates what the size prefix claims: refuse a claim that no zlib stream of this
    // length can reach (about 1:1032 at best) before it asks for gigabytes.
    if (compressed.size() < 4)
        return;
    const quint64 claimed = (quint64(uchar(compressed.at(0))) << 24) | (quint64(uchar(compressed.at(1))) << 16)
        | (quint64(uchar(compressed.at(2))) << 8) | quint64(uchar(compressed.at(3)));
    // A 10-byte input may claim at most 11064 bytes.
    if (claimed > quint64(compressed.size()) * 1100 + 64)
        return;
    // A truncated or foreign file only gives an empty result.
    const QByteArray data = qUncompress(compressed);
    QList<EkGeoRange> parsed;
    parsed.reserve(data.count(']'));
    QByteArray record;
    qsizetype position = 0;
    while ((position = readRecord(data, position, record)) >= 0) {
        EkGeoRange range;
        if (parseRecord(record, range))
            parsed.append(range);
    }
    if (parsed.isEmpty())
        return;

    // Parsed outside the lock, so lookups go on during the load.
    QWriteLocker lock(&m_lock);
    for (const EkGeoRange &range : std::as_const(parsed)) {
        // Bisection needs every range to begin after the previous one ends: 10-20 followed by
        // 15-30 clears the flag, since 15 <= 20. It stays cleared, because earlier ranges are
        // never removed or sorted.
        if (range.from > range.to || (!m_ranges.isEmpty() && range.from <= m_ranges.constLast().to))
            m_ordered = false;
        m_ranges.append(range);
    }
}

// On "[US:1,9][" position 0 yields the first record and returns 8; from there only one byte is
// left, so the next call returns -1.
qsizetype EkGeoLocation::readRecord(const QByteArray &data, qsizetype position, QByteArray &record)
{
    if (position < 0 || position >= data.size() - 1)
        return -1;
    const qsizetype end = data.indexOf(']', position);
    if (end < 0)
        return -1;
    record = data.mid(position, end - position + 1);
    return end + 1;
}

QByteArray EkGeoLocation::recordText(quint32 from, quint32 to, const QByteArray &code)
{
    QByteArray text;
    text.reserve(28);
    text += '[';
    text += code.left(2).leftJustified(2, '-');
    text += ':';
    text += QByteArray::number(from);
    text += ',';
    text += QByteArray::number(to);
    text += ']';
    return text;
}

int EkGeoLocation::findRange(quint32 address) const
{
    QReadLocker lock(&m_lock);
    if (m_ordered) {
        // First range whose end is not below the address; it holds the address or none does.
        const auto it = std::lower_bound(m_ranges.cbegin(), m_ranges.cend(), address,
                                         [](const EkGeoRange &range, quint32 a) { return range.to < a; });
        // With 10-20 and 30-40, address 25 lands on 30-40, whose start is above it, so no range
        // holds it.
        if (it != m_ranges.cend() && it->from <= address)
            return int(it - m_ranges.cbegin());
        return -1;
    }
    for (qsizetype i = 0; i < m_ranges.size(); ++i) {
        const EkGeoRange &range = m_ranges.at(i);
        if (range.from <= address && address <= range.to)
            return int(i);
    }
    return -1;
}

EkGeoRange EkGeoLocation::range(int index) const
{
    QReadLocker lock(&m_lock);
    if (index < 0 || index >= m_ranges.size())
        return EkGeoRange();
    return m_ranges.at(index);
}

int EkGeoLocation::count() const
{
    QReadLocker lock(&m_lock);
    return int(m_ranges.size());
}

QString EkGeoLocation::countryCode(quint32 address) const
{
    // The lock is released between the two calls, but ranges are only ever appended, so the index
    // still names the same range.
    const int index = findRange(address);
    if (index < 0)
        return QStringLiteral("-1");
    const EkGeoRange found = range(index);
    return QString::fromLatin1(found.countryCode, 2);
}
