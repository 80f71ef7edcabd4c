#pragma once

#include <QString>

class QUrl;

// Text, URL and file-name helpers shared by the plug-in host's script functions, the plug-ins'
// HTTP object and the option file. None keeps state.
namespace EkUtilities {

// Linux takes at most 255 bytes for one name.
inline constexpr int kMaxFileNameBytes = 255;

// Characters from start up to, not including, end; a negative start acts as 0, an end past the
// text as its length, and start >= end gives an empty text.
QString strCopy(const QString &text, int start, int end);
// The text between the first start marker and the next end marker after it; empty when either is missing.
QString copyBetween(const QString &text, const QString &startMarker, const QString &endMarker);
// Decodes percent escapes once, left to right. A URL whose first "%" comes before its first "?"
// is returned unchanged; "%00" and escapes that are not two hex digits stay as they are.
QString cleanUrl(const QString &url);
// Split at every separator, empty parts kept.
QString getToken(const QString &text, const QString &separator, int index);
int getTokenCount(const QString &text, const QString &separator);

bool isHttpUrl(const QString &url);
bool isRtmpUrl(const QString &url);
// An address a download task takes: "http://", "https://" or "ftp://" first, in any letter case.
bool isHttpFtpAddress(const QString &text);
bool isValidMediaUrl(const QString &url, bool rtmpAllowed);

// Replaces the characters no file name may hold by the replacement and reduces the result to one
// plain name (see plainFileName); never empty.
QString validFileName(const QString &name, const QString &replacement);
// The path itself when nothing exists there, else the first free "folder/base(n).suffix".
QString uniqueFileName(const QString &path);
// The absolute folder that holds the path.
QString folderOfPath(const QString &path);

// 1 alpha, 2 beta, 3 final, 4 anything else (no suffix included).
int versionSuffixRank(const QString &word);
QString expandVersionSuffix(const QString &version);
// 1 when b is newer, -1 when a is newer, 0 when they are the same version.
int compareVersions(const QString &a, const QString &b);

// The one file-name reducer for names from outside (link, server, page, magnet link, user): each of
// backslash, slash, colon, asterisk, question mark, double quote, less-than, greater-than and
// vertical bar, NUL and every other control character becomes "_", and the name is cut to 255
// UTF-8 bytes at a character boundary, its suffix kept where it fits. Empty when nothing usable
// is left (an empty name, "." or ".."): the caller picks its own fall-back.
QString plainFileName(const QString &name);
// True when the name is already one plain file name, as plainFileName would leave it.
bool isPlainFileName(const QString &name);
// A relative path of several names (a file inside a torrent's folders): each name reduced by
// plainFileName, names that leave nothing dropped; the slashes between them stay.
QString plainFilePath(const QString &path);
// True for one folder entry that cannot lead out of its folder: not empty, not "." or "..", no
// separator or control character, at most 255 UTF-8 bytes. Unlike isPlainFileName it takes the
// characters drives and shells mind, which a name that another part gave may hold.
bool isSingleEntryName(const QString &name);
// The entry a torrent's content takes below its save folder. The BitTorrent library names it
// after the torrent itself, keeping characters plainFileName would replace, so the name is taken
// as it is when it is a single entry; anything else is reduced.
QString torrentContentName(const QString &torrentName);
// The name cut to at most maxBytes of UTF-8 at a character boundary, a short suffix kept.
QString truncateFileName(const QString &name, int maxBytes = kMaxFileNameBytes);
// The path of a name (one plain name, or a relative path) below a folder. Joined by hand: Qt's own
// joining reads a name that starts with ":" as a resource path and drops the folder.
QString pathBelow(const QString &folder, const QString &name);
// The pages the program trusts as its own: its resources (qrc:) and https pages of the maker's
// https origin (homeUrl's host and port), with no login in the address.
bool isOwnPageUrl(const QUrl &url, const QString &homeUrl);
// True when path, made absolute below folder and clean, lies below folder (not the folder itself).
// Names are judged as given: symbolic links are not resolved. False for an empty folder.
bool isPathInside(const QString &folder, const QString &path);

} // namespace EkUtilities
