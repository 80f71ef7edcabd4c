/*
 * Checks a bar that draws finished pieces or segments as slices: how many slices it makes, which
 * of them count as done, the text it shows and the pixels it paints. The content is written as a
 * list of numbers, which setContent() hands over either as a packed bitfield or as segment values,
 * so one table of rows serves both entry points. Qt Test runs a slot once for each row that its
 * _data slot adds. The bars are built inside the test bodies, so no state passes from one row to
 * the next.
 */
#include "tests/support/dorvutest.h"
#include "widgets/eksliceprogressbar.h"

#include <climits>
#include <vector>

#include <QImage>

using Values = QList<int>;

namespace {

// Same byte layout as a BitTorrent piece bitfield: piece i is bit (7 - i % 8) of byte i / 8.
QByteArray bitfield(const Values &values)
{
    // Rounds up so that a last partial byte gets room: 100 pieces need 13 bytes, and the spare
    // bits stay 0.
    QByteArray bytes((values.size() + 7) / 8, '\0');
    for (int i = 0; i < values.size(); ++i) {
        // The threshold is the one expected of segments: 1 and above is done, 0 and below is not.
        // Piece 10 sets 0x80 >> 2 = 0x20 in byte 1.
        if (values.at(i) >= 1)
            bytes[i / 8] = char(uchar(bytes.at(i / 8)) | (0x80 >> (i % 8)));
    }
    return bytes;
}

// The first doneFirst entries are done except undoneIndex; the default -1 matches no index.
// pattern(1300, 1300, 1299) leaves just the last one undone.
Values pattern(int count, int doneFirst, int undoneIndex = -1)
{
    Values values;
    for (int i = 0; i < count; ++i)
        values << (i < doneFirst && i != undoneIndex ? 1 : 0);
    return values;
}

// Even indexes are done, so two neighbours hold one done and one undone entry and a group of two
// is never complete.
Values everyOther(int count)
{
    Values values;
    for (int i = 0; i < count; ++i)
        values << (i % 2 == 0 ? 1 : 0);
    return values;
}

// The piece count goes along with the bytes because their length can't tell it: 13 bytes could
// hold 97 to 104 pieces.
void setContent(EkSliceProgressBar &bar, const Values &values, bool asPieces)
{
    if (asPieces) {
        const QByteArray bytes = bitfield(values);
        bar.setPieces(bytes.constData(), int(values.size()));
    } else {
        bar.setSegments(std::vector<int>(values.begin(), values.end()));
    }
}

// Compares channel by channel, so a tolerance of 12 lets red, green and blue each be 12 off at the
// same time. Alpha is not looked at.
bool near(const QColor &actual, const QColor &expected, int tolerance = 12)
{
    return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

} // namespace

class TestEkSliceProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void content_data();
    void content();
    void segmentValues_data();
    void segmentValues();
    void fullAndTextKinds();
    void look();
};

void TestEkSliceProgressBar::content_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("slices");
    QTest::addColumn<int>("done");
    QTest::addColumn<QString>("text");

    // Above width 2 the slice counts fit a group size of pieces / (width - 2), truncated and at
    // least 1. At width 652 that is 1300 / 650 = 2 pieces to a slice, giving 650 slices, while
    // 1000 / 650 = 1 keeps all 1000.
    QTest::newRow("100 pieces, a quarter done") << 652 << pattern(100, 25) << 100 << 25 << "25.00%";
    QTest::newRow("1300 pieces, all done") << 652 << pattern(1300, 1300) << 650 << 650 << "100%";
    // Piece 1299 spoils its whole group: 649 of 650 slices is 99.846, shown as 99.85%. The
    // percentage counts slices and not pieces, which is why the next row has half its pieces done
    // and still reads 0.00%.
    QTest::newRow("1300 pieces, one missing") << 652 << pattern(1300, 1300, 1299) << 650 << 649 << "99.85%";
    QTest::newRow("1300 pieces, every other") << 652 << everyOther(1300) << 650 << 0 << "0.00%";
    // Groups of two leave a last group with one undone piece, hence 651 slices with 650 done.
    QTest::newRow("1301 pieces, short last group") << 652 << pattern(1301, 1300) << 651 << 650 << "99.85%";
    QTest::newRow("1000 pieces, one per slice") << 652 << pattern(1000, 500) << 1000 << 500 << "50.00%";
    QTest::newRow("as many as pixels") << 652 << pattern(652, 163) << 652 << 163 << "25.00%";
    QTest::newRow("empty") << 652 << Values{} << 0 << 0 << "";
    // A narrowed table column: the bar has no room inside its frame and groups everything.
    QTest::newRow("width 0") << 0 << pattern(5, 5) << 1 << 1 << "100%";
    QTest::newRow("width 0, partly done") << 0 << pattern(5, 4) << 1 << 0 << "0.00%";
    QTest::newRow("width 1") << 1 << pattern(5, 5) << 1 << 1 << "100%";
    QTest::newRow("width 2") << 2 << pattern(1000, 999) << 1 << 0 << "0.00%";
    QTest::newRow("width 2, one piece") << 2 << pattern(1, 1) << 1 << 1 << "100%";
    QTest::newRow("width 3") << 3 << pattern(7, 7) << 1 << 1 << "100%";
    // With 9998 pixels inside, 10000 and 10001 pieces still divide to 1 per slice, so there can be
    // more slices than pixels. 30000 / 9998 = 3 gives 10000 slices, of which 15000 done pieces
    // fill 5000.
    QTest::newRow("width 10000") << 10000 << pattern(10000, 2500) << 10000 << 2500 << "25.00%";
    QTest::newRow("width 10000, one more piece") << 10000 << pattern(10001, 10001) << 10001 << 10001 << "100%";
    QTest::newRow("width 10000, grouped") << 10000 << pattern(30000, 15000) << 10000 << 5000 << "50.00%";
}

void TestEkSliceProgressBar::content()
{
    QFETCH(int, width);
    QFETCH(Values, values);
    QFETCH(int, slices);
    QFETCH(int, done);
    QFETCH(QString, text);

    // Both entry points must give the same counts and text. A new bar for each keeps the first
    // content out of the second check.
    for (bool asPieces : {true, false}) {
        EkSliceProgressBar bar(width, 26, 12, 2, true, true, true);
        QCOMPARE(bar.width(), width);
        setContent(bar, values, asPieces);
        QCOMPARE(bar.sliceCount(), slices);
        QCOMPARE(bar.doneSlices(), done);
        QCOMPARE(bar.text(), text);
        // For the empty row this reads 0 == 0, so a bar without content is expected to report full
        // although its text is empty.
        QCOMPARE(bar.isFull(), done == slices);
        bar.grab(); // painting copes with every width
    }
}

void TestEkSliceProgressBar::segmentValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("done");
    // Negative values count like 0, down to the smallest int, and a value above 1 is worth no more
    // than 1.
    QTest::newRow("INT_MIN") << INT_MIN << false;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << true;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("INT_MAX") << INT_MAX << true;
}

void TestEkSliceProgressBar::segmentValues()
{
    QFETCH(int, value);
    QFETCH(bool, done);
    EkSliceProgressBar bar(652, 26, 12, 2, true, true, true);
    // The leading 0 keeps the bar from being full, so a done value gives 50.00% and not 100%.
    bar.setSegments({0, value});
    QCOMPARE(bar.sliceCount(), 2);
    QCOMPARE(bar.doneSlices(), done ? 1 : 0);
    QCOMPARE(bar.text(), done ? QStringLiteral("50.00%") : QStringLiteral("0.00%"));
}

void TestEkSliceProgressBar::fullAndTextKinds()
{
    EkSliceProgressBar bar(652, 26, 12, 2, true, true, true);
    bar.setFull();
    QCOMPARE(bar.text(), QString()); // no content yet: frame only

    bar.setSegments({1, 0, 0});
    QVERIFY(!bar.isFull());
    QCOMPARE(bar.text(), QStringLiteral("33.33%"));
    // Full is a state on top of the content: 1 of 3 slices stays done while the text turns to
    // 100%. The later setSegments({}) gives an empty text again, so new content replaces that
    // state.
    bar.setFull();
    QVERIFY(bar.isFull());
    QCOMPARE(bar.text(), QStringLiteral("100%"));
    QCOMPARE(bar.doneSlices(), 1); // the picture and counts stay

    bar.setSegments({});
    QCOMPARE(bar.sliceCount(), 0);
    QCOMPARE(bar.text(), QString());

    // A table cell: "+" until its row is refreshed, whatever the content.
    EkSliceProgressBar cell(0, 18, 8, 0, false, false, false);
    QCOMPARE(cell.height(), 18);
    cell.resize(80, 18);
    cell.setSegments({1, 1});
    QCOMPARE(cell.text(), QStringLiteral("+"));
    cell.setFull();
    QCOMPARE(cell.text(), QStringLiteral("+"));
    // From here on the cell shows a number: 1 of 3 is 33%, without the decimals of the bar above.
    cell.percentText = true;
    cell.setSegments({1, 0, 0});
    QCOMPARE(cell.text(), QStringLiteral("33%"));
}

void TestEkSliceProgressBar::look()
{
    const QColor orange(225, 113, 0);
    const QColor blue(0, 91, 136);
    const QColor green(0, 147, 0);
    EkSliceProgressBar bar(652, 26, 12, 2, true, true, true);
    bar.setColors(orange, green);

    QImage image = bar.grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(120, 120, 120)); // frame
    QCOMPARE(image.pixelColor(651, 25), QColor(120, 120, 120));
    QVERIFY(near(image.pixelColor(100, 2), Qt::white)); // empty: frame gradient only, light at the top
    QVERIFY(near(image.pixelColor(100, 23), QColor(110, 110, 110), 25));

    // The byte array is a temporary that dies at the end of this statement, so its pointer is
    // valid just during the call. The grab afterwards has to work from what the bar kept.
    bar.setPieces(bitfield(pattern(100, 25)).constData(), 100);
    image = bar.grab().toImage();
    // A quarter of the inside is done (100 slices of 6.5 pixels): orange at the edges, white in
    // the middle; the rest shades from white down to grey.
    QVERIFY2(near(image.pixelColor(10, 2), orange, 25), qPrintable(image.pixelColor(10, 2).name()));
    QVERIFY2(near(image.pixelColor(10, 13), Qt::white, 25), qPrintable(image.pixelColor(10, 13).name()));
    // The done part ends at 1 + 25 * 6.5 = 163.5, so x = 161 lies just inside it and x = 166 just
    // beyond.
    QVERIFY2(near(image.pixelColor(161, 2), orange, 25), qPrintable(image.pixelColor(161, 2).name()));
    QVERIFY2(near(image.pixelColor(166, 2), Qt::white), qPrintable(image.pixelColor(166, 2).name()));
    QVERIFY2(near(image.pixelColor(600, 23), QColor(110, 110, 110), 25), qPrintable(image.pixelColor(600, 23).name()));
    // The percentage is written over the middle of the bar.
    bool textPixels = false;
    // Column 270 serves as background, left of the searched area. It is read in the same row
    // because the shading changes with y. One differing pixel is enough and ends both loops.
    for (int x = 276; x < 376 && !textPixels; ++x)
        for (int y = 5; y < 21 && !textPixels; ++y)
            textPixels = image.pixelColor(x, y) != image.pixelColor(270, y);
    QVERIFY(textPixels);

    // A new done colour shows from the next content call on, not before.
    bar.setColors(blue, blue);
    QVERIFY(near(bar.grab().toImage().pixelColor(10, 2), orange, 25));
    bar.setPieces(bitfield(pattern(100, 25)).constData(), 100);
    QVERIFY(near(bar.grab().toImage().pixelColor(10, 2), blue, 25));

    bar.setColors(orange, green);
    bar.setFull();
    image = bar.grab().toImage();
    // x = 600 lay in the undone part before, so green here shows that the full state reaches past
    // the done slices.
    QVERIFY2(near(image.pixelColor(600, 1), green, 25), qPrintable(image.pixelColor(600, 1).name()));
    QVERIFY2(near(image.pixelColor(600, 13), Qt::white, 25), qPrintable(image.pixelColor(600, 13).name()));
}

// The test class has Q_OBJECT inside a .cpp, so its moc output must be included after the class
// declaration.
DORVU_TEST_WIDGETS_MAIN(TestEkSliceProgressBar)
#include "tst_eksliceprogressbar.moc"
