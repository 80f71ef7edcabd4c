/*
 * Turns typed or picked text into searches and remembers them. The string list model holds the
 * history in memory: the completer reads it, the menu is rebuilt from it each time it opens, and
 * save() writes it to the settings. Enter and a picked menu record both end in searchNow(), which
 * updates the history and emits search().
 */
#include "widgets/ektoolbarsearch.h"

#include "widgets/searchbutton.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QMovie>
#include <QSettings>
#include <QStringListModel>
#include <QTimer>

namespace {
const char *const kGroup = "ToolbarSearch";
const char *const kRecordsKey = "Records";
const char *const kMaxNumKey = "MaxNum";
}

EkToolbarSearch::EkToolbarSearch(QWidget *parent, const QString &organizationName, const QString &applicationName)
    : EkSearchLineEdit(parent),
      m_organizationName(organizationName),
      m_applicationName(applicationName),
      m_maxNum(30),
      m_model(new QStringListModel(this)),
      m_movie(nullptr)
{
    QMenu *historyMenu = menu();
    connect(historyMenu, &QMenu::aboutToShow, this, &EkToolbarSearch::aboutToShowMenu);
    connect(historyMenu, &QMenu::triggered, this, &EkToolbarSearch::triggeredMenuAction);

    auto *completer = new QCompleter(m_model, this);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    lineEdit()->setCompleter(completer);

    connect(lineEdit(), &QLineEdit::returnPressed, this, &EkToolbarSearch::searchNow);

    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(QLatin1String(kGroup));
    const QStringList records = settings.value(QLatin1String(kRecordsKey)).toStringList();
    // Passing the current value as the default keeps the 30 set above when nothing is stored.
    m_maxNum = settings.value(QLatin1String(kMaxNumKey), m_maxNum).toInt();
    settings.endGroup();
    m_model->setStringList(records);
}

EkToolbarSearch::~EkToolbarSearch() = default;

QStringList EkToolbarSearch::records() const
{
    return m_model->stringList();
}

void EkToolbarSearch::searchNow()
{
    const QString keywords = lineEdit()->text().trimmed();
    // Blank text and the prompt text, in any letter case, count as no input.
    if (keywords.isEmpty() || keywords.compare(tr("Search..."), Qt::CaseInsensitive) == 0)
        return;
    lineEdit()->selectAll();

    QStringList list = m_model->stringList();
    // Moves a repeated search to the front: with a, b, c stored, searching b gives b, a, c. The
    // match is case-sensitive, so Qt and qt are two records.
    list.removeOne(keywords);
    list.prepend(keywords);
    if (list.size() >= m_maxNum)
        list.removeLast();

    QCompleter *completer = lineEdit()->completer();
    if (completer && completer->popup()->isVisible()) {
        // Enter in the completion pop-up reaches us before the pop-up finishes its completion
        // from the rows it shows; changing them now would make it write the typed prefix back.
        QTimer::singleShot(0, this, [this, list] {
            m_model->setStringList(list);
            save();
        });
    } else {
        m_model->setStringList(list);
        save();
    }
    // With the completion pop-up open the new list is still pending here, so a directly connected
    // slot that calls records() gets the old one.
    emit search(keywords);
}

void EkToolbarSearch::save()
{
    // Names and group must match those read in the constructor, or the next start would not find
    // the history.
    QSettings settings(m_organizationName, m_applicationName);
    settings.beginGroup(QLatin1String(kGroup));
    settings.setValue(QLatin1String(kRecordsKey), m_model->stringList());
    settings.setValue(QLatin1String(kMaxNumKey), m_maxNum);
    settings.endGroup();
}

void EkToolbarSearch::clear()
{
    m_model->setStringList(QStringList());
    save();
}

void EkToolbarSearch::startSearchAnimation()
{
    // Created on first use and kept, so later searches reuse it.
    if (!m_movie) {
        m_movie = new QMovie(QStringLiteral(":/icons/loading_globe.gif"), QByteArray(), this);
        m_movie->setScaledSize(QSize(18, 18));
    }
    searchButton()->setMovie(m_movie);
    m_movie->start();
}

void EkToolbarSearch::stopSearchAnimation()
{
    if (m_movie)
        m_movie->stop();
    // Setting a pixmap makes the label let go of the movie; m_movie itself stays for the next
    // start.
    searchButton()->setPixmap(QPixmap(QStringLiteral(":/icons/search.png")));
}

void EkToolbarSearch::aboutToShowMenu()
{
    lineEdit()->selectAll();
    QMenu *historyMenu = menu();
    historyMenu->clear();
    const QStringList records = m_model->stringList();
    if (records.isEmpty()) {
        historyMenu->addAction(tr("No Search Records"));
        return;
    }
    for (const QString &record : records) {
        // "&" would otherwise turn into a mnemonic and vanish from the shown text.
        QAction *action = historyMenu->addAction(QString(record).replace(QLatin1Char('&'), QLatin1String("&&")));
        // Picking uses this unescaped text: the entry for R&D is labelled R&&D but searches for
        // R&D.
        action->setData(record);
    }
    historyMenu->addSeparator();
    historyMenu->addAction(tr("Clear Search History"), this, &EkToolbarSearch::clear);
}

void EkToolbarSearch::triggeredMenuAction(QAction *action)
{
    const QVariant data = action->data();
    // The history-clearing entry and the empty-history notice carry no data, so they stop here and
    // start no search.
    if (data.typeId() != QMetaType::QString)
        return;
    lineEdit()->setText(data.toString());
    searchNow();
}
