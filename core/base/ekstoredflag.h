#pragma once

#include <QString>

class QSettings;

// How the settings store's 0/1 flags read, for every reader of the store. A value that is not a
// number reads as 0.
namespace EkUtilities {

// On unless stored as 0: a missing key is on.
bool storedFlagOn(const QSettings &settings, const QString &key);
// On only when stored as 1: a missing key, 0 and any other number are off.
bool storedFlagIsOne(const QSettings &settings, const QString &key);

} // namespace EkUtilities
