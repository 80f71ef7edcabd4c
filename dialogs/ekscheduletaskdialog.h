#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class EkScheduleTaskDialog;
}

// Collects one scheduled action: power off once every download has finished (mode 0), or one of
// the timed actions after a delay (mode 1). The caller reads the result fields after exec().
class EkScheduleTaskDialog : public QDialog
{
    Q_OBJECT
public:
    // The timed actions, in the order of the action list.
    enum EkScheduleAction : int {
        TurnOffComputer = 0,
        LogOff = 1,
        StartAllDownloads = 2,
        PauseAllDownloads = 3,
        StopAllDownloads = 4,
    };

    EkScheduleTaskDialog(QWidget *parent, int storedMode);
    ~EkScheduleTaskDialog() override;

    int mode = 0;
    int cancelled = 1;
    int action = 0;
    int hours = 0;
    int minutes = 0;

private slots:
    void on_cancel_pushButton_clicked();
    void on_ok_pushButton_clicked();
    void on_turnoff_computer_radioButton_toggled(bool checked);
    void on_schedule_timedtask_radioButton_toggled(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::EkScheduleTaskDialog> m_ui;
};
