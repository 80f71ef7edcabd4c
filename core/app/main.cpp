#include "core/app/ekstartupargs.h"
#include "core/app/ektesthooks.h"
#include "core/base/ekipccommand.h"
#include "core/base/ekutilities.h"
#include "core/engine/ekdvumanager.h"
#include "mainwindow/mainwindow.h"

#include "platform/ekcrashhook.h"
#include "platform/eksingleinstance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The application object does not exist yet; the program's own file tells where it lies.
    EkCrashHook::install(EkCrashHook::programFolder() + QStringLiteral("/lomby"));
    EkDvuManager::preferLightThreads();
    // The web views share the window's graphics context; this must be said before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    EkSingleInstance marker(QStringLiteral("dorvu"), QCoreApplication::applicationFilePath());
    const bool secondInstance = !marker.tryLock();
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());

    const EkStartupArgs args = EkStartupArgs::parse(QCoreApplication::arguments().mid(1));
    if (secondInstance) {
        const QByteArray command = args.linkCounts
                                       ? EkIpcCommand::encode(QStringLiteral("link-url"), {args.link})
                                       : EkIpcCommand::encode(QString::fromLatin1(EkIpcCommand::kShowWindowCommand), {});
        // Nobody answering means the holder was ending (a restart right after a crash, while the
        // crashed process is still being torn down): once it is gone, this start takes its place.
        if (EkSingleInstance::sendCommand(marker.serverName(), command, 20000) || !marker.tryLock())
            return 0;
    }

    app.setStyleSheet(QString::fromLatin1(EkUtilities::kToolTipStyleSheet));
    MainWindow window;
    if (args.startHidden) {
        window.showMinimized();
        // Without a tray icon a hidden window could never be reached: it stays minimised.
        if (window.trayAvailable())
            window.hide();
    } else {
        window.show();
    }
    window.createFloatingWindow();
    if (args.linkCounts)
        window.setStartupLink(args.link);
    EkTestHooks::install(window);
    return app.exec();
}
