#include "recorder/gessik/ekcamdvpreview.h"
#include "ui_ekcamdvpreview.h"

#include "recorder/ekcapturelibrary.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QTimer>

namespace Gessik {

EkCamDvPreview::EkCamDvPreview(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::EkCamDvPreview>())
    , m_resizeNotifier([] { EkCaptureLibrary::resizePreviewRecordingCamDV(); })
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

EkCamDvPreview::~EkCamDvPreview() = default;

void EkCamDvPreview::setResizeNotifier(std::function<void()> notifier)
{
    m_resizeNotifier = std::move(notifier);
}

void EkCamDvPreview::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && (windowState() & Qt::WindowFullScreen)) {
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        event->accept();
        return;
    }
    // Past the dialog's own handling: Esc must never reject this window.
    QWidget::keyPressEvent(event);
}

void EkCamDvPreview::resizeEvent(QResizeEvent *event)
{
    event->accept();
    if ((windowState() & Qt::WindowMaximized) && !(windowState() & Qt::WindowFullScreen)) {
        // The maximised size is gone the moment full screen arrives: the picture is fitted once, to
        // the full-screen size, or to this one should full screen bring no new size.
        setWindowState(windowState() | Qt::WindowFullScreen);
        m_awaitingFullScreen = true;
        QTimer::singleShot(kFullScreenWaitMs, this, [this] {
            if (m_awaitingFullScreen)
                notifyResize();
        });
        return;
    }
    notifyResize();
}

void EkCamDvPreview::notifyResize()
{
    m_awaitingFullScreen = false;
    if (m_resizeNotifier)
        m_resizeNotifier();
}

void EkCamDvPreview::closeEvent(QCloseEvent *event)
{
    // The recording goes on; only the recorder hides this window.
    showMinimized();
    event->ignore();
}

void EkCamDvPreview::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

} // namespace Gessik
