#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Falmo {

// The playlist file the player page reads: the sources of the clips to play, in order.
namespace EkPlaylist {

// A file URL for a local path, so that "#", "?" and "%" in names reach the page as part of the name.
QString sourceFor(const QString &path);

// '<?xml ...?><sources><source src="..."/>...</sources>' with the attribute values escaped.
QByteArray xml(const QStringList &sources);

// The sources of a playlist text, unescaped; empty for text that is no playlist.
QStringList parse(const QByteArray &xml);

// Replaces the file whole: a reader never sees half a playlist.
bool write(const QString &fileName, const QStringList &sources);

// File names are case-sensitive here: "a.mp4" and "A.mp4" are two clips.
int indexOfPath(const QStringList &paths, const QString &path);

} // namespace EkPlaylist

} // namespace Falmo
