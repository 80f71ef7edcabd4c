/*
 * Starts and aborts media conversions for rows of the task table, and runs what follows a
 * completed task. Menu actions pass the selected rows through convertSelectedRows to
 * startConversion, while completions enter at notifyTaskCompletion and go on to the completion
 * actions. Those actions reach back to the window through the host object, for the sound, the
 * popup, status messages and the antivirus offer. Both routes look up the encoder's path first,
 * and both do nothing further until createConversions has built the objects.
 */
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "core/base/ekmainwindowsettings.h"
#include "core/base/ekutilities.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ektaskstate.h"
#include "mainwindow/ekcompletionpopup.h"
#include "platform/ekantivirusproduct.h"
#include "tasks/ekcompletionactions.h"
#include "tasks/ekmediaconversions.h"
#include "tasks/ektasktable.h"
#include "widgets/ekinfodialog.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>
#include <QSoundEffect>
#include <QStatusBar>
#include <QTableWidget>
#include <QUrl>

// Media conversion of tasks' files and the actions that follow a completed task.

namespace {

// Adapter that lets the completion actions call the window through an interface. It adds one
// decision of its own: the popup is offered only if the setting is on at that moment and the
// window is not the active one, since a user already looking at the window needs no notice.
class MainWindowCompletionHost : public EkCompletionActionsHost
{
public:
    explicit MainWindowCompletionHost(MainWindow *window) : m_window(window) {}
    void playCompletionSound() override { m_window->playCompletionSound(); }
    void offerCompletionPopup(const QString &filePath, const QString &taskId, const QString &message) override
    {
        if (m_window->settingsDoc().completionPopup && !m_window->isActiveWindow())
            m_window->showCompletionNotice(filePath, taskId, message);
    }
    // The timeout is in milliseconds, so the text leaves the status bar after 15 seconds.
    void reportProblem(const QString &text) override { m_window->statusBar()->showMessage(text, 15000); }
    void offerAntivirus() override { m_window->offerAntivirus(); }

private:
    MainWindow *m_window;
};

} // namespace

void MainWindow::createConversions()
{
    // The order matters: the completion actions take the conversions and the host as bare
    // pointers, so both must exist first. The window keeps the host in m_completionHost.
    conversions = new EkMediaConversions(m_taskTable, initDoc.organizationName, initDoc.shortName, this);
    m_completionHost = std::make_unique<MainWindowCompletionHost>(this);
    completionActions = new EkCompletionActions(conversions, m_taskTable, m_completionHost.get(),
                                                initDoc.organizationName, initDoc.shortName, this);
}

void MainWindow::locateEncoder()
{
    // Looked up at each start: a copy put beside the program later wins over the system's.
    conversions->setEncoderProgram(EkUtilities::siblingProgramPath(&initDoc, EkUtilities::EncoderProgram));
}

void MainWindow::notifyTaskCompletion(const QString &savePath, const QString &taskId)
{
    // The signal goes out before the null check, so listeners hear of a completion even when no
    // completion actions exist yet.
    emit taskCompletionNotified(savePath, taskId);
    if (!completionActions)
        return;
    locateEncoder();
    completionActions->notifyTaskCompletion(savePath, taskId);
}

void MainWindow::startConversion(const QString &inputPath, const QString &taskId, const QString &format,
                                 int iPhoneVideo, bool deleteInput, bool showPopup)
{
    if (!conversions)
        return;
    locateEncoder();
    conversions->startConversion(inputPath, taskId, format, iPhoneVideo, deleteInput, showPopup);
}

// Walks each selected range row by row and starts one conversion per row that passes all the
// checks. Hidden rows are skipped because a range can span rows the user does not see. Seeding
// media files are collected for one message at the end, and rows in other unfinished states are
// passed over silently.
void MainWindow::convertSelectedRows(const QString &format, int iPhoneVideo)
{
    QTableWidget *table = m_ui->maindownloads_tableWidget;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    QStringList seeding;
    for (const QTableWidgetSelectionRange &range : ranges) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            if (table->isRowHidden(row))
                continue;
            // Only a finished file that no task thread still writes or seeds is the encoder's to read:
            // a result becomes the task's file, which a seeding torrent still shares as it is.
            if (m_taskTable->rowState(row) != EkTaskState::Completed) {
                // The row's key doubles as the file's path: its suffix decides whether it is
                // media, and its last part is the name shown to the user.
                const QString key = m_taskTable->rowKey(row);
                if (m_taskTable->rowState(row) == EkTaskState::Seeding
                    && EkUtilities::isMediaFileSuffix(QFileInfo(key).suffix()))
                    seeding << QFileInfo(key).fileName();
                continue;
            }
            const QString key = m_taskTable->rowKey(row);
            // The Completed state alone is not enough, as the manager may still hold a thread for
            // the file. Without a manager there is no thread to ask about.
            if (manager && manager->taskThread(key))
                continue;
            if (!EkUtilities::isMediaFileSuffix(QFileInfo(key).suffix()))
                continue;
            // The two last arguments keep the input file and ask for no popup.
            startConversion(key, m_taskTable->rowTaskId(row), format, iPhoneVideo, false, false);
        }
    }
    // Passing over a finished file without a word looks as if the choice had been lost.
    if (!seeding.isEmpty())
        showInfoDialog(this,
                       tr("These files are still being seeded and were not converted:\n%1\n\nA torrent's file can "
                          "be converted once seeding has ended; seeding ends at the share ratio or seeding time set "
                          "in the settings.")
                           .arg(seeding.join(QLatin1Char('\n'))),
                       1);
}

void MainWindow::on_actionConvert_to_MP4_triggered()
{
    convertSelectedRows(QStringLiteral("mp4"), 0);
}

void MainWindow::on_actionConvert_to_MP3_triggered()
{
    convertSelectedRows(QStringLiteral("mp3"), 0);
}

void MainWindow::on_actionConvert_to_iPhone_iPod_Video_triggered()
{
    convertSelectedRows(QStringLiteral("mp4"), 1);
}

void MainWindow::on_actionAbort_Conversion_triggered()
{
    if (!conversions)
        return;
    QTableWidget *table = m_ui->maindownloads_tableWidget;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    for (const QTableWidgetSelectionRange &range : ranges) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            // Conversions are aborted by task id, and only for visible rows in the Converting
            // state, so a mixed selection is harmless to its other tasks.
            if (!table->isRowHidden(row) && m_taskTable->rowState(row) == EkTaskState::Converting)
                conversions->abortConversion(m_taskTable->rowTaskId(row));
        }
    }
}

void MainWindow::playCompletionSound()
{
    // The file is looked for on each call, and a missing one means silence. The effect object is
    // built at the first completion that finds it and then reused, with the window as its parent.
    const QString path = initDoc.applicationDir + QStringLiteral("/assets/avs/done.dvuau");
    if (!QFileInfo::exists(path))
        return;
    if (!m_completionSound) {
        m_completionSound = new QSoundEffect(this);
        m_completionSound->setSource(QUrl::fromLocalFile(path));
    }
    m_completionSound->play();
}

void MainWindow::offerAntivirus()
{
    const bool neverAgain = EkUtilities::DorvuDocs::EkMainWindowSettings::immunetNeverFlag.isOn(
        QSettings(initDoc.organizationName, initDoc.shortName));
    const EkAntivirusProduct product = EkAntivirusProduct::probe();
    // Completions within the same second decide alike.
    const int draw = int(QRandomGenerator(quint32(QTime(0, 0).secsTo(QTime::currentTime()))).generate() & 0x7fffffff);
    if (!EkAntivirusProduct::shouldOffer(neverAgain, product, draw))
        return;
    m_ui->maindownloads_tableWidget->clearSelection();
    on_search_commandLinkButton_clicked();
    // A minimised or hidden window has to be shown again before it can be activated.
    showNormal();
    activateWindow();
}
