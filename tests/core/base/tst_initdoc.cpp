/*
 * Checks the product data, language choice and folders that EkUtilities works out, and the first
 * filling of the options folder by ProgramOptions. Expected paths are built from the TestSandbox
 * folders, so the results do not depend on the user's own home. The language tests cover the table
 * and the choice made from it separately, and the seeding test runs the copy twice to show that
 * only the first run has an effect.
 */
#include "tests/support/dorvutest.h"
#include "core/base/ekutilities.h"
#include "core/base/programoptions.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

using EkUtilities::DorvuDocs::EkInitDoc;

class TestInitDoc : public QObject
{
    Q_OBJECT
private slots:
    void fields();
    void homeUrlOverride();
    void languageTable();
    void resolveLanguage_data();
    void resolveLanguage();
    void folders();
    void optionsSeeding();
};

void TestInitDoc::fields()
{
    EkInitDoc doc;
    EkUtilities::fillInitDoc(&doc);
    QCOMPARE(doc.shortName, QStringLiteral("dorvu"));
    QCOMPARE(doc.applicationName, QStringLiteral("Dorvu"));
    // The number is the version without its dots, so this line and the next change together.
    QCOMPARE(doc.versionNumber, 138);
    QCOMPARE(doc.version, QStringLiteral("1.3.8"));
    QCOMPARE(doc.executableExtension, QString());
    QCOMPARE(doc.organizationName, QStringLiteral("Dorvu"));
    // The update address is made by appending a path that starts with a slash, so a slash here
    // would double it.
    QVERIFY(!doc.homeUrl.endsWith(QLatin1Char('/')));
    QCOMPARE(doc.updateUrl, doc.homeUrl + QStringLiteral("/dvu/z_dvu_z/dorvu/update/linux/update.dvuxml"));
    QCOMPARE(doc.dataDir, TestSandbox::instance()->dataHome() + QStringLiteral("/Dorvu/dorvu"));
    // The folder must exist once fillInitDoc() returns, not merely be named.
    QVERIFY(QFileInfo(doc.dataDir).isDir());
    QCOMPARE(doc.applicationDir, QCoreApplication::applicationDirPath());
    QCOMPARE(doc.languages.size(), 21);
}

void TestInitDoc::homeUrlOverride()
{
    // The temporary QSettings writes its value out when it is destroyed at the end of the
    // statement, so fillInitDoc() can read it. The trailing slash is there to be stripped.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).setValue(QStringLiteral("HomeUrl"), QStringLiteral("http://127.0.0.1:8080/"));
    EkInitDoc doc;
    EkUtilities::fillInitDoc(&doc);
    // Removed before the comparisons, since a failing QCOMPARE leaves the function at once and the
    // override would stay for later tests.
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).remove(QStringLiteral("HomeUrl"));
    QCOMPARE(doc.homeUrl, QStringLiteral("http://127.0.0.1:8080"));
    QCOMPARE(doc.updateUrl, QStringLiteral("http://127.0.0.1:8080/dvu/z_dvu_z/dorvu/update/linux/update.dvuxml"));
}

void TestInitDoc::languageTable()
{
    const QHash<int, QString> table = EkUtilities::languageTable();
    QCOMPARE(table.value(QLocale::German), QStringLiteral("german"));
    QCOMPARE(table.value(QLocale::English), QStringLiteral("english"));
    QCOMPARE(table.value(QLocale::Arabic), QStringLiteral("arabic"));
    QCOMPARE(table.value(QLocale::NorwegianBokmal), QStringLiteral("norwegian"));
    QCOMPARE(table.value(QLocale::Ukrainian), QStringLiteral("ukrainian"));
    // QHash has no fixed order, hence the sort. values() gives one name per key, so a second key
    // for the same language would show up here as a duplicate.
    QStringList names = table.values();
    names.sort();
    QCOMPARE(names, QStringList({"arabic", "chinese", "danish", "dutch", "english", "finnish", "french", "german",
                                 "greek", "italian", "japanese", "korean", "norwegian", "polish", "portuguese",
                                 "russian", "spanish", "swedish", "thai", "turkish", "ukrainian"}));
}

void TestInitDoc::resolveLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("expected");
    // The stored text "null" means that no language was chosen, and the system's language decides.
    QTest::newRow("system german") << "null" << int(QLocale::German) << "german";
    // Hungarian is not in the table, so English is the fallback.
    QTest::newRow("system hungarian") << "null" << int(QLocale::Hungarian) << "english";
    QTest::newRow("stored wins") << "french" << int(QLocale::German) << "french";
    // A stored name is taken as it is, without a look at the table.
    QTest::newRow("stored outside table") << "klingon" << int(QLocale::German) << "klingon";
}

void TestInitDoc::resolveLanguage()
{
    QFETCH(QString, stored);
    QFETCH(int, system);
    QFETCH(QString, expected);
    QCOMPARE(EkUtilities::resolveLanguage(stored, system), expected);
}

void TestInitDoc::folders()
{
    const QString docs = TestSandbox::instance()->home() + QStringLiteral("/Documents");
    QCOMPARE(EkUtilities::documentsDir(), docs);
    QCOMPARE(EkUtilities::productDocumentsDir(), docs + QStringLiteral("/Dorvu"));
    QCOMPARE(EkUtilities::defaultDownloadDir(), docs + QStringLiteral("/Dorvu/downloads"));
    QVERIFY(!EkUtilities::desktopDir().isEmpty());
    QVERIFY(!EkUtilities::recentDir().isEmpty());
}

void TestInitDoc::optionsSeeding()
{
    const QString app = TestSandbox::instance()->makeDir(QStringLiteral("app"));
    const QString options = TestSandbox::instance()->root() + QStringLiteral("/opts/dv");
    // WriteOnly truncates, so a second write replaces the old text. The file is closed when the
    // lambda returns, which puts the text on disk before seeding reads it.
    auto write = [](const QString &path, const QByteArray &text) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    };
    auto read = [](const QString &path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    write(app + QStringLiteral("/config.conf"), "shipped");
    write(app + QStringLiteral("/session.conf"), "session");

    // Nothing in this test creates the options folder, so seeding has to make the path itself.
    ProgramOptions::seedOptionsDir(app, options);
    QCOMPARE(read(options + QStringLiteral("/config.conf")), QByteArray("shipped"));
    QCOMPARE(read(options + QStringLiteral("/session.conf")), QByteArray("session"));
    QVERIFY(!QFile::exists(options + QStringLiteral("/historic.log")));
    // The shipped file is copied, not moved.
    QVERIFY(QFile::exists(app + QStringLiteral("/config.conf")));

    // Present already: nothing is copied, even a newer shipped file.
    write(app + QStringLiteral("/config.conf"), "newer");
    // This file is missing from the options folder, yet must not be added: the folder's presence
    // decides, not that of each file.
    write(app + QStringLiteral("/historic.log"), "log");
    ProgramOptions::seedOptionsDir(app, options);
    QCOMPARE(read(options + QStringLiteral("/config.conf")), QByteArray("shipped"));
    QVERIFY(!QFile::exists(options + QStringLiteral("/historic.log")));

    QCOMPARE(ProgramOptions::instance(), ProgramOptions::instance());
    QCOMPARE(ProgramOptions::instance()->optionsDir(), TestSandbox::instance()->dataHome() + QStringLiteral("/dv"));
}

DORVU_TEST_GUILESS_MAIN(TestInitDoc)
#include "tst_initdoc.moc"
