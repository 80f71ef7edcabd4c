/*
 * Drives the region selection window with simulated mouse and key input and compares its result
 * with the region kept in the recorder globals. A press starts a selection, moves stretch it, and
 * a release stores it globally and hides the window, while Escape hides it and leaves the stored
 * region alone. Drawing is checked by comparing a grab taken before the drag with one taken during
 * it. The stored region is shared by the tests, so it is reset before each of them.
 */
#include "recorder/gessik/ekcaptureregionwindow.h"
#include "recorder/gessik/ekrecorderglobals.h"
#include "tests/support/dorvutest.h"

#include <QApplication>
#include <QImage>

using Gessik::EkCaptureRegionWindow;
namespace EkRecorderGlobals = Gessik::EkRecorderGlobals;

namespace {

// Compares the raw edges without putting them in order, so a region dragged from 400 to 100 does
// not equal one dragged from 100 to 400.
bool sameRegion(const EkRecorderGlobals::Region &a, const EkRecorderGlobals::Region &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Pixels of `row` (or column) that differ between the two pictures.
int changedInRow(const QImage &a, const QImage &b, int y, int fromX, int toX)
{
    // Both ends of the range are counted: 100 to 399 looks at 300 pixels. The two pictures must
    // cover the range and have the same layout.
    int changed = 0;
    for (int x = fromX; x <= toX; ++x)
        changed += a.pixel(x, y) != b.pixel(x, y);
    return changed;
}

int changedInColumn(const QImage &a, const QImage &b, int x, int fromY, int toY)
{
    int changed = 0;
    for (int y = fromY; y <= toY; ++y)
        changed += a.pixel(x, y) != b.pixel(x, y);
    return changed;
}

} // namespace

class TestCaptureRegion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dragPicksRegion_data();
    void dragPicksRegion();
    void borderLiesInsideTheRegion();
    void escapeCancelsAndKeepsThePreviousRegion();
    void sizeText_data();
    void sizeText();
};

void TestCaptureRegion::init()
{
    // The globals outlive the window, so a region left by an earlier test or data row would
    // otherwise still be there.
    EkRecorderGlobals::setSelectedRegion({});
}

void TestCaptureRegion::dragPicksRegion_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("label");
    QTest::newRow("down and right") << QPoint(100, 100) << QPoint(400, 300) << "300x200";
    // Dragging backwards gives a negative width and height, and the label then reads 0x0 although
    // the region still holds both points.
    QTest::newRow("up and left") << QPoint(400, 300) << QPoint(100, 100) << "0x0";
    QTest::newRow("a click") << QPoint(50, 60) << QPoint(50, 60) << "0x0";
}

void TestCaptureRegion::dragPicksRegion()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QString, label);
    EkCaptureRegionWindow window;
    QVERIFY(window.open());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), window.screen()->geometry());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    QVERIFY(window.isSelecting());
    QVERIFY(window.isSelectionMade());
    // A stop halfway, (250, 200) for the first row, makes the drag more than one jump. The label
    // is read only after the second move.
    QTest::mouseMove(&window, (from + to) / 2);
    QTest::mouseMove(&window, to);
    QCOMPARE(EkCaptureRegionWindow::sizeText(window.region()), label);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
    QVERIFY(!window.isSelecting());
    QVERIFY(window.isSelectionMade());
    QVERIFY(!window.isVisible());
    // The press point becomes left and top and the release point right and bottom, with no
    // sorting. For the row "up and left" this is left 400, top 300, right 100, bottom 100.
    const EkRecorderGlobals::Region expected{from.x(), from.y(), to.x(), to.y()};
    QVERIFY(sameRegion(window.region(), expected));
    QVERIFY(sameRegion(EkRecorderGlobals::selectedRegion(), expected));
}

void TestCaptureRegion::borderLiesInsideTheRegion()
{
    EkCaptureRegionWindow window;
    QVERIFY(window.open());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Taken before the press, so whatever differs later was drawn by the selection.
    const QImage before = window.grab().toImage();
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&window, QPoint(400, 300));
    const QImage during = window.grab().toImage();
    // The four 4-pixel strips along the inside of x 100..399, y 100..299 change; the pixels just
    // outside stay as they were (the size label lies inside, from (120, 120)).
    for (int y = 100; y < 104; ++y) {
        QVERIFY(changedInRow(before, during, y, 100, 399) > 0);
        // Mirrors y to the lower strip: 100 gives 299 and 103 gives 296, because the bottom edge
        // 300 is outside the region.
        QVERIFY(changedInRow(before, during, 299 - (y - 100), 100, 399) > 0);
    }
    for (int x = 100; x < 104; ++x) {
        // Rows 104 to 295 leave out the corners, which the horizontal strips already cover. A
        // missing side therefore cannot pass because of the top or bottom strip.
        QVERIFY(changedInColumn(before, during, x, 104, 295) > 0);
        QVERIFY(changedInColumn(before, during, 399 - (x - 100), 104, 295) > 0);
    }
    QCOMPARE(changedInRow(before, during, 99, 90, 410), 0);
    QCOMPARE(changedInRow(before, during, 300, 90, 410), 0);
    QCOMPARE(changedInColumn(before, during, 99, 90, 310), 0);
    QCOMPARE(changedInColumn(before, during, 400, 90, 310), 0);
    // Nothing inside the border but the label.
    QCOMPARE(changedInRow(before, during, 200, 104, 395), 0);
    QVERIFY(changedInRow(before, during, 135, 120, 200) > 0);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(400, 300));
}

void TestCaptureRegion::escapeCancelsAndKeepsThePreviousRegion()
{
    // Stored before the window opens, so the test can tell a kept region from an empty one and
    // from the cancelled drag.
    EkRecorderGlobals::setSelectedRegion({10, 20, 110, 220});
    EkCaptureRegionWindow window;
    QVERIFY(window.open());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(&window, QPoint(350, 380));
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QVERIFY(!window.isSelecting());
    // A cancelled drag still counts as a selection made. The flag alone therefore does not say
    // that a new region was stored.
    QVERIFY(window.isSelectionMade());
    QVERIFY(sameRegion(EkRecorderGlobals::selectedRegion(), EkRecorderGlobals::Region{10, 20, 110, 220}));
    // A release arriving after the cancel changes nothing.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(350, 380));
    QVERIFY(sameRegion(EkRecorderGlobals::selectedRegion(), EkRecorderGlobals::Region{10, 20, 110, 220}));
}

void TestCaptureRegion::sizeText_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QString>("text");
    QTest::newRow("region") << 100 << 100 << 400 << 300 << "300x200";
    // Right and bottom are exclusive: 6 - 5 gives one pixel each way.
    QTest::newRow("one pixel") << 5 << 5 << 6 << 6 << "1x1";
    // One empty side is enough for 0x0. Here the height would be 55, but the width is 5 - 5 = 0.
    QTest::newRow("no width") << 5 << 5 << 5 << 60 << "0x0";
    QTest::newRow("upwards") << 5 << 60 << 50 << 5 << "0x0";
    QTest::newRow("leftwards") << 60 << 5 << 5 << 50 << "0x0";
}

void TestCaptureRegion::sizeText()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, right);
    QFETCH(int, bottom);
    QFETCH(QString, text);
    QCOMPARE(EkCaptureRegionWindow::sizeText({left, top, right, bottom}), text);
}

DORVU_TEST_WIDGETS_MAIN(TestCaptureRegion)
#include "tst_captureregion.moc"
