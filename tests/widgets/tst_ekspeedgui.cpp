/*
 * Checks a panel that plots download and upload rates as filled curves: how many samples it keeps
 * for its width, which colours end up at chosen pixels, and what its tool tip shows. The tests
 * build a Panel, feed samples through addDownloadRate() and addUploadRate(), then read the sample
 * lists back or grab the widget as an image. Expected colours are not taken from a picture but
 * computed with over(), which blends a fill onto what lies below it. The width has to be set
 * before the samples are added, since samples are trimmed to the width as they arrive.
 */
#include "tests/support/dorvutest.h"
#include "widgets/ekspeedgui.h"

#include <QMouseEvent>
#include <QToolTip>

namespace {

const QColor darkGreen(0, 51, 0); // the background
const QColor middleLine(0, 232, 0);
const QColor downloadFill(111, 169, 227);
const QColor uploadFill(0, 170, 0);

// What a fill of alpha 160 leaves over a colour.
QColor over(const QColor &fill, const QColor &below)
{
    // The weights 160 and 95 add up to 255, and 127 rounds to the nearest value. For the download
    // fill over the dark green, red is (111 * 160 + 0 * 95 + 127) / 255 = 70 and green is (169 *
    // 160 + 51 * 95 + 127) / 255 = 125.
    const auto mix = [](int src, int dst) { return (src * 160 + dst * 95 + 127) / 255; };
    return QColor(mix(fill.red(), below.red()), mix(fill.green(), below.green()), mix(fill.blue(), below.blue()));
}

// The margin of 3 takes up rounding differences between over() and the real painting.
bool near(const QColor &actual, const QColor &expected)
{
    return qAbs(actual.red() - expected.red()) <= 3 && qAbs(actual.green() - expected.green()) <= 3
        && qAbs(actual.blue() - expected.blue()) <= 3;
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in, and that
// has to be the test itself. The arguments are evaluated more than once, so they must have no side
// effects.
#define COMPARE_COLOR(image, x, y, expected)                                                               \
    QVERIFY2(near((image).pixelColor(x, y), expected),                                                     \
             qPrintable(QStringLiteral("(%1, %2): %3, expected %4")                                       \
                            .arg(x)                                                                        \
                            .arg(y)                                                                        \
                            .arg((image).pixelColor(x, y).name(), QColor(expected).name())))

// A panel in a shown host, so that geometry changes reach it at once as resize events.
struct Panel
{
    QWidget host;
    // A child of host, which deletes it.
    EkSpeedGui *gui;

    explicit Panel(int width, qint64 topRate = EkSpeedGui::DefaultTopRate, int step = 4)
    {
        gui = new EkSpeedGui(&host);
        gui->init({}, topRate, 40, step);
        // The host stays at least 21 pixels wide, so a panel of width 0 still sits in a window
        // that can be shown.
        host.resize(qMax(width, 1) + 20, 60);
        host.show();
        gui->setGeometry(0, 0, width, 40);
    }
    QImage image() const { return gui->grab().toImage(); }
};

} // namespace

class TestEkSpeedGui : public QObject
{
    Q_OBJECT

private slots:
    void keptSamples_data();
    void keptSamples();
    void narrowingDropsAtNextSample();
    void backgroundOnly();
    void curves_data();
    void curves();
    void twoSamplesSpanOneStep();
    void toolTip();
};

void TestEkSpeedGui::keptSamples_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("kept");
    // The bound is width / step + 2 in whole numbers: 150 / 4 + 2 = 39, the same for 151, and 40
    // from 152 on. Width 0 still leaves 2 samples.
    QTest::newRow("150, not yet full") << 150 << 4 << 39 << 39;
    QTest::newRow("150, 40th drops the oldest") << 150 << 4 << 40 << 39;
    QTest::newRow("150, many") << 150 << 4 << 500 << 39;
    QTest::newRow("151") << 151 << 4 << 100 << 39;
    QTest::newRow("152") << 152 << 4 << 100 << 40;
    QTest::newRow("floating window, 300") << 300 << 4 << 200 << 77;
    QTest::newRow("step 1") << 150 << 1 << 500 << 152;
    QTest::newRow("width 4") << 4 << 4 << 10 << 3;
    QTest::newRow("width 1") << 1 << 4 << 10 << 2;
    QTest::newRow("width 0") << 0 << 4 << 10 << 2;
    // A step of 0 counts like 1, so the bound is 150 + 2 = 152.
    QTest::newRow("step 0 keeps a bound") << 150 << 0 << 500 << 152;
}

void TestEkSpeedGui::keptSamples()
{
    QFETCH(int, width);
    QFETCH(int, step);
    QFETCH(int, added);
    QFETCH(int, kept);
    Panel panel(width, EkSpeedGui::DefaultTopRate, step);
    for (int i = 0; i < added; ++i)
        panel.gui->addDownloadRate(1000 + i);
    // Upload samples have a list of their own: 3 stay 3 even after 500 downloads, and one goes
    // where the bound is 2.
    for (int i = 0; i < 3; ++i)
        panel.gui->addUploadRate(i);
    QCOMPARE(panel.gui->downloadRates().size(), kept);
    // The values rise from 1000, so the last one identifies the newest sample: after 500 it is
    // 1499.
    QCOMPARE(panel.gui->downloadRates().last(), 1000 + added - 1); // the oldest go first
    QCOMPARE(panel.gui->uploadRates().size(), qMin(3, kept));
}

void TestEkSpeedGui::narrowingDropsAtNextSample()
{
    Panel panel(150);
    for (int i = 0; i < 50; ++i) {
        panel.gui->addDownloadRate(i);
        panel.gui->addUploadRate(i);
    }
    // Resizing alone drops nothing. The next download sample then cuts the list from 39 to 50 / 4
    // + 2 = 14 in one go, not one out for one in.
    panel.gui->setGeometry(0, 0, 50, 40);
    QCOMPARE(panel.gui->downloadRates().size(), 39);
    panel.gui->addDownloadRate(7);
    QCOMPARE(panel.gui->downloadRates().size(), 50 / 4 + 2);
    QCOMPARE(panel.gui->uploadRates().size(), 39); // trimmed only when it gets a sample
}

void TestEkSpeedGui::backgroundOnly()
{
    Panel panel(150);
    panel.gui->addDownloadRate(EkSpeedGui::DefaultTopRate); // one sample: no curve yet
    const QImage image = panel.image();
    QCOMPARE(image.size(), QSize(150, 40));
    // Left edge, middle and right edge. In a height of 40 the line lies at y = 20.
    for (int x : {0, 75, 149}) {
        COMPARE_COLOR(image, x, 5, darkGreen);
        COMPARE_COLOR(image, x, 20, middleLine);
        COMPARE_COLOR(image, x, 35, darkGreen);
    }
}

void TestEkSpeedGui::curves_data()
{
    QTest::addColumn<qint64>("topRate");
    QTest::addColumn<qint64>("download");
    QTest::addColumn<qint64>("upload");
    QTest::addColumn<QColor>("top");    // at y = 10
    QTest::addColumn<QColor>("bottom"); // at y = 30

    // The upload is painted over the download, so the order of the blends matters: with the two
    // fills swapped the colour would be another.
    const QColor downOnly = over(downloadFill, darkGreen);
    const QColor both = over(uploadFill, downOnly);
    const qint64 top = EkSpeedGui::DefaultTopRate;
    // Half the top rate reaches about y = 20 of 40, so y = 10 lies above such a curve and y = 30
    // inside its fill. Both points also keep clear of the middle line.
    QTest::newRow("download at the top, upload half") << top << top << top / 2 << downOnly << both;
    QTest::newRow("download half") << top << top / 2 << qint64(0) << darkGreen << downOnly;
    QTest::newRow("upload only") << top << qint64(0) << top << over(uploadFill, darkGreen)
                                 << over(uploadFill, darkGreen);
    QTest::newRow("above the top is clipped") << top << 10 * top << qint64(0) << downOnly << downOnly;
    QTest::newRow("rate 0 draws nothing") << top << qint64(0) << qint64(0) << darkGreen << darkGreen;
    // A stored bandwidth of 0: any traffic is over the top; idle stays invisible.
    QTest::newRow("top rate 0") << qint64(0) << qint64(1) << qint64(0) << downOnly << downOnly;
    QTest::newRow("top rate 0, idle") << qint64(0) << qint64(0) << qint64(0) << darkGreen << darkGreen;
}

void TestEkSpeedGui::curves()
{
    QFETCH(qint64, topRate);
    QFETCH(qint64, download);
    QFETCH(qint64, upload);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);

    Panel panel(150);
    panel.gui->setMaxRate(topRate);
    // 60 samples are more than the 39 that are kept, so the curves span the width and the three
    // columns below lie inside them.
    for (int i = 0; i < 60; ++i) {
        panel.gui->addDownloadRate(download);
        panel.gui->addUploadRate(upload);
    }
    const QImage image = panel.image();
    for (int x : {20, 75, 130}) {
        COMPARE_COLOR(image, x, 10, top);
        COMPARE_COLOR(image, x, 30, bottom);
    }
}

void TestEkSpeedGui::twoSamplesSpanOneStep()
{
    Panel panel(150, EkSpeedGui::DefaultTopRate, 20);
    panel.gui->addDownloadRate(EkSpeedGui::DefaultTopRate);
    panel.gui->addDownloadRate(EkSpeedGui::DefaultTopRate);
    const QImage image = panel.image();
    // The newest sample sits at the right edge and a step is 20 pixels wide, so two samples cover
    // about x = 130 to 150: 140 is filled and 120 is not.
    COMPARE_COLOR(image, 140, 10, over(downloadFill, darkGreen));
    COMPARE_COLOR(image, 140, 30, over(downloadFill, darkGreen));
    COMPARE_COLOR(image, 120, 10, darkGreen);
    COMPARE_COLOR(image, 120, 30, darkGreen);
}

void TestEkSpeedGui::toolTip()
{
    Panel panel(150);
    QString engineText = QStringLiteral("Dorvu");
    // The text is captured by reference and the source is asked again on a move, so assigning
    // engineText is enough to change the tip.
    panel.gui->setToolTipSource([&engineText] { return engineText; });
    const auto moveOver = [&panel] {
        const QPoint pos(30, 20);
        QMouseEvent move(QEvent::MouseMove, pos, panel.gui->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // sendEvent() handles the move before it returns, so the tip can be read right after it.
        QApplication::sendEvent(panel.gui, &move);
        return QToolTip::text();
    };
    // Without mouse tracking Qt delivers moves just while a button is held, and plain hovering
    // would not update the tip.
    QVERIFY(panel.gui->hasMouseTracking());
    QCOMPARE(moveOver(), QStringLiteral("Dorvu"));
    engineText = QStringLiteral("Down 1.2 MB/s");
    QCOMPARE(moveOver(), QStringLiteral("Down 1.2 MB/s"));
    // An empty answer must leave the last tip standing instead of clearing it.
    engineText.clear(); // the engine is refilling its text
    QCOMPARE(moveOver(), QStringLiteral("Down 1.2 MB/s"));
}

DORVU_TEST_WIDGETS_MAIN(TestEkSpeedGui)
#include "tst_ekspeedgui.moc"
