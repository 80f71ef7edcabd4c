#pragma once

#include "core/base/eksettingvalue.h"

#include <QString>
#include <QStringList>

// The virus-scan program the user named: the one owner of its settings group ("Config/VirusScan").
struct EkVirusScanSettings
{
    static const EkSettingGroup virusScanGroup;
    static const EkSettingFlag virusScanFlag; // only 1 scans
    static const EkSettingValue<QString> programPathKey;
    static const EkSettingValue<QString> programArgsKey;

    bool enabled = false;
    QString programPath;
    QString programArgs; // the user's argument text, split like a command line

    static EkVirusScanSettings read(const QString &organizationName, const QString &applicationName);

    // The scanner's arguments for one file: the user's arguments one by one, then the file. Never
    // a shell line: a file name can hold any character.
    QStringList arguments(const QString &filePath) const;
    // Starts the scanner detached in its own folder; false, with the reason, when it did not start.
    bool startScan(const QString &filePath, QString *error) const;
};
