#pragma once

#include <QByteArray>
#include <QtGlobal>

// How far the encoder is, from its own reports: the input's length from the "Duration:" line of its
// diagnostics, the time written so far from the "-progress" key/value lines. Each channel is
// buffered to whole lines, so a report split between two reads is still seen.
class EkConversionProgress
{
public:
    // Bytes from the "-progress pipe:1" channel (standard output).
    void addProgressOutput(const QByteArray &chunk);
    // Bytes from the diagnostics channel (standard error).
    void addDiagnostics(const QByteArray &chunk);
    // One whole line of either channel.
    void readLine(const QByteArray &line);

    // -1 while unknown (not reported yet, or "N/A").
    qint64 durationUs() const { return m_durationUs; }
    qint64 doneUs() const { return m_doneUs; }
    // The encoder reported "progress=end".
    bool ended() const { return m_ended; }
    // 0 to 100; -1 while the length is unknown and the end not reported (a busy bar).
    int percent() const;

private:
    void feed(QByteArray *buffer, const QByteArray &chunk);

    QByteArray m_progressBuffer;
    QByteArray m_diagnosticsBuffer;
    qint64 m_durationUs = -1;
    qint64 m_doneUs = 0;
    bool m_ended = false;
};
