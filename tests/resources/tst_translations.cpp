#include "core/base/ekutilities.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// The translation sources in resources/langs: every file complete, and no translation that
// loses or invents a placeholder, an accelerator or a tag of the text it stands for.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void complete_data();
    void complete();
    void everyLanguageHasAFile_data();
    void everyLanguageHasAFile();
};

namespace {

QString langsDir()
{
    return qEnvironmentVariable("DORVU_SOURCE_DIR") + QStringLiteral("/resources/langs");
}

struct Message
{
    QString context;
    QString source;
    QStringList translations; // one per plural form
    bool unfinished = false;
    qint64 line = 0;
};

QList<Message> readMessages(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
            message.line = xml.lineNumber();
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.unfinished = !type.isEmpty(); // "unfinished", "vanished" or "obsolete"
            QStringList forms;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isCharacters() && !xml.isWhitespace())
                    forms << xml.text().toString();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            message.translations = forms;
            messages << message;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList matches(const QString &text, const QRegularExpression &pattern)
{
    QStringList found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return sorted(found);
}

// %1..%99, %n, %L1; "%%" is no placeholder.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    return matches(text, pattern);
}

QStringList tags(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("</?[a-zA-Z][a-zA-Z0-9]*"));
    return matches(text, pattern);
}

// One "&" before a letter marks the accelerator; "&&" is a plain ampersand.
bool hasAccelerator(QString text)
{
    text.remove(QStringLiteral("&&"));
    static const QRegularExpression pattern(QStringLiteral("&(?![a-zA-Z]+;)\\w"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(text).hasMatch();
}

QStringList languageFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
}

} // namespace

void TestTranslations::complete_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator it(langsDir(), {QStringLiteral("*.ts")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths << it.next();
    QVERIFY2(!paths.isEmpty(), qPrintable(langsDir()));
    paths.sort();
    for (const QString &path : paths)
        QTest::newRow(qPrintable(QDir(langsDir()).relativeFilePath(path))) << path;
}

void TestTranslations::complete()
{
    QFETCH(QString, path);
    QString error;
    const QList<Message> messages = readMessages(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message &m : messages) {
        const QString where = QStringLiteral("line %1 [%2] \"%3\": ").arg(m.line).arg(m.context, m.source.left(60));
        if (m.unfinished || m.translations.isEmpty()) {
            faults << where + QStringLiteral("not translated");
            continue;
        }
        for (const QString &t : m.translations) {
            if (t.trimmed().isEmpty() && !m.source.trimmed().isEmpty())
                faults << where + QStringLiteral("empty");
            // A plural form may leave %n out (Arabic's forms for one and two, for instance).
            QStringList want = placeholders(m.source), got = placeholders(t);
            if (m.translations.size() > 1) {
                want.removeAll(QStringLiteral("%n"));
                got.removeAll(QStringLiteral("%n"));
            }
            if (want != got)
                faults << where + QStringLiteral("placeholders %1 against %2").arg(got.join(u' '), want.join(u' '));
            if (tags(m.source) != tags(t))
                faults << where + QStringLiteral("HTML tags differ: ") + t;
            if (hasAccelerator(m.source) != hasAccelerator(t))
                faults << where + QStringLiteral("accelerator lost or added: ") + t;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslations::everyLanguageHasAFile_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("languages");

    // English is the texts' own language: it needs no file.
    auto names = [](const QHash<int, QString> &table) {
        QStringList list;
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (it.key() != QLocale::English)
                list << it.value() + QStringLiteral(".ts");
        }
        return sorted(list);
    };
    QTest::newRow("dorvu") << langsDir() << names(EkUtilities::languageTable());
    // The main program's language reaches every companion through the stored choice: each speaks
    // all of the main program's languages.
    const QStringList companions = QDir(langsDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY(!companions.isEmpty());
    for (const QString &program : companions)
        QTest::newRow(qPrintable(program)) << langsDir() + u'/' + program << names(EkUtilities::languageTable());
}

void TestTranslations::everyLanguageHasAFile()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, languages);
    QCOMPARE(languageFiles(folder), languages);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
