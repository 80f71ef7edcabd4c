#include "tools/frame/ekcompanionipcreader.h"
#include "tools/frame/ekcompanionstartup.h"
#include "tools/imagegrab/dialog.h"
#include "tools/imagegrab/ekpageimagecapture.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <cstdio>

namespace {

// Test hook: with DORVU_TEST_HURNO_REPORT set the program says on its output when it listens, what
// it was handed and how each load ended.
void report(const QString &line)
{
    if (!qEnvironmentVariableIsSet("DORVU_TEST_HURNO_REPORT"))
        return;
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    Hurno::EkPageImageCapture::prepareApplication();
    QApplication app(argc, argv);
    EkCompanionStartup startup(QStringLiteral("hurno"));
    EkCompanionStartup::addApplicationFolderToLibraryPath();

    // Only a start with a page address looks for a running instance; any other start opens a window.
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool first = startup.takeInstanceMarker();
    bool hasAddress = false;
    QString address;
    if (args.size() >= 2 && args.at(0) == QLatin1String("/images-url")) {
        if (!first) {
            const bool handedOver = startup.handOver(QStringLiteral("images-url"), {args.at(1)});
            report(handedOver ? QStringLiteral("handed over") : QStringLiteral("not handed over"));
            return 0;
        }
        hasAddress = true;
        address = args.at(1);
    }

    EkCompanionStartup::setToolTipStyle();
    Hurno::Dialog dialog;
    EkCompanionIpcReader *reader = nullptr;
    if (first) {
        // The window is shown by the dialog itself, and only for an address it takes.
        reader = new EkCompanionIpcReader(startup.serverName(), QStringLiteral("images-url"), 1, nullptr, &dialog);
        QObject::connect(reader, &EkCompanionIpcReader::commandArrived, &dialog, [&dialog](const QStringList &fields) {
            report(QStringLiteral("handed: ") + fields.value(0));
            dialog.takeHandedOverUrl(fields.value(0));
            if (!dialog.isLoading())
                report(QStringLiteral("message: ") + dialog.findChild<QLabel *>(QStringLiteral("todownload_info_label"))->text());
        });
    }
    QObject::connect(&dialog, &Hurno::Dialog::loadEnded, &dialog, [&dialog](bool ok) {
        const auto *label = dialog.findChild<QLabel *>(QStringLiteral("todownload_urls_label"));
        const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("todownload_files_listWidget"));
        report(QStringLiteral("ended: %1 | %2 | %3 items | %4")
                   .arg(ok ? QStringLiteral("ok") : QStringLiteral("failed"), label->text())
                   .arg(list->count())
                   .arg(dialog.captureFolder()));
    });
    dialog.startWithWebPageUrl(hasAddress, address);
    report(reader && reader->isListening() ? QStringLiteral("ready") : QStringLiteral("alone"));
    report(dialog.isLoading() ? QStringLiteral("state: loading") : QStringLiteral("state: idle"));
    if (!dialog.isLoading() && hasAddress)
        report(QStringLiteral("message: ") + dialog.findChild<QLabel *>(QStringLiteral("todownload_info_label"))->text());
    // Test hook: the window closed as a user closes it.
    if (qEnvironmentVariableIsSet("DORVU_TEST_HURNO_CLOSE"))
        QTimer::singleShot(0, &dialog, &QWidget::close);
    return app.exec();
}
