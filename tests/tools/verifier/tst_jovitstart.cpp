#include "tests/support/dorvutest.h"
#include "tests/support/testutil.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSettings>

// jovit run as a process, started the way the main program's task menu starts it ("/file" and the
// task's file) or by the user with a path.
class TestJovitStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void arguments_data();
    void arguments();
    void jobOnArgument_data();
    void jobOnArgument();
    void severalInstances();
    void translatedWindow_data();
    void translatedWindow();

private:
    static QHash<QString, QString> run(const QStringList &args, const QString &action,
                                       const QString &locale = QStringLiteral("en_US.UTF-8"));
    QString m_file;
    QString m_folder;
};

void TestJovitStart::initTestCase()
{
    m_folder = TestSandbox::instance()->makeDir(QStringLiteral("downloads"));
    m_file = m_folder + QString::fromUtf8("/t\xc3\xa9l\xc3\xa9 #1.iso");
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("task content");
}

QHash<QString, QString> TestJovitStart::run(const QStringList &args, const QString &action, const QString &locale)
{
    QProcess own;
    QProcess *process = &own;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_WINDOW_ACTION"), action);
    // The window's texts follow the system language unless the main program chose one.
    for (const char *name : {"LANGUAGE", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LC_ALL"), locale);
    process->setProcessEnvironment(env);
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(TestUtil::binDir() + QStringLiteral("/jovit"), args);
    QHash<QString, QString> fields;
    if (!process->waitForFinished(30000))
        return fields;
    fields.insert(QStringLiteral("exit"), QString::number(process->exitCode()));
    const QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int colon = line.indexOf(QLatin1String(": "));
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 2));
    }
    return fields;
}

void TestJovitStart::arguments_data()
{
    const QString missing = m_folder + QStringLiteral("/not there.iso");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("field"); // both file fields
    QTest::newRow("task menu: /file and the task's file") << QStringList{"/file", m_file} << m_file;
    QTest::newRow("/file and a missing path") << QStringList{"/file", missing} << missing;
    QTest::newRow("/file and a folder") << QStringList{"/file", m_folder} << m_folder;
    QTest::newRow("/file, path and more") << QStringList{"/file", m_file, "x"} << m_file;
    QTest::newRow("/FILE is no switch") << QStringList{"/FILE", m_file} << "";
    QTest::newRow("two paths") << QStringList{m_file, m_file} << "";
    QTest::newRow("/file alone") << QStringList{"/file"} << "";
    QTest::newRow("existing file") << QStringList{m_file} << m_file;
    QTest::newRow("existing folder") << QStringList{m_folder} << m_folder;
    QTest::newRow("missing path alone") << QStringList{missing} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestJovitStart::arguments()
{
    QFETCH(QStringList, args);
    QFETCH(QString, field);
    const QHash<QString, QString> window = run(args, QStringLiteral("report"));
    QCOMPARE(window.value(QStringLiteral("exit")), QStringLiteral("0"));
    QCOMPARE(window.value(QStringLiteral("visible")), QStringLiteral("yes"));
    QCOMPARE(window.value(QStringLiteral("title")), QStringLiteral("File Integrity Verifier - Dorvu"));
    QCOMPARE(window.value(QStringLiteral("verify-file")), field);
    QCOMPARE(window.value(QStringLiteral("compute-file")), field);
    // Nothing is hashed on its own.
    QCOMPARE(window.value(QStringLiteral("compute-message")), QString());
    QCOMPARE(window.value(QStringLiteral("hash")), QString());
}

void TestJovitStart::jobOnArgument_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("hash");
    QTest::newRow("task's file") << QStringList{"/file", m_file} << "File hash has been computed."
                                 << QString::fromLatin1(QCryptographicHash::hash("task content", QCryptographicHash::Md5).toHex().toUpper());
    QTest::newRow("missing path") << QStringList{"/file", m_folder + "/not there.iso"} << "Fails to open the selected file." << "";
    QTest::newRow("folder") << QStringList{"/file", m_folder} << "Fails to open the selected file." << "";
}

void TestJovitStart::jobOnArgument()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QFETCH(QString, hash);
    const QHash<QString, QString> window = run(args, QStringLiteral("compute"));
    QCOMPARE(window.value(QStringLiteral("exit")), QStringLiteral("0"));
    QCOMPARE(window.value(QStringLiteral("compute-message")), message);
    QCOMPARE(window.value(QStringLiteral("hash")), hash);
}

void TestJovitStart::severalInstances()
{
    // Every start opens a window of its own: a running one takes nothing over.
    QProcess first;
    first.setStandardErrorFile(QProcess::nullDevice());
    first.start(TestUtil::binDir() + QStringLiteral("/jovit"));
    QVERIFY(first.waitForStarted());
    const QHash<QString, QString> second = run({QStringLiteral("/file"), m_file}, QStringLiteral("report"));
    QCOMPARE(second.value(QStringLiteral("verify-file")), m_file);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(5000);
}

void TestJovitStart::translatedWindow_data()
{
    QTest::addColumn<QString>("stored"); // the main program's choice; empty: none
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::newRow("system german") << "" << "de_DE.UTF-8" << QString::fromUtf8("Dateiintegrit\xc3\xa4tspr\xc3\xbc""fer - Dorvu");
    QTest::newRow("stored french") << "french" << "de_DE.UTF-8" << QString::fromUtf8("V\xc3\xa9rificateur d'int\xc3\xa9grit\xc3\xa9 de fichiers - Dorvu");
    QTest::newRow("stored finnish") << "finnish" << "de_DE.UTF-8" << "Tiedoston eheyden tarkistin - Dorvu";
    QTest::newRow("stored without file") << "latin" << "de_DE.UTF-8" << "File Integrity Verifier - Dorvu";
}

void TestJovitStart::translatedWindow()
{
    QFETCH(QString, stored);
    QFETCH(QString, locale);
    QFETCH(QString, title);
    {
        QSettings main(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
        if (stored.isEmpty())
            main.remove(QStringLiteral("Language"));
        else
            main.setValue(QStringLiteral("Language"), stored);
    }
    const QHash<QString, QString> window = run({}, QStringLiteral("report"), locale);
    QCOMPARE(window.value(QStringLiteral("title")), title);
    QSettings(QStringLiteral("Dorvu"), QStringLiteral("dorvu")).remove(QStringLiteral("Language"));
}

DORVU_TEST_GUILESS_MAIN(TestJovitStart)
#include "tst_jovitstart.moc"
