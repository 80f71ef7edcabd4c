#pragma once

#include <QMainWindow>
#include <QString>
#include <QTranslator>

#include <memory>

class QSharedMemory;

// Each companion keeps its classes in a namespace of its own: several of them have a `Dialog` or
// a `MainWindow`.
namespace Updater {

class EkPluginUpdater;

namespace Ui {
class MainWindow;
}

// The updater's never-shown window: it runs the check and writes its one outcome into the notice
// segment the main program waits on (keyed by the application folder).
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum Outcome : int { NoUpdate = 0, UpdateAccepted = 1, UpdateCancelled = 2, CannotConnect = 3 };

    explicit MainWindow(const QString &applicationDir, QWidget *parent = nullptr);
    ~MainWindow() override;

    static QString segmentKey(const QString &applicationDir);

    void startCheck(const QString &url, int currentVersion);
    EkPluginUpdater *pluginUpdater() const { return m_updater; }

signals:
    // After the outcome has been written (or could not be): the program ends here.
    void checkEnded(int outcome);

private slots:
    void pluginUpdateCancelledCallback();
    void noPluginUpdateCallback();
    void hasPluginUpdateCallback();
    void errorMessageSignalCallback(const QString &errorMsg);

private:
    void writeNotice(int value);

    std::unique_ptr<Ui::MainWindow> m_ui;
    EkPluginUpdater *m_updater;
    QTranslator m_translator;
    std::unique_ptr<QSharedMemory> m_segment;
    bool m_written = false;
};

} // namespace Updater
