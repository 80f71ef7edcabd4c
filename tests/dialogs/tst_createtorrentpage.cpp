#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"
#include "core/base/ekutilities.h"
#include "dialogs/ekcreatetorrentpage.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

// The create-torrent page: piece lengths, default paths, trackers and the request it hands over.
class TestCreateTorrentPage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void autoPieceLength_data();
    void autoPieceLength();
    void autoPieceLengthRisesWithSize();
    void chosenPieceLength();
    void torrentPaths_data();
    void torrentPaths();
    void defaultTrackers();
    void requestFromTheFields();
    void resetForgetsNodesAndSeeds();
    void generateNeedsASourceAndNoRunningGeneration();

private:
    template<typename T>
    T *part(const char *name) const
    {
        T *widget = m_page->findChild<T *>(QLatin1String(name));
        Q_ASSERT(widget);
        return widget;
    }

    std::unique_ptr<EkCreateTorrentPage> m_page;
    EkUtilities::DorvuDocs::EkInitDoc m_doc;
};

void TestCreateTorrentPage::init()
{
    m_doc.applicationName = QStringLiteral("Dorvu");
    m_doc.version = QStringLiteral("1.3.8");
    m_doc.homeUrl = QStringLiteral("https://www.dorvu.org");
    m_page = std::make_unique<EkCreateTorrentPage>();
    m_page->setInitDoc(&m_doc);
    m_page->resetCreateTorrentPage();
}

void TestCreateTorrentPage::autoPieceLength_data()
{
    constexpr qint64 MiB = 1024 * 1024;
    constexpr qint64 GiB = 1024 * MiB;
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("piece");
    QTest::addColumn<QString>("pieces");
    QTest::newRow("1 byte") << qint64(1) << 32768 << "1";
    QTest::newRow("50 MiB - 1") << 50 * MiB - 1 << 32768 << "1600";
    QTest::newRow("50 MiB") << 50 * MiB << 65536 << "800";
    QTest::newRow("200 MiB - 1") << 200 * MiB - 1 << 65536 << "3200";
    QTest::newRow("200 MiB") << 200 * MiB << 131072 << "1600";
    QTest::newRow("500 MiB") << 500 * MiB << 262144 << "2000";
    QTest::newRow("1 GiB - 1") << GiB - 1 << 262144 << "4096";
    QTest::newRow("1 GiB") << GiB << 524288 << "2048";
    QTest::newRow("2 GiB - 1") << 2 * GiB - 1 << 524288 << "4096";
    QTest::newRow("2 GiB") << 2 * GiB << 1048576 << "2048";
    QTest::newRow("4 GiB - 1") << 4 * GiB - 1 << 1048576 << "4096";
    QTest::newRow("4 GiB") << 4 * GiB << 2097152 << "2048";
    QTest::newRow("8 GiB") << 8 * GiB << 4194304 << "2048";
    QTest::newRow("16 GiB") << 16 * GiB << 8388608 << "2048";
    QTest::newRow("32 GiB") << 32 * GiB << 16777216 << "2048";
    QTest::newRow("64 GiB - 1") << 64 * GiB - 1 << 16777216 << "4096";
    QTest::newRow("1 TiB") << 1024 * GiB << 16777216 << "65536";
}

void TestCreateTorrentPage::autoPieceLength()
{
    QFETCH(qint64, size);
    QFETCH(int, piece);
    QFETCH(QString, pieces);
    QCOMPARE(EkCreateTorrentPage::autoPieceLength(size), piece);
    m_page->setTorrentSourceSize(size);
    QCOMPARE(m_page->pieceLength(), piece);
    QCOMPARE(part<QLabel>("newtorrenttask_piecenum_label")->text(), pieces);
}

void TestCreateTorrentPage::autoPieceLengthRisesWithSize()
{
    int last = 0;
    for (qint64 size = 1; size < (qint64(1) << 42); size = size * 3 / 2 + 1) {
        const int piece = EkCreateTorrentPage::autoPieceLength(size);
        QVERIFY(piece >= last);
        QCOMPARE(piece & (piece - 1), 0);
        QVERIFY(piece <= 16 * 1024 * 1024);
        last = piece;
    }
}

void TestCreateTorrentPage::chosenPieceLength()
{
    QComboBox *box = part<QComboBox>("newtorrenttask_piecelen_comboBox");
    QLabel *pieceLabel = part<QLabel>("newtorrenttask_piecelen_label");
    // Without a source the label only names the choice.
    box->setCurrentIndex(2);
    QCOMPARE(pieceLabel->text(), QStringLiteral("64 KB"));
    QCOMPARE(m_page->pieceLength(), 0);

    box->setCurrentIndex(5);
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("chosen"));
    QVERIFY(TestUtil::writeGeneratedFile(folder + QStringLiteral("/a.mkv"), 1, 1000000));
    m_page->setSource(folder + QStringLiteral("/a.mkv"));
    QCOMPARE(m_page->pieceLength(), 524288);
    QCOMPARE(part<QLabel>("newtorrenttask_piecenum_label")->text(), QStringLiteral("2"));
    QCOMPARE(part<QLabel>("newtorrenttask_totalsize_label")->text(), EkUtilities::formatSize(1000000.0f, 'f', 2));
    box->setCurrentIndex(0);
    QCOMPARE(m_page->pieceLength(), 32768);
    QCOMPARE(part<QLabel>("newtorrenttask_piecenum_label")->text(), QStringLiteral("31"));

    QCOMPARE(EkCreateTorrentPage::pieceLengthOfItem(QStringLiteral("4096 KB")), 4194304);
    QCOMPARE(EkCreateTorrentPage::pieceLengthOfItem(QStringLiteral("  ")), 131072);
}

void TestCreateTorrentPage::torrentPaths_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("file") << "/t/a.mkv" << false << "/t/a.mkv.torrent";
    QTest::newRow("folder") << "/t/d" << true << "/t/d.torrent";
    QTest::newRow("folder with slash") << "/t/d/" << true << "/t/d.torrent";
}

void TestCreateTorrentPage::torrentPaths()
{
    QFETCH(QString, source);
    QFETCH(bool, folder);
    QFETCH(QString, path);
    QCOMPARE(EkCreateTorrentPage::torrentPathFor(source, folder), path);
}

void TestCreateTorrentPage::defaultTrackers()
{
    const QStringList all = EkCreateTorrentPage::defaultTrackers();
    QCOMPARE(all.size(), 8);
    QCOMPARE(all.at(0), all.at(7));
    QVERIFY(all.at(1).startsWith(QStringLiteral("udp://")) && all.at(1).endsWith(QStringLiteral(":80/announce\n")));

    QPlainTextEdit *trackers = part<QPlainTextEdit>("newtorrenttask_trackers_plainTextEdit");
    QCheckBox *useDefault = part<QCheckBox>("newtorrenttask_defaulttrackers_checkBox");
    QVERIFY(useDefault->isChecked());
    QVERIFY(all.contains(trackers->toPlainText()));
    useDefault->setChecked(false);
    QVERIFY(trackers->toPlainText().isEmpty());
    useDefault->setChecked(true);
    QVERIFY(all.contains(trackers->toPlainText()));
}

void TestCreateTorrentPage::requestFromTheFields()
{
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("fields/d"));
    QVERIFY(TestUtil::writeGeneratedFile(folder + QStringLiteral("/x.bin"), 1, 300));
    m_page->setSource(folder);
    part<QPlainTextEdit>("newtorrenttask_trackers_plainTextEdit")->setPlainText(
        QStringLiteral(" http://a/announce \n\n   \nudp://b:1/announce\n"));
    part<QLineEdit>("newtorrenttask_publisherurl_lineEdit")->setText(QStringLiteral("HTTP://"));
    part<QCheckBox>("newtorrenttask_adddhtnodes_checkBox")->setChecked(true);
    part<QPlainTextEdit>("newtorrenttask_adddhtnodes_plainTextEdit")->setPlainText(QStringLiteral("h:6881\n \n"));
    part<QPlainTextEdit>("newtorrenttask_addwebseeds_plainTextEdit")->setPlainText(QStringLiteral("http://w/"));
    part<QCheckBox>("newtorrenttask_enablesuperseeding_checkBox")->setChecked(true);

    QSignalSpy generate(m_page.get(), &EkCreateTorrentPage::generateRequested);
    part<QPushButton>("newtorrenttask_generate_pushButton")->click();
    QCOMPARE(generate.size(), 1);
    const auto r = generate.at(0).at(0).value<EkTorrentCreateRequest>();
    QCOMPARE(r.creator, QStringLiteral("Dorvu/1.3.8"));
    QCOMPARE(r.sourcePath, QDir::toNativeSeparators(folder));
    QCOMPARE(r.torrentPath, QDir::toNativeSeparators(QFileInfo(folder).absolutePath() + QStringLiteral("/d.torrent")));
    QCOMPARE(r.pieceLength, 32768);
    // Blank lines are gone, the rest trimmed.
    QCOMPARE(r.trackers, QStringList({QStringLiteral("http://a/announce"), QStringLiteral("udp://b:1/announce")}));
    QCOMPARE(r.publisher, QStringLiteral("Dorvu"));
    QCOMPARE(r.publisherUrl, QStringLiteral("https://www.dorvu.org"));
    QVERIFY(r.comment.contains(QStringLiteral("https://www.dorvu.org")));
    QCOMPARE(r.dhtNodes, QStringList{QStringLiteral("h:6881")});
    QVERIFY(r.webSeeds.isEmpty());
    QVERIFY(!r.privateFlag);
    QCOMPARE(r.superSeedingFlag, 1);
}

void TestCreateTorrentPage::resetForgetsNodesAndSeeds()
{
    part<QCheckBox>("newtorrenttask_adddhtnodes_checkBox")->setChecked(true);
    part<QPlainTextEdit>("newtorrenttask_adddhtnodes_plainTextEdit")->setPlainText(QStringLiteral("h:1"));
    part<QCheckBox>("newtorrenttask_addwebseeds_checkBox")->setChecked(true);
    part<QPlainTextEdit>("newtorrenttask_addwebseeds_plainTextEdit")->setPlainText(QStringLiteral("http://w/"));
    m_page->resetCreateTorrentPage();
    QVERIFY(!part<QCheckBox>("newtorrenttask_adddhtnodes_checkBox")->isChecked());
    QVERIFY(!part<QPlainTextEdit>("newtorrenttask_adddhtnodes_plainTextEdit")->isEnabled());
    QVERIFY(!part<QPlainTextEdit>("newtorrenttask_addwebseeds_plainTextEdit")->isEnabled());
    QCOMPARE(part<QLineEdit>("newtorrenttask_publisherurl_lineEdit")->text(), QStringLiteral("http://"));
    const EkTorrentCreateRequest r = m_page->createRequest();
    QVERIFY(r.dhtNodes.isEmpty());
    QVERIFY(r.webSeeds.isEmpty());
}

void TestCreateTorrentPage::generateNeedsASourceAndNoRunningGeneration()
{
    QPushButton *generate = part<QPushButton>("newtorrenttask_generate_pushButton");
    QVERIFY(!generate->isEnabled());
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("gen"));
    QVERIFY(TestUtil::writeGeneratedFile(folder + QStringLiteral("/a.bin"), 1, 10));
    m_page->setSource(folder + QStringLiteral("/a.bin"));
    QVERIFY(generate->isEnabled());
    m_page->setGenerationRunning(true);
    QVERIFY(!generate->isEnabled());
    QSignalSpy spy(m_page.get(), &EkCreateTorrentPage::generateRequested);
    generate->click();
    QCOMPARE(spy.size(), 0);
    m_page->setGenerationRunning(false);
    QVERIFY(generate->isEnabled());
    m_page->resetCreateTorrentPage();
    QVERIFY(!generate->isEnabled());
}

DORVU_TEST_WIDGETS_MAIN(TestCreateTorrentPage)
#include "tst_createtorrentpage.moc"
