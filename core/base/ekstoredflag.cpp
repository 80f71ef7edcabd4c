#include "core/base/ekstoredflag.h"

#include <QSettings>

namespace EkUtilities {

bool storedFlagOn(const QSettings &settings, const QString &key)
{
    return !settings.contains(key) || settings.value(key).toInt() != 0;
}

bool storedFlagIsOne(const QSettings &settings, const QString &key)
{
    return settings.contains(key) && settings.value(key).toInt() == 1;
}

} // namespace EkUtilities
