#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <memory>

// One running instance per program file. The marker is a lock file in the per-user runtime folder
// named from a hash of the program's full path, so a copy in another folder is another program and
// a lock left by a killed process is taken over. The matching local-socket name uses the same hash.
class EkSingleInstance
{
public:
    // prefix: the program's short name ("dorvu", "falmo", ...); programPath: its full path.
    EkSingleInstance(const QString &prefix, const QString &programPath);
    ~EkSingleInstance();

    // True when this process is now the first instance; it keeps the marker until destroyed.
    bool tryLock();
    void release();
    bool isLocked() const;

    QString lockFilePath() const;
    QString serverName() const;

    static QString hashedName(const QString &prefix, const QString &programPath);
    static QString runtimeDir();

    // Connects to the running instance, writes the bytes in one call and waits for the reader to
    // close the connection, all within timeoutMs; a socket not listening yet is tried again every
    // kConnectRetryMs. Returns whether the connection was made and the bytes were written.
    static constexpr int kConnectRetryMs = 100;
    static bool sendCommand(const QString &serverName, const QByteArray &bytes, int timeoutMs);

private:
    QString m_prefix;
    QString m_programPath;
    std::unique_ptr<QLockFile> m_lock;
};
