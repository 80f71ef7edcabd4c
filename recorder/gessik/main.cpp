#include "recorder/gessik/eknewrecord.h"
#include "recorder/gessik/mainwindow.h"
#include "tools/frame/ekcompanionstartup.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// Test hook: with DORVU_TEST_GESSIK_REPORT set the recorder says on its output how it started and
// what it would show, instead of waiting on message windows, and reads "quit" from its input as a
// click on the close mark.
bool reporting()
{
    return qEnvironmentVariableIsSet("DORVU_TEST_GESSIK_REPORT");
}

void report(const QString &line)
{
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The window hides while it records and messages come and go: only the close mark ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments();
    // The recorder's own restart after a failed sound device; only exactly this first argument.
    const bool noAudio = arguments.size() > 1 && arguments.at(1) == QLatin1String("/noaudio");

    EkCompanionStartup startup(QStringLiteral("gessik"));
    const bool first = startup.takeInstanceMarker();
    if (!first && !noAudio)
        return 0;
    EkCompanionStartup::addApplicationFolderToLibraryPath();
    EkCompanionStartup::setToolTipStyle();

    Gessik::MainWindow window;
    if (noAudio)
        window.uncheckRecordAudio();
    window.hooks().quitProcess = [&startup](int code) {
        startup.releaseInstanceMarker();
        std::fflush(nullptr);
        std::_Exit(code);
    };
    QTimer markerRetry;
    if (!first) {
        // Started by the instance that is ending: take the marker once that one has gone.
        QObject::connect(&markerRetry, &QTimer::timeout, &markerRetry, [&startup, &markerRetry] {
            if (!startup.takeInstanceMarker())
                return;
            markerRetry.stop();
            if (reporting())
                report(QStringLiteral("marker taken"));
        });
        markerRetry.start(500);
    }

    std::unique_ptr<QSocketNotifier> input;
    if (reporting()) {
        input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input.get(), &QSocketNotifier::activated, &window, [&window, &input] {
            char buffer[256];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0) {
                input->setEnabled(false);
                return;
            }
            if (QByteArray(buffer, int(n)).contains("quit"))
                window.stopAllAndQuit();
        });
    }
    window.show();
    if (reporting())
        report(QStringLiteral("started first=%1 recordaudio=%2")
                   .arg(int(first))
                   .arg(int(window.newRecordDialog()->findChild<QCheckBox *>(QStringLiteral("desktopavi_recordaudio_checkBox"))
                                ->isChecked())));
    if (reporting())
        report(QStringLiteral("title: ") + window.findChild<QLabel *>(QStringLiteral("title_label"))->text());
    return app.exec();
}
