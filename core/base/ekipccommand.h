#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text a second start hands to the running instance: "{" key, each field after "=>[dvu]@", "}".
// No length prefix and no escaping: a field holding "}" or the separator is cut there by the reader.
namespace EkIpcCommand {

inline constexpr char kSeparator[] = "=>[dvu]@";
// What a second start without a link sends: the running window shows itself when it could
// otherwise not be reached (no tray).
inline constexpr char kShowWindowCommand[] = "show-window";

QByteArray encode(const QString &key, const QStringList &fields);
// True once the bytes hold a "{" followed later by "}".
bool isComplete(const QByteArray &bytes);
// The parts between the first "{" and the next "}", split on the separator, empty parts dropped.
QStringList parse(const QByteArray &bytes);

} // namespace EkIpcCommand
