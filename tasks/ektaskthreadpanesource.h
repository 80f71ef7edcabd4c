#pragma once

#include "core/engine/ekdvudownloadtaskthread.h"
#include "core/engine/tasks/ektaskstate.h"
#include "tasks/ekhttpftppane.h"

// A running task as the HTTP/FTP pane reads it: the connection snapshots its thread publishes.
// Holding the thread keeps it alive while the pane reads.
class EkTaskThreadPaneSource : public EkHttpFtpPaneSource
{
public:
    explicit EkTaskThreadPaneSource(EkTaskThreadPtr thread) : m_thread(std::move(thread)) {}

    QList<EkConnectionView> connectionViews() const override { return m_thread->connectionViews(); }
    void markPaneShown(qint64 msecsSinceEpoch) override { m_thread->markPaneShown(msecsSinceEpoch); }
    bool previewReady() const override { return m_thread->record.previewHeadReady; }
    QString failureText() const override
    {
        return m_thread->record.runState == EkTaskState::Failed ? m_thread->record.failureText.get() : QString();
    }

private:
    EkTaskThreadPtr m_thread;
};
