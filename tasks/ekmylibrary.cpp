/*
 * Keeps a tree of categories and their entries in step with the settings group "MyLibrary".
 * build() fills the tree from the store; adding, editing and removing then change both sides, each
 * writing to the store at once. An item's id sits in the user data of column 0 and names its
 * settings group, while an entry's path or URL sits in the user data of the description column.
 * m_changing is set while the code itself alters the tree, so that itemChanged() saves only the
 * user's edits. Entries refer to files without copying or deleting them.
 */
#include "tasks/ekmylibrary.h"

#include "core/base/ekutilities.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPalette>
#include <QSettings>
#include <QTreeWidget>
#include <QUrl>

namespace {

// The groups nest as MyLibrary/Cat.../Lib..., for example MyLibrary/Cat100001/Lib1700000000/Path.
// The prefixes also tell categories from entries throughout the code, so a new kind of id must not
// begin with either of them.
const QString kGroup = QStringLiteral("MyLibrary");
const QString kName = QStringLiteral("Name");
const QString kPath = QStringLiteral("Path");
const QString kDescription = QStringLiteral("Description");
const QString kCategoryPrefix = QStringLiteral("Cat");
const QString kEntryPrefix = QStringLiteral("Lib");
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 2;
constexpr int kDescriptionColumn = 3;

struct BuiltIn
{
    const char *id;
    const char *name;
    const char *icon;
};

// The ids are fixed because they are the keys in the user's settings; changing one would leave the
// stored category and its entries behind under the old id. The names serve only as defaults for a
// category that is not stored yet.
const BuiltIn kBuiltIns[] = {
    {"Cat100001", QT_TRANSLATE_NOOP("MainWindow", "Audio"), ":/icons/audio.png"},
    {"Cat100002", QT_TRANSLATE_NOOP("MainWindow", "Video"), ":/icons/video.png"},
    {"Cat100003", QT_TRANSLATE_NOOP("MainWindow", "Software"), ":/icons/software.png"},
    {"Cat100004", QT_TRANSLATE_NOOP("MainWindow", "Archive"), ":/icons/archive.png"},
    {"Cat100005", QT_TRANSLATE_NOOP("MainWindow", "Document"), ":/icons/document.png"},
    {"Cat100006", QT_TRANSLATE_NOOP("MainWindow", "Picture"), ":/icons/picture.png"},
    {"Cat100007", QT_TRANSLATE_NOOP("MainWindow", "Game"), ":/icons/game.png"},
    {"Cat100008", QT_TRANSLATE_NOOP("MainWindow", "Web"), ":/icons/web.png"},
};

QString windowText(const char *text)
{
    // My Library's texts belong to the main window's translations.
    return QCoreApplication::translate("MainWindow", text);
}

// Only the built-in ids have an icon of their own; every other category gets the common one for
// user categories.
QString categoryIcon(const QString &id)
{
    for (const BuiltIn &builtIn : kBuiltIns) {
        if (id == QLatin1String(builtIn.id))
            return QString::fromLatin1(builtIn.icon);
    }
    return QStringLiteral(":/icons/usercat.png");
}

// A null item gives an empty id, which begins with neither prefix. Callers rely on this and test
// the prefix before they touch the item's parent.
QString idOf(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

} // namespace

// Touches neither the tree nor the store; the tree gets its content only when build() is called.
EkMyLibrary::EkMyLibrary(QTreeWidget *tree, const QString &organizationName, const QString &applicationName,
                         EkLibraryPrompter *prompter, QObject *parent)
    : QObject(parent)
    , m_tree(tree)
    , m_organizationName(organizationName)
    , m_applicationName(applicationName)
    , m_prompter(prompter)
    , m_clock([] { return QDateTime::currentSecsSinceEpoch(); })
{
}

// The function must return whole seconds, as new ids are made from them, and it must not be empty,
// because it is called without a check.
void EkMyLibrary::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

QTreeWidgetItem *EkMyLibrary::newCategoryItem(const QString &id, const QString &name, const QString &description)
{
    auto *item = new QTreeWidgetItem;
    // The flag makes every column editable, not just the name; itemChanged() sorts out which edits
    // are stored.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setIcon(0, QIcon(categoryIcon(id)));
    item->setText(0, name);
    item->setData(0, Qt::UserRole, id);
    item->setText(kDescriptionColumn, description);
    return item;
}

QTreeWidgetItem *EkMyLibrary::newEntryItem(const QString &id, const QString &name)
{
    auto *item = new QTreeWidgetItem;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setIcon(0, QIcon(QStringLiteral(":/icons/bullet_down.png")));
    item->setText(0, name);
    item->setData(0, Qt::UserRole, id);
    return item;
}

// Used only for entries that stand for files; a bookmark keeps both columns empty.
void EkMyLibrary::fillFileColumns(QTreeWidgetItem *item, const QString &path)
{
    const QFileInfo file(path);
    item->setText(kSizeColumn, EkUtilities::formatSize(float(file.size()), 'f', 2));
    item->setTextAlignment(kSizeColumn, Qt::AlignRight | Qt::AlignVCenter);
    // Year first and zero-padded, so that sorting the column as text also sorts it by time:
    // "2023-12-31_23-59-59" comes before "2024-01-01_00-00-00".
    item->setText(kDateColumn, file.lastModified().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")));
    item->setTextAlignment(kDateColumn, Qt::AlignHCenter | Qt::AlignVCenter);
}

void EkMyLibrary::markMissing(QTreeWidgetItem *item)
{
    // Kept, not dropped: the file may be on media that is not mounted now.
    const QBrush grey = QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    for (int column = 0; column < 4; ++column)
        item->setForeground(column, grey);
    // The role records the state for other code, which then need not judge by the colour.
    item->setData(0, kMissingRole, true);
}

// Adds to whatever the tree holds and does not clear it, so it needs an empty tree; a second call
// would list everything twice.
void EkMyLibrary::build()
{
    m_changing = true;
    m_tree->setColumnWidth(0, 270);
    m_tree->setColumnWidth(1, 80);
    m_tree->setColumnWidth(2, 150);
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup);
    const QStringList existing = settings.childGroups();
    for (const BuiltIn &builtIn : kBuiltIns) {
        const QString id = QString::fromLatin1(builtIn.id);
        // Compared by id, so a built-in category that the user has renamed keeps its name, while
        // one that is absent from the store is written again with the default.
        if (!existing.contains(id))
            settings.setValue(id + QLatin1Char('/') + kName, windowText(builtIn.name));
    }
    // childGroups() is asked again rather than reusing the earlier list, which lacks the built-in
    // categories written just above.
    for (const QString &group : settings.childGroups()) {
        const QString categoryId = group.trimmed();
        settings.beginGroup(group);
        QTreeWidgetItem *category = newCategoryItem(categoryId, settings.value(kName).toString(),
                                                    settings.value(kDescription).toString());
        m_tree->addTopLevelItem(category);
        for (const QString &entryId : settings.childGroups()) {
            settings.beginGroup(entryId);
            const QString path = settings.value(kPath).toString().trimmed();
            QTreeWidgetItem *entry = newEntryItem(entryId, settings.value(kName).toString());
            entry->setText(kDescriptionColumn, settings.value(kDescription).toString());
            entry->setData(kDescriptionColumn, Qt::UserRole, path);
            // A bookmark's path is a URL, so a test for a file on disk would grey out every
            // bookmark.
            if (categoryId != QLatin1String(kBookmarkCategory)) {
                if (QFileInfo(path).isFile())
                    fillFileColumns(entry, path);
                else
                    markMissing(entry);
            }
            category->addChild(entry);
            settings.endGroup();
        }
        settings.endGroup();
    }
    settings.endGroup();
    // Sorted once after everything is in, with the flag still set so that nothing done here is
    // taken for a user's edit.
    m_tree->sortByColumn(0, Qt::AscendingOrder);
    m_changing = false;
}

// Collects the ids of all categories together, so a new entry's id is unique in the whole library
// and not just within its own category.
QSet<QString> EkMyLibrary::usedIds() const
{
    QSet<QString> ids;
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup);
    for (const QString &category : settings.childGroups()) {
        ids.insert(category);
        settings.beginGroup(category);
        for (const QString &entry : settings.childGroups())
            ids.insert(entry);
        settings.endGroup();
    }
    // The tree may hold entries of this run that the store does not (yet) list.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *category = m_tree->topLevelItem(i);
        ids.insert(idOf(category));
        for (int j = 0; j < category->childCount(); ++j)
            ids.insert(idOf(category->child(j)));
    }
    return ids;
}

// The prefix is part of the comparison, so a category and an entry may share a number. With
// Lib1700000000 and Lib1700000001 taken, a start at 1700000000 gives Lib1700000002.
QString EkMyLibrary::freeId(const QString &prefix, qint64 seconds, const QSet<QString> &taken)
{
    // Ids were seconds since 1970: two additions in one second take the next free second.
    while (taken.contains(prefix + QString::number(seconds)))
        ++seconds;
    return prefix + QString::number(seconds);
}

void EkMyLibrary::addCategory()
{
    const QString id = freeId(kCategoryPrefix, m_clock(), usedIds());
    m_changing = true;
    QTreeWidgetItem *item = newCategoryItem(id, windowText(QT_TRANSLATE_NOOP("MainWindow", "New category")), QString());
    m_tree->addTopLevelItem(item);
    // Released before the editor opens below: the name the user types arrives through
    // itemChanged(), which would ignore it while the flag is set.
    m_changing = false;
    QSettings settings(m_organizationName, m_applicationName);
    // Written before the user has typed anything, so the category exists in the store even if the
    // editing is cancelled.
    settings.setValue(kGroup + QLatin1Char('/') + id + QLatin1Char('/') + kName, QStringLiteral("New category"));
    settings.sync();
    m_tree->setCurrentItem(item);
    m_tree->editItem(item, 0);
}

// The selection decides what is added: nothing selected makes a new category, a selected category
// receives the new entry, and a selected entry stands for the category it is in.
void EkMyLibrary::add()
{
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    if (selected.isEmpty()) {
        addCategory();
        return;
    }
    QTreeWidgetItem *target = selected.first();
    if (idOf(target).startsWith(kEntryPrefix))
        target = target->parent();
    // Also catches an entry without a parent, for which the step above leaves a null target.
    if (!target || !idOf(target).startsWith(kCategoryPrefix))
        return;
    if (idOf(target) == QLatin1String(kBookmarkCategory))
        addBookmark(target);
    else
        addFiles(target);
}

// Looks only at how the text begins and ignores case, so "HTTP" passes as well as "http". Text
// typed without a scheme, for instance one that begins with "www", is refused, and so is one with
// a leading space.
bool EkMyLibrary::isAcceptableBookmarkUrl(const QString &url)
{
    const QString lower = url.toLower();
    return lower.startsWith(QLatin1String("https")) || lower.startsWith(QLatin1String("http"))
           || lower.startsWith(QLatin1String("ftp"));
}

void EkMyLibrary::addBookmark(QTreeWidgetItem *category)
{
    QString url;
    for (;;) {
        const std::optional<QString> typed
            = m_prompter->askText(windowText(QT_TRANSLATE_NOOP("MainWindow", "Bookmark a website")),
                                  windowText(QT_TRANSLATE_NOOP("MainWindow", "Website URL")));
        // An empty optional means that the user cancelled. This is the only way out of the loop
        // without an acceptable URL, and nothing has been changed or stored by then.
        if (!typed)
            return;
        if (isAcceptableBookmarkUrl(*typed)) {
            url = *typed;
            break;
        }
        m_prompter->showMessage(
            windowText(QT_TRANSLATE_NOOP("MainWindow", "It is an incorrect URL. Please try another one.")));
    }
    // Cancelling this second question does not cancel the bookmark; it is added with an empty
    // name, which can be edited in the tree later.
    const QString name = m_prompter
                             ->askText(windowText(QT_TRANSLATE_NOOP("MainWindow", "Name")),
                                       windowText(QT_TRANSLATE_NOOP("MainWindow", "Website name")))
                             .value_or(QString());
    const QString id = freeId(kEntryPrefix, m_clock(), usedIds());
    m_changing = true;
    QTreeWidgetItem *item = newEntryItem(id, name);
    // The same place in which file entries keep their path, so openCurrent() reads both kinds
    // alike and only the category decides how the target is opened.
    item->setData(kDescriptionColumn, Qt::UserRole, url);
    category->addChild(item);
    m_changing = false;
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup + QLatin1Char('/') + idOf(category) + QLatin1Char('/') + id);
    settings.setValue(kName, name);
    settings.setValue(kPath, url);
    settings.setValue(kDescription, url);
    settings.endGroup();
    settings.sync();
}

void EkMyLibrary::addFiles(QTreeWidgetItem *category)
{
    const QStringList files
        = m_prompter->chooseFiles(windowText(QT_TRANSLATE_NOOP("MainWindow", "Add files to library")),
                                  EkUtilities::productDocumentsDir(),
                                  windowText(QT_TRANSLATE_NOOP("MainWindow", "All Files (*)")));
    if (files.isEmpty())
        return;
    // The clock is read once for the whole batch, and each file starts its search for an id at
    // this second plus its index.
    const qint64 seconds = m_clock();
    QSet<QString> taken = usedIds();
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(kGroup + QLatin1Char('/') + idOf(category));
    m_changing = true;
    for (int i = 0; i < files.size(); ++i) {
        const QString &path = files.at(i);
        const QString id = freeId(kEntryPrefix, seconds + i, taken);
        // Needed because the set was gathered before the loop. With 1700000001 taken beforehand,
        // the second of three files moves on to 1700000002; the third also starts there and,
        // thanks to this line, goes on to 1700000003 instead of overwriting the second one's
        // record.
        taken.insert(id);
        const QString name = QFileInfo(path).fileName();
        QTreeWidgetItem *item = newEntryItem(id, name);
        fillFileColumns(item, path);
        item->setData(kDescriptionColumn, Qt::UserRole, path);
        category->addChild(item);
        settings.beginGroup(id);
        settings.setValue(kName, name);
        settings.setValue(kPath, QDir::toNativeSeparators(path));
        settings.setValue(kDescription, QString());
        settings.endGroup();
    }
    m_changing = false;
    settings.endGroup();
    settings.sync();
}

// Saves an edit of the name or the description. The size and date columns are derived from the
// file, so changes there are not stored.
void EkMyLibrary::itemChanged(QTreeWidgetItem *item, int column)
{
    if (m_changing || !item || (column != 0 && column != kDescriptionColumn))
        return;
    const QString id = idOf(item);
    QString group;
    // The group is built from ids, never from names, so renaming a category or an entry changes
    // one value and leaves its record where it is.
    if (id.startsWith(kEntryPrefix) && item->parent())
        group = kGroup + QLatin1Char('/') + idOf(item->parent()) + QLatin1Char('/') + id;
    else if (id.startsWith(kCategoryPrefix))
        group = kGroup + QLatin1Char('/') + id;
    else
        return;
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(group);
    if (column == 0)
        settings.setValue(kName, item->text(0));
    else
        settings.setValue(kDescription, item->text(kDescriptionColumn));
    settings.endGroup();
    settings.sync();
}

void EkMyLibrary::removeCurrent()
{
    // A tree can still have a current item when nothing is selected; without this test an item
    // that is not highlighted could be deleted.
    if (m_tree->selectedItems().isEmpty())
        return;
    QTreeWidgetItem *item = m_tree->currentItem();
    const QString id = idOf(item);
    QSettings settings(m_organizationName, m_applicationName);
    if (id.startsWith(kEntryPrefix) && item->parent()) {
        // The key needs the parent's id, so the record is removed while the item still hangs in
        // the tree.
        settings.remove(kGroup + QLatin1Char('/') + idOf(item->parent()) + QLatin1Char('/') + id);
        delete item;
    } else if (id.startsWith(kCategoryPrefix) && !item->parent()) {
        if (!m_prompter->confirm(windowText(QT_TRANSLATE_NOOP("MainWindow", "Are you sure to delete this category?"))))
            return;
        // Removing the group takes all entries stored below it along, just as deleting the item
        // deletes its children. That is why only categories ask for confirmation.
        settings.remove(kGroup + QLatin1Char('/') + id);
        delete item;
    }
    settings.sync();
}

void EkMyLibrary::filter(const QString &text)
{
    // Blanks around the text are ignored. An empty text is contained in every string, so clearing
    // the filter shows all entries again.
    const QString wanted = text.trimmed();
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *category = m_tree->topLevelItem(i);
        for (int j = 0; j < category->childCount(); ++j) {
            QTreeWidgetItem *entry = category->child(j);
            const bool shown = entry->text(0).contains(wanted, Qt::CaseInsensitive)
                               || entry->text(kDescriptionColumn).contains(wanted, Qt::CaseInsensitive);
            entry->setHidden(!shown);
        }
        // Categories are not hidden, even when none of their entries match; they are opened so
        // that matches are visible at once.
        category->setExpanded(true);
    }
}

bool EkMyLibrary::currentIsEntry() const
{
    return idOf(m_tree->currentItem()).startsWith(kEntryPrefix);
}

// Bookmarks go to the desktop's URL handler, everything else to the openLocal callback; while that
// is not set, opening a file entry does nothing. The parent is needed because it alone tells which
// of the two applies.
void EkMyLibrary::openCurrent()
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    if (!currentIsEntry() || !item->parent())
        return;
    const QString target = item->data(kDescriptionColumn, Qt::UserRole).toString();
    if (idOf(item->parent()) == QLatin1String(kBookmarkCategory))
        QDesktopServices::openUrl(QUrl(target));
    else if (openLocal)
        openLocal(target);
}

// Works from the stored path alone, without looking at the disk, so for an entry marked as missing
// the folder is still handed on.
void EkMyLibrary::openCurrentFolder()
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    if (!currentIsEntry())
        return;
    if (openLocal)
        openLocal(QFileInfo(item->data(kDescriptionColumn, Qt::UserRole).toString()).absolutePath());
}
