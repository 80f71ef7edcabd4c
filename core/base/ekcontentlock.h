#pragma once

#include "core/base/eksettingvalue.h"

#include <QByteArray>
#include <QString>

// The content lock's group of the settings store ("Config/Content"), its one owner; the store may be
// opened at its root, at "Config" or at the group. The lock's phrase marks the lock and holds a
// salted PBKDF2-HMAC-SHA256 digest, with its salt and round count beside it. A phrase without a
// salt is an unsalted SHA-1 digest from an older version: it still opens the lock, and the next
// lock is written in the new form.
namespace EkContentLock {

inline constexpr int kRounds = 120000;

// The keywords whose search results the lock filters out, and when the lock last changed.
extern const EkSettingValue<QString> keywordsKey;
extern const EkSettingValue<uint> timeStampKey;

bool isLocked(const QSettings &content);
// Writes the lock's keys for the password (its exact characters, spaces included).
void writeLock(QSettings &content, const QString &password, int rounds = kRounds);
// True when the password opens the stored lock; false when there is none.
bool matches(const QSettings &content, const QString &password);
// Removes the lock's keys; the time stamp and the keywords stay.
void removeLock(QSettings &content);

QByteArray digest(const QString &password, const QByteArray &salt, int rounds);

} // namespace EkContentLock
