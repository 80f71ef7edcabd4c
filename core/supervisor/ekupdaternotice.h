#pragma once

#include "core/base/ekatomic.h"
#include "core/base/ekinitdoc.h"

#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QMutex>
#include <QString>

class QSharedMemory;

// What the window is told when an update check ends.
struct EkUpdateNotice
{
    int value = 0;        // the updater's answer, EkUpdaterNotice::Answer
    QString text;         // translated
    int balloonFlag = 0;  // the mode of the request: non-zero also shows a tray balloon
};

// The supervisor's side of the update check: the updater, a program of its own, reports its
// outcome through a 4-byte shared segment that we create, seed with -1 and read on every poll.
// requestCheck/skipCheck run in the window thread, poll in the supervisor thread.
class EkUpdaterNotice
{
public:
    enum Answer : int {
        NoAnswer = -1,
        NoUpdate = 0,
        UpdateAccepted = 1,
        UpdateDeclined = 2,
        CannotConnect = 3,
    };

    // A live updater may wait this long for the user before the check is given up.
    static constexpr qint64 kAnswerTimeoutMs = 10 * 60 * 1000;

    // The record must outlive this object.
    explicit EkUpdaterNotice(const EkUtilities::DorvuDocs::EkInitDoc *doc);
    ~EkUpdaterNotice();
    EkUpdaterNotice(const EkUpdaterNotice &) = delete;
    EkUpdaterNotice &operator=(const EkUpdaterNotice &) = delete;

    // The segment's key: the updater lies in the same folder and builds the same one.
    static QString segmentKey(const QString &applicationDir);
    // The message for an answer, empty for any other value.
    static QString noticeText(int value);

    // The next poll starts a new check; mode comes back as the notice's balloon flag.
    void requestCheck(int mode);
    // No check until requestCheck.
    void skipCheck();
    // The supervisor polls only while this is false.
    bool checkDone() const { return m_checkDone; }

    void setAnswerTimeout(qint64 ms);

    // One poll: starts a check when none was started, else reads the updater's answer. Returns the
    // notice for the window once, when the check has ended.
    std::optional<EkUpdateNotice> poll();

    // Tests: whether a segment is held and which process was started for the running check.
    bool holdsSegment() const;
    qint64 updaterPid() const { return m_pid; }

private:
    std::optional<EkUpdateNotice> startCheck();
    std::optional<EkUpdateNotice> finish(int value);
    void release();
    static void sweepSegment(const QString &key);

    const EkUtilities::DorvuDocs::EkInitDoc *m_doc;
    // A request from the window never crosses a poll that is ending the previous check: its
    // flags would be overwritten and the check lost.
    mutable QMutex m_mutex;
    std::unique_ptr<QSharedMemory> m_segment;
    EkAtomic<bool> m_updaterStarted = false;
    EkAtomic<bool> m_checkDone = false;
    EkAtomic<int> m_manualCheck = 0;
    qint64 m_answerTimeoutMs = kAnswerTimeoutMs;
    qint64 m_pid = 0;
    qint64 m_pidStart = -1;
    QElapsedTimer m_sinceStart;
};
