/*
 * Keeps a QTableWidget in step with the download tasks: adds a row from an EkTaskRowDoc, rewrites
 * chosen cells as progress arrives, and hides, translates and widens what is there. The table
 * items themselves hold the row data: state code, failure reason, save path and task id sit in
 * item data roles, and lookups scan the rows for them. addTaskRow fills those roles, so an update,
 * which finds its row by save path, has an effect only after the row was added. A state code
 * becomes text and icon in stateLook, and the tool tip is built from that text and the stored
 * reason.
 */
#include "tasks/ektasktable.h"

#include "widgets/ekdesktoputilities.h"
#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/base/ekutilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QProgressBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTextDocument>

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
// Column 0: why the task failed, kept so that the tool tip can be made again in another language.
constexpr int kFailureRole = Qt::UserRole + 1;

QString windowText(const char *text)
{
    // The window's translation context: these texts belong to the main window's table.
    return QCoreApplication::translate("MainWindow", text);
}

// The text after the last dot of the file name; empty when it has none.
QString suffixOf(const QString &path)
{
    // Cutting to the file name first keeps a dot in a folder name from counting: "/a.b/file" gives
    // an empty suffix, "/a.b/x.tar.gz" gives "gz".
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// Rows of other types take their icon from the suffix of the save path alone. A torrent may be one
// file or a whole folder, so its row looks at the disk first and falls back on the name.
QIcon nameIcon(const EkTaskRowDoc &row)
{
    if (row.typeText != QLatin1String("BT"))
        return QIcon(EkUtilities::fileTypeIcon(suffixOf(row.savePath), 0));
    QFileInfo info(row.savePath);
    if (!info.exists()) {
        // The torrent's data may lie beside the save path under the torrent's name.
        info = QFileInfo(QFileInfo(row.savePath).path() + QLatin1Char('/') + row.name);
        if (!info.exists()) {
            // Neither place exists yet, so the name decides: one without a dot gets the flag 1, as
            // folders do below, while "Show.avi" is looked up as a file with the suffix "avi".
            const QString suffix = suffixOf(info.filePath());
            return QIcon(EkUtilities::fileTypeIcon(suffix, suffix.isEmpty() ? 1 : 0));
        }
    }
    if (info.isDir())
        return QIcon(EkUtilities::fileTypeIcon(QString(), 1));
    return QIcon(EkUtilities::fileTypeIcon(suffixOf(info.filePath()), 0));
}

// The states for which a row update repaints the status cell. Loading, Converting and NotExist
// have a look too but are left out: an update to one of them stores the code and leaves the old
// text and icon, whereas a direct setRowState shows them.
bool looksSetByRowUpdate(int state)
{
    switch (state) {
    case EkTaskState::Downloading:
    case EkTaskState::Paused:
    case EkTaskState::Stopped:
    case EkTaskState::Completed:
    case EkTaskState::Seeding:
    case EkTaskState::Checking:
    case EkTaskState::Failed:
        return true;
    default:
        return false;
    }
}

} // namespace

EkTaskTable::EkTaskTable(QTableWidget *table, EkDvuManager *manager)
    : QObject(table), m_table(table), m_manager(manager)
{
    // One style for all bars; it outlives them because the table's viewport, their parent, goes first.
    m_barStyle = QStyleFactory::create(QStringLiteral("Fusion"));
    // The factory returns null for a style it cannot make, and the bars then keep the default
    // style. QWidget::setStyle takes no ownership, so the table is made the parent that deletes
    // the style.
    if (m_barStyle)
        m_barStyle->setParent(table);
}

bool EkTaskTable::stateLook(int state, QString *text, QString *iconPath)
{
    // The labels stay untranslated literals here, marked for the translation tools, and are looked
    // up only at the end. Each call therefore answers in the language current at that moment,
    // which retranslateRows relies on.
    const char *label = nullptr;
    const char *icon = nullptr;
    switch (state) {
    case EkTaskState::Loading:
        label = QT_TRANSLATE_NOOP("MainWindow", "Loading");
        icon = ":/icons/load.png";
        break;
    case EkTaskState::Downloading:
        label = QT_TRANSLATE_NOOP("MainWindow", "Downloading");
        icon = ":/icons/download.png";
        break;
    case EkTaskState::Paused:
        label = QT_TRANSLATE_NOOP("MainWindow", "Paused");
        icon = ":/icons/paused.png";
        break;
    case EkTaskState::Stopped:
        label = QT_TRANSLATE_NOOP("MainWindow", "Stopped");
        icon = ":/icons/stopped.png";
        break;
    case EkTaskState::Completed:
        label = QT_TRANSLATE_NOOP("MainWindow", "Completed");
        icon = ":/icons/ok.png";
        break;
    case EkTaskState::Seeding:
        label = QT_TRANSLATE_NOOP("MainWindow", "Seeding");
        icon = ":/icons/upload.png";
        break;
    case EkTaskState::Checking:
        label = QT_TRANSLATE_NOOP("MainWindow", "Checking");
        icon = ":/icons/load.png";
        break;
    case EkTaskState::Failed:
        label = QT_TRANSLATE_NOOP("MainWindow", "Failed");
        icon = ":/icons/failed.png";
        break;
    case EkTaskState::Converting:
        label = QT_TRANSLATE_NOOP("MainWindow", "Converting");
        icon = ":/icons/load.png";
        break;
    case EkTaskState::NotExist:
        label = QT_TRANSLATE_NOOP("MainWindow", "Not exist");
        icon = ":/icons/cross.png";
        break;
    default:
        return false;
    }
    // Either output may be null when the caller needs only the other. For a code without a look
    // both are left as they were, because the default case has returned already.
    if (text)
        *text = windowText(label);
    if (iconPath)
        *iconPath = QString::fromLatin1(icon);
    return true;
}

QString EkTaskTable::plainToolTip(const QString &text)
{
    // Qt would render text that looks like markup. Escaping turns "<b>" into "&lt;b&gt;", which
    // shows as typed, and the pre style keeps the line break that statusToolTip puts before the
    // reason. Other text needs no wrapping and goes out unchanged.
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QTableWidgetItem *EkTaskTable::item(int row, int column)
{
    QTableWidgetItem *cell = m_table->item(row, column);
    // A cell that was never set is null in a QTableWidget. Creating it here lets the setters write
    // without a test; setItem hands the new item to the table, which deletes it.
    if (!cell) {
        cell = new QTableWidgetItem;
        m_table->setItem(row, column, cell);
    }
    return cell;
}

void EkTaskTable::setText(int row, int column, const QString &text)
{
    item(row, column)->setText(text);
}

int EkTaskTable::addTaskRow(const EkTaskRowDoc &row)
{
    // The row count before the insertion is the index of the new last row.
    const int index = m_table->rowCount();
    m_table->insertRow(index);

    auto *status = new QTableWidgetItem;
    // The code is stored even when no look follows, since rowState and the filter read it from
    // here.
    status->setData(Qt::UserRole, row.state);
    QString text;
    QString icon;
    // A row added in another state, such as Converting or NotExist, starts with a blank status
    // cell. retranslateRows leaves it blank too, until setRowState gives it a look.
    if (row.state == EkTaskState::Loading || looksSetByRowUpdate(row.state)) {
        stateLook(row.state, &text, &icon);
        const QString failure = row.state == EkTaskState::Failed ? row.failureText : QString();
        status->setText(text);
        status->setIcon(QIcon(icon));
        status->setData(kFailureRole, failure);
        status->setToolTip(statusToolTip(text, failure));
    }
    m_table->setItem(index, EkTaskRowDoc::StatusColumn, status);

    auto *name = new QTableWidgetItem(nameIcon(row), row.name);
    name->setToolTip(plainToolTip(row.name));
    // This is the key that findRow compares. The visible name cannot serve, since two tasks may
    // share it.
    name->setData(Qt::UserRole, row.savePath);
    m_table->setItem(index, EkTaskRowDoc::NameColumn, name);

    // Returns the cell so that the type column can attach the task id to it below.
    const auto centred = [&](int column, const QString &value) {
        auto *cell = new QTableWidgetItem(value);
        cell->setTextAlignment(kCentred);
        m_table->setItem(index, column, cell);
        return cell;
    };
    centred(EkTaskRowDoc::SizeColumn, row.sizeText);

    auto *bar = new QProgressBar(m_table);
    if (m_barStyle)
        bar->setStyle(m_barStyle);
    bar->setMinimum(0);
    bar->setMaximumHeight(18);
    // Sized before the table shows it: a bar that sizes itself asks the application's style sheet
    // for its size hint, which then keeps several KiB per bar, and the table sets the geometry anyway.
    bar->resize(m_table->columnWidth(EkTaskRowDoc::ProgressColumn), 18);
    // With minimum and maximum both 0 a QProgressBar shows a busy animation instead of a
    // percentage, which suits a loading task whose size is still unknown.
    if (row.size == 0 && row.state == EkTaskState::Loading) {
        bar->setMaximum(0);
    } else {
        bar->setMaximum(100);
        // QProgressBar ignores a value outside its range, so an unclamped 101 would leave the bar
        // where it was instead of full.
        bar->setValue(qBound(0, row.percent, 100));
    }
    // The table takes ownership of the bar and deletes it with the row.
    m_table->setCellWidget(index, EkTaskRowDoc::ProgressColumn, bar);

    centred(EkTaskRowDoc::DownloadColumn, row.downloadRate);
    centred(EkTaskRowDoc::UploadColumn, row.uploadRate);
    centred(EkTaskRowDoc::SourcesColumn, row.sources);
    centred(EkTaskRowDoc::TypeColumn, row.typeText)->setData(Qt::UserRole, row.taskId);
    centred(EkTaskRowDoc::QueueColumn, row.queue);
    centred(EkTaskRowDoc::TimeLeftColumn, row.timeLeft);
    centred(EkTaskRowDoc::ElapsedColumn, row.elapsed);
    centred(EkTaskRowDoc::CreationTimeColumn, row.creationTime);

    m_table->scrollToBottom();
    return index;
}

void EkTaskTable::setRowState(int row, int state, const QString &failureText)
{
    QTableWidgetItem *status = item(row, EkTaskRowDoc::StatusColumn);
    status->setData(Qt::UserRole, state);
    QString text;
    QString icon;
    // For a code without a look only the stored code changes; text, icon, reason and tool tip stay
    // from the state before.
    if (stateLook(state, &text, &icon)) {
        // The reason is dropped for states other than Failed, which also clears an old one: a task
        // going from Failed to Downloading keeps no trace of it in the tool tip.
        const QString failure = state == EkTaskState::Failed ? failureText : QString();
        status->setText(text);
        status->setIcon(QIcon(icon));
        status->setData(kFailureRole, failure);
        status->setToolTip(statusToolTip(text, failure));
    }
}

QString EkTaskTable::rowFailureText(int row) const
{
    const QTableWidgetItem *status = m_table->item(row, EkTaskRowDoc::StatusColumn);
    return status ? status->data(kFailureRole).toString() : QString();
}

QString EkTaskTable::statusToolTip(const QString &stateText, const QString &failureText)
{
    // The reason may come from a server: it is shown as the text it is.
    return failureText.isEmpty() ? stateText : plainToolTip(stateText + QLatin1Char('\n') + failureText);
}

void EkTaskTable::retranslateRows()
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QTableWidgetItem *status = m_table->item(row, EkTaskRowDoc::StatusColumn);
        // A blank status cell belongs to a row that was added without a look; giving it text here
        // would make a language change alter what the row shows.
        if (!status || status->text().isEmpty())
            continue;
        QString text;
        if (stateLook(status->data(Qt::UserRole).toInt(), &text, nullptr)) {
            status->setText(text);
            // Only the state's text is translated again. The reason comes back from its role just
            // as it was stored.
            status->setToolTip(statusToolTip(text, status->data(kFailureRole).toString()));
        }
    }
}

// Touches only the listed columns of the row with the key, and does nothing when no row has it.
// The status cell follows row.state, while the separate state argument decides only whether the
// progress bar is busy.
void EkTaskTable::updateMainDownloadsTableRow(const QString &key, const QVector<int> &columns,
                                              const EkTaskRowDoc &row, int state)
{
    const int index = findRow(key);
    if (index < 0)
        return;
    for (int column : columns) {
        switch (column) {
        case EkTaskRowDoc::StatusColumn:
            if (looksSetByRowUpdate(row.state))
                setRowState(index, row.state, row.failureText);
            else
                item(index, column)->setData(Qt::UserRole, row.state);
            break;
        case EkTaskRowDoc::SizeColumn:
            setText(index, column, row.sizeText);
            break;
        case EkTaskRowDoc::ProgressColumn:
            if (QProgressBar *bar = progressBar(index)) {
                // Loading makes the bar busy whatever the size, unlike addTaskRow, which also asks
                // for a size of 0. In other states the maximum goes back to 100, which ends the
                // busy display so that the percentage shows.
                if (state != EkTaskState::Loading) {
                    bar->setMaximum(100);
                    bar->setValue(qBound(0, row.percent, 100));
                } else {
                    bar->setMaximum(0);
                }
            }
            break;
        case EkTaskRowDoc::DownloadColumn:
            setText(index, column, row.downloadRate);
            break;
        case EkTaskRowDoc::UploadColumn:
            setText(index, column, row.uploadRate);
            break;
        case EkTaskRowDoc::SourcesColumn:
            setText(index, column, row.sources);
            break;
        case EkTaskRowDoc::QueueColumn:
            setText(index, column, row.queue);
            break;
        case EkTaskRowDoc::TimeLeftColumn:
            setText(index, column, row.timeLeft);
            break;
        case EkTaskRowDoc::ElapsedColumn:
            setText(index, column, row.elapsed);
            break;
        // Name, type and creation time end up here, so listing them changes nothing.
        default:
            break;
        }
    }
}

void EkTaskTable::setCompletedDownloadTaskMainDownloadsTableRow(const QString &key)
{
    const int index = findRow(key);
    if (index < 0)
        return;
    // Passing no reason clears one left from an earlier failure.
    setRowState(index, EkTaskState::Completed);
    if (m_manager) {
        // The size comes from the live record, and the shared pointer keeps the thread alive while
        // it is read. When the manager has no thread for the key, the size cell keeps its last
        // text.
        if (const EkTaskThreadPtr thread = m_manager->taskThread(key))
            setText(index, EkTaskRowDoc::SizeColumn, EkUtilities::formatSize(float(thread->record.size.load()), 'f', 2));
    }
    if (QProgressBar *bar = progressBar(index)) {
        bar->setMaximum(100);
        bar->setValue(100);
    }
    // Fixed resting values, since the last live rates, sources and time left would otherwise stay
    // on the finished row.
    setText(index, EkTaskRowDoc::DownloadColumn, QStringLiteral("0 B/s"));
    setText(index, EkTaskRowDoc::UploadColumn, QStringLiteral("0 B/s"));
    setText(index, EkTaskRowDoc::SourcesColumn, QStringLiteral("0/0"));
    setText(index, EkTaskRowDoc::QueueColumn, QStringLiteral("-"));
    setText(index, EkTaskRowDoc::TimeLeftColumn, QStringLiteral("0 s"));
}

void EkTaskTable::filterTasksByState(int state)
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const bool wanted = rowState(row) == state;
        // Equality picks out just the two cases that need a change: a wanted row that is hidden
        // and an unwanted row that is shown. The filter is not remembered, so a row added or
        // changed later keeps its visibility until the next call.
        if (wanted == m_table->isRowHidden(row))
            m_table->setRowHidden(row, !wanted);
    }
}

void EkTaskTable::showAllTasks()
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (m_table->isRowHidden(row))
            m_table->setRowHidden(row, false);
    }
}

bool EkTaskTable::isSavePathInTable(const QString &path) const
{
    return findRow(path) >= 0;
}

int EkTaskTable::findRow(const QString &key) const
{
    for (int row = 0; row < m_table->rowCount(); ++row) {
        if (rowKey(row) == key)
            return row;
    }
    return -1;
}

int EkTaskTable::rowState(int row) const
{
    const QTableWidgetItem *status = m_table->item(row, EkTaskRowDoc::StatusColumn);
    // -1 means there is no status cell at all; a cell without a stored code reads as 0, because an
    // invalid QVariant converts to 0.
    return status ? status->data(Qt::UserRole).toInt() : -1;
}

QString EkTaskTable::rowKey(int row) const
{
    const QTableWidgetItem *name = m_table->item(row, EkTaskRowDoc::NameColumn);
    return name ? name->data(Qt::UserRole).toString() : QString();
}

QString EkTaskTable::rowTaskId(int row) const
{
    const QTableWidgetItem *type = m_table->item(row, EkTaskRowDoc::TypeColumn);
    return type ? type->data(Qt::UserRole).toString() : QString();
}

QProgressBar *EkTaskTable::progressBar(int row) const
{
    // Null when the cell has no widget or one of another kind, so callers test the result before
    // using it.
    return qobject_cast<QProgressBar *>(m_table->cellWidget(row, EkTaskRowDoc::ProgressColumn));
}

int EkTaskTable::cellWidth(const QString &text, const QIcon &icon) const
{
    // Fills in the option much as an item view does for its delegate, so that the style's answer
    // includes its own margins. The decoration is switched on only for a real icon, or every text
    // would be charged for icon space.
    QStyleOptionViewItem option;
    option.initFrom(m_table);
    option.font = m_table->font();
    option.fontMetrics = m_table->fontMetrics();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    option.textElideMode = m_table->textElideMode();
    if (!icon.isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.icon = icon;
        option.decorationSize = m_table->iconSize();
        option.decorationPosition = QStyleOptionViewItem::Left;
    }
    return m_table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), m_table).width();
}

void EkTaskTable::fitStateAndSizeColumns()
{
    // The column widths were chosen for the English words; other languages' states are longer.
    int state = 0;
    // Walks the codes from 0 and skips those without a look. A state with a code above NotExist
    // would not be measured.
    for (int code = 0; code <= EkTaskState::NotExist; ++code) {
        QString text;
        QString icon;
        if (stateLook(code, &text, &icon))
            state = qMax(state, cellWidth(text, QIcon(icon)));
    }
    // Sizes have at most four digits before the point; each unit with the widest digit in every place.
    QChar widestDigit = QLatin1Char('0');
    const QFontMetrics metrics = m_table->fontMetrics();
    // Digits may differ in width in a proportional font, so the widest is found by measuring.
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QLatin1Char(digit);
    int size = 0;
    // Takes 1000 times each power of 1024, from 1,024,000 bytes up to about 1.13e18, which makes
    // five sizes; the next, about 1.15e21, ends the loop.
    for (double bytes = 1000.0 * 1024.0; bytes < 1e19; bytes *= 1024.0) {
        QString text = EkUtilities::formatSize(float(bytes), 'f', 2);
        // Makes the text as wide as any with the same digit places: if 8 is the widest digit,
        // "1000.00" is measured as "8888.88".
        for (QChar &c : text)
            if (c.isDigit())
                c = widestDigit;
        size = qMax(size, cellWidth(text, QIcon()));
    }
    QHeaderView *header = m_table->horizontalHeader();
    if (header->sectionSize(EkTaskRowDoc::StatusColumn) < state)
        header->resizeSection(EkTaskRowDoc::StatusColumn, state);
    if (header->sectionSize(EkTaskRowDoc::SizeColumn) < size)
        header->resizeSection(EkTaskRowDoc::SizeColumn, size);
}
