/*
 * Works out the program's identity, folders and interface language from the platform and the
 * settings store. fillInitDoc() fills the caller's document in a fixed order, because later fields
 * are built from earlier ones. The folder functions all rest on firstLocation(), and two of them
 * keep their result for the life of the process through cached().
 */
#include "ekutilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

namespace EkUtilities {

namespace {

// Falls back to the home folder when the platform names no such location. cleanPath() removes
// doubled and trailing slashes, so callers can append a tail that starts with "/".
QString firstLocation(QStandardPaths::StandardLocation location)
{
    QString dir = QStandardPaths::writableLocation(location);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return QDir::cleanPath(dir);
}

// The slot is a static of the calling function, and an empty slot means not worked out yet. One
// mutex serves all slots, and the copy for the return value is made while it is still held.
QString cached(QString &slot, const QString &tail)
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    if (slot.isEmpty())
        slot = firstLocation(QStandardPaths::DocumentsLocation) + tail;
    return slot;
}

DorvuDocs::EkOsVersion runningOsVersion()
{
    DorvuDocs::EkOsVersion version;
    const QStringList parts = QSysInfo::kernelVersion().split(QLatin1Char('.'));
    // A kernel version of 6.8.0-45-generic splits into 6, 8 and 0-45-generic, and cutting the last
    // at its first dash gives 6, 8, 0. A missing or non-numeric part becomes 0.
    version.majorVersion = parts.value(0).toInt();
    version.minorVersion = parts.value(1).toInt();
    version.servicePackMajor = parts.value(2).section(QLatin1Char('-'), 0, 0).toInt();
    return version;
}

} // namespace

QHash<int, QString> languageTable()
{
    return {
        {QLocale::German, QStringLiteral("german")},       {QLocale::English, QStringLiteral("english")},
        {QLocale::Spanish, QStringLiteral("spanish")},     {QLocale::French, QStringLiteral("french")},
        {QLocale::Portuguese, QStringLiteral("portuguese")}, {QLocale::Russian, QStringLiteral("russian")},
        {QLocale::Arabic, QStringLiteral("arabic")},       {QLocale::Chinese, QStringLiteral("chinese")},
        {QLocale::Japanese, QStringLiteral("japanese")},   {QLocale::Korean, QStringLiteral("korean")},
        {QLocale::Dutch, QStringLiteral("dutch")},         {QLocale::Italian, QStringLiteral("italian")},
        {QLocale::Danish, QStringLiteral("danish")},       {QLocale::Finnish, QStringLiteral("finnish")},
        {QLocale::NorwegianBokmal, QStringLiteral("norwegian")}, {QLocale::Swedish, QStringLiteral("swedish")},
        {QLocale::Greek, QStringLiteral("greek")},         {QLocale::Polish, QStringLiteral("polish")},
        {QLocale::Turkish, QStringLiteral("turkish")},     {QLocale::Thai, QStringLiteral("thai")},
        {QLocale::Ukrainian, QStringLiteral("ukrainian")},
    };
}

QString resolveLanguage(const QString &stored, int systemLanguage)
{
    // Only the exact text "null" consults the system language; an empty or unknown stored name is
    // returned unchanged.
    if (stored != QLatin1String("null"))
        return stored;
    return languageTable().value(systemLanguage, QStringLiteral("english"));
}

void fillInitDoc(DorvuDocs::EkInitDoc *doc)
{
    doc->shortName = QStringLiteral("dorvu");
    doc->applicationName = QStringLiteral("Dorvu");
    doc->versionNumber = 138;
    doc->version = QStringLiteral("1.3.8");
    doc->executableExtension = QString();
    doc->organizationName = QStringLiteral("Dorvu");
    {
        // Opens the store by the organization and short name, so both must be set above this
        // point.
        QSettings settings(doc->organizationName, doc->shortName);
        QString home = settings.value(QLatin1String(kHomeUrlKey), QString::fromLatin1(kDefaultHomeUrl)).toString();
        // Removes every trailing slash, not just one, because the update path appended below
        // starts with its own.
        while (home.endsWith(QLatin1Char('/')))
            home.chop(1);
        doc->homeUrl = home;
    }
    doc->updateUrl = doc->homeUrl + QStringLiteral("/dvu/z_dvu_z/") + doc->shortName + QStringLiteral("/update/")
                     + QStringLiteral("linux") + QStringLiteral("/update.dvuxml");
    // The short name is a subfolder of the organization's folder, typically
    // ~/.local/share/Dorvu/dorvu on Linux.
    doc->dataDir = QDir(firstLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + doc->organizationName
                        + QLatin1Char('/') + doc->shortName)
                       .absolutePath();
    QDir().mkpath(doc->dataDir);
    // Needs a living QCoreApplication, so the document can be filled only after that object is
    // built.
    doc->applicationDir = QCoreApplication::applicationDirPath();
    doc->osVersion = runningOsVersion();
    doc->languages = languageTable();
}

QString productDocumentsDir()
{
    static QString dir;
    return cached(dir, QStringLiteral("/Dorvu"));
}

QString defaultDownloadDir()
{
    static QString dir;
    return cached(dir, QStringLiteral("/Dorvu/downloads"));
}

QString documentsDir()
{
    return firstLocation(QStandardPaths::DocumentsLocation);
}

QString desktopDir()
{
    return firstLocation(QStandardPaths::DesktopLocation);
}

QString recentDir()
{
    // The desktop keeps its recent-documents list (recently-used.xbel) in the data home.
    return firstLocation(QStandardPaths::GenericDataLocation);
}

} // namespace EkUtilities
