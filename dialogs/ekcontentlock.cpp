/*
 * Keeps a password lock as a salted digest in the settings group that the caller passes in.
 * writeLock stores salt, rounds and digest; matches reads them back and derives again; removeLock
 * erases them. Nothing here calls sync(), so checking that a change reached the store is left to
 * the caller.
 */
#include "dialogs/ekcontentlock.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSettings>

namespace EkContentLock {

namespace {

// Its presence alone means "locked"; isLocked looks at nothing else.
const QString kPhrase = QStringLiteral("Phrase");
const QString kSalt = QStringLiteral("PhraseSalt");
const QString kRoundsKey = QStringLiteral("PhraseRounds");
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
    return content.contains(kPhrase);
}

// The password goes in as typed, in UTF-8. Changing any parameter makes digests stored earlier
// stop matching.
QByteArray digest(const QString &password, const QByteArray &salt, int rounds)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, rounds,
                                              kDigestBytes);
}

void writeLock(QSettings &content, const QString &password, int rounds)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    content.setValue(kSalt, QString::fromLatin1(salt.toHex()));
    // Stored beside the digest, so a lock still opens after the default number of rounds changes.
    content.setValue(kRoundsKey, rounds);
    content.setValue(kPhrase, QString::fromLatin1(digest(password, salt, rounds).toHex()));
}

bool matches(const QSettings &content, const QString &password)
{
    if (!content.contains(kPhrase))
        return false;
    const QByteArray stored = QByteArray::fromHex(content.value(kPhrase).toString().toLatin1());
    // A digest without a salt is the older form, a plain SHA-1, and is still accepted.
    if (!content.contains(kSalt)) {
        const QByteArray legacy = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
        return !stored.isEmpty() && sameBytes(stored, legacy);
    }
    const QByteArray salt = QByteArray::fromHex(content.value(kSalt).toString().toLatin1());
    const int rounds = content.value(kRoundsKey, kRounds).toInt();
    // Text that is no number reads as 0 rounds and is refused, as is a digest that is not 32 bytes
    // (64 hex digits), before the slow derivation starts.
    if (salt.isEmpty() || rounds <= 0 || stored.size() != kDigestBytes)
        return false;
    return sameBytes(stored, digest(password, salt, rounds));
}

void removeLock(QSettings &content)
{
    content.remove(kPhrase);
    content.remove(kSalt);
    content.remove(kRoundsKey);
}

} // namespace EkContentLock
