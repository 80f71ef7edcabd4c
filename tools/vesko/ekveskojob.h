#pragma once

#include <QString>
#include <QStringList>

// What vesko does for the supervisor: it fills in, after the fact, what the HTTP/FTP pane shows of
// a task and what the download itself never needed: the finished file's SHA-1 and the address of
// the download's host. Each job writes one value into the one task's stored group through the task
// store, and only when that group still exists and still names the same file or host. One run
// takes any number of jobs, so that a thousand tasks cost one read and one rewrite of the store.
class EkVeskoJob
{
public:
    enum Outcome {
        Written = 0,
        BadArguments = 1,
        NotFound = 2,    // the file cannot be read, or the host has no IPv4 address
        NotThisTask = 3, // no such task any more, or it names another file or host
        StoreFailed = 4,
    };

    EkVeskoJob(const QString &organizationName, const QString &applicationName);

    // The program's arguments after its own path: one job or more, each "/file-sha1" path id or
    // "/host-ip" host id. Arguments that do not make whole jobs do nothing. Written when every job
    // wrote its value, else the first other outcome.
    Outcome run(const QStringList &arguments);

    Outcome hashFile(const QString &path, const QString &taskId);
    Outcome resolveHost(const QString &host, const QString &taskId);

    // Lower-case hexadecimal SHA-1 of the file's bytes; empty when it cannot be read.
    static QString fileSha1(const QString &path);
    // The host's first IPv4 address as dotted text (a dotted address stands for itself); empty
    // when it has none.
    static QString ipv4Address(const QString &host);

private:
    struct Job
    {
        bool hash = false; // else the host's address
        QString subject;   // the file or the host
        QString taskId;
    };
    Outcome runJobs(const QList<Job> &jobs);

    QString m_organizationName;
    QString m_applicationName;
};
