/*
 * Loads the virus-scan options from QSettings and launches the chosen program on one file as a
 * detached process. Success means that the program was started; the outcome of the scan is not
 * awaited.
 */
#include "tasks/ekvirusscansettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

EkVirusScanSettings EkVirusScanSettings::read(const QString &organizationName, const QString &applicationName)
{
    QSettings settings(organizationName, applicationName);
    settings.beginGroup(QStringLiteral("Config/VirusScan"));
    EkVirusScanSettings result;
    // Only a stored value that converts to 1 turns scanning on; a missing key, 2 or "yes" leaves
    // it off.
    result.enabled = settings.contains(QStringLiteral("VirusScanFlag"))
                     && settings.value(QStringLiteral("VirusScanFlag")).toInt() == 1;
    result.programPath = settings.value(QStringLiteral("ProgramPath")).toString();
    result.programArgs = settings.value(QStringLiteral("ProgramArgs")).toString();
    return result;
}

QStringList EkVirusScanSettings::arguments(const QString &filePath) const
{
    QStringList list = QProcess::splitCommand(programArgs);
    // Added after the split, so a path with blanks stays one argument.
    list.append(filePath);
    return list;
}

bool EkVirusScanSettings::startScan(const QString &filePath, QString *error) const
{
    QString problem;
    const QFileInfo program(programPath);
    if (programPath.isEmpty())
        problem = QCoreApplication::translate("MainWindow", "No virus-scan program is set.");
    else if (!QProcess::startDetached(program.absoluteFilePath(), arguments(filePath), program.absolutePath()))
        problem = QCoreApplication::translate("MainWindow", "The virus-scan program %1 could not be started.")
                      .arg(programPath);
    // On success the caller's old text is replaced by an empty string.
    if (error)
        *error = problem;
    return problem.isEmpty();
}
