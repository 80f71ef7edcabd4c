#include "tools/player/ekplayerarguments.h"

namespace Falmo {

int EkPlayerArguments::parseFlag(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

EkPlayerArguments EkPlayerArguments::parse(const QStringList &args)
{
    EkPlayerArguments result;
    const QString fileSwitch = QStringLiteral("/file");
    if (args.isEmpty())
        return result;
    // The main program starts us with "/file", the path, "1" and an empty address: any form that
    // leads with the switch and names a path counts, the missing values taking their defaults.
    if (args.first() == fileSwitch) {
        if (args.size() < 2)
            return result;
        result.file = args.at(1);
        result.hideAdsFlag = args.size() > 2 ? parseFlag(args.at(2)) : 1;
        result.adsBaseUrl = args.value(3);
    } else if (args.size() >= 4) {
        return result;
    } else {
        result.file = args.first();
        if (args.size() == 3) {
            result.hideAdsFlag = parseFlag(args.at(1));
            result.adsBaseUrl = args.at(2);
        } else {
            result.hideAdsFlag = 1;
        }
    }
    if (result.file.isEmpty())
        return EkPlayerArguments();
    result.checkInstance = true;
    result.handOverFields = {result.file, QString::number(result.hideAdsFlag), result.adsBaseUrl};
    return result;
}

} // namespace Falmo
