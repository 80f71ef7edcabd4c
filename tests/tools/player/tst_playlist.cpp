/*
 * Exercises the player's playlist at two levels: the functions that turn paths into XML and back,
 * and a real MainWindow that adds, drops, removes and restores entries. It also checks which media
 * files are converted and by which route, and that the window's texts fit and are translated in
 * each language row. Tests share one temporary folder for their files and one settings store,
 * which is emptied after each test so that a list saved by one does not turn up in the next
 * window.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/showntexts.h"
#include "tests/support/textfit.h"

#include "tools/player/ekmediaconverter.h"
#include "tools/player/ekplaylist.h"
#include "tools/player/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

using Falmo::EkMediaConverter;
namespace EkPlaylist = Falmo::EkPlaylist;
using Falmo::MainWindow;

// The playlist as the page reads it and as the window keeps it: file bytes, duplicates, drops,
// removal of missing files and the settings that carry the list to the next start.
class TestPlaylist : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fileBytes_data();
    void fileBytes();
    void parseReadsWhatWriteWrote();
    void duplicatesAreCaseSensitive();
    void openFileAddsOnce();
    void addKeepsDuplicates();
    void dropAddsFirstFileOnly();
    void removeNonExistent();
    void settingsSurviveRestart();
    void conversionChoice_data();
    void conversionChoice();
    void conversionRoute_data();
    void conversionRoute();
    void textsFit_data();
    void textsFit();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();

private:
    static QListWidget *list(MainWindow &window)
    {
        return window.findChild<QListWidget *>(QStringLiteral("playlist_listWidget"));
    }
    QString touch(const QString &name);
    // Lives as long as the test object, so files made by one test are still there in later ones;
    // the tests use different file names to keep out of each other's way.
    QTemporaryDir m_dir;
};

void TestPlaylist::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// Qt Test runs this after each test function and each data row, also after a failed one. Without
// it the list saved by settingsSurviveRestart would be loaded by windows built later, whose tests
// compare the whole playlist.
void TestPlaylist::cleanup()
{
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("falmo")).clear();
}

// Makes a real one-byte file, for tests where it matters that the path exists. An empty string
// comes back if the file cannot be opened.
QString TestPlaylist::touch(const QString &name)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("x");
    return path;
}

void TestPlaylist::fileBytes_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sources>";
    QTest::newRow("empty") << QStringList{} << head + "</sources>";
    QTest::newRow("plain") << QStringList{"/m/a.mp4"} << head + "<source src=\"file:///m/a.mp4\"/></sources>";
    // Two escapes apply in order. The URL step turns the space into %20 and # into %23 but leaves
    // &, which is legal in a URL path; the XML step then writes that & as &amp;.
    QTest::newRow("ampersand and hash") << QStringList{"/m/Tom & Jerry #1.mp4"}
                                        << head + "<source src=\"file:///m/Tom%20&amp;%20Jerry%20%231.mp4\"/></sources>";
    // Unescaped, the ? would start a query and cut the path short, and the % would be read as the
    // start of an escape.
    QTest::newRow("question and percent") << QStringList{"/m/why?100%.flv"}
                                          << head + "<source src=\"file:///m/why%3F100%25.flv\"/></sources>";
    // The URL step already turns quotes and angle brackets into %22, %3C and %3E, so nothing is
    // left here for the XML step to escape.
    QTest::newRow("quote and angle") << QStringList{"/m/\"a\"<b>.mp4"}
                                     << head + "<source src=\"file:///m/%22a%22%3Cb%3E.mp4\"/></sources>";
    QTest::newRow("utf8 and order") << QStringList{QString::fromUtf8("/m/\xc3\xa9.mp4"), "/m/b.mp4"}
                                    << head + "<source src=\"file:///m/%C3%A9.mp4\"/><source src=\"file:///m/b.mp4\"/></sources>";
}

void TestPlaylist::fileBytes()
{
    QFETCH(QStringList, paths);
    QFETCH(QByteArray, bytes);
    QStringList sources;
    for (const QString &path : paths)
        sources.append(EkPlaylist::sourceFor(path));
    const QString file = m_dir.filePath(QStringLiteral("playlist.xml"));
    QVERIFY(EkPlaylist::write(file, sources));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The comparison is byte for byte, so a change in the declaration, the spacing or the
    // attribute quoting fails here even if the XML still means the same.
    QCOMPARE(written.readAll(), bytes);
    // Each source leads back to its file.
    const QStringList read = EkPlaylist::parse(bytes);
    QCOMPARE(read.size(), paths.size());
    for (int i = 0; i < paths.size(); ++i)
        QCOMPARE(QUrl(read.at(i)).toLocalFile(), paths.at(i));
}

void TestPlaylist::parseReadsWhatWriteWrote()
{
    // Attribute escapes in raw sources (the default playlist names a relative clip) come back as written.
    const QStringList sources = {QStringLiteral("a&b\"c<d.flv"), QStringLiteral("dorvu.flv")};
    // These sources skip sourceFor, so the &, quote and < reach the XML writer raw. That covers
    // the attribute escapes which URL-encoded sources in fileBytes mostly never need.
    QCOMPARE(EkPlaylist::parse(EkPlaylist::xml(sources)), sources);
    // Well-formed XML with another root element gives no entries, although it holds a source
    // element.
    QCOMPARE(EkPlaylist::parse("<html><source src=\"x\"/></html>"), QStringList());
    // A list cut off before its closing tag gives nothing at all, not the entry that was already
    // complete.
    QCOMPARE(EkPlaylist::parse("<sources><source src=\"x\"/>"), QStringList());
}

void TestPlaylist::duplicatesAreCaseSensitive()
{
    const QStringList paths = {QStringLiteral("/m/Clip.mp4"), QStringLiteral("/m/b.mp4")};
    QCOMPARE(EkPlaylist::indexOfPath(paths, QStringLiteral("/m/Clip.mp4")), 0);
    QCOMPARE(EkPlaylist::indexOfPath(paths, QStringLiteral("/m/clip.mp4")), -1);
    QCOMPARE(EkPlaylist::indexOfPath(paths, QStringLiteral("/m/b.mp4")), 1);
}

void TestPlaylist::openFileAddsOnce()
{
    // The two names differ only in case and so are two files on a case-sensitive file system. They
    // also hold &, a space and #, which need escaping in the playlist file.
    const QString path = touch(QStringLiteral("R&B #2.mp4"));
    const QString other = touch(QStringLiteral("r&b #2.mp4"));
    MainWindow window;
    window.openFile(0, path, 1, QString());
    // Opening a listed path again leaves one entry, in contrast to addPaths, which appends
    // whatever it is given.
    window.openFile(1, path, 1, QString());
    QCOMPARE(window.playlistPaths(), QStringList{path});
    window.openFile(1, other, 1, QString());
    QCOMPARE(window.playlistPaths(), (QStringList{path, other}));
    QCOMPARE(list(window)->item(0)->text(), QStringLiteral("R&B #2.mp4"));
    // The page plays the file last opened, and only it.
    QCOMPARE(window.playlistSources(), QStringList{QUrl::fromLocalFile(other).toString(QUrl::FullyEncoded)});
    QFile file(window.playlistFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Read back from disk to show that openFile has already written the file, with & as &amp;, the
    // space as %20 and # as %23.
    QVERIFY(file.readAll().contains("r&amp;b%20%232.mp4"));
    QVERIFY(window.playlistFile().startsWith(window.dataFolder() + QStringLiteral("/")));
}

void TestPlaylist::addKeepsDuplicates()
{
    const QString path = touch(QStringLiteral("a.mp4"));
    MainWindow window;
    window.addPaths({path});
    window.addPaths({path});
    QCOMPARE(window.playlistPaths(), (QStringList{path, path}));
}

void TestPlaylist::dropAddsFirstFileOnly()
{
    const QString a = touch(QStringLiteral("d1.mp4"));
    const QString b = touch(QStringLiteral("d2.mp4"));
    const QString c = touch(QStringLiteral("d3.mp4"));
    MainWindow window;
    const QList<QUrl> urls = {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b), QUrl::fromLocalFile(c)};
    window.dropUrls(urls);
    QCOMPARE(window.playlistPaths(), QStringList{a});
    // The second drop looks at d1 again, finds it listed and adds nothing. It does not move on to
    // d2 as the first file not yet listed.
    window.dropUrls(urls);
    QCOMPARE(window.playlistPaths(), QStringList{a});
    // An address that is not a local file is ignored, even when its name ends in a media suffix.
    window.dropUrls({QUrl(QStringLiteral("https://example.invalid/x.mp4"))});
    QCOMPARE(window.playlistPaths(), QStringList{a});
}

void TestPlaylist::removeNonExistent()
{
    const QString kept = touch(QStringLiteral("kept.mp4"));
    const QString gone = m_dir.filePath(QStringLiteral("gone.mp4"));
    MainWindow window;
    // The missing file stands both first and last, so a removal that stops after one hit, or loses
    // its place once the list has shrunk, leaves an entry behind.
    window.addPaths({gone, kept, gone});
    window.on_actionRemove_Nonexist_triggered();
    QCOMPARE(window.playlistPaths(), QStringList{kept});
}

void TestPlaylist::settingsSurviveRestart()
{
    const QString a = touch(QStringLiteral("s1.mp4"));
    const QString missing = m_dir.filePath(QStringLiteral("missing.flv"));
    {
        // The first window is saved and destroyed within this block, before the second is built,
        // so the second can know the list only from the stored settings.
        MainWindow window;
        window.addPaths({a, missing, a});
        auto *topmost = window.findChild<QAction *>(QStringLiteral("actionTopmost"));
        topmost->setChecked(true);
        window.saveSettings();
    }
    MainWindow again;
    // Loading changes nothing: the file that does not exist and the duplicate both return, in
    // their old order. Only the explicit action tested above removes missing files.
    QCOMPARE(again.playlistPaths(), (QStringList{a, missing, a}));
    QVERIFY(again.findChild<QAction *>(QStringLiteral("actionTopmost"))->isChecked());
    // The ticked action alone would not prove it; the restored setting must also reach the
    // window's flags.
    QVERIFY(again.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TestPlaylist::conversionChoice_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("converted");
    QTest::newRow("mp4") << "/m/a.mp4" << false;
    QTest::newRow("mp3") << "/m/a.mp3" << false;
    QTest::newRow("webm") << "/m/a.webm" << false;
    QTest::newRow("flv") << "/m/a.flv" << true;
    // The upper-case row shows that the suffix is compared without regard to case.
    QTest::newRow("FLV") << "/m/a.FLV" << true;
    QTest::newRow("quicktime") << "/m/a.mov" << true;
    QTest::newRow("3gp") << "/m/a.3gp" << true;
}

void TestPlaylist::conversionChoice()
{
    QFETCH(QString, path);
    QFETCH(bool, converted);
    QCOMPARE(EkMediaConverter::needsConversion(path), converted);
}

void TestPlaylist::conversionRoute_data()
{
    QTest::addColumn<QStringList>("codecs");
    // Routes travel as int, so the enum need not be known to Qt's meta-type system to serve as a
    // column.
    QTest::addColumn<int>("route");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("vp8 and vorbis copied") << QStringList{"vp8", "vorbis"} << int(EkMediaConverter::CopyToWebm) << ".webm";
    QTest::newRow("h264 and aac copied") << QStringList{"h264", "aac"} << int(EkMediaConverter::CopyToMp4) << ".mp4";
    QTest::newRow("h264 and mp3 copied") << QStringList{"h264", "mp3"} << int(EkMediaConverter::CopyToMp4) << ".mp4";
    QTest::newRow("h264 alone copied") << QStringList{"h264"} << int(EkMediaConverter::CopyToMp4) << ".mp4";
    QTest::newRow("flash video encoded") << QStringList{"flv1", "mp3"} << int(EkMediaConverter::EncodeToWebm) << ".webm";
    // One unsuitable stream decides for the whole file: the h264 video alone would be copied to
    // MP4, but the pcm sound sends both to encoding.
    QTest::newRow("h264 with pcm encoded") << QStringList{"h264", "pcm_s16le"} << int(EkMediaConverter::EncodeToWebm) << ".webm";
    // Both codecs appear in copy rows above, but with different containers, so neither container
    // can take the pair unchanged.
    QTest::newRow("mixed families encoded") << QStringList{"vp8", "aac"} << int(EkMediaConverter::EncodeToWebm) << ".webm";
    // With no codecs known, the route falls back to encoding instead of trying a copy.
    QTest::newRow("nothing known encoded") << QStringList{} << int(EkMediaConverter::EncodeToWebm) << ".webm";
}

void TestPlaylist::conversionRoute()
{
    QFETCH(QStringList, codecs);
    QFETCH(int, route);
    QFETCH(QString, suffix);
    const auto chosen = EkMediaConverter::routeFor(codecs);
    QCOMPARE(int(chosen), route);
    QCOMPARE(EkMediaConverter::suffixFor(chosen), suffix);
    // Names never reach ffmpeg as options or protocols, whatever the route.
    const QStringList args = EkMediaConverter::ffmpegArguments(QStringLiteral("-x:y.flv"), QStringLiteral("/c/o") + suffix, chosen);
    QVERIFY(args.contains(QStringLiteral("file:-x:y.flv")));
    QCOMPARE(args.last(), QStringLiteral("file:/c/o") + suffix);
    // The container name stands directly before the output and must agree with its suffix:
    // CopyToMp4 gives "mp4" and then "file:/c/o.mp4", while both other routes give "webm".
    QCOMPARE(args.at(args.size() - 2), chosen == EkMediaConverter::CopyToMp4 ? QStringLiteral("mp4") : QStringLiteral("webm"));
    QCOMPARE(args.contains(QStringLiteral("copy")), chosen != EkMediaConverter::EncodeToWebm);
}

void TestPlaylist::textsFit_data()
{
    TestUtil::addLanguageRows(QStringLiteral(":/langs"));
}

void TestPlaylist::textsFit()
{
    QFETCH(QString, language);
    // The language must be in place before the window is built, and as the window is declared
    // later it is also destroyed first, while the language is still loaded.
    const TestUtil::ScopedLanguage scoped(QStringLiteral(":/langs"), language);
    QVERIFY(scoped.loaded());
    MainWindow window;
    window.show();
    // Widgets get their final sizes only when the window is laid out and shown, so measuring texts
    // earlier would judge the wrong widths.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList cut = TestUtil::cutTextsOnEveryTab(&window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestPlaylist::textsInEveryLanguage_data()
{
    TestUtil::addFamilyLanguageRows();
}

// Every text that the program's translation words differently shows so in each language of the family.
void TestPlaylist::textsInEveryLanguage()
{
    QFETCH(QString, language);
    int judged = 0;
    const QStringList left = TestUtil::textsLeftUntranslated(
        [] { return std::make_unique<MainWindow>(); }, QStringLiteral(":/langs"), QStringLiteral("falmo"), language, &judged);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    // An empty list of untranslated texts proves nothing if hardly any text was compared; at least
    // ten must have been judged for the row to pass.
    QVERIFY2(judged >= 10, qPrintable(QString::number(judged)));
    // The layout direction belongs to the whole application, so one set for a right-to-left
    // language would otherwise carry over into later rows.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

DORVU_TEST_WIDGETS_MAIN(TestPlaylist)
#include "tst_playlist.moc"
