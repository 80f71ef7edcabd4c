/*
 * Runs the follow-up of a finished task. A first notice may start a media conversion, and the
 * virus scan, sound and pop-up then happen either at once or when the conversion reports back
 * through its signals. The set of handled keys stops repeats, and a second set holds the task ids
 * whose scan has been put off until their conversion ends. Settings and the stored task are read
 * anew at each use, so a changed option counts from the next notice.
 */
#include "tasks/ekcompletionactions.h"

#include "core/base/ekmainwindowsettings.h"
#include "core/base/ekvirusscansettings.h"
#include "core/engine/tasks/ektaskstore.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "tasks/ekmediaconversions.h"
#include "tasks/ektasktable.h"

#include <QSettings>
#include <QTableWidget>
#include <QTableWidgetItem>

EkCompletionActionsHost::~EkCompletionActionsHost() = default;

EkCompletionActions::EkCompletionActions(EkMediaConversions *conversions, EkTaskTable *table,
                                         EkCompletionActionsHost *host, const QString &organizationName,
                                         const QString &applicationName, QObject *parent)
    : QObject(parent), m_conversions(conversions), m_table(table), m_host(host),
      m_organizationName(organizationName), m_applicationName(applicationName)
{
    connect(m_conversions, &EkMediaConversions::conversionSucceeded, this, &EkCompletionActions::conversionSucceeded);
    connect(m_conversions, &EkMediaConversions::conversionEnded, this,
            [this](const QString &taskId, const QString &filePath, bool) { conversionEnded(taskId, filePath); });
}

void EkCompletionActions::notifyTaskCompletion(const QString &filePath, const QString &taskId)
{
    // A notice without a task id is remembered by its file path instead, so two such notices for
    // different files both run.
    const QString key = taskId.isEmpty() ? filePath : taskId;
    if (m_done.contains(key))
        return;
    m_done.insert(key);

    bool converting = false;
    if (const std::optional<EkStoredTask> task = EkTaskStore(m_organizationName, m_applicationName).read(taskId);
        task && task->convertType.value_or(0) != 0) {
        // Type 1 gives mp3 and any other non-zero type gives mp4; zero or an unset type means no
        // conversion.
        const QString format = *task->convertType == 1 ? QStringLiteral("mp3") : QStringLiteral("mp4");
        const EkMediaConversions::StartResult result =
            m_conversions->startConversion(filePath, taskId, format, 0, true, true);
        // The conversion brings the sound and the pop-up when it succeeds; the scan waits for the
        // file it leaves.
        converting = result != EkMediaConversions::NoRow;
        // Only a conversion that really started puts the scan off. Any other result except NoRow
        // still leaves the sound and pop-up to the conversion, but the scan runs right below.
        if (result == EkMediaConversions::Started)
            m_scanAfterConversion.insert(taskId);
    }

    if (!converting || !m_scanAfterConversion.contains(taskId))
        scan(filePath);

    if (!converting) {
        m_host->playCompletionSound();
        // The message is the name shown in the task's row; it stays empty when no row carries this
        // id.
        QString message;
        for (int row = 0; row < m_table->table()->rowCount(); ++row) {
            if (m_table->rowTaskId(row) == taskId) {
                if (const QTableWidgetItem *name = m_table->table()->item(row, EkTaskRowDoc::NameColumn))
                    message = name->text();
                break;
            }
        }
        m_host->offerCompletionPopup(filePath, taskId, message);
    }

    const QSettings settings(m_organizationName, m_applicationName);
    if (!EkUtilities::DorvuDocs::EkMainWindowSettings::immunetNeverFlag.isOn(settings))
        m_host->offerAntivirus();
}

void EkCompletionActions::conversionSucceeded(const QString &taskId, const QString &outputPath, const QString &outputName,
                                              bool showPopup)
{
    m_host->playCompletionSound();
    if (showPopup)
        m_host->offerCompletionPopup(outputPath, taskId, outputName);
}

void EkCompletionActions::conversionEnded(const QString &taskId, const QString &filePath)
{
    // remove() both tests and clears the wait, so a second end signal scans nothing. An empty path
    // also drops the wait without a scan.
    if (!m_scanAfterConversion.remove(taskId) || filePath.isEmpty())
        return;
    scan(filePath);
}

void EkCompletionActions::scan(const QString &filePath)
{
    const EkVirusScanSettings settings = EkVirusScanSettings::read(m_organizationName, m_applicationName);
    if (!settings.enabled)
        return;
    QString error;
    if (!settings.startScan(filePath, &error))
        m_host->reportProblem(error);
}
