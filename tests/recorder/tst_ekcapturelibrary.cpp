#include "recorder/ekcapturelibrary.h"
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

class TestEkCaptureLibrary : public QObject
{
    Q_OBJECT

private slots:
    void bindsTheBuiltLibrary();
    void recorderStartsOnlyWithACompleteLibrary_data();
    void recorderStartsOnlyWithACompleteLibrary();
};

void TestEkCaptureLibrary::bindsTheBuiltLibrary()
{
    QVERIFY(QFile::exists(TestUtil::binDir() + QStringLiteral("/libnerit.so")));
    QVERIFY(EkCaptureLibrary::bindCaptureLibrary(TestUtil::binDir()));
    // Calls reach the library: nothing records, so there is nothing to stop.
    QCOMPARE(EkCaptureLibrary::stopRecordingAudioToMp3(), -1);
    QCOMPARE(EkCaptureLibrary::onDesktopAudioDataReady(0, 0), 0);
}

void TestEkCaptureLibrary::recorderStartsOnlyWithACompleteLibrary_data()
{
    QTest::addColumn<QString>("library"); // copied beside the program as libnerit.so; empty for none
    QTest::addColumn<bool>("binds");
    const QString tests = QCoreApplication::applicationDirPath();
    QTest::newRow("the built library") << TestUtil::binDir() + QStringLiteral("/libnerit.so") << true;
    QTest::newRow("without ActivateAudioInputDeviceLine")
        << tests + QStringLiteral("/neritstub-18/libnerit.so") << false;
    QTest::newRow("without CloseAudioInputDevices") << tests + QStringLiteral("/neritstub-23/libnerit.so") << false;
    QTest::newRow("no library") << QString() << false;
}

void TestEkCaptureLibrary::recorderStartsOnlyWithACompleteLibrary()
{
    QFETCH(QString, library);
    QFETCH(bool, binds);
    // The binding looks in the program's own folder, so program and library go to a folder of their own.
    const QString folder = TestSandbox::instance()->makeDir(QStringLiteral("app-") + QTest::currentDataTag());
    const QString program = folder + QStringLiteral("/capturebindprobe");
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/capturebindprobe"), program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!library.isEmpty())
        QVERIFY(QFile::copy(library, folder + QStringLiteral("/libnerit.so")));

    QProcess probe;
    probe.start(program, {});
    QVERIFY(probe.waitForFinished(30000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    if (binds) {
        QCOMPARE(out, QStringLiteral("bound\n"));
    } else {
        QCOMPARE(out, QStringLiteral("message: Program corrupted. Please reinstall the program.\n"));
    }
}

DORVU_TEST_GUILESS_MAIN(TestEkCaptureLibrary)
#include "tst_ekcapturelibrary.moc"
