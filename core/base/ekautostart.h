#pragma once

#include <QString>
#include <QStringList>

// "Start with the system": the XDG autostart entry ~/.config/autostart/dorvu.desktop, which starts
// the program hidden ("/bg").
namespace EkUtilities {

QString autostartFilePath();
bool hasAutostartEntry();
// Writes (or renews) the entry for the program file; false when it could not be written.
bool writeAutostartEntry(const QString &programPath);
bool writeAutostartEntry();
bool removeAutostartEntry();
// The program and arguments the entry starts, as the session's launcher reads them; empty when
// there is no entry or it has no command.
QStringList autostartEntryArguments();

// The Exec value for a program path: the path quoted and escaped, then " /bg".
QString autostartExecValue(const QString &programPath);
// The arguments of an Exec value (inverse of the quoting above).
QStringList parseExecValue(const QString &value);

} // namespace EkUtilities
