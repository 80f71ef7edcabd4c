/*
 * Shows the location for a value given after "/geo-ip", with one window serving several starts.
 * The start that takes the instance marker opens the dialog, listens for "geo-ip" commands and
 * loads each value it is handed into that dialog, just as it loads its own. A later start tries to
 * hand its value over and then ends without a window. The reports along the way reach the output
 * only when the test variable is set.
 */
#include "tools/frame/ekcompanionipcreader.h"
#include "tools/frame/ekcompanionstartup.h"
#include "tools/locator/dialog.h"
#include "tools/locator/ekwebframetalker.h"

#include <QApplication>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdio>

namespace {

// Test hook: with DORVU_TEST_LOCATOR_REPORT set the viewer says on its output when it listens,
// which pages finished loading and what the offline page says.
bool reporting()
{
    return qEnvironmentVariableIsSet("DORVU_TEST_LOCATOR_REPORT");
}

void report(const QString &line)
{
    if (!reporting())
        return;
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    // Output to a pipe is buffered in blocks; the flush lets a waiting test see each line as it is
    // written.
    std::fflush(stdout);
}

void reportPages(Kelpa::Dialog &dialog)
{
    if (!reporting())
        return;
    auto *view = dialog.findChild<QWebEngineView *>(QStringLiteral("webView"));
    QObject::connect(view, &QWebEngineView::loadFinished, &dialog, [view](bool ok) {
        report(QStringLiteral("loaded: ") + (ok ? QStringLiteral("ok ") : QStringLiteral("failed "))
               + view->url().toString(QUrl::FullyEncoded));
    });
    // The offline text is translated by the page's script once the bridge answers: report each
    // text it shows.
    QObject::connect(&dialog, &Kelpa::Dialog::offlinePageShown, &dialog, [&dialog, view] {
        // The script changes the text without a signal on this side, so it is read every 50 ms and
        // reported only when it differs from the last reading.
        auto *poll = new QTimer(&dialog);
        auto *last = new QString;
        QObject::connect(poll, &QTimer::destroyed, [last] { delete last; });
        QObject::connect(poll, &QTimer::timeout, &dialog, [view, last] {
            view->page()->runJavaScript(QStringLiteral("document.getElementById('info').innerText"),
                                        [last](const QVariant &text) {
                                            // The stored text starts out empty, so an element that
                                            // has no text yet produces no line.
                                            if (text.toString() == *last)
                                                return;
                                            *last = text.toString();
                                            report(QStringLiteral("info: ") + *last);
                                        });
        });
        poll->start(50);
        // The next load replaces the offline page, so polling stops there; showing that page again
        // sets up a new timer.
        QObject::connect(view, &QWebEngineView::loadStarted, poll, &QObject::deleteLater);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to come before the application object is constructed, or the attribute has no effect for
    // the web engine.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    EkCompanionStartup startup(QStringLiteral("kelpa"));
    EkCompanionStartup::addApplicationFolderToLibraryPath();

    // Only "/geo-ip" and a value mean anything; every other start ends at once without a window.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3 || args.at(1) != QLatin1String("/geo-ip"))
        return 0;
    const QString value = args.at(2);

    // This start ends with code 0 whether or not the hand-over worked; only the report tells the
    // two apart.
    if (!startup.takeInstanceMarker()) {
        const bool handedOver = startup.handOver(QStringLiteral("geo-ip"), {value});
        report(handedOver ? QStringLiteral("handed over") : QStringLiteral("not handed over"));
        return 0;
    }

    Kelpa::Dialog dialog;
    auto *reader = new EkCompanionIpcReader(startup.serverName(), QStringLiteral("geo-ip"), 1, &dialog, &dialog);
    QObject::connect(reader, &EkCompanionIpcReader::commandArrived, &dialog, [&dialog](const QStringList &fields) {
        report(QStringLiteral("handed: ") + fields.value(0));
        dialog.loadLocation(fields.value(0));
    });
    // Connected before the first loadLocation(), so that the first page is reported too.
    reportPages(dialog);
    dialog.loadLocation(value);
    dialog.show();
    report(reader->isListening() ? QStringLiteral("ready") : QStringLiteral("alone"));
    if (qEnvironmentVariable("DORVU_TEST_WINDOW_ACTION") == QLatin1String("close"))
        QTimer::singleShot(0, &dialog, &QWidget::close);
    return app.exec();
}
