#pragma once

#include <QSettings>
#include <QString>

namespace EkUtilities {

// The word the maker's scripts expect in the "checkphrase" field of the program's posts (crash
// report, own-address request). Kept as a setting so that it is not fixed in the program.
inline constexpr char kCheckPhraseKey[] = "CheckPhrase";
inline constexpr char kDefaultCheckPhrase[] = "dorvuposts";

inline QString checkPhrase(const QString &organizationName, const QString &shortName)
{
    return QSettings(organizationName, shortName)
        .value(QLatin1String(kCheckPhraseKey), QString::fromLatin1(kDefaultCheckPhrase))
        .toString();
}

} // namespace EkUtilities
