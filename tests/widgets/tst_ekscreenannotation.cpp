/*
 * Checks a frameless picture window that can be dragged by any point and goes away on a double
 * click. The helpers show it at a known place and feed it drag moves with matching local and
 * global positions. Closing sets off deferred deletion, which the tests carry out themselves with
 * sendPostedEvents(), as they run no event loop at that point. Where the window may vanish, a
 * QPointer watches it.
 */
#include "tests/support/dorvutest.h"
#include "widgets/ekscreenannotation.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

namespace {

// Shown at a known place, so that global and local positions are easy to follow.
EkScreenAnnotation *shownAnnotation(QPoint topLeft = QPoint(300, 200), QWidget *parent = nullptr)
{
    // The caller gets a raw pointer: a double click makes the window delete itself, otherwise the
    // test or the parent has to.
    auto *annotation = new EkScreenAnnotation(parent);
    // At 120 x 80 the last pixel is (119, 79), which the far corner row of the drag test presses.
    QPixmap picture(120, 80);
    picture.fill(Qt::red);
    annotation->setPixmap(picture);
    annotation->move(topLeft);
    annotation->show();
    return annotation;
}

// A move as the window system delivers it while a button is held.
void dragTo(QWidget *window, QPoint global, Qt::MouseButtons held)
{
    // Without a frame, pos() is also the origin of the window's contents, so the difference is the
    // local position.
    const QPoint local = global - window->pos();
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(global), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
}

} // namespace

class TestEkScreenAnnotation : public QObject
{
    Q_OBJECT

private slots:
    void createdHiddenOnTopAndSelfDeleting();
    void ownedByParentYetAWindow();
    void dragKeepsPressedPointUnderCursor_data();
    void dragKeepsPressedPointUnderCursor();
    void singleClickLeavesItShown();
    void doubleClickClosesAndDeletesIt();
    void closingOneLeavesTheOther();
};

void TestEkScreenAnnotation::createdHiddenOnTopAndSelfDeleting()
{
    // On the stack, and with WA_DeleteOnClose set, this one must never be closed; the test leaves
    // it hidden throughout.
    EkScreenAnnotation annotation;
    QVERIFY(!annotation.isVisible());
    QVERIFY(annotation.isWindow());
    QVERIFY(annotation.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(annotation.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(annotation.testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(annotation.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(annotation.pixmap().isNull());
}

void TestEkScreenAnnotation::ownedByParentYetAWindow()
{
    auto *owner = new QWidget;
    // The QPointer turns null when the object dies, which proves below that deleting the owner
    // takes the annotation along.
    QPointer<EkScreenAnnotation> annotation = shownAnnotation(QPoint(300, 200), owner);
    QCOMPARE(annotation->parentWidget(), owner);
    QVERIFY(annotation->isWindow());
    QVERIFY(annotation->windowFlags() & Qt::WindowStaysOnTopHint);
    // Shown on its own although its owner is hidden.
    QVERIFY(annotation->isVisible());
    delete owner;
    QVERIFY(annotation.isNull());
}

void TestEkScreenAnnotation::dragKeepsPressedPointUnderCursor_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("firstGlobal");
    QTest::addColumn<QPoint>("secondGlobal");

    QTest::newRow("left, inside") << QPoint(10, 20) << Qt::LeftButton << QPoint(500, 400) << QPoint(520, 380);
    QTest::newRow("top-left corner") << QPoint(0, 0) << Qt::LeftButton << QPoint(40, 30) << QPoint(700, 600);
    // Dragging is not tied to the left button. Pressing (119, 79) and moving to (250, 150) puts
    // the window at (131, 71).
    QTest::newRow("right button, far corner") << QPoint(119, 79) << Qt::RightButton << QPoint(250, 150)
                                              << QPoint(200, 100);
    // Leftwards past the screen's edge: the offset still holds.
    QTest::newRow("off the screen") << QPoint(60, 40) << Qt::LeftButton << QPoint(30, 10) << QPoint(5, 5);
}

void TestEkScreenAnnotation::dragKeepsPressedPointUnderCursor()
{
    QFETCH(QPoint, pressAt);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, firstGlobal);
    QFETCH(QPoint, secondGlobal);

    // Nothing in this test closes the window, so the smart pointer is the one that deletes it.
    std::unique_ptr<EkScreenAnnotation> annotation(shownAnnotation());
    // By hand: QTest reads a press at (0, 0) as one at the centre.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pressAt), QPointF(annotation->mapToGlobal(pressAt)),
                      button, button, Qt::NoModifier);
    QApplication::sendEvent(annotation.get(), &press);
    QVERIFY(annotation->isVisible());

    // Two moves after a single press show that the offset is kept from the press and does not add
    // up from move to move.
    for (const QPoint &global : {firstGlobal, secondGlobal}) {
        dragTo(annotation.get(), global, button);
        // The window follows the pointer less the pressed offset: pressed at (10, 20) and moved to
        // (500, 400), it stands at (490, 380). In the off-screen row, (30, 10) less (60, 40) gives
        // (-30, -30), which must not be pulled back onto the screen.
        QCOMPARE(annotation->pos(), global - pressAt);
        QCOMPARE(annotation->mapToGlobal(pressAt), global);
    }
    // The window has travelled with the pointer, so the local position at release is still
    // pressAt.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(pressAt), QPointF(secondGlobal), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(annotation.get(), &release);
    QCOMPARE(annotation->pos(), secondGlobal - pressAt);
    QVERIFY(annotation->isVisible());
}

void TestEkScreenAnnotation::singleClickLeavesItShown()
{
    QPointer<EkScreenAnnotation> annotation = shownAnnotation();
    QTest::mouseClick(annotation, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Would carry out a pending deletion, so a window wrongly closed by a single click cannot go
    // unnoticed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!annotation.isNull());
    QVERIFY(annotation->isVisible());
    QCOMPARE(annotation->pos(), QPoint(300, 200));
    // The window was never closed, so it has not deleted itself.
    delete annotation;
}

void TestEkScreenAnnotation::doubleClickClosesAndDeletesIt()
{
    QPointer<EkScreenAnnotation> annotation = shownAnnotation();
    QTest::mouseDClick(annotation, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Both states are allowed here: already deleted, or hidden and waiting for its deferred
    // deletion.
    QVERIFY(annotation.isNull() || !annotation->isVisible());
    // Naming the event type makes Qt carry out the pending deletion now, without a return to the
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(annotation.isNull());
}

void TestEkScreenAnnotation::closingOneLeavesTheOther()
{
    QPointer<EkScreenAnnotation> first = shownAnnotation(QPoint(100, 100));
    QPointer<EkScreenAnnotation> second = shownAnnotation(QPoint(400, 300));
    QTest::mouseDClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // A null receiver covers the pending deletions of all objects, so the second window would
    // vanish here too if it had been closed along with the first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(!second.isNull());
    QVERIFY(second->isVisible());
    QCOMPARE(second->pos(), QPoint(400, 300));
    // The other one still answers to its own double click.
    QTest::mouseDClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second.isNull());
}

DORVU_TEST_WIDGETS_MAIN(TestEkScreenAnnotation)
#include "tst_ekscreenannotation.moc"
