#include "core/base/ekcontentlock.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>

namespace EkContentLock {

const EkSettingValue<QString> keywordsKey("Config/Content/Keywords");
const EkSettingValue<uint> timeStampKey("Config/Content/TimeStamp");

namespace {

const EkSettingValue<QString> kPhrase("Config/Content/Phrase");
const EkSettingValue<QString> kSalt("Config/Content/PhraseSalt");
const EkSettingValue<int> kRoundsKey("Config/Content/PhraseRounds");
constexpr int kSaltBytes = 16;
constexpr int kDigestBytes = 32;

// Compares every byte, so that the time taken says nothing about where two digests differ.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

} // namespace

bool isLocked(const QSettings &content)
{
    return kPhrase.isStored(content);
}

QByteArray digest(const QString &password, const QByteArray &salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds,
                                              kDigestBytes);
}

void writeLock(QSettings &content, const QString &password, int rounds)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    kSalt.setValue(content, QString::fromLatin1(salt.toHex()));
    kRoundsKey.setValue(content, rounds);
    kPhrase.setValue(content, QString::fromLatin1(digest(password, salt, rounds).toHex()));
}

bool matches(const QSettings &content, const QString &password)
{
    if (!kPhrase.isStored(content))
        return false;
    const QByteArray stored = QByteArray::fromHex(kPhrase.value(content).toLatin1());
    if (!kSalt.isStored(content)) {
        const QByteArray legacy = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
        return !stored.isEmpty() && sameBytes(stored, legacy);
    }
    const QByteArray salt = QByteArray::fromHex(kSalt.value(content).toLatin1());
    const int rounds = kRoundsKey.value(content, kRounds);
    if (salt.isEmpty() || rounds <= 0 || stored.size() != kDigestBytes)
        return false;
    return sameBytes(stored, digest(password, salt, rounds));
}

void removeLock(QSettings &content)
{
    kPhrase.remove(content);
    kSalt.remove(content);
    kRoundsKey.remove(content);
}

} // namespace EkContentLock
