/*
 * Provides one process-wide object that knows where the option files lie. instance() works out the
 * default folder, seeds it from the program's own folder and only then builds the object, so the
 * files are in place before anyone asks for the path.
 */
#include "core/base/programoptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

ProgramOptions::ProgramOptions(const QString &dir)
    : m_filePath(dir + QStringLiteral("/config.conf"))
{
}

QString ProgramOptions::defaultOptionsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/dv");
}

void ProgramOptions::seedOptionsDir(const QString &applicationDir, const QString &optionsDir)
{
    const QString shipped = applicationDir + QStringLiteral("/config.conf");
    // An existing config.conf marks the folder as seeded, so the user's edited options are never
    // replaced by shipped ones.
    if (!QFile::exists(shipped) || QFile::exists(optionsDir + QStringLiteral("/config.conf")))
        return;
    QDir().mkpath(optionsDir);
    for (const char *name : {"config.conf", "historic.log", "session.conf"}) {
        const QString from = applicationDir + QLatin1Char('/') + QLatin1String(name);
        const QString to = optionsDir + QLatin1Char('/') + QLatin1String(name);
        if (QFile::exists(from) && !QFile::exists(to))
            QFile::copy(from, to);
    }
}

ProgramOptions *ProgramOptions::instance()
{
    // The initializer runs once, even with several threads calling. It reads the application
    // folder, so the QCoreApplication must exist before the first call.
    static ProgramOptions *options = [] {
        const QString dir = defaultOptionsDir();
        seedOptionsDir(QCoreApplication::applicationDirPath(), dir);
        return new ProgramOptions(dir);
    }();
    return options;
}

QString ProgramOptions::optionsDir() const
{
    return QFileInfo(m_filePath).absolutePath();
}
