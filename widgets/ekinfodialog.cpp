#include "widgets/ekinfodialog.h"

#include "widgets/ektextdisplaypanel.h"
#include "ui_ekinfodialog.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>

EkInfoDialog::EkInfoDialog(QWidget *parent, ButtonRule rule)
    : EkFramelessWindow()
    , ui(std::make_unique<Ui::EkInfoDialogClass>())
    , m_buttonRule(rule)
    , m_parentWindow(parent ? parent->window() : nullptr)
{
    ui->setupUi(this);

    // The transparent top corners of the picture cut the window's shape.
    setShapePicture(QPixmap(QStringLiteral(":/icons/infodlg.png")));
    // The picture gives the size; the form's minimum must not stretch the window past its shape.
    setFixedSize(pixmap().size());

    m_textPanel = new EkTextDisplayPanel(this, Qt::ArrowCursor);
    ui->horizontalLayout_3->addWidget(m_textPanel);

    // A style object of their own keeps both buttons alike whatever the desktop style.
    for (QPushButton *button : {ui->ok_pushButton, ui->cancel_pushButton}) {
        if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"))) {
            style->setParent(button);
            button->setStyle(style);
        }
    }

    setClosePicture(ui->close_label);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // Modal of its own: over a dialog in its modal run the message is the window that takes input,
    // whichever window it was shown for; events still flow, so the program keeps running.
    setWindowModality(Qt::ApplicationModal);
}

EkInfoDialog::~EkInfoDialog() = default;

void EkInfoDialog::setMessage(const QString &text, int mode)
{
    m_textPanel->setPlainText(text);
    m_buttonMode = mode;
}

void EkInfoDialog::exec()
{
    const bool companion = m_buttonRule == ButtonRule::Companion;
    ui->ok_pushButton->setVisible(m_buttonMode == 1 || m_buttonMode == 2 || companion);
    ui->cancel_pushButton->setVisible(m_buttonMode == 2);

    // Kept above the calling window by the window system, without being owned by it.
    if (m_parentWindow) {
        create();
        if (QWindow *own = windowHandle())
            own->setTransientParent(m_parentWindow->windowHandle());
    }
    m_ended = false;
    show();
    // Showing a splash window already delivers events; an answer given then must not be lost.
    if (!m_ended)
        m_eventLoop.exec(QEventLoop::AllEvents);
}

void EkInfoDialog::finish(int result)
{
    hide();
    m_result = result;
    m_ended = true;
    m_eventLoop.exit(0);
}

void EkInfoDialog::on_cancel_pushButton_clicked()
{
    finish(1);
}

void EkInfoDialog::on_ok_pushButton_clicked()
{
    finish(0);
}

void EkInfoDialog::closePictureClicked()
{
    finish(1);
}

void EkInfoDialog::closeEvent(QCloseEvent *event)
{
    event->accept();
    finish(1);
}

void EkInfoDialog::changeEvent(QEvent *event)
{
    EkFramelessWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

int showInfoDialog(QWidget *parent, const QString &text, int mode, EkInfoDialog::ButtonRule rule)
{
    EkInfoDialog dialog(parent, rule);
    dialog.setMessage(text, mode);
    dialog.exec();
    return dialog.result();
}
