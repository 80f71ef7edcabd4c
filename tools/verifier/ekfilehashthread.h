#pragma once

#include <QString>
#include <QThread>

namespace Jovit {

// Computes one file's hash away from the window; reused for every job of the compute tab.
class EkFileHashThread : public QThread
{
    Q_OBJECT
public:
    // States: 0 the file cannot be opened, 1 done (hash in upper-case hex), 2 the bytes read differ
    // from the file's size. 0 and 2 carry an empty text.
    enum State { CannotOpen = 0, Done = 1, SizeMismatch = 2 };

    explicit EkFileHashThread(QObject *parent = nullptr);
    // Stops between two blocks and waits: a closing window never leaves the thread running.
    ~EkFileHashThread() override;

    // Only while the thread is idle. algorithm: 0 MD4, 1 MD5, 2 SHA-1.
    void setParameters(int algorithm, const QString &filePath);

signals:
    void hashState(int state, const QString &hash);
    void hashProgress(int currentProgress, int maxProgress);

protected:
    void run() override;

private:
    int m_algorithm = 1;
    QString m_filePath;
};

} // namespace Jovit
