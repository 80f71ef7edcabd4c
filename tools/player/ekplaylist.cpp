/*
 * Writes and reads the playlist as a small XML text and finds paths in a list. xml() and parse()
 * mirror each other: what one escapes, the reader of the other restores. write() puts the text of
 * xml() into a file.
 */
#include "tools/player/ekplaylist.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>
#include <QXmlStreamReader>

namespace Falmo {

namespace EkPlaylist {

QString sourceFor(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QByteArray xml(const QStringList &sources)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><sources>");
    for (QString source : sources) {
        // "&" has to be replaced first, or the "&" of the other replacements would be escaped
        // again: "a&<b" gives "a&amp;&lt;b".
        source.replace(QLatin1Char('&'), QLatin1String("&amp;"));
        source.replace(QLatin1Char('<'), QLatin1String("&lt;"));
        source.replace(QLatin1Char('"'), QLatin1String("&quot;"));
        text += QStringLiteral("<source src=\"") + source + QStringLiteral("\"/>");
    }
    text += QStringLiteral("</sources>");
    return text.toUtf8();
}

QStringList parse(const QByteArray &data)
{
    QStringList sources;
    QXmlStreamReader reader(data);
    bool root = true;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The first element must be "sources"; any other root ends the parse with an empty list.
        if (root) {
            if (reader.name() != QLatin1String("sources"))
                return {};
            root = false;
        } else if (reader.name() == QLatin1String("source")) {
            sources.append(reader.attributes().value(QLatin1String("src")).toString());
        }
    }
    // An error anywhere, such as a text cut off halfway, drops the sources read so far.
    return reader.hasError() ? QStringList() : sources;
}

bool write(const QString &fileName, const QStringList &sources)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(xml(sources));
    // commit() also fails if the write before it failed, and the old file then stays.
    return file.commit();
}

int indexOfPath(const QStringList &paths, const QString &path)
{
    const QString wanted = QDir::toNativeSeparators(path);
    for (int i = 0; i < paths.size(); ++i) {
        if (QDir::toNativeSeparators(paths.at(i)).compare(wanted, Qt::CaseSensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace EkPlaylist

} // namespace Falmo
