/*
 * Tests how a companion program picks its translation, from the single steps up to a real process.
 * The table, the choice and the path are checked by direct calls, mostly with rows of data.
 * companionStarts() then writes the main program's stored language, starts framecompanion under a
 * chosen locale and compares the lines it prints, so the same rules are seen working together. The
 * stored value is shared through QSettings, so each row sets or removes it before its process
 * starts.
 */
#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include "core/base/ekutilities.h"
#include "tools/frame/eklanguageloader.h"

#include <QLocale>
#include <QProcess>
#include <QSettings>

// Which translation a companion installs: the main program's choice, the system language, English.
class TestLanguageLoader : public QObject
{
    Q_OBJECT
private slots:
    void languageTable();
    void chooseLanguage_data();
    void chooseLanguage();
    void translationPath_data();
    void translationPath();
    void companionStarts_data();
    void companionStarts();
};

void TestLanguageLoader::languageTable()
{
    const QHash<int, QString> table = EkLanguageLoader::languageTable();
    QStringList names = table.values();
    // The hash gives its values in no fixed order, so they are sorted before the comparison.
    names.sort();
    QCOMPARE(names, QStringList({"arabic", "chinese", "english", "french", "german", "japanese", "korean",
                                 "portuguese", "russian", "spanish"}));
    // Keyed by the enum, whatever numbers this Qt gives it; the names are the main program's.
    const QHash<int, QString> main = EkUtilities::languageTable();
    // The check runs one way only: the main table may know more languages, but a key it lacks
    // gives an empty name and fails here.
    for (auto it = table.cbegin(); it != table.cend(); ++it)
        QCOMPARE(it.value(), main.value(it.key()));
    QCOMPARE(table.value(QLocale::German), QStringLiteral("german"));
    QCOMPARE(table.value(QLocale::Arabic), QStringLiteral("arabic"));
    QVERIFY(!table.contains(QLocale::Italian));
}

void TestLanguageLoader::chooseLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("expected");
    // A stored "null" counts as no choice, so the system language decides.
    QTest::newRow("system german") << "null" << int(QLocale::German) << "german";
    QTest::newRow("system arabic") << "null" << int(QLocale::Arabic) << "arabic";
    QTest::newRow("system italian: none") << "null" << int(QLocale::Italian) << "";
    QTest::newRow("stored wins") << "french" << int(QLocale::German) << "french";
    // A stored name is not looked up in the table: "finnish" comes back as it is, and
    // companionStarts() expects English text for it.
    QTest::newRow("stored outside table") << "finnish" << int(QLocale::German) << "finnish";
    QTest::newRow("stored english") << "english" << int(QLocale::German) << "english";
}

void TestLanguageLoader::chooseLanguage()
{
    QFETCH(QString, stored);
    QFETCH(int, system);
    QFETCH(QString, expected);
    QCOMPARE(EkLanguageLoader::chooseLanguage(stored, system), expected);
}

void TestLanguageLoader::translationPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "german" << ":/langs/german.dvul";
    QTest::newRow("empty") << "" << "";
    // Only a plain name becomes a path under :/langs; one with a separator, or made of dots, gives
    // an empty path.
    QTest::newRow("climbs out") << "../german" << "";
    QTest::newRow("sub folder") << "a/german" << "";
    QTest::newRow("backslash") << "a\\german" << "";
    QTest::newRow("dots") << ".." << "";
    QTest::newRow("absolute") << "/etc/passwd" << "";
}

void TestLanguageLoader::translationPath()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(EkLanguageLoader::translationPath(name), path);
}

void TestLanguageLoader::companionStarts_data()
{
    QTest::addColumn<QString>("stored"); // empty: no stored value
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("direction");
    QTest::newRow("system german") << "" << "de_DE.UTF-8" << "Hallo" << "german" << "ltr";
    QTest::newRow("system italian") << "" << "it_IT.UTF-8" << "Hello" << "" << "ltr";
    // The expected text is still "Hello" while the direction is "rtl": the two are judged apart.
    QTest::newRow("system arabic") << "" << "ar_EG.UTF-8" << "Hello" << "arabic" << "rtl";
    QTest::newRow("stored null") << "null" << "de_DE.UTF-8" << "Hallo" << "german" << "ltr";
    QTest::newRow("stored german") << "german" << "fr_FR.UTF-8" << "Hallo" << "german" << "ltr";
    QTest::newRow("stored arabic") << "arabic" << "en_US.UTF-8" << "Hello" << "arabic" << "rtl";
    QTest::newRow("stored without file") << "finnish" << "de_DE.UTF-8" << "Hello" << "finnish" << "ltr";
    QTest::newRow("stored english") << "english" << "de_DE.UTF-8" << "Hello" << "english" << "ltr";
    QTest::newRow("stored path") << "../langs/german" << "de_DE.UTF-8" << "Hello" << "../langs/german" << "ltr";
}

void TestLanguageLoader::companionStarts()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QString, direction);
    {
        // The inner block ends the QSettings object, which writes its changes out before the
        // companion process reads them.
        QSettings main(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        if (stored.isEmpty())
            main.remove(QStringLiteral("Language"));
        else
            main.setValue(QStringLiteral("Language"), stored);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // These could compete with LC_ALL, above all LANGUAGE, which can outrank it for the interface
    // language.
    for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), locale);
    QProcess companion;
    companion.setProcessEnvironment(env);
    companion.start(QCoreApplication::applicationDirPath() + QStringLiteral("/framecompanion"), {QStringLiteral("/language")});
    QVERIFY(companion.waitForFinished(20000));
    QCOMPARE(companion.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(companion.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("text: ") + text);
    // An empty language leaves a blank after the colon, so both sides are trimmed: the Italian row
    // compares "language:" with "language:". value() gives an empty text for a line that was not
    // printed, so short output fails the comparison instead of asserting.
    QCOMPARE(lines.value(1).trimmed(), (QStringLiteral("language: ") + language).trimmed());
    QCOMPARE(lines.value(3), QStringLiteral("direction: ") + direction);
}

DORVU_TEST_GUILESS_MAIN(TestLanguageLoader)
#include "tst_languageloader.moc"
