#include "core/base/ekipccommand.h"

namespace EkIpcCommand {

QByteArray encode(const QString &key, const QStringList &fields)
{
    QString text = QLatin1Char('{') + key;
    for (const QString &field : fields)
        text += QLatin1String(kSeparator) + field;
    text += QLatin1Char('}');
    return text.toUtf8();
}

bool isComplete(const QByteArray &bytes)
{
    const int open = bytes.indexOf('{');
    return open >= 0 && bytes.indexOf('}', open + 1) > open;
}

QStringList parse(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const int open = text.indexOf(QLatin1Char('{'));
    if (open < 0)
        return {};
    const int close = text.indexOf(QLatin1Char('}'), open + 1);
    const QString body = close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1);
    return body.split(QLatin1String(kSeparator), Qt::SkipEmptyParts);
}

} // namespace EkIpcCommand
