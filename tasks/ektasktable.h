#pragma once

#include "core/supervisor/ektaskrowdoc.h"

#include <QObject>
#include <QString>
#include <QVector>

class EkDvuManager;
class QIcon;
class QProgressBar;
class QStyle;
class QTableWidget;
class QTableWidgetItem;

// The rows of the window's task table: one per task, found by its save-path key (column 1's
// user-role data, compared exactly). Column 0's user-role data is the state code, column 7's the
// task id. Everything here runs in the window thread.
class EkTaskTable : public QObject
{
    Q_OBJECT
public:
    static constexpr int kColumnCount = 13;

    // The manager's registry gives the size of a completed running task; may be null.
    EkTaskTable(QTableWidget *table, EkDvuManager *manager);

    QTableWidget *table() const { return m_table; }
    void setManager(EkDvuManager *manager) { m_manager = manager; }

    // Text and icon of a state in column 0; false for a code without a look of its own.
    static bool stateLook(int state, QString *text, QString *iconPath);
    // A tool tip that shows the text as it is: names from servers and torrents may look like markup.
    static QString plainToolTip(const QString &text);

    int addTaskRow(const EkTaskRowDoc &row);
    void updateMainDownloadsTableRow(const QString &key, const QVector<int> &columns, const EkTaskRowDoc &row,
                                     int state);
    void setCompletedDownloadTaskMainDownloadsTableRow(const QString &key);
    // Shows the rows in the state, hides the others; showAllTasks shows every row.
    void filterTasksByState(int state);
    void showAllTasks();
    bool isSavePathInTable(const QString &path) const;

    // The first row with the key, -1 when none has it.
    int findRow(const QString &key) const;
    int rowState(int row) const;
    QString rowKey(int row) const;
    QString rowTaskId(int row) const;
    QProgressBar *progressBar(int row) const;
    // Sets column 0's state code and, for a code with a look, its text, icon and tool tip. A failed
    // task's tool tip also says why it failed, when `failureText` tells.
    void setRowState(int row, int state, const QString &failureText = QString());
    // Why the row's task failed, as its status's tool tip shows it; empty when it did not.
    QString rowFailureText(int row) const;
    // Gives every row's state text the current language; rows without a state text keep none.
    void retranslateRows();
    // Widens the state column to the longest state text of the current language and the size
    // column to the widest size text, so that neither is elided; never narrows a column.
    void fitStateAndSizeColumns();

private:
    QTableWidgetItem *item(int row, int column);
    static QString statusToolTip(const QString &stateText, const QString &failureText);
    void setText(int row, int column, const QString &text);
    // The width a cell needs to show the text (and icon) whole, as the table's style lays it out.
    int cellWidth(const QString &text, const QIcon &icon) const;

    QTableWidget *m_table;
    EkDvuManager *m_manager;
    QStyle *m_barStyle = nullptr;
};
