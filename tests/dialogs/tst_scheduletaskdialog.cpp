#include "tests/support/dorvutest.h"
#include "dialogs/ekscheduletaskdialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

// The schedule dialog's result fields after OK, Cancel or closing, and how a stored mode opens it.
class TestScheduleTaskDialog : public QObject
{
    Q_OBJECT
private slots:
    void results_data();
    void results();
    void storedModeOpensAsStored();
};

void TestScheduleTaskDialog::results_data()
{
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QList<int>>("expected"); // mode, action, hours, minutes, cancelled
    QTest::newRow("OK with defaults") << 1 << "ok" << QList<int>{1, 0, 0, 30, 0};
    QTest::newRow("timed, changed") << 1 << "timed ok" << QList<int>{1, 3, 2, 5, 0};
    QTest::newRow("turn off") << 1 << "turnoff ok" << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("stored turn off, OK") << 0 << "ok" << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("cancel") << 1 << "timed cancel" << QList<int>{0, 0, 0, 0, 1};
    QTest::newRow("close") << 1 << "timed close" << QList<int>{0, 0, 0, 0, 1};
}

void TestScheduleTaskDialog::results()
{
    QFETCH(int, storedMode);
    QFETCH(QString, steps);
    QFETCH(QList<int>, expected);

    EkScheduleTaskDialog dialog(nullptr, storedMode);
    QTimer::singleShot(0, &dialog, [&] {
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("timed")) {
                dialog.findChild<QComboBox *>(QStringLiteral("timedtasks_comboBox"))->setCurrentIndex(3);
                dialog.findChild<QSpinBox *>(QStringLiteral("hours_spinBox"))->setValue(2);
                dialog.findChild<QSpinBox *>(QStringLiteral("minutes_spinBox"))->setValue(5);
            } else if (step == QLatin1String("turnoff")) {
                dialog.findChild<QComboBox *>(QStringLiteral("timedtasks_comboBox"))->setCurrentIndex(4);
                dialog.findChild<QRadioButton *>(QStringLiteral("turnoff_computer_radioButton"))->setChecked(true);
            } else if (step == QLatin1String("ok")) {
                dialog.findChild<QPushButton *>(QStringLiteral("ok_pushButton"))->click();
            } else if (step == QLatin1String("cancel")) {
                dialog.findChild<QPushButton *>(QStringLiteral("cancel_pushButton"))->click();
            } else if (step == QLatin1String("close")) {
                dialog.close();
            }
        }
    });
    dialog.exec();
    QVERIFY(dialog.isHidden());
    QCOMPARE((QList<int>{dialog.mode, dialog.action, dialog.hours, dialog.minutes, dialog.cancelled}), expected);
}

void TestScheduleTaskDialog::storedModeOpensAsStored()
{
    EkScheduleTaskDialog turnOff(nullptr, 0);
    QVERIFY(turnOff.findChild<QRadioButton *>(QStringLiteral("turnoff_computer_radioButton"))->isChecked());
    QWidget *group = turnOff.findChild<QWidget *>(QStringLiteral("timedtask_widget"));
    QVERIFY(!group->isEnabled());
    turnOff.findChild<QRadioButton *>(QStringLiteral("schedule_timedtask_radioButton"))->setChecked(true);
    QVERIFY(group->isEnabled());

    EkScheduleTaskDialog timed(nullptr, 1);
    QVERIFY(timed.findChild<QRadioButton *>(QStringLiteral("schedule_timedtask_radioButton"))->isChecked());
    QVERIFY(timed.findChild<QWidget *>(QStringLiteral("timedtask_widget"))->isEnabled());
    QCOMPARE(timed.findChild<QComboBox *>(QStringLiteral("timedtasks_comboBox"))->count(), 5);
    QCOMPARE(timed.findChild<QComboBox *>(QStringLiteral("timedtasks_comboBox"))->itemText(4), QStringLiteral("Stop all downloads"));
}

DORVU_TEST_WIDGETS_MAIN(TestScheduleTaskDialog)
#include "tst_scheduletaskdialog.moc"
