#include "tests/support/fuzzmutator.h"

#include <QtGlobal>

#include <cstring>

FuzzMutator::FuzzMutator(quint32 seed)
    : m_seed(seed)
    , m_random(seed)
{
}

int FuzzMutator::iterations(int standard)
{
    bool ok = false;
    const int configured = qEnvironmentVariableIntValue("DORVU_FUZZ_ITERATIONS", &ok);
    return ok && configured > 0 ? configured : standard;
}

quint32 FuzzMutator::seedFromEnvironment()
{
    bool ok = false;
    const uint configured = qEnvironmentVariable("DORVU_FUZZ_SEED").toUInt(&ok);
    return ok ? configured : 20261217u;
}

int FuzzMutator::below(int bound)
{
    if (bound <= 1)
        return 0;
    return int(std::uniform_int_distribution<int>(0, bound - 1)(m_random));
}

QByteArray FuzzMutator::mutate(const QByteArray &sample, const QList<QByteArray> &tokens)
{
    static const QList<QByteArray> numbers = {
        "0", "-1", "1", "255", "256", "65535", "65536", "2147483647", "2147483648", "-2147483648",
        "4294967295", "4294967296", "9223372036854775807", "9223372036854775808", "-9223372036854775808",
        "99999999999999999999999", "1e9", "0x10", "",
    };
    static const QList<QByteArray> bytes = {
        QByteArray(1, '\0'), "\xff", "\x7f", "\x80", "\xc3", "\xe2\x80\xa8", "\xf0\x9f\x98", "\r\n", "\n",
        "..", "/", "\\", "%", "%00", "%2e%2e%2f", "\"", "'", ":", ";", "=", "&", "?", "#", "{", "}", "<", ">",
    };
    QByteArray data = sample;
    const int changes = 1 + below(4);
    for (int i = 0; i < changes; ++i) {
        const int at = below(int(data.size()) + 1);
        switch (below(10)) {
        case 0: // flip a bit
            if (!data.isEmpty())
                data[at % data.size()] = char(data.at(at % data.size()) ^ char(1 << below(8)));
            break;
        case 1: // a random byte
            if (!data.isEmpty())
                data[at % data.size()] = char(below(256));
            break;
        case 2: { // cut a piece out
            const int length = below(qMin<int>(int(data.size()) - qMin<int>(at, int(data.size())), 64) + 1);
            data.remove(at, length);
            break;
        }
        case 3: { // repeat a piece
            const int length = below(64) + 1;
            const QByteArray piece = data.mid(at, length);
            data.insert(at, piece.repeated(1 + below(3)));
            break;
        }
        case 4: // cut the tail
            data.truncate(at);
            break;
        case 5: { // a boundary number in place of a run of digits, or inserted
            const QByteArray number = numbers.at(below(int(numbers.size())));
            int start = at;
            while (start < data.size() && !(data.at(start) >= '0' && data.at(start) <= '9'))
                ++start;
            int end = start;
            while (end < data.size() && data.at(end) >= '0' && data.at(end) <= '9')
                ++end;
            if (start < data.size())
                data.replace(start, end - start, number);
            else
                data.insert(at, number);
            break;
        }
        case 6: // an odd byte sequence
            data.insert(at, bytes.at(below(int(bytes.size()))));
            break;
        case 7: // a token of the format
        case 8:
            if (!tokens.isEmpty())
                data.insert(at, tokens.at(below(int(tokens.size()))));
            else
                data.insert(at, bytes.at(below(int(bytes.size()))));
            break;
        default: { // swap two pieces
            if (data.size() < 4)
                break;
            const int other = below(int(data.size()));
            const int length = below(16) + 1;
            const QByteArray a = data.mid(at, length);
            const QByteArray b = data.mid(other, length);
            if (a.size() == b.size() && at + a.size() <= data.size() && other + b.size() <= data.size()) {
                data.replace(at, a.size(), b);
                data.replace(other, b.size(), a);
            }
            break;
        }
        }
    }
    return data;
}

QByteArray FuzzMutator::next(const QList<QByteArray> &samples, const QList<QByteArray> &tokens)
{
    if (samples.isEmpty())
        return mutate(QByteArray(), tokens);
    QByteArray sample = samples.at(below(int(samples.size())));
    if (samples.size() > 1 && below(8) == 0) {
        const QByteArray other = samples.at(below(int(samples.size())));
        sample = sample.left(below(int(sample.size()) + 1)) + other.mid(below(int(other.size()) + 1));
    }
    return mutate(sample, tokens);
}
