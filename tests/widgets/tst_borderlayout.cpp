/*
 * Checks a border layout against rectangles worked out by hand, first with the layout driven
 * directly and at the end installed on a real window. In the table-driven tests, addWidgets()
 * turns matching lists of positions and sizes into hint-reporting children of a host, and the
 * results are compared by list index. The direct tests build the layout without a parent, so
 * nothing but the test sets its geometry. The window test leaves placing to the event loop and
 * therefore has to wait for it.
 */
#include "widgets/borderlayout.h"
#include "tests/support/dorvutest.h"

#include <QSpacerItem>
#include <QWidgetItem>
#include <QSplitter>
#include <QToolButton>
#include <QWidget>

using Positions = QList<int>; // -1: added through addItem()
using Sizes = QList<QSize>;
using Rects = QList<QRect>;

class TestBorderLayout : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void summedSizes_data();
    void summedSizes();
    void indexOutOfRange();
    void mainWindowArrangement_data();
    void mainWindowArrangement();
};

namespace {

// Reports the size hint it is given and half of it as minimum size hint.
class HintWidget : public QWidget
{
public:
    HintWidget(QSize hint, QWidget *parent)
        : QWidget(parent)
        , m_hint(hint)
    {
        // A known starting geometry makes an unplaced widget recognisable: the first centre of
        // "later centre wins" is expected to stay at 1 x 1.
        setGeometry(0, 0, 1, 1);
    }
    QSize sizeHint() const override { return m_hint; }
    // QSize division rounds, so the sizes in summedSizes_data() are even to keep the halves exact,
    // as with 100 x 50 giving 50 x 25.
    QSize minimumSizeHint() const override { return m_hint / 2; }

private:
    QSize m_hint;
};

// Widgets of a shown host without a layout of its own, so only the test's layout places them.
QList<QWidget *> addWidgets(BorderLayout &layout, QWidget &host, const Positions &positions, const Sizes &sizes)
{
    // Entry i belongs to positions[i] and sizes[i], so sizes must be at least as long as
    // positions. The host owns the widgets; the layout gets items that refer to them.
    QList<QWidget *> widgets;
    for (int i = 0; i < positions.size(); ++i) {
        auto *widget = new HintWidget(sizes.at(i), &host);
        widgets << widget;
        if (positions.at(i) < 0)
            layout.addItem(new QWidgetItem(widget));
        else
            layout.addWidget(widget, positions.at(i));
    }
    return widgets;
}

} // namespace

void TestBorderLayout::placement_data()
{
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<Rects>("expected");

    using B = BorderLayout;
    QTest::newRow("centre only") << Positions{B::Center} << Sizes{{100, 50}} << 0 << QRect(0, 0, 300, 200)
                                 << Rects{{0, 0, 300, 200}};
    // A strip of width 0 takes nothing from the centre, which is the folded state that
    // mainWindowArrangement() starts from.
    QTest::newRow("west of width 0") << Positions{B::West, B::Center} << Sizes{{0, 10}, {100, 50}} << 0
                                     << QRect(0, 0, 400, 300) << Rects{{0, 0, 0, 300}, {0, 0, 400, 300}};
    QTest::newRow("west of width 25") << Positions{B::West, B::Center} << Sizes{{25, 10}, {100, 50}} << 0
                                      << QRect(0, 0, 400, 300) << Rects{{0, 0, 25, 300}, {25, 0, 375, 300}};
    // Columns stack inwards from the left with the spacing after each: the second starts at 30 + 4
    // = 34, the centre at 34 + 40 + 4 = 78, leaving 400 - 78 = 322.
    QTest::newRow("two west, spacing 4")
        << Positions{B::West, B::West, B::Center} << Sizes{{30, 10}, {40, 10}, {100, 50}} << 4
        << QRect(0, 0, 400, 300) << Rects{{0, 0, 30, 300}, {34, 0, 40, 300}, {78, 0, 322, 300}};
    // The south item added first lies outermost: 100 - 10 = 90, then 90 - 2 - 15 = 73. The centre
    // starts at 20 + 2 = 22 and ends 2 above 73, so it is 73 - 2 - 22 = 49 high.
    QTest::newRow("north and two south")
        << Positions{B::North, B::South, B::South, B::Center} << Sizes{{50, 20}, {50, 10}, {50, 15}, {10, 10}} << 2
        << QRect(0, 0, 200, 100) << Rects{{0, 0, 200, 20}, {0, 90, 200, 10}, {0, 73, 200, 15}, {0, 22, 200, 49}};
    // The same from the right: 300 - 30 = 270, then 270 - 3 - 20 = 247, and the centre gets 247 -
    // 3 = 244.
    QTest::newRow("two east, spacing 3")
        << Positions{B::East, B::East, B::Center} << Sizes{{30, 5}, {20, 5}, {10, 10}} << 3 << QRect(0, 0, 300, 100)
        << Rects{{270, 0, 30, 100}, {247, 0, 20, 100}, {0, 0, 244, 100}};
    QTest::newRow("addItem stands west") << Positions{-1, B::Center} << Sizes{{15, 5}, {10, 10}} << 0
                                         << QRect(0, 0, 100, 50) << Rects{{0, 0, 15, 50}, {15, 0, 85, 50}};
    QTest::newRow("later centre wins") << Positions{B::Center, B::Center} << Sizes{{10, 10}, {20, 20}} << 0
                                       << QRect(0, 0, 100, 50) << Rects{{0, 0, 1, 1}, {0, 0, 100, 50}};
    // Rows and centre take no offset from the rectangle's origin; the bottom row and the left and
    // right columns do.
    QTest::newRow("all five, offset rectangle")
        << Positions{B::North, B::South, B::West, B::East, B::Center}
        << Sizes{{10, 10}, {10, 12}, {14, 10}, {16, 10}, {10, 10}} << 1 << QRect(5, 7, 200, 100)
        << Rects{{5, 0, 200, 10}, {5, 95, 200, 12}, {5, 11, 14, 76}, {189, 11, 16, 76}, {15, 11, 168, 76}};
}

void TestBorderLayout::placement()
{
    QFETCH(Positions, positions);
    QFETCH(Sizes, sizes);
    QFETCH(int, spacing);
    QFETCH(QRect, rect);
    QFETCH(Rects, expected);

    QWidget host;
    host.resize(500, 400);
    // No parent, so the host does not drive this layout and the rectangle passed to setGeometry()
    // below is the one that counts.
    BorderLayout layout(nullptr, 0, spacing);
    const QList<QWidget *> widgets = addWidgets(layout, host, positions, sizes);
    host.show(); // items of hidden widgets are empty and keep their geometry
    QCOMPARE(layout.count(), positions.size());
    layout.setGeometry(rect);
    for (int i = 0; i < widgets.size(); ++i)
        QCOMPARE(widgets.at(i)->geometry(), expected.at(i));
}

void TestBorderLayout::summedSizes_data()
{
    QTest::addColumn<Positions>("positions");
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<QSize>("minimum");

    using B = BorderLayout;
    QTest::newRow("empty") << Positions{} << Sizes{} << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("centre 100 x 50") << Positions{B::Center} << Sizes{{100, 50}} << QSize(100, 50) << QSize(50, 25);
    // Side columns and centre add up in width (14 + 16 + 100 = 130), rows and centre in height (10
    // + 12 + 50 = 72). The rows' width of 8 and the columns' height of 8 are left out.
    QTest::newRow("every position")
        << Positions{B::North, B::South, B::West, B::East, B::Center}
        << Sizes{{8, 10}, {8, 12}, {14, 8}, {16, 8}, {100, 50}} << QSize(14 + 16 + 100, 10 + 12 + 50)
        << QSize(7 + 8 + 50, 5 + 6 + 25);
}

void TestBorderLayout::summedSizes()
{
    QFETCH(Positions, positions);
    QFETCH(Sizes, sizes);
    QFETCH(QSize, hint);
    QFETCH(QSize, minimum);

    QWidget host;
    BorderLayout layout(nullptr, 9, 9); // neither margin nor spacing counts
    addWidgets(layout, host, positions, sizes);
    QCOMPARE(layout.sizeHint(), hint);
    QCOMPARE(layout.minimumSize(), minimum);
    QCOMPARE(layout.expandingDirections(), Qt::Horizontal | Qt::Vertical);
    QVERIFY(!layout.hasHeightForWidth());
}

void TestBorderLayout::indexOutOfRange()
{
    QWidget host;
    BorderLayout layout(nullptr, 0, 0);
    // A spacer has no widget, so the two items cannot be mistaken for one another when b->widget()
    // is checked.
    auto *a = new QSpacerItem(1, 1);
    layout.addItem(a);
    layout.addWidget(new QWidget(&host), BorderLayout::Center);
    QLayoutItem *b = layout.itemAt(1);
    QVERIFY(b && b->widget());
    QCOMPARE(layout.itemAt(-1), nullptr);
    // Index 2 equals count(), the first one past the end; together with -1 it covers both borders
    // of the valid range.
    QCOMPARE(layout.itemAt(2), nullptr);
    QCOMPARE(layout.takeAt(-1), nullptr);
    QCOMPARE(layout.takeAt(2), nullptr);
    QCOMPARE(layout.count(), 2);
    QCOMPARE(layout.itemAt(1), b);

    // Taking index 0 moves the later item down, so b is then found at 0 instead of 1.
    QLayoutItem *taken = layout.takeAt(0);
    QCOMPARE(taken, a);
    QCOMPARE(layout.count(), 1);
    QCOMPARE(layout.itemAt(0), b);
    // takeAt() hands the item to the caller, so the layout no longer deletes it.
    delete taken;
}

void TestBorderLayout::mainWindowArrangement_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Mirroring moves the strip to 400 - 25 = 375 and lets the centre start at 0; the widths stay
    // the same.
    QTest::addColumn<int>("unfoldX");   // of the unfold strip, 25 wide
    QTest::addColumn<int>("splitterX"); // of the centre, 375 wide
    QTest::newRow("left to right") << Qt::LeftToRight << 0 << 25;
    // West is where a line starts: the strip stands beside a side panel that a right-to-left
    // window shows on its right.
    QTest::newRow("right to left") << Qt::RightToLeft << 375 << 0;
}

void TestBorderLayout::mainWindowArrangement()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, unfoldX);
    QFETCH(int, splitterX);
    QWidget frame;
    frame.setLayoutDirection(direction);
    // With the frame as parent, the layout is installed on it and follows its size and layout
    // direction.
    auto *layout = new BorderLayout(&frame, 0, 0);
    auto *unfold = new QToolButton(&frame);
    auto *splitter = new QSplitter(&frame);
    layout->addWidget(unfold, BorderLayout::West);
    unfold->setFixedWidth(0);
    layout->addWidget(splitter, BorderLayout::Center);
    frame.resize(400, 300);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // A layout request is handled in the event loop, hence the polling comparison. At strip width
    // 0 the centre fills the frame in both directions.
    QTRY_COMPARE(splitter->geometry(), QRect(0, 0, 400, 300));

    unfold->setFixedWidth(25);
    // Changing the fixed width posts a new layout request, so the centre shrinks to 400 - 25 = 375
    // a little later, without a resize of the frame.
    QTRY_COMPARE(splitter->geometry(), QRect(splitterX, 0, 375, 300));
    QCOMPARE(unfold->x(), unfoldX);
    QCOMPARE(unfold->width(), 25);
}

// Q_OBJECT is used in a .cpp file, so the moc output is included at the end, after the class it
// describes.
DORVU_TEST_WIDGETS_MAIN(TestBorderLayout)
#include "tst_borderlayout.moc"
