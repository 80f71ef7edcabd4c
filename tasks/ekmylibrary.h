#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

// The questions My Library asks; the window answers them with its dialogs, tests with a script.
class EkLibraryPrompter
{
public:
    virtual ~EkLibraryPrompter() = default;
    // The typed text, nothing when the user cancels.
    virtual std::optional<QString> askText(const QString &title, const QString &label) = 0;
    virtual void showMessage(const QString &text) = 0;
    // True for OK.
    virtual bool confirm(const QString &text) = 0;
    // The chosen files, none when cancelled.
    virtual QStringList chooseFiles(const QString &title, const QString &folder, const QString &filter) = 0;
};

// My Library: the user's categories of files and bookmarks, kept in the settings store's
// "MyLibrary" group and shown as a two-level tree. The catalogue only refers to files; it never
// copies, moves or deletes them. Window thread only.
class EkMyLibrary : public QObject
{
    Q_OBJECT
public:
    static constexpr char kBookmarkCategory[] = "Cat100008";

    EkMyLibrary(QTreeWidget *tree, const QString &organizationName, const QString &applicationName,
                EkLibraryPrompter *prompter, QObject *parent = nullptr);

    // Seconds since 1970, the source of new ids; the system clock unless a test gives its own.
    void setClock(std::function<qint64()> clock);
    // How an entry's file or folder reaches the desktop: the window's gate for downloaded files.
    // Unset, nothing is opened.
    std::function<void(const QString &path)> openLocal;

    // Builds the tree from the store, once a run; the built-in categories are created when missing.
    void build();
    // Adds files to the selected category (or the selected entry's), a bookmark to the web
    // category, or a new category when nothing is selected.
    void add();
    void addCategory();
    // Removes the current entry; a category only after the user confirmed.
    void removeCurrent();
    // Stores an edit of a name (column 0) or description (column 3).
    void itemChanged(QTreeWidgetItem *item, int column);
    // Hides the entries whose name and description both lack the text; an empty text shows all.
    void filter(const QString &text);
    void openCurrent();
    void openCurrentFolder();

    // The current tree item is an entry (not a category).
    bool currentIsEntry() const;
    // A bookmark must be a web or FTP address.
    static bool isAcceptableBookmarkUrl(const QString &url);
    // Entries whose file was missing at the build; they stay listed, greyed.
    static constexpr int kMissingRole = Qt::UserRole + 1;

private:
    QTreeWidgetItem *newCategoryItem(const QString &id, const QString &name, const QString &description);
    QTreeWidgetItem *newEntryItem(const QString &id, const QString &name);
    void fillFileColumns(QTreeWidgetItem *item, const QString &path);
    void markMissing(QTreeWidgetItem *item);
    // Every id in use: categories and entries of every category.
    QSet<QString> usedIds() const;
    // "Cat" or "Lib" and the first second from `seconds` on whose id is not in use (nor in `taken`).
    static QString freeId(const QString &prefix, qint64 seconds, const QSet<QString> &taken);
    void addBookmark(QTreeWidgetItem *category);
    void addFiles(QTreeWidgetItem *category);

    QTreeWidget *m_tree;
    QString m_organizationName;
    QString m_applicationName;
    EkLibraryPrompter *m_prompter;
    std::function<qint64()> m_clock;
    bool m_changing = false; // the tree is being changed by code, not edited by the user
};
