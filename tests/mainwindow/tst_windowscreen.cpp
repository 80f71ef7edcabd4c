#include "tests/support/dorvutest.h"
#include "mainwindow/mainwindow.h"
#include "tests/mainwindow/formpart.h"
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
    static QStringList areas();
    // The colours the last grab shows in the area.
    int colours(const QString &area) const;

    std::unique_ptr<MainWindow> m_window;
    QImage m_shot;
};

void TestWindowScreen::initTestCase()
{
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The areas paint when they get to it (the search page's view last, on a loaded machine
    // seconds later): the screen is grabbed until every area shows, and judged by the last grab.
    TestUtil::waitFor([&] {
        m_shot = QGuiApplication::primaryScreen()->grabWindow(m_window->winId()).toImage();
        for (const QString &area : areas()) {
            if (colours(area) <= 3)
                return false;
        }
        return true;
    }, 60000);
    QVERIFY(!m_shot.isNull());
}

QStringList TestWindowScreen::areas()
{
    return {QStringLiteral("menubar"), QStringLiteral("mainToolBar"), QStringLiteral("speedgui_toolbar"),
            QStringLiteral("maindownloads_tableWidget"), QStringLiteral("bottom_stackedWidget"),
            QStringLiteral("main_dockWidget"), QStringLiteral("statusbar")};
}

int TestWindowScreen::colours(const QString &area) const
{
    const auto *widget = m_window->findChild<QWidget *>(area);
    if (!widget || m_shot.isNull())
        return 0;
    const QRect rect = QRect(widget->mapTo(m_window.get(), QPoint(0, 0)), widget->size()).intersected(m_shot.rect());
    QSet<QRgb> seen;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            seen.insert(m_shot.pixel(x, y));
    return int(seen.size());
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
    QCOMPARE(formPart<QSplitter>(m_window.get(), "mainSplitter")->sizes().size(), 2);
}

void TestWindowScreen::mainAreasPainted_data()
{
    QTest::addColumn<QString>("area");
    for (const QString &area : areas())
        QTest::newRow(qPrintable(area)) << area;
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
    const int seen = colours(area);
    QVERIFY2(seen > 3, qPrintable(QStringLiteral("%1: %2 colours").arg(area).arg(seen)));
}

DORVU_TEST_WIDGETS_MAIN(TestWindowScreen)
#include "tst_windowscreen.moc"
