// Builds the geo-IP table "ldb.dvuc" from a list of IPv4 ranges, one "from,to,CC" line each
// (integer addresses, as Debian's tor-geoipdb ships them). Run by the build.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cctype>
#include <cstdio>

namespace {

struct Range
{
    quint32 from;
    quint32 to;
    QByteArray code;
};

QByteArray recordText(const Range &range)
{
    // "[" code, one separator byte that readers skip, first "," last "]"
    return '[' + range.code + ':' + QByteArray::number(range.from) + ',' + QByteArray::number(range.to) + ']';
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ldbgen <ranges.txt> <ldb.dvuc>\n");
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "ldbgen: cannot read %s\n", argv[1]);
        return 1;
    }

    QList<Range> ranges;
    int lineNumber = 0;
    while (!input.atEnd()) {
        const QByteArray line = input.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> parts = line.split(',');
        bool fromOk = false;
        bool toOk = false;
        const quint32 from = parts.value(0).toUInt(&fromOk);
        const quint32 to = parts.size() == 3 ? parts.at(1).toUInt(&toOk) : 0;
        QByteArray code = parts.value(2).trimmed().toUpper();
        if (!fromOk || !toOk || from > to || code.size() != 2) {
            std::fprintf(stderr, "ldbgen: skipping line %d\n", lineNumber);
            continue;
        }
        // "]" would end the record early; unknown countries carry the table's "no country" code.
        if (code == "??" || !std::isalpha(uchar(code.at(0))) || !std::isalpha(uchar(code.at(1))))
            code = "-1";
        // Neighbouring ranges of one country become one: fewer records, same answers.
        if (!ranges.isEmpty() && ranges.last().code == code && ranges.last().to != 0xFFFFFFFFu
            && ranges.last().to + 1 == from) {
            ranges.last().to = to;
            continue;
        }
        ranges.append({from, to, code});
    }

    QByteArray text;
    text.reserve(ranges.size() * 26);
    for (const Range &range : std::as_const(ranges))
        text += recordText(range);

    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || output.write(qCompress(text, 9)) < 0 || !output.commit()) {
        std::fprintf(stderr, "ldbgen: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("ldbgen: %lld ranges\n", static_cast<long long>(ranges.size()));
    return 0;
}
