#include "tests/support/dorvutest.h"
#include "mainwindow/mainwindow.h"
#include "tests/support/testutil.h"

#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include <memory>

// The window on a real display (Xvfb, 1280 x 1024): where it opens and that it paints.
class TestWindowScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstStartGeometry();
    void mainAreasPainted_data();
    void mainAreasPainted();

private:
    std::unique_ptr<MainWindow> m_window;
    QImage m_shot;
};

void TestWindowScreen::initTestCase()
{
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Let the layouts settle and the first frames reach the screen.
    QTest::qWait(1500);
    m_shot = QGuiApplication::primaryScreen()->grabWindow(m_window->winId()).toImage();
    QVERIFY(!m_shot.isNull());
}

void TestWindowScreen::cleanupTestCase()
{
    m_window.reset();
}

void TestWindowScreen::firstStartGeometry()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(screen.size(), QSize(1280, 1024));
    // Nothing stored: 80 % of the screen, centred.
    QCOMPARE(m_window->geometry(), QRect(128, 102, 1024, 819));
    QCOMPARE(m_window->mainSplitter->sizes().size(), 2);
}

void TestWindowScreen::mainAreasPainted_data()
{
    QTest::addColumn<QString>("area");
    for (const char *area : {"menubar", "mainToolBar", "speedgui_toolbar", "maindownloads_tableWidget", "bottom_stackedWidget",
                             "main_dockWidget", "statusbar"})
        QTest::newRow(area) << QString::fromLatin1(area);
}

void TestWindowScreen::mainAreasPainted()
{
    QFETCH(QString, area);
    auto *widget = m_window->findChild<QWidget *>(area);
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    const QRect rect = QRect(widget->mapTo(m_window.get(), QPoint(0, 0)), widget->size()).intersected(m_shot.rect());
    QVERIFY2(rect.width() > 10 && rect.height() > 10, qPrintable(area));
    // A painted area shows text, lines or pictures: more than a couple of colours.
    QSet<QRgb> colours;
    for (int y = rect.top(); y <= rect.bottom(); y += 1)
        for (int x = rect.left(); x <= rect.right(); x += 1)
            colours.insert(m_shot.pixel(x, y));
    QVERIFY2(colours.size() > 3, qPrintable(QStringLiteral("%1: %2 colours").arg(area).arg(colours.size())));
}

DORVU_TEST_WIDGETS_MAIN(TestWindowScreen)
#include "tst_windowscreen.moc"
