#include "tests/support/dorvutest.h"
#include "core/base/ekinitdoc.h"
#include "core/base/ektextutilities.h"
#include "core/engine/tasks/ektaskstore.h"
#include "dialogs/ekmagnettask.h"
#include "dialogs/ekopenlinkgui.h"
#include "core/engine/tasks/ektaskrecords.h"
#include "tests/support/testsandbox.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QtTest>

namespace {

const QString kHex = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
const qint64 kNow = 1800000000;

} // namespace

// Magnet links and info hashes that become stored tasks without a window.
class TestMagnetTask : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void records_data();
    void records();
    void twoAddsInOneSecond();
    void refusedTextLeavesNothing_data();
    void refusedTextLeavesNothing();

private:
    EkUtilities::DorvuDocs::EkInitDoc m_doc;
    QString m_saveDir;
};

void TestMagnetTask::initTestCase()
{
    m_doc.organizationName = QStringLiteral("Dorvu");
    m_doc.shortName = QStringLiteral("magnettask");
    m_doc.dataDir = TestSandbox::instance()->makeDir(QStringLiteral("data"));
    m_saveDir = TestSandbox::instance()->makeDir(QStringLiteral("save"));
}

void TestMagnetTask::init()
{
    QSettings settings(m_doc.organizationName, m_doc.shortName);
    settings.clear();
    settings.setValue(QStringLiteral("Config/General/DownloadedTo"), m_saveDir);
}

void TestMagnetTask::records_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name"); // empty: the task id
    const QString link = "magnet:?xt=urn:btih:" + kHex;
    QTest::newRow("plain") << link + "&dn=Film" << link + "&dn=Film" << "Film";
    QTest::newRow("fully percent-encoded")
        << "magnet%3A%3Fxt%3Durn%3Abtih%3A" + kHex + "%26dn%3DSome%20Film" << link + "&dn=Some Film" << "Some Film";
    QTest::newRow("escaped & in the name") << link + "&dn=Tom%26Jerry" << link + "&dn=Tom%26Jerry" << "Tom&Jerry";
    QTest::newRow("encoded tracker query survives")
        << link + "&tr=http%3A%2F%2F127.0.0.1%2Fa%3Fk%3D1%26p%3D2&dn=x" << link + "&tr=http%3A%2F%2F127.0.0.1%2Fa%3Fk%3D1%26p%3D2&dn=x"
        << "x";
    QTest::newRow("name with a path") << link + "&dn=..%2F..%2Fx" << link + "&dn=..%2F..%2Fx" << ".._.._x";
    QTest::newRow("name of dots") << link + "&dn=.." << link + "&dn=.." << "";
    QTest::newRow("name too long") << link + "&dn=" + QString(300, QLatin1Char('n')) << link + "&dn=" + QString(300, QLatin1Char('n'))
                                   << QString(255, QLatin1Char('n'));
    QTest::newRow("bare hash") << kHex << kHex << "";
    QTest::newRow("bare hash with spaces") << " " + kHex.toUpper() + " " << kHex.toUpper() << "";
}

void TestMagnetTask::records()
{
    QFETCH(QString, text);
    QFETCH(QString, input);
    QFETCH(QString, name);
    EkOpenLinkGui gui;
    gui.setInitDoc(&m_doc);
    EkTaskRecords records(m_doc.organizationName, m_doc.shortName, m_doc.dataDir);
    records.idScheme().setClock([] { return kNow; });
    const std::optional<EkMagnetTask::Added> added = EkMagnetTask::add(gui, records, text, EkOpenLinkGui::SilentMagnetMode);
    QVERIFY(added);
    QCOMPARE(added->taskId, QString::number(kNow));
    QCOMPARE(added->saveFolder, m_saveDir);
    if (name.isEmpty())
        name = added->taskId;

    const std::optional<EkStoredTask> task = EkTaskStore(m_doc.organizationName, m_doc.shortName).read(added->taskId);
    QVERIFY(task);
    QCOMPARE(task->taskType, std::optional<int>(2));
    QCOMPARE(task->torrentInput, input);
    QCOMPARE(task->torrentName, name);
    QCOMPARE(task->savePath, m_saveDir + QLatin1Char('/') + name);
    QVERIFY(EkUtilities::isPathInside(m_saveDir, task->savePath));
}

void TestMagnetTask::twoAddsInOneSecond()
{
    EkOpenLinkGui gui;
    gui.setInitDoc(&m_doc);
    EkTaskRecords records(m_doc.organizationName, m_doc.shortName, m_doc.dataDir);
    records.idScheme().setClock([] { return kNow; });
    const auto first = EkMagnetTask::add(gui, records, kHex, EkOpenLinkGui::SilentMagnetMode);
    const auto second = EkMagnetTask::add(gui, records, QString(40, QLatin1Char('e')), EkOpenLinkGui::SilentMagnetMode);
    QVERIFY(first && second);
    QCOMPARE(first->taskId, QString::number(kNow));
    QCOMPARE(second->taskId, QString::number(kNow + 1));
}

void TestMagnetTask::refusedTextLeavesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("too short") << QStringLiteral("magnet:?xt=urn:btih");
    QTest::newRow("39 digits") << kHex.left(39);
    QTest::newRow("no torrent hash") << QStringLiteral("magnet:?xt=urn:sha1:YNCKHTQCWBTRNJIV4WNAE52SJUQCZO5C");
}

void TestMagnetTask::refusedTextLeavesNothing()
{
    QFETCH(QString, text);
    EkOpenLinkGui gui;
    gui.setInitDoc(&m_doc);
    EkTaskRecords records(m_doc.organizationName, m_doc.shortName, m_doc.dataDir);
    QVERIFY(!EkMagnetTask::add(gui, records, text, EkOpenLinkGui::SilentMagnetMode));
    QVERIFY(EkTaskStore(m_doc.organizationName, m_doc.shortName).taskIds().isEmpty());
    QCOMPARE(records.idScheme().lastTaskId(), qint64(0));
}

DORVU_TEST_WIDGETS_MAIN(TestMagnetTask)
#include "tst_magnettask.moc"
