/*
 * Arranges items in four edge bands around one centre. Each item is kept with its position code in
 * one list, whose order also decides the stacking: the first item added to an edge lies outermost.
 * A geometry pass first sets the rows at top and bottom, then the columns at the sides in the
 * height left between them, and last the centre. Size queries add up the same list without placing
 * anything.
 */
#include "widgets/borderlayout.h"

#include <QGuiApplication>
#include <QStyle>
#include <QWidget>
#include <QWidgetItem>

BorderLayout::BorderLayout(QWidget *parent, int margin, int spacing)
    : QLayout(parent)
{
    setContentsMargins(margin, margin, margin, margin);
    setSpacing(spacing);
}

BorderLayout::~BorderLayout()
{
    // The layout owns the entries and their items. Deleting a widget's item leaves the widget
    // itself alone; that belongs to its parent widget.
    while (!m_entries.isEmpty()) {
        Entry *entry = m_entries.takeFirst();
        delete entry->item;
        delete entry;
    }
}

void BorderLayout::addWidget(QWidget *widget, int position)
{
    if (widget)
        add(new QWidgetItem(widget), position);
}

void BorderLayout::addItem(QLayoutItem *item)
{
    add(item, West);
}

void BorderLayout::add(QLayoutItem *item, int position)
{
    // An entry without item would end QLayout's walk over itemAt() early and hide later items.
    if (!item)
        return;
    m_entries.append(new Entry{item, position});
    invalidate();
}

QLayoutItem *BorderLayout::itemAt(int index) const
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    return m_entries.at(index)->item;
}

QLayoutItem *BorderLayout::takeAt(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    // Only the wrapper is deleted here: the item passes to the caller, who must delete it. A bad
    // index yields null, which is how loops that empty a layout find its end.
    Entry *entry = m_entries.takeAt(index);
    QLayoutItem *item = entry->item;
    delete entry;
    invalidate();
    return item;
}

int BorderLayout::count() const
{
    return m_entries.size();
}

QSize BorderLayout::sizeHint() const
{
    return summedSize(SizeKind::Hint);
}

QSize BorderLayout::minimumSize() const
{
    return summedSize(SizeKind::Minimum);
}

Qt::Orientations BorderLayout::expandingDirections() const
{
    return Qt::Horizontal | Qt::Vertical;
}

bool BorderLayout::hasHeightForWidth() const
{
    return false;
}

QSize BorderLayout::summedSize(SizeKind kind) const
{
    // Summed from zero: starting from the invalid size (-1, -1) would make every sum one pixel
    // short and hand negative minimum sizes to the layout's widget. Neither margins nor spacing
    // are added.
    QSize total(0, 0);
    // Rows add only height, columns only width, the centre both. With a north item of 50x20, a
    // west item of 30x40 and a centre of 100x60 the total is 130x80: the north width and the west
    // height do not count.
    for (const Entry *entry : m_entries) {
        const QSize size = kind == SizeKind::Hint ? entry->item->sizeHint() : entry->item->minimumSize();
        if (entry->position == North || entry->position == South || entry->position == Center)
            total.rheight() += size.height();
        if (entry->position == West || entry->position == East || entry->position == Center)
            total.rwidth() += size.width();
    }
    return total;
}

void BorderLayout::place(QLayoutItem *item, const QRect &bounds, const QRect &geometry) const
{
    const QWidget *owner = parentWidget();
    const Qt::LayoutDirection direction = owner ? owner->layoutDirection() : QGuiApplication::layoutDirection();
    // For right to left the x is mirrored: in bounds 200 wide from 0, a 40 wide item meant for x 0
    // lands at x 160.
    item->setGeometry(QStyle::visualRect(direction, bounds, geometry));
}

void BorderLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const int s = spacing();

    const Entry *center = nullptr;
    int northHeight = 0;
    int southHeight = 0;
    for (const Entry *entry : m_entries) {
        QLayoutItem *item = entry->item;
        if (entry->position == North) {
            place(item, rect, QRect(rect.x(), northHeight, rect.width(), item->sizeHint().height()));
            northHeight += item->geometry().height() + s;
        } else if (entry->position == South) {
            // Sized first and placed second: an item may take less than it is offered, for
            // instance at its widget's maximum size, and the place is reckoned back from the far
            // edge by the size really taken.
            item->setGeometry(QRect(item->geometry().x(), item->geometry().y(), rect.width(),
                                    item->sizeHint().height()));
            southHeight += item->geometry().height() + s;
            place(item, rect, QRect(rect.x(), rect.y() + rect.height() - southHeight + s, item->geometry().width(),
                                    item->geometry().height()));
        } else if (entry->position == Center) {
            center = entry;
        }
    }

    // Each band's total includes one gap towards the centre. In a rect 100 high from 0 with
    // spacing 5, a north item of 20 and a south item of 10 give totals of 25 and 15, so the centre
    // gets 60, from 25 to 85, and the south item starts at 90.
    const int centerHeight = rect.height() - northHeight - southHeight;

    int westWidth = 0;
    int eastWidth = 0;
    for (const Entry *entry : m_entries) {
        QLayoutItem *item = entry->item;
        if (entry->position == West) {
            place(item, rect, QRect(rect.x() + westWidth, northHeight, item->sizeHint().width(), centerHeight));
            westWidth += item->geometry().width() + s;
        } else if (entry->position == East) {
            item->setGeometry(QRect(item->geometry().x(), item->geometry().y(), item->sizeHint().width(),
                                    centerHeight));
            eastWidth += item->geometry().width() + s;
            place(item, rect, QRect(rect.x() + rect.width() - eastWidth + s, northHeight, item->geometry().width(),
                                    item->geometry().height()));
        }
    }

    // Placed last because it needs all four totals. Of several centre items only the last one
    // added is placed.
    if (center)
        place(center->item, rect, QRect(westWidth, northHeight, rect.width() - eastWidth - westWidth, centerHeight));
}
