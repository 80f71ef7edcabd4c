#include "tests/support/dorvutest.h"
#include "widgets/eksliceprogressbar.h"

#include <libtorrent/bitfield.hpp>

#include <QImage>

// The slice bar reads a torrent's piece bitfield through its raw bytes; this pins that layout.
class TestSliceBarPieces : public QObject
{
    Q_OBJECT

private slots:
    void torrentBitfieldLayout();
};

void TestSliceBarPieces::torrentBitfieldLayout()
{
    lt::typed_bitfield<int> pieces(100, false);
    const QList<int> done{0, 8, 31, 32, 99};
    for (int i : done)
        pieces.set_bit(i);

    EkSliceProgressBar bar(652, 26, 12, 2, true, true, true);
    bar.setColors(QColor(225, 113, 0), QColor(0, 147, 0));
    bar.setPieces(pieces.data(), pieces.size());
    QCOMPARE(bar.sliceCount(), 100);
    QCOMPARE(bar.doneSlices(), done.size());

    // 100 slices over 650 pixels: slice i covers x from 1 + 6.5 i.
    const QImage image = bar.grab().toImage();
    for (int i = 0; i < 100; ++i) {
        const QColor c = image.pixelColor(1 + int(6.5 * i + 3), 1);
        const bool orange = c.red() > 200 && c.blue() < 80;
        QVERIFY2(orange == done.contains(i), qPrintable(QStringLiteral("piece %1: %2").arg(i).arg(c.name())));
    }
}

DORVU_TEST_WIDGETS_MAIN(TestSliceBarPieces)
#include "tst_slicebarpieces.moc"
