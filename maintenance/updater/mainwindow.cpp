/*
 * Turns the result of an update check into one number and leaves it in shared memory. Each signal
 * of the updater, and the error signal of its HTTP object, has a slot that passes its outcome to
 * writeNotice; the first one wins and ends in checkEnded. The signals are connected in the
 * constructor, so startCheck can be called straight after it.
 */
#include "maintenance/updater/mainwindow.h"

#include "maintenance/updater/ekpluginupdater.h"
#include "maintenance/updater/ekupdatehttp.h"
#include "tools/frame/ekcompanionstartup.h"
#include "tools/frame/eklanguageloader.h"
#include "ui_mainwindow.h"

#include <cstring>

#include <QSharedMemory>

namespace Updater {

MainWindow::MainWindow(const QString &applicationDir, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::MainWindow>())
    , m_updater(new EkPluginUpdater(this))
    , m_segment(std::make_unique<QSharedMemory>(segmentKey(applicationDir)))
{
    m_ui->setupUi(this);
    EkCompanionStartup::setApplicationStyle();
    EkLanguageLoader::load(&m_translator);
    connect(m_updater, &EkPluginUpdater::pluginUpdateCancelled, this, &MainWindow::pluginUpdateCancelledCallback);
    connect(m_updater, &EkPluginUpdater::noPluginUpdate, this, &MainWindow::noPluginUpdateCallback);
    connect(m_updater, &EkPluginUpdater::hasPluginUpdate, this, &MainWindow::hasPluginUpdateCallback);
    connect(m_updater->http(), &EkUpdateHttp::errorMessageSignal, this, &MainWindow::errorMessageSignalCallback);
}

MainWindow::~MainWindow() = default;

QString MainWindow::segmentKey(const QString &applicationDir)
{
    // The program that creates the segment has to build the same key from the same spelling of the
    // folder; "/opt/x" gives "/opt/xupdaterNotifyMemory".
    return applicationDir + QStringLiteral("updaterNotifyMemory");
}

void MainWindow::startCheck(const QString &url, int currentVersion)
{
    m_updater->checkForUpdate(url, currentVersion);
}

void MainWindow::pluginUpdateCancelledCallback()
{
    writeNotice(UpdateCancelled);
}

void MainWindow::noPluginUpdateCallback()
{
    writeNotice(NoUpdate);
}

void MainWindow::hasPluginUpdateCallback()
{
    writeNotice(UpdateAccepted);
}

void MainWindow::errorMessageSignalCallback(const QString &errorMsg)
{
    qWarning("Update check: %s", qPrintable(errorMsg));
    writeNotice(CannotConnect);
}

void MainWindow::writeNotice(int value)
{
    // One outcome per run: a late signal must not overwrite the answer the main program may
    // already have read.
    if (m_written)
        return;
    m_written = true;
    if (m_segment) {
        // Gone when the main program has released the segment: then nobody waits for an answer.
        if (m_segment->attach(QSharedMemory::ReadWrite)) {
            const qint32 answer = value;
            // The segment must hold the four bytes of a qint32, and the lock keeps a reader that
            // also locks from seeing half a value. If either test fails nothing is written, but
            // checkEnded still follows.
            if (m_segment->size() >= qsizetype(sizeof answer) && m_segment->lock()) {
                std::memcpy(m_segment->data(), &answer, sizeof answer);
                m_segment->unlock();
            }
            m_segment->detach();
        }
        m_segment.reset();
    }
    close();
    emit checkEnded(value);
}

} // namespace Updater
