/*
 * Checks the capture settings record byte by byte, as the writer fills it from the user's choices.
 * Most tests start from defaults(), change a few choices, write the record through written() and
 * compare the bytes at fixed offsets with values encoded by the helpers here. The offsets and
 * sizes are therefore part of what is tested, and moving a field in the record means changing them
 * here too. Other tests cover refused paths, tasks that leave the record alone, cutting text to a
 * buffer and clearing the temporary folder.
 */
#include "recorder/ekcapturesettingsdoc.h"
#include "recorder/ekcapturesettingswriter.h"
#include "tests/support/dorvutest.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <memory>
#include <new>

namespace {

// Copies the bytes out of the record by offset, so a test sees the layout itself and not the field
// names. The range must lie inside the record.
QByteArray bytesOf(const EkCaptureSettingsDoc &doc, int offset, int size)
{
    return QByteArray(reinterpret_cast<const char *>(&doc) + offset, size);
}

// The low byte comes first, and each byte is padded to two hex digits because fromHex reads digits
// in pairs. For example 0x0041 becomes "4100".
QByteArray le16(quint16 v)
{
    return QByteArray::fromHex(QByteArray::number(v & 0xFF, 16).rightJustified(2, '0')
                               + QByteArray::number(v >> 8, 16).rightJustified(2, '0'));
}

// The cast to quint32 wraps negative values to two's complement, so -1 gives four FF bytes.
// Shifting makes the result independent of the host's byte order.
QByteArray le32(qint64 v)
{
    QByteArray out(4, '\0');
    const auto u = static_cast<quint32>(v);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return out;
}

// The two zero bytes at the end are the terminator, so a comparison with this result also proves
// that the stored text is terminated.
QByteArray utf16le(const QString &text)
{
    QByteArray out;
    for (QChar c : text)
        out += le16(c.unicode());
    return out + QByteArray(2, '\0');
}

// A set of choices the writer accepts. The seconds in acceptedAt and in outputPath differ (09 and
// 00), which shows which of them a generated name was taken from. Choices not set here keep the
// type's own defaults.
EkDesktopCaptureChoices defaults()
{
    EkDesktopCaptureChoices c;
    c.screenSize = QSize(1280, 1024);
    c.temporaryFolder = QStringLiteral("/home/u/.local/share/Dorvu/gessik/temp");
    c.acceptedAt = QDateTime(QDate(2026, 12, 17), QTime(8, 5, 9));
    c.outputPath = QStringLiteral("/home/u/Documents/Dorvu/media/2026-12-17_08-05-00.avi");
    return c;
}

// Meant for choices that must be accepted; the refusal test calls writeDesktopTask directly to see
// its result.
EkCaptureSettingsDoc written(const EkDesktopCaptureChoices &choices)
{
    EkCaptureSettingsDoc doc;
    const bool ok = EkCaptureSettingsWriter::writeDesktopTask(choices, &doc);
    Q_ASSERT(ok);
    return doc;
}

} // namespace

class TestEkCaptureSettingsDoc : public QObject
{
    Q_OBJECT

private slots:
    void startsZeroedOverDirtyMemory();
    void frameRate_data();
    void frameRate();
    void quality_data();
    void quality();
    void audioFormat_data();
    void audioFormat();
    void milliseconds_data();
    void milliseconds();
    void captureRegion_data();
    void captureRegion();
    void pathsFlagsAndReservedFields();
    void cameraOrSoundTaskLeavesRecord_data();
    void cameraOrSoundTaskLeavesRecord();
    void pathThatDoesNotFitIsRefused();
    void copyToUnitsCutsWithTerminator_data();
    void copyToUnitsCutsWithTerminator();
    void temporaryFolderIsEmptiedOfOwnFiles();
};

void TestEkCaptureSettingsDoc::startsZeroedOverDirtyMemory()
{
    // The recorder allocates the record once; whatever the memory held before must not reach the library.
    alignas(EkCaptureSettingsDoc) unsigned char storage[sizeof(EkCaptureSettingsDoc)];
    std::memset(storage, 0xAB, sizeof storage);
    // There are no parentheses after the type, so the new expression itself zeroes nothing. The
    // zeros have to come from the type's own initialisation, and a member without it would still
    // show 0xAB.
    auto *doc = new (storage) EkCaptureSettingsDoc;
    // 6224 is 0x1850, the end of the four-byte field at 0x184C. The comparison covers padding as
    // well as fields.
    QCOMPARE(bytesOf(*doc, 0, sizeof *doc), QByteArray(6224, '\0'));
    // The object lives in a local array, so its destructor is called by hand and nothing is freed.
    doc->~EkCaptureSettingsDoc();
}

void TestEkCaptureSettingsDoc::frameRate_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("interval");
    // The interval is the whole number of milliseconds per frame, rounded down: 1000 / 36 is 27.7,
    // stored as 27.
    QTest::newRow("36") << "36" << 36 << 27;
    QTest::newRow("25 (default)") << "25" << 25 << 40;
    QTest::newRow("1") << "1" << 1 << 1000;
    // Zero, negative and unreadable rates all become 25, which also keeps the interval's division
    // away from zero.
    QTest::newRow("0 falls back") << "0" << 25 << 40;
    QTest::newRow("negative falls back") << "-5" << 25 << 40;
    QTest::newRow("not a number falls back") << "fast" << 25 << 40;
}

void TestEkCaptureSettingsDoc::frameRate()
{
    QFETCH(QString, item);
    QFETCH(int, rate);
    QFETCH(int, interval);
    EkDesktopCaptureChoices choices = defaults();
    choices.frameRateText = item;
    const EkCaptureSettingsDoc doc = written(choices);
    QCOMPARE(bytesOf(doc, 0x0800, 4), le32(rate));
    QCOMPARE(bytesOf(doc, 0x0804, 4), le32(interval));
}

void TestEkCaptureSettingsDoc::quality_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<int>("quality");
    // The stored quality is the slider position times 100.
    QTest::newRow("default 80") << 80 << 8000;
    QTest::newRow("lowest") << 1 << 100;
    QTest::newRow("highest") << 100 << 10000;
}

void TestEkCaptureSettingsDoc::quality()
{
    QFETCH(int, slider);
    QFETCH(int, quality);
    EkDesktopCaptureChoices choices = defaults();
    choices.qualitySlider = slider;
    QCOMPARE(bytesOf(written(choices), 0x080C, 4), le32(quality));
}

void TestEkCaptureSettingsDoc::audioFormat_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("channels");
    QTest::addColumn<QByteArray>("format");
    // tag, channels, samples/s, bytes/s, block alignment, bits, extra size
    QTest::newRow("16-bit stereo 44100 (defaults)")
        << "44100" << "16" << "2" << QByteArray::fromHex("0100" "0200" "44ac0000" "10b10200" "0400" "1000" "0000");
    // Block alignment is channels times bytes per sample, 2 * 3 = 6. Bytes per second is that
    // times the rate, 6 * 44100 = 264600 or 0x00040998, stored low byte first as 98090400.
    QTest::newRow("24-bit stereo 44100")
        << "44100" << "24" << "2" << QByteArray::fromHex("0100" "0200" "44ac0000" "98090400" "0600" "1800" "0000");
    QTest::newRow("8-bit mono 8000")
        << "8000" << "8" << "1" << QByteArray::fromHex("0100" "0100" "401f0000" "401f0000" "0100" "0800" "0000");
    QTest::newRow("32-bit stereo 48000")
        << "48000" << "32" << "2" << QByteArray::fromHex("0100" "0200" "80bb0000" "00dc0500" "0800" "2000" "0000");
}

void TestEkCaptureSettingsDoc::audioFormat()
{
    QFETCH(QString, rate);
    QFETCH(QString, bits);
    QFETCH(QString, channels);
    QFETCH(QByteArray, format);
    EkDesktopCaptureChoices choices = defaults();
    choices.sampleRateText = rate;
    choices.bitsPerSampleText = bits;
    choices.channelsText = channels;
    choices.recordAudio = false; // the format is filled all the same
    // The format takes 18 bytes without padding, from 0x1038 up to the output path at 0x104A.
    // Comparing as hex keeps a failure message readable.
    QCOMPARE(bytesOf(written(choices), 0x1038, 18).toHex(), format.toHex());
}

void TestEkCaptureSettingsDoc::milliseconds_data()
{
    QTest::addColumn<double>("delay");
    QTest::addColumn<QString>("interleave");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<int>("interleaveMs");
    QTest::newRow("defaults") << 0.0 << "0.1" << 0 << 100;
    // The double nearest to 1.001 lies slightly below it, so times 1000 it stays just under 1001
    // and truncation gives 1000. Rounding instead would give 1001 and fail this row.
    QTest::newRow("truncated toward zero") << 1.001 << "0.005" << 1000 << 5;
    QTest::newRow("largest") << 99.99 << "10" << 99990 << 10000;
    QTest::newRow("one and a half") << 1.5 << "1.5" << 1500 << 1500;
}

void TestEkCaptureSettingsDoc::milliseconds()
{
    QFETCH(double, delay);
    QFETCH(QString, interleave);
    QFETCH(int, delayMs);
    QFETCH(int, interleaveMs);
    EkDesktopCaptureChoices choices = defaults();
    choices.audioDelaySeconds = delay;
    choices.syncIntervalText = interleave;
    const EkCaptureSettingsDoc doc = written(choices);
    QCOMPARE(bytesOf(doc, 0x082C, 4), le32(delayMs));
    QCOMPARE(bytesOf(doc, 0x184C, 4), le32(interleaveMs));
}

void TestEkCaptureSettingsDoc::captureRegion_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<QList<int>>("selection"); // left, top, right, bottom
    QTest::addColumn<QList<int>>("expected");  // left, top, right, bottom, width, height
    const QList<int> full{0, 0, 1280, 1024, 1280, 1024};
    // Width and height are the differences of the edges: 400 - 100 = 300 and 300 - 100 = 200.
    QTest::newRow("region") << 1 << QList<int>{100, 100, 400, 300} << QList<int>{100, 100, 400, 300, 300, 200};
    QTest::newRow("region never selected") << 1 << QList<int>{0, 0, 0, 0} << full;
    // A selection without a positive width falls back to the whole 1280 by 1024 screen set in
    // defaults(), so the library is not handed an empty or negative size.
    QTest::newRow("region of zero width") << 1 << QList<int>{100, 100, 100, 300} << full;
    QTest::newRow("region dragged backwards") << 1 << QList<int>{400, 300, 100, 100} << full;
    // Area index 0 takes the whole screen even though a usable selection is present.
    QTest::newRow("full desktop ignores a selection") << 0 << QList<int>{100, 100, 400, 300} << full;
}

void TestEkCaptureSettingsDoc::captureRegion()
{
    QFETCH(int, area);
    QFETCH(QList<int>, selection);
    QFETCH(QList<int>, expected);
    EkDesktopCaptureChoices choices = defaults();
    choices.captureAreaIndex = area;
    choices.selectedLeft = selection[0];
    choices.selectedTop = selection[1];
    choices.selectedRight = selection[2];
    choices.selectedBottom = selection[3];
    const EkCaptureSettingsDoc doc = written(choices);
    QByteArray want;
    for (int v : expected)
        want += le32(v);
    // Six 32-bit values stand back to back from 0x0810, ending where the flags begin at 0x0828.
    QCOMPARE(bytesOf(doc, 0x0810, 24).toHex(), want.toHex());
}

void TestEkCaptureSettingsDoc::pathsFlagsAndReservedFields()
{
    EkDesktopCaptureChoices choices = defaults();
    choices.captureLayer = false;
    choices.captureCursor = true;
    choices.recordAudio = true;
    choices.temporaryFolder += QLatin1Char('/'); // a trailing separator gives no doubled one
    const EkCaptureSettingsDoc doc = written(choices);

    // The file name comes from acceptedAt, 08:05:09, and not from the output path, whose name ends
    // in 08-05-00. The video and sound files share this stem and differ in their suffix.
    const QString temp = QStringLiteral("/home/u/.local/share/Dorvu/gessik/temp/2026-12-17_08-05-09");
    QCOMPARE(bytesOf(doc, 0x0000, int(utf16le(temp + ".dvu.tmp.avi").size())), utf16le(temp + ".dvu.tmp.avi"));
    QCOMPARE(bytesOf(doc, 0x0830, int(utf16le(temp + ".dvu.tmp.wav").size())), utf16le(temp + ".dvu.tmp.wav"));
    QCOMPARE(bytesOf(doc, 0x104A, int(utf16le(choices.outputPath).size())), utf16le(choices.outputPath));
    QCOMPARE(bytesOf(doc, 0x0808, 4), le32(200));
    QCOMPARE(bytesOf(doc, 0x1034, 4), le32(-1));
    // Flags take one byte each. Cursor and sound are on and the layer is off, so two of these four
    // bytes are 1.
    QCOMPARE(bytesOf(doc, 0x0828, 4).toHex(), QByteArray("00010100"));
    // The library's window handle is the recording control's to write, and the gaps are never written.
    QCOMPARE(bytesOf(doc, 0x1030, 4), le32(0));
    // The output path's 1024 units end at 0x184A and the next 32-bit field starts at 0x184C, which
    // leaves these two bytes as a gap.
    QCOMPARE(bytesOf(doc, 0x184A, 2), QByteArray(2, '\0'));
}

void TestEkCaptureSettingsDoc::cameraOrSoundTaskLeavesRecord_data()
{
    QTest::addColumn<int>("taskType");
    QTest::newRow("camera") << int(EkCaptureSettingsWriter::CameraVideo);
    QTest::newRow("sound") << int(EkCaptureSettingsWriter::Sound);
}

void TestEkCaptureSettingsDoc::cameraOrSoundTaskLeavesRecord()
{
    QFETCH(int, taskType);
    EkCaptureSettingsDoc doc;
    // A desktop task fills the record first, so the comparison below is made against real contents
    // and not against zeros.
    QVERIFY(EkCaptureSettingsWriter::acceptTask(EkCaptureSettingsWriter::DesktopVideo, defaults(), &doc));
    const QByteArray before = bytesOf(doc, 0, sizeof doc);
    EkDesktopCaptureChoices other = defaults();
    // These choices differ from the first ones in the frame rate and the output path, so a write
    // by the second task would change the bytes.
    other.frameRateText = QStringLiteral("5");
    other.outputPath = QStringLiteral("/elsewhere.avi");
    // The task is still accepted: leaving the record alone is not reported as a failure.
    QVERIFY(EkCaptureSettingsWriter::acceptTask(taskType, other, &doc));
    QCOMPARE(bytesOf(doc, 0, sizeof doc), before);
}

void TestEkCaptureSettingsDoc::pathThatDoesNotFitIsRefused()
{
    EkCaptureSettingsDoc doc;
    QVERIFY(EkCaptureSettingsWriter::writeDesktopTask(defaults(), &doc));
    const QByteArray before = bytesOf(doc, 0, sizeof doc);

    EkDesktopCaptureChoices choices = defaults();
    // The slash and 1023 letters make 1024 units, and the terminator would be one more than the
    // field holds.
    choices.outputPath = QLatin1Char('/') + QString(1023, QLatin1Char('a'));
    QVERIFY(!EkCaptureSettingsWriter::writeDesktopTask(choices, &doc));
    // A refusal must leave the earlier record whole, so a path's length has to be settled before
    // anything in the record changes.
    QCOMPARE(bytesOf(doc, 0, sizeof doc), before);

    choices.outputPath.chop(1); // 1023 units and the terminator fill the field exactly
    QVERIFY(EkCaptureSettingsWriter::writeDesktopTask(choices, &doc));
    // Unit 1023 is the last one in the field, at byte 2 * 1023 = 2046, and it must hold the
    // terminator.
    QCOMPARE(bytesOf(doc, 0x104A + 2046, 2), QByteArray(2, '\0'));
}

void TestEkCaptureSettingsDoc::copyToUnitsCutsWithTerminator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("fits");
    // The size includes the terminator: seven characters and the NUL need exactly 8 units.
    QTest::newRow("fits") << "Line In" << 8 << "Line In" << true;
    QTest::newRow("cut") << "Stereo Mix" << 7 << "Stereo" << false;
    // The last character takes two UTF-16 units. Four units leave three for text, which would hold
    // only half of the pair after "ab", so the whole character is dropped.
    QTest::newRow("surrogate pair kept whole") << QString::fromUtf8("ab\xF0\x9F\x8E\xA4") << 4 << "ab" << false;
    QTest::newRow("empty") << "" << 1 << "" << true;
}

void TestEkCaptureSettingsDoc::copyToUnitsCutsWithTerminator()
{
    QFETCH(QString, text);
    QFETCH(int, units);
    QFETCH(QString, stored);
    QFETCH(bool, fits);
    // One unit more than the stated size is allocated and filled with x, as a guard that shows a
    // write past the end.
    std::unique_ptr<char16_t[]> buffer(new char16_t[units + 1]);
    std::fill_n(buffer.get(), units + 1, u'x');
    QCOMPARE(EkCaptureSettingsWriter::copyToUnits(text, buffer.get(), units), fits);
    // No length is passed, so the text is read up to its NUL. This checks the terminator's
    // position along with the characters.
    QCOMPARE(QString::fromUtf16(buffer.get()), stored);
    QCOMPARE(buffer[units], u'x'); // nothing written past the buffer
}

void TestEkCaptureSettingsDoc::temporaryFolderIsEmptiedOfOwnFiles()
{
    const QString folder = TestSandbox::instance()->root() + QStringLiteral("/recorder-temp");
    QVERIFY(EkCaptureSettingsWriter::prepareTemporaryFolder(folder));
    QVERIFY(QDir(folder).exists());
    // The recorder's own leftovers go; anything else in the folder (a user's file, a link to one,
    // a folder) stays.
    const QString outside = TestSandbox::instance()->root() + QStringLiteral("/outside.dvu.tmp.avi");
    // The first two names carry the recorder's own .dvu.tmp suffixes and must go. movie.avi shows
    // that the .avi ending alone is not enough for removal.
    for (const QString &name : {QStringLiteral("/2026-01-01_00-00-00.dvu.tmp.avi"), QStringLiteral("/2026-01-01_00-00-00.dvu.tmp.wav"),
                                QStringLiteral("/notes.txt"), QStringLiteral("/movie.avi")}) {
        QFile file(folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QFile target(outside);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.close();
    // The link's name carries the recorder's suffix too, so a clean-up that went by name alone
    // would delete it.
    QVERIFY(QFile::link(outside, folder + QStringLiteral("/link.dvu.tmp.avi")));
    QVERIFY(QDir(folder).mkdir(QStringLiteral("kept")));
    // The second call meets an existing folder with contents; it must succeed and remove just the
    // two leftovers.
    QVERIFY(EkCaptureSettingsWriter::prepareTemporaryFolder(folder));
    // QDir::System also lists links whose target is gone, so the link's own survival is checked
    // here, apart from its target's below.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
             (QStringList{QStringLiteral("kept"), QStringLiteral("link.dvu.tmp.avi"), QStringLiteral("movie.avi"),
                          QStringLiteral("notes.txt")}));
    QVERIFY(QFile::exists(outside));
    QVERIFY(EkCaptureSettingsWriter::temporaryFolder().endsWith(QStringLiteral("/Dorvu/gessik/temp")));
}

DORVU_TEST_GUILESS_MAIN(TestEkCaptureSettingsDoc)
#include "tst_ekcapturesettingsdoc.moc"
