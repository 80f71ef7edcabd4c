#pragma once

#include "ekinitdoc.h"

#include <QHash>
#include <QString>

namespace EkUtilities {

// Settings key (top level) that points the maker's web server elsewhere, e.g. at a test server.
inline constexpr char kHomeUrlKey[] = "HomeUrl";
inline constexpr char kDefaultHomeUrl[] = "https://www.dorvu.org";

void fillInitDoc(DorvuDocs::EkInitDoc *doc);

// The supported interface languages, keyed by QLocale::Language.
QHash<int, QString> languageTable();
// The language name for a stored value: a stored name other than "null" is kept; "null" takes the
// system language from the table, and english when the table does not have it.
QString resolveLanguage(const QString &stored, int systemLanguage);

QString productDocumentsDir();
QString defaultDownloadDir();
QString documentsDir();
QString desktopDir();
QString recentDir();

} // namespace EkUtilities
