#include "core/base/ekutilities.h"

#include "core/base/eksystemproxyfactory.h"
#include "platform/eksystemsession.h"

#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

namespace EkUtilities {

namespace {

QString firstLocation(QStandardPaths::StandardLocation location)
{
    QString dir = QStandardPaths::writableLocation(location);
    if (dir.isEmpty())
        dir = QDir::homePath();
    return QDir::cleanPath(dir);
}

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
    version.majorVersion = parts.value(0).toInt();
    version.minorVersion = parts.value(1).toInt();
    version.servicePackMajor = parts.value(2).section(QLatin1Char('-'), 0, 0).toInt();
    return version;
}

QString withUnits(float value, char format, int precision, const char *const units[4], const char *beyond)
{
    for (int i = 0; i < 4; ++i) {
        value = value * (1.0f / 1024.0f);
        if (std::fabs(value) < 1024.0f)
            return QString::number(double(value), format, precision) + QLatin1Char(' ') + QLatin1String(units[i]);
    }
    value = value * (1.0f / 1024.0f);
    return QString::number(double(value), format, precision) + QLatin1String(beyond);
}

QString programFileName(const char *base, const QString &extension)
{
    // Linux programs have no extension: no trailing dot then.
    const QString name = QLatin1String(base);
    return extension.isEmpty() ? name : name + QLatin1Char('.') + extension;
}

QString converterPath(const DorvuDocs::EkInitDoc *doc)
{
    const QSettings converter(doc->organizationName, QStringLiteral("pravel"));
    const QString stored = converter.value(QStringLiteral("FullPathName")).toString();
    if (converter.contains(QStringLiteral("FullPathName")) && !stored.isEmpty() && QFileInfo::exists(stored))
        return stored;
    QDir dir(doc->applicationDir);
    dir.cdUp();
    return QDir(dir.absolutePath() + QStringLiteral("/Pravel"))
        .absoluteFilePath(programFileName("pravel", doc->executableExtension));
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
    if (stored != QLatin1String("null"))
        return stored;
    return languageTable().value(systemLanguage, QStringLiteral("english"));
}

QString storedHomeUrl(const QString &organization, const QString &shortName)
{
    const QSettings settings(organization, shortName);
    QString home = settings.value(QLatin1String(kHomeUrlKey), QString::fromLatin1(kDefaultHomeUrl)).toString();
    while (home.endsWith(QLatin1Char('/')))
        home.chop(1);
    return home;
}

void fillInitDoc(DorvuDocs::EkInitDoc *doc)
{
    doc->shortName = QStringLiteral("dorvu");
    doc->applicationName = QStringLiteral("Dorvu");
    doc->versionNumber = 138;
    doc->version = QStringLiteral("1.3.8");
    doc->executableExtension = QString();
    doc->organizationName = QStringLiteral("Dorvu");
    doc->homeUrl = storedHomeUrl(doc->organizationName, doc->shortName);
    doc->updateUrl = doc->homeUrl + QStringLiteral("/dvu/z_dvu_z/") + doc->shortName + QStringLiteral("/update/")
                     + QStringLiteral("linux") + QStringLiteral("/update.dvuxml");
    doc->dataDir = QDir(firstLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + doc->organizationName
                        + QLatin1Char('/') + doc->shortName)
                       .absolutePath();
    QDir().mkpath(doc->dataDir);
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

QString siblingProgramPath(const DorvuDocs::EkInitDoc *doc, int code)
{
    const char *base = nullptr;
    switch (code) {
    case UpdaterProgram: base = "updater"; break;
    case ConverterProgram: return converterPath(doc);
    case RecorderProgram: base = "gessik"; break;
    case MediaPlayerProgram: base = "falmo"; break;
    case FileVerifierProgram: base = "jovit"; break;
    case LocationViewerProgram: base = "kelpa"; break;
    case HelperProgram: base = "vesko"; break;
    case ImageDownloaderProgram: base = "hurno"; break;
    case EncoderProgram: base = "ffmpeg"; break;
    default: return QString();
    }
    const QString path = QDir(doc->applicationDir).absoluteFilePath(programFileName(base, doc->executableExtension));
    if (code == EncoderProgram && !QFileInfo::exists(path)) {
        // A copy beside the program wins; otherwise the system's own encoder.
        const QString system = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        if (!system.isEmpty())
            return system;
    }
    return path;
}

QString formatSize(float bytes, char format, int precision)
{
    static const char *const units[4] = {"KB", "MB", "GB", "TB"};
    return withUnits(bytes, format, precision, units, " PB");
}

QString formatSpeed(float bytesPerSecond, char format, int precision)
{
    static const char *const units[4] = {"KB/s", "MB/s", "GB/s", "TB/s"};
    return withUnits(bytesPerSecond, format, precision, units, " PB/s");
}

QString formatDuration(quint64 seconds)
{
    const quint64 hours = seconds / 3600;
    const quint64 minutes = (seconds % 3600) / 60;
    const quint64 rest = seconds % 60;
    QString text;
    if (hours > 0)
        text += QString::number(hours) + QStringLiteral("h ");
    if (minutes > 0)
        text += QString::number(minutes) + QStringLiteral("m ");
    return text + QString::number(rest) + QLatin1Char('s');
}

bool isMediaFileSuffix(const QString &suffix)
{
    static const QStringList suffixes = {
        QStringLiteral("avi"), QStringLiteral("mpg"),  QStringLiteral("mov"), QStringLiteral("asf"),
        QStringLiteral("wmv"), QStringLiteral("mpeg"), QStringLiteral("vob"), QStringLiteral("mpe"),
        QStringLiteral("flv"), QStringLiteral("mp4"),  QStringLiteral("rm"),  QStringLiteral("rmvb"),
        QStringLiteral("mp3"), QStringLiteral("wma"),  QStringLiteral("wav"), QStringLiteral("au"),
        QStringLiteral("ogg"), QStringLiteral("aif"),  QStringLiteral("aiff"), QStringLiteral("snd"),
        QStringLiteral("voc"), QStringLiteral("aac"),  QStringLiteral("mid"),
    };
    return suffixes.contains(suffix, Qt::CaseInsensitive);
}

bool isPlayerVideoSuffix(const QString &suffix)
{
    static const QStringList suffixes = {QStringLiteral("flv"), QStringLiteral("mov"), QStringLiteral("3gp"),
                                         QStringLiteral("3g2")};
    return suffixes.contains(suffix, Qt::CaseInsensitive);
}

void removeRecursively(const QString &folder)
{
    // Breadth first, so every entry comes after the folder that holds it; the reverse walk then
    // empties each folder before removing it. A link is an entry of its own, never a folder to walk:
    // following one would delete what lies outside the folder.
    QList<QFileInfo> entries;
    QStringList queue{folder};
    while (!queue.isEmpty()) {
        const QString dir = queue.takeFirst();
        entries.append(QFileInfo(QDir(dir).absolutePath()));
        // System: broken links, sockets and pipes are entries too, or their folder would stay.
        const QFileInfoList list = QDir(dir).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QFileInfo &info : list) {
            if (info.isDir() && !info.isSymLink())
                queue.append(info.absoluteFilePath());
            else
                entries.append(info);
        }
    }
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        if (it->isDir() && !it->isSymLink())
            QDir().rmdir(it->absoluteFilePath());
        else
            QFile::remove(it->absoluteFilePath());
    }
}

void shutdownSystem()
{
    EkSystemSession::current()->powerOff();
}

void logoffUser()
{
    EkSystemSession::current()->terminateSession();
}

QNetworkAccessManager *networkAccessManager()
{
    static QNetworkAccessManager *const manager = [] {
        auto *m = new QNetworkAccessManager;
        EkSystemProxyFactory::install(m);
        return m;
    }();
    return manager;
}

} // namespace EkUtilities
