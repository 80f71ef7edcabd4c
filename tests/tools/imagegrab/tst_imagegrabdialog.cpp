/*
 * Drives the image downloader window against a local HTTP server and judges what it saves, lists
 * and shows. initTestCase() serves pages whose pictures have known colours and sizes and captures
 * the main page once into m_main, which several tests share because a capture is slow to repeat
 * for each row. Other tests get a window of their own from newDialog(). Most go through load(),
 * which types an address, clicks the button and waits for loadEnded, and then read the widgets,
 * found by object name, and the files on disk.
 */
#include "core/base/ekutilities.h"
#include "tests/support/testhttpserver.h"
#include "tests/support/testsandbox.h"
#include "tests/support/showntexts.h"
#include "tests/support/testutil.h"
#include "tests/support/textfit.h"
#include "tests/tools/imagegrab/imagefixtures.h"
#include "tools/imagegrab/dialog.h"
#include "tools/imagegrab/ekpageimagecapture.h"
#include "widgets/ekscreenannotation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <memory>

using Hurno::Dialog;
using Hurno::EkPageImageCapture;

namespace {

using ImageFixtures::encoded;

// The colours tell a test whose pixels a saved file holds. Only narrow.png and exact.png share
// one, grey, and narrow.png is too small to be saved.
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);
const QColor kYellow(255, 255, 0);
const QColor kMagenta(255, 0, 255);
const QColor kOrange(255, 128, 0);
const QColor kGrey(128, 128, 128);
// In the order ImageFixtures::quarters() expects: top-left, top-right, bottom-left, bottom-right.
const QColor kQuarters[4] = {QColor(0, 255, 255), QColor(128, 0, 128), QColor(0, 0, 128), QColor(128, 128, 0)};

// Each channel may differ by up to the tolerance, the limit included; 0 asks for the exact colour.
// JPEG needs some room because its compression loses detail.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

QString img(const QString &src)
{
    // The source goes in unescaped, so it must not hold a double quote.
    return QStringLiteral("<img src=\"%1\">").arg(src);
}

// Without the style, the body's margin and the gap under pictures standing on the text line would
// shift their places on the page.
QByteArray page(const QStringList &images)
{
    return (QStringLiteral("<!DOCTYPE html><html><head><style>body{margin:0} img{vertical-align:top}</style></head><body>")
            + images.join(QString()) + QStringLiteral("</body></html>"))
        .toUtf8();
}

QStringList fileNames(const QString &folder)
{
    // Sorted by name with case counting, which is also how QStringList::sort() orders the expected
    // names the callers compare with.
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Qt Test runs the slots in the order declared here, and that order matters for m_main: capture()
// and savedPicture() look at the main page's files, so they come before typeFilter() and
// minimumSize(), which load other pages into the same window.
class TestImageGrabDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startState();
    void typedAddress_data();
    void typedAddress();
    void fullScreenAndKeys();
    void windowDrawnOnScreen();
    void capture();
    void savedPicture_data();
    void savedPicture();
    void typeFilter_data();
    void typeFilter();
    void minimumSize_data();
    void minimumSize();
    void pageWithoutPictures();
    void allPicturesFiltered();
    void failedLoad();
    void escapedAddress();
    void removeImage();
    void removeAll_data();
    void removeAll();
    void cancelWhileLoading();
    void preview();
    void textsFit_data();
    void textsFit();
    void startsInEveryLanguage_data();
    void startsInEveryLanguage();

private:
    std::unique_ptr<Dialog> newDialog();
    // A fresh empty save folder for the dialog's next capture.
    QString useFreshSaveFolder(Dialog *dialog);
    // True only when the load ended well; a failed load and a time-out both give false.
    bool load(Dialog *dialog, const QString &address);
    // findChild() gives null when the name or the type doesn't fit, and callers use the result
    // unchecked, so these names must stay the same as the window's object names.
    template <typename T>
    static T *child(Dialog *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    static QStringList itemPaths(Dialog *dialog);

    TestHttpServer m_server;
    QTemporaryDir m_folders;
    // Raised before each use, so the first folder is "save1". newDialog() and useFreshSaveFolder()
    // share the counter and so never give out the same folder twice.
    int m_folderCount = 0;
    std::unique_ptr<Dialog> m_main; // holds the capture of the main page
};

void TestImageGrabDialog::initTestCase()
{
    QVERIFY(m_folders.isValid());
    QVERIFY(m_server.start());
    serve(&m_server, QStringLiteral("/pics/red.jpg"), encoded(ImageFixtures::filled(120, 80, kRed), "jpg"));
    serve(&m_server, QStringLiteral("/pics/blue.png"), encoded(ImageFixtures::filled(60, 90, kBlue), "png"));
    serve(&m_server, QStringLiteral("/pics/green.gif"), ImageFixtures::gif(70, 70, kGreen));
    // One pixel narrower than the default minimum of 50, although it is high enough; exact.png
    // below sits right on the limit.
    serve(&m_server, QStringLiteral("/pics/narrow.png"), encoded(ImageFixtures::filled(49, 200, kGrey), "png"));
    serve(&m_server, QStringLiteral("/pics/exact.png"), encoded(ImageFixtures::filled(50, 50, kGrey), "png"));
    serve(&m_server, QStringLiteral("/a/same.png"), encoded(ImageFixtures::filled(64, 64, kYellow), "png"));
    serve(&m_server, QStringLiteral("/b/same.png"), encoded(ImageFixtures::filled(64, 64, kMagenta), "png"));
    serve(&m_server, QStringLiteral("/pics/big.png"), encoded(ImageFixtures::quarters(1500, 1300, kQuarters), "png"));
    serve(&m_server, QStringLiteral("/pics/far.png"), encoded(ImageFixtures::filled(80, 80, kOrange), "png"));
    // Nine pictures, of which all but narrow.png reach 50 x 50, which gives the "(8/9)" that
    // capture() expects. The sources differ in form on purpose of the checks: from the root,
    // relative, with blanks around, and twice the same file name in different folders. The 3000
    // pixel block moves far.png well down the page.
    serve(&m_server, QStringLiteral("/main.html"),
                     page({img(QStringLiteral("/pics/red.jpg")), img(QStringLiteral("/pics/blue.png")),
                           img(QStringLiteral("pics/green.gif")), img(QStringLiteral("/pics/narrow.png")),
                           img(QStringLiteral(" /pics/exact.png ")), img(QStringLiteral("/a/same.png")),
                           img(QStringLiteral("/b/same.png")), QStringLiteral("<br>"), img(QStringLiteral("/pics/big.png")),
                           QStringLiteral("<div style=\"height:3000px\"></div>"), img(QStringLiteral("/pics/far.png"))}));

    // Types and sizes: every picture is a PNG, whatever its name says.
    const QByteArray square = encoded(ImageFixtures::filled(60, 60, kBlue), "png");
    // The same bytes under six names, so only the name can make a difference to the type boxes.
    for (const char *name : {"a.jpg", "b.JPG", "c.jpeg", "d.gif", "e.png", "f.jpg"})
        serve(&m_server, QStringLiteral("/t/") + QLatin1String(name), square);
    // The last picture carries a query after its name. No row of typeFilter_data() expects it to
    // be saved, not even with all four boxes ticked.
    serve(&m_server, QStringLiteral("/types.html"),
                     page({img(QStringLiteral("/t/a.jpg")), img(QStringLiteral("/t/b.JPG")), img(QStringLiteral("/t/c.jpeg")),
                           img(QStringLiteral("/t/d.gif")), img(QStringLiteral("/t/e.png")),
                           img(QStringLiteral("/t/f.jpg?w=1"))}));
    // Sizes on both sides of the default minimum: 49 x 200 is too narrow, 200 x 49 too low, 50 x
    // 50 just enough and 100 x 100 well above.
    for (const QSize size : {QSize(49, 200), QSize(50, 50), QSize(200, 49), QSize(100, 100)}) {
        serve(&m_server, QStringLiteral("/s/%1x%2.png").arg(size.width()).arg(size.height()),
                         encoded(ImageFixtures::filled(size.width(), size.height(), kGreen), "png"));
    }
    serve(&m_server, QStringLiteral("/sizes.html"),
                     page({img(QStringLiteral("/s/49x200.png")), img(QStringLiteral("/s/50x50.png")),
                           img(QStringLiteral("/s/200x49.png")), img(QStringLiteral("/s/100x100.png"))}));
    serve(&m_server, QStringLiteral("/none.html"), page({QStringLiteral("<p>No pictures here.</p>")}));
    // Registered under the escaped form, which is how escapedAddress() expects the request to
    // arrive.
    serve(&m_server, QStringLiteral("/q%3Fpage.html"), page({img(QStringLiteral("/pics/blue.png"))}));

    // This must be the first call of newDialog(): capture() looks for the result in "save1".
    m_main = newDialog();
    QVERIFY(load(m_main.get(), m_server.url(QStringLiteral("/main.html")).toString()));
}

void TestImageGrabDialog::cleanupTestCase()
{
    // The window goes while the server, the temporary folders and the application still exist.
    m_main.reset();
    m_server.stop();
}

std::unique_ptr<Dialog> TestImageGrabDialog::newDialog()
{
    const QString folder = m_folders.filePath(QStringLiteral("save%1").arg(++m_folderCount));
    // The setting must be written before the window is made, because the constructor takes the
    // save folder from it. The folder itself is not created here, unlike in useFreshSaveFolder().
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("hurno")).setValue(QStringLiteral("General/DownloadedTo"), folder);
    auto dialog = std::make_unique<Dialog>();
    // Shown, because tests ask isVisible() of its children, which is false for each child of a
    // window that isn't shown.
    dialog->show();
    return dialog;
}

QString TestImageGrabDialog::useFreshSaveFolder(Dialog *dialog)
{
    const QString folder = m_folders.filePath(QStringLiteral("save%1").arg(++m_folderCount));
    QDir().mkpath(folder);
    // Changes the folder of an existing window through its field, since the setting was read when
    // the window was made. The field gets native separators; the returned path keeps "/" for
    // comparing with captureFolder().
    child<QLineEdit>(dialog, "todownload_savepath_lineEdit")->setText(QDir::toNativeSeparators(folder));
    return folder;
}

bool TestImageGrabDialog::load(Dialog *dialog, const QString &address)
{
    // The spy is there before the click, so an end signalled straight away is not missed.
    QSignalSpy ended(dialog, &Dialog::loadEnded);
    child<QLineEdit>(dialog, "todownload_webpageurl_lineEdit")->setText(address);
    // The same button cancels while a load is running, so load() may only be called on an idle
    // window.
    child<QPushButton>(dialog, "todownload_download_pushButton")->click();
    if (!TestUtil::waitFor([&] { return !ended.isEmpty(); }, 120000))
        return false;
    // The signal's first argument says whether the load went well.
    return ended.first().first().toBool();
}

QStringList TestImageGrabDialog::itemPaths(Dialog *dialog)
{
    QStringList paths;
    const auto *list = child<QListWidget>(dialog, "todownload_files_listWidget");
    // Row order is the order in which the pictures were listed; each item keeps the full path of
    // its file under Qt::UserRole.
    for (int row = 0; row < list->count(); ++row)
        paths.append(list->item(row)->data(Qt::UserRole).toString());
    return paths;
}

void TestImageGrabDialog::startState()
{
    // Without a stored folder the documents folder's "web" is made and shown.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("hurno")).remove(QStringLiteral("General/DownloadedTo"));
    Dialog dialog;
    const QString folder = EkUtilities::productDocumentsDir() + QStringLiteral("/web");
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(child<QLineEdit>(&dialog, "todownload_savepath_lineEdit")->text(), QDir::toNativeSeparators(folder));
    // The default folder is shown but not stored, so the setting stays absent until something else
    // writes it.
    QVERIFY(!QSettings(QStringLiteral("Dorvu"), QStringLiteral("hurno")).contains(QStringLiteral("General/DownloadedTo")));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Web Image Downloader - Dorvu"));
    QCOMPARE(child<QLabel>(&dialog, "todownload_info_label")->text(), QString());
    QCOMPARE(child<QLineEdit>(&dialog, "todownload_webpageurl_lineEdit")->text(), QStringLiteral("http://"));
    // This window is never shown, so isVisible() would be false in any case; isHidden() tells
    // whether the bar itself was hidden.
    QVERIFY(child<QWidget>(&dialog, "todownload_loading_progressBar")->isHidden());
    auto *list = child<QListWidget>(&dialog, "todownload_files_listWidget");
    QCOMPARE(list->iconSize(), QSize(50, 50));
    QCOMPARE(child<QSlider>(&dialog, "todownload_scaleview_horizontalSlider")->value(), 100);
    const QList<QAction *> menu = list->actions();
    // The context menu is made of the list's own actions, so their number and order here are the
    // menu's.
    QCOMPARE(menu.size(), 4);
    QCOMPARE(menu.at(0)->text(), QStringLiteral("Preview Image"));
    QCOMPARE(menu.at(3)->text(), QStringLiteral("Remove All"));
    // The slider sets the thumbnails' size at once.
    child<QSlider>(&dialog, "todownload_scaleview_horizontalSlider")->setValue(300);
    QCOMPARE(list->iconSize(), QSize(300, 300));
    // Painted, of a real size, never on the screen.
    QVERIFY(dialog.webView()->testAttribute(Qt::WA_DontShowOnScreen));
    // Pictures are grabbed from this view, so it needs its full size although it stays off the
    // screen.
    QCOMPARE(dialog.webView()->size(), EkPageImageCapture::viewSize());
}

void TestImageGrabDialog::typedAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // An address typed into the field is trimmed, while one given as a start argument is not.
    QTest::newRow("leading blanks are trimmed") << "  %1" << true;
    QTest::newRow("scheme in capitals") << "HTTP%2" << true;
    QTest::newRow("ftp") << "ftp://127.0.0.1/none.html" << false;
    QTest::newRow("no scheme") << "127.0.0.1/none.html" << false;
}

void TestImageGrabDialog::typedAddress()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const QString address = m_server.url(QStringLiteral("/none.html")).toString();
    // mid(4) drops "http", so "HTTP%2" becomes the same address with its scheme in capitals.
    text.replace(QStringLiteral("%1"), address).replace(QStringLiteral("%2"), address.mid(4));
    auto dialog = newDialog();
    auto *field = child<QLineEdit>(dialog.get(), "todownload_webpageurl_lineEdit");
    field->setText(text);
    if (!valid) {
        // The Return key starts a load as the button does. A wrong address is refused at once: the
        // message is there when the key event returns, and nothing needs waiting for.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(child<QLabel>(dialog.get(), "todownload_info_label")->text(), QStringLiteral("Incorrect Web Page URL"));
        QVERIFY(!dialog->isLoading());
        return;
    }
    QVERIFY(load(dialog.get(), text));
    QCOMPARE(child<QLabel>(dialog.get(), "todownload_info_label")->text(), QString());
}

void TestImageGrabDialog::fullScreenAndKeys()
{
    auto dialog = newDialog();
    auto *top = child<QWidget>(dialog.get(), "todownload_top_widget");
    auto *button = child<QPushButton>(dialog.get(), "todownload_fullview_pushButton");
    // Esc outside full screen neither closes nor rejects the window.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->result(), 0);
    // F11, the button and Esc work on one state. F11 and the button switch it both ways, while Esc
    // only leaves full screen, which is why the window must still be visible after the second Esc.
    QTest::keyClick(dialog.get(), Qt::Key_F11);
    QVERIFY(dialog->windowState() & Qt::WindowFullScreen);
    QVERIFY(top->isHidden());
    QVERIFY(child<QWidget>(dialog.get(), "todownload_bottom_widget")->isHidden());
    // The button's text names what the next click does, so it must change with the key as well.
    QCOMPARE(button->text(), QStringLiteral("Restore"));
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(!(dialog->windowState() & Qt::WindowFullScreen));
    QVERIFY(!top->isHidden());
    QCOMPARE(button->text(), QStringLiteral("Full Screen"));
    QVERIFY(dialog->isVisible());
    // Entered with the button and left with the key: neither way in depends on its own way out.
    button->click();
    QVERIFY(dialog->windowState() & Qt::WindowFullScreen);
    QTest::keyClick(dialog.get(), Qt::Key_F11);
    QVERIFY(!(dialog->windowState() & Qt::WindowFullScreen));
}

void TestImageGrabDialog::windowDrawnOnScreen()
{
    // Grabbing the window from the screen needs a real one; on other platforms, such as offscreen,
    // the picture would prove nothing.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs a window system");
    // The view that is never shown must not keep the window from reaching the screen.
    auto dialog = newDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // A null grab counts as black, so the wait below goes on until there is a picture to judge.
    const auto mostlyBlack = [&] {
        const QImage shot = dialog->screen()->grabWindow(dialog->winId()).toImage();
        if (shot.isNull())
            return true;
        qint64 black = 0;
        for (int y = 0; y < shot.height(); y += 4) {
            for (int x = 0; x < shot.width(); x += 4)
                black += shot.pixelColor(x, y).lightness() < 16;
        }
        // Each fourth pixel is looked at in both directions, one in 16, so black * 16 estimates
        // the dark area, and doubling it asks for more than half. For 800 x 600 there are 30000
        // samples: 15000 dark ones give 480000, which is not more than the area, and 15001 are
        // enough.
        return black * 16 * 2 > qint64(shot.width()) * shot.height();
    };
    // Polled, because the contents may reach the screen some time after the window is exposed.
    QVERIFY(TestUtil::waitFor([&] { return !mostlyBlack(); }));
}

void TestImageGrabDialog::capture()
{
    Dialog *dialog = m_main.get();
    // The first number counts saved pictures and the second those found on the page, narrow.png
    // included.
    QCOMPARE(child<QLabel>(dialog, "todownload_urls_label")->text(), QStringLiteral("Saved Images: (8/9)"));
    QVERIFY(child<QLabel>(dialog, "todownload_urls_label")->isVisible());
    QVERIFY(!child<QWidget>(dialog, "todownload_loading_progressBar")->isVisible());
    QCOMPARE(child<QPushButton>(dialog, "todownload_download_pushButton")->text(), QStringLiteral("Download"));
    QVERIFY(child<QLineEdit>(dialog, "todownload_webpageurl_lineEdit")->isEnabled());
    QVERIFY(!dialog->isLoading());

    // One folder named by the time, directly under the save folder.
    const QString save = m_folders.filePath(QStringLiteral("save1"));
    // "save1" belongs to m_main as the first window made, and one capture has gone into it so far,
    // hence the single folder.
    const QStringList folders = QDir(save).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders.size(), 1);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d$")).match(folders.first()).hasMatch(),
             qPrintable(folders.first()));
    const QString folder = save + QLatin1Char('/') + folders.first();
    QCOMPARE(dialog->captureFolder(), folder);

    // In page order; the two pictures called same.png have a file each.
    const QStringList names = {QStringLiteral("red.jpg"),  QStringLiteral("blue.png"),    QStringLiteral("green.gif"),
                               QStringLiteral("exact.png"), QStringLiteral("same.png"),   QStringLiteral("same(1).png"),
                               QStringLiteral("big.png"),  QStringLiteral("far.png")};
    // The second same.png gets "(1)" before its extension, and narrow.png is missing because of
    // its width.
    QStringList expected;
    for (const QString &name : names)
        expected.append(folder + QLatin1Char('/') + name);
    QCOMPARE(itemPaths(dialog), expected);
    // The list keeps the page's order while fileNames() sorts, so the folder is compared with a
    // sorted copy.
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(fileNames(folder), sorted);

    QFile gif(folder + QStringLiteral("/green.gif"));
    QVERIFY(gif.open(QIODevice::ReadOnly));
    // The picture keeps its name green.gif, but the eight bytes of the PNG signature show that PNG
    // data is stored in it.
    QCOMPARE(gif.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
}

void TestImageGrabDialog::savedPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QColor>>("colours");
    QTest::addColumn<int>("tolerance");
    // The only row with a tolerance: JPEG changes colours slightly. The points also stay a few
    // pixels away from the edges.
    QTest::newRow("jpeg") << "red.jpg" << QSize(120, 80) << QList<QPoint>{{5, 5}, {60, 40}, {114, 74}} << QList<QColor>{kRed, kRed, kRed} << 12;
    // The first and the last pixel are looked at, so a grab shifted by a single pixel would show
    // the page's background there.
    QTest::newRow("png") << "blue.png" << QSize(60, 90) << QList<QPoint>{{0, 0}, {30, 45}, {59, 89}} << QList<QColor>{kBlue, kBlue, kBlue} << 0;
    QTest::newRow("gif") << "green.gif" << QSize(70, 70) << QList<QPoint>{{0, 0}, {35, 35}, {69, 69}} << QList<QColor>{kGreen, kGreen, kGreen} << 0;
    QTest::newRow("exactly the minimum") << "exact.png" << QSize(50, 50) << QList<QPoint>{{25, 25}} << QList<QColor>{kGrey} << 0;
    // /a/same.png comes first on the page, so yellow keeps the plain name and magenta gets the
    // numbered one.
    QTest::newRow("first of one name") << "same.png" << QSize(64, 64) << QList<QPoint>{{32, 32}} << QList<QColor>{kYellow} << 0;
    QTest::newRow("second of one name") << "same(1).png" << QSize(64, 64) << QList<QPoint>{{32, 32}} << QList<QColor>{kMagenta} << 0;
    // Larger than the view: put together from several grabs.
    QTest::newRow("larger than the view")
        << "big.png" << QSize(1500, 1300)
        << QList<QPoint>{{2, 2}, {1497, 2}, {2, 1297}, {1497, 1297}, {745, 645}, {755, 655}, {1300, 1100}}
        << QList<QColor>{kQuarters[0], kQuarters[1], kQuarters[2], kQuarters[3], kQuarters[0], kQuarters[3], kQuarters[3]} << 0;
    // This picture lies below the 3000 pixel block; both of its corners must have been reached
    // without a shift.
    QTest::newRow("far down the page") << "far.png" << QSize(80, 80) << QList<QPoint>{{0, 0}, {79, 79}} << QList<QColor>{kOrange, kOrange} << 0;
}

void TestImageGrabDialog::savedPicture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QColor>, colours);
    QFETCH(int, tolerance);
    // Reads from m_main's latest capture folder, so it holds the main page's files only as long as
    // no other page has been loaded into that window.
    const QImage image(m_main->captureFolder() + QLatin1Char('/') + name);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    // Points and colours belong together by index. For big.png, (745,645) and (755,655) lie just
    // either side of the middle at (750,650), so the first must have the top-left colour and the
    // second the bottom-right one; grabs joined with a larger shift would fail there.
    for (int i = 0; i < points.size(); ++i) {
        const QColor seen = image.pixelColor(points.at(i));
        QVERIFY2(near(seen, colours.at(i), tolerance),
                 qPrintable(QStringLiteral("%1 at (%2,%3)").arg(seen.name()).arg(points.at(i).x()).arg(points.at(i).y())));
    }
}

void TestImageGrabDialog::typeFilter_data()
{
    QTest::addColumn<QList<bool>>("boxes"); // JPG, GIF, PNG, JPEG
    QTest::addColumn<QStringList>("names");
    QTest::newRow("all") << QList<bool>{true, true, true, true}
                         << QStringList{"a.jpg", "b.JPG", "c.jpeg", "d.gif", "e.png"};
    // The ending is compared without regard to case, so b.JPG passes, but "jpeg" has a box of its
    // own and c.jpeg does not.
    QTest::newRow("JPG") << QList<bool>{true, false, false, false} << QStringList{"a.jpg", "b.JPG"};
    QTest::newRow("JPEG") << QList<bool>{false, false, false, true} << QStringList{"c.jpeg"};
    QTest::newRow("GIF and PNG") << QList<bool>{false, true, true, false} << QStringList{"d.gif", "e.png"};
    // With nothing ticked the load still ends well; it just saves no file.
    QTest::newRow("none") << QList<bool>{false, false, false, false} << QStringList{};
}

void TestImageGrabDialog::typeFilter()
{
    QFETCH(QList<bool>, boxes);
    QFETCH(QStringList, names);
    Dialog *dialog = m_main.get();
    const QString save = useFreshSaveFolder(dialog);
    // In the order of the "boxes" column, which must stay JPG, GIF, PNG, JPEG in both places.
    const char *boxNames[] = {"todownload_jpg_checkBox", "todownload_gif_checkBox", "todownload_png_checkBox",
                              "todownload_jpeg_checkBox"};
    for (int i = 0; i < 4; ++i)
        child<QCheckBox>(dialog, boxNames[i])->setChecked(boxes.at(i));
    // The result is kept and checked only after the boxes are ticked again: a failed check returns
    // at once, and the shared window would carry this row's filter into later tests.
    const bool ok = load(dialog, m_server.url(QStringLiteral("/types.html")).toString());
    for (const char *name : boxNames)
        child<QCheckBox>(dialog, name)->setChecked(true);
    QVERIFY(ok);
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(fileNames(dialog->captureFolder()), sorted);
    QCOMPARE(child<QListWidget>(dialog, "todownload_files_listWidget")->count(), names.size());
    // Shows that the capture went into the folder set for this row and not into one left from an
    // earlier load.
    QVERIFY(dialog->captureFolder().startsWith(save + QLatin1Char('/')));
}

void TestImageGrabDialog::minimumSize_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QStringList>("names");
    // At 50 x 50 the limit itself passes, while 49 x 200 fails by its width and 200 x 49 by its
    // height.
    QTest::newRow("default 50 x 50") << 50 << 50 << QStringList{"50x50.png", "100x100.png"};
    QTest::newRow("1 x 1") << 1 << 1 << QStringList{"49x200.png", "50x50.png", "200x49.png", "100x100.png"};
    QTest::newRow("100 x 100") << 100 << 100 << QStringList{"100x100.png"};
    // Both limits must be met at once: 49 x 200 fits exactly, while 50 x 50, 200 x 49 and 100 x
    // 100 are wide enough but lower than 200.
    QTest::newRow("49 x 200") << 49 << 200 << QStringList{"49x200.png"};
    // One pixel wider than the widest picture, 200, so none passes.
    QTest::newRow("201 x 1") << 201 << 1 << QStringList{};
}

void TestImageGrabDialog::minimumSize()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QStringList, names);
    Dialog *dialog = m_main.get();
    useFreshSaveFolder(dialog);
    child<QSpinBox>(dialog, "todownload_imageminwidth_spinBox")->setValue(width);
    child<QSpinBox>(dialog, "todownload_imageminheight_spinBox")->setValue(height);
    // Remembered for rows in which nothing is saved, since the label then keeps the text of the
    // load before.
    const QString labelBefore = child<QLabel>(dialog, "todownload_urls_label")->text();
    const bool ok = load(dialog, m_server.url(QStringLiteral("/sizes.html")).toString());
    // Back to the default of 50 before the first check, so that a failing row leaves the shared
    // window as the next test needs it.
    child<QSpinBox>(dialog, "todownload_imageminwidth_spinBox")->setValue(50);
    child<QSpinBox>(dialog, "todownload_imageminheight_spinBox")->setValue(50);
    QVERIFY(ok);
    QStringList paths;
    for (const QString &name : names)
        paths.append(dialog->captureFolder() + QLatin1Char('/') + name);
    QCOMPARE(itemPaths(dialog), paths);
    // For the default row two of the four pictures pass, which gives "Saved Images: (2/4)".
    QCOMPARE(child<QLabel>(dialog, "todownload_urls_label")->text(),
             names.isEmpty() ? labelBefore : QStringLiteral("Saved Images: (%1/4)").arg(names.size()));
}

void TestImageGrabDialog::pageWithoutPictures()
{
    auto dialog = newDialog();
    QVERIFY(load(dialog.get(), m_server.url(QStringLiteral("/sizes.html")).toString()));
    // The first page puts two items into the list, so the empty page has something to clear.
    QCOMPARE(child<QListWidget>(dialog.get(), "todownload_files_listWidget")->count(), 2);
    const QString save = useFreshSaveFolder(dialog.get());
    QVERIFY(load(dialog.get(), m_server.url(QStringLiteral("/none.html")).toString()));
    QCOMPARE(child<QListWidget>(dialog.get(), "todownload_files_listWidget")->count(), 0);
    // Not even a folder named by the time is made when the page has no pictures, and
    // captureFolder() no longer names the earlier one.
    QCOMPARE(QDir(save).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(dialog->captureFolder().isEmpty());

    // A new window is needed for the label, because the first one has already counted the pictures
    // of /sizes.html.
    auto fresh = newDialog();
    QVERIFY(load(fresh.get(), m_server.url(QStringLiteral("/none.html")).toString()));
    QCOMPARE(child<QLabel>(fresh.get(), "todownload_urls_label")->text(), QStringLiteral("Images:"));
}

void TestImageGrabDialog::allPicturesFiltered()
{
    auto dialog = newDialog();
    const QString save = useFreshSaveFolder(dialog.get());
    // Far wider than the widest picture on the page, 200 pixels, so all four are turned away.
    child<QSpinBox>(dialog.get(), "todownload_imageminwidth_spinBox")->setValue(999999);
    QVERIFY(load(dialog.get(), m_server.url(QStringLiteral("/sizes.html")).toString()));
    // The folder is made once the page has pictures, even when none passes.
    const QStringList folders = QDir(save).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(folders.size(), 1);
    QCOMPARE(fileNames(save + QLatin1Char('/') + folders.first()), QStringList());
    // With nothing saved the label keeps its starting text, although the page did have pictures.
    QCOMPARE(child<QLabel>(dialog.get(), "todownload_urls_label")->text(), QStringLiteral("Images:"));
}

void TestImageGrabDialog::failedLoad()
{
    Dialog *dialog = m_main.get();
    // A load that fails must leave the list as it was, unlike a page without pictures, which
    // empties it.
    const QStringList before = itemPaths(dialog);
    TestUtil::RefusingPort refusing;
    // load() gives false on a time-out as well; the message checked next shows that the window
    // itself reported the failure.
    QVERIFY(!load(dialog, QStringLiteral("http://127.0.0.1:%1/main.html").arg(refusing.port())));
    QCOMPARE(child<QLabel>(dialog, "todownload_info_label")->text(), QStringLiteral("Failed to load URL"));
    QCOMPARE(itemPaths(dialog), before);
    QVERIFY(!dialog->isLoading());
    QCOMPARE(child<QPushButton>(dialog, "todownload_download_pushButton")->text(), QStringLiteral("Download"));
}

void TestImageGrabDialog::escapedAddress()
{
    auto dialog = newDialog();
    // Clears the requests of earlier loads, so that the first one in the log is the page asked for
    // here.
    m_server.clearLog();
    // "%3F" is part of the path: decoded, it would start a query and ask for "/q".
    QVERIFY(load(dialog.get(), m_server.url(QStringLiteral("/q%3Fpage.html")).toString()));
    QCOMPARE(m_server.requests().first().target, QByteArray("/q%3Fpage.html"));
    QCOMPARE(child<QListWidget>(dialog.get(), "todownload_files_listWidget")->count(), 1);
}

void TestImageGrabDialog::removeImage()
{
    auto dialog = newDialog();
    QVERIFY(load(dialog.get(), m_server.url(QStringLiteral("/sizes.html")).toString()));
    auto *list = child<QListWidget>(dialog.get(), "todownload_files_listWidget");
    const QStringList paths = itemPaths(dialog.get());
    QCOMPARE(paths.size(), 2);
    // The action works on the current row, so the row is chosen before it is triggered.
    list->setCurrentRow(0);
    child<QAction>(dialog.get(), "actionRemove_Image")->trigger();
    // Only the chosen item goes, and its file with it; the other keeps its place and its file.
    QCOMPARE(itemPaths(dialog.get()), paths.mid(1));
    QVERIFY(!QFile::exists(paths.at(0)));
    QVERIFY(QFile::exists(paths.at(1)));

    // An item whose file is already gone just leaves the list.
    QVERIFY(QFile::remove(paths.at(1)));
    list->setCurrentRow(0);
    child<QAction>(dialog.get(), "actionRemove_Image")->trigger();
    QCOMPARE(list->count(), 0);
}

void TestImageGrabDialog::removeAll_data()
{
    QTest::addColumn<bool>("userFile");
    QTest::newRow("only the list's files") << false;
    QTest::newRow("with a file of the user's") << true;
}

void TestImageGrabDialog::removeAll()
{
    QFETCH(bool, userFile);
    auto dialog = newDialog();
    const QString save = useFreshSaveFolder(dialog.get());
    // Lies in the save folder, beside the capture's own folder, so it shows whether the removal
    // reaches too far up.
    QFile outside(save + QStringLiteral("/outside.txt"));
    QVERIFY(outside.open(QIODevice::WriteOnly));
    outside.close();
    QVERIFY(load(dialog.get(), m_server.url(QStringLiteral("/main.html")).toString()));
    const QString folder = dialog->captureFolder();
    // Taken before the removal, because the list no longer knows the paths afterwards.
    const QStringList paths = itemPaths(dialog.get());
    QCOMPARE(paths.size(), 8);
    if (userFile) {
        // A file in the capture folder that the list does not know. It is closed straight away, as
        // only its existence matters.
        QFile mine(folder + QStringLiteral("/mine.txt"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.close();
    }
    child<QAction>(dialog.get(), "actionRemove_All_Images")->trigger();
    QCOMPARE(child<QListWidget>(dialog.get(), "todownload_files_listWidget")->count(), 0);
    for (const QString &path : paths)
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    // The folder goes only when removing the listed files leaves it empty, so it exists afterwards
    // exactly in the row with the user's file.
    QCOMPARE(QFileInfo::exists(folder), userFile);
    if (userFile)
        QCOMPARE(fileNames(folder), QStringList{QStringLiteral("mine.txt")});
    QVERIFY(QFile::exists(save + QStringLiteral("/outside.txt")));

    // With an empty list nothing happens.
    child<QAction>(dialog.get(), "actionRemove_All_Images")->trigger();
    QVERIFY(QFile::exists(save + QStringLiteral("/outside.txt")));
}

void TestImageGrabDialog::cancelWhileLoading()
{
    TestHttpServer::Resource slow;
    slow.body = page({img(QStringLiteral("/pics/blue.png"))});
    slow.contentType = "text/html";
    slow.stallAfterBytes = 10;
    // Ten minutes, longer than the waits in this test, so the page cannot finish by itself before
    // the button cancels it.
    slow.stallMs = 600000;
    m_server.setResource(QStringLiteral("/slow.html"), slow);
    auto dialog = newDialog();
    // Set before the first click and kept through both loads, so it counts the ends of both.
    QSignalSpy ended(dialog.get(), &Dialog::loadEnded);
    child<QLineEdit>(dialog.get(), "todownload_webpageurl_lineEdit")->setText(m_server.url(QStringLiteral("/slow.html")).toString());
    auto *button = child<QPushButton>(dialog.get(), "todownload_download_pushButton");
    // Clicked directly, because load() would wait for an end that has to be caused here first.
    button->click();
    QVERIFY(dialog->isLoading());
    QCOMPARE(button->text(), QStringLiteral("Cancel"));
    QVERIFY(!child<QLineEdit>(dialog.get(), "todownload_webpageurl_lineEdit")->isEnabled());
    QVERIFY(child<QWidget>(dialog.get(), "todownload_loading_progressBar")->isVisible());
    // Waits until the server has the request, so that the second click stops a load that is really
    // under way.
    QVERIFY(TestUtil::waitFor([&] { return m_server.requestCount(QStringLiteral("/slow.html")) > 0; }, 60000));
    button->click();
    // The window is back in its idle state as soon as the click returns, with no event loop in
    // between.
    QVERIFY(!dialog->isLoading());
    QCOMPARE(button->text(), QStringLiteral("Download"));
    QVERIFY(child<QLineEdit>(dialog.get(), "todownload_webpageurl_lineEdit")->isEnabled());
    QVERIFY(!child<QWidget>(dialog.get(), "todownload_loading_progressBar")->isVisible());
    QVERIFY(child<QLabel>(dialog.get(), "todownload_urls_label")->isVisible());
    // The stopped load starts no capture afterwards.
    QVERIFY(load(dialog.get(), m_server.url(QStringLiteral("/none.html")).toString()));
    // /none.html accounts for one end and the cancelled load for the other; a late end of the
    // stopped page would make a third.
    QCOMPARE(ended.size(), 2);
    QCOMPARE(child<QListWidget>(dialog.get(), "todownload_files_listWidget")->count(), 0);
}

void TestImageGrabDialog::preview()
{
    auto dialog = newDialog();
    QVERIFY(load(dialog.get(), m_server.url(QStringLiteral("/main.html")).toString()));
    auto *list = child<QListWidget>(dialog.get(), "todownload_files_listWidget");
    // Each preview is a window of its own, so they are found among the top-level widgets. Hidden
    // ones are left out, as a closed window may live on until it is deleted.
    const auto annotations = [] {
        QList<EkScreenAnnotation *> shown;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *annotation = qobject_cast<EkScreenAnnotation *>(widget); annotation && annotation->isVisible())
                shown.append(annotation);
        }
        return shown;
    };
    QCOMPARE(annotations().size(), 0);

    list->setCurrentRow(0); // red.jpg, 120 x 80
    child<QAction>(dialog.get(), "actionPreview_Image")->trigger();
    QCOMPARE(annotations().size(), 1);
    // A QPointer turns null when its object is deleted, which is how the test notices further down
    // that the preview is gone.
    QPointer<EkScreenAnnotation> first = annotations().first();
    QCOMPARE(first->size(), QSize(120, 80));
    // Centred, then moved by at most 200 pixels each way.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // (60,40) is half of the picture's 120 x 80, so this is the top-left corner of a centred
    // preview.
    const QPoint centred = screen.center() - QPoint(60, 40);
    // The limit is 201 rather than 200, which leaves one pixel for rounding the centre.
    QVERIFY2(qAbs(first->x() - centred.x()) <= 201 && qAbs(first->y() - centred.y()) <= 201,
             qPrintable(QStringLiteral("%1,%2").arg(first->x()).arg(first->y())));

    // A double click on a thumbnail previews it too; the previews stand on their own.
    emit list->itemDoubleClicked(list->item(1));
    QCOMPARE(annotations().size(), 2);
    // A double click on a preview closes and deletes it. The deletion may come later through the
    // event loop, hence the wait.
    QTest::mouseDClick(first.data(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(TestUtil::waitFor([&] { return first.isNull(); }));
    QCOMPARE(annotations().size(), 1);
    // The preview left over is that of blue.png, so closing the first did not touch the second.
    QCOMPARE(annotations().first()->size(), QSize(60, 90));

    // A picture whose file is gone shows nothing.
    QVERIFY(QFile::remove(list->item(2)->data(Qt::UserRole).toString()));
    // The item is still in the list although its file has been deleted, so the action does run and
    // has to cope with a picture it cannot read.
    list->setCurrentRow(2);
    child<QAction>(dialog.get(), "actionPreview_Image")->trigger();
    QCOMPARE(annotations().size(), 1);
}

void TestImageGrabDialog::textsFit_data()
{
    TestUtil::addLanguageRows(QStringLiteral(":/langs"));
}

void TestImageGrabDialog::textsFit()
{
    QFETCH(QString, language);
    // The language must be in place before the window is built. Declared first, it also outlives
    // the window, which is destroyed before it.
    const TestUtil::ScopedLanguage scoped(QStringLiteral(":/langs"), language);
    QVERIFY(scoped.loaded());
    const std::unique_ptr<Dialog> dialog = newDialog();
    // Whether a text is cut depends on the final sizes, so the window must have been laid out and
    // exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QStringList cut = TestUtil::cutTextsOnEveryTab(dialog.get());
    // An empty list passes; otherwise the message names each cut text on a line of its own.
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestImageGrabDialog::startsInEveryLanguage_data()
{
    TestUtil::addFamilyLanguageRows();
}

// Started with the main program's language, as the loader finds it in the settings: every text the
// translation words differently is shown so, and the message line stays empty although the
// language change reaches the window after the constructor emptied it.
void TestImageGrabDialog::startsInEveryLanguage()
{
    QFETCH(QString, language);
    // The main program's settings, not hurno's own: this is where the loader looks for the chosen
    // language.
    QSettings main(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    main.remove(QStringLiteral("Language"));
    QHash<QString, QString> english;
    {
        // The block ends this window before the language is stored, so only its texts remain as
        // the reference for the second one.
        Dialog dialog;
        // Delivers the waiting language change now; without it the texts would be read before the
        // window has reacted to it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        english = TestUtil::shownTexts(&dialog);
    }
    main.setValue(QStringLiteral("Language"), language);
    // Written out before the next window is built, whose loader reads the setting.
    main.sync();
    {
        Dialog dialog;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(child<QLabel>(&dialog, "todownload_info_label")->text(), QString());
        const QHash<QString, QString> catalogue = TestUtil::translationsIn(
            TestUtil::sourceDir() + QStringLiteral("/resources/langs/hurno/") + language + QStringLiteral(".ts"));
        // A catalogue that is missing or cannot be read would leave nothing to compare, and the
        // test would pass without having checked anything.
        QVERIFY2(!catalogue.isEmpty(), qPrintable(language));
        int judged = 0;
        // Compares the two windows' texts with the help of the catalogue: one that is translated
        // there but looks the same in both windows is returned as unchanged. The number of texts
        // compared comes back in judged.
        const QStringList unchanged = TestUtil::unchangedTexts(english, TestUtil::shownTexts(&dialog), catalogue, &judged);
        QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(QLatin1Char('\n'))));
        // Guards against an empty pass: at least eleven texts must really have been compared.
        QVERIFY(judged > 10);
    }
    // The next row and later code must start without a stored language, and a language such as
    // Arabic may have turned the whole application right to left.
    main.remove(QStringLiteral("Language"));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

int main(int argc, char *argv[])
{
    // Made before the application and before the first use of QSettings, and destroyed last of all
    // the objects here.
    TestSandbox sandbox;
    // Some settings the web engine relies on must be in place before the application object
    // exists, so this call has to stay above it.
    EkPageImageCapture::prepareApplication();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Declared after the application and so destroyed before it, as the windows the test may still
    // hold need a living QApplication.
    TestImageGrabDialog test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_imagegrabdialog.moc"
