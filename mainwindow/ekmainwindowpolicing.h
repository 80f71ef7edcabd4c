#pragma once

#include "core/supervisor/ekpolicingwindow.h"

class MainWindow;

// The main window as the supervisor sees it. A separate object rather than a second base of
// MainWindow: the window's own members (the table calls, the shown record) keep their names.
class EkMainWindowPolicing : public EkPolicingWindow
{
public:
    explicit EkMainWindowPolicing(MainWindow *window);

    void updateMainDownloadsTableRow(const QString &key, const QVector<int> &columns, const EkTaskRowDoc &row,
                                     int state) override;
    void setCompletedDownloadTaskMainDownloadsTableRow(const QString &key) override;
    void notifyTaskCompletion(const QString &savePath, const QString &taskId) override;
    void displayDownloadTaskInfo() override;
    const EkDownloadTaskDoc *shownTaskRecord() const override;
    void showDefaultBottomStackedPage() override;
    void refreshMainDownloadsListings() override;
    void setStatusbarRates(const QString &downloadRateText, const QString &uploadRateText) override;
    void setSpeed(qint64 downloadRate, qint64 uploadRate) override;
    void setTrayIconToolTip(const QString &text) override;
    bool favoritesPageReady() const override;
    void showFavoritesPage() override;
    void showUpdateNotifyMessage(const QString &text, int balloonFlag) override;
    void updateStatusbarScheduleTaskInfo(const QString &text) override;
    void handleScheduleTask(int mode, int action) override;

private:
    MainWindow *m_window;
};
