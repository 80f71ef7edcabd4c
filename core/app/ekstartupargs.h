#pragma once

#include <QString>
#include <QStringList>

// What the main program's command line asks for.
struct EkStartupArgs
{
    QString link;             // the link or path given, whether or not it counts
    bool linkCounts = false;  // the link is to be opened (or handed to the running instance)
    bool startHidden = false; // "/bg"

    // arguments: the command line without the program itself.
    static EkStartupArgs parse(const QStringList &arguments);
    // http://, https://, ftp://, magnet: (any case), or an existing path.
    static bool countsAsLink(const QString &argument);
};
