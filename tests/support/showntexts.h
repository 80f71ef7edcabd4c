#pragma once

#include "core/base/ekutilities.h"
#include "tests/support/testutil.h"
#include "tests/support/textfit.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QStringList>
#include <QLocale>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace TestUtil {

// The words a window shows of its own, keyed by where they stand (object, role): the title, labels,
// buttons, group and tab titles, the items of lists and the texts of actions. Two windows built the
// same way have the same keys, so a window in one language can be held against the same window in
// another. Texts without a letter (numbers, "...") are no words of any language and are left out.
inline QHash<QString, QString> shownTexts(const QWidget *window)
{
    QHash<QString, QString> texts;
    auto add = [&texts](const QString &key, const QString &text) {
        for (const QChar c : text) {
            if (c.isLetter()) {
                texts.insert(key, text);
                return;
            }
        }
    };
    add(QStringLiteral("window title"), window->windowTitle());
    const QList<QObject *> objects = window->findChildren<QObject *>();
    for (qsizetype i = 0; i < objects.size(); ++i) {
        const QObject *object = objects.at(i);
        const QString key = QStringLiteral("%1 %2 %3").arg(i).arg(QLatin1String(object->metaObject()->className()),
                                                             object->objectName());
        if (auto *label = qobject_cast<const QLabel *>(object)) {
            add(key, label->text());
        } else if (auto *button = qobject_cast<const QAbstractButton *>(object)) {
            add(key, button->text());
        } else if (auto *group = qobject_cast<const QGroupBox *>(object)) {
            add(key, group->title());
        } else if (auto *tabs = qobject_cast<const QTabWidget *>(object)) {
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(key + QStringLiteral(" tab %1").arg(tab), tabs->tabText(tab));
        } else if (auto *combo = qobject_cast<const QComboBox *>(object)) {
            for (int item = 0; item < combo->count(); ++item)
                add(key + QStringLiteral(" item %1").arg(item), combo->itemText(item));
        } else if (auto *action = qobject_cast<const QAction *>(object)) {
            add(key, action->text());
        }
        if (auto *widget = qobject_cast<const QWidget *>(object); widget && widget->isWindow())
            add(key + QStringLiteral(" title"), widget->windowTitle());
    }
    return texts;
}

// What one translation source (.ts) gives each text, whatever its context; the first form of a
// plural text.
inline QHash<QString, QString> translationsIn(const QString &path)
{
    QHash<QString, QString> catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    if (text.isEmpty())
                        text = xml.readElementText();
                } else if (xml.isCharacters()) {
                    text += xml.text();
                } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
                    break;
                }
            }
            catalogue.insert(source, text.trimmed().isEmpty() ? source : text);
        }
    }
    return catalogue;
}

// The texts of `english` that the catalogue gives another wording, yet `translated` still shows as
// they were (each as "key: text"). `judged` counts the texts the catalogue changes, so that a check
// that found nothing to judge can tell.
inline QStringList unchangedTexts(const QHash<QString, QString> &english, const QHash<QString, QString> &translated,
                                  const QHash<QString, QString> &catalogue, int *judged)
{
    QStringList unchanged;
    *judged = 0;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const auto found = catalogue.constFind(it.value());
        if (found == catalogue.cend() || found.value() == it.value())
            continue;
        ++*judged;
        if (translated.value(it.key()) == it.value())
            unchanged << it.key() + QStringLiteral(": ") + it.value();
    }
    unchanged.sort();
    return unchanged;
}

// The texts that a window built by `make` still shows as in English once the compiled translation
// of `language` in `folder` is installed, although the program's translation source for it words
// them differently (`program` names its folder under resources/langs). `judged` counts the texts
// the source words differently. A translation that cannot be loaded is reported as such.
inline QStringList textsLeftUntranslated(const std::function<std::unique_ptr<QWidget>()> &make, const QString &folder,
                                         const QString &program, const QString &language, int *judged)
{
    *judged = 0;
    QHash<QString, QString> english;
    {
        const std::unique_ptr<QWidget> window = make();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        english = shownTexts(window.get());
    }
    const ScopedLanguage scoped(folder, language);
    if (!scoped.loaded())
        return {QStringLiteral("no translation %1/%2.dvul").arg(folder, language)};
    const std::unique_ptr<QWidget> window = make();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QHash<QString, QString> catalogue = translationsIn(
        sourceDir() + QStringLiteral("/resources/langs/%1/%2.ts").arg(program, language));
    if (catalogue.isEmpty())
        return {QStringLiteral("no translation source for %1 in %2").arg(language, program)};
    return unchangedTexts(english, shownTexts(window.get()), catalogue, judged);
}

// Data rows for the languages every program of the family ships besides English: the main
// program's language menu, one row per language name.
inline void addFamilyLanguageRows()
{
    QTest::addColumn<QString>("language");
    const QHash<int, QString> table = EkUtilities::languageTable();
    QStringList names;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it.key() != QLocale::English)
            names << it.value();
    }
    names.sort();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace TestUtil
