#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class EkMediaConversions;
class EkTaskTable;

// What the window does for the actions that need it: the sound, the pop-up, a problem to tell.
class EkCompletionActionsHost
{
public:
    virtual ~EkCompletionActionsHost();
    virtual void playCompletionSound() = 0;
    // The window shows it only when the user wants pop-ups and is not looking at the window.
    virtual void offerCompletionPopup(const QString &filePath, const QString &taskId, const QString &message) = 0;
    virtual void reportProblem(const QString &text) = 0;
    virtual void offerAntivirus() = 0;
};

// The actions that follow a task's completion, once per task: the conversion the task asks for,
// the user's virus scan of the final file, the sound and the pop-up, the antivirus offer. Nothing
// here waits for a child program. Runs in the window thread.
class EkCompletionActions : public QObject
{
    Q_OBJECT
public:
    EkCompletionActions(EkMediaConversions *conversions, EkTaskTable *table, EkCompletionActionsHost *host,
                        const QString &organizationName, const QString &applicationName, QObject *parent = nullptr);

    void notifyTaskCompletion(const QString &filePath, const QString &taskId);

private:
    void conversionSucceeded(const QString &taskId, const QString &outputPath, const QString &outputName,
                             bool showPopup);
    void conversionEnded(const QString &taskId, const QString &filePath);
    void scan(const QString &filePath);

    EkMediaConversions *m_conversions;
    EkTaskTable *m_table;
    EkCompletionActionsHost *m_host;
    QString m_organizationName;
    QString m_applicationName;
    // Tasks whose actions ran: a repeated notice changes nothing.
    QSet<QString> m_done;
    // Tasks whose scan waits for their conversion to end.
    QSet<QString> m_scanAfterConversion;
};
