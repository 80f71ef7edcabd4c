/*
 * Switches the interface language and brings the visible texts up to date. A language action
 * changes the application's translator and layout direction and saves the choice; the toolkit then
 * reports these changes as events, and changeEvent does the retranslating. The texts are therefore
 * not touched in setLanguage itself. changeEvent also handles the window's activation, when a
 * refresh of the detail pane is still owed.
 */
#include "mainwindow/mainwindow.h"
#include "ui_mainwindow.h"

#include "mainwindow/ekstatusbar.h"
#include "core/base/ekutilities.h"
#include "core/supervisor/ekpolicingthread.h"
#include "tasks/ekbttaskpane.h"
#include "tasks/ektasktable.h"
#include "web/ekwebframetalker.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTableWidget>

// The interface language: chosen at start, switched from the language menu.

QString MainWindow::languagesDir() const
{
    // A failed cd() leaves the directory as it was, so without a "langs" folder the result is the
    // application's own folder.
    QDir dir(initDoc.applicationDir);
    (void)dir.cd(QStringLiteral("langs"));
    return dir.absolutePath();
}

// Swaps the single shared translator: it is taken out, loaded with the new file and put back, so
// two languages are never installed together. The direction is set on every call, which is how
// leaving a right-to-left language turns the layout back. The chosen language is saved whether or
// not its file could be loaded.
void MainWindow::setLanguage(int language, bool rightToLeft)
{
    QCoreApplication::removeTranslator(&translator);
    windowSettings.language = EkUtilities::languageTable().value(language);
    // A missing file leaves the translator empty: the texts stay English.
    (void)translator.load(windowSettings.language + QStringLiteral(".dvul"), languagesDir());
    QCoreApplication::installTranslator(&translator);
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    EkUtilities::saveMainWindowSettings(&initDoc, windowSettings);
}

// The source texts are English, so no file is loaded: taking the translator out is enough. The
// layout direction still has to be reset, for instance after Arabic.
void MainWindow::on_actionEnglish_triggered()
{
    QCoreApplication::removeTranslator(&translator);
    windowSettings.language = EkUtilities::languageTable().value(QLocale::English);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EkUtilities::saveMainWindowSettings(&initDoc, windowSettings);
}

// The QLocale value is the key into the language table, whose entry gives both the saved setting
// and the file's base name.
void MainWindow::on_actionGerman_triggered() { setLanguage(QLocale::German, false); }
void MainWindow::on_actionSpanish_triggered() { setLanguage(QLocale::Spanish, false); }
void MainWindow::on_actionFrench_triggered() { setLanguage(QLocale::French, false); }
void MainWindow::on_actionPortuguese_triggered() { setLanguage(QLocale::Portuguese, false); }
void MainWindow::on_actionRussian_triggered() { setLanguage(QLocale::Russian, false); }
// The one language here that mirrors the layout.
void MainWindow::on_actionArabic_triggered() { setLanguage(QLocale::Arabic, true); }
void MainWindow::on_actionChinese_triggered() { setLanguage(QLocale::Chinese, false); }
void MainWindow::on_actionJapanese_triggered() { setLanguage(QLocale::Japanese, false); }
void MainWindow::on_actionKorean_triggered() { setLanguage(QLocale::Korean, false); }
void MainWindow::on_actionDutch_triggered() { setLanguage(QLocale::Dutch, false); }
void MainWindow::on_actionItalian_triggered() { setLanguage(QLocale::Italian, false); }
void MainWindow::on_actionDanish_triggered() { setLanguage(QLocale::Danish, false); }
void MainWindow::on_actionFinnish_triggered() { setLanguage(QLocale::Finnish, false); }
void MainWindow::on_actionNorwegian_triggered() { setLanguage(QLocale::NorwegianBokmal, false); }
void MainWindow::on_actionSwedish_triggered() { setLanguage(QLocale::Swedish, false); }
void MainWindow::on_actionGreek_triggered() { setLanguage(QLocale::Greek, false); }
void MainWindow::on_actionPolish_triggered() { setLanguage(QLocale::Polish, false); }
void MainWindow::on_actionTurkish_triggered() { setLanguage(QLocale::Turkish, false); }
void MainWindow::on_actionThai_triggered() { setLanguage(QLocale::Thai, false); }
void MainWindow::on_actionUkrainian_triggered() { setLanguage(QLocale::Ukrainian, false); }

// Widens table columns whose header text does not fit, and never narrows one. With a text of 90
// pixels and a margin of 4 on each side, 98 are needed: a column of 70 grows to 98, and one of 120
// stays as it is.
void MainWindow::fitHeaderTexts()
{
    // The columns' widths were chosen for the English words; a longer translation would be elided.
    for (QTableWidget *table : findChildren<QTableWidget *>()) {
        QHeaderView *header = table->horizontalHeader();
        if (header->isHidden())
            continue;
        const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int column = 0; column < header->count(); ++column) {
            const QTableWidgetItem *item = table->horizontalHeaderItem(column);
            // A hidden section reports a size of 0 and would always look too narrow.
            if (!item || header->isSectionHidden(column))
                continue;
            const int needed = header->fontMetrics().horizontalAdvance(item->text()) + margins;
            if (header->sectionSize(column) < needed)
                header->resizeSection(column, needed);
        }
    }
    // The rows' words too: a state text cut short says nothing.
    if (m_taskTable)
        m_taskTable->fitStateAndSizeColumns();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The request is made only once the window is really active, since this event also comes when
    // it loses activation.
    if (event->type() == QEvent::ActivationChange && m_paneRefreshOwed && isActiveWindow() && policingThread)
        policingThread->taskInfoRequested = true;
    // The side panel's place depends on the layout direction, so it is placed anew when that
    // flips.
    if (event->type() == QEvent::LayoutDirectionChange && m_formReady)
        placeSidePanel();
    if (event->type() != QEvent::LanguageChange)
        return;
    // The toolkit sends this before the form exists when a translator is installed in the constructor.
    if (!m_formReady)
        return;
    // This must come first: it writes the form's own words back into the widgets, and the steps
    // below measure those words or replace them with current content.
    m_ui->retranslateUi(this);
    fitHeaderTexts();
    rebuildTrayMenu();
    retranslateToolBox();
    // Talkers that have not been created yet are null and are skipped.
    for (EkWebFrameTalker *talker : {searchTalker, favoritesTalker, btCommentTalker, httpFtpCommentTalker}) {
        if (talker)
            talker->translateAll();
    }
    if (m_taskTable)
        m_taskTable->retranslateRows();
    // The form put its own words back into the detail panes' fields too.
    if (m_btPane)
        m_btPane->retranslate();
    // Only a visible HTTP/FTP pane is refilled at once. Clearing flag 0 marks the general tab as
    // unfilled; the comment tab keeps its flag, as its page is translated through its talker
    // above.
    if (m_ui->bottom_stackedWidget->currentWidget() == m_ui->taskinfo_httpftp_stackedPage) {
        m_shownTask.reset(); // the next fill rebuilds the pane
        httpFtpPaneTabFilled[0] = false;
        displayDownloadTaskInfo();
    }
    m_statusBar->retranslate();
}
