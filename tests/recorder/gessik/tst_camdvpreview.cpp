/*
 * Exercises a camera preview window on screen: closing must minimise it, maximising must end in
 * full screen, and Escape must act only there. The tests install a resize notifier before the
 * first show and wait until the window is exposed. State changes that take several events are
 * polled with a wait, while those expected straight after a call or key are checked at once.
 */
#include "recorder/gessik/ekcamdvpreview.h"
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include <QApplication>

using Gessik::EkCamDvPreview;

class TestCamDvPreview : public QObject
{
    Q_OBJECT

private slots:
    void closingMinimises();
    void maximisingGoesFullScreen();
    void escapeLeavesOnlyFullScreen();
};

void TestCamDvPreview::closingMinimises()
{
    EkCamDvPreview preview;
    preview.setResizeNotifier([] {});
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // close() returns false when the close event is ignored, so the window still counts as visible
    // while its state turns to minimised.
    QVERIFY(!preview.close());
    QVERIFY(preview.isVisible());
    QVERIFY(preview.windowState() & Qt::WindowMinimized);
    QCOMPARE(preview.size(), QSize(320, 240));
    QVERIFY(preview.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestCamDvPreview::maximisingGoesFullScreen()
{
    EkCamDvPreview preview;
    int resizes = 0;
    QSize fittedTo;
    preview.setResizeNotifier([&resizes, &fittedTo, &preview] {
        ++resizes;
        fittedTo = preview.size();
    });
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // The first show fits the picture once.
    QVERIFY(TestUtil::waitFor([&] { return resizes == 1; }));
    // Drops the fit made by the first show, so the later count covers only what maximising causes.
    resizes = 0;
    preview.showMaximized();
    QVERIFY(TestUtil::waitFor([&] { return bool(preview.windowState() & Qt::WindowFullScreen); }));
    QVERIFY(TestUtil::waitFor([&] { return preview.size() == preview.screen()->size(); }));
    // The capture library refits its picture once, for the full-screen size; the passing
    // maximised size is skipped.
    QVERIFY(TestUtil::waitFor([&] { return resizes > 0; }));
    // Gives a second notification time to arrive. Without the pause the count could be read as 1
    // just before an extra refit.
    QTest::qWait(300);
    QCOMPARE(resizes, 1);
    QCOMPARE(fittedTo, preview.screen()->size());
}

void TestCamDvPreview::escapeLeavesOnlyFullScreen()
{
    EkCamDvPreview preview;
    preview.setResizeNotifier([] {});
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // Outside full screen Esc neither closes nor rejects the window.
    QTest::keyClick(&preview, Qt::Key_Escape);
    QVERIFY(preview.isVisible());
    QCOMPARE(preview.result(), 0);
    preview.showFullScreen();
    QVERIFY(TestUtil::waitFor([&] { return bool(preview.windowState() & Qt::WindowFullScreen); }));
    QTest::keyClick(&preview, Qt::Key_Escape);
    QVERIFY(!(preview.windowState() & Qt::WindowFullScreen));
    QVERIFY(preview.isVisible());
    // With a modifier it is not the key that leaves full screen.
    preview.showFullScreen();
    QTest::keyClick(&preview, Qt::Key_Escape, Qt::ShiftModifier);
    QVERIFY(preview.windowState() & Qt::WindowFullScreen);
    QVERIFY(preview.isVisible());
}

DORVU_TEST_WIDGETS_MAIN(TestCamDvPreview)
#include "tst_camdvpreview.moc"
