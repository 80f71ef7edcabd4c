/*
 * Checks how the player's argument list is split into a file, a flag, a base URL and the fields
 * handed over for an instance check. Each row of the data function gives one argument list and the
 * values expected from it. The rows fall into two families, a bare path in front or the switch
 * "/file" in front, and the rules for the flag differ between them.
 */
#include "tests/support/dorvutest.h"

#include "tools/player/ekplayerarguments.h"

using Falmo::EkPlayerArguments;

// The forms the player is started with: alone, by hand with a path, and by the main program.
class TestPlayerArguments : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestPlayerArguments::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("adsUrl");
    QTest::addColumn<QStringList>("handOver"); // empty: no instance check

    QTest::newRow("none") << QStringList{} << QString() << 0 << QString() << QStringList{};
    QTest::newRow("path") << QStringList{"/m/a.mp4"} << "/m/a.mp4" << 1 << QString()
                          << QStringList{"/m/a.mp4", "1", ""};
    // Without the switch, two arguments are too few for the flag to count: the "0" is dropped and
    // the result stays at 1. With a third argument, as in the next row, the 0 is taken.
    QTest::newRow("path and flag") << QStringList{"/m/a.mp4", "0"} << "/m/a.mp4" << 1 << QString()
                                   << QStringList{"/m/a.mp4", "1", ""};
    QTest::newRow("path flag url") << QStringList{"/m/a.mp4", "0", "http://x/ads/"} << "/m/a.mp4" << 0
                                   << "http://x/ads/" << QStringList{"/m/a.mp4", "0", "http://x/ads/"};
    // A flag that is no number becomes 0, not the 1 used when the flag is missing, and the
    // hand-over carries that parsed "0" instead of "yes".
    QTest::newRow("flag no number") << QStringList{"/m/a.mp4", "yes", ""} << "/m/a.mp4" << 0 << QString()
                                    << QStringList{"/m/a.mp4", "0", ""};
    QTest::newRow("main program form") << QStringList{"/file", "/m/a b#1.flv", "1", ""} << "/m/a b#1.flv" << 1
                                       << QString() << QStringList{"/m/a b#1.flv", "1", ""};
    QTest::newRow("switch and path only") << QStringList{"/file", "/m/a.mp4"} << "/m/a.mp4" << 1 << QString()
                                          << QStringList{"/m/a.mp4", "1", ""};
    // After the switch the flag counts even with no URL behind it, unlike in the two-argument form
    // without the switch.
    QTest::newRow("switch path flag") << QStringList{"/file", "/m/a.mp4", "0"} << "/m/a.mp4" << 0 << QString()
                                      << QStringList{"/m/a.mp4", "0", ""};
    QTest::newRow("five parts") << QStringList{"/file", "/m/a.mp4", "1", "u", "extra"} << "/m/a.mp4" << 1 << "u"
                                << QStringList{"/m/a.mp4", "1", "u"};
    QTest::newRow("switch alone") << QStringList{"/file"} << QString() << 0 << QString() << QStringList{};
    // An empty path voids the whole line: the "1" behind it is ignored too.
    QTest::newRow("switch empty path") << QStringList{"/file", "", "1", ""} << QString() << 0 << QString()
                                       << QStringList{};
    QTest::newRow("switch is case-sensitive") << QStringList{"/FILE", "/m/a.mp4", "1", ""} << QString() << 0
                                              << QString() << QStringList{};
    QTest::newRow("unicode path") << QStringList{"/file", QString::fromUtf8("/m/\xc3\xa9t\xc3\xa9.mp4"), "1", ""}
                                  << QString::fromUtf8("/m/\xc3\xa9t\xc3\xa9.mp4") << 1 << QString()
                                  << QStringList{QString::fromUtf8("/m/\xc3\xa9t\xc3\xa9.mp4"), "1", ""};
}

void TestPlayerArguments::parse()
{
    QFETCH(QStringList, args);
    QFETCH(QString, file);
    QFETCH(int, flag);
    QFETCH(QString, adsUrl);
    QFETCH(QStringList, handOver);
    const EkPlayerArguments parsed = EkPlayerArguments::parse(args);
    QCOMPARE(parsed.file, file);
    QCOMPARE(parsed.hideAdsFlag, flag);
    QCOMPARE(parsed.adsBaseUrl, adsUrl);
    // The instance check is expected exactly when there are fields to hand over, so one column
    // serves both comparisons.
    QCOMPARE(parsed.checkInstance, !handOver.isEmpty());
    QCOMPARE(parsed.handOverFields, handOver);
}

DORVU_TEST_GUILESS_MAIN(TestPlayerArguments)
#include "tst_playerarguments.moc"
