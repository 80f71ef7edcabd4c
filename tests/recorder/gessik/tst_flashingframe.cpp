/*
 * Checks a frame of bars that blinks around a screen region: where the bars sit, how their opacity
 * moves from tick to tick, and what clicks, a stop and a new start do to them. Each case builds
 * its own EkFlashingFrame, places it with setFrameRect() and, where it needs motion, calls
 * startFlashing(). Ticks are made by calling flashingCallback() directly, so the expected values
 * follow from the number of calls and not from a timer.
 */
#include "recorder/gessik/ekflashingframe.h"
#include "tests/support/dorvutest.h"

#include <QApplication>

using Gessik::EkFlashingFrame;

class TestFlashingFrame : public QObject
{
    Q_OBJECT

private slots:
    void barsLieOutsideTheCorners();
    void opacityRunsThroughItsCycle();
    void clicksLeaveTheBarsShown_data();
    void clicksLeaveTheBarsShown();
    void stopHidesAndRestartContinues();
};

void TestFlashingFrame::barsLieOutsideTheCorners()
{
    EkFlashingFrame frame;
    frame.setFrameRect(100, 100, 399, 299);
    // The right and bottom edges belong to the region: 399 is its last column, so the right-hand
    // vertical bars start at 400, while the 15 wide horizontal ones cover 385 to 399.
    const QList<QPoint> expected{{100, 95}, {95, 95}, {385, 95}, {400, 95}, {385, 300}, {400, 285}, {100, 300}, {95, 285}};
    const QRect region(QPoint(100, 100), QPoint(399, 299));
    for (int i = 0; i < EkFlashingFrame::kBarCount; ++i) {
        QCOMPARE(frame.bar(i)->pos(), expected.at(i));
        QCOMPARE(frame.bar(i)->size(), i % 2 == 0 ? QSize(15, 5) : QSize(5, 20));
        QVERIFY2(!frame.bar(i)->geometry().intersects(region), qPrintable(QString::number(i + 1)));
        // Placing them does not show them.
        QVERIFY(!frame.bar(i)->isVisible());
    }
}

void TestFlashingFrame::opacityRunsThroughItsCycle()
{
    EkFlashingFrame frame;
    frame.setFrameRect(100, 100, 399, 299);
    frame.startFlashing(250);
    for (int i = 0; i < EkFlashingFrame::kBarCount; ++i)
        QVERIFY(frame.bar(i)->isVisible());
    // A step is 0.5 and the direction turns at 1.5 and at -0.5, so a full cycle takes eight ticks.
    // The windows get the value clamped to 0..1 and so stay fully shown, or fully hidden, for
    // three ticks running.
    const QList<double> expected{0.5, 1.0, 1.5, 1.0, 0.5, 0.0, -0.5, 0.0, 0.5, 1.0};
    for (double value : expected) {
        frame.flashingCallback();
        QCOMPARE(frame.opacity(), value);
        for (int i = 0; i < EkFlashingFrame::kBarCount; ++i)
            // The window keeps its opacity in 256 steps.
            QVERIFY(qAbs(frame.bar(i)->windowOpacity() - qBound(0.0, value, 1.0)) < 0.01);
    }
}

void TestFlashingFrame::clicksLeaveTheBarsShown_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("click") << false;
    QTest::newRow("double-click") << true;
}

void TestFlashingFrame::clicksLeaveTheBarsShown()
{
    QFETCH(bool, doubleClick);
    EkFlashingFrame frame;
    frame.setFrameRect(100, 100, 399, 299);
    frame.startFlashing(250);
    for (int i = 0; i < EkFlashingFrame::kBarCount; ++i) {
        // The point (2, 2) lies inside both bar shapes, 15 by 5 and 5 by 20.
        if (doubleClick)
            QTest::mouseDClick(frame.bar(i), Qt::LeftButton, {}, QPoint(2, 2));
        else
            QTest::mouseClick(frame.bar(i), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(frame.bar(i)->isVisible());
    }
}

void TestFlashingFrame::stopHidesAndRestartContinues()
{
    EkFlashingFrame frame;
    frame.setFrameRect(100, 100, 399, 299);
    frame.startFlashing(250);
    for (int tick = 0; tick < 4; ++tick)
        frame.flashingCallback(); // 0.5, 1.0, 1.5, 1.0: on the way down
    QCOMPARE(frame.opacity(), 1.0);
    frame.stopFlashing();
    QVERIFY(!frame.isFlashing());
    QCOMPARE(frame.opacity(), 0.0);
    for (int i = 0; i < EkFlashingFrame::kBarCount; ++i) {
        QVERIFY(!frame.bar(i)->isVisible());
        QCOMPARE(frame.bar(i)->windowOpacity(), 0.0);
    }
    // A tick after the stop changes nothing.
    frame.flashingCallback();
    QCOMPARE(frame.opacity(), 0.0);
    // The direction is kept: down from 0 first, then back up.
    frame.startFlashing(100);
    QVERIFY(frame.bar(0)->isVisible());
    frame.flashingCallback();
    QCOMPARE(frame.opacity(), -0.5);
    frame.flashingCallback();
    QCOMPARE(frame.opacity(), 0.0);
    // A second start while flashing shows the bars again and keeps the opacity.
    frame.startFlashing(250);
    QCOMPARE(frame.opacity(), 0.0);
    frame.flashingCallback();
    QCOMPARE(frame.opacity(), 0.5);
}

DORVU_TEST_WIDGETS_MAIN(TestFlashingFrame)
#include "tst_flashingframe.moc"
