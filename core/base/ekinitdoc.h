#pragma once

#include <QHash>
#include <QString>

namespace EkUtilities::DorvuDocs {

// The running system's version, as far as the program looks at it.
struct EkOsVersion
{
    int majorVersion = 0;
    int minorVersion = 0;
    int servicePackMajor = 0;
};

// The main program's record of itself: filled once at start-up, then only read (from any thread).
struct EkInitDoc
{
    QString shortName;
    QString applicationName;
    int versionNumber = 0;
    QString version;
    QString executableExtension;
    QString organizationName;
    QString homeUrl;
    QString updateUrl;
    QString dataDir;
    QString applicationDir;
    EkOsVersion osVersion;
    QHash<int, QString> languages; // QLocale::Language -> language name (base name of its translation)
};

} // namespace EkUtilities::DorvuDocs
