/*
 * Picks a companion program's interface language and installs the matching translation. load()
 * runs the steps: it reads the stored setting, lets chooseLanguage() fall back to the system's
 * language, has translationPath() turn the name into a resource path, and fills and installs the
 * translator. An empty choice ends the run before anything is installed.
 */
#include "tools/frame/eklanguageloader.h"

#include "core/base/ekmainwindowsettings.h"
#include "core/base/ekutilities.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace EkLanguageLoader {

QHash<int, QString> languageTable()
{
    static const QLocale::Language companions[] = {
        QLocale::German, QLocale::English, QLocale::Spanish, QLocale::French,  QLocale::Portuguese,
        QLocale::Russian, QLocale::Arabic, QLocale::Chinese, QLocale::Japanese, QLocale::Korean,
    };
    const QHash<int, QString> all = EkUtilities::languageTable();
    QHash<int, QString> table;
    for (QLocale::Language language : companions)
        table.insert(language, all.value(language));
    return table;
}

QString storedLanguage()
{
    // The main program owns the value: its organisation and short name, whatever this program is.
    const QSettings settings(QStringLiteral("Dorvu"), QStringLiteral("dorvu"));
    return EkUtilities::DorvuDocs::EkMainWindowSettings::languageKey.value(settings, QStringLiteral("null"));
}

QString chooseLanguage(const QString &stored, int systemLanguage)
{
    if (stored != QLatin1String("null"))
        return stored;
    // A system language outside the table gives an empty string, and load() then leaves the
    // translator alone.
    return languageTable().value(systemLanguage);
}

QString translationPath(const QString &name)
{
    if (name.isEmpty())
        return {};
    // A name such as "../x" fails at its first dot, so no separator can lead out of ":/langs/".
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            return {};
    }
    return QStringLiteral(":/langs/") + name + QStringLiteral(".dvul");
}

QString load(QTranslator *translator)
{
    const QString language = chooseLanguage(storedLanguage(), QLocale::system().language());
    if (language.isEmpty())
        return language;
    const QString path = translationPath(language);
    // A missing file leaves the translator empty; it is installed all the same.
    if (!path.isEmpty())
        (void)translator->load(path);
    // The application keeps the pointer, not a copy, so the translator must live as long as its
    // texts are wanted.
    QCoreApplication::installTranslator(translator);
    if (language == QLatin1String("arabic"))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    return language;
}

} // namespace EkLanguageLoader
