#include "dialogs/ekscheduletaskdialog.h"
#include "ui_ekscheduletaskdialog.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDateTime>
#include <QToolTip>

EkScheduleTaskDialog::EkScheduleTaskDialog(QWidget *parent, int storedMode)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::EkScheduleTaskDialog>())
{
    m_ui->setupUi(this);
    m_ui->timer_label->installEventFilter(this);
    setWindowFlags(Qt::Tool);
    m_ui->timedtasks_comboBox->addItems({tr("Turn off computer"), tr("Log off"), tr("Start all downloads"),
                                         tr("Pause all downloads"), tr("Stop all downloads")});
    if (storedMode == 0) {
        m_ui->turnoff_computer_radioButton->setChecked(true);
        m_ui->timedtask_widget->setEnabled(false);
    }
}

EkScheduleTaskDialog::~EkScheduleTaskDialog() = default;

void EkScheduleTaskDialog::on_cancel_pushButton_clicked()
{
    cancelled = 1;
    hide();
}

void EkScheduleTaskDialog::on_ok_pushButton_clicked()
{
    if (m_ui->turnoff_computer_radioButton->isChecked())
        mode = 0;
    else if (m_ui->schedule_timedtask_radioButton->isChecked())
        mode = 1;
    if (mode == 1) {
        action = m_ui->timedtasks_comboBox->currentIndex();
        hours = m_ui->hours_spinBox->value();
        minutes = m_ui->minutes_spinBox->value();
    }
    cancelled = 0;
    hide();
}

void EkScheduleTaskDialog::on_turnoff_computer_radioButton_toggled(bool checked)
{
    if (checked)
        m_ui->timedtask_widget->setEnabled(false);
}

void EkScheduleTaskDialog::on_schedule_timedtask_radioButton_toggled(bool checked)
{
    if (checked)
        m_ui->timedtask_widget->setEnabled(true);
}

bool EkScheduleTaskDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->timer_label && event->type() == QEvent::Enter) {
        QToolTip::showText(QCursor::pos(), tr("Task will be started after the time expires.\nCurrent Time: ")
                                               + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void EkScheduleTaskDialog::closeEvent(QCloseEvent *event)
{
    cancelled = 1;
    hide();
    event->ignore();
}

void EkScheduleTaskDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
