#include "tools/frame/ekcompanionipcreader.h"
#include "tools/frame/ekcompanionstartup.h"
#include "tools/player/ekplayerarguments.h"
#include "tools/player/ekplayerpage.h"
#include "tools/player/mainwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QTimer>

#include <cstdio>

namespace {

// Test hook: with DORVU_TEST_PLAYER_REPORT set the player says on its output who it is, its title and
// page words, when it listens, what it was handed, when a drag enters, how the list changes and when a
// clip plays.
void report(const QString &line)
{
    if (!qEnvironmentVariableIsSet("DORVU_TEST_PLAYER_REPORT"))
        return;
    std::fprintf(stdout, "%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// A path as the running instance can use it: that one runs in another folder.
QString absolutePath(const QString &path)
{
    return path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    EkCompanionStartup startup(QStringLiteral("falmo"));
    EkCompanionStartup::addApplicationFolderToLibraryPath();

    Falmo::EkPlayerArguments args = Falmo::EkPlayerArguments::parse(QCoreApplication::arguments().mid(1));
    args.file = absolutePath(args.file);
    if (!args.handOverFields.isEmpty())
        args.handOverFields[0] = args.file;
    // A start without a file opens a window of its own; only the first one listens for hand-overs.
    const bool first = startup.takeInstanceMarker();
    if (args.checkInstance && !first) {
        const bool handedOver = startup.handOver(QStringLiteral("file"), args.handOverFields);
        report(handedOver ? QStringLiteral("handed over") : QStringLiteral("not handed over"));
        if (handedOver)
            return 0;
    }

    EkCompanionStartup::setToolTipStyle();
    Falmo::MainWindow window;
    EkCompanionIpcReader *reader = nullptr;
    if (first) {
        // The main program sends an empty address, which the command drops: one field is enough.
        reader = new EkCompanionIpcReader(startup.serverName(), QStringLiteral("file"), 1, &window, &window);
        QObject::connect(reader, &EkCompanionIpcReader::commandArrived, &window, [&window](const QStringList &fields) {
            report(QStringLiteral("opened: ") + fields.value(0));
            window.openFile(1, fields.value(0), Falmo::EkPlayerArguments::parseFlag(fields.value(1)), fields.value(2));
        });
    }
    QObject::connect(&window, &Falmo::MainWindow::clipPlaying, &window, [](double time, const QString &source) {
        report(QStringLiteral("playing: ") + QString::number(time) + QLatin1Char(' ') + source);
    });
    if (qEnvironmentVariableIsSet("DORVU_TEST_PLAYER_REPORT")) {
        report(QStringLiteral("pid: ") + QString::number(QCoreApplication::applicationPid()));
        // Once the loop runs, the language change has reached the form.
        QTimer::singleShot(0, &window, [&window] {
            report(QStringLiteral("title: ") + window.windowTitle());
            report(QStringLiteral("page: ") + Falmo::EkPlayerPage::pageTexts());
        });
        QObject::connect(&window, &Falmo::MainWindow::changed, &window, [] { report(QStringLiteral("drag: entered")); });
        if (auto *list = window.findChild<QListWidget *>(QStringLiteral("playlist_listWidget"))) {
            const auto playlist = [&window] { report(QStringLiteral("playlist: ") + window.playlistPaths().join(QLatin1Char('|'))); };
            QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, &window, playlist);
            QObject::connect(list->model(), &QAbstractItemModel::rowsRemoved, &window, playlist);
        }
    }
    window.openFile(0, args.file, args.hideAdsFlag, args.adsBaseUrl);
    window.resize(600, 380);
    window.show();
    report(reader && reader->isListening() ? QStringLiteral("ready") : QStringLiteral("alone"));
    return app.exec();
}
