#pragma once

#include <QString>

// The program's one place for secrets (server and proxy passwords, tracker logins). The settings
// file only ever holds the value protect() returns: a reference into the desktop's Secret Service
// when one answers on the session bus, else the secret sealed with AES-256-GCM under a per-user key
// file of mode 0600. The value's prefix says which, so a value written by either back end is read
// back whichever is available later. Values without a prefix are clear text left by older records
// and pass through reveal() unchanged. Every call is synchronous and may be made from any thread.
class EkSecretStore
{
public:
    enum class Backend { Automatic, File };

    // The value to store in place of the secret. purpose names what it protects (for instance the
    // settings key) and labels the Secret Service entry. An empty secret stays empty. Returns an
    // empty text, never the secret itself, when neither back end can protect it.
    static QString protect(const QString &secret, const QString &purpose);
    // The secret behind a stored value; clear text passes through. A value that cannot be opened
    // (tampered, key file lost, service entry gone) gives an empty text and *ok false.
    static QString reveal(const QString &stored, bool *ok = nullptr);
    static bool isProtected(const QString &stored);
    // Drops the Secret Service entry behind a value that is no longer stored anywhere.
    static void forget(const QString &stored);

    // File: never ask the Secret Service. Until this is called, DORVU_SECRET_BACKEND=file in the
    // environment chooses the same (test processes and the programs they start).
    static void setBackend(Backend backend);
    static QString keyFilePath();

    static constexpr int kKeychainTimeoutMs = 5000;
};
