/*
 * Checks how local paths are handed to the desktop and which pictures file types get. A handler
 * registered for the "file" scheme records URLs in a catcher that the path tests share, so they
 * empty its list before opening something. The icon tests need no handler: they compare pixmaps by
 * cache key to tell a shared picture from a new one, and by image content to identify it.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testsandbox.h"

#include "widgets/ekdesktoputilities.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

// Takes the place of the desktop's handler for file URLs, so that nothing is really opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name given in initTestCase(), so it has to stay an
    // invokable slot called open that takes one QUrl.
    void open(const QUrl &url) { urls << url; }
};

class TestEkDesktopUtilities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void openLocalPathOpensThatFile_data();
    void openLocalPathOpensThatFile();
    void openLocalPathIgnoresEmptyPath();
    void iconLookupNames_data();
    void iconLookupNames();
    void fileTypeIcons_data();
    void fileTypeIcons();
    void folderIconIsTheBuiltInPicture();

private:
    UrlCatcher m_catcher;
};

void TestEkDesktopUtilities::initTestCase()
{
    // The handler applies to the whole process and stays until cleanupTestCase() removes it, which
    // happens while m_catcher still exists.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
}

void TestEkDesktopUtilities::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

// Names hold characters that mean something in a URL. Read as URL text, "Track #1.mp3" would lose
// "1.mp3" to the fragment, and "100%20done.zip" would turn into "100 done.zip".
void TestEkDesktopUtilities::openLocalPathOpensThatFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "movie.mp4";
    QTest::newRow("hash") << "Track #1.mp3";
    QTest::newRow("question mark") << "what?.txt";
    QTest::newRow("both, hash first") << "a#b?c.iso";
    QTest::newRow("percent escape look-alike") << "100%20done.zip";
    QTest::newRow("blanks and unicode") << QString::fromUtf8("Caf\u00e9 m\u00fasica.ogg");
    QTest::newRow("folder") << "sub#folder";
}

void TestEkDesktopUtilities::openLocalPathOpensThatFile()
{
    QFETCH(QString, name);
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("open"));
    const QString path = folder + QLatin1Char('/') + name;
    // The row's name decides what is created: one containing "folder" becomes a directory, the
    // others an empty file. Keep that in mind when naming new rows.
    if (name.contains(QLatin1String("folder")))
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));

    m_catcher.urls.clear();
    EkUtilities::openLocalPath(path);
    // openUrl() calls the handler directly, so the URL is there without running the event loop.
    QCOMPARE(m_catcher.urls.size(), 1);
    const QUrl url = m_catcher.urls.first();
    QVERIFY(url.isLocalFile());
    QCOMPARE(url.toLocalFile(), path);
    QVERIFY(!url.hasFragment());
    QVERIFY(!url.hasQuery());
}

void TestEkDesktopUtilities::openLocalPathIgnoresEmptyPath()
{
    m_catcher.urls.clear();
    EkUtilities::openLocalPath(QString());
    QVERIFY(m_catcher.urls.isEmpty());
}

void TestEkDesktopUtilities::iconLookupNames_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    QTest::newRow("bare suffix") << "mp3" << ".mp3";
    QTest::newRow("suffix with its dot") << ".mp3" << ".mp3";
    // An empty suffix still gets the dot. A leading dot is not doubled, and inner dots, as in
    // "tar.gz", are kept.
    QTest::newRow("empty") << "" << ".";
    QTest::newRow("compound") << "tar.gz" << ".tar.gz";
}

void TestEkDesktopUtilities::iconLookupNames()
{
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    QCOMPARE(EkUtilities::fileTypeLookupName(suffix), name);
}

void TestEkDesktopUtilities::fileTypeIcons_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("mp3") << "mp3";
    QTest::newRow(".mp3") << ".mp3";
    QTest::newRow("empty") << "";
    QTest::newRow("unknown to everyone") << "zz-no-such-type";
    QTest::newRow("separators and dots") << "../../etc/passwd";
}

void TestEkDesktopUtilities::fileTypeIcons()
{
    QFETCH(QString, suffix);
    // Whatever the theme offers, a file type always gets some picture.
    const QPixmap icon = EkUtilities::fileTypeIcon(suffix, 0);
    // The second argument chooses the kind of picture: 0 for a file of that type, 1 for the
    // folder.
    QVERIFY(!icon.isNull());
    QVERIFY(icon.width() <= 32 && icon.height() <= 32);
    // Rows of one type share one picture instead of each holding a copy.
    QCOMPARE(EkUtilities::fileTypeIcon(suffix, 0).cacheKey(), icon.cacheKey());
    // Copies of one pixmap share a cache key, while separately made pixmaps differ in it even when
    // they look alike.
    QVERIFY(EkUtilities::fileTypeIcon(suffix, 1).cacheKey() != icon.cacheKey());
}

void TestEkDesktopUtilities::folderIconIsTheBuiltInPicture()
{
    const QPixmap folder = EkUtilities::fileTypeIcon(QStringLiteral("mp3"), 1);
    // Without this check, a missing resource could make both sides of the next comparison null
    // images and let it pass.
    QVERIFY(!folder.isNull());
    // Pixels are compared because a pixmap loaded here has a cache key of its own. The "mp3"
    // suffix has no influence on the folder picture.
    QCOMPARE(folder.toImage(), QPixmap(QStringLiteral(":/icons/folder_files.png")).toImage());
}

DORVU_TEST_WIDGETS_MAIN(TestEkDesktopUtilities)
#include "tst_ekdesktoputilities.moc"
