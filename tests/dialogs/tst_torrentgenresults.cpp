#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"
#include "dialogs/ektorrentgenresultsdialog.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

// The generation window: progress to the end, the outcome shown, and what Finish hands over.
class TestTorrentGenResults : public QObject
{
    Q_OBJECT
private slots:
    void progressHashAndFinish();
    void failureSeedsNothing();
    void secondStartWhileRunningIsRefused();
    void uncheckedSeedingAddsNothing();

private:
    EkTorrentCreateRequest request(const QString &name, qint64 size) const;
    template<typename T>
    static T *part(QObject *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
};

EkTorrentCreateRequest TestTorrentGenResults::request(const QString &name, qint64 size) const
{
    const QString folder = TestSandbox::instance()->makeDir(name);
    TestUtil::writeGeneratedFile(folder + QStringLiteral("/data.bin"), 9, size);
    EkTorrentCreateRequest r;
    r.sourcePath = folder + QStringLiteral("/data.bin");
    r.torrentPath = folder + QStringLiteral("/data.bin.torrent");
    r.pieceLength = 32768;
    r.superSeedingFlag = 1;
    return r;
}

void TestTorrentGenResults::progressHashAndFinish()
{
    EkTorrentGenResultsDialog dialog;
    QSignalSpy done(&dialog, &EkTorrentGenResultsDialog::generationFinished);
    QSignalSpy finish(&dialog, &EkTorrentGenResultsDialog::finishGeneratingTorrent);
    const EkTorrentCreateRequest r = request(QStringLiteral("ten"), 10 * 32768 - 5);
    QVERIFY(dialog.startGeneration(r));
    QVERIFY(dialog.isVisible());
    QVERIFY(!part<QPushButton>(&dialog, "finish_pushButton")->isEnabled());
    QCOMPARE(part<QLabel>(&dialog, "torrentpath_label")->text(), r.torrentPath);
    QVERIFY(done.wait(60000));
    QCOMPARE(done.at(0).at(0).toBool(), true);

    QProgressBar *bar = part<QProgressBar>(&dialog, "progressBar");
    QCOMPARE(bar->maximum(), 10);
    QCOMPARE(bar->value(), 10);
    QCOMPARE(part<QLabel>(&dialog, "infohash_label")->text(), dialog.lastResult().infoHash);
    QCOMPARE(dialog.lastResult().infoHash.size(), 40);
    QVERIFY(part<QPlainTextEdit>(&dialog, "magnetlink_plainTextEdit")->toPlainText().startsWith(QStringLiteral("magnet:?xt=urn:btih:")));
    QVERIFY(part<QPushButton>(&dialog, "finish_pushButton")->isEnabled());

    part<QPushButton>(&dialog, "finish_pushButton")->click();
    QVERIFY(dialog.isHidden());
    QCOMPARE(finish.size(), 1);
    QCOMPARE(finish.at(0).at(0).toBool(), true);
    QCOMPARE(finish.at(0).at(1).toString(), r.torrentPath);
    QCOMPARE(finish.at(0).at(2).toInt(), 1);
}

void TestTorrentGenResults::failureSeedsNothing()
{
    EkTorrentGenResultsDialog dialog;
    QSignalSpy done(&dialog, &EkTorrentGenResultsDialog::generationFinished);
    QSignalSpy finish(&dialog, &EkTorrentGenResultsDialog::finishGeneratingTorrent);
    EkTorrentCreateRequest r = request(QStringLiteral("nofolder"), 1000);
    r.sourcePath = TestSandbox::instance()->makeDir(QStringLiteral("nofolder/empty"));
    QVERIFY(dialog.startGeneration(r));
    QVERIFY(done.wait(60000));
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QLabel *error = part<QLabel>(&dialog, "error_label");
    QVERIFY(error->isVisibleTo(&dialog));
    QVERIFY(error->text().contains(QStringLiteral("no files")));
    QVERIFY(part<QLabel>(&dialog, "infohash_label")->text().isEmpty());
    QVERIFY(!part<QCheckBox>(&dialog, "seedingafterfinish_checkBox")->isChecked());
    part<QPushButton>(&dialog, "finish_pushButton")->click();
    QCOMPARE(finish.size(), 1);
    QCOMPARE(finish.at(0).at(0).toBool(), false);
}

void TestTorrentGenResults::secondStartWhileRunningIsRefused()
{
    EkTorrentGenResultsDialog dialog;
    QSignalSpy running(&dialog, &EkTorrentGenResultsDialog::generationRunningChanged);
    QSignalSpy done(&dialog, &EkTorrentGenResultsDialog::generationFinished);
    const EkTorrentCreateRequest first = request(QStringLiteral("first"), 200000);
    const EkTorrentCreateRequest second = request(QStringLiteral("second"), 1000);
    QVERIFY(dialog.startGeneration(first));
    // The first one reports through the event loop, which has not run yet: it is still running.
    QVERIFY(dialog.isGenerating());
    QVERIFY(!dialog.startGeneration(second));
    QVERIFY(part<QLabel>(&dialog, "error_label")->text().contains(QStringLiteral("being made")));
    QCOMPARE(part<QLabel>(&dialog, "torrentpath_label")->text(), first.torrentPath);
    QVERIFY(done.wait(60000));
    QVERIFY(dialog.lastResult().ok);
    QVERIFY(!QFileInfo::exists(second.torrentPath));
    QCOMPARE(running.size(), 2);
    QCOMPARE(running.at(0).at(0).toBool(), true);
    QCOMPARE(running.at(1).at(0).toBool(), false);
    // Once done, the next one starts and the stale message is gone.
    QVERIFY(dialog.startGeneration(second));
    QVERIFY(part<QLabel>(&dialog, "error_label")->text().isEmpty());
    QVERIFY(done.wait(60000));
    QVERIFY(QFileInfo::exists(second.torrentPath));
}

void TestTorrentGenResults::uncheckedSeedingAddsNothing()
{
    EkTorrentGenResultsDialog dialog;
    QSignalSpy done(&dialog, &EkTorrentGenResultsDialog::generationFinished);
    QSignalSpy finish(&dialog, &EkTorrentGenResultsDialog::finishGeneratingTorrent);
    QVERIFY(dialog.startGeneration(request(QStringLiteral("unticked"), 5000)));
    QVERIFY(done.wait(60000));
    part<QCheckBox>(&dialog, "seedingafterfinish_checkBox")->setChecked(false);
    part<QPushButton>(&dialog, "finish_pushButton")->click();
    QVERIFY(dialog.isHidden());
    QCOMPARE(finish.size(), 1);
    QCOMPARE(finish.at(0).at(0).toBool(), false);
}

DORVU_TEST_WIDGETS_MAIN(TestTorrentGenResults)
#include "tst_torrentgenresults.moc"
