#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

namespace TestUtil {

namespace TextFitDetail {

inline QString shownText(QString text)
{
    // A single "&" marks the accelerator and takes no room; "&&" shows one "&".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

inline int lineWidth(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

inline QString where(const QWidget *widget, const QString &text, int needed, int room)
{
    return QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(widget->objectName(), text).arg(needed).arg(room);
}

} // namespace TextFitDetail

// The texts of a shown window that their widgets cannot show whole: labels, buttons, check boxes,
// radio buttons, the items of fixed lists, tab bars and group-box titles, each as its object name,
// the text and the pixels it needs against the pixels it has. Widgets named in `skip` hold data
// rather than the program's own words (paths, addresses) and are not judged.
inline QStringList cutTexts(const QWidget *window, const QStringList &skip = {})
{
    using namespace TextFitDetail;
    QStringList cut;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!widget->isVisible() || skip.contains(widget->objectName()))
            continue;
        const QFontMetrics metrics = widget->fontMetrics();

        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                              -label->margin());
            const bool rich = label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            if (label->wordWrap() || rich) {
                // Wrapped and rich texts may take several lines; they are cut when the lines
                // they need are higher than the label.
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height() + 1)
                    cut << where(label, label->text(), needed, label->height()) + QStringLiteral(" (height)");
                continue;
            }
            const int needed = lineWidth(metrics, shownText(label->text()));
            if (needed > room.width())
                cut << where(label, label->text(), needed, room.width());
            continue;
        }

        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            const QString text = shownText(button->text());
            if (text.isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QRect room;
            if (qobject_cast<QCheckBox *>(button))
                room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
            else if (qobject_cast<QRadioButton *>(button))
                room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
            else if (qobject_cast<QPushButton *>(button))
                room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            else if (auto *tool = qobject_cast<QToolButton *>(button); tool && tool->toolButtonStyle() != Qt::ToolButtonIconOnly
                     && (tool->icon().isNull() || tool->toolButtonStyle() != Qt::ToolButtonFollowStyle))
                room = button->rect().adjusted(3, 3, -3, -3);
            else
                continue;
            int needed = lineWidth(metrics, text);
            if (!button->icon().isNull() && !qobject_cast<QToolButton *>(button))
                needed += button->iconSize().width() + 4;
            if (needed > room.width())
                cut << where(button, button->text(), needed, room.width());
            continue;
        }

        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            if (combo->isEditable())
                continue;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = false;
            const int room = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                                 .width();
            for (int i = 0; i < combo->count(); ++i) {
                int needed = metrics.horizontalAdvance(combo->itemText(i));
                if (!combo->itemIcon(i).isNull())
                    needed += combo->iconSize().width() + 4;
                if (needed > room)
                    cut << where(combo, combo->itemText(i), needed, room);
            }
            continue;
        }

        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            // Tabs that do not fit are elided or scrolled out of sight.
            if (tabs->sizeHint().width() > tabs->width() && tabs->count() > 0) {
                QStringList texts;
                for (int i = 0; i < tabs->count(); ++i)
                    texts << tabs->tabText(i);
                cut << where(tabs, texts.join(QLatin1String(" | ")), tabs->sizeHint().width(), tabs->width());
            }
            continue;
        }

        if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            if (!group->title().isEmpty() && group->minimumSizeHint().width() > group->width())
                cut << where(group, group->title(), group->minimumSizeHint().width(), group->width());
        }
    }
    return cut;
}

// The cells of a table whose text the style would elide, in the given columns of the visible rows,
// each as "<table> row,column "text": needs N px, has M". Judged as the style draws an item: the
// text gets what its cell leaves beside the icon, less the text margins on both sides.
inline QStringList cutCells(const QTableWidget *table, const QList<int> &columns)
{
    using namespace TextFitDetail;
    QStringList cut;
    QStyle *style = table->style();
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->isRowHidden(row))
            continue;
        for (int column : columns) {
            const QTableWidgetItem *item = table->item(row, column);
            if (!item || item->text().isEmpty())
                continue;
            QStyleOptionViewItem option;
            option.initFrom(table);
            option.font = item->font();
            option.fontMetrics = QFontMetrics(item->font());
            option.rect = QRect(0, 0, table->columnWidth(column), table->rowHeight(row));
            option.features = QStyleOptionViewItem::HasDisplay;
            option.text = item->text();
            option.displayAlignment = Qt::Alignment(item->textAlignment());
            if (!item->icon().isNull()) {
                option.features |= QStyleOptionViewItem::HasDecoration;
                option.icon = item->icon();
                option.decorationSize = table->iconSize();
            }
            const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
            const int room = text.width() - 2 * textMargin;
            const int needed = option.fontMetrics.horizontalAdvance(item->text());
            if (needed > room)
                cut << QStringLiteral("%1 %2,%3 \"%4\": needs %5 px, has %6")
                           .arg(table->objectName())
                           .arg(row)
                           .arg(column)
                           .arg(item->text())
                           .arg(needed)
                           .arg(room);
        }
    }
    return cut;
}

// cutTexts with each tab of each tab widget of the window in front in turn; the tabs are left
// as they were found.
inline QStringList cutTextsOnEveryTab(QWidget *window, const QStringList &skip = {})
{
    QStringList cut = cutTexts(window, skip);
    QStringList seen = cut;
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == current)
                continue;
            tabs->setCurrentIndex(i);
            for (const QString &text : cutTexts(window, skip)) {
                if (seen.contains(text))
                    continue;
                seen << text;
                cut << tabs->tabText(i) + QStringLiteral(": ") + text;
            }
        }
        tabs->setCurrentIndex(current);
    }
    return cut;
}

// Pairs of visible controls of one parent that lie over each other in a shown window, each as
// "a overlaps b". A layout squeezed below what its widgets need shows this way.
inline QStringList overlappingControls(const QWidget *window)
{
    QStringList overlaps;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        const QWidget *widget = widgets.at(i);
        if (!widget->isVisible())
            continue;
        for (qsizetype j = i + 1; j < widgets.size(); ++j) {
            const QWidget *other = widgets.at(j);
            if (other->parentWidget() == widget->parentWidget() && other->isVisible()
                && widget->geometry().intersects(other->geometry()))
                overlaps << widget->objectName() + QStringLiteral(" overlaps ") + other->objectName();
        }
    }
    return overlaps;
}

// Data rows for the languages a program ships: "english" (no translation) and one row for each
// compiled translation "<language>.dvul" in `folder` (beside the program, or ":/langs" inside it).
inline void addLanguageRows(const QString &folder)
{
    QTest::addColumn<QString>("language");
    QTest::newRow("english") << QString();
    for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.dvul")}, QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(file.baseName())) << file.baseName();
}

// The translation of one language, installed for the life of the object; "" installs none.
class ScopedLanguage
{
public:
    ScopedLanguage(const QString &folder, const QString &language)
    {
        if (language.isEmpty())
            return;
        m_translator = std::make_unique<QTranslator>();
        m_loaded = m_translator->load(folder + QLatin1Char('/') + language + QStringLiteral(".dvul"));
        if (m_loaded)
            QCoreApplication::installTranslator(m_translator.get());
    }
    ~ScopedLanguage()
    {
        if (m_loaded)
            QCoreApplication::removeTranslator(m_translator.get());
    }
    ScopedLanguage(const ScopedLanguage &) = delete;
    ScopedLanguage &operator=(const ScopedLanguage &) = delete;
    bool loaded() const { return !m_translator || m_loaded; }

private:
    std::unique_ptr<QTranslator> m_translator;
    bool m_loaded = false;
};

} // namespace TestUtil
