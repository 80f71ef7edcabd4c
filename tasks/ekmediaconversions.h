#pragma once

#include <QHash>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class EkConverterProcess;
class EkTaskTable;

// The encoder conversions of tasks' files, at most one per task, several side by side. A result
// replaces the task's file only when the encoder ended normally with code 0 and wrote something;
// it is written under a temporary name beside the output and then takes a name no other file has,
// so neither the input nor an unrelated file is ever overwritten. Runs in the window thread.
class EkMediaConversions : public QObject
{
    Q_OBJECT
public:
    enum StartResult {
        Started,
        NoRow,          // no row holds the file: nothing changed
        AlreadyRunning, // the task's conversion still runs: refused
        NotStarted,     // the row shows the failure (missing input, unwritable folder)
    };

    EkMediaConversions(EkTaskTable *table, const QString &organizationName, const QString &applicationName,
                       QObject *parent = nullptr);
    ~EkMediaConversions() override;

    void setEncoderProgram(const QString &program) { m_encoder = program; }
    QString encoderProgram() const { return m_encoder; }

    // format is the output's suffix and the encoder's format name ("mp3" or "mp4"); iPhoneVideo 1
    // limits the video to what small players take.
    StartResult startConversion(const QString &inputPath, const QString &taskId, const QString &format,
                                int iPhoneVideo, bool deleteInput, bool showPopup);
    // Ends the task's conversion: its partial output goes, the input stays. False when none runs.
    bool abortConversion(const QString &taskId);
    // The quit path: every encoder ends, every partial output goes.
    void closeAll();

    bool isConverting(const QString &taskId) const { return m_conversions.contains(taskId); }
    EkConverterProcess *conversion(const QString &taskId) const { return m_conversions.value(taskId); }
    int count() const { return int(m_conversions.size()); }

    // Everything before the output path is an option; the output path is the last argument.
    static QStringList encoderArguments(const QString &inputPath, const QString &outputPath, const QString &format,
                                        int iPhoneVideo);
    // "<folder>/<base>.<format>", or "<base> (n).<format>" with the first n whose name is free.
    static QString freeOutputPath(const QString &folder, const QString &baseName, const QString &format);

signals:
    // A converted file became the task's file; the window plays the sound and offers the pop-up.
    void conversionSucceeded(const QString &taskId, const QString &outputPath, const QString &outputName,
                             bool showPopup);
    // Every ending of a started conversion; filePath is the task's file afterwards (the result on
    // success, the input otherwise; empty when the task's row is gone).
    void conversionEnded(const QString &taskId, const QString &filePath, bool succeeded);

private:
    enum class Ending { Succeeded, Failed, Aborted, RowGone };

    void readOutput(EkConverterProcess *process, QProcess::ProcessChannel channel);
    void processFinished(EkConverterProcess *process, int exitCode, QProcess::ExitStatus status);
    void processError(EkConverterProcess *process, QProcess::ProcessError error);
    // Takes the process off the list, ends it and removes its temporary output unless it succeeded.
    void detach(EkConverterProcess *process);
    void succeed(EkConverterProcess *process, int row);
    void fail(EkConverterProcess *process, const QString &reason);
    void showEnded(int row, const char *text, const QString &reason);
    bool listed(EkConverterProcess *process) const;

    EkTaskTable *m_table;
    QString m_organizationName;
    QString m_applicationName;
    QString m_encoder;
    QHash<QString, EkConverterProcess *> m_conversions;
};
