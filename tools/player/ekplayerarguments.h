#pragma once

#include <QString>
#include <QStringList>

namespace Falmo {

// What a start of the player asks for, read from its arguments (the program name left out).
struct EkPlayerArguments
{
    QString file;
    int hideAdsFlag = 0;
    QString adsBaseUrl; // empty: the window keeps its own
    // Whether this start hands its file to a running instance rather than opening a window of its own.
    bool checkInstance = false;
    // The fields of the "file" command for the running instance.
    QStringList handOverFields;

    static EkPlayerArguments parse(const QStringList &args);
    // A decimal integer, 0 when the text is none.
    static int parseFlag(const QString &text);
};

} // namespace Falmo
