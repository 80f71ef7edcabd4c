#pragma once

#include <QString>

// A companion program's identity. With the organisation name, the short name names the program's
// own settings store and its data folder ("Dorvu/<short name>" under the data home).
struct EkProgramInfo
{
    QString organizationName;
    QString shortName;
    QString title; // already translated
    int versionNumber = 0; // 130 means 1.3.0
    QString version;
    QString executableExtension; // empty: Linux programs have none

    // "File Integrity Verifier - Dorvu"
    QString windowTitle() const { return title + QStringLiteral(" - ") + organizationName; }
};
