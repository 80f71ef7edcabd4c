/*
 * Checks how the main window's settings are loaded from and saved to QSettings, and how the
 * desktop autostart entry is written, parsed and removed. Most tests store raw keys, call loaded()
 * and compare the fields it returns. A load also changes things: on an empty store it writes the
 * language "null", and with the autostart flag on it rewrites the autostart entry. For that reason
 * init() resets both the store and the entry, and some tests depend on the order of load, removal
 * and check.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testsandbox.h"

#include "core/base/ekautostart.h"
#include "core/base/ekmainwindowsettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

using EkUtilities::DorvuDocs::EkInitDoc;
using EkUtilities::DorvuDocs::EkMainWindowSettings;

namespace {

// Stands for the primary screen; its width fixes the default place of the floating window.
const QRect kScreen(0, 0, 1920, 1080);

// Runs a complete load, including its effects on the store and the autostart entry, so a test that
// wants no entry has to remove it after calling this.
EkMainWindowSettings loaded(const EkInitDoc &doc, const QRect &screen = kScreen)
{
    EkMainWindowSettings settings;
    // Start from values the load must overwrite.
    settings.monitorClipboard = settings.showFloatingWindow = settings.autoUpdate = false;
    // All six flags load as true when their keys are missing, so starting from false exposes a
    // flag that the load skips.
    settings.minToTray = settings.autoStartup = settings.completionPopup = false;
    settings.speedPanelTopRate = -1;
    settings.language = QStringLiteral("stale");
    EkUtilities::loadMainWindowSettings(&doc, &settings, screen);
    return settings;
}

// Maps a stored key to the field it fills, so one table can cover all six flags. An unlisted key
// aborts the run instead of passing with some default.
bool flagField(const EkMainWindowSettings &settings, const QString &key)
{
    if (key == QLatin1String("AutoStartupFlag"))
        return settings.autoStartup;
    if (key == QLatin1String("AutoUpdateFlag"))
        return settings.autoUpdate;
    if (key == QLatin1String("MinToTrayFlag"))
        return settings.minToTray;
    if (key == QLatin1String("MonitorClipboardFlag"))
        return settings.monitorClipboard;
    if (key == QLatin1String("CompletionPopupDialogFlag"))
        return settings.completionPopup;
    if (key == QLatin1String("ShowFloatingWindowFlag"))
        return settings.showFloatingWindow;
    qFatal("unknown flag");
}

// A file that cannot be opened gives an empty string, so the text checks fail in the ordinary way.
QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestEkMainWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartDefaults();
    void flags_data();
    void flags();
    void autostartFollowsTheFlag_data();
    void autostartFollowsTheFlag();
    void storedLayout_data();
    void storedLayout();
    void floatingWindowFollowsThePrimaryScreen();
    void speedPanelBandwidthCountsThousands_data();
    void speedPanelBandwidthCountsThousands();
    void emptyClipboardTypesStayEmpty();
    void saveWritesLayoutOnly();
    void autostartEntryWrittenAndRemoved();
    void autostartCommandSurvivesOddPaths_data();
    void autostartCommandSurvivesOddPaths();

private:
    EkInitDoc m_doc;
};

// Qt Test calls this before every test function and every data row, so no row sees the keys or the
// autostart entry of another.
void TestEkMainWindowSettings::init()
{
    m_doc.organizationName = QStringLiteral("Dorvu");
    m_doc.shortName = QStringLiteral("dorvu");
    // Each temporary QSettings is destroyed at the end of its statement, which writes out its
    // changes before the next step.
    QSettings(m_doc.organizationName, m_doc.shortName).clear();
    QVERIFY(EkUtilities::removeAutostartEntry());
}

void TestEkMainWindowSettings::firstStartDefaults()
{
    const EkMainWindowSettings settings = loaded(m_doc);
    // The fallback is the four-letter text "null", not a null string, and the load also stores it,
    // as the next check shows.
    QCOMPARE(settings.language, QStringLiteral("null"));
    QCOMPARE(QSettings(m_doc.organizationName, m_doc.shortName).value(QStringLiteral("Language")).toString(),
             QStringLiteral("null"));
    QVERIFY(settings.geometry.isNull());
    QCOMPARE(settings.geometry, QRect());
    // A missing key gives two empty entries, not an empty list.
    QCOMPARE(settings.splitterSizes, (QStringList{QString(), QString()}));
    // 220 pixels in from the right edge, so x is 1700.
    QCOMPARE(settings.floatingWindowPosition, QPoint(1920 - 220, 120));
    QCOMPARE(settings.clipboardFileTypes, QString::fromLatin1(EkUtilities::DefaultClipboardFileTypes));
    // split() keeps empty parts by default, so a stray or trailing semicolon would change this
    // count as well.
    QCOMPARE(settings.clipboardFileTypes.split(QLatin1Char(';')).size(), 38);
    QVERIFY(settings.monitorClipboard && settings.showFloatingWindow && settings.autoUpdate);
    QVERIFY(settings.minToTray && settings.autoStartup && settings.completionPopup);
    // The default bandwidth of 300 is multiplied by 1000.
    QCOMPARE(settings.speedPanelTopRate, qint64(300000));
    // The missing flag counts as on, so the load itself has created this entry, for the running
    // program with "/bg".
    QCOMPARE(EkUtilities::autostartEntryArguments(),
             (QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("/bg")}));
}

void TestEkMainWindowSettings::flags_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored"); // invalid: key missing
    QTest::addColumn<bool>("expected");
    // Six keys with seven values each give 42 rows, so every flag has to follow the same rule.
    for (const char *key : {"AutoStartupFlag", "AutoUpdateFlag", "MinToTrayFlag", "MonitorClipboardFlag",
                            "CompletionPopupDialogFlag", "ShowFloatingWindowFlag"}) {
        const QString name = QLatin1String(key);
        QTest::addRow("%s missing", key) << name << QVariant() << true;
        QTest::addRow("%s 0", key) << name << QVariant(0) << false;
        QTest::addRow("%s 1", key) << name << QVariant(1) << true;
        QTest::addRow("%s 7", key) << name << QVariant(7) << true;
        // Any number other than zero means on, negative ones included.
        QTest::addRow("%s -1", key) << name << QVariant(-1) << true;
        // Text that is not a number converts to 0 and so means off, unlike a missing key, which
        // means on. The empty text below behaves the same way.
        QTest::addRow("%s text", key) << name << QVariant(QStringLiteral("yes")) << false;
        QTest::addRow("%s empty text", key) << name << QVariant(QString()) << false;
    }
}

void TestEkMainWindowSettings::flags()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(bool, expected);
    // An invalid variant stands for "no key". Storing it would create the key and test a different
    // case.
    if (stored.isValid())
        QSettings(m_doc.organizationName, m_doc.shortName).setValue(QStringLiteral("Config/General/") + key, stored);
    QCOMPARE(flagField(loaded(m_doc), key), expected);
}

void TestEkMainWindowSettings::autostartFollowsTheFlag_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("entryBefore");
    QTest::addColumn<bool>("renewed");
    QTest::newRow("missing writes it") << QVariant() << false << true;
    QTest::newRow("missing renews an old one") << QVariant() << true << true;
    QTest::newRow("1 renews an old one") << QVariant(1) << true << true;
    QTest::newRow("0 writes none") << QVariant(0) << false << false;
    // With the flag off the load leaves an existing entry alone; taking it away needs a call to
    // removeAutostartEntry().
    QTest::newRow("0 leaves an old one in place") << QVariant(0) << true << false;
}

void TestEkMainWindowSettings::autostartFollowsTheFlag()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, entryBefore);
    QFETCH(bool, renewed);
    // Differs from the path of the test program, so the entry shows whether it was rewritten or
    // left as it was.
    const QString oldProgram = QStringLiteral("/old/place/dorvu");
    if (entryBefore)
        QVERIFY(EkUtilities::writeAutostartEntry(oldProgram));
    if (stored.isValid())
        QSettings(m_doc.organizationName, m_doc.shortName).setValue(QStringLiteral("Config/General/AutoStartupFlag"), stored);

    // The returned settings are not needed; the test looks at what the load does to the entry.
    loaded(m_doc);
    // Stays empty when no entry is expected, which matches what autostartEntryArguments() returns
    // without a file.
    QStringList expected;
    if (renewed)
        expected = QStringList{QCoreApplication::applicationFilePath(), QStringLiteral("/bg")};
    else if (entryBefore)
        expected = QStringList{oldProgram, QStringLiteral("/bg")};
    QCOMPARE(EkUtilities::autostartEntryArguments(), expected);
    QCOMPARE(EkUtilities::hasAutostartEntry(), renewed || entryBefore);
    // The load never stores the flag itself.
    QCOMPARE(QSettings(m_doc.organizationName, m_doc.shortName).contains(QStringLiteral("Config/General/AutoStartupFlag")),
             stored.isValid());
}

void TestEkMainWindowSettings::storedLayout_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("geometry") << "UI/MainWindowGeometry" << QVariant(QRect(10, 20, 800, 600)) << QVariant(QRect(10, 20, 800, 600));
    // From x 50 to x 20 the width is 20 - 50 + 1 = -29, so the rectangle is invalid and loads as a
    // null one. The next row does the same with the height.
    QTest::newRow("geometry turned inside out") << "UI/MainWindowGeometry" << QVariant(QRect(QPoint(50, 10), QPoint(20, 300)))
                                                << QVariant(QRect());
    QTest::newRow("geometry upside down") << "UI/MainWindowGeometry" << QVariant(QRect(QPoint(10, 50), QPoint(300, 20)))
                                          << QVariant(QRect());
    QTest::newRow("geometry of the wrong type") << "UI/MainWindowGeometry" << QVariant(QStringLiteral("big"))
                                                << QVariant(QRect());
    QTest::newRow("two splitter sizes") << "UI/MainSplitterSizes" << QVariant(QStringList{"180", "620"})
                                        << QVariant(QStringList{"180", "620"});
    // A single entry is filled up with two empty ones to three in all, while lists of two or three
    // are kept as they are.
    QTest::newRow("one splitter size gets two more") << "UI/MainSplitterSizes" << QVariant(QStringList{"180"})
                                                     << QVariant(QStringList{"180", "", ""});
    QTest::newRow("three splitter sizes kept") << "UI/MainSplitterSizes" << QVariant(QStringList{"1", "2", "3"})
                                               << QVariant(QStringList{"1", "2", "3"});
    // A stored place is taken as it is, even when it lies off the given screen.
    QTest::newRow("floating window place") << "UI/FloatingWindowPosition" << QVariant(QPoint(-40, 900))
                                           << QVariant(QPoint(-40, 900));
    // The key exists, so the default of (1700, 120) does not apply; the failed conversion gives
    // (0, 0).
    QTest::newRow("floating window place of the wrong type") << "UI/FloatingWindowPosition" << QVariant(QStringLiteral("x"))
                                                             << QVariant(QPoint(0, 0));
    QTest::newRow("language name") << "Language" << QVariant(QStringLiteral("german")) << QVariant(QStringLiteral("german"));
    // A stored empty name is kept; only a missing key turns into "null".
    QTest::newRow("empty language stays empty") << "Language" << QVariant(QString()) << QVariant(QString());
}

void TestEkMainWindowSettings::storedLayout()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, expected);
    QSettings(m_doc.organizationName, m_doc.shortName).setValue(key, stored);
    const EkMainWindowSettings settings = loaded(m_doc);
    // The expected value travels as a QVariant, and the key decides which field and type it is
    // compared with. The last branch serves the "Language" rows.
    if (key == QLatin1String("UI/MainWindowGeometry"))
        QCOMPARE(settings.geometry, expected.toRect());
    else if (key == QLatin1String("UI/MainSplitterSizes"))
        QCOMPARE(settings.splitterSizes, expected.toStringList());
    else if (key == QLatin1String("UI/FloatingWindowPosition"))
        QCOMPARE(settings.floatingWindowPosition, expected.toPoint());
    else
        QCOMPARE(settings.language, expected.toString());
}

void TestEkMainWindowSettings::floatingWindowFollowsThePrimaryScreen()
{
    // x comes from the screen's width alone: 1280 - 220 = 1060, with the left edge of 100 not
    // added.
    QCOMPARE(loaded(m_doc, QRect(100, 0, 1280, 1024)).floatingWindowPosition, QPoint(1280 - 220, 120));
    // 800 - 220 = 580. The new result also shows that the load above did not store its default
    // place.
    QCOMPARE(loaded(m_doc, QRect(0, 0, 800, 600)).floatingWindowPosition, QPoint(580, 120));
}

void TestEkMainWindowSettings::speedPanelBandwidthCountsThousands_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<qint64>("topRate");
    QTest::newRow("1000 KB/s") << QVariant(1000) << qint64(1000000);
    QTest::newRow("300 KB/s") << QVariant(300) << qint64(300000);
    // 5000000 * 1000 is 5000000000, more than 32 bits can hold, so the product has to be formed in
    // 64 bits.
    QTest::newRow("beyond 32 bits") << QVariant(5000000) << qint64(5000000000LL);
    // A stored zero is kept; the default of 300 is only for a missing key. Text that is not a
    // number ends up as 0 too.
    QTest::newRow("zero") << QVariant(0) << qint64(0);
    QTest::newRow("text") << QVariant(QStringLiteral("fast")) << qint64(0);
}

void TestEkMainWindowSettings::speedPanelBandwidthCountsThousands()
{
    QFETCH(QVariant, stored);
    QFETCH(qint64, topRate);
    QSettings(m_doc.organizationName, m_doc.shortName).setValue(QStringLiteral("Config/General/SpeedPanelBandwidth"), stored);
    QCOMPARE(loaded(m_doc).speedPanelTopRate, topRate);
}

void TestEkMainWindowSettings::emptyClipboardTypesStayEmpty()
{
    // An empty stored list means no file types. Falling back to the defaults here would undo a
    // user's choice to clear the list.
    QSettings(m_doc.organizationName, m_doc.shortName).setValue(QStringLiteral("Config/General/MonitorClipboardFileTypes"), QString());
    QCOMPARE(loaded(m_doc).clipboardFileTypes, QString());
    QSettings(m_doc.organizationName, m_doc.shortName).setValue(QStringLiteral("Config/General/MonitorClipboardFileTypes"),
                                                                QStringLiteral(".iso;.zip"));
    QCOMPARE(loaded(m_doc).clipboardFileTypes, QStringLiteral(".iso;.zip"));
}

void TestEkMainWindowSettings::saveWritesLayoutOnly()
{
    EkMainWindowSettings settings = loaded(m_doc);
    // The load above has just written the entry. It must go now, or the check after saving could
    // not tell whether the save wrote one.
    QVERIFY(EkUtilities::removeAutostartEntry());
    settings.language = QStringLiteral("french");
    settings.geometry = QRect(5, 6, 1024, 700);
    settings.splitterSizes = QStringList{QStringLiteral("200"), QStringLiteral("824")};
    settings.floatingWindowPosition = QPoint(1500, 80);
    // These three belong to keys under "Config", which the save must leave out; they are changed
    // so that a stray write would show up.
    settings.autoStartup = false;
    settings.minToTray = false;
    settings.speedPanelTopRate = 42;
    EkUtilities::saveMainWindowSettings(&m_doc, settings);

    QSettings store(m_doc.organizationName, m_doc.shortName);
    // Language, geometry, splitter sizes and floating window place.
    QCOMPARE(store.allKeys().size(), 4);
    QVERIFY(!store.childGroups().contains(QStringLiteral("Config")));
    QVERIFY(!EkUtilities::hasAutostartEntry());

    // This load writes the autostart entry again, so the check that none exists has to come before
    // it.
    const EkMainWindowSettings back = loaded(m_doc);
    QCOMPARE(back.language, QStringLiteral("french"));
    QCOMPARE(back.geometry, settings.geometry);
    QCOMPARE(back.splitterSizes, settings.splitterSizes);
    QCOMPARE(back.floatingWindowPosition, settings.floatingWindowPosition);
    // Neither the false flags nor the rate of 42 was stored, so the defaults return.
    QVERIFY(back.autoStartup && back.minToTray);
    QCOMPARE(back.speedPanelTopRate, qint64(300000));
}

void TestEkMainWindowSettings::autostartEntryWrittenAndRemoved()
{
    // The entry lies under the sandbox's own configuration directory, named after the short name
    // in lower case.
    const QString path = TestSandbox::instance()->configHome() + QStringLiteral("/autostart/dorvu.desktop");
    QCOMPARE(EkUtilities::autostartFilePath(), path);
    QVERIFY(!EkUtilities::hasAutostartEntry());
    QVERIFY(EkUtilities::autostartEntryArguments().isEmpty());

    QVERIFY(EkUtilities::writeAutostartEntry(QStringLiteral("/opt/dorvu/dorvu")));
    QVERIFY(EkUtilities::hasAutostartEntry());
    const QString text = fileText(path);
    QVERIFY(text.startsWith(QLatin1String("[Desktop Entry]\n")));
    QVERIFY(text.contains(QLatin1String("\nType=Application\n")));
    // The program is quoted and the switch is not. The leading line break in the pattern makes
    // sure that the key starts its line.
    QVERIFY(text.contains(QLatin1String("\nExec=\"/opt/dorvu/dorvu\" /bg\n")));
    QCOMPARE(EkUtilities::autostartEntryArguments(), (QStringList{QStringLiteral("/opt/dorvu/dorvu"), QStringLiteral("/bg")}));

    // Written again, it replaces the old entry rather than adding to it.
    QVERIFY(EkUtilities::writeAutostartEntry(QStringLiteral("/usr/bin/dorvu")));
    QCOMPARE(fileText(path).count(QLatin1String("Exec=")), 1);
    QCOMPARE(EkUtilities::autostartEntryArguments().value(0), QStringLiteral("/usr/bin/dorvu"));

    QVERIFY(EkUtilities::removeAutostartEntry());
    QVERIFY(!QFile::exists(path));
    QVERIFY(!EkUtilities::hasAutostartEntry());
    QVERIFY(EkUtilities::autostartEntryArguments().isEmpty());
    // Removing an entry that does not exist also succeeds, which init() relies on.
    QVERIFY(EkUtilities::removeAutostartEntry());
}

// Each path holds characters that are awkward in an Exec line or in the file around it, and has to
// come back unchanged after writing and parsing.
void TestEkMainWindowSettings::autostartCommandSurvivesOddPaths_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("blanks") << "/home/me/My Programs/dorvu";
    QTest::newRow("double quote") << "/home/me/a\"b/dorvu";
    QTest::newRow("backslash") << "/home/me/a\\b/dorvu";
    QTest::newRow("dollar and backtick") << "/home/me/$HOME/`id`/dorvu";
    // In an Exec line a percent sign starts a field code that the desktop replaces, so a literal
    // one needs escaping to survive.
    QTest::newRow("field codes") << "/home/me/100%/%f %u/dorvu";
    // Written raw, the line break would end the value and turn the rest of the path into a second
    // Exec key.
    QTest::newRow("line break and tab") << "/home/me/a\nExec=evil\tb/dorvu";
    QTest::newRow("group header inside") << "/x\n[Desktop Entry]\nExec=evil/dorvu";
    QTest::newRow("unicode") << QString::fromUtf8("/home/m\u00e9/\u30c0\u30a6\u30f3/dorvu");
}

void TestEkMainWindowSettings::autostartCommandSurvivesOddPaths()
{
    QFETCH(QString, program);
    QVERIFY(EkUtilities::writeAutostartEntry(program));
    QCOMPARE(EkUtilities::autostartEntryArguments(), (QStringList{program, QStringLiteral("/bg")}));
    // One line per key: nothing in the path starts a key or group of its own.
    const QStringList lines = fileText(EkUtilities::autostartFilePath()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The group header and five keys; a raw line break from the path would add to this number.
    QCOMPARE(lines.size(), 6);
    // The same round trip without the file, so a failure here points to the quoting of the Exec
    // value rather than to reading or writing the entry.
    QCOMPARE(EkUtilities::parseExecValue(EkUtilities::autostartExecValue(program)),
             (QStringList{program, QStringLiteral("/bg")}));
}

DORVU_TEST_GUILESS_MAIN(TestEkMainWindowSettings)
#include "tst_ekmainwindowsettings.moc"
