/*
 * Sorts the program's arguments by their number: a single one is the hidden-start switch or
 * something to open, two or more need a leading "/link-url", and none leaves the defaults.
 */
#include "core/app/ekstartupargs.h"

#include "core/base/ektextutilities.h"

#include <QFile>

bool EkStartupArgs::countsAsLink(const QString &argument)
{
    if (EkUtilities::isHttpFtpAddress(argument) || argument.startsWith(QLatin1String("magnet:"), Qt::CaseInsensitive))
        return true;
    return !argument.isEmpty() && QFile::exists(argument);
}

EkStartupArgs EkStartupArgs::parse(const QStringList &arguments)
{
    EkStartupArgs result;
    if (arguments.size() >= 2) {
        if (arguments.first() == QLatin1String("/link-url")) {
            // An explicit "/link-url" skips countsAsLink, so even text that is no link counts.
            result.link = arguments.at(1);
            result.linkCounts = true;
        }
    } else if (arguments.size() == 1) {
        if (arguments.first() == QLatin1String("/bg")) {
            result.startHidden = true;
        } else {
            result.link = arguments.first();
            result.linkCounts = countsAsLink(result.link);
        }
    }
    return result;
}
