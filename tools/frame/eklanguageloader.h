#pragma once

#include <QHash>
#include <QString>

class QTranslator;

// How a companion program picks its translation: the language the user chose in the main program,
// else the system's language when the companions carry it, else the English source texts.
// Translations are compiled into each program under ":/langs/<language>.dvul".
namespace EkLanguageLoader {

// The languages the companions are translated into, keyed by QLocale::Language: a part of the
// main program's table.
QHash<int, QString> languageTable();

// The main program's stored language (its window settings' language key); "null" when it is missing.
QString storedLanguage();

// The language whose translation is to be installed: the stored name unless it is "null", else the
// system language's row of the table; empty when no translator is to be installed.
QString chooseLanguage(const QString &stored, int systemLanguage);

// ":/langs/<name>.dvul"; empty when the name is not one plain word, so a stored value can only
// pick a translation among the program's own resources.
QString translationPath(const QString &name);

// Fills and installs the translator once, from the main program's setting and the system locale,
// and turns the layout right to left for Arabic. A language without a file in this program
// installs the empty translator: the texts stay English. Returns the chosen language name.
QString load(QTranslator *translator);

} // namespace EkLanguageLoader
