/*
 * Runs one update check with its main window hidden: given at least three arguments, it takes the
 * second as address and the third as version number, starts the check and leaves the event loop
 * once the outcome is told.
 */
#include "maintenance/updater/mainwindow.h"
#include "tools/frame/ekcompanionstartup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EkCompanionStartup::addApplicationFolderToLibraryPath();
    // application name, description address, our version number
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return 0;

    Updater::MainWindow window(QCoreApplication::applicationDirPath());
    QObject::connect(&window, &Updater::MainWindow::checkEnded, &app, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    window.hide();
    window.startCheck(arguments.at(2), arguments.at(3).toInt());
    return app.exec();
}
