#pragma once

#include "core/base/ekinitdoc.h"

#include "widgets/ekframelesswindow.h"
#include <QString>
#include <QTimer>

#include <functional>

class EkTextDisplayPanel;
class MainWindow;
class QLabel;
class QPushButton;

// The notice that fades in at the lower right corner when a download or conversion has finished.
// It is only ever hidden, never closed, and reused for every later notice.
class EkCompletionPopup : public EkFramelessWindow
{
    Q_OBJECT

public:
    EkCompletionPopup(QWidget *parent, MainWindow *mainWindow);
    ~EkCompletionPopup() override;

    void setInfo(const QString &filePath, EkUtilities::DorvuDocs::EkInitDoc *initDoc, const QString &taskId,
                 const QString &message);
    void popUp();

    bool isFading() const { return fading; }
    QLabel *warningLabel() const { return warningicon_label; }
    QLabel *folderLabel() const { return folder_label; }
    QLabel *closeLabel() const { return close_label; }
    EkTextDisplayPanel *messagePanel() const { return textPanel; }

    // Files that the desktop's handler would run instead of showing.
    static bool isRunnable(const QString &filePath);
    // How the notice's file or folder reaches the desktop: the window's gate for downloaded files.
    // Unset, nothing is opened.
    std::function<void(const QString &path)> openLocal;
    // The notice's place on a screen: its lower right corner, also on a screen that does not
    // start at the desktop's origin.
    static QPoint cornerPosition(const QRect &screen);

public slots:
    void on_ok_pushButton_clicked();
    void textDisplayPanelMousePressedCallback();
    void fadingCallback();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closePictureClicked() override { hide(); }
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void openPath(const QString &path);
    void openTaskFolder();

    QLabel *close_label = nullptr;
    QLabel *fileicon_label = nullptr;
    QLabel *warningicon_label = nullptr;
    QLabel *folder_label = nullptr;
    QPushButton *ok_pushButton = nullptr;

    MainWindow *mainWindow;
    QString filePath;
    EkUtilities::DorvuDocs::EkInitDoc *initDoc = nullptr;
    QString taskId;
    // The primary screen, read at the first notice and kept.
    QRect screen;
    bool fading = false;
    double opacity = 0.0;
    EkTextDisplayPanel *textPanel = nullptr;
    QTimer fadeTimer;
};
