/*
 * Loads the user's virus-scan settings and starts the chosen program on one file. read() fills a
 * plain value object from the settings store, and startScan() launches the program with the list
 * that arguments() builds. The enabled flag is only carried along: startScan() does not test it,
 * so that choice stays with the caller.
 */
#include "core/base/ekvirusscansettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

const EkSettingGroup EkVirusScanSettings::virusScanGroup("Config/VirusScan");
const EkSettingFlag EkVirusScanSettings::virusScanFlag("Config/VirusScan/VirusScanFlag", EkSettingFlag::OnlyOne);
const EkSettingValue<QString> EkVirusScanSettings::programPathKey("Config/VirusScan/ProgramPath");
const EkSettingValue<QString> EkVirusScanSettings::programArgsKey("Config/VirusScan/ProgramArgs");

EkVirusScanSettings EkVirusScanSettings::read(const QString &organizationName, const QString &applicationName)
{
    const QSettings settings(organizationName, applicationName);
    EkVirusScanSettings result;
    result.enabled = virusScanFlag.isOn(settings);
    result.programPath = programPathKey.value(settings);
    result.programArgs = programArgsKey.value(settings);
    return result;
}

QStringList EkVirusScanSettings::arguments(const QString &filePath) const
{
    // Splitting respects double quotes: -r "my logs" gives two arguments, -r and my logs. The file
    // is appended afterwards, so spaces or quotes in its name are never split.
    QStringList list = QProcess::splitCommand(programArgs);
    list.append(filePath);
    return list;
}

bool EkVirusScanSettings::startScan(const QString &filePath, QString *error) const
{
    QString problem;
    // A bare name such as scan is resolved against the current directory, not looked up on PATH.
    const QFileInfo program(programPath);
    if (programPath.isEmpty())
        problem = QCoreApplication::translate("MainWindow", "No virus-scan program is set.");
    else if (!QProcess::startDetached(program.absoluteFilePath(), arguments(filePath), program.absolutePath()))
        problem = QCoreApplication::translate("MainWindow", "The virus-scan program %1 could not be started.")
                      .arg(programPath);
    // Written on success too, so an old text in the caller's string is cleared.
    if (error)
        *error = problem;
    return problem.isEmpty();
}
