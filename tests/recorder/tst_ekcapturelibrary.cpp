/*
 * Checks how the recorder binds its capture library and how it splits the name lists the library
 * returns. Binding is tried in-process against the built library, then in a separate probe program
 * that is copied to a folder of its own with a complete library, an incomplete one or none. The
 * probe's standard output tells the outcome. The list test fills a raw UTF-16 buffer itself and
 * passes it to namesFromBuffer, so it needs no library.
 */
#include "recorder/ekcapturelibrary.h"
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include <algorithm>
#include <vector>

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
    void nameListsDropEmptyNames_data();
    void nameListsDropEmptyNames();
};

void TestEkCaptureLibrary::nameListsDropEmptyNames_data()
{
    QTest::addColumn<QString>("written"); // what the library left in the buffer
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("two") << "PulseAudio#ALSA" << 1024 << QStringList{"PulseAudio", "ALSA"};
    QTest::newRow("trailing #") << "Microphone#Line In#" << 1024 << QStringList{"Microphone", "Line In"};
    QTest::newRow("doubled ##") << "Microphone##Stereo Mix" << 1024 << QStringList{"Microphone", "Stereo Mix"};
    QTest::newRow("leading #") << "#Camera" << 1024 << QStringList{"Camera"};
    QTest::newRow("only separators") << "###" << 1024 << QStringList{};
    QTest::newRow("empty") << "" << 1024 << QStringList{};
    // The buffer holds A#B, a NUL and #C; reading ends at the NUL, so C is not a name.
    QTest::newRow("stops at the NUL") << QStringLiteral("A#B") + QChar(0) + QStringLiteral("#C") << 1024 << QStringList{"A", "B"};
    // A library that filled the buffer without a terminator is read only up to the buffer's end.
    QTest::newRow("no terminator") << "Line In#Mic" << 9 << QStringList{"Line In", "M"};
}

void TestEkCaptureLibrary::nameListsDropEmptyNames()
{
    QFETCH(QString, written);
    QFETCH(int, units);
    QFETCH(QStringList, names);
    // Four units of x follow the stated size, so a read past the end would add x characters to the
    // last name. In the row without a terminator, nine units hold "Line In#M" and the second name
    // must be just M.
    std::vector<char16_t> buffer(std::size_t(units) + 4, u'x');
    const qsizetype copied = qMin<qsizetype>(written.size(), units);
    std::copy_n(reinterpret_cast<const char16_t *>(written.utf16()), copied, buffer.begin());
    // The terminator is written only when there is room; text that fills all the units stays
    // unterminated.
    if (copied < units)
        buffer[std::size_t(copied)] = u'\0';
    QCOMPARE(EkCaptureLibrary::namesFromBuffer(buffer.data(), units), names);
}

void TestEkCaptureLibrary::bindsTheBuiltLibrary()
{
    // Checking for the file first tells a missing build product apart from a failed binding.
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
    // One absent function must fail the whole binding, with the same result as no library at all.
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
    // The copy needs the owner's execute permission, or QProcess could not start it.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!library.isEmpty())
        QVERIFY(QFile::copy(library, folder + QStringLiteral("/libnerit.so")));

    QProcess probe;
    probe.start(program, {});
    QVERIFY(probe.waitForFinished(30000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // A refused binding also ends normally with code 0, so only the text printed separates the two
    // outcomes.
    QCOMPARE(probe.exitCode(), 0);
    if (binds) {
        QCOMPARE(out, QStringLiteral("bound\n"));
    } else {
        QCOMPARE(out, QStringLiteral("message: Program corrupted. Please reinstall the program.\n"));
    }
}

DORVU_TEST_GUILESS_MAIN(TestEkCaptureLibrary)
#include "tst_ekcapturelibrary.moc"
