/*
 * Lets a test steer a running window through environment variables and standard input and read the
 * results from standard output. install ties signals, a timer or a standard-input notifier to the
 * window, depending on the variables. Each input line goes to runTestAction, which matches it
 * against the known actions and acts on the window or its widgets; answers leave as "kind: text"
 * lines through printLink. Some work is deferred: a page element's position arrives only once the
 * page's script has run, and actions that may open a dialog are queued so that input is still read
 * in the dialog's own loop.
 */
#include "core/app/ektesthooks.h"

#include "core/engine/ekdvumanager.h"
#include "core/engine/tasks/ekpolicingcommand.h"
#include "mainwindow/mainwindow.h"
#include "tasks/ektasktable.h"
#include "web/ekwebframetalker.h"
#include "web/webview.h"
#include "widgets/ekinfodialog.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTableWidget>
#include <QTimer>
#include <QWebEnginePage>

#include <cstdio>

#include <unistd.h>

namespace {

void printLink(const char *kind, const QString &link)
{
    // Standard output is block-buffered when it is a pipe; without the flush a test waiting for
    // this line could wait until the buffer fills or the program ends.
    std::fprintf(stdout, "%s: %s\n", kind, link.toUtf8().constData());
    std::fflush(stdout);
}

void printRows(MainWindow &window)
{
    if (!window.taskTable())
        return;
    for (int row = 0; row < window.taskTable()->table()->rowCount(); ++row) {
        const QProgressBar *bar = window.taskTable()->progressBar(row);
        // -1 stands for a row without a progress bar, which keeps the number of fields fixed:
        // state, progress, key.
        std::fprintf(stdout, "row: %d %d %s\n", window.taskTable()->rowState(row), bar ? bar->value() : -1,
                     window.taskTable()->rowKey(row).toUtf8().constData());
    }
    std::fflush(stdout);
}

QString windowState(const MainWindow &window)
{
    // Hidden is tested first because a window can be both: for "/bg" with a tray icon, main
    // minimises it and then hides it.
    return !window.isVisible() ? QStringLiteral("hidden")
           : window.isMinimized() ? QStringLiteral("minimized")
                                  : QStringLiteral("visible");
}

void locateInSearchPage(MainWindow &window, const QString &selector)
{
    WebView *view = window.findChild<WebView *>(QStringLiteral("search_webView"));
    if (!view || !view->isVisible()) {
        printLink("located", QStringLiteral("none"));
        return;
    }
    // An element without client rectangles, such as one with display: none, yields null like a
    // missing one; the callback then sees an empty list instead of two numbers.
    const QString script = QStringLiteral("(function () { var e = document.querySelector(%1);"
                                          " if (!e || !e.getClientRects().length) return null;"
                                          " var r = e.getBoundingClientRect();"
                                          " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                               .arg(EkWebFrameTalker::javaScriptLiteral(selector));
    // The view can be destroyed before the script answers; the guarded pointer is null by then.
    const QPointer<WebView> guard(view);
    view->page()->runJavaScript(script, [guard](const QVariant &result) {
        const QVariantList middle = result.toList();
        if (!guard || middle.size() != 2) {
            printLink("located", QStringLiteral("none"));
            return;
        }
        // The page reports CSS pixels while mapToGlobal takes widget coordinates: at zoom 1.5 a
        // middle of 120, 40 becomes 180, 60 in the view.
        const qreal zoom = guard->zoomFactor();
        const QPoint at = guard->mapToGlobal(QPoint(qRound(middle.at(0).toDouble() * zoom), qRound(middle.at(1).toDouble() * zoom)));
        printLink("located", QStringLiteral("%1 %2").arg(at.x()).arg(at.y()));
    });
}

// Test hook: one action on the window, by name.
void runTestAction(MainWindow &window, const QString &action)
{
    if (action == QLatin1String("start-all")) {
        window.on_actionStart_All_triggered();
    } else if (action == QLatin1String("quit")) {
        window.quit();
    } else if (action == QLatin1String("close")) {
        window.close();
        printLink("window", windowState(window));
    } else if (action == QLatin1String("report")) {
        printLink("window", windowState(window));
    } else if (action == QLatin1String("preview-first")) {
        if (window.taskTable() && window.taskTable()->table()->rowCount() > 0) {
            EkPolicingCommand preview;
            preview.code = EkPolicingCommand::Preview;
            preview.keys = {window.taskTable()->rowKey(0)};
            const QProgressBar *bar = window.taskTable()->progressBar(0);
            preview.progress = bar ? bar->value() : 0;
            window.postCommand(preview);
        }
    } else if (action.startsWith(QLatin1String("add-stored "))) {
        // A task already written to the store, handed over as the new-task dialog hands it.
        const QString taskId = action.mid(11).trimmed();
        // The start command is posted only after addNewTask has returned true.
        if (window.addNewTask(taskId)) {
            EkPolicingCommand start;
            start.code = EkPolicingCommand::StartStoredTask;
            start.taskId = taskId;
            window.postCommand(start);
        }
    } else if (action == QLatin1String("select-all")) {
        if (window.taskTable())
            window.taskTable()->table()->selectAll();
    } else if (action == QLatin1String("delete-with-files")) {
        // Its question runs a loop of its own: the next line ("answer-ok") is read inside it.
        QTimer::singleShot(0, &window, [&window] { window.on_actionDelete_Task_Files_triggered(); });
    } else if (action == QLatin1String("answer-ok")) {
        QPushButton *ok = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<EkInfoDialog *>(widget) && widget->isVisible())
                ok = widget->findChild<QPushButton *>(QStringLiteral("ok_pushButton"));
        }
        if (ok)
            ok->click();
        // click runs directly connected handlers before it returns, so "answered: 1" appears after
        // their effects.
        printLink("answered", ok ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (action.startsWith(QLatin1String("trigger "))) {
        // A menu or tool-bar entry, as a click on it: a dialog it opens runs its own loop.
        QAction *entry = window.findChild<QAction *>(action.mid(8).trimmed());
        // The enabled state is taken now, but the zero timer fires only back in an event loop, so
        // "triggered: 1" is printed before the action runs.
        const bool enabled = entry && entry->isEnabled();
        if (enabled)
            QTimer::singleShot(0, entry, &QAction::trigger);
        printLink("triggered", enabled ? QStringLiteral("1") : QStringLiteral("0"));
    } else if (action == QLatin1String("bt-port")) {
        printLink("bt-port", QString::number(window.downloadManager() ? window.downloadManager()->btListenPort() : 0));
    } else if (action == QLatin1String("locate-message-ok")) {
        // Where the visible message window's OK button lies on the screen, for a test's real click.
        QString at = QStringLiteral("none");
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!qobject_cast<EkInfoDialog *>(widget) || !widget->isVisible())
                continue;
            if (const auto *ok = widget->findChild<QPushButton *>(QStringLiteral("ok_pushButton")); ok && ok->isVisible()) {
                const QPoint middle = ok->mapToGlobal(ok->rect().center());
                at = QStringLiteral("%1 %2").arg(middle.x()).arg(middle.y());
            }
        }
        printLink("located", at);
    } else if (action.startsWith(QLatin1String("locate "))) {
        // Where on the screen the middle of the search page's first element that matches this
        // selector lies, so that a test can click it as a user would ("none" while there is none).
        locateInSearchPage(window, action.mid(7).trimmed());
    }
}

} // namespace

void EkTestHooks::install(MainWindow &window)
{
    if (qEnvironmentVariableIntValue("DORVU_TEST_PRINT_LINKS") == 1)
        QObject::connect(&window, &MainWindow::linkArrived, [](const QString &link) { printLink("link-url", link); });
    if (qEnvironmentVariableIntValue("DORVU_TEST_PRINT_COMPLETIONS") == 1)
        QObject::connect(&window, &MainWindow::taskCompletionNotified,
                         [](const QString &savePath, const QString &) { printLink("completed", savePath); });
    if (qEnvironmentVariableIntValue("DORVU_TEST_PRINT_ROWS") == 1) {
        auto *rowTimer = new QTimer(&window);
        QObject::connect(rowTimer, &QTimer::timeout, &window, [&window] { printRows(window); });
        rowTimer->start(500);
    }

    const QString testAction = qEnvironmentVariable("DORVU_TEST_WINDOW_ACTION");
    // The number after the colon is in milliseconds: "quit:1500" leaves "1500" after its first
    // five characters. Text that is no number converts to 0, which fires as soon as the event loop
    // runs.
    if (testAction.startsWith(QLatin1String("quit:")))
        QTimer::singleShot(testAction.mid(5).toInt(), &window, &MainWindow::quit);
    else if (testAction.startsWith(QLatin1String("start-all:")))
        QTimer::singleShot(testAction.mid(10).toInt(), &window, &MainWindow::on_actionStart_All_triggered);
    else if (testAction == QLatin1String("report") || testAction == QLatin1String("close") || testAction == QLatin1String("quit"))
        QTimer::singleShot(500, &window, [&window, testAction] { runTestAction(window, testAction); });
    else if (testAction == QLatin1String("stdin")) {
        auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &window);
        // One read may end in the middle of a line, so the rest waits here between activations.
        // The buffer is on the heap because the lambdas outlast install; it goes when the
        // notifier, a child of the window, is destroyed.
        auto *pending = new QByteArray;
        QObject::connect(notifier, &QObject::destroyed, [pending] { delete pending; });
        QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, notifier, pending] {
            char chunk[256];
            const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
            // End of input stays readable and would activate the notifier again and again;
            // switching it off avoids a busy loop.
            if (got <= 0) {
                notifier->setEnabled(false);
                return;
            }
            pending->append(chunk, qsizetype(got));
            qsizetype end;
            // One chunk can hold several lines: "report", "select-all" and an unfinished "qu" run
            // two actions and keep "qu" for the next read.
            while ((end = pending->indexOf('\n')) >= 0) {
                const QString action = QString::fromUtf8(pending->left(end)).trimmed();
                // The line is taken out before it runs: an action that enters an event loop of its
                // own may bring more input into this same buffer, and its own line must not be
                // found there again.
                pending->remove(0, end + 1);
                runTestAction(window, action);
            }
        });
    }
}
