/*
 * Runs an external encoder on a task's file and carries the result into the folder, the task table
 * and the task store. startConversion() reserves a temporary file, lists the process in
 * m_conversions and starts it; its signals return through readOutput(), processError() and
 * processFinished(), which ignore a process no longer listed. A started run ends in succeed(),
 * fail(), abortConversion(), closeAll() or a branch for a vanished row, and all of them pass
 * through detach(), which stops the encoder and drops its temporary file. Rows are found anew by
 * input path, because row numbers can shift during a run.
 */
#include "tasks/ekmediaconversions.h"

#include "core/base/ekutilities.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "tasks/ekconverterprocess.h"
#include "tasks/ektasktable.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QProgressBar>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTemporaryFile>

namespace {

// Takes a plain C string because the callers mark their literals with QT_TRANSLATE_NOOP; the
// context there and here must both be "MainWindow", or the lookup finds no translation and returns
// the source text.
QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// lstat, so that a dangling link also counts as a taken name.
bool nameTaken(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

// lstat does not follow links, so a symbolic link is not a regular file here: it is refused as an
// input and is never deleted as one.
bool isRegularFile(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Gives -1 for a missing path, a link or anything else that is not a regular file, so a test for
// <= 0 catches both "no file" and "empty file".
qint64 fileSize(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return -1;
    return qint64(info.st_size);
}

void setBarConverting(QProgressBar *bar)
{
    if (!bar)
        return;
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
}

// The range is set again because readOutput() may have left it at 0 to 0, the busy display, in
// which a value of 100 would not show as a full bar.
void setBarDone(QProgressBar *bar)
{
    if (!bar)
        return;
    bar->setTextVisible(true);
    bar->setRange(0, 100);
    bar->setValue(100);
}

} // namespace

EkMediaConversions::EkMediaConversions(EkTaskTable *table, const QString &organizationName,
                                       const QString &applicationName, QObject *parent)
    : QObject(parent), m_table(table), m_organizationName(organizationName), m_applicationName(applicationName)
{
}

// The clean-up cannot be left to QObject: it deletes child processes only after m_conversions is
// destroyed, and it knows nothing of their temporary files.
EkMediaConversions::~EkMediaConversions()
{
    closeAll();
}

QStringList EkMediaConversions::encoderArguments(const QString &inputPath, const QString &outputPath,
                                                 const QString &format, int iPhoneVideo)
{
    // No questions on a terminal, progress as key/value lines on standard output, and the
    // diagnostics without the banner and the status line that repeats what the progress says.
    QStringList arguments{QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"), QStringLiteral("-nostats"),
                          QStringLiteral("-progress"), QStringLiteral("pipe:1"), QStringLiteral("-i"), inputPath};
    // The suffix may come in any case, but the encoder's format names are lower case: "MP3"
    // selects the mp3 branch and is passed on as "-f mp3".
    const QString lower = format.toLower();
    if (lower == QLatin1String("mp3")) {
        // -vn drops the video, cover pictures included, so that only the audio stream is encoded.
        arguments << QStringLiteral("-vn") << QStringLiteral("-c:a") << QStringLiteral("libmp3lame")
                  << QStringLiteral("-q:a") << QStringLiteral("2");
    } else if (lower == QLatin1String("mp4")) {
        // Subtitle and data streams of other containers often have no MP4 form; they would fail the run.
        arguments << QStringLiteral("-sn") << QStringLiteral("-dn") << QStringLiteral("-c:v") << QStringLiteral("libx264");
        if (iPhoneVideo == 1) {
            // Here the bit rate is bounded and the picture is forced to 640x480, shown as 4:3
            // whatever the shape of the source. The other branch keeps the source's size and aims
            // at constant quality instead.
            arguments << QStringLiteral("-profile:v") << QStringLiteral("baseline") << QStringLiteral("-level")
                      << QStringLiteral("3.0") << QStringLiteral("-pix_fmt") << QStringLiteral("yuv420p")
                      << QStringLiteral("-b:v") << QStringLiteral("700k") << QStringLiteral("-maxrate")
                      << QStringLiteral("1000k") << QStringLiteral("-bufsize") << QStringLiteral("4096k")
                      << QStringLiteral("-g") << QStringLiteral("300") << QStringLiteral("-s")
                      << QStringLiteral("640x480") << QStringLiteral("-aspect") << QStringLiteral("4:3");
        } else {
            // yuv420p plays everywhere, and it needs even sides.
            arguments << QStringLiteral("-crf") << QStringLiteral("20") << QStringLiteral("-pix_fmt")
                      << QStringLiteral("yuv420p") << QStringLiteral("-vf")
                      << QStringLiteral("scale=trunc(iw/2)*2:trunc(ih/2)*2");
        }
        // +faststart moves the index to the front of the file once encoding is done, so playback
        // can begin before the whole file has been read.
        arguments << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a") << QStringLiteral("192k")
                  << QStringLiteral("-movflags") << QStringLiteral("+faststart");
    }
    // The temporary output exists already: it is ours to overwrite.
    arguments << QStringLiteral("-f") << lower << QStringLiteral("-y") << outputPath;
    return arguments;
}

QString EkMediaConversions::freeOutputPath(const QString &folder, const QString &baseName, const QString &format)
{
    // Tries "clip.mp3", then "clip (1).mp3" and so on up to "clip (9999).mp3"; if all are taken
    // the result is an empty string, which callers must check. The name is only free at the moment
    // of the test, nothing reserves it.
    for (int n = 0; n < 10000; ++n) {
        const QString name = n == 0 ? baseName + QLatin1Char('.') + format
                                    : QStringLiteral("%1 (%2).%3").arg(baseName).arg(n).arg(format);
        const QString path = folder + QLatin1Char('/') + name;
        if (!nameTaken(path))
            return path;
    }
    return QString();
}

// Compares the pointer, not just the task id: if a task has been given a new process, a late
// signal from the old one must not touch the new run.
bool EkMediaConversions::listed(EkConverterProcess *process) const
{
    return m_conversions.value(process->taskId) == process;
}

EkMediaConversions::StartResult EkMediaConversions::startConversion(const QString &inputPath, const QString &taskId,
                                                                    const QString &format, int iPhoneVideo,
                                                                    bool deleteInput, bool showPopup)
{
    // The row is found by path and the running conversion by task id, so the caller has to pass a
    // path and an id that belong to the same task.
    const int row = m_table->findRow(inputPath);
    if (row < 0)
        return NoRow;
    // A second encoder on the same task would race the first for the row and the record.
    if (m_conversions.contains(taskId))
        return AlreadyRunning;

    const QFileInfo input(inputPath);
    const QString folder = input.absolutePath();
    // completeBaseName() cuts only the last suffix: "talk.part1.webm" gives "talk.part1". The name
    // found here is provisional, since succeed() chooses again when the encoder is done.
    const QString wanted = freeOutputPath(folder, input.completeBaseName(), format);

    auto *process = new EkConverterProcess(this);
    process->inputPath = inputPath;
    process->outputPath = wanted.isEmpty() ? folder + QLatin1Char('/') + input.completeBaseName() + QLatin1Char('.') + format
                                           : wanted;
    process->outputName = QFileInfo(process->outputPath).fileName();
    process->taskId = taskId;
    process->format = format;
    process->deleteInput = deleteInput;
    process->showPopup = showPopup;

    QString problem;
    if (!isRegularFile(inputPath)) {
        problem = windowText(QT_TRANSLATE_NOOP("MainWindow", "The file to convert is missing."));
    } else {
        // Created in the input's own folder, which proves that the folder is writable and lets the
        // final rename stay within one directory. Auto-removal is off because the file must
        // outlive this object: it holds the name until the encoder overwrites it.
        QTemporaryFile temp(folder + QStringLiteral("/.dorvuconv-XXXXXX"));
        temp.setAutoRemove(false);
        if (temp.open())
            process->tempPath = temp.fileName();
        else
            problem = windowText(QT_TRANSLATE_NOOP("MainWindow", "The folder cannot be written to."));
    }
    // The process is neither listed, connected nor started yet, so it can be deleted directly
    // without detach(). conversionEnded() is emitted before this function returns, so its slots
    // run before the caller sees NotStarted.
    if (!problem.isEmpty()) {
        qWarning("Conversion of %s failed: %s", qPrintable(inputPath), qPrintable(problem));
        showEnded(row, QT_TRANSLATE_NOOP("MainWindow", "Conversion failed"), problem);
        const QString id = process->taskId;
        delete process;
        emit conversionEnded(id, inputPath, false);
        return NotStarted;
    }

    // Listed before start(), because every handler drops signals from a process that is not in the
    // hash, and a start can fail at once.
    m_conversions.insert(taskId, process);
    // The channels stay apart because standard output carries the key/value progress and standard
    // error the diagnostics, and each has its own parser.
    process->setProcessChannelMode(QProcess::SeparateChannels);
    connect(process, &QProcess::readyReadStandardOutput, this,
            [this, process] { readOutput(process, QProcess::StandardOutput); });
    connect(process, &QProcess::readyReadStandardError, this,
            [this, process] { readOutput(process, QProcess::StandardError); });
    connect(process, &QProcess::finished, this,
            [this, process](int code, QProcess::ExitStatus status) { processFinished(process, code, status); });
    connect(process, &QProcess::errorOccurred, this,
            [this, process](QProcess::ProcessError error) { processError(process, error); });

    m_table->setRowState(row, EkTaskState::Converting);
    setBarConverting(m_table->progressBar(row));
    process->start(m_encoder, encoderArguments(inputPath, process->tempPath, format, iPhoneVideo));
    return Started;
}

void EkMediaConversions::readOutput(EkConverterProcess *process, QProcess::ProcessChannel channel)
{
    // The channel is drained before the check, so even an unlisted process has its pending data
    // taken.
    const QByteArray chunk = channel == QProcess::StandardOutput ? process->readAllStandardOutput()
                                                                 : process->readAllStandardError();
    if (!listed(process))
        return;
    if (channel == QProcess::StandardOutput)
        process->progress.addProgressOutput(chunk);
    else
        process->progress.addDiagnostics(chunk);
    const int row = m_table->findRow(process->inputPath);
    if (row < 0) {
        // The task was removed: its conversion has no one to report to.
        detach(process);
        emit conversionEnded(process->taskId, QString(), false);
        return;
    }
    if (QProgressBar *bar = m_table->progressBar(row)) {
        const int percent = process->progress.percent();
        // A negative percentage means that no share can be given yet; a range of 0 to 0 makes the
        // bar show plain activity instead of a figure.
        if (percent < 0) {
            bar->setRange(0, 0);
        } else {
            bar->setRange(0, 100);
            bar->setValue(percent);
        }
    }
}

void EkMediaConversions::processError(EkConverterProcess *process, QProcess::ProcessError error)
{
    // A crash also ends in finished(); only a failed start never does.
    if (error != QProcess::FailedToStart || !listed(process))
        return;
    fail(process, windowText(QT_TRANSLATE_NOOP("MainWindow", "The encoder could not be started.")) + QLatin1Char(' ')
                      + process->errorString());
}

void EkMediaConversions::processFinished(EkConverterProcess *process, int exitCode, QProcess::ExitStatus status)
{
    if (!listed(process))
        return;
    // Leftovers of the channels may still hold the last progress lines.
    process->progress.addProgressOutput(process->readAllStandardOutput());
    process->progress.addDiagnostics(process->readAllStandardError());
    const int row = m_table->findRow(process->inputPath);
    // With no row left even a good result is dropped: detach() removes the temporary file, and the
    // empty path in the signal says that the task is gone.
    if (row < 0) {
        detach(process);
        emit conversionEnded(process->taskId, QString(), false);
        return;
    }
    // Decided by how the encoder ended, never by words in its free text.
    if (status != QProcess::NormalExit) {
        fail(process, windowText(QT_TRANSLATE_NOOP("MainWindow", "The encoder was ended before it finished.")));
    } else if (exitCode != 0) {
        // The order of the tests matters: an exit code means something only after a normal exit.
        // The size is tested last because the temporary file existed before the encoder started,
        // so its mere presence proves nothing.
        fail(process, windowText(QT_TRANSLATE_NOOP("MainWindow", "The encoder ended with code %1.")).arg(exitCode));
    } else if (fileSize(process->tempPath) <= 0) {
        fail(process, windowText(QT_TRANSLATE_NOOP("MainWindow", "The encoder wrote nothing.")));
    } else {
        succeed(process, row);
    }
}

// The shared end of every listed process. Callers that want to keep the output must clear tempPath
// first, as succeed() does after its rename; otherwise the file is deleted here.
void EkMediaConversions::detach(EkConverterProcess *process)
{
    if (listed(process))
        m_conversions.remove(process->taskId);
    // Disconnected before the kill, because waitForFinished() can emit finished() while it waits,
    // which would lead back into processFinished() for a run that is already being closed.
    disconnect(process, nullptr, this, nullptr);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        // The encoder must be gone before its output is removed, or it would write it again.
        process->waitForFinished(3000);
    }
    if (!process->tempPath.isEmpty())
        QFile::remove(process->tempPath);
    // Deferred, since this is often called from a slot of the process's own signal, where deleting
    // the sender at once would pull it away from under the running call.
    process->deleteLater();
}

// Takes the untranslated source text and translates it here. A failed or aborted row also gets the
// state Completed; the text, icon and tool tip of its status cell tell it from a success.
void EkMediaConversions::showEnded(int row, const char *text, const QString &reason)
{
    m_table->setRowState(row, EkTaskState::Completed);
    QTableWidgetItem *status = m_table->table()->item(row, EkTaskRowDoc::StatusColumn);
    if (status) {
        const QString shown = windowText(text);
        status->setText(shown);
        status->setIcon(QIcon(QStringLiteral(":/icons/small_fail.png")));
        status->setToolTip(reason.isEmpty() ? shown : shown + QLatin1Char('\n') + reason);
    }
    setBarDone(m_table->progressBar(row));
}

void EkMediaConversions::fail(EkConverterProcess *process, const QString &reason)
{
    // Copied first, because the process is given up by detach() before the row is updated and the
    // signal goes out. By then the task is off the list, so a slot may start a new conversion for
    // it.
    const QString taskId = process->taskId;
    const QString input = process->inputPath;
    qWarning("Conversion of %s failed: %s", qPrintable(input), qPrintable(reason));
    detach(process);
    const int row = m_table->findRow(input);
    if (row >= 0)
        showEnded(row, QT_TRANSLATE_NOOP("MainWindow", "Conversion failed"), reason);
    emit conversionEnded(taskId, row >= 0 ? input : QString(), false);
}

void EkMediaConversions::succeed(EkConverterProcess *process, int row)
{
    // The result takes the first free name now: a file may have appeared there meanwhile, and
    // a rename never replaces one.
    QString finalPath;
    const QFileInfo input(process->inputPath);
    // QTemporaryFile creates its file readable and writable by the owner alone; the result takes
    // over the input's permissions so that it is no harder to reach than the file it came from.
    QFile::setPermissions(process->tempPath, input.permissions());
    // Finding a free name and renaming are two steps, and another program can take the name in
    // between. QFile::rename() then returns false and the next round looks for another name, at
    // most 100 times.
    for (int attempt = 0; attempt < 100 && finalPath.isEmpty(); ++attempt) {
        const QString candidate = freeOutputPath(input.absolutePath(), input.completeBaseName(), process->format);
        if (candidate.isEmpty())
            break;
        if (QFile::rename(process->tempPath, candidate))
            finalPath = candidate;
    }
    if (finalPath.isEmpty()) {
        fail(process, windowText(QT_TRANSLATE_NOOP("MainWindow", "The converted file could not be named.")));
        return;
    }
    // The file now belongs to the task under its final name, so an empty tempPath tells detach()
    // that there is nothing to remove.
    process->tempPath.clear();
    process->outputPath = finalPath;
    process->outputName = QFileInfo(finalPath).fileName();

    const QString taskId = process->taskId;
    const QString outputPath = process->outputPath;
    const QString outputName = process->outputName;
    const QString inputPath = process->inputPath;
    const bool deleteInput = process->deleteInput;
    const bool showPopup = process->showPopup;
    detach(process);

    const qint64 size = fileSize(outputPath);
    m_table->setRowState(row, EkTaskState::Completed);
    setBarDone(m_table->progressBar(row));
    QTableWidget *table = m_table->table();
    if (QTableWidgetItem *name = table->item(row, EkTaskRowDoc::NameColumn)) {
        name->setText(outputName);
        // The cell shows only the file name; the full path travels in its user data and has to
        // change together with the text.
        name->setData(Qt::UserRole, QDir::toNativeSeparators(outputPath));
        name->setToolTip(EkTaskTable::plainToolTip(outputName));
    }
    if (QTableWidgetItem *sizeItem = table->item(row, EkTaskRowDoc::SizeColumn))
        sizeItem->setText(EkUtilities::formatSize(float(size), 'f', 2));

    // The store learns of the new file before the input is deleted, so the old download goes only
    // after the record has been pointed at the result.
    EkTaskStore(m_organizationName, m_applicationName).writeConvertedFile(taskId, outputPath, size);
    // The result never has the input's name, so this removes only the task's own download.
    if (deleteInput && inputPath != outputPath && isRegularFile(inputPath))
        QFile::remove(inputPath);

    // conversionSucceeded() goes out first, so its listeners have acted before those of
    // conversionEnded() hear that the run is over.
    emit conversionSucceeded(taskId, outputPath, outputName, showPopup);
    emit conversionEnded(taskId, outputPath, true);
}

// Leaves by the same path as a failure, but with its own text and without a reason, so the tool
// tip repeats only the headline. The signal reports false as it does for a failed run.
bool EkMediaConversions::abortConversion(const QString &taskId)
{
    EkConverterProcess *process = m_conversions.value(taskId);
    if (!process)
        return false;
    const QString input = process->inputPath;
    detach(process);
    const int row = m_table->findRow(input);
    if (row >= 0)
        showEnded(row, QT_TRANSLATE_NOOP("MainWindow", "Conversion aborted"), QString());
    emit conversionEnded(taskId, row >= 0 ? input : QString(), false);
    return true;
}

void EkMediaConversions::closeAll()
{
    // values() gives a separate list, which is needed because detach() removes entries from the
    // hash during the loop. No signal is emitted here, and each encoder may take up to three
    // seconds to go.
    const QList<EkConverterProcess *> processes = m_conversions.values();
    for (EkConverterProcess *process : processes) {
        detach(process);
        // No event loop may come to delete it.
        delete process;
    }
}
