/*
 * Fills the general tab of a download from two sources: the stored task and, while it runs, a
 * snapshot of its connections. fillGeneralTab() is the entry point; it writes the host line, then
 * updates the connection rows in place or builds them anew, and last fills the task-wide bar.
 * buildRows() leaves each row's connection index in its state cell, and updateRows() relies on
 * that index to pair rows with a later snapshot. The static helpers prepare hosts and addresses
 * for display and for the location viewer.
 */
#include "tasks/ekhttpftppane.h"

#include "core/base/ekutilities.h"
#include "core/engine/tasks/ekstoredtask.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/engine/tasks/ektaskstore.h"
#include "tasks/ektasktable.h"
#include "widgets/eksliceprogressbar.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QIcon>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>

namespace {

const QString kQuestionIcon = QStringLiteral(":/icons/question.png");
constexpr int kStateColumn = 0;
constexpr int kSizeColumn = 1;
constexpr int kUrlColumn = 2;
constexpr int kRateColumn = 3;
constexpr int kBarColumn = 4;

QString windowText(const char *text)
{
    // The pane's texts belong to the main window's translations.
    return QCoreApplication::translate("MainWindow", text);
}

// The bytes since the connection's mark over the time since then. A connection never shown before
// has its mark at 1970: its first rate is nil.
QString rateText(const EkConnectionView &view, qint64 nowMs)
{
    // At least one millisecond is assumed, which avoids a division by zero when the clock has not
    // moved or went back. Bytes are floored at zero for a counter below its mark. 500000 bytes in
    // 2000 ms give 250000 bytes a second.
    const qint64 elapsed = std::max<qint64>(nowMs - view.paneLastTime, 1);
    const qint64 bytes = std::max<qint64>(view.bytesThisRun - view.paneLastBytes, 0);
    return EkUtilities::formatSpeed(float(double(bytes) * 1000.0 / double(elapsed)), 'f', 2);
}

// Returns the cell's item, making it on first use; the table owns it from setItem() on, so callers
// must not delete it.
QTableWidgetItem *cell(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    return item;
}

} // namespace

EkHttpFtpPane::EkHttpFtpPane(const EkHttpFtpPaneWidgets &widgets, const QString &organizationName,
                             const QString &applicationName, QObject *parent)
    : QObject(parent)
    , m_widgets(widgets)
    , m_organizationName(organizationName)
    , m_applicationName(applicationName)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

void EkHttpFtpPane::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

void EkHttpFtpPane::setGeoLookup(std::function<std::optional<QString>(quint32)> lookup)
{
    m_geoLookup = std::move(lookup);
}

void EkHttpFtpPane::fillGeneralTab(EkHttpFtpPaneSource *source, Mode mode, const QString &key, const QString &taskId)
{
    const std::optional<EkStoredTask> task = EkTaskStore(m_organizationName, m_applicationName).read(taskId);
    // A task that cannot be read from the store is shown with the default values of an empty
    // record.
    const EkStoredTask stored = task.value_or(EkStoredTask{});

    // The hash is of the finished file: a running task's file is still changing.
    m_widgets.sha1->setText(source ? QString() : stored.fileHash);
    fillHost(taskId, stored.url, stored.urlHostIp, stored.urlCountryCode);
    const QString failure = source ? source->failureText() : QString();
    // The two failure labels may be null; the other widgets are used without a check and must be
    // set before the first call.
    if (m_widgets.failure) {
        m_widgets.failure->setText(failure);
        m_widgets.failure->setVisible(!failure.isEmpty());
    }
    if (m_widgets.failureCaption)
        m_widgets.failureCaption->setVisible(!failure.isEmpty());

    const QList<EkConnectionView> views = source ? source->connectionViews() : QList<EkConnectionView>();
    // One clock reading serves the whole refresh, so the rates and the new marks refer to the same
    // moment.
    const qint64 now = m_clock();
    // A refused update has changed no row yet, so falling back to a rebuild starts from a
    // consistent table.
    if (mode == Update && !updateRows(views, now))
        mode = Rebuild;
    // File name and folder are written on a rebuild only; a plain update leaves them as they are,
    // so showing a different task calls for Rebuild.
    if (mode == Rebuild) {
        const QFileInfo file(key);
        m_widgets.fileName->setText(file.fileName());
        m_widgets.savePath->setText(QDir::toNativeSeparators(file.absolutePath()));
        buildRows(views, now);
    }
    // This comes after the rows are filled: their rates use the old marks held in the snapshot,
    // and the new marks are the base for the next refresh.
    if (source)
        source->markPaneShown(now);
    fillTaskBar(source, views, stored.state);
}

// Writes the host label and picks the flag. Without an address the country is not considered at
// all, even if a code is stored, and the question mark stays. The "host [address]" form written
// here is the one locationViewerArguments() takes apart.
void EkHttpFtpPane::fillHost(const QString &taskId, const QString &url, const QString &address,
                             const QString &storedCode)
{
    const QString host = QUrl(url).host();
    QString iconPath = kQuestionIcon;
    if (address.isEmpty()) {
        m_widgets.urlHost->setText(host);
    } else {
        m_widgets.urlHost->setText(host + QStringLiteral(" [") + address + QLatin1Char(']'));
        QString code = storedCode;
        if (code.isEmpty() && m_geoLookup) {
            bool ok = false;
            const quint32 value = QHostAddress(address).toIPv4Address(&ok);
            // An address that does not convert to IPv4 is looked up as 0. No answer, an empty one
            // or "-1" stores nothing, so the next refresh asks again.
            const std::optional<QString> found = m_geoLookup(ok ? value : 0);
            if (found && !found->isEmpty() && *found != QLatin1String("-1")) {
                code = found->toLower();
                // Looked up once a task; later refreshes read it from the store.
                (void)EkTaskStore(m_organizationName, m_applicationName).writeCountryCode(taskId, code);
            }
        }
        if (!code.isEmpty()) {
            const QString flag = QStringLiteral(":/icons/flags/") + code + QStringLiteral(".png");
            // A code without a picture (a region the flag set lacks) shows the question mark.
            if (QFile::exists(flag))
                iconPath = flag;
        }
    }
    // Kept apart from the button because a QIcon does not give back the path it was made from.
    m_hostIconPath = iconPath;
    m_widgets.urlHostButton->setIcon(QIcon(iconPath));
}

// Both output pointers must be valid. A state without a case of its own gets the "Loading..."
// look, so the outputs are set whatever number comes in. QT_TRANSLATE_NOOP only marks the text for
// the translation tools; windowText() does the translating.
void EkHttpFtpPane::stateLook(int state, QString *text, QString *iconPath)
{
    switch (state) {
    case 1:
        *text = windowText(QT_TRANSLATE_NOOP("MainWindow", "Downloading"));
        *iconPath = QStringLiteral(":/icons/download.png");
        break;
    case 6:
        *text = windowText(QT_TRANSLATE_NOOP("MainWindow", "Completed"));
        *iconPath = QStringLiteral(":/icons/ok.png");
        break;
    case 9:
        *text = windowText(QT_TRANSLATE_NOOP("MainWindow", "Failed"));
        *iconPath = QStringLiteral(":/icons/failed.png");
        break;
    default:
        *text = windowText(QT_TRANSLATE_NOOP("MainWindow", "Loading..."));
        *iconPath = QStringLiteral(":/icons/load.png");
        break;
    }
}

// Writes the state and size cells, which a rebuild and an update fill alike; cell() makes the
// items on the first pass and reuses them later.
void EkHttpFtpPane::fillRowTexts(int row, const EkConnectionView &view)
{
    QTableWidget *table = m_widgets.connections;
    QString text;
    QString iconPath;
    stateLook(view.state, &text, &iconPath);
    QTableWidgetItem *state = cell(table, row, kStateColumn);
    state->setText(text);
    state->setIcon(QIcon(iconPath));
    state->setToolTip(text);
    QTableWidgetItem *size = cell(table, row, kSizeColumn);
    size->setText(EkUtilities::formatSize(float(view.rangeEnd - view.rangeStart), 'f', 2));
    size->setTextAlignment(Qt::AlignCenter);
}

void EkHttpFtpPane::buildRows(const QList<EkConnectionView> &views, qint64 now)
{
    QTableWidget *table = m_widgets.connections;
    // Dropping all rows also deletes their items and bar widgets, so pointers to them must not be
    // kept across a rebuild.
    table->setRowCount(0);
    for (int i = 0; i < views.size(); ++i) {
        const EkConnectionView &view = views.at(i);
        if (!view.started)
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        fillRowTexts(row, view);
        // The position in the snapshot is stored because it can differ from the row number: with
        // connections 0 and 2 started and 1 not, rows 0 and 1 hold the indexes 0 and 2.
        cell(table, row, kStateColumn)->setData(Qt::UserRole, i);
        const QString url = displayUrl(view.url);
        QTableWidgetItem *source = cell(table, row, kUrlColumn);
        source->setText(url);
        source->setToolTip(EkTaskTable::plainToolTip(url));
        QTableWidgetItem *rate = cell(table, row, kRateColumn);
        rate->setTextAlignment(Qt::AlignCenter);
        // A new row has no earlier rate to keep, so a dash stands in while the mark is too recent
        // to measure from.
        rate->setText(EkConnectionView::rateWindowPassed(view.paneLastTime, now) ? rateText(view, now)
                                                                                 : QStringLiteral("-"));
        auto *bar = new EkSliceProgressBar(0, 18, 8, 0, false, false, false, table);
        bar->setColors(QColor(225, 113, 0), QColor(0, 147, 0));
        bar->setSegments(std::vector<int>(view.blockMap.cbegin(), view.blockMap.cend()));
        // The table takes ownership of the bar and deletes it with its row.
        table->setCellWidget(row, kBarColumn, bar);
    }
}

bool EkHttpFtpPane::updateRows(const QList<EkConnectionView> &views, qint64 now)
{
    QTableWidget *table = m_widgets.connections;
    int started = 0;
    for (const EkConnectionView &view : views)
        started += view.started ? 1 : 0;
    // A connection started since the last build has no row yet, so differing counts call for a
    // rebuild.
    if (started != table->rowCount())
        return false;
    // Every row's connection index is checked against this snapshot before any row is touched.
    QList<int> indexes;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *state = table->item(row, kStateColumn);
        bool ok = false;
        const int index = state ? state->data(Qt::UserRole).toInt(&ok) : -1;
        // The stored index must exist, lie inside this snapshot and name a started connection. The
        // cast check on the bar is what permits the static_cast in the second loop.
        if (!ok || index < 0 || index >= views.size() || !views.at(index).started
            || !qobject_cast<EkSliceProgressBar *>(table->cellWidget(row, kBarColumn)))
            return false;
        indexes.append(index);
    }
    for (int row = 0; row < table->rowCount(); ++row) {
        const EkConnectionView &view = views.at(indexes.at(row));
        fillRowTexts(row, view);
        // Within a rate window of the last mark the shown rate stays as it was.
        if (EkConnectionView::rateWindowPassed(view.paneLastTime, now))
            cell(table, row, kRateColumn)->setText(rateText(view, now));
        auto *bar = static_cast<EkSliceProgressBar *>(table->cellWidget(row, kBarColumn));
        bar->percentText = true;
        bar->setSegments(std::vector<int>(view.blockMap.cbegin(), view.blockMap.cend()));
    }
    return true;
}

// Sets the task-wide bar and the preview button. A running task gets its slices from the
// connections; without a source only the stored state counts, so an unfinished task shows an empty
// bar.
void EkHttpFtpPane::fillTaskBar(EkHttpFtpPaneSource *source, const QList<EkConnectionView> &views, int storedState)
{
    EkSliceProgressBar *bar = m_widgets.downloadedBar;
    if (source) {
        m_widgets.previewButton->setEnabled(source->previewReady());
        // A negative slice count is treated as zero, since the cast to size_t would otherwise turn
        // it into a huge size.
        std::vector<int> slices(size_t(qMax(0, m_sliceCount)), 0);
        for (size_t i = 0; i < slices.size(); ++i) {
            for (const EkConnectionView &view : views) {
                // A slice is set as soon as one started connection has it: with three slices, maps
                // 1,0,0 and 0,0,1 give 1,0,1. The size check lets a map be shorter than the bar;
                // its absent slices count as not set.
                if (view.started && qsizetype(i) < view.blockMap.size() && view.blockMap.at(qsizetype(i)) == 1) {
                    slices[i] = 1;
                    break;
                }
            }
        }
        bar->setSegments(slices);
        return;
    }
    m_widgets.previewButton->setEnabled(false);
    if (storedState == EkTaskState::Completed) {
        // A completed task shows a full bar even when the bar had no slices before.
        bar->setSegments(std::vector<int>(size_t(qMax(1, m_sliceCount)), 1));
        bar->setFull();
    } else {
        bar->setSegments({});
    }
}

QString EkHttpFtpPane::secondLevelDomain(const QString &host)
{
    // An address has no domain: its last two numbers would name nothing.
    if (!QHostAddress(host).isNull())
        return host;
    const qsizetype last = host.lastIndexOf(QLatin1Char('.'));
    const qsizetype before = last > 0 ? host.lastIndexOf(QLatin1Char('.'), last - 1) : -1;
    if (before == -1)
        return host;
    return host.mid(before + 1);
}

QStringList EkHttpFtpPane::locationViewerArguments(const QString &hostLabelText)
{
    const qsizetype open = hostLabelText.indexOf(QLatin1Char('['));
    if (open < 0)
        return {};
    const QString domain = secondLevelDomain(hostLabelText.left(open).trimmed());
    const qsizetype close = hostLabelText.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return {};
    const QString address = hostLabelText.mid(open + 1, close - open - 1);
    return {QStringLiteral("/geo-ip"), address + QLatin1Char('&') + domain};
}

QString EkHttpFtpPane::displayUrl(const QString &url)
{
    const QUrl parsed(url);
    if (parsed.isValid() && !parsed.host().isEmpty())
        return parsed.adjusted(QUrl::RemoveUserInfo).toString();
    // Not a URL Qt reads: cut whatever stands between "://" and the last "@" of the authority.
    const qsizetype scheme = url.indexOf(QLatin1String("://"));
    if (scheme < 0)
        return url;
    const qsizetype authorityStart = scheme + 3;
    // The authority ends at the first "/", "?" or "#", or at the end of the text, so an "@"
    // further on in a path or query is not mistaken for the end of the user name.
    qsizetype authorityEnd = url.size();
    for (const QChar end : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = url.indexOf(end, authorityStart);
        if (at >= 0 && at < authorityEnd)
            authorityEnd = at;
    }
    const qsizetype at = url.lastIndexOf(QLatin1Char('@'), authorityEnd - 1);
    // This also covers -1, when no "@" was found, and an "@" standing before the authority.
    if (at < authorityStart)
        return url;
    return url.left(authorityStart) + url.mid(at + 1);
}
