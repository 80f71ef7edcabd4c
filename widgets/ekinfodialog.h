#pragma once

#include <memory>

#include "widgets/ekframelesswindow.h"

#include <QEventLoop>
#include <QPointer>

class EkTextDisplayPanel;

namespace Ui {
class EkInfoDialogClass;
}

// The frameless, shaped, always-on-top message window behind every question and error. It takes
// the input while it shows, but waits in a local loop rather than as a modal dialog's run, so the
// rest of the program keeps running.
class EkInfoDialog : public EkFramelessWindow
{
    Q_OBJECT

public:
    // Main: mode 1 shows OK, mode 2 OK and Cancel, other modes no button.
    // Companion (media player, recorder, updater): OK always, Cancel only in mode 2.
    enum class ButtonRule { Main, Companion };

    // parent: the calling window. It stays above that window but is not its child, so closing
    // the parent while the message waits cannot delete the window under the waiting caller.
    explicit EkInfoDialog(QWidget *parent, ButtonRule rule = ButtonRule::Main);
    ~EkInfoDialog() override;

    void setMessage(const QString &text, int mode);
    // Shows the window and returns once it has been ended; the answer is then in result().
    void exec();

    // 0: OK; 1: Cancel, the close picture or a close event.
    int result() const { return m_result; }

    EkTextDisplayPanel *textPanel() const { return m_textPanel; }

protected:
    void closePictureClicked() override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_cancel_pushButton_clicked();
    void on_ok_pushButton_clicked();

private:
    void finish(int result);

    std::unique_ptr<Ui::EkInfoDialogClass> ui;
    int m_result = 0;
    QEventLoop m_eventLoop;
    EkTextDisplayPanel *m_textPanel = nullptr;
    int m_buttonMode = 1;
    bool m_ended = false;
    ButtonRule m_buttonRule;
    QPointer<QWidget> m_parentWindow;
};

// The one way to put a message to the user: blocks until answered; 0 for OK, 1 for anything else.
// The message shows over the parent and nothing else changes: the parent is never hidden, shown
// or deleted meanwhile, because a dialog hidden inside its own modal run ends that run under its
// caller and comes back outside any loop.
int showInfoDialog(QWidget *parent, const QString &text, int mode,
                   EkInfoDialog::ButtonRule rule = EkInfoDialog::ButtonRule::Main);
