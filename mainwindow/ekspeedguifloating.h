#pragma once

#include <QList>
#include <QPixmap>
#include <QPoint>
#include "widgets/ekframelesswindow.h"
#include <QString>

#include "widgets/ekratehistory.h"

class EkDownloadEngineDoc;
class MainWindow;
class QMenu;
class QMimeData;

// The small always-on-top rate window shaped like its picture: it can be dragged anywhere, takes
// dropped links like the main window, and carries the tray menu.
class EkSpeedGuiFloating : public EkFramelessWindow
{
    Q_OBJECT

public:
    explicit EkSpeedGuiFloating(QWidget *parent = nullptr);
    ~EkSpeedGuiFloating() override;

    void init(MainWindow *mainWindow, qint64 topRate, int height, int sampleStep);
    void setSplashPixmap(QPixmap &pixmap);
    void setMaxRate(qint64 topRate);
    void addDownloadRate(qint64 rate);
    void addUploadRate(qint64 rate);

    qint64 maxRate() const { return history.topRate(); }
    const QList<qint64> &downloadSamples() const { return history.downloadRates(); }
    const QList<qint64> &uploadSamples() const { return history.uploadRates(); }

    // The context menu as it is shown: the tray menu in the form whose first entry shows or hides
    // the main window.
    QMenu *buildContextMenu();

signals:
    void changed(const QMimeData *mimeData = nullptr);

public slots:
    void customContextMenuRequestedCallback(const QPoint &pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void rebuildPicture();

    EkRateHistory history;
    MainWindow *mainWindow = nullptr;
    EkDownloadEngineDoc *engineDoc = nullptr;
    int panelWidth;
    int panelHeight = 40;
    QPixmap splashPicture;
    QPixmap picture;
};
