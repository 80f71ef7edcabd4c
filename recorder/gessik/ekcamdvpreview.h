#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace Gessik {

namespace Ui {
class EkCamDvPreview;
}

// The window the capture library draws the live camera picture into. It cannot be closed while a
// recording runs (closing minimises it), maximising makes it full screen and Esc leaves full screen.
class EkCamDvPreview : public QDialog
{
    Q_OBJECT

public:
    explicit EkCamDvPreview(QWidget *parent = nullptr);
    ~EkCamDvPreview() override;

    // Called after every resize so that the picture fits the window; the capture library's refit
    // unless a test puts its own in.
    void setResizeNotifier(std::function<void()> notifier);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static constexpr int kFullScreenWaitMs = 250;

    void notifyResize();

    std::unique_ptr<Ui::EkCamDvPreview> m_ui;
    std::function<void()> m_resizeNotifier;
    bool m_awaitingFullScreen = false;
};

} // namespace Gessik
