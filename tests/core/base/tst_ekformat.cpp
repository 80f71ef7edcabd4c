/*
 * Table-driven checks of the size, rate and duration texts and of the two file-suffix tests. Sizes
 * and rates step by 1024 from KB to PB, with the unit chosen before the number is rounded.
 * Durations leave out zero hours and minutes but keep the seconds, and suffixes match whole list
 * entries in any case.
 */
#include "tests/support/dorvutest.h"

#include "core/base/ekutilities.h"

#include <cmath>

#include <QCoreApplication>

class TestEkFormat : public QObject
{
    Q_OBJECT

private slots:
    void sizeTexts_data();
    void sizeTexts();
    void rateTexts_data();
    void rateTexts();
    void formatAndPrecisionPassThrough();
    void durationTexts_data();
    void durationTexts();
    void suffixTests_data();
    void suffixTests();
};

void TestEkFormat::sizeTexts_data()
{
    QTest::addColumn<double>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0.00 KB";
    QTest::newRow("half a kilobyte") << 512.0 << "0.50 KB";
    // 1023 / 1024 is 0.999, which prints as 1.00; the unit still follows the unrounded value.
    QTest::newRow("1023 rounds up but stays KB") << 1023.0 << "1.00 KB";
    // 1048575 / 1024 is 1023.999 and rounds to 1024.00. The count is below 2^24, so float holds it
    // exactly and it does not slip into MB.
    QTest::newRow("just below a megabyte") << 1048575.0 << "1024.00 KB";
    QTest::newRow("one megabyte") << 1048576.0 << "1.00 MB";
    QTest::newRow("one and a half megabytes") << 1572864.0 << "1.50 MB";
    QTest::newRow("one gigabyte") << 1073741824.0 << "1.00 GB";
    QTest::newRow("one terabyte") << std::ldexp(1.0, 40) << "1.00 TB";
    QTest::newRow("one petabyte") << std::ldexp(1.0, 50) << "1.00 PB";
    // 2^60 / 2^50 is 1024: with no larger unit, the number simply grows.
    QTest::newRow("past the last unit") << std::ldexp(1.0, 60) << "1024.00 PB";
    QTest::newRow("negative keeps its sign") << -2048.0 << "-2.00 KB";
    // Too large for float to hold each whole number, but the error is far below two decimals:
    // 4700000000 / 1073741824 is about 4.377.
    QTest::newRow("64-bit count through the float") << 4700000000.0 << "4.38 GB";
}

void TestEkFormat::sizeTexts()
{
    QFETCH(double, bytes);
    QFETCH(QString, text);
    // The table holds doubles; the cast narrows them here, so the rows also cover what float
    // precision does to a count.
    QCOMPARE(EkUtilities::formatSize(float(bytes), 'f', 2), text);
}

void TestEkFormat::rateTexts_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0.00 KB/s";
    QTest::newRow("half a kilobyte") << 512.0 << "0.50 KB/s";
    QTest::newRow("just below a megabyte") << 1048575.0 << "1024.00 KB/s";
    QTest::newRow("one megabyte") << 1048576.0 << "1.00 MB/s";
    QTest::newRow("one gigabyte") << 1073741824.0 << "1.00 GB/s";
    QTest::newRow("one terabyte") << std::ldexp(1.0, 40) << "1.00 TB/s";
    QTest::newRow("one petabyte") << std::ldexp(1.0, 50) << "1.00 PB/s";
    QTest::newRow("negative") << -2048.0 << "-2.00 KB/s";
}

void TestEkFormat::rateTexts()
{
    QFETCH(double, rate);
    QFETCH(QString, text);
    QCOMPARE(EkUtilities::formatSpeed(float(rate), 'f', 2), text);
}

void TestEkFormat::formatAndPrecisionPassThrough()
{
    // 1536 / 1024 is 1.5, which rounds to 2 with no decimals.
    QCOMPARE(EkUtilities::formatSize(1536.0f, 'f', 0), QStringLiteral("2 KB"));
    QCOMPARE(EkUtilities::formatSize(1536.0f, 'f', 3), QStringLiteral("1.500 KB"));
    // The 'g' format drops trailing zeros, so six significant digits still print a bare 3.
    QCOMPARE(EkUtilities::formatSpeed(3 * 1048576.0f, 'g', 6), QStringLiteral("3 MB/s"));
    // NaN compares false with any limit, which fits its landing in the last unit.
    QCOMPARE(EkUtilities::formatSize(std::nanf(""), 'f', 2), QStringLiteral("nan PB"));
}

void TestEkFormat::durationTexts_data()
{
    QTest::addColumn<quint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << quint64(0) << "0s";
    QTest::newRow("seconds only") << quint64(59) << "59s";
    QTest::newRow("one minute") << quint64(60) << "1m 0s";
    // A zero minutes part is left out, yet "0s" stays.
    QTest::newRow("one hour") << quint64(3600) << "1h 0s";
    QTest::newRow("no minutes part") << quint64(3605) << "1h 5s";
    QTest::newRow("all parts") << quint64(3661) << "1h 1m 1s";
    // 90061 is 25 * 3600 + 61, and hours run on past 24.
    QTest::newRow("no days") << quint64(90061) << "25h 1m 1s";
    // 1193046 hours take 4294965600 seconds; the remaining 1695 are 28 minutes and 15 seconds.
    QTest::newRow("largest 32-bit count") << quint64(4294967295u) << "1193046h 28m 15s";
}

void TestEkFormat::durationTexts()
{
    QFETCH(quint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(EkUtilities::formatDuration(seconds), text);
}

void TestEkFormat::suffixTests_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("media");
    QTest::addColumn<bool>("playerVideo");
    QTest::newRow("MP3 upper case") << "MP3" << true << false;
    QTest::newRow("Avi mixed case") << "Avi" << true << false;
    QTest::newRow("mkv is not listed") << "mkv" << false << false;
    // Callers must pass the suffix without its dot.
    QTest::newRow("dot is not stripped") << ".mp3" << false << false;
    QTest::newRow("FLV both") << "FLV" << true << true;
    // The two lists are independent: neither contains the other, as this row and the mp4 row show.
    QTest::newRow("3gp player only") << "3gp" << false << true;
    QTest::newRow("3g2 player only") << "3g2" << false << true;
    QTest::newRow("mov both") << "mov" << true << true;
    QTest::newRow("mp4 media only") << "mp4" << true << false;
    QTest::newRow("mid last of the list") << "mid" << true << false;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("prefix of an entry") << "mp" << false << false;
}

void TestEkFormat::suffixTests()
{
    QFETCH(QString, suffix);
    QFETCH(bool, media);
    QFETCH(bool, playerVideo);
    QCOMPARE(EkUtilities::isMediaFileSuffix(suffix), media);
    QCOMPARE(EkUtilities::isPlayerVideoSuffix(suffix), playerVideo);
}

DORVU_TEST_GUILESS_MAIN(TestEkFormat)
#include "tst_ekformat.moc"
