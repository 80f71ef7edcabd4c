/*
 * Feeds EkConversionProgress the encoder's two kinds of output and checks what it makes of them.
 * Diagnostics supply the input's length, and the key=value progress lines supply the position and
 * the end. The percentage is worked out from both, so the rows pair them in different states of
 * completeness, and a last test cuts the text at awkward places.
 */
#include "tests/support/dorvutest.h"
#include "tasks/ekconversionprogress.h"

#include <QCoreApplication>

// The encoder's own reports read into a length, a position and a percentage.
class TestConversionProgress : public QObject
{
    Q_OBJECT
private slots:
    void reports_data();
    void reports();
    void splitReadsJoinIntoLines();
};

void TestConversionProgress::reports_data()
{
    QTest::addColumn<QByteArray>("diagnostics");
    QTest::addColumn<QByteArray>("progress");
    // Stays -1 until a length has been read; the percentage is then -1 too, unless the end has
    // been reported.
    QTest::addColumn<qint64>("durationUs");
    QTest::addColumn<qint64>("doneUs");
    QTest::addColumn<int>("percent");

    // 3 minutes and 25.04 seconds are 205.04 seconds, or 205040000 microseconds.
    const QByteArray header = "Input #0, wav, from 'clip.wav':\n  Duration: 00:03:25.04, bitrate: 705 kb/s\n";
    QTest::newRow("length only") << header << QByteArray() << qint64(205040000) << qint64(0) << 0;
    QTest::newRow("an hour") << QByteArray("  Duration: 01:00:00.00, start: 0.000000, bitrate: 1 kb/s\n")
                             << QByteArray("out_time_us=900000000\nprogress=continue\n") << qint64(3600000000LL)
                             << qint64(900000000) << 25;
    // The position is still kept, but there is nothing to measure it against.
    QTest::newRow("no length") << QByteArray("  Duration: N/A, start: 0.000000, bitrate: N/A\n")
                               << QByteArray("out_time_us=5000000\nprogress=continue\n") << qint64(-1)
                               << qint64(5000000) << -1;
    QTest::newRow("position not known yet") << header << QByteArray("out_time_us=N/A\nout_time=N/A\nprogress=continue\n")
                                            << qint64(205040000) << qint64(0) << 0;
    QTest::newRow("position") << header << QByteArray("frame=0\nout_time_us=102520000\nout_time=00:01:42.520000\n")
                              << qint64(205040000) << qint64(102520000) << 50;
    // The position alone gives 99.98 percent; the end report makes it 100.
    QTest::newRow("end") << header << QByteArray("out_time_us=205000000\nprogress=end\n") << qint64(205040000)
                         << qint64(205000000) << 100;
    QTest::newRow("end without a length") << QByteArray() << QByteArray("progress=end\n") << qint64(-1) << qint64(0) << 100;
    // The position is kept as reported, while the percentage, about 487 by division, stops at 100.
    QTest::newRow("beyond the length") << header << QByteArray("out_time_us=999000000\n") << qint64(205040000)
                                       << qint64(999000000) << 100;
    // The words the encoder prints about tags or codecs decide nothing.
    QTest::newRow("free text") << header + "    artist          : Unknown Artist\nError while decoding: ignored\n"
                               << QByteArray("out_time_us=20504000\n") << qint64(205040000) << qint64(20504000) << 10;
    // The output's own line comes later; only the input's length counts.
    QTest::newRow("first length wins") << header + "  Duration: 00:00:01.00, start: 0.0\n" << QByteArray()
                                       << qint64(205040000) << qint64(0) << 0;
    // The time in a status line is not taken as a position, so doneUs stays 0.
    QTest::newRow("status line with carriage returns")
        << header + "size=     256kB time=00:00:12.34 bitrate= 170.0kbits/s speed=24x\r" << QByteArray()
        << qint64(205040000) << qint64(0) << 0;
    // One bad field voids the whole length; the readable 10 seconds are not used.
    QTest::newRow("malformed length") << QByteArray("  Duration: 00:xx:10.00, start: 0\n") << QByteArray()
                                      << qint64(-1) << qint64(0) << -1;
}

void TestConversionProgress::reports()
{
    QFETCH(QByteArray, diagnostics);
    QFETCH(QByteArray, progress);
    EkConversionProgress parser;
    parser.addDiagnostics(diagnostics);
    parser.addProgressOutput(progress);
    // QTEST compares with the data column of that name, so the three names must match those in
    // reports_data.
    QTEST(parser.durationUs(), "durationUs");
    QTEST(parser.doneUs(), "doneUs");
    QTEST(parser.percent(), "percent");
}

void TestConversionProgress::splitReadsJoinIntoLines()
{
    // A read may end anywhere, a key or number split in two included.
    EkConversionProgress parser;
    for (const QByteArray &piece : {QByteArray("  Dura"), QByteArray("tion: 00:00:1"), QByteArray("0.00, start: 0\n")})
        parser.addDiagnostics(piece);
    // Joined, these give out_time_us=2500000, a quarter of the 10 seconds above. Read piece by
    // piece, the position would be 25 or nothing.
    for (const QByteArray &piece : {QByteArray("out_ti"), QByteArray("me_us=25"), QByteArray("00000\nprog"),
                                    QByteArray("ress=con"), QByteArray("tinue\n")})
        parser.addProgressOutput(piece);
    QCOMPARE(parser.durationUs(), qint64(10000000));
    QCOMPARE(parser.doneUs(), qint64(2500000));
    QCOMPARE(parser.percent(), 25);
    QVERIFY(!parser.ended());
    // Without its newline the line isn't complete, so it can't count as the end yet.
    parser.addProgressOutput("progress=e");
    QVERIFY(!parser.ended());
    parser.addProgressOutput("nd\n");
    QVERIFY(parser.ended());
}

DORVU_TEST_GUILESS_MAIN(TestConversionProgress)
#include "tst_conversionprogress.moc"
