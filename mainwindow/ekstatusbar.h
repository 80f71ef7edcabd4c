#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QStatusBar;
class QToolButton;
class QWidget;

// The main window's status bar: its "Ready" message and, on its right, the busy indicator, the
// encryption and schedule labels, the two rates and the bandwidth button. The window drives it;
// it asks nothing of the window. Each widget is named after its member, so that tools and tests
// find it. Window thread only.
class EkStatusBar
{
    // The texts belong to the window: its translations carry them.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // Adds the permanent widgets (children of parent until the bar takes them) to bar; the
    // bandwidth button's menu gets bandwidthActions.
    EkStatusBar(QStatusBar *bar, QWidget *parent, const QList<QAction *> &bandwidthActions);

    // "Ready" is remembered, so that a language switch can tell it from a message of the program's
    // work and give it the new language.
    void showReadyMessage();
    void retranslate();
    void showMessage(const QString &text, int timeoutMs);

    // The busy indicator, while a page loads.
    void setBusy(bool busy);
    void setRates(const QString &downloadRateText, const QString &uploadRateText);
    // The stream-encryption label, with its tool tip, when encryption is on.
    void setEncryptionShown(bool shown);

    // An armed schedule: its icon with the tool tip naming the action, and its text ("Task
    // Scheduled", then the remaining time the supervisor reports).
    void showSchedule();
    void setScheduleToolTip(const QString &toolTip);
    void setScheduleText(const QString &text);
    void hideSchedule();

private:
    QStatusBar *m_bar;
    QProgressBar *statusProgressBar = nullptr;
    QLabel *encryptionLabel = nullptr;
    QLabel *scheduleIconLabel = nullptr;
    QLabel *scheduleTextLabel = nullptr;
    QLabel *downloadRateIconLabel = nullptr;
    QLabel *downloadRateLabel = nullptr;
    QLabel *uploadRateIconLabel = nullptr;
    QLabel *uploadRateLabel = nullptr;
    QToolButton *bandwidthButton = nullptr;
    QMenu *bandwidthMenu = nullptr;
};
