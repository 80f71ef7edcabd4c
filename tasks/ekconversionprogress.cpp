/*
 * Turns the encoder's two text streams into a percentage. Each stream has its own buffer, so half
 * a line from one is never joined to bytes of the other; feed() cuts whole lines and hands them to
 * readLine(), which picks out the length, the time done and the end mark. percent() then works
 * from those three values alone.
 */
#include "tasks/ekconversionprogress.h"

#include <QList>

namespace {

// "HH:MM:SS.ff" as microseconds; -1 for anything else ("N/A" included).
qint64 clockToUs(const QByteArray &text)
{
    const QList<QByteArray> parts = text.trimmed().split(':');
    if (parts.size() != 3)
        return -1;
    bool okHours = false;
    bool okMinutes = false;
    bool okSeconds = false;
    const qint64 hours = parts[0].toLongLong(&okHours);
    const qint64 minutes = parts[1].toLongLong(&okMinutes);
    const double seconds = parts[2].toDouble(&okSeconds);
    if (!okHours || !okMinutes || !okSeconds || hours < 0 || minutes < 0 || seconds < 0)
        return -1;
    // Adding 0.5 rounds to the nearest microsecond before the cast cuts the fraction:
    // "00:01:30.50" gives 60 * 1000000 + 30500000 = 90500000.
    return (hours * 3600 + minutes * 60) * 1000000 + qint64(seconds * 1e6 + 0.5);
}

} // namespace

void EkConversionProgress::addProgressOutput(const QByteArray &chunk)
{
    feed(&m_progressBuffer, chunk);
}

void EkConversionProgress::addDiagnostics(const QByteArray &chunk)
{
    feed(&m_diagnosticsBuffer, chunk);
}

void EkConversionProgress::feed(QByteArray *buffer, const QByteArray &chunk)
{
    buffer->append(chunk);
    qsizetype start = 0;
    for (qsizetype i = 0; i < buffer->size(); ++i) {
        const char c = buffer->at(i);
        // The diagnostics end their status lines with a carriage return.
        if (c == '\n' || c == '\r') {
            // Empty lines are skipped, so the line feed of a "\r\n" pair adds nothing after its
            // carriage return.
            if (i > start)
                readLine(buffer->mid(start, i - start));
            start = i + 1;
        }
    }
    // Whatever follows the last line end stays in the buffer and is completed by the next chunk.
    buffer->remove(0, start);
    // A line that never ends must not grow without bound.
    if (buffer->size() > 64 * 1024)
        buffer->clear();
}

void EkConversionProgress::readLine(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    if (text.startsWith("Duration:")) {
        // Only the first input's length counts; a later one belongs to another stream.
        if (m_durationUs < 0) {
            const qsizetype comma = text.indexOf(',');
            // "Duration:" is 9 characters long, and the clock runs from there to the comma or,
            // without one, to the line's end. Text that clockToUs() rejects leaves the length at
            // -1, that is, still unknown.
            m_durationUs = clockToUs(text.mid(9, comma < 0 ? -1 : comma - 9));
        }
        return;
    }
    const qsizetype equals = text.indexOf('=');
    if (equals <= 0)
        return;
    const QByteArray key = text.left(equals);
    const QByteArray value = text.mid(equals + 1);
    if (key == "out_time_us") {
        bool ok = false;
        const qint64 us = value.toLongLong(&ok);
        // An unreadable or negative time keeps the last good value, so the bar does not jump back.
        if (ok && us >= 0)
            m_doneUs = us;
    } else if (key == "progress") {
        if (value == "end")
            m_ended = true;
    }
}

int EkConversionProgress::percent() const
{
    if (m_ended)
        return 100;
    if (m_durationUs <= 0)
        return -1;
    // With 45250000 of 90500000 microseconds done this gives 50. The bounds hold the result at 100
    // when the written time runs past the reported length.
    return int(qBound(qint64(0), m_doneUs * 100 / m_durationUs, qint64(100)));
}
