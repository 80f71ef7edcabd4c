#pragma once

#include "core/base/ekinitdoc.h"

#include <QHash>
#include <QString>

class QNetworkAccessManager;

namespace EkUtilities {

// Settings key (top level) that points the maker's web server elsewhere, e.g. at a test server.
inline constexpr char kHomeUrlKey[] = "HomeUrl";
inline constexpr char kDefaultHomeUrl[] = "https://www.dorvu.org";

// The tool-tip look of every program of the family.
inline constexpr char kToolTipStyleSheet[] =
    "QToolTip{background-color:rgb(14,63,88);border-color:rgb(130,130,130);border-width:1px;"
    "border-style:solid;color:rgb(202,228,255);opacity:245;}";

void fillInitDoc(DorvuDocs::EkInitDoc *doc);
// The maker's web site as the settings store of organization/shortName names it, without a trailing "/".
QString storedHomeUrl(const QString &organization, const QString &shortName);

// The supported interface languages, keyed by QLocale::Language.
QHash<int, QString> languageTable();
// The language name for a stored value: a stored name other than "null" is kept; "null" takes the
// system language from the table, and english when the table does not have it.
QString resolveLanguage(const QString &stored, int systemLanguage);

QString productDocumentsDir();
QString defaultDownloadDir();
QString documentsDir();
QString desktopDir();
QString recentDir();

// Companion and outside programs, by the codes the callers pass to siblingProgramPath.
enum EkSiblingProgram {
    UpdaterProgram = 0,
    ConverterProgram = 1,
    RecorderProgram = 2,
    MediaPlayerProgram = 3,
    FileVerifierProgram = 4,
    LocationViewerProgram = 7,
    HelperProgram = 8,
    ImageDownloaderProgram = 9,
    EncoderProgram = 10,
};

// Where a companion program lies: absolute, forward slashes, beside this program; empty for codes
// that stand for no program. Only the converter's path is checked for existence (and the encoder,
// which the system usually provides on PATH).
QString siblingProgramPath(const DorvuDocs::EkInitDoc *doc, int code);

// Size and rate texts with 1024-byte kilobytes; KB is the smallest unit shown.
QString formatSize(float bytes, char format, int precision);
QString formatSpeed(float bytesPerSecond, char format, int precision);
// "1h 1m 1s": hours and minutes only when not 0, seconds always; no days.
QString formatDuration(quint64 seconds);

// Suffix without its dot, compared without regard to case.
bool isMediaFileSuffix(const QString &suffix);
bool isPlayerVideoSuffix(const QString &suffix);

// Deletes the folder and everything below it; failures of single entries are skipped. Symbolic
// links inside are removed as links and never followed.
void removeRecursively(const QString &folder);

// Through the platform's session manager (see EkSystemSession).
void shutdownSystem();
void logoffUser();

// The one manager of the web views, created on first use in the calling thread and never deleted.
QNetworkAccessManager *networkAccessManager();

} // namespace EkUtilities
