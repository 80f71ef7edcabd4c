#pragma once

#include <QLayout>
#include <QList>

// Places each item along one edge or in the remaining centre, by a position code. West is the side
// a line of text starts on: the right in a right-to-left layout, as with the toolkit's own layouts.
class BorderLayout : public QLayout
{
public:
    enum Position { West = 0, North = 1, South = 2, East = 3, Center = 4 };

    BorderLayout(QWidget *parent, int margin, int spacing);
    ~BorderLayout() override;

    // The widget is not reparented: callers add widgets that already belong to the layout's widget.
    void addWidget(QWidget *widget, int position);
    // Items added without a position stand at the left.
    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;

private:
    struct Entry
    {
        QLayoutItem *item;
        int position;
    };
    enum class SizeKind { Hint, Minimum };

    void add(QLayoutItem *item, int position);
    // Sets the geometry given in left-to-right terms, mirrored within `bounds` for right to left.
    void place(QLayoutItem *item, const QRect &bounds, const QRect &geometry) const;
    QSize summedSize(SizeKind kind) const;

    QList<Entry *> m_entries;
};
