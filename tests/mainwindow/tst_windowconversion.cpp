/*
 * Drives a real main window through media conversions, with a shell script in the encoder's place
 * so that each test decides what the encoder does. A test writes the script, adds table rows that
 * each have a file and a stored task behind them, then triggers an action or reports a completion,
 * and checks the table, the save folder or the settings store. The tests share one window, table
 * and save folder and run in the order of their declaration, so each later one empties the table
 * first and uses task ids and file names of its own.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"
#include "core/engine/tasks/ektaskstate.h"
#include "core/supervisor/ektaskrowdoc.h"
#include "mainwindow/ekcompletionpopup.h"
#include "mainwindow/mainwindow.h"
#include "tasks/ekmediaconversions.h"
#include "tasks/ektasktable.h"
#include "tests/mainwindow/formpart.h"
#include "widgets/ekinfodialog.h"
#include "widgets/ektextdisplaypanel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <memory>

// The conversion entries and a completion that asks for a conversion, as the window carries them out.
class TestWindowConversion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void presetsPickFinishedMediaRows();
    void seedingTorrentIsNamedNotPassedOver();
    void abortFromTheWindow();
    void completionConvertsAndPopsUp();

private:
    int addRow(const QString &name, const QString &id, int state, const QString &type = QStringLiteral("HTTP"));
    void installEncoder(const QByteArray &body);
    void selectAll();
    // The window's running conversions.
    EkMediaConversions *conversions() const { return m_window->findChild<EkMediaConversions *>(); }

    std::unique_ptr<MainWindow> m_window;
    // Part of the window's form, so it must not be used once m_window has been reset.
    QTableWidget *m_table = nullptr;
    QString m_saveDir;
    QString m_appDir;
};

void TestWindowConversion::initTestCase()
{
    // Stored before the window is built, so that it starts with a home address on this machine.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:9"));
    m_saveDir = TestSandbox::instance()->makeDir(QStringLiteral("save"));
    m_appDir = TestSandbox::instance()->makeDir(QStringLiteral("app"));
    m_window = std::make_unique<MainWindow>();
    // A stand-in encoder beside the program wins over the system's.
    m_window->setApplicationDir(m_appDir);
    m_table = formPart<QTableWidget>(m_window.get(), "maindownloads_tableWidget");
}

void TestWindowConversion::cleanupTestCase()
{
    m_window.reset();
}

// Puts one task in all three places a conversion touches: a 4000-byte file in the save folder, the
// task's group in the settings store and a row in the table. A file that is already there is kept
// as it is. Returns the new row's index, or -1 if the file could not be written.
int TestWindowConversion::addRow(const QString &name, const QString &id, int state, const QString &type)
{
    const QString path = m_saveDir + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path) && !TestUtil::writeGeneratedFile(path, 9, 4000))
        return -1;
    QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    settings.beginGroup(QStringLiteral("DownloadTasks/") + id);
    settings.setValue(QStringLiteral("TaskType"), 3);
    settings.setValue(QStringLiteral("SavePathName"), path);
    settings.setValue(QStringLiteral("State"), state);
    EkTaskRowDoc row;
    row.state = state;
    row.name = name;
    row.savePath = path;
    row.typeText = type;
    row.taskId = id;
    return m_window->addTaskRow(row);
}

void TestWindowConversion::installEncoder(const QByteArray &body)
{
    QFile file(m_appDir + QStringLiteral("/ffmpeg"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("#!/bin/sh\nfor a in \"$@\"; do out=\"$a\"; done\n" + body + "\n");
    // Closed before any conversion runs it, since Linux refuses to execute a file that is still
    // open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// In MultiSelection mode selectRow() adds to the selection instead of replacing it. The selection
// is cleared first because choosing an already selected row in this mode would switch it off. The
// loop goes by row index, so it asks for hidden rows as well.
void TestWindowConversion::selectAll()
{
    m_table->clearSelection();
    m_table->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_table->selectRow(row);
}

// Four selected rows, of which just one may be converted: song.wav is finished, visible media,
// while the others each miss one condition, being a document, still downloading, or hidden.
void TestWindowConversion::presetsPickFinishedMediaRows()
{
    installEncoder("printf converted > \"$out\"");
    const int song = addRow(QStringLiteral("song.wav"), QStringLiteral("2000000001"), EkTaskState::Completed);
    const int paper = addRow(QStringLiteral("paper.pdf"), QStringLiteral("2000000002"), EkTaskState::Completed);
    const int running = addRow(QStringLiteral("live.wav"), QStringLiteral("2000000003"), EkTaskState::Downloading);
    const int hidden = addRow(QStringLiteral("hidden.wav"), QStringLiteral("2000000004"), EkTaskState::Completed);
    m_table->setRowHidden(hidden, true);
    selectAll();
    auto *action = formPart<QAction>(m_window.get(), "actionConvert_to_MP3");
    QVERIFY(action->isEnabled());
    action->trigger();

    // Looked at before the event loop runs again, while the short script still counts as a running
    // conversion.
    QCOMPARE(conversions()->count(), 1);
    QVERIFY(conversions()->isConverting(QStringLiteral("2000000001")));
    QVERIFY(TestUtil::waitFor([&] { return conversions()->count() == 0; }));
    // The row's key is its save path, so a finished conversion moves it from song.wav to song.mp3.
    QCOMPARE(m_window->taskTable()->rowKey(song), m_saveDir + QStringLiteral("/song.mp3"));
    QCOMPARE(m_table->item(song, EkTaskRowDoc::StatusColumn)->text(), QStringLiteral("Completed"));
    // A preset keeps the download.
    QVERIFY(QFileInfo::exists(m_saveDir + QStringLiteral("/song.wav")));
    for (int row : {paper, running, hidden})
        QVERIFY(!m_window->taskTable()->rowKey(row).endsWith(QLatin1String(".mp3")));
    // The table outlives this test, so the hidden state is taken back.
    m_table->setRowHidden(hidden, false);
}

// A finished torrent that still seeds keeps its file as it is shared; the preset says so in the
// message window rather than doing nothing, and converts the other rows all the same.
void TestWindowConversion::seedingTorrentIsNamedNotPassedOver()
{
    installEncoder("printf converted > \"$out\"");
    // Drops the rows of the test before, so that selectAll() reaches only the two added here.
    m_table->setRowCount(0);
    const int seeded = addRow(QStringLiteral("shared.mp4"), QStringLiteral("2000000031"), EkTaskState::Seeding,
                              QStringLiteral("BT"));
    const int song = addRow(QStringLiteral("other.wav"), QStringLiteral("2000000032"), EkTaskState::Completed);
    selectAll();
    QStringList shown;
    // The action blocks while its message is open, so the answer has to come from a timer that
    // fires in the message's own event loop. Every 10 ms it looks for a visible message, records
    // its text and presses OK; a second message would be recorded too and fail the size check
    // below.
    QTimer answerer;
    answerer.setInterval(10);
    connect(&answerer, &QTimer::timeout, this, [&shown] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *message = qobject_cast<EkInfoDialog *>(widget);
            if (message && message->isVisible()) {
                shown << message->textPanel()->toPlainText();
                formPart<QPushButton>(message, "ok_pushButton")->click();
                return;
            }
        }
    });
    answerer.start();
    // The message waits for its answer inside the action.
    formPart<QAction>(m_window.get(), "actionConvert_to_MP3")->trigger();
    answerer.stop();
    QVERIFY(TestUtil::waitFor([&] { return conversions()->count() == 0; }));

    QCOMPARE(shown.size(), 1);
    // The line breaks on both sides make sure the file name stands on a line of its own.
    QVERIFY2(shown.first().contains(QStringLiteral("\nshared.mp4\n")), qPrintable(shown.first()));
    QVERIFY2(shown.first().contains(QStringLiteral("seeding ends at the share ratio or seeding time")), qPrintable(shown.first()));
    QCOMPARE(m_window->taskTable()->rowKey(seeded), m_saveDir + QStringLiteral("/shared.mp4"));
    QCOMPARE(m_window->taskTable()->rowState(seeded), int(EkTaskState::Seeding));
    QCOMPARE(m_window->taskTable()->rowKey(song), m_saveDir + QStringLiteral("/other.mp3"));
}

// Aborts a conversion that has already begun to write, and checks that the row returns to its
// finished state with only the source file left in the folder.
void TestWindowConversion::abortFromTheWindow()
{
    // exec puts sleep in the shell's place, so ending the encoder process ends the sleep itself
    // and leaves no child behind. The 60 seconds keep the conversion running until the abort.
    installEncoder("printf partial > \"$out\"; exec sleep 60");
    m_table->setRowCount(0);
    const int row = addRow(QStringLiteral("long.flv"), QStringLiteral("2000000011"), EkTaskState::Completed);
    selectAll();
    formPart<QAction>(m_window.get(), "actionConvert_to_MP4")->trigger();
    QCOMPARE(m_window->taskTable()->rowState(row), int(EkTaskState::Converting));
    QCOMPARE(m_table->item(row, EkTaskRowDoc::StatusColumn)->text(), QStringLiteral("Converting"));
    formPart<QAction>(m_window.get(), "actionAbort_Conversion")->trigger();
    // Compared without waiting: the abort has to be complete when the action returns.
    QCOMPARE(conversions()->count(), 0);
    QCOMPARE(m_table->item(row, EkTaskRowDoc::StatusColumn)->text(), QStringLiteral("Conversion aborted"));
    // The status text tells of the abort, but the state is Completed again, as the download itself
    // is still whole.
    QCOMPARE(m_window->taskTable()->rowState(row), int(EkTaskState::Completed));
    // Hidden files are listed as well because the second pattern starts with a dot; neither a
    // long.mp4 nor a .dorvuconv file may remain.
    QCOMPARE(QDir(m_saveDir).entryList({QStringLiteral("*long*"), QStringLiteral(".dorvuconv*")},
                                       QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("long.flv")});
}

// A completed task with a stored ConvertType is converted first and announced afterwards, under
// the name of the converted file. Unlike the preset, this conversion removes the downloaded file.
void TestWindowConversion::completionConvertsAndPopsUp()
{
    // The script writes to its error output but exits with success, so the text alone must not
    // make the conversion count as failed.
    installEncoder("echo 'Unknown Artist' >&2; printf converted > \"$out\"");
    m_table->setRowCount(0);
    const int row = addRow(QStringLiteral("tune.ogg"), QStringLiteral("2000000021"), EkTaskState::Completed);
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("DownloadTasks/2000000021/ConvertType"), 1);
    // Triggered only when the setting is off, since the aim is to have it on whatever the store
    // held.
    if (!m_window->settingsDoc().completionPopup)
        formPart<QAction>(m_window.get(), "actionCompletion_Popup_Dialog")->trigger();
    QVERIFY(m_window->settingsDoc().completionPopup);
    QVERIFY(!m_window->isActiveWindow());
    // The completion finds the encoder itself, whatever an earlier conversion used.
    conversions()->setEncoderProgram(QString());

    m_window->notifyTaskCompletion(m_saveDir + QStringLiteral("/tune.ogg"), QStringLiteral("2000000021"));
    QCOMPARE(m_window->taskTable()->rowState(row), int(EkTaskState::Converting));
    // The popup may not exist yet or may exist hidden; both mean that nothing was announced before
    // the conversion ended.
    QVERIFY(!desktopWindow<EkCompletionPopup>() || !desktopWindow<EkCompletionPopup>()->isVisible());
    QVERIFY(TestUtil::waitFor([&] { return conversions()->count() == 0; }));

    const QString mp3 = m_saveDir + QStringLiteral("/tune.mp3");
    QCOMPARE(m_window->taskTable()->rowKey(row), mp3);
    QVERIFY(!QFileInfo::exists(m_saveDir + QStringLiteral("/tune.ogg")));
    auto *popup = qobject_cast<EkCompletionPopup *>(desktopWindow<EkCompletionPopup>());
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->messagePanel()->toPlainText(), QStringLiteral("tune.mp3"));
    // Read through a fresh QSettings, to show that the new path reached the stored task and not
    // just the table row.
    QCOMPARE(QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"))
                 .value(QStringLiteral("DownloadTasks/2000000021/SavePathName"))
                 .toString(),
             mp3);
}

DORVU_TEST_WIDGETS_MAIN(TestWindowConversion)
#include "tst_windowconversion.moc"
