#pragma once

#include <QString>
#include <QThread>

namespace Jovit {

// Checks one file against a known hash away from the window; reused for every job of the verify tab.
class EkFileVerifyThread : public QThread
{
    Q_OBJECT
public:
    // States: 0 the file cannot be opened, 1 the hashes match, 2 they differ, 3 the bytes read
    // differ from the file's size.
    enum State { CannotOpen = 0, Passed = 1, Failed = 2, SizeMismatch = 3 };

    explicit EkFileVerifyThread(QObject *parent = nullptr);
    // Stops between two blocks and waits: a closing window never leaves the thread running.
    ~EkFileVerifyThread() override;

    // Only while the thread is idle. algorithm: 0 MD4, 1 MD5, 2 SHA-1; expectedHash as the user gave it.
    void setParameters(int algorithm, const QString &filePath, const QString &expectedHash);

signals:
    void verifyState(int state);
    void verifyProgress(int currentProgress, int maxProgress);

protected:
    void run() override;

private:
    int m_algorithm = 1;
    QString m_filePath;
    QString m_expectedHash;
};

} // namespace Jovit
