#include "ekipccommand.h"
#include "ekipcserver.h"
#include "ekstartupargs.h"

#include "ekcrashhook.h"
#include "eksingleinstance.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The application object does not exist yet; the program's own file tells where it lies.
    EkCrashHook::install(EkCrashHook::programFolder() + QStringLiteral("/lomby"));
    QApplication app(argc, argv);

    EkSingleInstance marker(QStringLiteral("dorvu"), QCoreApplication::applicationFilePath());
    const bool secondInstance = !marker.tryLock();
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());

    const EkStartupArgs args = EkStartupArgs::parse(QCoreApplication::arguments().mid(1));
    if (secondInstance) {
        if (args.linkCounts)
            EkSingleInstance::sendCommand(marker.serverName(),
                                          EkIpcCommand::encode(QStringLiteral("link-url"), {args.link}), 20000);
        return 0;
    }

    // Until the main window takes over, the first instance only reads hand-overs and reports them.
    EkIpcServer ipc(QStringLiteral("link-url"));
    QObject::connect(&ipc, &EkIpcServer::linkReceived, [](const QString &link) {
        std::fprintf(stdout, "link-url: %s\n", link.toUtf8().constData());
        std::fflush(stdout);
    });
    ipc.listen(marker.serverName());
    if (args.linkCounts) {
        std::fprintf(stdout, "startup-link: %s\n", args.link.toUtf8().constData());
        std::fflush(stdout);
    }
    return app.exec();
}
