#include "tools/frame/ekcompanionstartup.h"
#include "tools/verifier/dialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

void report(const char *what, const QString &value)
{
    std::fprintf(stdout, "%s: %s\n", what, value.toUtf8().constData());
    std::fflush(stdout);
}

template <typename T>
QString textOf(const Jovit::Dialog &dialog, const char *name)
{
    const T *widget = dialog.findChild<T *>(QLatin1String(name));
    if constexpr (std::is_same_v<T, QPlainTextEdit>)
        return widget ? widget->toPlainText() : QString();
    else
        return widget ? widget->text() : QString();
}

// Test hook: "report" prints the window's fields once the event loop runs and quits; "compute"
// first presses Compute and waits for its result.
void runTestAction(Jovit::Dialog &dialog, const QString &action)
{
    const auto reportAndQuit = [&dialog] {
        report("title", dialog.windowTitle());
        report("visible", dialog.isVisible() ? QStringLiteral("yes") : QStringLiteral("no"));
        report("verify-file", textOf<QLineEdit>(dialog, "fv_filepath_lineEdit"));
        report("compute-file", textOf<QLineEdit>(dialog, "hg_filepath_lineEdit"));
        report("compute-message", textOf<QLabel>(dialog, "hg_info_label"));
        report("hash", textOf<QPlainTextEdit>(dialog, "hg_filehash_plainTextEdit"));
        QCoreApplication::quit();
    };
    if (action == QLatin1String("report")) {
        QTimer::singleShot(0, &dialog, reportAndQuit);
    } else if (action == QLatin1String("compute")) {
        QTimer::singleShot(0, &dialog, [&dialog, reportAndQuit] {
            auto *button = dialog.findChild<QPushButton *>(QStringLiteral("hg_generate_pushButton"));
            button->click();
            auto *poll = new QTimer(&dialog);
            QObject::connect(poll, &QTimer::timeout, &dialog, [button, poll, reportAndQuit] {
                if (!button->isEnabled())
                    return;
                poll->stop();
                reportAndQuit();
            });
            poll->start(20);
        });
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EkCompanionStartup::addApplicationFolderToLibraryPath();
    EkCompanionStartup::setToolTipStyle();

    Jovit::Dialog dialog;
    dialog.show();

    // "/file" and a path is how the main program starts us; a lone path must name something real.
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() >= 2) {
        if (args.at(0) == QLatin1String("/file"))
            dialog.setFilePath(args.at(1));
    } else if (args.size() == 1 && QFileInfo::exists(args.at(0))) {
        dialog.setFilePath(args.at(0));
    }

    runTestAction(dialog, qEnvironmentVariable("DORVU_TEST_WINDOW_ACTION"));
    return app.exec();
}
