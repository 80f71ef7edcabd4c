#pragma once

#include <QSet>
#include <QString>
#include <QUrl>

namespace Hurno {

// The rules by which hurno judges a page address and names and filters the pictures of a page.
namespace EkImageNames {

// "jpg;gif;png;jpeg" with the unchecked types left out, in that order.
QString typeFilter(bool jpg, bool gif, bool png, bool jpeg);

// The text after the last "." of the address; false when it has no "." at all.
bool extensionOf(const QString &address, QString *extension);

// The type test: the extension found anywhere in the filter text, whatever its case. A plain
// substring test, so that "JPG" passes while "jpg" is checked.
bool passesTypeFilter(const QString &address, const QString &filter);

// True when the text starts with "http://" or "https://", whatever their case.
bool isPageAddress(const QString &text);

// The address as the web view loads it. It is not percent-decoded first: "%3F" in a path must
// stay part of the path and not become the start of a query.
QUrl pageUrl(const QString &text);

// The file name for a picture address: its last path part with the characters no file name may
// hold replaced by "_", reduced to one plain name; the seconds since 1970 when nothing usable is
// left (an address ending in "/", ".", "..").
QString imageFileName(const QString &address, qint64 secondsSinceEpoch);

// A name in the folder that neither an earlier picture of the same capture (taken) nor a file
// already there uses: "name(1).suffix", "name(2).suffix", ... The name is added to taken.
QString distinctFileName(const QString &folder, const QString &name, QSet<QString> *taken);

} // namespace EkImageNames

} // namespace Hurno
